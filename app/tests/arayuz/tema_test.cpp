/*
 * Checks the colours of the light and dark themes, the way subject colours and accents are
 * derived, and how a change of theme choice reaches an open window. The palette and colour
 * functions are called directly and compared with written-out values or with contrast ratios. The
 * window tests go through shared state instead: temaModu() holds the choice, a TemaIzleyici
 * applies it, and palet() and sema() then answer for the applied theme. Because that state
 * outlives a test, whatever switches it must put the light theme back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "bilesenler/cip.h"
#include "bilesenler/stil.h"
#include "bilesenler/zaman_olcegi.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"
#include "tema/vurgu.h"

namespace {

// One colour and its expected value in each palette. The pointer to member lets a single loop read
// the same field from both palettes.
struct RenkSatiri {
    const char* ad;
    const QColor Renkler::*alan;
    // Written as 0xAARRGGBB and compared with rgba(), so a wrong alpha fails as well as a wrong
    // colour.
    QRgb acik;
    QRgb koyu;
};

// The values are literals rather than taken from the palettes, so an accidental palette change
// shows up. A colour without a row here goes unchecked by the loop.
const RenkSatiri renkTablosu[] = {
    {"zemin", &Renkler::zemin, 0xFFF4F6F9, 0xFF12161C},
    {"yuzey", &Renkler::yuzey, 0xFFFFFFFF, 0xFF1A1F27},
    {"cizgi", &Renkler::cizgi, 0xFFE1E6EE, 0xFF2C3440},
    {"koyuCizgi", &Renkler::koyuCizgi, 0xFFB9C3D0, 0xFF465061},
    {"baslikZemini", &Renkler::baslikZemini, 0xFFEEF2F7, 0xFF222934},
    {"ikincilZemin", &Renkler::ikincilZemin, 0xFFF7F9FB, 0xFF1E242D},
    {"yazi", &Renkler::yazi, 0xFF1C2430, 0xFFE6E9EF},
    {"ikincilYazi", &Renkler::ikincilYazi, 0xFF3A4352, 0xFFC6CDD7},
    {"solukYazi", &Renkler::solukYazi, 0xFF5B6575, 0xFF9DA7B5},
    {"silikYazi", &Renkler::silikYazi, 0xFF8A93A1, 0xFF7D8695},
    {"hata", &Renkler::hata, 0xFFB3261E, 0xFFF2B8B5},
    {"hataZemini", &Renkler::hataZemini, 0xFFFBE3E1, 0xFF4A2524},
    {"dikkat", &Renkler::dikkat, 0xFF9A6100, 0xFFF0C36A},
    {"dikkatZemini", &Renkler::dikkatZemini, 0xFFFFF4DC, 0xFF3A3020},
    {"basari", &Renkler::basari, 0xFF1E7A46, 0xFF8AD3A2},
    {"basariZemini", &Renkler::basariZemini, 0xFFEAF4EC, 0xFF1E3527},
    {"bilgiZemini", &Renkler::bilgiZemini, 0xFFEFF4FA, 0xFF1D2938},
    {"cubukZemini", &Renkler::cubukZemini, 0xFFE8ECF2, 0xFF2A313C},
    {"kapaliZemin", &Renkler::kapaliZemin, 0xFFECEFF3, 0xFF262C36},
};

// WCAG contrast ratio of two opaque colours.
double karsitlik(const QColor& a, const QColor& b) {
    // Relative luminance: the gamma-encoded channels are made linear before they are weighted. The
    // weights add up to 1, so white gives 1 and black gives 0.
    const auto parlaklik = [](const QColor& c) {
        const auto kanal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double x = parlaklik(a) + 0.05, y = parlaklik(b) + 0.05;
    // Dividing the larger by the smaller makes the order of the arguments irrelevant and the
    // result at least 1. White and black give 1.05 / 0.05 = 21, and the added 0.05 keeps the
    // divisor above zero.
    return std::max(x, y) / std::min(x, y);
}

class TemaTesti : public ::testing::Test {
protected:
    // The choice goes back first and the light theme is applied last, so the next test starts in
    // light even on a dark system.
    void TearDown() override {
        temaModu().ayarla(TemaSecimi::sistem);
        temaUygula(false);
    }
};

}  // namespace

TEST(Renkler, HerRenkIkiPalettedeTablodakiDegerde) {
    EXPECT_FALSE(Renkler::acikPalet().koyu);
    EXPECT_TRUE(Renkler::koyuPalet().koyu);
    for (const RenkSatiri& satir : renkTablosu) {
        SCOPED_TRACE(satir.ad);
        EXPECT_EQ((Renkler::acikPalet().*satir.alan).rgba(), satir.acik);
        EXPECT_EQ((Renkler::koyuPalet().*satir.alan).rgba(), satir.koyu);
    }
}

TEST(DersRengi, OzetinOnDortteKalaninaGoreSecilir) {
    const struct {
        QString metin;
        QRgb renk;
    } durumlar[] = {
        {QStringLiteral("abc"), 0xFFD3F1F1},  // 1a47e90b: index 5
        {QString(), 0xFFD6E2F5},              // 811c9dc5: index 9
    };
    // For "abc", 0x1a47e90b is 440920331 = 14 * 31494309 + 5, hence index 5 of the fourteen
    // colours.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        EXPECT_EQ(dersRengi(d.metin).rgba(), d.renk);
    }
}

TEST(DersRengi, HerZamanOnDortRenktenBiri) {
    for (const QString& ad : {QStringLiteral("MAT"), QStringLiteral("mat"), QStringLiteral("TDE"),
                              QStringLiteral("İNK"), QStringLiteral("Beden Eğitimi")}) {
        const QRgb renk = dersRengi(ad).rgba();
        // Membership is all that is asked here: two names may share a colour, as fourteen colours
        // cannot tell every name apart.
        EXPECT_NE(std::find(dersRenkTablosu.begin(), dersRenkTablosu.end(), renk), dersRenkTablosu.end());
        EXPECT_EQ(dersRengi(ad).rgba(), renk);
    }
}

TEST(DersRengi, AcikPaletteAyniKoyudaTonuKorunurAydinlikSabit) {
    for (const QString& ad :
         {QStringLiteral("abc"), QString(), QStringLiteral("FİZ"), QStringLiteral("KİM")}) {
        SCOPED_TRACE(ad.toStdString());
        const QColor acik = dersRengi(ad);
        EXPECT_EQ(Renkler::acikPalet().ders(ad), acik);
        const QColor koyu = Renkler::koyuPalet().ders(ad);
        EXPECT_NEAR(koyu.lightnessF(), 0.26, 0.01);
        EXPECT_NEAR(koyu.hslHueF(), acik.hslHueF(), 0.02);
        // Saturation is scaled down and capped. "abc" has 0xD3F1F1, whose HSL saturation is 30/58,
        // about 0.52, so its dark form has about 0.28; the cap of 0.5 takes over above roughly
        // 0.91.
        EXPECT_NEAR(koyu.hslSaturationF(), std::min(0.5, 0.55 * acik.hslSaturationF()), 0.03);
        EXPECT_EQ(koyu.alpha(), 255);
    }
}

TEST(DersRengi, GriRenginKoyuBicimiGriKalir) {
    // Grey has no hue, and Qt reports -1 for it. The dark form must still come out with equal
    // channels instead of picking up a tint.
    const QColor koyu = koyuDersRengi(QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(koyu.red(), koyu.green());
    EXPECT_EQ(koyu.green(), koyu.blue());
    EXPECT_NEAR(koyu.lightnessF(), 0.26, 0.01);
}

TEST(UygulamaTemasi, YuzeyleriVeOkunurRenkleri) {
    const UygulamaTemasi acik = uygulamaTemasi(false);
    const UygulamaTemasi koyu = uygulamaTemasi(true);
    EXPECT_EQ(acik.sema.yuzey.rgba(), 0xFFFBFCFEu);
    EXPECT_EQ(koyu.sema.yuzey.rgba(), 0xFF1A1F27u);
    for (const UygulamaTemasi* t : {&acik, &koyu}) {
        // 4.5 is the WCAG AA minimum for normal text. The ratio comes from this test's own
        // karsitlik, so an error in kontrastOrani cannot hide a poor pair.
        EXPECT_GE(karsitlik(t->sema.birincil, t->sema.birincilUstu), 4.5);
        EXPECT_GE(karsitlik(t->sema.ikincilKap, t->sema.ikincilKapUstu), 4.5);
        EXPECT_GE(karsitlik(t->sema.tersYuzey, t->sema.tersYuzeyUstu), 4.5);
        EXPECT_FALSE(t->stilSayfasi.contains(u'@'));
    }
    // The seed's blue runs through both schemes.
    const int tohumTonu = QColor::fromRgba(tohumRengi).hslHue();
    // Hues are degrees on a circle, but a plain difference is enough here because blue lies far
    // from the wrap at 0.
    EXPECT_NEAR(acik.sema.birincil.hslHue(), tohumTonu, 12);
    EXPECT_NEAR(koyu.sema.birincil.hslHue(), tohumTonu, 12);
    EXPECT_EQ(acik.qPaleti.color(QPalette::Window), Renkler::acikPalet().zemin);
    EXPECT_EQ(koyu.qPaleti.color(QPalette::Window), Renkler::koyuPalet().zemin);
}

// In dark, an accent in the seed colour takes a lighter tone of the same hue that reads against
// every dark surface and its own faint tint; in light it is the seed itself.
TEST(TohumVurgusu, KoyudaOkunurAcikTaTohumunKendisi) {
    const QColor tohum = QColor::fromRgba(tohumRengi);
    EXPECT_NEAR(kontrastOrani(tohum, QColor(0x1B, 0x24, 0x2E)), 2.05, 0.01) << "the seed alone in dark";
    EXPECT_NEAR(kontrastOrani(Qt::white, Qt::black), 21, 1e-9);
    const Renkler& koyu = Renkler::koyuPalet();
    // Text needs a ratio of 4.5 and icons 3.0. The seed's 2.05 above misses both, which is why
    // dark needs another tone.
    for (const auto& [tur, oran] : {std::pair(VurguTuru::yazi, 4.5), std::pair(VurguTuru::simge, 3.0)}) {
        EXPECT_EQ(tohumVurgusu(tur, false), tohum);
        const QColor ton = tohumVurgusu(tur, true);
        EXPECT_NEAR(ton.hslHueF(), tohum.hslHueF(), 0.01);
        EXPECT_GT(ton.lightnessF(), tohum.lightnessF());
        for (const QColor& zemin : {koyu.zemin, koyu.yuzey, koyu.ikincilZemin, koyu.baslikZemini,
                                    koyu.bilgiZemini, koyu.cubukZemini}) {
            EXPECT_GE(kontrastOrani(ton, zemin), oran) << zemin.name().toStdString();
            // Mixing 9% of the tone into the surface brings the two closer, so this is a harder
            // case than the bare surface.
            EXPECT_GE(kontrastOrani(ton, ustuste(ton, 0.09, zemin)), oran) << "on its tint";
        }
        // No lighter than it needs to be: a little darker falls short somewhere.
        const QColor koyuca =
            QColor::fromHslF(ton.hslHueF(), ton.hslSaturationF(), ton.lightnessF() - 0.01f).toRgb();
        // One surface or tint below the ratio is enough to clear this, which shows that lightness
        // cannot drop by 0.01 without a loss.
        bool hepsindeOkunur = true;
        for (const QColor& zemin : {koyu.zemin, koyu.yuzey, koyu.ikincilZemin, koyu.baslikZemini,
                                    koyu.bilgiZemini, koyu.cubukZemini})
            hepsindeOkunur = hepsindeOkunur && kontrastOrani(koyuca, zemin) >= oran &&
                             kontrastOrani(koyuca, ustuste(koyuca, 0.09, zemin)) >= oran;
        EXPECT_FALSE(hepsindeOkunur);
    }
    // The form without a flag follows the applied theme, so it is tried in both. This test has no
    // fixture to clean up, so it must end in light.
    temaUygula(true);
    EXPECT_EQ(tohumVurgusu(VurguTuru::yazi), tohumVurgusu(VurguTuru::yazi, true));
    temaUygula(false);
    EXPECT_EQ(tohumVurgusu(VurguTuru::simge), tohum);
}

TEST(TemaSecimi, AyarYalnizcaTamEslesmeyleSecer) {
    const struct {
        std::optional<QString> ayar;
        TemaSecimi secim;
    } durumlar[] = {
        {QStringLiteral("acik"), TemaSecimi::acik},     {QStringLiteral("koyu"), TemaSecimi::koyu},
        {QStringLiteral("Koyu"), TemaSecimi::sistem},   {QStringLiteral("dark"), TemaSecimi::sistem},
        {QStringLiteral("sistem"), TemaSecimi::sistem}, {std::nullopt, TemaSecimi::sistem},
    };
    // Matching is case-sensitive: "Koyu" falls back to sistem, just as an unknown word or an
    // absent setting does.
    for (const auto& d : durumlar) EXPECT_EQ(temaSecimiAyardan(d.ayar), d.secim);
    // Each choice must survive being written as a setting and read back.
    for (const TemaSecimi s : {TemaSecimi::sistem, TemaSecimi::acik, TemaSecimi::koyu})
        EXPECT_EQ(temaSecimiAyardan(temaAyarYazisi(s)), s);
}

TEST_F(TemaTesti, IzleyiciKoyuSecilinceGorunumuDegistirirVeCerceveSonrasiHaberVerir) {
    QWidget pencere;
    QPushButton* dolu = dugme(DugmeTuru::dolu, QStringLiteral("Kaydet"), std::nullopt, &pencere);
    dolu->move(20, 20);
    auto* cip = new Cip(Cip::Tur::secim, QStringLiteral("9-A"), &pencere);
    cip->setChecked(true);
    cip->move(20, 80);
    pencere.resize(300, 140);
    // An explicit light start makes the later switch to dark a real change, whatever the system
    // uses.
    temaModu().ayarla(TemaSecimi::acik);
    // Declared after the window it points to, so it is destroyed before it.
    TemaIzleyici izleyici(&pencere, olcekli);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    EXPECT_FALSE(palet().koyu);
    const QPoint orta = dolu->geometry().center();
    // Four pixels in from the left edge at mid-height, to sample the chip's fill rather than its
    // label.
    const QPoint cipIci(cip->x() + 4, cip->geometry().center().y());
    EXPECT_EQ(pencere.grab().toImage().pixel(cipIci), sema().ikincilKap.rgb());
    EXPECT_EQ(pencere.grab().toImage().pixel(orta.x(), dolu->y() + 4), sema().birincil.rgb());

    // Created after the set-up, so it counts nothing but the switch below.
    QSignalSpy haber(&temaModu(), &TemaModu::paletDegisti);
    temaModu().ayarla(TemaSecimi::koyu);
    EXPECT_TRUE(palet().koyu);
    EXPECT_EQ(haber.count(), 0);  // not inside the frame that switched
    // wait() runs the event loop until a new signal arrives. The palette has already changed by
    // then, so listeners that read palet() see dark.
    ASSERT_TRUE(haber.wait(5000));
    EXPECT_TRUE(haber.takeFirst().at(0).toBool());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Renkler::koyuPalet().zemin);
    // The old picture fades out over 200 ms, later on a loaded machine.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Each poll grabs the window afresh, since a single early grab could catch a blend of
            // the old and new pictures.
            return pencere.grab().toImage().pixel(orta.x(), dolu->y() + 4) ==
                   uygulamaTemasi(true).sema.birincil.rgb();
        },
        5000));
}

TEST_F(TemaTesti, KoyuAyarliBaslangictaPaletIlkGorunumdenOnceKoyu) {
    QWidget pencere;
    temaModu().ayarla(TemaSecimi::koyu);
    // Constructing the watcher is enough to apply the stored choice; the window is never shown
    // here.
    TemaIzleyici izleyici(&pencere, olcekli);
    EXPECT_TRUE(palet().koyu);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Renkler::koyuPalet().zemin);
}

TEST_F(TemaTesti, EtkinParlaklikDegismeyinceHaberYok) {
    QWidget pencere;
    // Picks the explicit choice that equals the system's brightness. On a dark system the test
    // goes from koyu to sistem, so the choice changes while the result stays dark.
    const TemaSecimi ayni = sistemKoyuMu() ? TemaSecimi::koyu : TemaSecimi::acik;
    temaModu().ayarla(ayni);
    TemaIzleyici izleyici(&pencere, olcekli);
    QSignalSpy haber(&temaModu(), &TemaModu::paletDegisti);
    temaModu().ayarla(TemaSecimi::sistem);
    // The signal is sent after the switch, from the event loop. Without this wait the count would
    // be 0 even if one were on its way.
    QTest::qWait(20);
    EXPECT_EQ(haber.count(), 0);
    EXPECT_EQ(palet().koyu, sistemKoyuMu());
}

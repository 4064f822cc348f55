// Tab and Shift+Tab over every section of the school screen in each state its pages have: the focus
// comes round from the section's button to the header without a trap, each card read as a whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string_view>

#include "arayuz_yardimci.h"
#include "bilesenler/cip.h"
#include "ekranlar/okul_ekrani.h"
#include "tests/metin_yardimci.h"
#include "tests/veri/nobet_test_okulu.h"
#include "tests/veri/tek_sinif_okulu.h"
#include "veri/bolum.h"
#include "veri/okul.h"

namespace {

Okul turDersliOkul() {
    Okul okul;
    okul.ad = q("Küçük Lise");
    okul.siniflar = {Sinif{.id = q("s1"), .ad = q("9-A")}, Sinif{.id = q("s2"), .ad = q("9-B")}};
    okul.ogretmenler = {Ogretmen{.id = q("o1"), .ad = q("Ali Kaya")}};
    okul.derslikler = {Derslik{.id = q("r1"), .ad = q("Fizik Lab")}};
    okul.dersler = {tekSinifDersi("d1", "Matematik", {2, 2, 1}), tekSinifDersi("d2", "Fizik", {1, 1})};
    return okul;
}

Okul turDagitilmisOkul() {
    Okul okul = turDersliOkul();
    okul.program = dagitilmis(okul);
    return okul;
}

// A timetable made before a lesson changed, and a block longer than the day: stale, with problems.
Okul turSorunluOkul() {
    Okul okul = turDagitilmisOkul();
    okul.dersler[1].bloklar = {2};
    okul.dersler.append(tekSinifDersi("d3", "Kimya", {12}));
    return okul;
}

// Posts in a block, a roster, a request and an exemption.
Okul turNobetliOkul() {
    Okul okul = nobetOkulu();
    okul.ad = q("Nöbetli Lise");
    const QStringList adlar = {q("Ali"), q("Banu"), q("Cem")};
    for (int i = 0; i < adlar.size(); ++i)
        ogretmenEkle(okul, QStringLiteral("o%1").arg(i), adlar[i], {2, 2, 2, 2, 2});
    okul.nobetBloklari = {NobetBlogu{.id = q("a"), .ad = q("A Blok")}};
    yerEkle(okul, q("bahce"), q("Bahçe"), 1, q("a"));
    yerEkle(okul, q("kantin"), q("Kantin"));
    nobetVer(okul, 0, q("kantin"), {q("o1")});
    okul.nobetIstekli.ekle(q("o0"), NobetIstegi{});
    okul.nobetMuaf.ekle(q("o2"), q("Raporlu"));
    return okul;
}

struct TurDurumu {
    const char* ad;
    std::function<Okul()> okul;
    bool elleDuzenle = false;  // the timetable's hand editing turned on
};

const TurDurumu turDurumlari[] = {
    {"bos", [] { return Okul{}; }},
    {"dersli", turDersliOkul},
    {"dagitilmis", turDagitilmisOkul},
    {"sorunluEski", turSorunluOkul},
    {"elleDuzenleme", turDagitilmisOkul, true},
    {"nobetli", turNobetliOkul},
};

class SekmeTuru : public BolumTesti {
protected:
    static QWidget* odakta() { return QApplication::focusWidget(); }

    static QString adi(const QWidget* w) {
        return w ? QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName())
                 : QStringLiteral("(yok)");
    }

    // The stops Tab (or Shift+Tab) goes through from the focus until `son`, `son` last; empty when it
    // does not come there.
    static QList<QWidget*> yuru(Qt::Key tus, const QWidget* son) {
        QList<QWidget*> gidilen;
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(odakta(), tus);
            gidilen << odakta();
            if (odakta() == son) return gidilen;
        }
        return {};
    }

    // The card that holds `w` inside the page, if any.
    static const QWidget* karti(const QWidget* w) {
        const QWidget* kart = nullptr;
        for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget())
            if (a->property("kart").toBool()) kart = a;
        return kart;
    }
};

// 700 wide the section buttons stand in a bar at the foot of the window.
const QSize turOlculeri[] = {{700, 640}, {980, 640}, {1920, 1080}};

class SekmeTuruTesti : public SekmeTuru, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

}  // namespace

TEST_P(SekmeTuruTesti, SekmeBolumDugmesindenBasligaOkumaSirasiylaDoner) {
    const auto [durumSirasi, bolumSirasi, olcuSirasi] = GetParam();
    const TurDurumu& d = turDurumlari[durumSirasi];
    gezgin.resize(turOlculeri[olcuSirasi]);
    bolumuAc(d.okul(), bolumSirada(bolumSirasi));
    if (std::string_view(d.ad) == "sorunluEski" && bolumSirada(bolumSirasi) == Bolum::program) {
        ASSERT_NE(bul<QWidget>(q("sorunKarti")), nullptr);
    }
    if (d.elleDuzenle && bolumSirada(bolumSirasi) == Bolum::program) {
        auto* elle = bul<Cip>(q("elleDuzenle"));
        ASSERT_NE(elle, nullptr);
        elle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(elle, Qt::Key_Space);
        bekle();
    }
    auto* bolumDugmesi = bul<QWidget>(QStringLiteral("bolum-%1").arg(bolumSirasi));
    auto* geriDon = bul<QWidget>(q("geriDon"));
    ASSERT_TRUE(bolumDugmesi && geriDon);
    bolumDugmesi->setFocus(Qt::TabFocusReason);

    const QList<QWidget*> ileri = yuru(Qt::Key_Tab, geriDon);
    ASSERT_FALSE(ileri.isEmpty()) << "Tab never comes to the header from " << d.ad;
    QStringList adlar;
    for (const QWidget* w : ileri) adlar << adi(w);
    EXPECT_EQ(QSet<QWidget*>(ileri.begin(), ileri.end()).size(), ileri.size())
        << "a stop repeated: " << adlar.join(q(", ")).toStdString();
    EXPECT_FALSE(ileri.contains(bolumDugmesi)) << "the way round passes the section's button";
    // Each card is read as a whole: its stops follow one another.
    QList<const QWidget*> kartlar;
    for (const QWidget* w : ileri)
        if (const QWidget* k = karti(w); k && (kartlar.isEmpty() || kartlar.last() != k)) {
            EXPECT_FALSE(kartlar.contains(k)) << "a card entered twice at " << adi(w).toStdString() << ": "
                                              << adlar.join(q(", ")).toStdString();
            kartlar << k;
        }

    // Shift+Tab from the header goes back the same way, to the section's button.
    QList<QWidget*> geri = yuru(Qt::Key_Backtab, bolumDugmesi);
    ASSERT_FALSE(geri.isEmpty()) << "Shift+Tab never comes back to the section's button";
    QList<QWidget*> beklenen(ileri.rbegin() + 1, ileri.rend());
    beklenen << bolumDugmesi;
    EXPECT_EQ(geri, beklenen);
}

INSTANTIATE_TEST_SUITE_P(HerBolumHerDurum, SekmeTuruTesti,
                         ::testing::Combine(::testing::Range(0, int(std::size(turDurumlari))),
                                            ::testing::Range(0, bolumSayisi),
                                            ::testing::Range(0, int(std::size(turOlculeri)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int, int>>& bilgi) {
                             const QSize olcu = turOlculeri[std::get<2>(bilgi.param)];
                             return std::string(turDurumlari[std::get<0>(bilgi.param)].ad) + "_bolum" +
                                    std::to_string(std::get<1>(bilgi.param)) + "_" +
                                    std::to_string(olcu.width()) + "x" + std::to_string(olcu.height());
                         });

// On the duty page the requests card (left) is read before the exemptions card (right), and a request
// row before its own remove button.
TEST_F(SekmeTuru, NobetteIstekKartiMuafKartindanOnceOkunur) {
    gezgin.resize(1000, 700);
    bolumuAc(turNobetliOkul(), Bolum::nobet);
    auto* satir = bul<QWidget>(q("istek-o0"));
    auto* muafEkle = bul<QWidget>(q("muafEkle"));
    ASSERT_TRUE(satir && muafEkle);
    const QList<QWidget*> ileri = yuru(Qt::Key_Tab, bul<QWidget>(q("geriDon")));
    const qsizetype s = ileri.indexOf(satir);
    ASSERT_GE(s, 0);
    ASSERT_LT(s + 1, ileri.size());
    EXPECT_EQ(ileri[s + 1]->parentWidget(), satir) << "the row's own button after the row";
    EXPECT_LT(s, ileri.indexOf(muafEkle));
}

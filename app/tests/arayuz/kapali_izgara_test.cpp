/*
 * Checks the grid on which a school's closed hours are chosen, with days as rows and hours as
 * columns. A press on a cell, an hour header or a day name makes the grid hand a whole new set of
 * codes to its owner's callback. What it shows changes only when the owner passes a set back
 * through goster. The fixture plays that owner and records each set in teslimler. Days given as
 * workplace days are locked: toggles leave their codes as they were, and only "Hepsini aç" removes
 * them.
 */
#include "bilesenler/kapali_izgara.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "tema/stil_sayfasi.h"
#include "veri/anahtarlar.h"

namespace {

using Kume = std::set<int>;

// Days and hours both count from zero, so saate(2) presses the third hour and the header
// saatBasligi-3 speaks of hour 4.
constexpr int pzt = 0, sal = 1, car = 2;

// The grid as its owners use it: every handed-over set is stored and shown again.
class KapaliIzgaraTesti : public PencereTesti {
public:
    // Opens a page with the grid between a field and a button, which serve as the Tab stops before
    // and after it. The members point at the newest page, so a test that builds several closes the
    // top one first. teslimler is not emptied here.
    KapaliIzgara* kur(int gunler, int saatler, Kume kapali, Kume isletme = {}, int genislik = 900) {
        auto* sayfa = new QWidget;
        auto* duzen = new QVBoxLayout(sayfa);
        duzen->setContentsMargins(0, 0, 0, 0);
        once = new QLineEdit(sayfa);
        duzen->addWidget(once);
        auto* kutu = new QWidget(sayfa);
        // Fixes the room the grid gets whatever the window's size, so a test can force sideways
        // scrolling with a small width.
        kutu->setFixedWidth(genislik);
        auto* ic = new QVBoxLayout(kutu);
        izgara = new KapaliIzgara(
            gunler, saatler, std::move(kapali),
            [this](Kume yeni) {
                // Recorded before the move below, which may leave `yeni` empty.
                teslimler.append(yeni);
                // goster takes the locked days along with the set, so the current ones are passed
                // back to keep them locked.
                izgara->goster(std::move(yeni), izgara->isletmeGunleri());
            },
            std::move(isletme), QStringLiteral("İşletmede"), kutu);
        ic->addWidget(izgara);
        duzen->addWidget(kutu);
        sonra = new QPushButton(QStringLiteral("Kaydet"), sayfa);
        duzen->addWidget(sonra);
        duzen->addStretch();
        gezgin.sayfaAc(sayfa);
        bekle();
        return izgara;
    }

    QAbstractButton* dugmesi(const QString& ad) const {
        auto* d = izgara->findChild<QAbstractButton*>(ad);
        EXPECT_NE(d, nullptr) << ad.toStdString();
        return d;
    }
    void hucreye(int gun, int saat) {
        QTest::mouseClick(dugmesi(QStringLiteral("kapaliHucre-%1-%2").arg(gun).arg(saat)), Qt::LeftButton);
    }
    void saate(int saat) {
        QTest::mouseClick(dugmesi(QStringLiteral("saatBasligi-%1").arg(saat)), Qt::LeftButton);
    }
    void gune(int gun) {
        QTest::mouseClick(dugmesi(QStringLiteral("gunBasligi-%1").arg(gun)), Qt::LeftButton);
    }
    bool kapaliGorunur(int gun, int saat) const {
        auto* h = izgara->findChild<QWidget*>(QStringLiteral("kapaliHucre-%1-%2").arg(gun).arg(saat));
        // Reads the mark on the cell itself, so a test sees what is displayed and not merely the
        // set behind it.
        return h->property("kapali").toBool();
    }
    QPushButton* hepsiniAc() const { return izgara->findChild<QPushButton*>(QStringLiteral("hepsiniAc")); }

    // The codes of one hour on the given days: saatGrubu(2, {0, 3}) holds hucreKodu(0, 2) and
    // hucreKodu(3, 2).
    static Kume saatGrubu(int saat, std::initializer_list<int> gunler) {
        Kume k;
        for (int gun : gunler) k.insert(hucreKodu(gun, saat));
        return k;
    }
    // The codes of one day from hour 0 up to but not including `saatler`: eight codes for
    // gunGrubu(sal, 8).
    static Kume gunGrubu(int gun, int saatler) {
        Kume k;
        for (int saat = 0; saat < saatler; ++saat) k.insert(hucreKodu(gun, saat));
        return k;
    }

    KapaliIzgara* izgara = nullptr;
    QLineEdit* once = nullptr;
    QPushButton* sonra = nullptr;
    QList<Kume> teslimler;
};

TEST_F(KapaliIzgaraTesti, HucreyeBasmakKapatirVeAcarGosterileneDokunmaz) {
    const Kume ilk = {hucreKodu(sal, 4)};
    int cagri = 0;
    Kume gelen;
    auto* sayfa = new QWidget;
    // This owner only notes the set and never calls goster, which shows that a press alone leaves
    // the grid as it was.
    auto* sahipsiz = new KapaliIzgara(
        5, 8, ilk,
        [&](Kume yeni) {
            ++cagri;
            gelen = std::move(yeni);
        },
        {}, QStringLiteral("İşletmede"), sayfa);
    sahipsiz->resize(700, 300);
    gezgin.sayfaAc(sayfa);
    bekle();
    QTest::mouseClick(sahipsiz->findChild<QAbstractButton*>(QStringLiteral("kapaliHucre-0-0")),
                      Qt::LeftButton);
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(gelen, (Kume{hucreKodu(pzt, 0), hucreKodu(sal, 4)}));
    EXPECT_EQ(sahipsiz->kapali(), ilk) << "the grid shows what its owner gives it, nothing else";

    izgara = kur(5, 8, ilk);
    hucreye(sal, 4);
    hucreye(pzt, 7);
    ASSERT_EQ(teslimler.size(), 2);
    // The first press opens the one closed cell, which gives the empty set. The second builds on
    // that set as shown again, so it holds just Monday's last hour.
    EXPECT_EQ(teslimler[0], Kume{});
    EXPECT_EQ(teslimler[1], Kume{hucreKodu(pzt, 7)});
    EXPECT_TRUE(kapaliGorunur(pzt, 7));
    EXPECT_FALSE(kapaliGorunur(sal, 4));
}

// Group toggles on a 5-day, 8-hour grid: a partly closed group closes whole, a closed one opens.
struct GrupDurumu {
    const char* ad;
    Kume once;
    std::function<void(KapaliIzgaraTesti&)> eylem;
    Kume sonra;
};

TEST_F(KapaliIzgaraTesti, GrupDegistirmeleri) {
    const Kume ucuncuSaat = saatGrubu(2, {0, 1, 2, 3, 4});
    const Kume sali = gunGrubu(sal, 8);
    Kume saliBiriAcik = sali;
    // One open hour makes the day partly closed, and a press on its name must then close it whole
    // rather than open it.
    saliBiriAcik.erase(hucreKodu(sal, 5));
    const QList<GrupDurumu> durumlar = {
        {"saat başlığı yalnız pazartesi kapalıyken hepsini kapatır",
         {hucreKodu(pzt, 2)},
         [](auto& t) { t.saate(2); },
         ucuncuSaat},
        {"saat başlığı hepsi kapalıyken hepsini açar", ucuncuSaat, [](auto& t) { t.saate(2); }, {}},
        {"gün adı bütün saatleri kapalıyken günü açar", sali, [](auto& t) { t.gune(sal); }, {}},
        {"gün adı bir saati açıkken bütün günü kapatır", saliBiriAcik, [](auto& t) { t.gune(sal); }, sali},
    };
    for (const GrupDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The cases share one fixture, so the record is emptied to count the single set that each
        // action hands over.
        teslimler.clear();
        kur(5, 8, d.once);
        d.eylem(*this);
        ASSERT_EQ(teslimler.size(), 1);
        EXPECT_EQ(teslimler[0], d.sonra);
        gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(KapaliIzgaraTesti, IkinciBasisSaatiYenidenAcar) {
    kur(5, 8, {hucreKodu(pzt, 2)});
    saate(2);
    for (int gun = 0; gun < 5; ++gun) EXPECT_TRUE(kapaliGorunur(gun, 2));
    saate(2);
    // Monday's hour was closed before the first press, yet it opens as well: the group opens whole
    // and does not return to its earlier state.
    EXPECT_EQ(izgara->kapali(), Kume{});
    for (int gun = 0; gun < 5; ++gun) EXPECT_FALSE(kapaliGorunur(gun, 2));
}

TEST_F(KapaliIzgaraTesti, IsletmeGunuKilitliKutuOlurVeDegistirilemez) {
    const Kume carsambaKapali = {hucreKodu(car, 0), hucreKodu(car, 1)};
    kur(5, 8, carsambaKapali, {car});
    auto* kutu = izgara->findChild<QWidget*>(QStringLiteral("kilitKutusu-2"));
    ASSERT_NE(kutu, nullptr);
    EXPECT_TRUE(kutu->isVisible());
    // The cells of a locked day still exist as widgets, hidden behind the lock box, so finding one
    // by name says nothing about whether it can be used.
    EXPECT_FALSE(izgara->findChild<QWidget*>(QStringLiteral("kapaliHucre-2-3"))->isVisible());
    EXPECT_FALSE(izgara->findChild<QWidget*>(QStringLiteral("kilitKutusu-1"))->isVisible());
    EXPECT_EQ(dugmesi(QStringLiteral("gunBasligi-2"))->toolTip(), QStringLiteral("İşletmede"));
    EXPECT_EQ(dugmesi(QStringLiteral("gunBasligi-1"))->toolTip(), QStringLiteral("Bütün günü aç/kapat"));

    gune(car);
    EXPECT_TRUE(teslimler.isEmpty()) << "a locked day's name does nothing";

    saate(0);  // closes hour 1 on the other four days and keeps Wednesday's codes as they were
    ASSERT_EQ(teslimler.size(), 1);
    // Wednesday's own two codes plus hour 0 on the four other days, six in all.
    Kume beklenen = carsambaKapali;
    beklenen.merge(saatGrubu(0, {0, 1, 3, 4}));
    EXPECT_EQ(teslimler[0], beklenen);
    saate(0);  // every unlocked day closed: the group opens, Wednesday untouched
    EXPECT_EQ(teslimler[1], carsambaKapali);
}

TEST_F(KapaliIzgaraTesti, HerGunKilitliykenSaatBasliklariBirSeyYapmaz) {
    kur(5, 6, {}, {0, 1, 2, 3, 4});
    saate(0);
    saate(5);
    // With no unlocked day there is nothing to toggle, and the owner is not called at all, not
    // even with an unchanged set.
    EXPECT_TRUE(teslimler.isEmpty());
    EXPECT_EQ(dugmesi(QStringLiteral("saatBasligi-3"))->toolTip(),
              QStringLiteral("Her gün 4. saati aç/kapat"));
}

TEST_F(KapaliIzgaraTesti, IzgaraDisindakiKodlarTasinirYalnizcaHepsiniAcSiler) {
    // Hours 7 and 8 were closed before the day became 6 hours long; Thursday is a workplace day.
    const Kume disarida = {hucreKodu(pzt, 6), hucreKodu(pzt, 7), hucreKodu(5, 0), hucreKodu(3, 1)};
    kur(5, 6, disarida, {3});
    ASSERT_TRUE(hepsiniAc()->isVisible());
    hucreye(sal, 0);
    saate(5);
    gune(pzt);
    for (const Kume& k : teslimler)
        EXPECT_TRUE(std::includes(k.begin(), k.end(), disarida.begin(), disarida.end()));
    // Opens Monday's six drawn hours again. Other cells remain closed, so the button below has
    // codes to clear both on and off the grid.
    gune(pzt);
    QTest::mouseClick(hepsiniAc(), Qt::LeftButton);
    // The one action that also removes codes off the grid and on a locked day.
    EXPECT_EQ(teslimler.last(), Kume{});
    EXPECT_FALSE(hepsiniAc()->isVisible());
}

TEST_F(KapaliIzgaraTesti, HepsiniAcYalnizcaKapaliSaatVarkenGorunur) {
    kur(5, 8, {});
    EXPECT_FALSE(hepsiniAc()->isVisible());
    gezgin.ustRota()->kapat();
    bekle();
    // No drawn cell is closed, yet the button shows: it goes by the whole set, or a code off the
    // grid could not be removed from here.
    kur(5, 8, {hucreKodu(5, 12)});  // outside the drawn grid
    EXPECT_TRUE(hepsiniAc()->isVisible());
}

TEST_F(KapaliIzgaraTesti, DarYerdeYanaKayar) {
    kur(6, 10, {}, {}, 300);
    auto* kaydirma = izgara->findChild<QScrollArea*>(QStringLiteral("kapaliIzgaraKaydirma"));
    // Ten hour columns do not fit in 300 pixels, so there is a range to scroll; at 900 the range
    // is zero.
    EXPECT_GT(kaydirma->horizontalScrollBar()->maximum(), 0);
    const QWidget* son = izgara->findChild<QWidget*>(QStringLiteral("kapaliHucre-5-9"));
    EXPECT_GE(kaydirma->height(), son->geometry().bottom()) << "rows are not cut off at the bottom";
    gezgin.ustRota()->kapat();
    bekle();
    kur(6, 10, {}, {}, 900);
    EXPECT_EQ(izgara->findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0);
}

// The whole grid is one Tab stop; the arrows go across the rows and down the columns, headers
// included, over a locked day; Space toggles what has the focus.
TEST_F(KapaliIzgaraTesti, TekSekmeDuragiOklarIkiYondeGezerBoslukDegistirir) {
    kur(5, 8, {}, {car});
    const auto odak = [] { return QApplication::focusWidget(); };
    const auto bas = [&](Qt::Key tus, int kez = 1) {
        // The focus is looked up again for each press, because an arrow key moves it and the next
        // key must go where it went.
        for (int i = 0; i < kez; ++i) QTest::keyClick(odak(), tus);
        bekle();
    };
    const auto ad = [&] { return odak() ? odak()->objectName().toStdString() : std::string(); };
    once->setFocus(Qt::TabFocusReason);
    bas(Qt::Key_Tab);
    EXPECT_EQ(ad(), "kapaliHucre-0-0");
    EXPECT_TRUE(halkaCizili(odak()));
    bas(Qt::Key_Tab);
    // Nothing is closed yet, so "Hepsini aç" is hidden and the next stop is the button after the
    // grid.
    EXPECT_EQ(odak(), sonra) << "one stop for the grid";

    bas(Qt::Key_Backtab);
    bas(Qt::Key_Up);
    EXPECT_EQ(ad(), "saatBasligi-0");
    bas(Qt::Key_Down);
    EXPECT_EQ(ad(), "kapaliHucre-0-0");
    bas(Qt::Key_Right, 2);
    bas(Qt::Key_Down);
    EXPECT_EQ(ad(), "kapaliHucre-1-2");
    bas(Qt::Key_Down);
    EXPECT_EQ(ad(), "kapaliHucre-3-2") << "the locked day has no cells";
    // Five presses reach hour 7 from hour 2, and the other seven must change nothing. Going back,
    // eight presses lead from hour 7 to the day name and four are spare.
    bas(Qt::Key_Right, 12);
    EXPECT_EQ(ad(), "kapaliHucre-3-7") << "the last column keeps the focus";
    bas(Qt::Key_Left, 12);
    EXPECT_EQ(ad(), "gunBasligi-3");
    bas(Qt::Key_Up);
    // The locked day has no cells to stop on, but its name still takes the focus, so going up the
    // name column does not skip it.
    EXPECT_EQ(ad(), "gunBasligi-2");
    bas(Qt::Key_Up);
    EXPECT_EQ(ad(), "gunBasligi-1");
    EXPECT_TRUE(halkaCizili(odak()));

    bas(Qt::Key_Space);
    ASSERT_FALSE(teslimler.isEmpty());
    EXPECT_EQ(teslimler.back(), gunGrubu(sal, 8));
    bas(Qt::Key_Right);
    bas(Qt::Key_Space);
    // The cell was opened by Space although the grid had just been shown again, so the focus
    // survives a call of goster.
    EXPECT_FALSE(kapaliGorunur(sal, 0));
    EXPECT_TRUE(kapaliGorunur(sal, 1));
    bas(Qt::Key_Up, 3);
    EXPECT_EQ(ad(), "saatBasligi-0") << "the header row keeps the focus";
    bas(Qt::Key_Space);
    Kume beklenen = gunGrubu(sal, 8);
    // Tuesday's first hour had just been opened, so hour 0 was not closed throughout and the press
    // closes it. Tuesday's eight codes and three from the other unlocked days make eleven.
    beklenen.merge(saatGrubu(0, {pzt, 3, 4}));
    EXPECT_EQ(teslimler.back(), beklenen) << "the hour closes on every day that is not locked";

    // "Hepsini aç" now shows, a stop of its own; the grid's stop is where the focus left it.
    bas(Qt::Key_Right);
    bas(Qt::Key_Tab);
    EXPECT_EQ(odak(), hepsiniAc());
    bas(Qt::Key_Backtab);
    EXPECT_EQ(ad(), "saatBasligi-1");
}

// The ring goes round a cell of the last row and of the last column whole, also once "Hepsini aç" has
// gone, in the light and the dark theme.
TEST_F(KapaliIzgaraTesti, SonSatirinHalkasiKesilmez) {
    for (const bool koyu : {false, true}) {
        SCOPED_TRACE(koyu ? "dark" : "light");
        temaUygula(koyu);
        // One closed hour is needed for "Hepsini aç" to show and become the second Tab stop.
        kur(5, 8, {hucreKodu(0, 0)});
        once->setFocus(Qt::TabFocusReason);
        QTest::keyClick(once, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), hepsiniAc());
        // Opening everything hides the button that has the focus. The arrows below work only if
        // the focus then moves into the grid.
        QTest::keyClick(hepsiniAc(), Qt::Key_Space);
        bekle();
        ASSERT_FALSE(hepsiniAc()->isVisible());
        // Enough presses to reach the last cell from anywhere on the grid: five lead from the hour
        // headers to row 4, eight from the day names to column 7. Spare ones stop at the edge.
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int i = 0; i < 8; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        bekle();
        QWidget* son = QApplication::focusWidget();
        ASSERT_EQ(son->objectName(), QStringLiteral("kapaliHucre-4-7"));
        ASSERT_TRUE(halkaCizili(son));
        // Each of the four sides must be drawn; in the last row and column the ring is the
        // likeliest to be cut off at the edge of the scroll area.
        EXPECT_EQ(halkaKenarlari(son), (std::array<bool, 4>{true, true, true, true}));
        gezgin.ustRota()->kapat();
        bekle();
    }
    // The theme applies to the whole program, so the light one is put back for the tests that
    // follow.
    temaUygula(false);
}

}  // namespace

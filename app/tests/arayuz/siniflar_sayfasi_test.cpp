/*
 * Drives the class list page inside a navigator and checks what its cards show, how they are
 * ordered, and what clicks, keys and data changes do to them. A test usually fills `okul`, calls
 * `ac()` to build the page, and finds widgets again by object name, such as `sinifKarti-` plus the
 * class id. Later changes go through `durum->degistir` and then `bekle()`, so that the page has
 * caught up before it is read. Cards are built as they come into view, so a class can exist in
 * `okul` while looking up its card gives null.
 */
#include "ekranlar/siniflar/siniflar_sayfasi.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <tuple>

#include "bilesenler/boyali_yazi.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "ekranlar/siniflar/sinif_penceresi.h"
#include "ekranlar/siniflar/toplu_sinif_penceresi.h"
#include "sinif_yardimci.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "veri/anahtarlar.h"

namespace {

// The helpers below search under `sayfa`, which stays null until `ac()` has run, so a test calls
// `ac()` before any of them.
class SiniflarSayfasiTesti : public KayitSayfasiTesti<SiniflarSayfasi> {
protected:
    // Null when the class has no card at this moment: it was deleted, or its card is out of view
    // and not built yet. A rebuilt card is another widget, so ask again after a change instead of
    // keeping the pointer.
    QWidget* kart(const QString& id) const {
        return sayfa->findChild<QWidget*>(QStringLiteral("sinifKarti-") + id);
    }
    // The card itself must exist, as its pointer is used unchecked; only the line inside it may be
    // missing.
    BoyaliYazi* kartSatiri(const QString& id, const QString& ad) const {
        return kart(id)->findChild<BoyaliYazi*>(ad);
    }
    // A missing line reads as `<yok>`, so the comparison fails with a readable text instead of a
    // crash.
    QString kartYazisi(const QString& id, const QString& ad) const {
        auto* y = kartSatiri(id, ad);
        return y ? y->metin() : QStringLiteral("<yok>");
    }
    // Visible widgets of a kind, top to bottom and left to right as the user reads them.
    template <class T>
    QStringList okunan(const std::function<bool(T*)>& uyan, const std::function<QString(T*)>& yazi) const {
        // Qt counts a widget scrolled out of the viewport as visible, so built cards are listed
        // even when the user would have to scroll to them.
        QList<T*> liste;
        for (T* w : sayfa->findChildren<T*>())
            if (w->isVisible() && uyan(w)) liste << w;
        // Positions are mapped into the page because widgets with different parents have unrelated
        // local coordinates. The pair compares y first and x only within one row: a card at x 200,
        // y 50 comes before one at x 0, y 120.
        std::sort(liste.begin(), liste.end(), [this](T* a, T* b) {
            const QPoint pa = a->mapTo(sayfa, QPoint()), pb = b->mapTo(sayfa, QPoint());
            return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
        });
        QStringList yazilar;
        for (T* w : liste) yazilar << yazi(w);
        return yazilar;
    }
    QStringList basliklar() const {
        return okunan<QLabel>([](QLabel* l) { return l->objectName() == QStringLiteral("duzeyBasligi"); },
                              [](QLabel* l) { return l->text(); });
    }
    // Gives the names shown on the cards, not their ids, so expectations read like the screen.
    QStringList kartlar() const {
        return okunan<QWidget>(
            [](QWidget* w) { return w->objectName().startsWith(QStringLiteral("sinifKarti-")); },
            [](QWidget* w) { return w->findChild<BoyaliYazi*>(QStringLiteral("sinifAdi"))->metin(); });
    }
};

TEST_F(SiniflarSayfasiTesti, DuzeylerArtanSiradaSiniflarTurkceSirada) {
    okul.siniflar << sinif(QStringLiteral("a"), QStringLiteral("11-A"), 11)
                  << sinif(QStringLiteral("b"), QStringLiteral("9-İ"))
                  << sinif(QStringLiteral("c"), QStringLiteral("12-A"), 12)
                  << sinif(QStringLiteral("d"), QStringLiteral("9-B"))
                  << sinif(QStringLiteral("e"), QStringLiteral("9-I"))
                  << sinif(QStringLiteral("f"), QStringLiteral("9-A"));
    ac();
    EXPECT_EQ(basliklar(), (QStringList{"9. sınıflar (4)", "11. sınıflar (1)", "12. sınıflar (1)"}));
    EXPECT_EQ(kartlar(), (QStringList{"9-A", "9-B", "9-I", "9-İ", "11-A", "12-A"}));
    // The count covers all levels together: 4 + 1 + 1.
    EXPECT_EQ(sayfa->findChild<SonrakiAdim*>()->findChild<QLabel*>()->text(), QStringLiteral("6 sınıf"));
    EXPECT_EQ(sayfa->findChild<BosDurum*>(), nullptr);
}

// A 5-day, 8-hour week has 40 open hours.
struct CubukDurumu {
    // One row of the table: the lesson hours and closed times given to a class, then what its card
    // must show for them.
    const char* ad;
    int dersSaati;
    // Day numbers counted from 0; each one takes the whole day, 8 hours, out of the open hours.
    std::set<int> isletme;
    // Single closed hours, as codes made by `hucreKodu` from a day and an hour, both counted from
    // 0.
    std::set<int> kapali;
    // Expected fill of the bar, from 0 to 1. More lessons than open hours still give 1, and no
    // open hours give 0, so there is no division by zero.
    double oran;
    QColor renk;
    QString yazi;
    // About the hours text only: it takes the error colour when the lessons exceed the open hours.
    // The bar has its own expected colour in `renk`.
    bool kirmizi;
};

// The bar is lesson hours over open hours, and its colour tells three states apart: room left,
// exactly full, too many. 38 of 40 gives 0.95 in the seed colour, 40 of 40 gives 1 in the success
// colour, and 42 of 40 would be 1.05 but stays at 1 in the error colour. With no open hours the
// fill says nothing, so the colour alone separates no lessons (success) from 2 lessons (error).
TEST_F(SiniflarSayfasiTesti, CubukDersSaatiniAcikSaatleKarsilastirir) {
    // All 5 × 8 = 40 hours of the week, which leaves a class with none open.
    std::set<int> hepsiKapali;
    for (int gun = 0; gun < 5; ++gun)
        for (int saat = 0; saat < 8; ++saat) hepsiKapali.insert(hucreKodu(gun, saat));
    const QColor tohum = QColor::fromRgba(tohumRengi);
    const Renkler& p = palet();
    const QList<CubukDurumu> durumlar = {
        {"boş saat var", 38, {}, {}, 0.95, tohum, "38 / 40 saat ders", false},
        {"tam dolu", 40, {}, {}, 1.0, p.basari, "40 / 40 saat ders", false},
        {"taşıyor", 42, {}, {}, 1.0, p.hata, "42 / 40 saat ders", true},
        {"her gün işletmede, dersi yok", 0, {0, 1, 2, 3, 4}, {}, 0.0, p.basari, "0 / 0 saat ders", false},
        {"her saat kapalı, dersi var", 2, {}, hepsiKapali, 0.0, p.hata, "2 / 0 saat ders", true},
        {"bir kapalı saat", 10, {}, {hucreKodu(0, 0)}, 10.0 / 39, tohum, "10 / 39 saat ders", false},
    };
    for (int i = 0; i < durumlar.size(); ++i) {
        const CubukDurumu& d = durumlar[i];
        // The row number makes both id and name unique: row 0 is `s0` named 9-A, row 1 is `s1`
        // named 9-B. The checks below find the card by the same id.
        Sinif s = sinif(QStringLiteral("s%1").arg(i), QStringLiteral("9-%1").arg(QChar(u'A' + i)));
        s.isletmeGunleri = d.isletme;
        s.kapali = d.kapali;
        okul.siniflar << s;
        // two lessons, one of them shared with another class: each counts in full
        if (d.dersSaati > 0) {
            // The hours are split into 1 and the rest, 38 becoming 1 + 37, so a page that halved
            // the shared lesson or read only one lesson would show a wrong sum. A total of 1 would
            // need no second lesson, and 0 adds none.
            okul.dersler << ders(QStringLiteral("d%1a").arg(i), {s.id, QStringLiteral("baska")}, 1);
            if (d.dersSaati > 1) okul.dersler << ders(QStringLiteral("d%1b").arg(i), {s.id}, d.dersSaati - 1);
        }
    }
    ac();
    for (int i = 0; i < durumlar.size(); ++i) {
        const CubukDurumu& d = durumlar[i];
        SCOPED_TRACE(d.ad);
        QWidget* k = kart(QStringLiteral("s%1").arg(i));
        ASSERT_NE(k, nullptr);
        auto* cubuk = k->findChild<QWidget*>(QStringLiteral("dolulukCubugu"));
        // The bar gives its fill and colour as Qt properties, so no pixels are read. The tolerance
        // is there because a value like 10 / 39 has no exact binary form.
        EXPECT_NEAR(cubuk->property("oran").toDouble(), d.oran, 1e-9);
        EXPECT_EQ(cubuk->property("renk").value<QColor>(), d.renk);
        auto* yazi = k->findChild<BoyaliYazi*>(QStringLiteral("sinifSaatleri"));
        EXPECT_EQ(yazi->metin(), d.yazi);
        // Checked both ways: a text that is red without cause fails just like one that should be
        // red and is not.
        EXPECT_EQ(yazi->renk() == p.hata, d.kirmizi);
    }
}

// A name that fits gets no tooltip, since it would only repeat the card; a cut one must offer the
// whole name there. Fit depends on the card's width, so the samples stay well away from the limit,
// and the 10,000-letter one shows that extreme length is handled the same way.
TEST_F(SiniflarSayfasiTesti, UzunAdKesilirTamamiIpucunda) {
    struct Durum {
        const char* id;
        QString ad;
        bool kesilir;
    };
    const QList<Durum> durumlar = {
        {"kisa", QStringLiteral("9-A"), false},
        {"uzun", QStringLiteral("9-A Bilişim Teknolojileri Web Programcılığı"), true},
        {"eski", QString(10000, u'B'), true},
    };
    for (const Durum& d : durumlar) okul.siniflar << sinif(QString::fromLatin1(d.id), d.ad);
    ac();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.id);
        auto* ad = kartSatiri(QString::fromLatin1(d.id), QStringLiteral("sinifAdi"));
        // `metin()` returns the whole name even when less of it is drawn, so only the tooltip
        // below tells whether it was cut.
        EXPECT_EQ(ad->metin(), d.ad);
        EXPECT_EQ(ad->toolTip(), d.kesilir ? duzIpucu(d.ad) : QString());
    }
}

// The line under the name shows the name of the class's `alan`, looked up by its code. When there
// is no code, or the code is not in the school, it falls back to the level.
TEST_F(SiniflarSayfasiTesti, AltYaziVeKapaliSimgesi) {
    okul.alanlar << Alan{QStringLiteral("BT"), QStringLiteral("Bilişim Teknolojileri")};
    Sinif alanli = sinif(QStringLiteral("a"), QStringLiteral("10-A"), 10);
    alanli.alan = QStringLiteral("BT");
    Sinif silinmis = sinif(QStringLiteral("b"), QStringLiteral("10-B"), 10);
    // No `Alan` in this school has this code, so the card must show "10. sınıf" and not the bare
    // code.
    silinmis.alan = QStringLiteral("YOK");
    Sinif isletmeli = sinif(QStringLiteral("c"), QStringLiteral("12-A"), 12);
    isletmeli.isletmeGunleri = {4};
    Sinif kapali = sinif(QStringLiteral("d"), QStringLiteral("12-B"), 12);
    // Day 1 and hour 7 count from 0, so this is the eighth hour of the second day.
    kapali.kapali = {hucreKodu(1, 7)};
    okul.siniflar << alanli << silinmis << isletmeli << kapali
                  << sinif(QStringLiteral("e"), QStringLiteral("9-A"));
    ac();
    EXPECT_EQ(kartYazisi(QStringLiteral("a"), QStringLiteral("sinifAltYazisi")),
              QStringLiteral("Bilişim Teknolojileri"));
    EXPECT_EQ(kartYazisi(QStringLiteral("b"), QStringLiteral("sinifAltYazisi")), QStringLiteral("10. sınıf"));
    EXPECT_EQ(kartYazisi(QStringLiteral("e"), QStringLiteral("sinifAltYazisi")), QStringLiteral("9. sınıf"));
    // A whole day away and a single closed hour lead to the same icon with the same tooltip.
    for (const char* id : {"c", "d"}) {
        QWidget* simgesi =
            kart(QString::fromLatin1(id))->findChild<QWidget*>(QStringLiteral("kapaliSimgesi"));
        ASSERT_NE(simgesi, nullptr) << id;
        EXPECT_EQ(simgesi->toolTip(), QStringLiteral("Kapalı saati veya işletme günü var"));
    }
    // A class with neither has no icon widget at all, not merely a hidden one.
    EXPECT_EQ(kart(QStringLiteral("a"))->findChild<QWidget*>(QStringLiteral("kapaliSimgesi")), nullptr);
}

// Walks from an empty school to its first class and on to the next section, all on one page, so
// the page has to replace its empty state while it is open.
TEST_F(SiniflarSayfasiTesti, SinifsizOkuldaBosDurumVeSifirSayisi) {
    ac();
    auto* bos = sayfa->findChild<BosDurum*>();
    ASSERT_NE(bos, nullptr);
    EXPECT_TRUE(bos->isVisible());
    EXPECT_EQ(sayfa->findChild<SonrakiAdim*>()->findChild<QLabel*>()->text(), QStringLiteral("0 sınıf"));
    tikla(QStringLiteral("bosTopluEkle"));
    ASSERT_NE(gezgin.findChild<TopluSinifPenceresi*>(), nullptr);
    // One press asks for a single class at level 9; confirming adds it, and it gets the first
    // letter, giving 9-A.
    QTest::mouseClick(
        gezgin.findChild<TopluSinifPenceresi*>()->findChild<QPushButton*>(QStringLiteral("artir-9")),
        Qt::LeftButton);
    QTest::mouseClick(gezgin.findChild<TopluSinifPenceresi*>()->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(kartlar(), QStringList{"9-A"});
    // The empty state must leave the widget tree, since a hidden one would still be found here.
    EXPECT_EQ(sayfa->findChild<BosDurum*>(), nullptr);
    EXPECT_EQ(sayfa->findChild<SonrakiAdim*>()->findChild<QLabel*>()->text(), QStringLiteral("1 sınıf"));

    // The page does not switch sections itself: it calls the function given to it in `ac()`, which
    // only notes the section in `gidilen`.
    QTest::mouseClick(sayfa->findChild<SonrakiAdim*>()->dugme(), Qt::LeftButton);
    EXPECT_EQ(gidilen, QList<Bolum>{Bolum::ogretmenler});
}

TEST_F(SiniflarSayfasiTesti, DugmelerVeKartPencereleriAcar) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
    ac();
    tikla(QStringLiteral("sinifEkle"));
    auto* yeni = qobject_cast<SinifPenceresi*>(gezgin.ustRota()->icerik());
    ASSERT_NE(yeni, nullptr);
    // A new class starts with an id that no class in the school has, so it cannot be taken for an
    // existing one.
    EXPECT_EQ(okul.sinif(yeni->duzenlenen().id), nullptr);
    // Each window is closed before the next step, because the checks read the top route and the
    // next click is meant for the page beneath.
    gezgin.ustRota()->kapat();
    bekle();

    QTest::mouseClick(kart(QStringLiteral("s1")), Qt::LeftButton, {}, QPoint(100, 60));
    bekle();
    auto* mevcut = qobject_cast<SinifPenceresi*>(gezgin.ustRota()->icerik());
    ASSERT_NE(mevcut, nullptr);
    // Compares the whole record, not just the id, so a field lost on the way into the window is
    // noticed.
    EXPECT_EQ(mevcut->duzenlenen(), okul.siniflar[0]);
    gezgin.ustRota()->kapat();
    bekle();

    tikla(QStringLiteral("topluEkle"));
    EXPECT_NE(qobject_cast<TopluSinifPenceresi*>(gezgin.ustRota()->icerik()), nullptr);
}

// Adding a lesson to one class of level 12 must rebuild that level's cards, leave level 9 alone
// and keep the scroll position. The pointers taken before the change tell a kept card from a new
// one.
TEST_F(SiniflarSayfasiTesti, DegisiklikYalnizcaDuzeyiniYenidenKurarVeKaydirmaYerindeKalir) {
    for (int duzey = 9; duzey <= 12; ++duzey)
        for (int i = 0; i < 8; ++i)
            okul.siniflar << sinif(QStringLiteral("s%1-%2").arg(duzey).arg(i),
                                   QStringLiteral("%1-%2").arg(duzey).arg(QChar(u'A' + i)), duzey);
    // A small window makes the 32 cards overflow, so there is something to scroll.
    gezgin.resize(700, 500);
    ac();
    auto* liste = sayfa->findChild<QScrollArea*>(QStringLiteral("sinifListesi"));
    // At the end of the list, where the changed card is in view: cards are built as they show.
    const int konum = liste->verticalScrollBar()->maximum();
    // With little or no scroll range, the position check at the end would hold whatever the page
    // did.
    ASSERT_GT(konum, 200);
    liste->verticalScrollBar()->setValue(konum);
    bekle();
    QWidget* dokuz = kart(QStringLiteral("s9-0"));
    QWidget* onIki = kart(QStringLiteral("s12-3"));

    durum->degistir([](Okul& o) { o.dersler << ders(QStringLiteral("d"), {QStringLiteral("s12-3")}, 4); });
    bekle();
    EXPECT_EQ(kart(QStringLiteral("s9-0")), dokuz) << "another level is not built again";
    EXPECT_NE(kart(QStringLiteral("s12-3")), onIki);
    EXPECT_EQ(kartYazisi(QStringLiteral("s12-3"), QStringLiteral("sinifSaatleri")),
              QStringLiteral("4 / 40 saat ders"));
    // The rebuilt level is the one in view, so a list that shrank for a moment during the rebuild
    // would have pulled this value down.
    EXPECT_EQ(liste->verticalScrollBar()->value(), konum);
}

// A change can reach a class whose card does not exist yet. When scrolling builds the card later,
// it must use the school as it is then, not as it was when the page opened.
TEST_F(SiniflarSayfasiTesti, SonradanKurulanKartOnceGelenDegisikligiGosterir) {
    // Numbers are padded to two digits so that name order equals number order: 9-02 before 9-10.
    // That puts `s58` next to last, far below the window.
    for (int i = 0; i < 60; ++i)
        okul.siniflar << sinif(QStringLiteral("s%1").arg(i, 2, 10, QChar(u'0')),
                               QStringLiteral("9-%1").arg(i, 2, 10, QChar(u'0')));
    gezgin.resize(700, 500);
    ac();
    const QString id = QStringLiteral("s58");
    ASSERT_EQ(kart(id), nullptr) << "out of view, the card is not built yet";
    durum->degistir([&id](Okul& o) { o.dersler << ders(QStringLiteral("d"), {id}, 6); });
    bekle();
    auto* liste = sayfa->findChild<QScrollArea*>(QStringLiteral("sinifListesi"));
    // Scrolling to the end is what gets the card built; `bekle()` gives the page time to do it.
    liste->verticalScrollBar()->setValue(liste->verticalScrollBar()->maximum());
    bekle();
    ASSERT_NE(kart(id), nullptr);
    EXPECT_EQ(kartYazisi(id, QStringLiteral("sinifSaatleri")), QStringLiteral("6 / 40 saat ders"));
    EXPECT_NEAR(kart(id)->findChild<QWidget*>(QStringLiteral("dolulukCubugu"))->property("oran").toDouble(),
                6.0 / 40, 1e-9);
}

// Tab has to reach cards that are not built when the walk starts, so the page must build and
// scroll to the next one as the focus moves. 80 cards mean 79 presses from the first.
TEST_F(SiniflarSayfasiTesti, UzunListedeSekmeHerKartaSirayleUlasir) {
    // Far more cards than the window shows; the page lists them by level, then by name.
    QStringList sirali;
    for (int duzey = 9; duzey <= 10; ++duzey)
        for (int i = 0; i < 40; ++i) {
            // Classes are added in the order the page should show them, so `sirali` is also the
            // expected Tab order.
            const QString id = QStringLiteral("s%1-%2").arg(duzey).arg(i, 2, 10, QChar(u'0'));
            okul.siniflar << sinif(id, QStringLiteral("%1-%2").arg(duzey).arg(i, 2, 10, QChar(u'0')), duzey);
            sirali << id;
        }
    ac();
    auto* liste = sayfa->findChild<QScrollArea*>(QStringLiteral("sinifListesi"));
    ASSERT_NE(liste, nullptr);
    kart(sirali.first())->setFocus(Qt::TabFocusReason);
    for (const QString& id : sirali.mid(1)) {
        // The key goes to whatever has the focus, as for a user, so one wrong step would mislead
        // all later ones. That is why the focus checks below stop the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bekle();
        ASSERT_NE(kart(id), nullptr) << id.toStdString();
        ASSERT_EQ(QApplication::focusWidget(), kart(id)) << id.toStdString();
        // Put into viewport coordinates, the card must lie wholly inside: a focused card showing
        // only its edge does not count.
        const QRect yer(kart(id)->mapTo(liste->viewport(), QPoint()), kart(id)->size());
        EXPECT_TRUE(liste->viewport()->rect().contains(yer)) << id.toStdString();
    }
    // Enter on the last card shows that a card built during the walk answers keys like the first
    // ones.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    bekle();
    auto* pencere = qobject_cast<SinifPenceresi*>(gezgin.ustRota()->icerik());
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->duzenlenen().id, sirali.last());
}

TEST_F(SiniflarSayfasiTesti, KartSekmeyleOdaklanirEnterIleAcilir) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"))
                  << sinif(QStringLiteral("s2"), QStringLiteral("9-B"));
    ac();
    QWidget* ilk = kart(QStringLiteral("s1"));
    // The cards are Tab stops, one after the other.
    ilk->setFocus(Qt::TabFocusReason);
    // If the window were not active the card could not take the focus, and the Tab below would
    // start from nowhere.
    ASSERT_TRUE(ilk->hasFocus());
    QTest::keyClick(ilk, Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    EXPECT_EQ(w, kart(QStringLiteral("s2")));
    QTest::keyClick(w, Qt::Key_Return);
    bekle();
    auto* mevcut = qobject_cast<SinifPenceresi*>(gezgin.ustRota()->icerik());
    ASSERT_NE(mevcut, nullptr);
    EXPECT_EQ(mevcut->duzenlenen().id, QStringLiteral("s2"));
}

// The deleted class's card goes; the focus goes to the card after it, or before it for the last one.
TEST_F(SiniflarSayfasiTesti, SilinenSinifinOdagiKomsuKartaHalkasiylaGecer) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"))
                  << sinif(QStringLiteral("s2"), QStringLiteral("9-B"))
                  << sinif(QStringLiteral("s3"), QStringLiteral("9-C"));
    ac();
    onaylari(true);
    // The second round builds on the first. Deleting `s2` from s1, s2, s3 moves the focus on to
    // `s3`; then `s3` is the last of s1, s3, so the focus goes back to `s1`.
    for (const auto& [silinen, komsu] : {std::pair{"s2", "s3"}, {"s3", "s1"}}) {
        SCOPED_TRACE(silinen);
        kart(QString::fromLatin1(silinen))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        bekle();
        auto* pencere = qobject_cast<SinifPenceresi*>(gezgin.ustRota()->icerik());
        ASSERT_NE(pencere, nullptr);
        auto* sil = pencere->findChild<QPushButton*>(QStringLiteral("sinifiSil"));
        // The button is reached and pressed by keyboard, since the ring is expected on the
        // neighbour afterwards and a keyboard user needs to see where the focus went.
        sil->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sil, Qt::Key_Space);
        bekle();
        ASSERT_EQ(kart(QString::fromLatin1(silinen)), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), kart(QString::fromLatin1(komsu)));
        EXPECT_TRUE(halkaCizili(kart(QString::fromLatin1(komsu))));
    }
}

// A class added later stands among its level on screen, and Tab goes to it there, not at the end.
TEST_F(SiniflarSayfasiTesti, EklenenSinifaSekmeGorduguYerdeUlasir) {
    for (const auto& [id, ad, duzey] : {std::tuple{"a9", "9-A", 9},
                                        {"b9", "9-B", 9},
                                        {"c9", "9-C", 9},
                                        {"a10", "10-A", 10},
                                        {"b10", "10-B", 10},
                                        {"a12", "12-A", 12}})
        okul.siniflar << sinif(QString::fromUtf8(id), QString::fromUtf8(ad), duzey);
    ac();
    // The class goes to the end of `siniflar` and its card is made after the others. Qt's default
    // Tab order follows creation, so without reordering 9-D would be reached after 12-A.
    durum->degistir([this](Okul& o) { o.siniflar << sinif(QStringLiteral("d9"), QStringLiteral("9-D")); });
    bekle();
    ASSERT_EQ(kartlar(), (QStringList{QStringLiteral("9-A"), QStringLiteral("9-B"), QStringLiteral("9-C"),
                                      QStringLiteral("9-D"), QStringLiteral("10-A"), QStringLiteral("10-B"),
                                      QStringLiteral("12-A")}));
    QWidget* ekle = sayfa->findChild<QWidget*>(QStringLiteral("sinifEkle"));
    // Starting on the add button also checks the step from there into the first card. Seven cards
    // then take seven presses.
    ekle->setFocus(Qt::TabFocusReason);
    // Hides the fixture's `gidilen` within this test; here it collects the names of the cards
    // visited.
    QStringList gidilen;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bekle();
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        ASSERT_TRUE(odak->objectName().startsWith(QStringLiteral("sinifKarti-"))) << i;
        gidilen << odak->findChild<BoyaliYazi*>(QStringLiteral("sinifAdi"))->metin();
    }
    EXPECT_EQ(gidilen, kartlar());
    // And back the same way.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Three steps back from 12-A pass 10-B and 10-A and end on 9-D, so the added card is in place
    // in both directions.
    EXPECT_EQ(QApplication::focusWidget(), kart(QStringLiteral("d9")));
}

}  // namespace

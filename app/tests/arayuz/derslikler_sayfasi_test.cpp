/*
 * Tests the rooms page and its dialog by mouse and keyboard: adding from ready-made chips, usage
 * bars, scrolling, limits on the count, name clashes and deletion. A test fills `okul`, calls
 * ac(), acts on cards, chips or the dialog, and then reads both the widgets and durum->okul(). The
 * dialog must leave the school alone until it is saved, and each save or deletion must be exactly
 * one undo step. The fixture's helpers find widgets by object name and sort them by their place on
 * the page, so the expected lists are in reading order.
 */
#include "ekranlar/derslikler/derslikler_sayfasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "bilesenler/cip.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/derslikler/derslik_penceresi.h"
#include "genel_sayfasi_yardimci.h"
#include "sinif_yardimci.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"

namespace {

class DersliklerSayfasiTesti : public KayitSayfasiTesti<DersliklerSayfasi> {
protected:
    static Derslik derslik(const QString& id, const QString& ad, int adet = 1) {
        return Derslik{.id = id, .ad = ad, .adet = adet};
    }
    // A lesson of `saat` hours bound to the room kind `derslikId`.
    void bagliDers(const QString& id, int saat, const QString& derslikId) {
        // The lessons belong to class s1, which the first call adds if the school has no class
        // yet; later calls reuse it. The room is bound by its id, not by its name.
        if (okul.siniflar.isEmpty()) okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
        Ders d = ders(id, {QStringLiteral("s1")}, saat);
        d.derslik = derslikId;
        okul.dersler << d;
    }

    QWidget* kart(const QString& id) const {
        // Null when the room has no card. kullanim() and cubuk() use the result directly, so they
        // need a card that exists.
        return sayfa->findChild<QWidget*>(QStringLiteral("derslikKarti-") + id);
    }
    QString kullanim(const QString& id) const {
        return kart(id)->findChild<QLabel*>(QStringLiteral("derslikKullanimi"))->text();
    }
    QWidget* cubuk(const QString& id) const {
        return kart(id)->findChild<QWidget*>(QStringLiteral("dolulukCubugu"));
    }
    // The room cards' names and the quick-add chips, as the user reads them top to bottom.
    QStringList kartlar() const {
        QList<QWidget*> liste;
        for (QWidget* w : sayfa->findChildren<QWidget*>())
            if (w->isVisible() && w->objectName().startsWith(QStringLiteral("derslikKarti-"))) liste << w;
        // The order of findChildren need not be the order on screen. Positions are mapped to the
        // page first, because y values inside different parents cannot be compared.
        std::sort(liste.begin(), liste.end(), [this](QWidget* a, QWidget* b) {
            return a->mapTo(sayfa, QPoint()).y() < b->mapTo(sayfa, QPoint()).y();
        });
        QStringList adlar;
        for (QWidget* w : liste) adlar << w->findChild<QLabel*>(QStringLiteral("derslikAdi"))->text();
        return adlar;
    }
    QStringList cipler() const {
        QList<Cip*> liste;
        for (Cip* c : sayfa->findChildren<Cip*>())
            if (c->isVisible()) liste << c;
        std::sort(liste.begin(), liste.end(), [this](Cip* a, Cip* b) {
            const QPoint pa = a->mapTo(sayfa, QPoint()), pb = b->mapTo(sayfa, QPoint());
            // Chips can share a line, so they are compared by line first and then from left to
            // right; for the cards above, the height alone is enough.
            return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
        });
        QStringList yazilar;
        for (Cip* c : liste) yazilar << c->text();
        return yazilar;
    }
    // Null while no dialog is open, which is how the tests check that it closed. The helpers below
    // that look inside the dialog need it open.
    DerslikPenceresi* pencere() const { return gezgin.findChild<DerslikPenceresi*>(); }
    QPushButton* pencereDugmesi(const QString& ad) const { return pencere()->findChild<QPushButton*>(ad); }
    QLineEdit* adAlani() const { return pencere()->findChild<QLineEdit*>(QStringLiteral("derslikAdi")); }
    QString baslik() const { return pencere()->findChild<QLabel*>(QStringLiteral("pencereBasligi"))->text(); }
    QString adet() const { return pencere()->findChild<QLabel*>(QStringLiteral("adet"))->text(); }
    // Sends the key to the widget that has the focus, so the tests follow the focus as a user
    // would; something must have it.
    static void tus(int tus) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(tus)); }
    // By the keys: the ready chip opens its dialog, and Enter adds the room.
    void klavyeyleCiptenEkle(QWidget* cip) {
        cip->setFocus(Qt::TabFocusReason);
        tus(Qt::Key_Space);
        bekle();
        // A failed ASSERT leaves only this helper, not the test that called it. Callers that must
        // stop as well wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(pencere(), nullptr);
        tus(Qt::Key_Return);
        bekle();
        ASSERT_EQ(pencere(), nullptr);
    }
    void sekmeyle(const QString& ad) {
        // With no focus yet, a first Tab goes to the window itself to bring the focus in. At most
        // 40 further steps are made, so a control that Tab cannot reach fails the test instead of
        // looping forever.
        if (!QApplication::focusWidget()) QTest::keyClick(&gezgin, Qt::Key_Tab);
        for (int i = 0; i < 40 && QApplication::focusWidget()->objectName() != ad; ++i) tus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), ad);
    }
    // "Derslik ekle" reached with Tab and pressed with Enter.
    void yeniDerslikPenceresiniTuslaAc() {
        sekmeyle(QStringLiteral("derslikEkle"));
        tus(Qt::Key_Return);
        bekle();
    }
    QLabel* adHatasi() const { return pencere()->findChild<QLabel*>(QStringLiteral("derslikAdiHatasi")); }
    int artirYeri() const {
        // Waits for the layout to settle, then gives the height of the plus button in the window.
        // Tests compare two readings to see whether the error line pushes the controls below it.
        bekle();
        return pencereDugmesi(QStringLiteral("adetArtir"))->mapTo(&gezgin, QPoint(0, 0)).y();
    }
    void kaydet() {
        // Clicking a disabled button would do nothing, so a refused save is reported here and not
        // at some later check.
        ASSERT_TRUE(pencere()->onayDugmesi()->isEnabled());
        QTest::mouseClick(pencere()->onayDugmesi(), Qt::LeftButton);
        bekle();
    }
};

TEST_F(DersliklerSayfasiTesti, YeniOkuldaBosKartVeOnHazirCip) {
    ac();
    auto* bos = sayfa->findChild<QWidget*>(QStringLiteral("derslikYok"));
    ASSERT_NE(bos, nullptr);
    EXPECT_TRUE(bos->isVisible());
    EXPECT_TRUE(kartlar().isEmpty());
    EXPECT_EQ(cipler(), hazirDerslikAdlari);
    // Other tests rely on this count and on the places in the list, such as nine chips left after
    // one is used, or preset 3 being the biology laboratory.
    EXPECT_EQ(hazirDerslikAdlari.size(), 10);

    QTest::mouseClick(sayfa->findChild<SonrakiAdim*>()->dugme(), Qt::LeftButton);
    EXPECT_EQ(gidilen, QList<Bolum>{Bolum::dersler});
}

// The chip goes with the room it added; the focus goes to the chip that took its place, with its ring.
TEST_F(DersliklerSayfasiTesti, CiptenEkleninceOdakSonrakiCipeHalkasiylaGecer) {
    ac();
    // Preset 2 is the chemistry laboratory. After it is added, the focus is expected on preset 3,
    // the next one in the list.
    ASSERT_NO_FATAL_FAILURE(
        klavyeyleCiptenEkle(sayfa->findChild<QWidget*>(QStringLiteral("hazirDerslik-2"))));
    ASSERT_EQ(kartlar(), QStringList{QStringLiteral("Kimya laboratuvarı")});
    QWidget* sonraki = sayfa->findChild<QWidget*>(QStringLiteral("hazirDerslik-3"));
    EXPECT_EQ(QApplication::focusWidget(), sonraki);
    EXPECT_TRUE(halkaCizili(sonraki));
}

// In the least window the list is full: the new card pushes the chips down, and the chip the focus
// goes to is scrolled into the list's sight instead of staying behind the bar under it.
TEST_F(DersliklerSayfasiTesti, CiptenEkleninceOdaktakiCipListedeGorunur) {
    // Four rooms and the small window fill the list, so the chips lie near or below its lower
    // edge.
    for (int i = 0; i < 4; ++i)
        okul.derslikler << derslik(QStringLiteral("m%1").arg(i), QStringLiteral("Oda %1").arg(i));
    gezgin.resize(980, 640);
    ac();
    auto* liste = sayfa->findChild<QScrollArea*>(QStringLiteral("derslikListesi"));
    QWidget* cip = sayfa->findChild<QWidget*>(QStringLiteral("hazirDerslik-2"));
    // Brings the chip into sight before it is used, so that what is measured later is the
    // scrolling caused by the added card.
    liste->ensureWidgetVisible(cip, 0, 0);
    bekle();
    ASSERT_NO_FATAL_FAILURE(klavyeyleCiptenEkle(cip));
    QWidget* sonraki = sayfa->findChild<QWidget*>(QStringLiteral("hazirDerslik-3"));
    ASSERT_EQ(QApplication::focusWidget(), sonraki);
    // The chip's rectangle in the viewport's coordinates has to be inside completely; a chip that
    // is cut off at the edge fails.
    const QRect yer(sonraki->mapTo(liste->viewport(), QPoint(0, 0)), sonraki->size());
    EXPECT_TRUE(liste->viewport()->rect().contains(yer))
        << yer.y() << "+" << yer.height() << " in " << liste->viewport()->height();
}

TEST_F(DersliklerSayfasiTesti, CiptenEklemekTekAdimVeCipKaybolur) {
    ac();
    tikla(QStringLiteral("hazirDerslik-0"));
    ASSERT_NE(pencere(), nullptr);
    EXPECT_EQ(adAlani()->text(), QStringLiteral("Spor salonu"));
    // A new room starts with a count of one, the lowest, so the minus button is off. There is no
    // delete button, as nothing is stored yet.
    EXPECT_EQ(adet(), QStringLiteral("1"));
    EXPECT_FALSE(pencereDugmesi(QStringLiteral("adetAzalt"))->isEnabled());
    EXPECT_EQ(pencere()->findChild<QPushButton*>(QStringLiteral("derslikSil")), nullptr);
    kaydet();

    EXPECT_EQ(pencere(), nullptr);
    ASSERT_EQ(durum->okul().derslikler.size(), 1);
    // Refers into the school's own list, so it is used only before the undo below, which takes
    // that room out again.
    const Derslik& d = durum->okul().derslikler[0];
    EXPECT_EQ(d.ad, QStringLiteral("Spor salonu"));
    EXPECT_EQ(d.adet, 1);
    EXPECT_TRUE(d.id.startsWith(u'm'));
    EXPECT_EQ(kartlar(), QStringList{QStringLiteral("Spor salonu")});
    EXPECT_EQ(kullanim(d.id), QStringLiteral("1 adet · 0 ders · haftada 0 saat kullanılıyor (en fazla 40)"));
    EXPECT_FALSE(sayfa->findChild<QWidget*>(QStringLiteral("derslikYok"))->isVisible());
    EXPECT_FALSE(cipler().contains(QStringLiteral("Spor salonu")));
    // Ten presets less the one just added.
    EXPECT_EQ(cipler().size(), 9);

    ASSERT_TRUE(durum->geriAl());
    bekle();
    EXPECT_TRUE(durum->okul().derslikler.isEmpty());
    EXPECT_FALSE(durum->geriAlinabilir()) << "saving is one undo step";
    // The chip returns to its own place at the front and is not appended to the end.
    EXPECT_EQ(cipler().first(), QStringLiteral("Spor salonu"));
    EXPECT_TRUE(sayfa->findChild<QWidget*>(QStringLiteral("derslikYok"))->isVisible());
    EXPECT_TRUE(kartlar().isEmpty());
}

TEST_F(DersliklerSayfasiTesti, HazirAdBuyukKucukVeBoslukDahilTamEslesir) {
    // The first name differs from its preset in case and the second by a space at the end, so both
    // presets are still offered. Only the third matches letter by letter and loses its chip.
    okul.derslikler << derslik("m1", "spor salonu") << derslik("m2", "Fizik laboratuvarı ")
                    << derslik("m3", "Kimya laboratuvarı");
    ac();
    const QStringList c = cipler();
    EXPECT_TRUE(c.contains(QStringLiteral("Spor salonu")));
    EXPECT_TRUE(c.contains(QStringLiteral("Fizik laboratuvarı")));
    EXPECT_FALSE(c.contains(QStringLiteral("Kimya laboratuvarı")));
    EXPECT_EQ(kartlar(), (QStringList{"spor salonu", "Fizik laboratuvarı ", "Kimya laboratuvarı"}))
        << "cards keep the school's order";
}

TEST_F(DersliklerSayfasiTesti, HazirlarinHepsiEkleninceHizliEkleYok) {
    for (int i = 0; i < hazirDerslikAdlari.size(); ++i)
        okul.derslikler << derslik(QStringLiteral("m%1").arg(i), hazirDerslikAdlari[i]);
    ac();
    EXPECT_TRUE(cipler().isEmpty());
    EXPECT_FALSE(sayfa->findChild<QWidget*>(QStringLiteral("hizliEkle"))->isVisible());
    // Room m3 was made from preset 3, so exactly that chip must return, and with it the whole
    // quick-add part.
    durum->degistir([](Okul& o) { o.derslikSil(QStringLiteral("m3")); });
    bekle();
    EXPECT_EQ(cipler(), QStringList{QStringLiteral("Biyoloji laboratuvarı")})
        << "a deleted preset comes back";
    EXPECT_TRUE(sayfa->findChild<QWidget*>(QStringLiteral("hizliEkle"))->isVisible());
}

TEST_F(DersliklerSayfasiTesti, KullanimKapasiteyeGoreVeCubukRengi) {
    // 5 days of 8 hours: one room holds 40 hours, two rooms 80.
    struct Durum {
        const char* ad;
        int adet;
        int saat;
        double oran;
        QColor renk;
    };
    const QColor tohum = QColor::fromRgba(tohumRengi);
    // The cases sit on the edges of the colour rules. 68 of 80 hours is exactly 0.85 and keeps the
    // seed colour, 69 of 80 is 0.8625 and warns. 40 of 40 is full but still only a warning. 41 of
    // 40 is an error, with the bar's ratio held at 1.0, so only the colour shows the excess.
    const QList<Durum> durumlar = {
        {"bos", 1, 0, 0.0, tohum},
        {"tam yuzde 85", 2, 68, 0.85, tohum},
        {"85 ustu", 2, 69, 69.0 / 80, palet().dikkat},
        {"tam dolu", 1, 40, 1.0, palet().dikkat},
        {"asiri", 1, 41, 1.0, palet().hata},
    };
    for (int i = 0; i < durumlar.size(); ++i) {
        const QString id = QStringLiteral("m%1").arg(i);
        okul.derslikler << derslik(id, QString::fromUtf8(durumlar[i].ad), durumlar[i].adet);
        // The hours split over two lessons: the card counts both.
        if (durumlar[i].saat > 0) {
            // The second lesson takes the remainder, so odd totals are not rounded down: 69
            // becomes 34 + 35 and 41 becomes 20 + 21.
            bagliDers(id + u'a', durumlar[i].saat / 2, id);
            bagliDers(id + u'b', durumlar[i].saat - durumlar[i].saat / 2, id);
        }
    }
    // Thirty hours bound to no room; no card may count them.
    okul.dersler << ders(QStringLiteral("bagsiz"), {QStringLiteral("s1")}, 30);
    ac();
    for (int i = 0; i < durumlar.size(); ++i) {
        const Durum& d = durumlar[i];
        SCOPED_TRACE(d.ad);
        const QString id = QStringLiteral("m%1").arg(i);
        // The text gives the real hours even when they pass the limit: the last case reads 41
        // hours with at most 40, although its bar stops at full.
        EXPECT_EQ(kullanim(id),
                  QStringLiteral("%1 adet · %2 ders · haftada %3 saat kullanılıyor (en fazla %4)")
                      .arg(d.adet)
                      .arg(d.saat > 0 ? 2 : 0)
                      .arg(d.saat)
                      .arg(d.adet * 40));
        EXPECT_NEAR(cubuk(id)->property("oran").toDouble(), d.oran, 1e-9);
        EXPECT_EQ(cubuk(id)->property("renk").value<QColor>(), d.renk);
    }
}

TEST_F(DersliklerSayfasiTesti, DegisiklikteListeKaydigiYerdeKalir) {
    for (int i = 0; i < 20; ++i)
        okul.derslikler << derslik(QStringLiteral("m%1").arg(i), QStringLiteral("Oda %1").arg(i));
    ac();
    QScrollBar* cubuk = sayfa->findChild<QScrollArea*>(QStringLiteral("derslikListesi"))->verticalScrollBar();
    // The bar must reach well past 500. Deleting a card makes the list shorter, and a maximum that
    // fell below 500 would move the value by itself.
    ASSERT_GT(cubuk->maximum(), 600);
    cubuk->setValue(500);
    durum->degistir([](Okul& o) { o.derslikler[19].adet = 2; });
    bekle();
    EXPECT_EQ(cubuk->value(), 500) << "one card changed";
    EXPECT_EQ(kullanim("m19"), QStringLiteral("2 adet · 0 ders · haftada 0 saat kullanılıyor (en fazla 80)"));
    // The deleted card lies above the visible part, yet the bar's value must stay the same, and
    // Oda 1 becomes the first of 19 cards.
    durum->degistir([](Okul& o) { o.derslikSil(QStringLiteral("m0")); });
    bekle();
    EXPECT_EQ(cubuk->value(), 500) << "a room deleted";
    EXPECT_EQ(kartlar().first(), QStringLiteral("Oda 1"));
    EXPECT_EQ(kartlar().size(), 19);
}

TEST_F(DersliklerSayfasiTesti, KoyuTemadaCubukYeniRenkleCizilir) {
    okul.derslikler << derslik("m1", "Lab");
    // 41 hours in a single room of 40, so the bar has the error colour, which is then expected
    // from the dark palette.
    bagliDers("d1", 41, "m1");
    ac();
    temaUygula(true);
    // The test sends the signal itself after applying the theme; the bar already on the page has
    // to take its new colour from that, without a new page.
    Q_EMIT temaModu().paletDegisti(true);
    bekle();
    EXPECT_EQ(cubuk("m1")->property("renk").value<QColor>(), Renkler::koyuPalet().hata);
}

TEST_F(DersliklerSayfasiTesti, AltiGunlukOkuldaKapasiteVeDegisiklikKartiYeniler) {
    // Six days of seven hours make 42 hours a room, so three rooms hold 126. Changing the lesson's
    // blocks to 2 + 2 + 2 then lifts the use from 4 to 6 hours and leaves the limit alone.
    okul.gunSayisi = 6;
    okul.saatSayisi = 7;
    okul.derslikler << derslik("m1", "Atölye", 3);
    bagliDers("d1", 4, "m1");
    ac();
    EXPECT_EQ(kullanim("m1"), QStringLiteral("3 adet · 1 ders · haftada 4 saat kullanılıyor (en fazla 126)"));
    durum->degistir([](Okul& o) { o.dersler[0].bloklar = {2, 2, 2}; });
    bekle();
    EXPECT_EQ(kullanim("m1"), QStringLiteral("3 adet · 1 ders · haftada 6 saat kullanılıyor (en fazla 126)"));
}

TEST_F(DersliklerSayfasiTesti, AdetBirleYirmiArasindaKalir) {
    // One below the upper limit, so a single click reaches 20 and turns the plus button off; 19
    // clicks the other way then reach 1 and turn the minus button off.
    okul.derslikler << derslik("m1", "Lab", 19);
    ac();
    QTest::mouseClick(kart("m1"), Qt::LeftButton);
    bekle();
    ASSERT_NE(pencere(), nullptr);
    EXPECT_EQ(baslik(), QStringLiteral("Lab"));
    QPushButton* artir = pencereDugmesi(QStringLiteral("adetArtir"));
    QPushButton* azalt = pencereDugmesi(QStringLiteral("adetAzalt"));
    EXPECT_EQ(artir->toolTip(), QStringLiteral("Artır"));
    EXPECT_EQ(azalt->toolTip(), QStringLiteral("Azalt"));
    QTest::mouseClick(artir, Qt::LeftButton);
    EXPECT_EQ(adet(), QStringLiteral("20"));
    EXPECT_FALSE(artir->isEnabled());
    EXPECT_TRUE(azalt->isEnabled());
    for (int i = 0; i < 19; ++i) QTest::mouseClick(azalt, Qt::LeftButton);
    EXPECT_EQ(adet(), QStringLiteral("1"));
    EXPECT_FALSE(azalt->isEnabled());
    EXPECT_TRUE(artir->isEnabled());
    QTest::mouseClick(artir, Qt::LeftButton);
    // The dialog counts on its own copy: it shows 2 at this point while the school still has 19.
    EXPECT_EQ(durum->okul().derslikler[0].adet, 19) << "the school changes only on save";
    kaydet();
    EXPECT_EQ(durum->okul().derslikler[0].adet, 2);
    EXPECT_EQ(kullanim("m1"), QStringLiteral("2 adet · 0 ders · haftada 0 saat kullanılıyor (en fazla 80)"));
    ASSERT_TRUE(durum->geriAl());
    bekle();
    EXPECT_FALSE(durum->geriAlinabilir()) << "a change to a room is one undo step";
    // 19 rooms of 40 hours each hold 760.
    EXPECT_EQ(kullanim("m1"),
              QStringLiteral("19 adet · 0 ders · haftada 0 saat kullanılıyor (en fazla 760)"));
}

TEST_F(DersliklerSayfasiTesti, AdKirpilarakKaydedilirBosAdKaydedilmez) {
    okul.derslikler << derslik("m1", "Lab") << derslik("m2", "Spor salonu");
    ac();
    QTest::mouseClick(kart("m1"), Qt::LeftButton);
    bekle();
    adAlani()->selectAll();
    QTest::keyClick(adAlani(), Qt::Key_Backspace);
    // Spaces alone count as no name. Enter is tried too, because it is a second way to save beside
    // the disabled button.
    tuslaYaz(adAlani(), QStringLiteral("   "));
    EXPECT_FALSE(pencere()->onayDugmesi()->isEnabled()) << "a blank name cannot be saved";
    QTest::keyClick(adAlani(), Qt::Key_Return);
    bekle();
    ASSERT_NE(pencere(), nullptr);
    // Nothing to undo means that nothing was written.
    EXPECT_FALSE(durum->geriAlinabilir());

    tuslaYaz(adAlani(), QStringLiteral("  Fizik laboratuvarı  "));
    EXPECT_EQ(baslik(), QStringLiteral("Lab")) << "the title keeps the name the dialog opened with";
    kaydet();
    ASSERT_EQ(durum->okul().derslikler.size(), 2);
    EXPECT_EQ(durum->okul().derslikler[0].ad, QStringLiteral("Fizik laboratuvarı")) << "replaced in place";
    // The id survives the new name, and lessons are bound to a room by its id.
    EXPECT_EQ(durum->okul().derslikler[0].id, QStringLiteral("m1"));
    // The trimmed name now equals a preset, so a rename takes a chip away just as adding does.
    EXPECT_FALSE(cipler().contains(QStringLiteral("Fizik laboratuvarı")));
    EXPECT_FALSE(cipler().contains(QStringLiteral("Spor salonu")));
}

TEST_F(DersliklerSayfasiTesti, YeniDerslikAdAlaniOdaktaVazgecDegistirmez) {
    ac();
    tikla(QStringLiteral("derslikEkle"));
    ASSERT_NE(pencere(), nullptr);
    EXPECT_EQ(baslik(), QStringLiteral("Derslik ekle"));
    EXPECT_TRUE(adAlani()->text().isEmpty());
    EXPECT_TRUE(adAlani()->hasFocus());
    EXPECT_EQ(adAlani()->placeholderText(), QStringLiteral("Ör. Fizik laboratuvarı"));
    EXPECT_FALSE(pencere()->onayDugmesi()->isEnabled());
    tuslaYaz(adAlani(), QStringLiteral("Atölye"));
    EXPECT_TRUE(pencere()->onayDugmesi()->isEnabled());
    // Cancelling with a valid name typed must leave neither a room nor an undo step behind.
    QTest::mouseClick(pencere()->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(pencere(), nullptr);
    EXPECT_TRUE(durum->okul().derslikler.isEmpty());
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(DersliklerSayfasiTesti, SilmekDersleriBagsizBirakirTekAdimdaGeriGelir) {
    okul.derslikler << derslik("m1", "Lab", 2) << derslik("m2", "Spor salonu");
    bagliDers("d1", 3, "m1");
    bagliDers("d2", 2, "m1");
    bagliDers("d3", 2, "m2");
    ac();
    // Answers every question with no first, to show that a refusal changes nothing; the questions
    // asked are collected in `sorulanlar`.
    onaylari(false);
    QTest::mouseClick(kart("m1"), Qt::LeftButton);
    bekle();
    tikla(QStringLiteral("derslikSil"));
    ASSERT_EQ(sorulanlar.size(), 1);
    EXPECT_EQ(sorulanlar[0].baslik, QStringLiteral("Derslik silinsin mi?"));
    EXPECT_EQ(
        sorulanlar[0].metin,
        QStringLiteral("\"Lab\" silinecek. Bu dersliği kullanan dersler normal sınıfta yapılmış sayılır."));
    EXPECT_EQ(sorulanlar[0].secenekler.evet, QStringLiteral("Sil"));
    EXPECT_TRUE(sorulanlar[0].secenekler.tehlikeli);
    EXPECT_NE(pencere(), nullptr) << "no keeps the dialog open";
    EXPECT_EQ(durum->okul().derslikler.size(), 2);

    onaylari(true);
    tikla(QStringLiteral("derslikSil"));
    EXPECT_EQ(pencere(), nullptr);
    const Okul& o = durum->okul();
    EXPECT_EQ(o.derslikler, QList<Derslik>{derslik("m2", "Spor salonu")});
    ASSERT_EQ(o.dersler.size(), 3) << "the lessons stay";
    // Both lessons of the deleted room lose their binding but stay in the school, while d3 keeps
    // its own room.
    EXPECT_FALSE(o.dersler[0].derslik.has_value());
    EXPECT_FALSE(o.dersler[1].derslik.has_value());
    EXPECT_EQ(o.dersler[2].derslik, QStringLiteral("m2"));
    EXPECT_EQ(kartlar(), QStringList{QStringLiteral("Spor salonu")});

    ASSERT_TRUE(durum->geriAl());
    bekle();
    EXPECT_FALSE(durum->geriAlinabilir()) << "deleting is one undo step";
    // One undo restores the room and both bindings together. The card again counts 3 + 2 = 5 hours
    // against 2 * 40 = 80.
    EXPECT_EQ(durum->okul().dersler[0].derslik, QStringLiteral("m1"));
    EXPECT_EQ(durum->okul().dersler[1].derslik, QStringLiteral("m1"));
    EXPECT_EQ(kullanim("m1"), QStringLiteral("2 adet · 2 ders · haftada 5 saat kullanılıyor (en fazla 80)"));
}

TEST_F(DersliklerSayfasiTesti, KapanmisPencereyeGecGelenOnaySilmez) {
    okul.derslikler << derslik("m1", "Lab");
    ac();
    OnayCevabi bekleyen;
    // Holds the answer back instead of giving it, so that the dialog can be closed while its
    // question is still open.
    onayKancasi() = [&bekleyen](QWidget*, const OnayIstegi&, OnayCevabi cevap) {
        bekleyen = std::move(cevap);
    };
    QTest::mouseClick(kart("m1"), Qt::LeftButton);
    bekle();
    tikla(QStringLiteral("derslikSil"));
    ASSERT_TRUE(bekleyen);
    QTest::mouseClick(pencere()->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    // The yes arrives after the dialog was cancelled. It must be ignored: the room stays, and the
    // call must not depend on a dialog that is gone.
    bekleyen(true);
    bekle();
    EXPECT_EQ(durum->okul().derslikler.size(), 1);
}

// The rooms of a kind are known by name: a kind named "Lab 1" of one room would share the room
// "Lab 1" of the kind "Lab" of two, so it cannot be saved until its name or count gives other names.
TEST_F(DersliklerSayfasiTesti, BaskaDersliginOdaAdiniVerenDerslikKaydedilmez) {
    okul.derslikler << derslik("m1", "Lab", 2);
    ac();
    yeniDerslikPenceresiniTuslaAc();
    ASSERT_NE(pencere(), nullptr);
    ASSERT_TRUE(adAlani()->hasFocus());
    // Taken before any error shows. The button has to be at the same height with the error shown
    // and after it goes, so the controls do not jump while the user types.
    const int temizken = artirYeri();
    tuslaYaz(adAlani(), QStringLiteral("Lab 1"));
    EXPECT_TRUE(adHatasi()->isVisible());
    EXPECT_EQ(
        adHatasi()->text(),
        QStringLiteral("\"Lab 1\" adında bir oda \"Lab\" dersliğinde de var; adı ya da sayıyı değiştirin."));
    EXPECT_FALSE(pencere()->onayDugmesi()->isEnabled());
    EXPECT_EQ(artirYeri(), temizken) << "the error line has its room kept";
    tus(Qt::Key_Return);
    bekle();
    ASSERT_NE(pencere(), nullptr) << "Enter saves nothing either";
    EXPECT_EQ(durum->okul().derslikler.size(), 1);

    // Two rooms make "Lab 1 1" and "Lab 1 2", names of their own.
    sekmeyle(QStringLiteral("adetArtir"));
    tus(Qt::Key_Space);
    EXPECT_EQ(adet(), QStringLiteral("2"));
    EXPECT_FALSE(adHatasi()->isVisible());
    EXPECT_EQ(artirYeri(), temizken);
    ASSERT_TRUE(pencere()->onayDugmesi()->isEnabled());
    // The focus goes back to the name field, and Enter there now saves, though the same key was
    // refused while the names clashed.
    sekmeyle(QStringLiteral("derslikAdi"));
    tus(Qt::Key_Return);
    bekle();
    ASSERT_EQ(durum->okul().derslikler.size(), 2);
    EXPECT_EQ(durum->okul().derslikler[1].odaAdlari(),
              QStringList({QStringLiteral("Lab 1 1"), QStringLiteral("Lab 1 2")}));
}

// Rooms of their own do not make a second kind of one name: the two could not be told apart.
TEST_F(DersliklerSayfasiTesti, BaskaDersliginAdiniTasiyanDerslikKaydedilmez) {
    // The rooms here are "Bahçe 1" and "Bahçe 2", so a single room called "bahçe" would clash with
    // neither. The refusal comes from the name of the kind, compared without the outer space and
    // without regard to case.
    okul.derslikler << derslik("m1", "Bahçe", 2);
    ac();
    yeniDerslikPenceresiniTuslaAc();
    ASSERT_NE(pencere(), nullptr);
    tuslaYaz(adAlani(), QStringLiteral(" bahçe"));
    EXPECT_TRUE(adHatasi()->isVisible());
    EXPECT_EQ(adHatasi()->text(),
              QStringLiteral("\"Bahçe\" adında başka bir derslik var; bu dersliğe başka bir ad verin."));
    EXPECT_FALSE(pencere()->onayDugmesi()->isEnabled());
    tus(Qt::Key_Return);
    bekle();
    EXPECT_EQ(durum->okul().derslikler.size(), 1);
    ASSERT_NE(pencere(), nullptr) << "Enter saves nothing, and the dialog stays";
    tuslaYaz(adAlani(), QStringLiteral(" 2"));
    EXPECT_FALSE(adHatasi()->isVisible());
    EXPECT_TRUE(pencere()->onayDugmesi()->isEnabled());
}

// The names a count makes count too, and the kind itself is no rival of its own.
TEST_F(DersliklerSayfasiTesti, SayininVerdigiOdaAdlariDaDenetlenir) {
    // Alone, the first kind has one room called just "Lab", which does not clash with "Lab 2".
    // Only a count above one adds numbers to the names.
    okul.derslikler << derslik("m1", "Lab") << derslik("m2", "Lab 2");
    ac();
    sekmeyle(QStringLiteral("derslikKarti-m1"));
    tus(Qt::Key_Return);
    bekle();
    ASSERT_NE(pencere(), nullptr);
    EXPECT_FALSE(adHatasi()->isVisible());
    EXPECT_TRUE(pencere()->onayDugmesi()->isEnabled());
    sekmeyle(QStringLiteral("adetArtir"));
    tus(Qt::Key_Space);
    // Two rooms are called "Lab 1" and "Lab 2", and the second belongs to m2 already. The name
    // field was not touched, so the check has to run on a change of the count as well.
    EXPECT_TRUE(adHatasi()->isVisible());
    EXPECT_EQ(adHatasi()->text(),
              QStringLiteral("Odaları \"Lab 1\" … \"Lab 2\" diye adlanır: \"Lab 2\" adında bir "
                             "oda \"Lab 2\" dersliğinde de var; adı ya da sayıyı değiştirin."));
    EXPECT_FALSE(pencere()->onayDugmesi()->isEnabled());
    tus(Qt::Key_Space);
    EXPECT_TRUE(adHatasi()->isVisible()) << "three rooms still hold \"Lab 2\"";
    sekmeyle(QStringLiteral("adetAzalt"));
    // Two steps down from three rooms. With a single room the name has no number again and the
    // clash is gone.
    tus(Qt::Key_Space);
    tus(Qt::Key_Space);
    EXPECT_EQ(adet(), QStringLiteral("1"));
    EXPECT_FALSE(adHatasi()->isVisible());
    EXPECT_TRUE(pencere()->onayDugmesi()->isEnabled());
}

}  // namespace

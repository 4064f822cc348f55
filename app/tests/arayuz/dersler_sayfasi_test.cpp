/*
 * Drives the lessons page through real clicks and keys, then checks what it shows and what it
 * leaves in the school. A test fills `okul` first and only then calls ac(), which builds the page
 * on the shared state. Changes come either from widgets or from durum->degistir(), and bekle()
 * comes before results that need a rebuilt page are read. Where the page wants to go is caught in
 * a callback instead of being opened. The last fixture repeats one deletion on the whole school
 * screen, where the undo key is bound.
 */
#include "ekranlar/dersler/dersler_sayfasi.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "bilesenler/boyali_yazi.h"
#include "bilesenler/cip.h"
#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tanitim.h"
#include "dersler_yardimci.h"
#include "ekranlar/dersler/ders_parcalari.h"
#include "ekranlar/dersler/ders_penceresi.h"
#include "ekranlar/okul_ekrani.h"
#include "tema/stil_sayfasi.h"

namespace {

class DerslerSayfasiTesti : public DerslerTesti {
protected:
    // Call it after the school is filled, since the page is built on the state opened here. The
    // page is handed to gezgin and `sayfa` is only a plain pointer to it, overwritten by the next
    // call. The callback just notes the section asked for, so no target page has to exist.
    DerslerSayfasi* ac() {
        sayfa = new DerslerSayfasi(durumAc(), [this](Bolum b) { gidilen = b; });
        gezgin.sayfaAc(sayfa);
        bekle();
        return sayfa;
    }

    QWidget* satir(const QString& ad) const { return sayfa->findChild<QWidget*>(ad); }
    // A missing row or label gives an empty string, so the comparison in the test fails with a
    // readable text instead of a crash.
    QString oran(const char* sinifId) const {
        auto* s = satir(QStringLiteral("sinifSatiri-") + q(sinifId));
        auto* e = s ? s->findChild<BoyaliYazi*>(QStringLiteral("sinifOrani")) : nullptr;
        return e ? e->metin() : QString();
    }
    // The class must have its row and ratio label on the page: both finds are dereferenced without
    // a check.
    QColor oranRengi(const char* sinifId) const {
        return satir(QStringLiteral("sinifSatiri-") + q(sinifId))
            ->findChild<BoyaliYazi*>(QStringLiteral("sinifOrani"))
            ->renk();
    }
    Etiket* saatEtiketi() const { return sayfa->findChild<Etiket*>(QStringLiteral("saatEtiketi")); }
    // Reads the school, not the widgets, so it proves that a click changed the data and in which
    // order the lessons now stand.
    QStringList dersAdlari(const char* sinifId) const {
        QStringList adlar;
        for (const Ders& d : okul.sinifDersleri(q(sinifId))) adlar << d.ad;
        return adlar;
    }

    DerslerSayfasi* sayfa = nullptr;
    // Empty until the page asks to leave, so "went nowhere" differs from every section.
    std::optional<Bolum> gidilen;
};

TEST_F(DerslerSayfasiTesti, SinifYokkenBosDurumVeSiniflaraGecis) {
    // The fixture's SetUp has put three classes in; the empty state shows only without them.
    okul.siniflar.clear();
    ac();
    EXPECT_EQ(sayfa->findChild<BosDurum*>()->isVisible(), true);
    EXPECT_FALSE(bul<QWidget>(QStringLiteral("sonrakiAdim")));
    // The header has no description line.
    for (QLabel* l : sayfa->findChild<SayfaBasligi*>()->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().startsWith(q("Her sınıfın")));
    tikla(bul<QPushButton>(QStringLiteral("siniflaraGit")));
    EXPECT_EQ(gidilen, Bolum::siniflar);
}

TEST_F(DerslerSayfasiTesti, SaatDengesiListedeVePanelde) {
    struct Durum {
        int saat;
        bool listeHatali;
        std::optional<QColor> etiketRengi;
    };
    // Three sides of 28 open hours: over, exactly full and under. The class list turns red only
    // for 30, while the panel's label has a colour for each case, so 28 and 20 differ only there.
    const Durum durumlar[] = {
        {30, true, palet().hata},
        {28, false, palet().basari},
        {20, false, palet().solukYazi},
    };
    for (const Durum& d : durumlar) {
        okul.siniflar = {sinif("a", "9-A", 9)};
        // Closes the first six hours of two days. The key is day * 16 + hour, so day 0 gives 0 to
        // 5 and day 1 gives 16 to 21: 12 closed out of 5 * 8 = 40 leaves 28.
        for (int gun = 0; gun < 2; ++gun)
            for (int saat = 0; saat < 6; ++saat) okul.siniflar[0].kapali.insert(gun * 16 + saat);
        // The list holds d.saat blocks of one hour each, so the lesson's weekly total is exactly
        // d.saat.
        okul.dersler = {ders("d1", "Matematik", {q("a")}, QList<int>(d.saat, 1))};
        ASSERT_EQ(okul.sinifAcikSaat(okul.siniflar[0]), 28);
        ac();
        EXPECT_EQ(oran("a"), QStringLiteral("%1/28").arg(d.saat));
        EXPECT_EQ(oranRengi("a") == palet().hata, d.listeHatali) << d.saat;
        EXPECT_EQ(saatEtiketi()->metin(), QStringLiteral("%1 / 28 saat").arg(d.saat));
        EXPECT_EQ(saatEtiketi()->renk(), *d.etiketRengi) << d.saat;
        // Each round opens a page on a new school. The page is closed before the state it was
        // built on is disposed of, and the pointer is emptied before ac() asks for a state again.
        gezgin.ustRota()->kapat();
        bekle();
        durum->dispose();
        durum.reset();
    }
}

TEST_F(DerslerSayfasiTesti, IsletmeGunleriAcikSaattenDuser) {
    // Two whole days of eight hours leave the week: 40 - 16 = 24 open hours, with no single hour
    // marked as closed.
    okul.siniflar[0].isletmeGunleri = {1, 3};
    ac();
    // Without lessons the list says so in words and in the attention colour, while the panel still
    // counts 0 of 24.
    EXPECT_EQ(oran("a"), q("ders yok"));
    EXPECT_EQ(oranRengi("a"), palet().dikkat);
    EXPECT_EQ(saatEtiketi()->metin(), q("0 / 24 saat"));
}

TEST_F(DerslerSayfasiTesti, OrtakDersIkiSiniftaTamSayilirVeBirindenSilinceIkisindenGider) {
    // The shared lesson's two hours count in full for both classes, not one hour each: 9-A has 2 +
    // 2 = 4 and 9-B has 2.
    okul.dersler = {ders("d1", "Seçmeli Müzik", {q("a"), q("b")}, {2}), ders("d2", "Fizik", {q("a")}, {2})};
    ac();
    EXPECT_EQ(oran("a"), q("4/40"));
    EXPECT_EQ(oran("b"), q("2/40"));
    // The tag names the other classes of the lesson, never the one whose panel is open: 9-B here,
    // and 9-A once the panel shows 9-B.
    auto* birlikte = satir(q("ders-d1"))->findChild<Etiket*>(QStringLiteral("birlikte"));
    ASSERT_TRUE(birlikte);
    EXPECT_EQ(birlikte->metin(), q("birlikte: 9-B"));

    tikla(satir(q("sinifSatiri-b")));
    EXPECT_EQ(yazi(q("panelBasligi")), q("9-B dersleri"));
    EXPECT_EQ(satir(q("ders-d1"))->findChild<Etiket*>(QStringLiteral("birlikte"))->metin(),
              q("birlikte: 9-A"));
    // Deleted from 9-B's panel, the lesson leaves the school itself, not just this class, so 9-A
    // is left with Fizik alone and 9-B with the empty panel.
    tikla(satir(q("ders-d1"))->findChild<QToolButton*>(QStringLiteral("dersiSil")));
    EXPECT_TRUE(dersAdlari("a") == QStringList{q("Fizik")});
    EXPECT_TRUE(dersAdlari("b").isEmpty());
    EXPECT_EQ(bildirim(), q("Seçmeli Müzik silindi."));
    EXPECT_TRUE(sayfa->findChild<QWidget*>(QStringLiteral("dersYok"))->isVisible());
}

TEST_F(DerslerSayfasiTesti, GecersizOgretmenKimlikleriAtlanir) {
    okul.ogretmenler = {Ogretmen{.id = q("t1"), .ad = q("Ayşe Kaya")}};
    // No teacher has the id "yok". A lesson with only such ids reads as having no teacher, with
    // the attention colour; beside a known id the unknown one is just left out of the names.
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2}, {q("yok")}),
                    ders("d2", "Kimya", {q("a")}, {2}, {q("yok"), q("t1")})};
    ac();
    auto ogretmenler = [this](const char* id) {
        return satir(q(id))->findChild<BoyaliYazi*>(QStringLiteral("dersOgretmenleri"));
    };
    EXPECT_EQ(ogretmenler("ders-d1")->metin(), q("Öğretmen seçilmedi"));
    EXPECT_EQ(ogretmenler("ders-d1")->renk(), palet().dikkat);
    EXPECT_EQ(ogretmenler("ders-d2")->metin(), q("Ayşe Kaya"));
}

TEST_F(DerslerSayfasiTesti, BosSinifAyniDuzeydenIlkUcKaynagiSunarVeKopyalar) {
    // The classes are stored out of order, so the order of the panel and the copy buttons must
    // come from the page. For 9-A the same level offers 9-B, 9-C, 9-D and 9-E with lessons, of
    // which the first three are shown. 10-A is of another level.
    okul.siniflar = {sinif("e", "9-E", 9), sinif("d", "9-D", 9),   sinif("c", "9-C", 9), sinif("b", "9-B", 9),
                     sinif("a", "9-A", 9), sinif("x", "10-A", 10), sinif("z", "9-Z", 9)};
    okul.ogretmenler = {Ogretmen{.id = q("t1"), .ad = q("Ayşe Kaya")}};
    for (const char* id : {"b", "c", "d", "e"})
        okul.dersler.append(ders(id, "Fizik", {q(id)}, {2}, {q("t1")}));
    ac();  // shows 9-A, the first in order, which has no lessons
    EXPECT_EQ(yazi(q("panelBasligi")), q("9-A dersleri"));
    QStringList kaynaklar;
    for (QPushButton* d : sayfa->findChildren<QPushButton*>())
        if (d->objectName().startsWith(q("buradanKopyala-"))) kaynaklar << d->text();
    EXPECT_EQ(kaynaklar, (QStringList{q("9-B derslerini kopyala"), q("9-C derslerini kopyala"),
                                      q("9-D derslerini kopyala")}));
    // With classes to copy from, the Ministry button is only outlined; further down, where there
    // is nothing to copy, it becomes the filled one.
    EXPECT_EQ(bul<QPushButton>(q("mebEkleBos"))->property("tur"), q("cizgili"));
    EXPECT_FALSE(bul<QPushButton>(q("kopyala")));

    // The source lesson has the teacher t1, but the copy arrives without teachers, which is why
    // the notice reminds the user to choose them.
    tikla(bul<QPushButton>(q("buradanKopyala-c")));
    const QList<Ders> kopyalar = okul.sinifDersleri(q("a"));
    ASSERT_EQ(kopyalar.size(), 1);
    EXPECT_TRUE(kopyalar[0].ogretmenler.isEmpty());
    EXPECT_EQ(bildirim(), q("1 ders kopyalandı. Öğretmenleri seçmeyi unutmayın."));
    EXPECT_TRUE(bul<QPushButton>(q("kopyala")));

    // 10-A is the only class of its level: the Ministry button is the filled one, no copy offered.
    tikla(satir(q("sinifSatiri-x")));
    EXPECT_EQ(bul<QPushButton>(q("mebEkleBos"))->property("tur"), q("dolu"));
    EXPECT_EQ(bul<QPushButton>(q("dersEkleBos"))->property("tur"), q("cizgili"));
    // Visibility is part of the check because the buttons offered for 9-A may still exist as
    // hidden children.
    for (QPushButton* d : sayfa->findChildren<QPushButton*>())
        EXPECT_FALSE(d->objectName().startsWith(q("buradanKopyala-")) && d->isVisible())
            << d->text().toStdString();
}

// With its last lesson gone, the class swaps the header's copy and Ministry buttons for the empty
// panel's own, and "mebEkle" must also stop being found as a target of the tour. Only "dersEkle"
// stays in the header.
TEST_F(DerslerSayfasiTesti, DersleriBitenSinifBaslikDugmeleriniVeTanitimHedefiniKaybeder) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    ac();
    auto* meb = bul<QPushButton>(q("mebEkle"));
    ASSERT_TRUE(meb);
    EXPECT_TRUE(meb->isEnabled());
    EXPECT_TRUE(tanitimHedefiBul(q("mebEkle")));
    tikla(satir(q("ders-d1"))->findChild<QToolButton*>(QStringLiteral("dersiSil")));
    bekle();
    EXPECT_FALSE(bul<QPushButton>(q("kopyala")));
    EXPECT_FALSE(bul<QPushButton>(q("mebEkle")));
    EXPECT_TRUE(bul<QPushButton>(q("dersEkle")));
    EXPECT_TRUE(bul<QPushButton>(q("mebEkleBos")));
    EXPECT_FALSE(tanitimHedefiBul(q("mebEkle")));
}

TEST_F(DerslerSayfasiTesti, SilmeBildirimindekiGeriAlYalnizSilmeyiGeriAlir) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2}), ders("d2", "Kimya", {q("a")}, {2})};
    ac();
    tikla(satir(q("ders-d1"))->findChild<QToolButton*>(QStringLiteral("dersiSil")));
    ASSERT_EQ(bildirim(), q("Fizik silindi."));
    // The button brings the lesson back to its old place, so the order is Fizik, Kimya again and
    // not the reverse.
    tikla(bul<QPushButton>(q("bildirimEylemi")));
    EXPECT_EQ(dersAdlari("a"), (QStringList{q("Fizik"), q("Kimya")}));

    // After a later change the notice has gone with its button: nothing can undo that change from it.
    tikla(satir(q("ders-d1"))->findChild<QToolButton*>(QStringLiteral("dersiSil")));
    ASSERT_EQ(bildirim(), q("Fizik silindi."));
    // Fizik is deleted at this point, so index 0 is Kimya. The rename is the later change that the
    // old notice must not be able to undo.
    durum->degistir([](Okul& o) { o.dersler[0].ad = q("Kimya 2"); });
    bekle();
    EXPECT_EQ(bildirim(), QString());
    EXPECT_FALSE(bul<QPushButton>(q("bildirimEylemi")));
    EXPECT_EQ(dersAdlari("a"), QStringList{q("Kimya 2")});
}

TEST_F(DerslerSayfasiTesti, DarPencerdeSinifListesiYerineAcilirListe) {
    okul.dersler = {ders("d1", "Fizik", {q("b")}, {2})};
    ac();
    tikla(satir(q("sinifSatiri-b")));
    // In the wide window the drop-down is not to be found; it takes the place of the list only
    // after the resize below.
    EXPECT_FALSE(bul<QComboBox>(q("sinifSecimi")));
    gezgin.resize(800, 700);
    bekle();
    auto* secim = bul<QComboBox>(q("sinifSecimi"));
    ASSERT_TRUE(secim);
    // The row is still found, only hidden: the narrow layout keeps the list and the class chosen
    // in it, which the drop-down then shows as its current text.
    EXPECT_FALSE(satir(q("sinifSatiri-b"))->isVisible());
    EXPECT_EQ(secim->currentText(), q("9-B"));
    EXPECT_EQ(yazi(q("panelBasligi")), q("9-B dersleri"));
    QStringList adlar;
    for (int i = 0; i < secim->count(); ++i) adlar << secim->itemText(i);
    EXPECT_EQ(adlar, (QStringList{q("9-A"), q("9-B"), q("10-A")}));
    secim->setFocus();
    // One step down from 9-B, the second of three entries, is 10-A, and the panel follows at once
    // without Enter.
    QTest::keyClick(secim, Qt::Key_Down);
    bekle();
    EXPECT_EQ(yazi(q("panelBasligi")), q("10-A dersleri"));
}

TEST_F(DerslerSayfasiTesti, DegisenDersinYalnizcaSatiriYenidenKurulur) {
    okul.ogretmenler = {Ogretmen{.id = q("t1"), .ad = q("Ayşe Kaya")}};
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2}), ders("d2", "Kimya", {q("a")}, {2})};
    ac();
    // Kept only to compare addresses. The same pointer after the change proves that the row was
    // left alone; the row of d2 is looked up again each time because it is replaced.
    QWidget* fizik = satir(q("ders-d1"));
    durum->degistir([](Okul& o) { o.dersler[1].ogretmenler = {q("t1")}; });
    bekle();
    EXPECT_EQ(satir(q("ders-d1")), fizik);
    EXPECT_EQ(satir(q("ders-d2"))->findChild<BoyaliYazi*>(QStringLiteral("dersOgretmenleri"))->metin(),
              q("Ayşe Kaya"));
    // A teacher renamed elsewhere shows on the lesson's row.
    durum->degistir([](Okul& o) { o.ogretmenler[0].ad = q("Ayşe Kaya Demir"); });
    bekle();
    EXPECT_EQ(satir(q("ders-d2"))->findChild<BoyaliYazi*>(QStringLiteral("dersOgretmenleri"))->metin(),
              q("Ayşe Kaya Demir"));
    // The rebuilt row opens the lesson as it is now.
    tikla(satir(q("ders-d2")));
    auto* pencere = gezgin.findChild<DersPenceresi*>();
    ASSERT_TRUE(pencere);
    EXPECT_EQ(pencere->ders().ogretmenler, QStringList{q("t1")});
}

TEST_F(DerslerSayfasiTesti, SecilenSinifSilinincePanelIlkSinifiGosterir) {
    ac();
    tikla(satir(q("sinifSatiri-x")));
    ASSERT_EQ(yazi(q("panelBasligi")), q("10-A dersleri"));
    // The selection is not moved to 9-A, the panel only falls back to the first class while the
    // chosen one is missing. That is what lets the undo below show 10-A again.
    durum->degistir([](Okul& o) { o.sinifSil(q("x")); });
    bekle();
    EXPECT_EQ(yazi(q("panelBasligi")), q("9-A dersleri"));
    EXPECT_FALSE(satir(q("sinifSatiri-x")));
    // Undone, the class is back; it is still the selected one and shows again.
    durum->geriAl();
    bekle();
    EXPECT_EQ(yazi(q("panelBasligi")), q("10-A dersleri"));
}

TEST_F(DerslerSayfasiTesti, SonrakiAdimDersiOlmayanSiniflariSayar) {
    // Four classes now, and only 9-A has a lesson, so the strip must count three.
    okul.siniflar.append(sinif("c", "9-C", 9));
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    ac();
    auto* serit = bul<SonrakiAdim>(q("sonrakiAdim"));
    ASSERT_TRUE(serit);
    QStringList yazilar;
    // The sentence is looked for among all labels of the strip, so the test does not depend on
    // which label carries it. The joined texts are printed when it is not there.
    for (QLabel* l : serit->findChildren<QLabel*>()) yazilar << l->text();
    EXPECT_TRUE(yazilar.contains(q("3 sınıfın dersi henüz girilmedi."))) << yazilar.join(u'|').toStdString();
    // The strip leads on to the program even while classes without lessons remain.
    tikla(serit->dugme());
    EXPECT_EQ(gidilen, Bolum::program);
}

TEST_F(DerslerSayfasiTesti, SatiraDokunmakDuzenleyiciyiDersEkleYenisiniAcar) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    ac();
    tikla(satir(q("ders-d1")));
    auto* pencere = gezgin.findChild<DersPenceresi*>();
    ASSERT_TRUE(pencere);
    EXPECT_EQ(pencere->ders().id, q("d1"));
    // The first dialog has to be gone before the second opens, or findChild could return the old
    // one.
    gezgin.ustRota()->kapat();
    bekle();
    tikla(bul<QPushButton>(q("dersEkle")));
    pencere = gezgin.findChild<DersPenceresi*>();
    ASSERT_TRUE(pencere);
    // A new lesson comes with an id of its own and with the class of the open panel already
    // chosen.
    EXPECT_NE(pencere->ders().id, q("d1"));
    EXPECT_EQ(pencere->ders().siniflar, QStringList{q("a")});
}

// A key at the window, delivered to whatever has the focus, as the keyboard's are.
void tusla(Gezgin& gezgin, Qt::Key tus) { QTest::keyClick(gezgin.windowHandle(), tus); }

// The controls Tab reaches from the focus, once round.
QStringList sekmeTuru(Gezgin& gezgin) {
    QStringList adlar;
    QWidget* ilk = QApplication::focusWidget();
    // The limit of 60 ends the walk if the focus never comes back to where it began. The starting
    // control itself is not listed, since the check comes before the append.
    for (int i = 0; i < 60; ++i) {
        tusla(gezgin, Qt::Key_Tab);
        if (QApplication::focusWidget() == ilk) break;
        adlar << QApplication::focusWidget()->objectName();
    }
    return adlar;
}

// By keyboard alone: the class list is one Tab stop in reading order before the panel, whose lesson
// rows Tab reaches each with its delete button; the arrows move in the list, Enter chooses a class,
// and Tab then goes on to that class's panel.
TEST_F(DerslerSayfasiTesti, KlavyeIleSinifSecilirDerslerSirayla) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2}), ders("d2", "Kimya", {q("b")}, {2}),
                    ders("d3", "Tarih", {q("b")}, {1})};
    ac();
    satir(q("sinifSatiri-a"))->setFocus(Qt::TabFocusReason);
    // Only the beginning of the round is compared, so controls reached after the next-step button
    // may change without breaking this test. "dersiSil" follows its own row because each lesson
    // row is a stop of its own.
    const QStringList baslangic{q("kopyala"), q("mebEkle"),  q("dersEkle"),
                                q("ders-d1"), q("dersiSil"), q("sonrakiAdimDugmesi")};
    EXPECT_EQ(sekmeTuru(gezgin).mid(0, baslangic.size()), baslangic);
    // The whole round closed within the limit, and the arrow keys below start from this row.
    ASSERT_EQ(QApplication::focusWidget(), satir(q("sinifSatiri-a")));

    tusla(gezgin, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), satir(q("sinifSatiri-b")));
    tusla(gezgin, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), satir(q("sinifSatiri-x")));
    tusla(gezgin, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), satir(q("sinifSatiri-x"))) << "the last row keeps it";
    tusla(gezgin, Qt::Key_Up);
    bekle();
    ASSERT_EQ(QApplication::focusWidget(), satir(q("sinifSatiri-b")));
    EXPECT_TRUE(halkaCizili(satir(q("sinifSatiri-b"))));
    EXPECT_EQ(yazi(q("panelBasligi")), q("9-A dersleri")) << "the arrows only move";
    // Only Enter changes the panel. The focus stays on the row, so the next round of Tab starts
    // from the list and meets both lessons of 9-B.
    tusla(gezgin, Qt::Key_Return);
    bekle();
    EXPECT_EQ(yazi(q("panelBasligi")), q("9-B dersleri"));
    EXPECT_EQ(QApplication::focusWidget(), satir(q("sinifSatiri-b")));
    const QStringList yeni{q("kopyala"),  q("mebEkle"), q("dersEkle"), q("ders-d2"),
                           q("dersiSil"), q("ders-d3"), q("dersiSil"), q("sonrakiAdimDugmesi")};
    EXPECT_EQ(sekmeTuru(gezgin).mid(0, yeni.size()), yeni);

    // Shift+Tab comes back to the list on the class chosen.
    satir(q("ders-d2"))->setFocus(Qt::TabFocusReason);
    // Four steps back from the first lesson row: dersEkle, mebEkle, kopyala, and then the list,
    // entered at 9-B and not at its first row.
    for (int i = 0; i < 4; ++i) QTest::keyClick(gezgin.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), satir(q("sinifSatiri-b")));
    tusla(gezgin, Qt::Key_Space);
    bekle();
    EXPECT_EQ(yazi(q("panelBasligi")), q("9-B dersleri"));
}

// Each class's long list opens at its first lesson, wherever the previous class's list was left; a
// change within the class keeps the place.
TEST_F(DerslerSayfasiTesti, BaskaSinifinDersleriListeninBasindanAcilir) {
    // Lessons a0 to a23 and b0 to b23, one hour each: enough rows to overflow the list in the
    // small window, which the check on the bar's maximum confirms.
    for (const char* s : {"a", "b"})
        for (int i = 0; i < 24; ++i) {
            const QByteArray id = QByteArray(s) + QByteArray::number(i);
            okul.dersler << ders(id.constData(), QByteArray("Ders " + id).constData(), {q(s)}, {1});
        }
    gezgin.resize(980, 640);
    ac();
    auto* liste = sayfa->findChild<QWidget*>(q("dersKarti"))->findChild<QScrollArea*>();
    ASSERT_NE(liste, nullptr);
    QScrollBar* cubuk = liste->verticalScrollBar();
    ASSERT_GT(cubuk->maximum(), 0);
    // Leaves the list of 9-A at its very end, so that opening 9-B at the top cannot happen by
    // chance.
    cubuk->setValue(cubuk->maximum());
    tikla(satir(q("sinifSatiri-b")));
    bekle();
    ASSERT_EQ(yazi(q("panelBasligi")), q("9-B dersleri"));
    EXPECT_EQ(cubuk->value(), 0);
    QWidget* ilk = satir(q("ders-b0"));
    // The row's rectangle in the viewport's own coordinates; it must lie inside completely, not
    // just touch the visible part.
    const QRect yer(ilk->mapTo(liste->viewport(), QPoint(0, 0)), ilk->size());
    EXPECT_TRUE(liste->viewport()->rect().contains(yer)) << yer.y();

    // The middle is used because a jump to either end would then show. The change goes to b23, a
    // lesson of the open class, and alters its hours but not the number of rows.
    cubuk->setValue(cubuk->maximum() / 2);
    const int konum = cubuk->value();
    durum->degistir([](Okul& o) { o.dersler.last().bloklar = {2}; });
    bekle();
    EXPECT_EQ(cubuk->value(), konum) << "the same class's list stays where it was";
}

// A lesson row opens with Enter; its save by Enter brings the focus back to the row, with its ring,
// and a lesson made with "Ders ekle" has the focus on its new row.
TEST_F(DerslerSayfasiTesti, DersKlavyeyleAcilirKaydedilirOdakSatira) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    ac();
    satir(q("ders-d1"))->setFocus(Qt::TabFocusReason);
    tusla(gezgin, Qt::Key_Return);
    bekle();
    auto* pencere = gezgin.findChild<DersPenceresi*>();
    ASSERT_TRUE(pencere);
    EXPECT_EQ(pencere->ders().id, q("d1"));
    // The second Enter goes to the dialog and saves it unchanged; the dialog must be gone before
    // the focus is checked.
    tusla(gezgin, Qt::Key_Return);
    bekle();
    ASSERT_EQ(gezgin.findChild<DersPenceresi*>(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), satir(q("ders-d1")));
    EXPECT_TRUE(halkaCizili(satir(q("ders-d1"))));

    bul<QPushButton>(q("dersEkle"))->setFocus(Qt::TabFocusReason);
    tusla(gezgin, Qt::Key_Return);
    bekle();
    ASSERT_TRUE(gezgin.findChild<DersPenceresi*>());
    // The name is typed into whatever has the focus, so this also relies on the dialog opening
    // with the name field ready for typing.
    tuslaYaz(QApplication::focusWidget(), q("Qzw"));
    tusla(gezgin, Qt::Key_Return);
    bekle();
    ASSERT_EQ(okul.dersler.size(), 2);
    ASSERT_EQ(gezgin.findChild<DersPenceresi*>(), nullptr);
    // The new lesson's id is made while saving, so the row's name is put together from the school
    // and not from a fixed text.
    EXPECT_EQ(QApplication::focusWidget(), satir(q("ders-") + okul.dersler[1].id));
    EXPECT_TRUE(halkaCizili(QApplication::focusWidget()));

    // Dismissed, the dialog gives the focus back to what opened it.
    tusla(gezgin, Qt::Key_Return);
    bekle();
    ASSERT_TRUE(gezgin.findChild<DersPenceresi*>());
    tusla(gezgin, Qt::Key_Escape);
    bekle();
    EXPECT_EQ(QApplication::focusWidget(), satir(q("ders-") + okul.dersler[1].id));
}

// The real school screen with the undo keys bound as the main window binds them.
class DerslerOkulEkraniTesti : public DerslerTesti {
protected:
    // Made after the inherited gezgin and destroyed before it, so the window it points to outlives
    // it.
    GeriAlKisayollari tuslar{&gezgin};
};

TEST_F(DerslerOkulEkraniTesti, SilinenDersCtrlZIleGeriGelir) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    // From here the test reads ekran->okul(), the school the screen holds, and not the fixture's
    // copy handling through ac().
    bolumuAc(okul, Bolum::dersler);
    auto* sil = gezgin.findChild<QToolButton*>(q("dersiSil"));
    ASSERT_TRUE(sil);
    QTest::mouseClick(sil, Qt::LeftButton);
    bekle();
    EXPECT_TRUE(ekran->okul()->dersler.isEmpty());
    // The key goes to the window and not to a lesson widget: the clicked row no longer exists, and
    // undo must work without it.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    bekle();
    ASSERT_EQ(ekran->okul()->dersler.size(), 1);
    EXPECT_EQ(ekran->okul()->dersler[0].id, q("d1"));
    EXPECT_TRUE(gezgin.findChild<QWidget*>(q("ders-d1")));
}

TEST_F(DerslerSayfasiTesti, KopyalaPenceresiSinifinSimdikiHaliyleAcilir) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    ac();
    tikla(satir(q("sinifSatiri-a")));
    // Raises 9-A to level 10 and takes it back. Had the page kept the class as it was in between,
    // the copy dialog would offer all classes of level 10.
    durumAc()->degistir([](Okul& o) { o.siniflar[0].duzey = 10; });
    bekle();
    durumAc()->geriAl();
    bekle();
    ASSERT_EQ(okul.siniflar[0].duzey, 9);
    tikla(bul<QPushButton>(q("kopyala")));
    auto* hepsi = bul<QPushButton>(q("duzeyiSec"));
    ASSERT_TRUE(hepsi);
    EXPECT_EQ(hepsi->text(), q("Bütün 9. sınıfları seç"));
    // Level 9 selects 9-B and leaves out 10-A, so the chips follow the same current level as the
    // button's text.
    tikla(hepsi);
    EXPECT_TRUE(bul<Cip>(q("hedef-b"))->isChecked());
    EXPECT_FALSE(bul<Cip>(q("hedef-x"))->isChecked());
}

}  // namespace

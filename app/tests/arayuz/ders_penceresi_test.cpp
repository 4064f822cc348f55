/*
 * Drives the lesson editor dialog through its widgets, as a user would with mouse and keyboard,
 * and checks what it shows, what its draft holds and what reaches the school's data. Each test
 * opens a dialog through the fixture, edits it by typing or clicking chips, then confirms, cancels
 * or closes it. The draft is read with pencere->ders(), the stored lessons from okul.dersler, and
 * the two differ until the dialog is confirmed. Undo is checked through durum. The last tests
 * compare the positions of the controls before and after an edit, so that a layout that jumps
 * fails them.
 */
#include "ekranlar/dersler/ders_penceresi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <string>

#include "bilesenler/cip.h"
#include "bilesenler/oneri_listesi.h"
#include "dersler_yardimci.h"

namespace {

// The helpers search the dialog opened last and use pencere without a null check, so ac() must run
// before them. Opening another dialog points them all at the new one, and a widget pointer kept
// from the earlier dialog is no longer what they look at.
class DersPenceresiTesti : public DerslerTesti {
protected:
    // Without a lesson the dialog starts a new one for the given class; with one it edits that
    // lesson. The wait before returning lets the opening settle before a test looks at focus or
    // visibility.
    DersPenceresi* ac(const std::optional<Ders>& ders = std::nullopt, const char* sinifId = "a") {
        pencere = new DersPenceresi(durumAc(), q(sinifId), ders);
        gezgin.pencereAc(pencere);
        bekle();
        return pencere;
    }

    // This and cip() give null when the dialog has no child of that name. Some tests rely on this
    // to check that a chip is absent; the others must be sure that the widget exists before using
    // it.
    QLineEdit* alan(const char* ad) const { return pencere->findChild<QLineEdit*>(q(ad)); }
    Cip* cip(const QString& ad) const { return pencere->findChild<Cip*>(ad); }
    // isVisibleTo(pencere) leaves out chips hidden inside the dialog, yet does not depend on the
    // dialog itself being on screen. The texts come in the order of findChildren, so a test
    // comparing the list checks that order too.
    QStringList dagilimCipleri() const {
        QStringList yazilar;
        for (Cip* c : pencere->findChildren<Cip*>())
            if (c->objectName().startsWith(q("dagilim-")) && c->isVisibleTo(pencere)) yazilar << c->text();
        return yazilar;
    }
    // The prefix picks the chip group, such as "saat-" or "dagilim-". A list is returned rather
    // than one text, so that no chip or two chips checked at once fail a comparison with a single
    // expected value.
    QStringList seciliCipler(const QString& onek) const {
        QStringList yazilar;
        for (Cip* c : pencere->findChildren<Cip*>())
            if (c->objectName().startsWith(onek) && c->isChecked() && c->isVisibleTo(pencere))
                yazilar << c->text();
        return yazilar;
    }
    bool kaydedilebilir() const { return pencere->onayDugmesi()->isEnabled(); }
    void yaz(const char* ad, const QString& metin) { alanaYaz(alan(ad), metin); }
    // A hidden label counts as no message, even if it still holds a text from before.
    QString mesaj() const {
        auto* m = pencere->findChild<QLabel*>(q("dagilimMesaji"));
        return m->isVisibleTo(pencere) ? m->text() : QString();
    }
    QString baslik() const { return pencere->findChild<QLabel*>(q("pencereBasligi"))->text(); }
    // The list is searched under the navigator and not under the dialog. A missing list and a
    // closed one both give an empty result.
    QStringList adOnerileri() const {
        QStringList adlar;
        auto* liste = gezgin.findChild<OneriListesi*>(q("adOnerileri"));
        if (liste && liste->acik())
            for (const Oneri& o : liste->oneriler()) adlar << o.metin;
        return adlar;
    }

    DersPenceresi* pencere = nullptr;
};

// The defaults of a new lesson are two hours in one block, focus in the empty name field and
// saving disabled until there is a name. The draft already has its id, starting with 'd', before
// anything is saved.
TEST_F(DersPenceresiTesti, YeniDersIkiSaatlikTekParcaIleBaslar) {
    ac();
    EXPECT_EQ(baslik(), q("9-A için ders ekle"));
    EXPECT_EQ(seciliCipler(q("saat-")), QStringList{q("2")});
    EXPECT_EQ(seciliCipler(q("dagilim-")), QStringList{q("2")});
    EXPECT_EQ(alan("dagilimAlani")->text(), q("2"));
    EXPECT_TRUE(alan("dersAdi")->text().isEmpty());
    EXPECT_TRUE(alan("dersAdi")->hasFocus());
    EXPECT_FALSE(kaydedilebilir());
    EXPECT_TRUE(pencere->ders().id.startsWith(u'd'));
}

// The expected list is ordered, and its first entry is the split selected when the hours are
// chosen. For 12 hours the default is 4+2+2+2+2 rather than six blocks of 2, since a lesson may
// have at most 5 blocks.
TEST_F(DersPenceresiTesti, BesSaatinBolunusOnerileriAltiTane) {
    ac();
    tikla(cip(q("saat-5")));
    EXPECT_EQ(dagilimCipleri(),
              (QStringList{q("2+2+1"), q("3+1+1"), q("2+1+1+1"), q("3+2"), q("1+1+1+1+1"), q("5")}));
    EXPECT_EQ(seciliCipler(q("dagilim-")), QStringList{q("2+2+1")});
    tikla(cip(q("dagilim-3+2")));
    EXPECT_EQ(pencere->ders().bloklar, (QList<int>{3, 2}));
    EXPECT_EQ(alan("dagilimAlani")->text(), q("3+2"));
    // The selected hours chip once more puts the default split back.
    tikla(cip(q("saat-5")));
    EXPECT_EQ(pencere->ders().bloklar, (QList<int>{2, 2, 1}));
    EXPECT_EQ(seciliCipler(q("saat-")), QStringList{q("5")});
    tikla(cip(q("saat-12")));
    EXPECT_EQ(pencere->ders().bloklar, (QList<int>{4, 2, 2, 2, 2}));
}

// The field accepts plus signs, commas, semicolons and spaces between the numbers. A text that
// cannot be read leaves the last blocks that could be read, while a readable one that breaks a
// limit still goes into the draft and blocks saving. So "9" gives one block of 9 with saving off,
// and "+" keeps the starting block of 2 with saving on.
TEST_F(DersPenceresiTesti, YazilanBolunus) {
    struct Durum {
        const char* yazi;
        QList<int> bloklar;  // after typing, starting from 2
        const char* mesaj;
        bool kaydedilebilir;
        // The chips end at 12 hours, so 5+5+5 makes a valid lesson of 15 hours with no hours chip
        // selected.
        const char* saatCipi;  // the hours chip selected, "" for none
    };
    const Durum durumlar[] = {
        {"3+2", {3, 2}, "", true, "5"},
        {"2,2;1", {2, 2, 1}, "", true, "5"},
        {" 4  4 + 4 ", {4, 4, 4}, "", true, "12"},
        {"3+x", {3}, "Ör. 2+2+1 biçiminde yazın.", true, "3"},  // "3+" was read before the x
        {"+", {2}, "Ör. 2+2+1 biçiminde yazın.", true, "2"},
        {"2+2+2+2+2+2",
         {2, 2, 2, 2, 2, 2},
         "En fazla 5 parça olabilir (her parça ayrı güne konur).",
         false,
         "12"},
        {"9", {9}, "Bir parça günde 8 saatten uzun olamaz.", false, "9"},
        {"5+5+5", {5, 5, 5}, "", true, ""},
    };
    for (const Durum& d : durumlar) {
        ac();
        // An empty name alone disables saving, so a name is given first and the result then
        // depends on the split only.
        yaz("dersAdi", q("Fizik"));
        yaz("dagilimAlani", q(d.yazi));
        EXPECT_EQ(pencere->ders().bloklar, d.bloklar) << d.yazi;
        EXPECT_EQ(mesaj(), q(d.mesaj)) << d.yazi;
        EXPECT_EQ(kaydedilebilir(), d.kaydedilebilir) << d.yazi;
        EXPECT_EQ(seciliCipler(q("saat-")).join(u','), q(d.saatCipi)) << d.yazi;
        EXPECT_EQ(alan("dagilimAlani")->text(), q(d.yazi));
        // Nothing is saved here, so the dialog has to be closed by hand before the next row opens
        // its own.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// The draft and the save state belong to the last split that could be read. Six blocks are
// readable but one too many, so saving is off, and the "x" typed after them changes only the
// message. Picking a suggested split replaces the text and clears both.
TEST_F(DersPenceresiTesti, OkunamayanBolunusKaydetDurumunuDegistirmez) {
    ac();
    yaz("dersAdi", q("Fizik"));
    yaz("dagilimAlani", q("2+2+2+2+2+2"));
    ASSERT_FALSE(kaydedilebilir());
    // End moves the cursor behind the text, so the "x" is added to the split instead of landing
    // inside it.
    QTest::keyClick(alan("dagilimAlani"), Qt::Key_End);
    tuslaYaz(alan("dagilimAlani"), q("x"));
    bekle();
    EXPECT_FALSE(kaydedilebilir());
    EXPECT_EQ(pencere->ders().bloklar, (QList<int>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(mesaj(), q("Ör. 2+2+1 biçiminde yazın."));
    // This split is still offered because the six blocks of 2 left the draft at 12 hours.
    tikla(cip(q("dagilim-4+2+2+2+2")));
    EXPECT_TRUE(kaydedilebilir());
    EXPECT_EQ(mesaj(), QString());
}

// One word gives its first three letters, MAT, and two words give their initials, SU. Once the
// user types an abbreviation, later name changes leave it alone. The title of a new lesson names
// the class and not the lesson, so it does not change either.
TEST_F(DersPenceresiTesti, KisaltmaElleYazilanaKadarAdiIzler) {
    ac();
    yaz("dersAdi", q("Matematik"));
    EXPECT_EQ(alan("kisaAd")->text(), q("MAT"));
    yaz("dersAdi", q("Seçmeli Uygulama"));
    EXPECT_EQ(alan("kisaAd")->text(), q("SU"));
    yaz("kisaAd", q("SEÇ"));
    yaz("dersAdi", q("Fizik"));
    EXPECT_EQ(alan("kisaAd")->text(), q("SEÇ"));
    EXPECT_EQ(baslik(), q("9-A için ders ekle"));
}

// A stored lesson keeps its abbreviation when it is renamed, though nobody has typed in that field
// in this dialog. The title, unlike that of a new lesson, does follow the name as it is typed.
TEST_F(DersPenceresiTesti, VarOlanDersinKisaltmasiAdiIzlemez) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    ac(okul.dersler[0]);
    EXPECT_EQ(baslik(), q("Fizik — 9-A"));
    yaz("dersAdi", q("Matematik"));
    EXPECT_EQ(alan("kisaAd")->text(), q("FİZ"));
    EXPECT_EQ(baslik(), q("Matematik — 9-A"));
}

// Saving trims the name and tidies the abbreviation. An empty one is made from the name, where
// "ve" gives no letter: Türk Dili ve Edebiyatı becomes TDE. Capitals follow Turkish rules, so
// "inö" becomes "İNÖ" with a dotted capital.
TEST_F(DersPenceresiTesti, KaydederkenKisaltma) {
    struct Durum {
        const char* kisa;
        const char* beklenen;
    };
    for (const Durum& d : {Durum{"", "TDE"}, Durum{" mat ", "MAT"}, Durum{"inö", "İNÖ"}}) {
        ac();
        yaz("dersAdi", q("  Türk Dili ve Edebiyatı "));
        yaz("kisaAd", q(d.kisa));
        tikla(pencere->onayDugmesi());
        // The lessons saved by earlier rows stay in the list, so last() is the one this row has
        // just added.
        ASSERT_FALSE(okul.dersler.isEmpty());
        EXPECT_EQ(okul.dersler.last().ad, q("Türk Dili ve Edebiyatı"));
        EXPECT_EQ(okul.dersler.last().kisa, q(d.beklenen)) << d.kisa;
    }
}

TEST_F(DersPenceresiTesti, KaydetmekVarOlaniYerindeDegistirirYeniyiSonaEklerTekAdim) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2}), ders("d2", "Kimya", {q("a")}, {2})};
    ac(okul.dersler[0]);
    yaz("dersAdi", q("Fizik Uygulama"));
    tikla(cip(q("saat-3")));
    tikla(pencere->onayDugmesi());
    // Either there is no dialog route left or the top one no longer counts as open; both mean that
    // saving closed the dialog.
    EXPECT_TRUE(!gezgin.ustRota() || !gezgin.ustRota()->acik());
    ASSERT_EQ(okul.dersler.size(), 2);
    EXPECT_EQ(okul.dersler[0].ad, q("Fizik Uygulama"));
    EXPECT_EQ(okul.dersler[0].bloklar, (QList<int>{2, 1}));
    EXPECT_EQ(okul.dersler[0].kisa, q("FİZ"));

    ac();
    yaz("dersAdi", q("Tarih"));
    tikla(pencere->onayDugmesi());
    ASSERT_EQ(okul.dersler.size(), 3);
    EXPECT_EQ(okul.dersler[2].ad, q("Tarih"));
    EXPECT_EQ(okul.dersler[2].siniflar, QStringList{q("a")});

    // Each save is one undo step. The first undo removes Tarih and the second brings back the old
    // Fizik, name and blocks together, after which nothing is left to undo.
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.dersler.size(), 2);
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.dersler[0].ad, q("Fizik"));
    EXPECT_FALSE(durum->geriAlinabilir());
}

// Both the name and the hours are edited before cancelling, so the draft differs from the stored
// lesson in two ways. The list must equal the copy taken before, and no undo step may appear.
TEST_F(DersPenceresiTesti, VazgecHicbirSeyiDegistirmez) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    const Okul once = okul;
    ac(okul.dersler[0]);
    yaz("dersAdi", q("Kimya"));
    tikla(cip(q("saat-4")));
    tikla(pencere->vazgecDugmesi());
    EXPECT_EQ(okul.dersler, once.dersler);
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(DersPenceresiTesti, AdOnerileriTurkceSuzulur) {
    okul.dersler = {ders("d1", "Işık ve Gölge", {q("b")}, {2})};
    ac();
    yaz("dersAdi", q("ışı"));
    EXPECT_EQ(adOnerileri(), QStringList{q("Işık ve Gölge")});
    yaz("dersAdi", q("ingi"));
    EXPECT_EQ(adOnerileri(), QStringList{q("İngilizce")});
    QTest::keyClick(alan("dersAdi"), Qt::Key_Return);
    bekle();
    EXPECT_EQ(alan("dersAdi")->text(), q("İngilizce"));
    EXPECT_EQ(alan("kisaAd")->text(), q("İNG"));
}

// What the name field shows is what is saved, whatever the keys did to the suggestions on the way.
TEST_F(DersPenceresiTesti, AlandaGorunenAdKaydedilir) {
    // Each row gives the keys pressed after typing "kim" and the name they must leave. Return
    // alone takes the first suggestion, and Down then Return takes the second. Leaving the list
    // with Escape, or going back with Up, restores the typed text.
    const struct {
        QList<Qt::Key> tuslar;
        QString ad;
    } durumlar[] = {
        {{Qt::Key_Down, Qt::Key_Escape}, q("kim")},
        {{Qt::Key_Down, Qt::Key_Up}, q("kim")},
        {{Qt::Key_Return}, q("Kimya")},
        {{Qt::Key_Down, Qt::Key_Return}, q("Seçmeli Kimya")},
    };
    for (const auto& d : durumlar) {
        ac();
        yaz("dersAdi", q("kim"));
        ASSERT_EQ(adOnerileri(), (QStringList{q("Kimya"), q("Seçmeli Kimya")}));
        for (const Qt::Key tus : d.tuslar) QTest::keyClick(alan("dersAdi"), tus);
        bekle();
        EXPECT_EQ(alan("dersAdi")->text(), d.ad);
        EXPECT_EQ(pencere->ders().ad, d.ad);
        tikla(pencere->onayDugmesi());
        ASSERT_FALSE(okul.dersler.isEmpty());
        EXPECT_EQ(okul.dersler.last().ad, d.ad);
        // Names of stored lessons are offered as suggestions too, so a saved "kim" left here could
        // upset the exact list the next row expects.
        okul.dersler.clear();
    }
}

// A teacher is suggested when the branch fits the lesson's name, so Fizik Laboratuvarı matches
// Fizik as well and Matematik does not. The hours shown are those already given in the stored
// lessons: 4 for f1 from the lesson of class b, 0 for f2. Choosing a teacher moves the chip from
// the suggestions to the chosen ones.
TEST_F(DersPenceresiTesti, OnerilenOgretmenlerVeSecici) {
    okul.ogretmenler = {Ogretmen{.id = q("f1"), .ad = q("Ali Fizikçi"), .brans = q("Fizik")},
                        Ogretmen{.id = q("f2"), .ad = q("Banu Laborant"), .brans = q("Fizik Laboratuvarı")},
                        Ogretmen{.id = q("m1"), .ad = q("Cem Matematikçi"), .brans = q("Matematik")}};
    okul.dersler = {ders("d1", "Fizik", {q("b")}, {4}, {q("f1")})};
    ac();
    EXPECT_FALSE(cip(q("oneri-f1")));
    yaz("dersAdi", q("Fizik"));
    ASSERT_TRUE(cip(q("oneri-f2")));
    EXPECT_EQ(cip(q("oneri-f2"))->text(), q("Banu Laborant (0 saat)"));
    EXPECT_EQ(cip(q("oneri-f1"))->text(), q("Ali Fizikçi (4 saat)"));
    EXPECT_FALSE(cip(q("oneri-m1")));
    tikla(cip(q("oneri-f2")));
    EXPECT_EQ(pencere->ders().ogretmenler, QStringList{q("f2")});
    EXPECT_EQ(cip(q("ogretmen-f2"))->text(), q("Banu Laborant · 0 saat"));
    EXPECT_FALSE(cip(q("oneri-f2")));

    // The picker leaves out the chosen teacher, takes the highlighted one on Enter and empties itself.
    QLineEdit* arama = alan("ogretmenArama");
    arama->setFocus();
    tuslaYaz(arama, q("a"));
    bekle();
    auto* secenekler = gezgin.findChild<OneriListesi*>(q("ogretmenSecenekleri"));
    ASSERT_TRUE(secenekler);
    ASSERT_TRUE(secenekler->acik());
    // The picker is not bound to the branch: the mathematics teacher, who was not suggested, is
    // offered here. Each entry carries the name, a line with branch and hours, and the teacher's
    // id.
    EXPECT_EQ(secenekler->oneriler(),
              (QList<Oneri>{{q("Ali Fizikçi"), q("Fizik · 4 saat"), q("f1")},
                            {q("Cem Matematikçi"), q("Matematik · 0 saat"), q("m1")}}));
    QTest::keyClick(arama, Qt::Key_Down);
    QTest::keyClick(arama, Qt::Key_Down);
    EXPECT_EQ(arama->text(), q("a")) << "the highlight does not write into the field";
    QTest::keyClick(arama, Qt::Key_Return);
    EXPECT_EQ(arama->text(), q("Cem Matematikçi")) << "until the next frame";
    // The field is emptied some time after the key press, so the test polls for it for up to two
    // seconds instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arama->text().isEmpty(); }, 2000));
    EXPECT_EQ(pencere->ders().ogretmenler, (QStringList{q("f2"), q("m1")}));

    // The delete mark of a chip takes the teacher off again.
    Cip* secilen = cip(q("ogretmen-f2"));
    // The click must land inside the delete area of the chip, which is why the position is taken
    // from the chip itself.
    QTest::mouseClick(secilen, Qt::LeftButton, {}, secilen->silmeAlani().center());
    bekle();
    EXPECT_EQ(pencere->ders().ogretmenler, QStringList{q("m1")});
}

TEST_F(DersPenceresiTesti, OgretmenYoksaSeciciYolGosterir) {
    ac();
    EXPECT_EQ(alan("ogretmenArama")->placeholderText(),
              q("Önce \"Öğretmenler\" bölümünden öğretmen ekleyin"));
}

// A lesson must keep at least one class: clicking the only selected one leaves it checked. Once
// 10-A has joined, 9-A can be taken off, even though the dialog was opened for it. Title and
// subtitle list the classes in the order the lesson holds them, so {b, a} reads "9-B, 9-A".
TEST_F(DersPenceresiTesti, BirlikteIslenenSiniflar) {
    ac();
    Cip* a = cip(q("sinif-a"));
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isVisible());  // the section starts closed for one class
    tikla(pencere->findChild<QWidget*>(q("birlesikBaslik")));
    ASSERT_TRUE(a->isVisible());
    tikla(a);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(pencere->ders().siniflar, QStringList{q("a")});
    tikla(cip(q("sinif-x")));
    EXPECT_EQ(pencere->ders().siniflar, (QStringList{q("a"), q("x")}));
    EXPECT_EQ(yazi(q("birlesikAltYazi")), q("Birlikte: 9-A, 10-A"));
    EXPECT_EQ(baslik(), q("9-A, 10-A için ders ekle"));
    tikla(a);
    EXPECT_EQ(pencere->ders().siniflar, QStringList{q("x")});

    gezgin.ustRota()->kapat();
    bekle();
    okul.dersler = {ders("d1", "Müzik", {q("b"), q("a")}, {2})};
    ac(okul.dersler[0]);
    // With two classes in the lesson the section starts open, so the chips are visible without a
    // click on its header.
    EXPECT_TRUE(cip(q("sinif-a"))->isVisible());
    EXPECT_EQ(yazi(q("birlesikAltYazi")), q("Birlikte: 9-B, 9-A"));
}

// With no rooms defined the drop-down is not there at all. The first entry means the class's own
// room and is stored as nullopt.
TEST_F(DersPenceresiTesti, DerslikSecimi) {
    ac();
    EXPECT_FALSE(pencere->findChild<QComboBox*>(q("derslikSecimi")));
    gezgin.ustRota()->kapat();
    bekle();

    okul.derslikler = {Derslik{.id = q("m1"), .ad = q("Spor salonu")},
                       Derslik{.id = q("m2"), .ad = q("Lab")}};
    Ders kayip = ders("d1", "Fizik", {q("a")}, {2});
    // The lesson points at a room id that is not among the rooms. The drop-down then shows the
    // first entry, but saving without touching it must keep the old id and not overwrite it with
    // nullopt.
    kayip.derslik = q("silinmis");
    okul.dersler = {kayip};
    ac(kayip);
    auto* secim = pencere->findChild<QComboBox*>(q("derslikSecimi"));
    ASSERT_TRUE(secim);
    EXPECT_EQ(secim->currentText(), q("Kendi sınıfında"));
    tikla(pencere->onayDugmesi());
    EXPECT_EQ(okul.dersler[0].derslik, q("silinmis"));

    ac(okul.dersler[0]);
    secim = pencere->findChild<QComboBox*>(q("derslikSecimi"));
    secim->setFocus();
    // End goes to the last entry, the room m2, and Home further down goes to the first, which
    // clears the room.
    QTest::keyClick(secim, Qt::Key_End);
    tikla(pencere->onayDugmesi());
    EXPECT_EQ(okul.dersler[0].derslik, q("m2"));
    ac(okul.dersler[0]);
    secim = pencere->findChild<QComboBox*>(q("derslikSecimi"));
    EXPECT_EQ(secim->currentText(), q("Lab"));
    secim->setFocus();
    QTest::keyClick(secim, Qt::Key_Home);
    tikla(pencere->onayDugmesi());
    EXPECT_EQ(okul.dersler[0].derslik, std::nullopt);
}

// Fills in the whole dialog without the mouse. Space on a chip only picks it, whereas Return in
// the name field saves and closes, leaving no route open.
TEST_F(DersPenceresiTesti, KlavyeyleDoldurulurEnterKaydeder) {
    ac();
    yaz("dersAdi", q("Xyz Atölyesi"));
    QTest::keyClick(alan("dersAdi"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), alan("kisaAd"));
    // The twelve hours are one Tab stop, entered at the chosen one; the arrows move inside.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cip(q("saat-2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), cip(q("saat-3")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // picks the chip, saves nothing
    bekle();
    EXPECT_EQ(seciliCipler(q("saat-")), QStringList{q("3")});
    EXPECT_TRUE(okul.dersler.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* bolunus = qobject_cast<Cip*>(QApplication::focusWidget());
    ASSERT_TRUE(bolunus && bolunus->objectName().startsWith(q("dagilim-")));
    EXPECT_TRUE(bolunus->isChecked());  // the splits too are one stop, entered at the chosen one

    alan("dersAdi")->setFocus();
    QTest::keyClick(alan("dersAdi"), Qt::Key_Return);
    bekle();
    ASSERT_EQ(okul.dersler.size(), 1);
    EXPECT_EQ(okul.dersler[0].ad, q("Xyz Atölyesi"));
    EXPECT_EQ(okul.dersler[0].saat(), 3);
    EXPECT_EQ(gezgin.rotalar().size(), 0);
}

// A clicked hours chip shows no focus mark; an arrow from it moves the focus on with the ring, Space
// picks the chip it reached, and Enter saves, as in every dialog.
TEST_F(DersPenceresiTesti, TiklananSaatCipiHalkasizEnterKaydeder) {
    ac();
    yaz("dersAdi", q("Xyz Atölyesi"));
    tikla(cip(q("saat-4")));
    ASSERT_TRUE(cip(q("saat-4"))->hasFocus());
    EXPECT_FALSE(halkaCizili(cip(q("saat-4"))));
    EXPECT_FALSE(halkaGorunur(cip(q("saat-4"))));
    EXPECT_FALSE(kendiOdakIziVar(cip(q("saat-4"))));

    // This second click falls on a chip that is already selected; the focus must stay on it so
    // that the arrow continues from there.
    tikla(cip(q("saat-4")));
    QTest::keyClick(cip(q("saat-4")), Qt::Key_Right);
    ASSERT_TRUE(cip(q("saat-5"))->hasFocus());
    EXPECT_TRUE(halkaCizili(cip(q("saat-5"))));
    EXPECT_TRUE(halkaGorunur(cip(q("saat-5"))));
    QTest::keyClick(cip(q("saat-5")), Qt::Key_Space);
    bekle();
    EXPECT_EQ(seciliCipler(q("saat-")), QStringList{q("5")});
    EXPECT_TRUE(okul.dersler.isEmpty());

    // The focus moves on to 6 while 5 stays picked, which sets apart the chip that has the focus
    // from the one that counts.
    QTest::keyClick(cip(q("saat-5")), Qt::Key_Right);
    ASSERT_TRUE(halkaGorunur(cip(q("saat-6"))));
    QTest::keyClick(cip(q("saat-6")), Qt::Key_Return);
    bekle();
    ASSERT_EQ(okul.dersler.size(), 1);
    EXPECT_EQ(okul.dersler[0].saat(), 5) << "Enter saves what was picked, not the chip it stands on";
    EXPECT_EQ(gezgin.rotalar().size(), 0);
}

// The suggested chip goes away once its teacher is chosen, so the focus has to go somewhere: it
// returns to the picker, ready for the next name. Return on the chip and in the open list only
// adds a teacher, and the one route still open at the end shows that the dialog was neither saved
// nor closed.
TEST_F(DersPenceresiTesti, OgretmenEkleninceOdakSecicideKalir) {
    okul.ogretmenler = {Ogretmen{.id = q("f1"), .ad = q("Ali Fizikçi"), .brans = q("Fizik")},
                        Ogretmen{.id = q("f2"), .ad = q("Banu Laborant"), .brans = q("Fizik")}};
    ac();
    yaz("dersAdi", q("Fizik"));
    QLineEdit* arama = alan("ogretmenArama");
    Cip* oneri = cip(q("oneri-f1"));
    ASSERT_TRUE(oneri);
    arama->setFocus();
    QTest::keyClick(arama, Qt::Key_Tab);
    ASSERT_TRUE(oneri->hasFocus());
    QTest::keyClick(oneri, Qt::Key_Return);
    bekle();
    EXPECT_EQ(pencere->ders().ogretmenler, QStringList{q("f1")});
    EXPECT_TRUE(arama->hasFocus());

    tuslaYaz(arama, q("Banu"));
    bekle();
    auto* secenekler = gezgin.findChild<OneriListesi*>(q("ogretmenSecenekleri"));
    ASSERT_TRUE(secenekler && secenekler->acik());
    QTest::keyClick(arama, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arama->text().isEmpty(); }, 2000));
    EXPECT_EQ(pencere->ders().ogretmenler, (QStringList{q("f1"), q("f2")}));
    EXPECT_TRUE(arama->hasFocus());
    EXPECT_EQ(gezgin.rotalar().size(), 1);
}

// A press beside the editor closes it only while nothing in it has been changed.
TEST_F(DersPenceresiTesti, DisariBasmakDegisenPencereyiKapatmaz) {
    okul.dersler = {ders("d1", "Fizik", {q("a")}, {2})};
    // The point lies near the corner of the top route, which covers more than the dialog, so the
    // press falls beside the editor.
    const auto disariBas = [this] {
        QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(4, 4));
        bekle();
    };
    // A QPointer becomes null when the dialog is deleted, so it can still be asked about after
    // closing, where a plain pointer would dangle.
    QPointer<DersPenceresi> p = ac(okul.dersler[0]);
    disariBas();
    EXPECT_FALSE(acikMi(p)) << "unchanged: it closes";

    p = ac(okul.dersler[0]);
    tikla(cip(q("saat-4")));
    disariBas();
    ASSERT_TRUE(acikMi(p)) << "changed: the edit stays";
    EXPECT_EQ(seciliCipler(q("saat-")), QStringList{q("4")});
    // The edit lives in the draft only. The stored lesson keeps its block of 2 until the confirm
    // button is pressed, and then gets 2+2, the default split of 4 hours.
    EXPECT_EQ(okul.dersler[0].bloklar, QList<int>{2});
    tikla(pencere->onayDugmesi());
    EXPECT_FALSE(acikMi(p));
    EXPECT_EQ(okul.dersler[0].bloklar, (QList<int>{2, 2}));

    p = ac(okul.dersler[0]);
    yaz("dersAdi", q("Kimya"));
    disariBas();
    ASSERT_TRUE(acikMi(p));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    bekle();
    EXPECT_FALSE(acikMi(p)) << "Escape still throws the edit away";
    EXPECT_EQ(okul.dersler[0].ad, q("Fizik"));
}

// A suggestion taken with nothing typed, by a click or the keys, is an edit too.
TEST_F(DersPenceresiTesti, OneriSecmekDuzenlemedirDisariBasmakKapatmaz) {
    okul.ogretmenler = {Ogretmen{.id = q("f1"), .ad = q("Ali Fizikçi"), .brans = q("Fizik")}};
    // Each row names a field, its suggestion list and whether the suggestion is taken by keys or
    // by a click.
    const struct {
        const char* alan;
        const char* liste;
        bool tuslarla;
    } durumlar[] = {{"ogretmenArama", "ogretmenSecenekleri", false},
                    {"ogretmenArama", "ogretmenSecenekleri", true},
                    {"dersAdi", "adOnerileri", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.alan) + (d.tuslarla ? " keys" : " click"));
        QPointer<DersPenceresi> p = ac();
        QLineEdit* alani = alan(d.alan);
        alani->clear();
        // A click into the empty field is enough to open its list; no text is needed.
        tikla(alani);
        auto* liste = gezgin.findChild<OneriListesi*>(q(d.liste));
        ASSERT_TRUE(liste && liste->acik());
        if (d.tuslarla) {
            QTest::keyClick(alani, Qt::Key_Down);
            QTest::keyClick(alani, Qt::Key_Return);
        } else {
            auto* satirlar = liste->findChild<QListWidget*>();
            // The item's rectangle is in the coordinates of the list's viewport, so it is mapped
            // to the navigator. The click is sent to the window rather than to the list, so it
            // reaches the row only if the list really lies on top at that point.
            const QPoint yer = satirlar->visualItemRect(satirlar->item(0)).center();
            QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, {},
                              satirlar->viewport()->mapTo(&gezgin, yer));
        }
        bekle();
        EXPECT_TRUE(p->duzenlendiMi());
        QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(4, 4));
        bekle();
        ASSERT_TRUE(acikMi(p));
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// The section of the classes taught together is a Tab stop after the room, opened and closed by Space
// or Enter like a click, without saving the dialog.
TEST_F(DersPenceresiTesti, BirlikteIslenenBolumKlavyeyleAcilir) {
    // The drop-down exists only if there is a room, and the test starts its Tab from there.
    okul.derslikler = {Derslik{.id = q("m1"), .ad = q("Lab")}};
    ac();
    auto* derslik = pencere->findChild<QComboBox*>(q("derslikSecimi"));
    ASSERT_NE(derslik, nullptr);
    derslik->setFocus(Qt::TabFocusReason);
    QTest::keyClick(derslik, Qt::Key_Tab);
    bekle();  // the dialog scrolls the section into view
    auto* baslik = pencere->findChild<QWidget*>(q("birlesikBaslik"));
    ASSERT_EQ(QApplication::focusWidget(), baslik);
    EXPECT_TRUE(halkaCizili(baslik));
    QTest::keyClick(baslik, Qt::Key_Space);
    bekle();
    EXPECT_TRUE(cip(q("sinif-a"))->isVisible());
    QTest::keyClick(baslik, Qt::Key_Return);
    bekle();
    EXPECT_FALSE(cip(q("sinif-a"))->isVisible());
    EXPECT_EQ(gezgin.rotalar().size(), 1);
    EXPECT_TRUE(okul.dersler.isEmpty());
}

// The row of suggested teachers keeps its room while it is empty: the room drop-down under it stays
// where the user aims at it as suggestions come and go.
TEST_F(DersPenceresiTesti, OneriSatiriGelipGidinceDerslikSecimiYerindeKalir) {
    okul.derslikler = {Derslik{.id = q("m1"), .ad = q("Fizik laboratuvarı")}};
    okul.ogretmenler = {Ogretmen{.id = q("f1"), .ad = q("Ali Fizikçi"), .brans = q("Fizik")}};
    ac();
    // Waits first, so that pending layout work is done, then measures the top of the drop-down in
    // the navigator's coordinates. A shift caused by scrolling would therefore show up as well.
    const auto yeri = [&] {
        bekle();
        return pencere->findChild<QComboBox*>(q("derslikSecimi"))->mapTo(&gezgin, QPoint(0, 0)).y();
    };
    const int onerisiz = yeri();
    ASSERT_TRUE(alan("dersAdi")->hasFocus());
    tuslaYaz(alan("dersAdi"), q("Fizik"));
    bekle();
    ASSERT_NE(cip(q("oneri-f1")), nullptr);
    ASSERT_TRUE(cip(q("oneri-f1"))->isVisible());
    EXPECT_EQ(yeri(), onerisiz);
    // Selecting everything first makes the typed name replace the old one. No teacher fits Tarih,
    // so the suggestion has to go.
    QTest::keyClick(alan("dersAdi"), Qt::Key_A, Qt::ControlModifier);
    tuslaYaz(alan("dersAdi"), q("Tarih"));
    bekle();
    ASSERT_EQ(alan("dersAdi")->text(), q("Tarih"));
    EXPECT_EQ(cip(q("oneri-f1")), nullptr);
    EXPECT_EQ(yeri(), onerisiz);
}

// Six teachers of long names suit the lesson: their suggestions would take more than a row. Each key
// of its name leaves every control where it was, the suggestions shown are whole, and the next
// opening puts the controls where the first did.
TEST_F(DersPenceresiTesti, AdYazilirkenVeYenidenAcilincaDenetimlerYerindeKalir) {
    for (int i = 0; i < 6; ++i)
        okul.ogretmenler << Ogretmen{.id = QStringLiteral("f%1").arg(i),
                                     .ad = QStringLiteral("Abdurrahman Karamustafaoğlu %1").arg(i),
                                     .brans = q("Fizik")};
    ac();
    const std::map<std::string, std::string> ilk = denetimYerleri(pencere, q("oneri-"));
    // Makes sure that the name field is among the measured controls. Without this, a map that came
    // back empty would equal every later one and the comparisons would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(ilk, [](const auto& yer) { return yer.first.ends_with(" dersAdi"); }));
    QString yazilan;
    for (const QChar harf : q("Fizik")) {
        yazilan += harf;
        tuslaYaz(alan("dersAdi"), QString(harf));
        bekle();
        EXPECT_EQ(denetimYerleri(pencere, q("oneri-")), ilk) << yazilan.toStdString();
    }
    int gorunen = 0;
    for (Cip* c : pencere->findChildren<Cip*>()) {
        if (!c->objectName().startsWith(q("oneri-")) || !c->isVisible()) continue;
        ++gorunen;
        // The chip's place is taken relative to its parent, and the parent must contain all of it;
        // a chip cut off at the edge of the row fails here.
        const QRect yer(c->mapTo(c->parentWidget(), QPoint(0, 0)), c->size());
        EXPECT_TRUE(c->parentWidget()->rect().contains(yer)) << c->text().toStdString();
    }
    // The loop skips hidden chips, so at least one must have been visible for its check to mean
    // something.
    EXPECT_GE(gorunen, 1);
    // A split that cannot be is told under its field, in room the field keeps for it.
    yaz("dagilimAlani", q("+"));
    bekle();
    ASSERT_FALSE(mesaj().isEmpty());
    EXPECT_EQ(denetimYerleri(pencere, q("oneri-")), ilk) << "a refused split";
    tikla(pencere->vazgecDugmesi());
    bekle();
    ac();
    EXPECT_EQ(denetimYerleri(pencere, q("oneri-")), ilk) << "the next opening";
}

// A split typed key by key changes the weekly hours and with them the suggested splits: the field typed in
// keeps the focus and its place, nothing else moves, and the suggestions shown are whole in their row.
TEST_F(DersPenceresiTesti, BolunusYazilirkenAlanVeDenetimlerYerindeKalir) {
    // The positions are first measured with the field empty, then after each key. The text passes
    // through half-typed states such as "2+", and its sixth block goes over the limit of 5, so the
    // message and the save state change on the way too. The draft ends at 11 hours: five blocks of
    // 2 and one of 1.
    ac();
    yaz("dersAdi", q("Fizik"));
    QLineEdit* alani = alan("dagilimAlani");
    alani->setFocus();
    alani->selectAll();
    QTest::keyClick(alani, Qt::Key_Backspace);
    bekle();
    const std::map<std::string, std::string> ilk = denetimYerleri(pencere, q("dagilim-"));
    QString yazilan;
    for (const QChar harf : q("2+2+2+2+2+1")) {
        yazilan += harf;
        tuslaYaz(alani, QString(harf));
        bekle();
        EXPECT_EQ(denetimYerleri(pencere, q("dagilim-")), ilk) << yazilan.toStdString();
        EXPECT_TRUE(alani->hasFocus()) << yazilan.toStdString();
        for (Cip* c : pencere->findChildren<Cip*>()) {
            if (!c->objectName().startsWith(q("dagilim-")) || !c->isVisible()) continue;
            const QRect yer(c->mapTo(c->parentWidget(), QPoint(0, 0)), c->size());
            EXPECT_TRUE(c->parentWidget()->rect().contains(yer)) << c->text().toStdString();
        }
    }
    EXPECT_EQ(pencere->ders().saat(), 11);
}

// Choosing the lesson's teachers from the suggestions leaves the controls where they were: the row of the
// chosen ones keeps a row's room while it is empty.
TEST_F(DersPenceresiTesti, OgretmenSecilinceDenetimlerYerindeKalir) {
    // Two teachers who both fit the lesson are chosen in turn, so the suggestions run empty while
    // the row of chosen ones fills up.
    for (int i = 0; i < 2; ++i)
        okul.ogretmenler << Ogretmen{.id = QStringLiteral("f%1").arg(i),
                                     .ad = QStringLiteral("Ali Can %1").arg(i),
                                     .brans = q("Fizik")};
    ac();
    yaz("dersAdi", q("Fizik"));
    bekle();
    // Leaves out the chips of chosen teachers, which are meant to appear, and cuts each key up to
    // its first space, so that controls are compared by the rest of the key. A key without a space
    // stays whole, because npos + 1 wraps to 0.
    const auto yerler = [this] {
        std::map<std::string, std::string> sonuc;
        for (const auto& [ad, yer] : denetimYerleri(pencere, q("oneri-")))
            if (ad.find(" ogretmen-") == std::string::npos) sonuc[ad.substr(ad.find(' ') + 1)] = yer;
        return sonuc;
    };
    const std::map<std::string, std::string> ilk = yerler();
    for (const char* id : {"f0", "f1"}) {
        ASSERT_NE(cip(q("oneri-") + q(id)), nullptr) << id;
        tikla(cip(q("oneri-") + q(id)));
        bekle();
        // Checks that the click really chose the teacher; otherwise unchanged positions would say
        // nothing.
        ASSERT_TRUE(cip(q("ogretmen-") + q(id))) << id;
        EXPECT_EQ(yerler(), ilk) << id;
    }
}

}  // namespace

/*
 * Drives the dialog that adds, edits and deletes one teacher, through the same keys and clicks a
 * user would make. A test fills the school, opens the dialog with an id or with none for a new
 * teacher, works its controls, then checks two places: the dialog's own edited copy, and the
 * school, which changes on a save or a confirmed delete. Much of the code is about the keyboard:
 * who gets Enter when the suggestion list is open, when the grid has the focus, or when there is
 * nothing to save yet. Undo is checked through the shared state object.
 */
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "bilesenler/anahtar_satiri.h"
#include "bilesenler/kapali_izgara.h"
#include "bilesenler/oneri_listesi.h"
#include "bilesenler/salter.h"
#include "genel_sayfasi_yardimci.h"
#include "sinif_yardimci.h"
#include "veri/anahtarlar.h"

namespace {

class OgretmenPenceresiTesti : public KayitPenceresiTesti<OgretmenPenceresi, Ogretmen, &Okul::ogretmen> {
protected:
    // Gives each lesson the short name "MAT", which the summary line of the dialog prints, and
    // takes the teachers as ids, so a test can share a lesson between two of them.
    Ders dersi(const QString& id, QStringList siniflar, int saat, QStringList ogretmenler) {
        Ders d = ders(id, std::move(siniflar), saat);
        d.kisa = QStringLiteral("MAT");
        d.ogretmenler = std::move(ogretmenler);
        return d;
    }

    QLineEdit* alan(const char* ad) const { return pencere->findChild<QLineEdit*>(QString::fromUtf8(ad)); }
    QComboBox* enFazla() const { return pencere->findChild<QComboBox*>(QStringLiteral("gunlukEnFazla")); }
    // Searched from the navigator and not from the dialog, unlike the other controls here.
    OneriListesi* bransListesi() const {
        return gezgin.findChild<OneriListesi*>(QStringLiteral("bransOnerileri"));
    }
    // The branch suggestions on screen; none while the list is closed.
    QStringList oneriler() const {
        QStringList s;
        if (bransListesi()->acik())
            for (const Oneri& o : bransListesi()->oneriler()) s << o.metin;
        return s;
    }
    // Reads the item texts in order, so a test can compare the whole set of choices and their
    // sequence at once.
    QStringList secenekler() const {
        QStringList s;
        for (int i = 0; i < enFazla()->count(); ++i) s << enFazla()->itemText(i);
        return s;
    }
};

TEST_F(OgretmenPenceresiTesti, YeniOgretmenKirpilarakKaydedilirTekAdim) {
    okul.ogretmenler << ogretmen("o1", "Eski Hoca");
    ac();
    EXPECT_TRUE(pencere->duzenlenen().id.startsWith(u'o'));
    EXPECT_TRUE(alan("ogretmenAdi")->hasFocus());
    EXPECT_EQ(pencere->findChild<QPushButton*>(QStringLiteral("ogretmeniSil")), nullptr);
    EXPECT_EQ(pencere->findChild<QLabel*>(QStringLiteral("girdigiDersler")), nullptr);
    // Spaces alone do not count as a name, so the confirm button must stay disabled.
    tuslaYaz(alan("ogretmenAdi"), QStringLiteral("   "));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    alan("ogretmenAdi")->clear();
    // Trimming takes the outer spaces and leaves the inner ones: the double space between the two
    // words is still there in the saved name.
    tuslaYaz(alan("ogretmenAdi"), QStringLiteral("  Ayşe  Yılmaz "));
    tuslaYaz(alan("ogretmenBransi"), QStringLiteral(" Fizik "));
    // The id is read before the save to show that the stored teacher keeps the one the dialog gave
    // it at the start.
    const QString id = pencere->duzenlenen().id;
    kaydet();
    EXPECT_FALSE(acikMi(pencere));
    ASSERT_EQ(okul.ogretmenler.size(), 2);
    EXPECT_EQ(okul.ogretmenler[1].id, id);
    EXPECT_EQ(okul.ogretmenler[1].ad, QStringLiteral("Ayşe  Yılmaz"));
    EXPECT_EQ(okul.ogretmenler[1].brans, QStringLiteral("Fizik"));
    // One undo removes the new teacher and leaves nothing more to undo, so the whole save is a
    // single step.
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.ogretmenler.size(), 1);
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(OgretmenPenceresiTesti, BransOnerileriTurkceSuzulurVeTekrarlanmaz) {
    // The same branch reaches the list from three sides: the defaults, this field of the school,
    // and a teacher whose text has spaces around it. Trimming must come before the comparison, or
    // the padded one would show as a second entry.
    okul.alanlar << Alan{QStringLiteral("BT"), QStringLiteral("Bilişim Teknolojileri")};
    okul.ogretmenler << ogretmen("o1", "Ali", " Bilişim Teknolojileri ") << ogretmen("o2", "Veli", "Zooloji")
                     << ogretmen("o3", "Can");
    ac(QStringLiteral("o3"));
    alan("ogretmenBransi")->setFocus();
    QTest::mouseClick(alan("ogretmenBransi"), Qt::LeftButton);
    EXPECT_EQ(oneriler().size(), 20) << "the 19 defaults and the school's own branch, each once";
    EXPECT_EQ(oneriler().count(QStringLiteral("Bilişim Teknolojileri")), 1);
    EXPECT_EQ(oneriler().last(), QStringLiteral("Zooloji"));
    // Both spellings must give the same list. Under Turkish rules the capital of i is İ, so "BİL"
    // folds to "bil"; a match may also start at a later word, as in "Sağlık Bilgisi".
    for (const QString& yazilan : {QStringLiteral("BİL"), QStringLiteral("bil")}) {
        alan("ogretmenBransi")->clear();
        tuslaYaz(alan("ogretmenBransi"), yazilan);
        EXPECT_EQ(oneriler(), (QStringList{"Bilişim Teknolojileri", "Sağlık Bilgisi"}))
            << yazilan.toStdString();
    }
    // After typing, Enter takes the first suggestion without an arrow key. Compare the list opened
    // by a click on an empty field, where nothing is highlighted.
    QTest::keyClick(alan("ogretmenBransi"), Qt::Key_Return);
    EXPECT_EQ(alan("ogretmenBransi")->text(), QStringLiteral("Bilişim Teknolojileri"));
    EXPECT_EQ(pencere->duzenlenen().brans, QStringLiteral("Bilişim Teknolojileri"));

    alan("ogretmenBransi")->clear();
    tuslaYaz(alan("ogretmenBransi"), QStringLiteral("Kim"));
    auto* liste = bransListesi()->findChild<QListWidget*>();
    ASSERT_EQ(liste->count(), 1);
    // A click on an item has to go to the viewport, because visualItemRect() gives its rectangle
    // in viewport coordinates.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(pencere->duzenlenen().brans, QStringLiteral("Kimya"));
}

// The branch list comes only when asked for, takes nothing the user did not choose, and goes under
// the delete confirmation.
TEST_F(OgretmenPenceresiTesti, BransListesiYalnizIsteninceAcilir) {
    okul.ogretmenler << ogretmen("o1", "Ali Kaya");
    ac(QStringLiteral("o1"));
    EXPECT_FALSE(bransListesi()->acik()) << "not at the start";
    alan("ogretmenAdi")->setFocus();
    tuslaYaz(alan("ogretmenAdi"), QStringLiteral("n"));
    EXPECT_FALSE(bransListesi()->acik()) << "not while the name is typed";
    QTest::keyClick(alan("ogretmenAdi"), Qt::Key_Tab);
    ASSERT_TRUE(alan("ogretmenBransi")->hasFocus());
    EXPECT_FALSE(bransListesi()->acik()) << "not when the focus arrives";
    QTest::keyClick(alan("ogretmenBransi"), Qt::Key_Return);
    EXPECT_EQ(alan("ogretmenBransi")->text(), QString()) << "Enter in the empty field takes nothing";
    EXPECT_EQ(pencere->duzenlenen().brans, QString());

    QTest::mouseClick(alan("ogretmenBransi"), Qt::LeftButton);
    ASSERT_TRUE(bransListesi()->acik());
    QTest::keyClick(alan("ogretmenBransi"), Qt::Key_Return);
    EXPECT_EQ(pencere->duzenlenen().brans, QString()) << "nothing highlighted, nothing taken";

    QTest::mouseClick(alan("ogretmenBransi"), Qt::LeftButton);
    ASSERT_TRUE(bransListesi()->acik());
    tikla(QStringLiteral("ogretmeniSil"));
    EXPECT_FALSE(bransListesi()->acik());
    ASSERT_EQ(gezgin.rotalar().size(), 3) << "the confirmation is open";
    // The confirmation is the top route, so this closes the question and not the dialog below it.
    gezgin.ustRota()->kapat();
    bekle();
}

TEST_F(OgretmenPenceresiTesti, GunlukSinirSecenekleriGunUzunlugunaGore) {
    // The choices run from 2 to one less than the length of the day, after the entry for no limit.
    // A day of 8 hours ends at 7, a day of 5 at 4.
    const QList<std::pair<int, QStringList>> durumlar = {
        {8, {"Sınır yok", "2 ders", "3 ders", "4 ders", "5 ders", "6 ders", "7 ders"}},
        {5, {"Sınır yok", "2 ders", "3 ders", "4 ders"}},
    };
    for (const auto& [saat, beklenen] : durumlar) {
        okul.saatSayisi = saat;
        ac();
        EXPECT_EQ(secenekler(), beklenen) << saat;
    }
}

TEST_F(OgretmenPenceresiTesti, UlasilamayanSinirSinirYokGorunurDokunulmadikcaKalir) {
    Ogretmen o = ogretmen("o1", "Ali Kaya");
    // No entry of the box stands for 8, so it falls back to the text for no limit. The save must
    // not write that fallback over the stored value while the user has left the box alone.
    o.gunlukEnFazla = 8;
    okul.ogretmenler << o;
    ac(QStringLiteral("o1"));
    EXPECT_EQ(enFazla()->currentText(), QStringLiteral("Sınır yok"));
    kaydet();
    EXPECT_EQ(okul.ogretmenler[0].gunlukEnFazla, 8);
}

TEST_F(OgretmenPenceresiTesti, TercihlerVeKapaliSaatlerKaydedilir) {
    okul.ogretmenler << ogretmen("o1", "Ali Kaya", "Fizik");
    ac(QStringLiteral("o1"));
    QTest::mouseClick(pencere->findChild<AnahtarSatiri*>(QStringLiteral("bosGunIster"))->dugme(),
                      Qt::LeftButton);
    // Index 0 is no limit and the lessons start at 2, so index 3 stands for 4 lessons, the value
    // checked after the save.
    enFazla()->setCurrentIndex(3);
    // QComboBox emits activated() for a choice made by the user and not for setCurrentIndex(), so
    // the test emits it by hand to play the user's part.
    emit enFazla()->activated(3);
    tikla(QStringLiteral("kapaliHucre-1-0"));
    kaydet();
    const Ogretmen& k = okul.ogretmenler[0];
    EXPECT_TRUE(k.bosGunIster);
    EXPECT_EQ(k.gunlukEnFazla, 4);
    EXPECT_EQ(k.kapali, std::set<int>{hucreKodu(1, 0)});
    EXPECT_EQ(k.ad, QStringLiteral("Ali Kaya"));
}

TEST_F(OgretmenPenceresiTesti, GirdigiDerslerSatiri) {
    okul.siniflar << sinif("a", "9-A") << sinif("b", "9-B") << sinif("c", "9-C");
    okul.ogretmenler << ogretmen("o1", "Ali Kaya");
    // The third lesson belongs to another teacher and must stay out of both the list and the
    // total. The second is taught to two classes together and its hours count once: 6 + 6 = 12,
    // not 18.
    okul.dersler << dersi("d1", {"a"}, 6, {"o1"}) << dersi("d2", {"b", "c"}, 6, {"o1"})
                 << dersi("d3", {"a", "yok"}, 2, {"o2"});
    ac(QStringLiteral("o1"));
    auto* satir = pencere->findChild<QLabel*>(QStringLiteral("girdigiDersler"));
    ASSERT_NE(satir, nullptr);
    EXPECT_TRUE(
        satir->text().contains(QStringLiteral("Girdiği dersler: MAT 9-A, MAT 9-B+9-C — toplam 12 saat")))
        << satir->text().toStdString();
}

TEST_F(OgretmenPenceresiTesti, SilmekDerslerdenNobettenMuafiyettenVeIstektenCikarir) {
    okul.siniflar << sinif("a", "9-A");
    okul.ogretmenler << ogretmen("o1", "Ali Kaya") << ogretmen("o2", "Veli Can");
    // Covers a lesson with this teacher alone, one shared with a colleague, and a second one
    // alone, so the checks can tell removing an id from removing a lesson.
    okul.dersler << dersi("d1", {"a"}, 2, {"o1"}) << dersi("d2", {"a"}, 2, {"o1", "o2"})
                 << dersi("d3", {"a"}, 2, {"o1"});
    okul.nobet.ekle(QStringLiteral("0-y1"), {QStringLiteral("o2"), QStringLiteral("o1")});
    okul.nobetMuaf.ekle(QStringLiteral("o1"), QStringLiteral("idareci"));
    okul.nobetIstekli.ekle(QStringLiteral("o1"), NobetIstegi{.gun = 2, .yer = std::nullopt});
    // A full copy by value. Answering no must leave the school equal to it, with the dialog still
    // open for a second try.
    const Okul once = okul;
    onaylari(false);
    ac(QStringLiteral("o1"));
    tikla(QStringLiteral("ogretmeniSil"));
    ASSERT_EQ(sorulanlar.size(), 1);
    EXPECT_EQ(sorulanlar[0].baslik, QStringLiteral("Öğretmen silinsin mi?"));
    EXPECT_EQ(sorulanlar[0].metin,
              QStringLiteral("\"Ali Kaya\" silinecek. Girdiği 3 ders öğretmensiz kalacak."));
    EXPECT_TRUE(acikMi(pencere));
    EXPECT_EQ(okul, once);

    onaylari(true);
    tikla(QStringLiteral("ogretmeniSil"));
    EXPECT_FALSE(acikMi(pencere));
    ASSERT_EQ(okul.ogretmenler.size(), 1);
    EXPECT_EQ(okul.dersler.size(), 3);
    // The lessons themselves survive the delete: the first is left with an empty list of teachers,
    // the second keeps the colleague. The duty entry likewise keeps its other name.
    EXPECT_TRUE(okul.dersler[0].ogretmenler.isEmpty());
    EXPECT_EQ(okul.dersler[1].ogretmenler, QStringList{"o2"});
    EXPECT_EQ(*okul.nobet.bul(QStringLiteral("0-y1")), QStringList{"o2"});
    EXPECT_FALSE(okul.nobetMuaf.icerir(QStringLiteral("o1")));
    EXPECT_FALSE(okul.nobetIstekli.icerir(QStringLiteral("o1")));
    // A single undo brings back the teacher and the links from the lessons together, so the delete
    // is one step in the history.
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.ogretmenler, once.ogretmenler);
    EXPECT_EQ(okul.dersler, once.dersler);
}

TEST_F(OgretmenPenceresiTesti, DerssizOgretmenSilmeSorusuTekCumle) {
    okul.ogretmenler << ogretmen("o1", "Ali Kaya");
    onaylari(false);
    ac(QStringLiteral("o1"));
    tikla(QStringLiteral("ogretmeniSil"));
    ASSERT_EQ(sorulanlar.size(), 1);
    EXPECT_EQ(sorulanlar[0].metin, QStringLiteral("\"Ali Kaya\" silinecek."));
}

TEST_F(OgretmenPenceresiTesti, KapatmakOkuluOlduguGibiBirakir) {
    okul.ogretmenler << ogretmen("o1", "Ali Kaya", "Fizik");
    const Okul once = okul;
    ac(QStringLiteral("o1"));
    // From here on the name, the branch, the free day switch, the daily limit and one hour of the
    // grid are all changed, so a control that wrote straight to the school would break the
    // comparison with the copy.
    alan("ogretmenAdi")->setText(QStringLiteral("Başka"));
    tuslaYaz(alan("ogretmenBransi"), QStringLiteral("x"));
    QTest::mouseClick(pencere->findChild<AnahtarSatiri*>(QStringLiteral("bosGunIster"))->dugme(),
                      Qt::LeftButton);
    enFazla()->setCurrentIndex(2);
    emit enFazla()->activated(2);
    tikla(QStringLiteral("kapaliHucre-0-0"));
    QTest::mouseClick(pencere->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    EXPECT_EQ(okul, once);
    EXPECT_FALSE(durum->geriAlinabilir());
}

// Enter in a filled field saves: in the name, and in the branch unless it takes the highlighted
// suggestion there.
TEST_F(OgretmenPenceresiTesti, DoluAlandaEnterKaydeder) {
    ac();
    tuslaYaz(alan("ogretmenAdi"), QStringLiteral("Ayşe Yılmaz"));
    QTest::keyClick(alan("ogretmenAdi"), Qt::Key_Return);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    ASSERT_EQ(okul.ogretmenler.size(), 1);
    const QString id = okul.ogretmenler[0].id;

    ac(id);
    // The focus is set without a click, since a click in this field opens the list by itself. Here
    // the typing and the Down key have to do it.
    alan("ogretmenBransi")->setFocus(Qt::TabFocusReason);
    tuslaYaz(alan("ogretmenBransi"), QStringLiteral("Fiz"));
    QTest::keyClick(alan("ogretmenBransi"), Qt::Key_Down);
    ASSERT_TRUE(bransListesi()->acik());
    QTest::keyClick(alan("ogretmenBransi"), Qt::Key_Return);
    bekle();
    ASSERT_TRUE(acikMi(pencere)) << "the first Enter takes the suggestion";
    EXPECT_EQ(alan("ogretmenBransi")->text(), QStringLiteral("Fizik"));
    QTest::keyClick(alan("ogretmenBransi"), Qt::Key_Return);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    EXPECT_EQ(okul.ogretmen(id)->brans, QStringLiteral("Fizik"));
}

// A branch typed out whole: the list offers only what the field already holds, so the first Enter saves.
TEST_F(OgretmenPenceresiTesti, TamYazilanBranstaIlkEnterKaydeder) {
    ac();
    tuslaYaz(alan("ogretmenAdi"), QStringLiteral("Ayşe Yılmaz"));
    QTest::keyClick(alan("ogretmenAdi"), Qt::Key_Tab);
    ASSERT_TRUE(alan("ogretmenBransi")->hasFocus());
    tuslaYaz(alan("ogretmenBransi"), QStringLiteral("Fizik"));
    ASSERT_TRUE(bransListesi()->acik());
    // The highlighted entry equals the text in the field, so taking it would change nothing and
    // Enter is free to save. With "Fiz" in the field the same key would first take the suggestion.
    ASSERT_EQ(oneriler().value(bransListesi()->vurgulu()), QStringLiteral("Fizik"));
    QTest::keyClick(alan("ogretmenBransi"), Qt::Key_Return);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    ASSERT_EQ(okul.ogretmenler.size(), 1);
    EXPECT_EQ(okul.ogretmenler[0].brans, QStringLiteral("Fizik"));
}

// In the grid Space toggles an hour and Enter saves the dialog, on a cell and on a header alike; the
// closed hours stay as they were.
TEST_F(OgretmenPenceresiTesti, IzgaradaEnterKaydederSaatDegistirmez) {
    Ogretmen o = ogretmen("o1", "Ali Kaya");
    o.kapali = {hucreKodu(0, 1)};
    okul.ogretmenler << o;
    // The first round presses Enter on an hour cell, the second goes Up from it to a header. Both
    // work on the same stored teacher, one after the other.
    for (const int yukari : {0, 1}) {
        ac(QStringLiteral("o1"));
        alan("ogretmenAdi")->setFocus(Qt::TabFocusReason);
        // Focus that arrives by Tab selects the whole text of a QLineEdit. End drops that
        // selection, so the letter is added to the name and does not replace it.
        QTest::keyClick(alan("ogretmenAdi"), Qt::Key_End);
        tuslaYaz(alan("ogretmenAdi"), QStringLiteral("x"));
        // The limit of 40 ends the walk if Tab never reaches the grid; the check after the loop
        // then fails, where an open loop would hang.
        for (int i = 0; i < 40 && !QApplication::focusWidget()->objectName().startsWith(u"kapaliHucre-"); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget()->objectName().startsWith(u"kapaliHucre-"));
        if (yukari) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        ASSERT_TRUE(halkaCizili(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        bekle();
        EXPECT_FALSE(acikMi(pencere)) << yukari;
        EXPECT_EQ(okul.ogretmen(QStringLiteral("o1"))->kapali, o.kapali) << yukari;
    }
    // Each round added one letter, so two of them prove that both saves reached the school and
    // that neither Enter was merely swallowed.
    EXPECT_EQ(okul.ogretmen(QStringLiteral("o1"))->ad, QStringLiteral("Ali Kayaxx"));
}

// With nothing to save yet (no name), Enter on a cell toggles nothing either.
TEST_F(OgretmenPenceresiTesti, KaydedilemezkenEnterSaatDegistirmez) {
    ac();
    ASSERT_FALSE(pencere->onayDugmesi()->isEnabled());
    alan("ogretmenAdi")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40 && !QApplication::focusWidget()->objectName().startsWith(u"kapaliHucre-"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget()->objectName().startsWith(u"kapaliHucre-"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    bekle();
    ASSERT_TRUE(acikMi(pencere));
    // The edited copy is checked, since nothing was saved. Space on the same cell then shows that
    // the cell did have the focus and that its keys work.
    EXPECT_TRUE(pencere->duzenlenen().kapali.empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(pencere->duzenlenen().kapali.size(), 1u) << "Space picks";
}

// "Hepsini aç" pressed from the keyboard leaves the screen; the focus stays in the grid beside it, so
// the next Space does not reach "Vazgeç" and throw the edit away.
TEST_F(OgretmenPenceresiTesti, HepsiniAcGidinceOdakIzgaradaKalir) {
    Ogretmen o = ogretmen("o1", "Ali Kaya");
    o.kapali = {hucreKodu(0, 1)};
    okul.ogretmenler << o;
    ac(QStringLiteral("o1"));
    auto* hepsi = pencere->findChild<QPushButton*>(QStringLiteral("hepsiniAc"));
    ASSERT_TRUE(hepsi->isVisible());
    hepsi->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hepsi, Qt::Key_Space);
    bekle();
    EXPECT_FALSE(hepsi->isVisible());
    EXPECT_TRUE(pencere->duzenlenen().kapali.empty());
    // Hiding a focused widget makes Qt move the focus on, so where it lands has to be checked. It
    // may also be null, hence the check before the name is read.
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    EXPECT_TRUE(odak->objectName().startsWith(QStringLiteral("kapaliHucre-")))
        << odak->objectName().toStdString();
    EXPECT_TRUE(halkaCizili(odak));

    QTest::keyClick(odak, Qt::Key_Space);
    bekle();
    EXPECT_TRUE(acikMi(pencere));
    EXPECT_EQ(pencere->duzenlenen().kapali.size(), 1u) << "the focused hour is closed";
}

// "Hepsini aç" comes with the first closed hour into room kept for it: the dialog, its grid and its
// buttons stay where the user saw them, at a small window and a large one.
TEST_F(OgretmenPenceresiTesti, HepsiniAcGelincePencereYerindeKalir) {
    okul.ogretmenler << ogretmen("o1", "Ali Kaya");
    for (const QSize boyut : {QSize(980, 640), QSize(1920, 1080)}) {
        gezgin.resize(boyut);
        ac(QStringLiteral("o1"));
        // Waits for the layout before it measures, and measures in the navigator's coordinates, so
        // a dialog that moves is caught as well as one that grows.
        const auto yeri = [&] {
            bekle();
            return QRect(pencere->mapTo(&gezgin, QPoint(0, 0)), pencere->size());
        };
        const QRect once = yeri();
        // This local name hides the fixture's kaydet() for the rest of the loop; no round saves.
        const QPoint kaydet = pencere->onayDugmesi()->mapTo(&gezgin, QPoint(0, 0));
        QTest::keyClick(&gezgin, Qt::Key_Tab);
        for (int i = 0; i < 40 && !QApplication::focusWidget()->objectName().startsWith(u"kapaliHucre-"); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget()->objectName().startsWith(u"kapaliHucre-"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_TRUE(pencere->findChild<QPushButton*>(QStringLiteral("hepsiniAc"))->isVisible());
        EXPECT_EQ(yeri(), once) << boyut.width();
        EXPECT_EQ(pencere->onayDugmesi()->mapTo(&gezgin, QPoint(0, 0)), kaydet) << boyut.width();
        // Closes the dialog so that the next size opens and measures its own.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

}  // namespace

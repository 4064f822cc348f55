/*
 * Drives the dialog that adds a grade's standard lessons to school classes, by simulated clicks
 * and keys, and checks the lessons, the notice and the undo state that result. A test first shapes
 * the school, then opens the dialog with `ac()`, which stores it in `pencere`; the helpers that
 * read or press rows, chips and buttons go through that pointer, so they work only after it is
 * set. Confirming writes the ticked rows into the chosen classes, and the tests then read the
 * school back.
 */
#include "ekranlar/dersler/meb_penceresi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "bilesenler/boyali_yazi.h"
#include "bilesenler/cip.h"
#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tanitim.h"
#include "dersler_yardimci.h"
#include "ekranlar/dersler/ders_parcalari.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/okul_ekrani.h"
#include "tema/stil_sayfasi.h"
#include "veri/sozluk.h"

namespace {

// The rows of grade 9 of an Anadolu school, as the dialog lists them.
constexpr int matematik = 1;
constexpr int fizik = 2;
constexpr int yabanciDil = 8;
// The last row of the table: its 13 rows have indexes 0 to 12. It is worth one hour, which the
// summary test uses to move the total by exactly one.
constexpr int rehberlik = 12;

// Fixture that finds the dialog's parts by object name, so a renamed widget shows up here as a
// null pointer rather than as a compile error.
class MebPenceresiTesti : public DerslerTesti {
protected:
    // The dialog guesses the school type from the name, so this one makes it open on the Anadolu
    // tables. A test that wants another guess sets `okul.ad` again before calling `ac()`.
    void SetUp() override {
        DerslerTesti::SetUp();
        okul.ad = q("Kadıköy Anadolu Lisesi");
    }

    // The dialog as the lessons page opens it for the class `sinifId`.
    MebPenceresi* ac(const char* sinifId = "a") {
        // The page is built on the first call only; a later call in the same test keeps it and
        // just switches to another class.
        if (!sayfa) {
            sayfa = new DerslerSayfasi(durumAc(), [](Bolum) {});
            gezgin.sayfaAc(sayfa);
            bekle();
        }
        sayfa->sinifSec(q(sinifId));
        bekle();
        auto* dugme = bul<QPushButton>(q("mebEkle"));
        // Existence is not enough, because the first button may be there but hidden. The second
        // one is what a school without lessons offers, as the test with four classes shows.
        if (!dugme || !dugme->isVisible()) dugme = bul<QPushButton>(q("mebEkleBos"));
        tikla(dugme);
        // Looked up afresh on each call, since a dialog closed earlier in the test is a different
        // object. The result is null if the press opened nothing.
        pencere = gezgin.findChild<MebPenceresi*>();
        return pencere;
    }
    void onayla() { tikla(pencere->onayDugmesi()); }

    // Null when the current table has no such row, which is what ends the count below.
    QWidget* satir(int i) const {
        return pencere->findChild<QWidget*>(QStringLiteral("mebSatiri-%1").arg(i));
    }
    // Relies on rows being numbered from 0 without gaps. A hidden row would still be found by its
    // name, so the count falls for a shorter table only if the surplus rows are no longer findable
    // under theirs.
    int satirSayisi() const {
        int n = 0;
        while (satir(n)) ++n;
        return n;
    }
    bool secili(int i) const { return satir(i)->findChild<QCheckBox*>(q("secili"))->isChecked(); }
    QList<int> seciliSatirlar() const {
        QList<int> sonuc;
        for (int i = 0; i < satirSayisi(); ++i)
            if (secili(i)) sonuc << i;
        return sonuc;
    }
    // The label is looked up in the row whatever its state, and its visibility carries the answer.
    // That also needs the dialog itself to be on screen, because a child of a hidden widget is not
    // visible.
    bool sinifta(int i) const { return satir(i)->findChild<Etiket*>(q("siniftaVar"))->isVisible(); }
    // May be null: a row with a fixed name need not have a drop-down.
    QComboBox* adSecimi(int i) const { return satir(i)->findChild<QComboBox*>(q("adSecimi")); }
    QString satirAdi(int i) const { return satir(i)->findChild<QLabel*>(q("satirAdi"))->text(); }
    QString satirYazisi(int i, const char* ad) const {
        return satir(i)->findChild<BoyaliYazi*>(q(ad))->metin();
    }
    // A press on the row's empty middle, away from its tick box and its name.
    void satiraBas(int i) { tikla(satir(i), QPoint(satir(i)->width() * 2 / 3, satir(i)->height() / 2)); }
    void kutuyaBas(int i) { tikla(satir(i)->findChild<QCheckBox*>(q("secili"))); }
    // Picks an entry with the arrow keys, as a user can without opening the list.
    void adSec(int i, const char* ad) {
        QComboBox* secim = adSecimi(i);
        // A failed ASSERT leaves only this helper, and the calling test carries on with the old
        // choice.
        ASSERT_TRUE(secim);
        const int hedef = secim->findText(q(ad));
        ASSERT_GE(hedef, 0);
        secim->setFocus();
        // Steps towards the target from either side, one key for each entry: from index 0 to index
        // 2 is two presses of Down. The index is read again on each turn, so the loop ends exactly
        // on the target.
        while (secim->currentIndex() != hedef)
            QTest::keyClick(secim, hedef > secim->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        bekle();
    }
    BolumluDugme* bolumlu(const char* ad) const { return pencere->findChild<BolumluDugme*>(q(ad)); }
    // The enum's value doubles as the position of its segment, so reordering the enum or the
    // segments breaks this helper.
    void turSec(OkulTuru tur) { tikla(bolumlu("okulTuru")->bolum(int(tur))); }
    // The segments start at grade 9: grade 11 is segment 11 - 9 = 2. Only 9 to 12 have a segment.
    void duzeySec(int duzey) { tikla(bolumlu("sinifDuzeyi")->bolum(duzey - 9)); }
    // Null when the class is not offered as a target, which one test uses to show that other
    // levels are left out.
    Cip* hedef(const char* id) const { return pencere->findChild<Cip*>(q("hedef-") + q(id)); }
    QPushButton* pencereDugmesi(const char* ad) const { return pencere->findChild<QPushButton*>(q(ad)); }
    QString bilgi() const { return pencere->findChild<QLabel*>(q("mebBilgisi"))->text(); }
    QLabel* ozet() const { return pencere->findChild<QLabel*>(q("mebOzeti")); }
    QString baslik() const { return pencere->findChild<QLabel*>(q("pencereBasligi"))->text(); }
    QStringList dersAdlari(const char* sinifId) const {
        QStringList adlar;
        for (const Ders& d : okul.sinifDersleri(q(sinifId))) adlar << d.ad;
        return adlar;
    }
    // Gives one class a lesson of its own, a single block of two hours unless told otherwise. The
    // tests call it before `ac()`, so the dialog meets the lesson when it opens.
    void ekle(const char* id, const char* ad, const char* sinifId, QList<int> bloklar = {2}) {
        okul.dersler.append(ders(id, ad, {q(sinifId)}, std::move(bloklar)));
    }

    DerslerSayfasi* sayfa = nullptr;
    // Good only while that dialog is open. After a confirm or a cancel it must be set again before
    // another helper is used.
    MebPenceresi* pencere = nullptr;
};

// The school's name leads to the science type and the class's grade 10 to segment 1. No lesson
// stands in the way, so all 14 rows come ticked and the toggle button already offers to untick
// them.
TEST_F(MebPenceresiTesti, FenLisesininOnuncuSinifiHepsiSeciliAcilir) {
    okul.ad = q("Ankara Fen Lisesi");
    ac("x");
    ASSERT_TRUE(pencere);
    EXPECT_EQ(baslik(), q("10-A için MEB tevrinesinden ders ekle"));
    EXPECT_EQ(bolumlu("okulTuru")->secili(), int(OkulTuru::fen));
    EXPECT_EQ(bolumlu("okulTuru")->bolum(int(OkulTuru::fen))->text(), q("Fen Lisesi"));
    EXPECT_EQ(bolumlu("sinifDuzeyi")->secili(), 1);
    EXPECT_EQ(satirSayisi(), 14);
    EXPECT_EQ(seciliSatirlar().size(), 14);
    EXPECT_TRUE(bilgi().startsWith(q("Bu düzeyde ayrıca 4 saat seçmeli ders var;")));
    EXPECT_EQ(pencereDugmesi("hepsiniSec")->text(), q("Hiçbirini seçme"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("14 dersi ekle"));
    // 10-A is alone at its level: there is nothing to pick.
    EXPECT_FALSE(pencereDugmesi("duzeyiSec"));
    EXPECT_EQ(satirAdi(0), q("Türk Dili ve Edebiyatı"));
    EXPECT_EQ(satirYazisi(0, "satirSaati"), q("5 saat"));
    // The blocks add up to the row's hours, 2 + 2 + 1 = 5, with the odd hour last.
    EXPECT_EQ(satirYazisi(0, "satirDagilimi"), q("2+2+1"));
    EXPECT_EQ(satirYazisi(matematik, "satirDagilimi"), q("2+2+2"));
}

// Two classes join the fixture's two of grade 9, so 13 rows for 4 classes make 52 lessons. This
// test opens the whole school screen, so it reads the result from `ekran` and not from the
// fixture's page.
TEST_F(MebPenceresiTesti, DokuzuncuSinifinDortSubesineTekAdimdaEklerCtrlZHepsiniKaldirir) {
    okul.siniflar.append(sinif("c", "9-C", 9));
    okul.siniflar.append(sinif("d", "9-D", 9));
    GeriAlKisayollari tuslar(&gezgin);
    bolumuAc(okul, Bolum::dersler);
    tikla(bul<QPushButton>(q("mebEkleBos")));
    pencere = gezgin.findChild<MebPenceresi*>();
    ASSERT_TRUE(pencere);
    EXPECT_EQ(bolumlu("okulTuru")->secili(), int(OkulTuru::anadolu));
    EXPECT_EQ(bolumlu("sinifDuzeyi")->secili(), 0);
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("13 dersi ekle"));
    tikla(pencereDugmesi("duzeyiSec"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("13 dersi 4 sınıfa ekle"));
    onayla();

    const Okul& o = *ekran->okul();
    ASSERT_EQ(o.dersler.size(), 52);
    // The expected rows come from the curriculum table itself, so the test follows the table's
    // names, hours and order when these are edited.
    const QList<MebDersi> satirlar = mebTevrineleri().value(OkulTuru::anadolu).value(9).dersler;
    for (const char* id : {"a", "b", "c", "d"}) {
        const QList<Ders> dersler = o.sinifDersleri(q(id));
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same number.
        ASSERT_EQ(dersler.size(), satirlar.size()) << id;
        for (int i = 0; i < satirlar.size(); ++i) {
            EXPECT_EQ(dersler[i].ad, satirlar[i].ad());
            EXPECT_EQ(dersler[i].kisa, dersKisaAdi(satirlar[i].ad()));
            EXPECT_EQ(dersler[i].saat(), satirlar[i].saat);
            // Each class gets its own lesson record holding just its own id. One record shared by
            // the four classes would give 13 lessons, not 52.
            EXPECT_EQ(dersler[i].siniflar, QStringList{q(id)});
        }
    }
    EXPECT_EQ(bildirim(), q("52 ders eklendi. Öğretmenleri seçmeyi unutmayın."));
    EXPECT_TRUE(bul<QPushButton>(q("bildirimEylemi")));

    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    bekle();
    EXPECT_TRUE(ekran->okul()->dersler.isEmpty());
    // A single undo emptied the list and nothing is left to undo, so the 52 lessons went in as one
    // step.
    EXPECT_FALSE(ekran->durum().geriAlinabilir());
}

// A lesson counts as present whatever its letter case, by Turkish rules, and also when the class
// shares it with another. Two of the 13 rows are therefore marked and left unticked, which leaves
// 11.
TEST_F(MebPenceresiTesti, SiniftaOlanSatirSeciliGelmezVeIkinciKezEklenmez) {
    ekle("d1", "matematik", "a");
    okul.dersler.append(ders("d2", "FİZİK", {q("b"), q("a")}, {2}));  // taught together with 9-B
    ac();
    EXPECT_EQ(seciliSatirlar().size(), 11);
    EXPECT_FALSE(secili(matematik));
    EXPECT_FALSE(secili(fizik));
    EXPECT_TRUE(sinifta(matematik));
    EXPECT_TRUE(sinifta(fizik));
    EXPECT_FALSE(sinifta(0));
    kutuyaBas(matematik);
    EXPECT_TRUE(secili(matematik));
    // The button counts ticks, not what will really be added: the hand-ticked row makes 12 here,
    // while the notice below reports 11.
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("12 dersi ekle"));
    onayla();
    QStringList matematikler;
    for (const QString& ad : dersAdlari("a"))
        if (trKucuk(ad) == q("matematik")) matematikler << ad;
    // The lesson that was there keeps its lower-case name, so it was neither replaced nor doubled.
    // With the 11 new ones the class has 2 + 11 = 13.
    EXPECT_EQ(matematikler, QStringList{q("matematik")});
    EXPECT_EQ(dersAdlari("a").size(), 13);
    EXPECT_EQ(bildirim(), q("11 ders eklendi. Öğretmenleri seçmeyi unutmayın."));
}

// The mark for a lesson already in the class follows the name now chosen in the drop-down. Class b
// has German, so its language row is unmarked on English and becomes marked once German is picked.
TEST_F(MebPenceresiTesti, SecilenDilEklenirEtiketSeciliAdiIzler) {
    ekle("d1", "Almanca", "b");
    ac("b");
    EXPECT_EQ(adSecimi(yabanciDil)->currentText(), q("İngilizce"));
    EXPECT_FALSE(sinifta(yabanciDil));
    adSec(yabanciDil, "Almanca");
    EXPECT_TRUE(sinifta(yabanciDil));
    EXPECT_TRUE(secili(yabanciDil));  // choosing a name leaves the tick alone
    // Closes without adding. The wait lets the closing finish before `ac()` searches for a dialog
    // again.
    gezgin.ustRota()->kapat();
    bekle();

    ac("a");
    adSec(yabanciDil, "Almanca");
    onayla();
    const QList<Ders> dersler = okul.sinifDersleri(q("a"));
    EXPECT_FALSE(dersAdlari("a").contains(q("İngilizce")));
    const auto almanca =
        std::find_if(dersler.begin(), dersler.end(), [](const Ders& d) { return d.ad == q("Almanca"); });
    ASSERT_NE(almanca, dersler.end());
    // The short name and the hours follow too: the short name comes from the chosen language, the
    // four hours from the row.
    EXPECT_EQ(almanca->kisa, q("ALM"));
    EXPECT_EQ(almanca->saat(), 4);
}

// With row 4 on English, two rows carry the same name. A class cannot get the same lesson twice,
// so 8 ticked rows give 7 lessons, with one English of two hours, and two classes make 14.
TEST_F(MebPenceresiTesti, OnIkideIkiDilSatiriAyniDilseSonrakiSaatKazanir) {
    okul.siniflar = {sinif("s", "12-A", 12), sinif("t", "12-B", 12)};
    ac("s");
    tikla(pencereDugmesi("duzeyiSec"));
    ASSERT_EQ(satirSayisi(), 8);
    adSec(4, "İngilizce");
    onayla();
    for (const char* id : {"s", "t"}) {
        const QList<Ders> dersler = okul.sinifDersleri(q(id));
        EXPECT_EQ(dersler.size(), 7) << id;
        int ingilizce = 0;
        for (const Ders& d : dersler)
            if (d.ad == q("İngilizce")) {
                ++ingilizce;
                EXPECT_EQ(d.saat(), 2);
            }
        EXPECT_EQ(ingilizce, 1);
        EXPECT_TRUE(dersAdlari(id).contains(inkilapTarihiAdi));
    }
    EXPECT_EQ(bildirim(), q("14 ders eklendi. Öğretmenleri seçmeyi unutmayın."));
}

// Class b has physics already, so one row for two classes adds one lesson, to class a. The button
// still speaks of two classes, since it counts targets; the notice counts what was added.
TEST_F(MebPenceresiTesti, YalnizEksikOlanSinifaEklerVeBirKezSayar) {
    ekle("d1", "Fizik", "b");
    ac();
    tikla(pencereDugmesi("hepsiniSec"));
    EXPECT_TRUE(seciliSatirlar().isEmpty());
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("Ekle"));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    satiraBas(fizik);
    tikla(hedef("b"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("1 dersi 2 sınıfa ekle"));
    onayla();
    EXPECT_EQ(dersAdlari("a"), QStringList{q("Fizik")});
    EXPECT_EQ(dersAdlari("b"), QStringList{q("Fizik")});
    EXPECT_EQ(bildirim(), q("1 ders eklendi. Öğretmenleri seçmeyi unutmayın."));
    tikla(bul<QPushButton>(q("bildirimEylemi")));
    EXPECT_TRUE(dersAdlari("a").isEmpty());
    // The undo took back only the new lesson; the one that class b had from the start remains.
    EXPECT_EQ(okul.dersler.size(), 1);
}

TEST_F(MebPenceresiTesti, HepsiZatenVarsaSifirBildirilir) {
    ekle("d1", "Fizik", "a");
    ac();
    // Physics is present and so unticked, which makes the first press fill in the missing tick.
    // Only the second press clears the rows.
    tikla(pencereDugmesi("hepsiniSec"));  // every row
    tikla(pencereDugmesi("hepsiniSec"));  // none
    kutuyaBas(fizik);
    onayla();
    EXPECT_FALSE(gezgin.findChild<MebPenceresi*>());
    EXPECT_EQ(dersAdlari("a"), QStringList{q("Fizik")});
    EXPECT_EQ(bildirim(), q("Eklenecek yeni ders yoktu; seçilen dersler zaten vardı."));
    // The confirm leaves an undo step even though it added no lesson.
    EXPECT_TRUE(durum->geriAlinabilir());
}

// The class the dialog was opened for is only the first choice of target. With no target the
// button is disabled and its text names no number of classes; with only b chosen, all 13 lessons
// go there and class a stays empty.
TEST_F(MebPenceresiTesti, HedeflerinHepsiKalkincaDugmeKapanirKendiSinifiKalkabilir) {
    ac();
    EXPECT_TRUE(hedef("a")->isChecked());
    EXPECT_FALSE(hedef("b")->isChecked());
    EXPECT_FALSE(hedef("x"));  // another level
    tikla(hedef("a"));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("13 dersi ekle"));
    tikla(hedef("b"));
    EXPECT_TRUE(pencere->onayDugmesi()->isEnabled());
    onayla();
    EXPECT_TRUE(dersAdlari("a").isEmpty());
    EXPECT_EQ(dersAdlari("b").size(), 13);
}

// The type last confirmed outranks the guess from the school's name: the second school is a
// science school, yet its dialog opens on the vocational type. A type picked and then cancelled is
// not remembered.
TEST_F(MebPenceresiTesti, OnaylananTurSonrakiPencereyeKalirVazgecDegistirmez) {
    ac();
    turSec(OkulTuru::meslek);
    EXPECT_TRUE(
        bilgi().startsWith(q("Alan ve dal (meslek) dersleri ile seçmeli dersler alana göre değişir;")));
    EXPECT_EQ(satirSayisi(), 11);
    onayla();
    EXPECT_EQ(sonMebTuru(), OkulTuru::meslek);

    // Another school, whose own guess would be a science school.
    const auto baska = std::make_shared<Okul>(
        Okul{.id = q("okul_fen"), .ad = q("Ankara Fen Lisesi"), .siniflar = {sinif("f", "11-F", 11)}});
    // A second state over the fixture's store. The test made it, so the test also disposes of it
    // at the end.
    const auto baskaDurum = std::make_shared<OkulDurumu>(baska, *depo);
    bool kapandi = false;
    mebPenceresiAc(&gezgin, baskaDurum, baska->siniflar[0], [&](std::optional<int> sayi) {
        kapandi = true;
        // A cancel still calls back, with an empty optional in place of a count. The callback
        // writes to a local of this test, so the dialog has to close before the test returns.
        EXPECT_FALSE(sayi);
    });
    bekle();
    pencere = gezgin.findChild<MebPenceresi*>();
    ASSERT_TRUE(pencere);
    EXPECT_EQ(bolumlu("okulTuru")->secili(), int(OkulTuru::meslek));
    EXPECT_EQ(bolumlu("sinifDuzeyi")->secili(), 2);
    turSec(OkulTuru::fen);
    tikla(pencere->vazgecDugmesi());
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(sonMebTuru(), OkulTuru::meslek);
    EXPECT_TRUE(baska->dersler.isEmpty());
    EXPECT_FALSE(baskaDurum->geriAlinabilir());
    baskaDurum->dispose();
}

// The limit itself is allowed: 8 hours present and 33 ticked make 41, over the 40 open hours, and
// the text turns to the error colour. Without the one-hour row it is 8 + 32 = 40 and the normal
// colour returns.
TEST_F(MebPenceresiTesti, OzetSaatleriAcikSaatiAsincaHataRenginde) {
    ekle("d1", "Proje", "a", {2, 2, 2, 2});  // 8 hours; 9-A has 40 open hours
    ac();
    EXPECT_EQ(ozet()->text(), q("Seçilen: 33 saat · sınıfta şu an 8 saat ders var · haftalık ders saati 40"));
    // A lambda, because the colour must be read anew after each press.
    const auto renk = [this] { return ozet()->palette().color(QPalette::WindowText); };
    EXPECT_EQ(renk(), palet().hata);
    satiraBas(rehberlik);
    EXPECT_EQ(ozet()->text(), q("Seçilen: 32 saat · sınıfta şu an 8 saat ders var · haftalık ders saati 40"));
    EXPECT_EQ(renk(), palet().ikincilYazi);
    satiraBas(rehberlik);
    EXPECT_EQ(renk(), palet().hata);
}

// One unticked row is enough to turn the button's offer to ticking all, so from a mixed state the
// press fills up and never clears.
TEST_F(MebPenceresiTesti, HepsiniSecVeHicbiriniSecmeGecisi) {
    ac();
    QPushButton* hepsi = pencereDugmesi("hepsiniSec");
    EXPECT_EQ(hepsi->text(), q("Hiçbirini seçme"));
    satiraBas(0);
    EXPECT_FALSE(secili(0));
    EXPECT_EQ(hepsi->text(), q("Hepsini seç"));
    tikla(hepsi);
    EXPECT_EQ(seciliSatirlar().size(), 13);
    EXPECT_EQ(hepsi->text(), q("Hiçbirini seçme"));
    tikla(hepsi);
    EXPECT_TRUE(seciliSatirlar().isEmpty());
    EXPECT_EQ(hepsi->text(), q("Hepsini seç"));
}

// Another table means other rows, so ticks and chosen names start afresh: the row cleared before
// is ticked again and the language is back on English. The target classes do not depend on the
// table, so a and b both stay chosen.
TEST_F(MebPenceresiTesti, TurVeDuzeyDegisinceSecimlerSifirlanirHedeflerKalir) {
    ac();
    adSec(yabanciDil, "Arapça");
    satiraBas(0);
    tikla(hedef("b"));
    duzeySec(11);
    EXPECT_EQ(satirSayisi(), 8);
    EXPECT_EQ(seciliSatirlar().size(), 8);
    EXPECT_EQ(adSecimi(4)->currentText(), q("İngilizce"));
    EXPECT_TRUE(hedef("b")->isChecked());
    EXPECT_TRUE(bilgi().startsWith(q("Bu düzeyde ayrıca 20 saat seçmeli ders var;")));
    turSec(OkulTuru::fen);
    EXPECT_EQ(satirSayisi(), 11);
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("11 dersi 2 sınıfa ekle"));
}

// The dialog fills the same rows anew for each table: going back and forth between long and short tables
// and between fixed names and drop-downs at one place, every row shows its own table's lesson.
TEST_F(MebPenceresiTesti, HerTabloGidipGelinceKendiSatirlariniGosterir) {
    ac();
    const QList<std::pair<OkulTuru, int>> sira = {{OkulTuru::meslek, 12},  {OkulTuru::fen, 9},
                                                  {OkulTuru::anadolu, 12}, {OkulTuru::meslek, 9},
                                                  {OkulTuru::fen, 12},     {OkulTuru::anadolu, 9}};
    for (const auto& [tur, duzey] : sira) {
        // Type and level are two separate presses, so a table between two listed pairs is filled
        // in as well.
        turSec(tur);
        duzeySec(duzey);
        const QList<MebDersi> dersler = mebTevrineleri().value(tur).value(duzey).dersler;
        ASSERT_EQ(satirSayisi(), dersler.size()) << etiket(tur).toStdString() << duzey;
        for (int i = 0; i < dersler.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1 %2 satır %3").arg(etiket(tur)).arg(duzey).arg(i).toStdString());
            EXPECT_TRUE(satir(i)->isVisible());
            QComboBox* secim = adSecimi(i);
            QLabel* ad = satir(i)->findChild<QLabel*>(q("satirAdi"));
            if (dersler[i].secenekler.isEmpty()) {
                EXPECT_TRUE(ad->isVisible());
                EXPECT_EQ(ad->text(), dersler[i].sabitAd);
                // The drop-down may be missing or left hidden from an earlier table; both are
                // right for a fixed name.
                EXPECT_FALSE(secim && secim->isVisible());
            } else {
                ASSERT_TRUE(secim);
                EXPECT_TRUE(secim->isVisible());
                EXPECT_FALSE(ad->isVisible());
                QStringList secenekler;
                for (int k = 0; k < secim->count(); ++k) secenekler << secim->itemText(k);
                EXPECT_EQ(secenekler, dersler[i].secenekler);
                EXPECT_EQ(secim->currentText(), dersler[i].secenekler.first());
            }
            EXPECT_EQ(satirYazisi(i, "satirSaati"), QStringLiteral("%1 saat").arg(dersler[i].saat));
            EXPECT_TRUE(secili(i));
        }
        EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("%1 dersi ekle").arg(dersler.size()));
    }
}

// Levels outside 9 to 12 open on the nearest segment: 8 on the first, 13 on the last. The targets
// still go by the class's real level, so 8 finds its sister class and 13, being alone, gets no
// button for picking its level.
TEST_F(MebPenceresiTesti, DuzeyAraligiDisindakiSinifKendiDuzeyininSiniflariniSunar) {
    okul.siniflar = {sinif("k", "Hazırlık-A", 8), sinif("l", "Hazırlık-B", 8), sinif("m", "13-A", 13)};
    ac("k");
    EXPECT_EQ(bolumlu("sinifDuzeyi")->secili(), 0);
    EXPECT_EQ(pencereDugmesi("duzeyiSec")->text(), q("Bütün 8. sınıfları seç"));
    EXPECT_TRUE(hedef("l"));
    gezgin.ustRota()->kapat();
    bekle();
    ac("m");
    EXPECT_EQ(bolumlu("sinifDuzeyi")->secili(), 3);
    EXPECT_FALSE(pencereDugmesi("duzeyiSec"));
}

TEST_F(MebPenceresiTesti, VazgecHicbirSeyDegistirmez) {
    ac();
    tikla(pencere->vazgecDugmesi());
    EXPECT_TRUE(okul.dersler.isEmpty());
    EXPECT_FALSE(durum->geriAlinabilir());
    // Other tests confirm a type, so this holds only if the remembered type is cleared between
    // tests.
    EXPECT_FALSE(sonMebTuru().has_value());
    EXPECT_EQ(bildirim(), QString());
}

TEST_F(MebPenceresiTesti, BaslikDugmesiTanitimHedefidirVeAcar) {
    ekle("d1", "Fizik", "b");
    ac("b");
    ASSERT_TRUE(pencere);
    EXPECT_EQ(baslik(), q("9-B için MEB tevrinesinden ders ekle"));
    QWidget* hedefi = tanitimHedefiBul(q("mebEkle"));
    ASSERT_TRUE(hedefi);
    // `isAncestorOf` is false for the widget itself, so the tour's target has to be something
    // around the button, not the button.
    EXPECT_TRUE(hedefi->isAncestorOf(bul<QPushButton>(q("mebEkle"))));
}

// A press on a row ticks it as its box does, and is an edit: a press beside the dialog then keeps it.
TEST_F(MebPenceresiTesti, SatiraBasmakDuzenlemedirDisariBasmakKapatmaz) {
    ac();
    const bool once = secili(fizik);
    EXPECT_FALSE(pencere->duzenlendiMi());
    satiraBas(fizik);
    EXPECT_NE(secili(fizik), once);
    EXPECT_TRUE(pencere->duzenlendiMi());
    // A QPointer, because it turns null if the press outside destroys the dialog, where a raw
    // pointer would dangle.
    QPointer<MebPenceresi> p = pencere;
    // A spot close to the corner of the layer that holds the dialog, hence beside the dialog.
    QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(4, 4));
    bekle();
    EXPECT_TRUE(acikMi(p));
}

}  // namespace

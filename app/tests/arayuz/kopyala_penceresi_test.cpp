/*
 * Drives the lesson-copying dialog with clicks and checks the targets it offers, its confirm
 * button and what ends up in the target class. SetUp fills okul before ac() opens the lessons page
 * on it, so a test needing other data changes okul before ac() or goes through durum afterwards.
 * ac() presses the page's copy button and keeps the dialog it finds in pencere; the tests then
 * pick target chips and confirm or cancel. Outcomes are read back from okul, the notice text and
 * durum's undo and save state.
 */
#include "ekranlar/dersler/kopyala_penceresi.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>

#include "bilesenler/cip.h"
#include "dersler_yardimci.h"
#include "ekranlar/dersler/dersler_sayfasi.h"

namespace {

class KopyalaPenceresiTesti : public DerslerTesti {
protected:
    void SetUp() override {
        DerslerTesti::SetUp();
        okul.siniflar.append(sinif("c", "9-C", 9));
        okul.siniflar.append(sinif("t", "11-A", 11));
        okul.ogretmenler = {Ogretmen{.id = q("t1"), .ad = q("Ayşe Kaya")}};
        okul.derslikler = {Derslik{.id = q("lab"), .ad = q("Lab")}};
        // Carries a teacher, a room and two blocks, so a copy shows which of these came along. 9-B
        // already has the same name in capitals with the Turkish dotted İ, which makes it the
        // duplicate a copy must skip.
        Ders matematik = ders("d1", "Matematik", {q("a")}, {2, 2}, {q("t1")});
        matematik.derslik = q("lab");
        okul.dersler = {matematik, ders("d2", "Fizik", {q("a")}, {2}, {q("t1")}),
                        ders("d3", "MATEMATİK", {q("b")}, {2, 2})};
    }

    // The dialog as the lessons page opens it, over 9-A.
    KopyalaPenceresi* ac() {
        sayfa = new DerslerSayfasi(durumAc(), [](Bolum) {});
        gezgin.sayfaAc(sayfa);
        bekle();
        tikla(bul<QPushButton>(q("kopyala")));
        // Null when no dialog opened, so a test can assert on pencere before using it.
        pencere = gezgin.findChild<KopyalaPenceresi*>();
        return pencere;
    }
    Cip* hedef(const char* id) const { return pencere->findChild<Cip*>(q("hedef-") + q(id)); }
    // Follows the order of the dialog's children, so comparisons with it check chip order as well
    // as selection.
    QStringList secililer() const {
        QStringList adlar;
        for (Cip* c : pencere->findChildren<Cip*>())
            if (c->isChecked()) adlar << c->text();
        return adlar;
    }

    DerslerSayfasi* sayfa = nullptr;
    // The dialog last looked up; a test that opens it again must look it up again.
    KopyalaPenceresi* pencere = nullptr;
};

TEST_F(KopyalaPenceresiTesti, HedeflerVeOnayDugmesi) {
    ac();
    ASSERT_TRUE(pencere);
    QStringList adlar;
    for (Cip* c : pencere->findChildren<Cip*>()) adlar << c->text();
    // The source 9-A is not offered, and 9-C comes before 10-A although SetUp appended it last but
    // one.
    EXPECT_EQ(adlar, (QStringList{q("9-B"), q("9-C"), q("10-A"), q("11-A")}));
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("Kopyala"));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    tikla(hedef("b"));
    tikla(hedef("x"));
    tikla(hedef("t"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("3 sınıfa kopyala"));
    // A second click takes 10-A out again: three targets become two.
    tikla(hedef("x"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), q("2 sınıfa kopyala"));
}

TEST_F(KopyalaPenceresiTesti, DuzeyDugmesiAyniDuzeyiEklerDigerSecimiKorur) {
    ac();
    tikla(hedef("x"));
    auto* duzey = pencere->findChild<QPushButton*>(q("duzeyiSec"));
    ASSERT_TRUE(duzey);
    EXPECT_EQ(duzey->text(), q("Bütün 9. sınıfları seç"));
    tikla(duzey);
    // 9-B and 9-C are added while 10-A, picked by hand before, stays.
    EXPECT_EQ(secililer(), (QStringList{q("9-B"), q("9-C"), q("10-A")}));

    // 11-A is the only class of its level.
    gezgin.ustRota()->kapat();
    bekle();
    tikla(sayfa->findChild<QWidget*>(q("sinifSatiri-t")));
    // Gives 11-A a lesson of its own to copy before the dialog is opened from it.
    durum->degistir([](Okul& o) { o.dersler.append(ders("d9", "Tarih", {q("t")}, {2})); });
    bekle();
    tikla(bul<QPushButton>(q("kopyala")));
    pencere = gezgin.findChild<KopyalaPenceresi*>();
    ASSERT_TRUE(pencere);
    EXPECT_FALSE(pencere->findChild<QPushButton*>(q("duzeyiSec")));
}

TEST_F(KopyalaPenceresiTesti, OgretmensizKopyaAyniAdliyiAtlarVeSayiyiBildirir) {
    ac();
    tikla(hedef("b"));
    tikla(pencere->onayDugmesi());
    const QList<Ders> b = okul.sinifDersleri(q("b"));
    // The lesson 9-B had stays at index 0, and only Fizik is added: 1 + 1 = 2.
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[1].ad, q("Fizik"));
    EXPECT_TRUE(b[1].ogretmenler.isEmpty());
    EXPECT_EQ(bildirim(), q("1 ders kopyalandı."));

    // Once more: 9-B has every name now.
    tikla(bul<QPushButton>(q("kopyala")));
    pencere = gezgin.findChild<KopyalaPenceresi*>();
    tikla(hedef("b"));
    tikla(pencere->onayDugmesi());
    EXPECT_EQ(bildirim(), q("Kopyalanacak yeni ders yoktu."));
}

// A copy that finds every lesson in its target is no change: nothing to undo, nothing written.
TEST_F(KopyalaPenceresiTesti, KopyalanacakDersYokkenOkulDegismez) {
    okul.dersler.append(ders("d4", "fizik", {q("b")}, {2}));
    ac();
    // Settles pending saves first, so the unsaved flag checked below can only come from the copy.
    durum->kaydetVeBekle();
    const QString dosya = klasor.filePath(q("okullar/okul_test.json"));
    const QFileInfo once(dosya);
    const int sayac = durum->degisiklikSayaci();

    tikla(hedef("b"));
    tikla(pencere->onayDugmesi());
    EXPECT_EQ(bildirim(), q("Kopyalanacak yeni ders yoktu."));
    EXPECT_FALSE(durum->geriAlinabilir());
    EXPECT_FALSE(durum->kaydedilmemis());
    EXPECT_EQ(durum->degisiklikSayaci(), sayac);
    durum->kaydetVeBekle();
    const QFileInfo sonra(dosya);
    EXPECT_EQ(sonra.exists(), once.exists());
    EXPECT_EQ(sonra.lastModified(), once.lastModified());
    EXPECT_EQ(okul.sinifDersleri(q("b")).size(), 2);
}

TEST_F(KopyalaPenceresiTesti, OgretmenleriyleKopyalar) {
    ac();
    tikla(hedef("c"));
    // Must be ticked before confirming; left alone, the copy arrives without teachers, as the test
    // for 9-B shows.
    pencere->findChild<QCheckBox*>(q("ogretmenleriKopyala"))->click();
    tikla(pencere->onayDugmesi());
    const QList<Ders> c = okul.sinifDersleri(q("c"));
    // 9-C starts empty, so no name clashes and both lessons arrive, Matematik first as in 9-A.
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].ogretmenler, QStringList{q("t1")});
    EXPECT_EQ(c[0].derslik, q("lab"));
    EXPECT_EQ(c[0].bloklar, (QList<int>{2, 2}));
    EXPECT_EQ(bildirim(), q("2 ders kopyalandı."));
}

TEST_F(KopyalaPenceresiTesti, VazgecHicbirSeyDegistirmez) {
    ac();
    // A target is picked first, so cancelling has a real choice to discard.
    tikla(hedef("c"));
    tikla(pencere->vazgecDugmesi());
    EXPECT_TRUE(okul.sinifDersleri(q("c")).isEmpty());
    EXPECT_FALSE(durum->geriAlinabilir());
    EXPECT_EQ(bildirim(), QString());
}

}  // namespace

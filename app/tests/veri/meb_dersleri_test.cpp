/*
 * Checks how a list of lesson names with weekly hours is added to chosen classes of a school. The
 * fixture keeps one school shared with an OkulDurumu over a store in a temporary folder. Tests set
 * up lessons on the school directly, add through the OkulDurumu, then look at the same school and
 * at what can be undone.
 */
#include "veri/meb_dersleri.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/gecici_veri_klasoru.h"
#include "tests/metin_yardimci.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/sozluk.h"

namespace {

class MebDersleriTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        okul.siniflar = {Sinif{.id = q("a"), .ad = q("9-A")}, Sinif{.id = q("b"), .ad = q("9-B")}};
        depo = std::make_unique<DosyaDeposu>(klasor.path());
        durum = std::make_unique<OkulDurumu>(ortakOkul, *depo);
    }
    // Runs before the members are destroyed, so the store and the school are still there when the
    // state is disposed of.
    void TearDown() override { durum->dispose(); }

    QStringList adlari(const char* sinifId) const {
        QStringList adlar;
        for (const Ders& d : okul.sinifDersleri(q(sinifId))) adlar << d.ad;
        return adlar;
    }

    GeciciVeriKlasoru klasor;
    // Declared ahead of okul, which is bound to what this points to: members are initialised in
    // the order of their declaration.
    std::shared_ptr<Okul> ortakOkul = std::make_shared<Okul>(Okul{.id = q("okul_meb")});
    Okul& okul = *ortakOkul;
    std::unique_ptr<DosyaDeposu> depo;
    std::unique_ptr<OkulDurumu> durum;
};

TEST_F(MebDersleriTesti, HerSinifaKendiDersleriTekAdimdaEklenir) {
    const QStringList adlar{q("Matematik"), q("Fizik"), inkilapTarihiAdi};
    // The classes are given as b, a, the reverse of their order in the school, so the result shows
    // which order counts. Two classes with three names each make 6 lessons, and the first of class
    // a is at index 3.
    const int sayi = mebDersleriniEkle(
        *durum, adlar, {{q("Matematik"), 6}, {q("Fizik"), 2}, {inkilapTarihiAdi, 2}}, {q("b"), q("a")});
    EXPECT_EQ(sayi, 6);
    ASSERT_EQ(okul.dersler.size(), 6);
    // Class by class in the order given, each in the order of the names.
    EXPECT_EQ(okul.dersler[0].siniflar, QStringList{q("b")});
    EXPECT_EQ(okul.dersler[3].siniflar, QStringList{q("a")});
    EXPECT_EQ(adlari("a"), adlar);
    const Ders& matematik = okul.dersler[0];
    EXPECT_EQ(matematik.kisa, q("MAT"));
    // Six hours become three blocks of 2 here; the last test has the same hours in a school of 2
    // days, where they become 4 and 2.
    EXPECT_EQ(matematik.bloklar, (QList<int>{2, 2, 2}));
    EXPECT_TRUE(matematik.ogretmenler.isEmpty());
    EXPECT_FALSE(matematik.derslik.has_value());
    EXPECT_EQ(okul.dersler[2].kisa, q("İNK"));
    EXPECT_NE(okul.dersler[0].id, okul.dersler[3].id);

    // One undo takes back all six lessons and leaves nothing more to undo, so the whole addition
    // is a single step.
    EXPECT_TRUE(durum->geriAl());
    EXPECT_TRUE(okul.dersler.isEmpty());
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(MebDersleriTesti, SinifinAyniAdliDersiAtlanirOrtakDersDahil) {
    // Names match whatever their case, by Turkish letters: "MATEMATİK" is the "Matematik" class a
    // already has. The shared "fizik" counts for both classes, so a gains just Kimya while b gains
    // Matematik and Kimya, 3 in all.
    okul.dersler = {
        Ders{.id = q("d1"), .ad = q("MATEMATİK"), .kisa = q("MAT"), .siniflar = {q("a")}, .bloklar = {2}},
        Ders{
            .id = q("d2"), .ad = q("fizik"), .kisa = q("FİZ"), .siniflar = {q("b"), q("a")}, .bloklar = {2}}};
    const int sayi =
        mebDersleriniEkle(*durum, {q("Matematik"), q("Fizik"), q("Kimya")},
                          {{q("Matematik"), 6}, {q("Fizik"), 2}, {q("Kimya"), 2}}, {q("a"), q("b")});
    EXPECT_EQ(sayi, 3);
    EXPECT_EQ(adlari("a"), (QStringList{q("MATEMATİK"), q("fizik"), q("Kimya")}));
    EXPECT_EQ(adlari("b"), (QStringList{q("fizik"), q("Matematik"), q("Kimya")}));
}

TEST_F(MebDersleriTesti, AyniAdIkiKezVerilseBirKezEklenir) {
    // Both spellings are one name, so the second finds the lesson the first has just added. The
    // hours of the first stand: 4, not 2.
    EXPECT_EQ(mebDersleriniEkle(*durum, {q("İngilizce"), q("ingilizce")},
                                {{q("İngilizce"), 4}, {q("ingilizce"), 2}}, {q("a")}),
              1);
    ASSERT_EQ(okul.dersler.size(), 1);
    EXPECT_EQ(okul.dersler[0].saat(), 4);
}

TEST_F(MebDersleriTesti, HicbirSeyEklenmeseDeBirAdimdir) {
    okul.dersler = {
        Ders{.id = q("d1"), .ad = q("Fizik"), .kisa = q("FİZ"), .siniflar = {q("a")}, .bloklar = {2}}};
    EXPECT_EQ(mebDersleriniEkle(*durum, {q("Fizik")}, {{q("Fizik"), 2}}, {q("a")}), 0);
    EXPECT_EQ(okul.dersler.size(), 1);
    // The step is recorded even when the answer is 0, so that number does not tell whether there
    // is something to undo.
    EXPECT_TRUE(durum->geriAlinabilir());
}

TEST_F(MebDersleriTesti, BloklarOkulunGunSayisinaGore) {
    okul.gunSayisi = 2;
    mebDersleriniEkle(*durum, {q("Matematik")}, {{q("Matematik"), 6}}, {q("a")});
    EXPECT_EQ(okul.dersler[0].bloklar, (QList<int>{4, 2}));
}

}  // namespace

/*
 * Checks copying the lessons of one class to others, working on a school state over a temporary
 * data folder. Each test calls the copy function with a source, its targets and a flag for taking
 * the teachers along, then looks at the returned count and at the school itself. The state and the
 * tests share one school object, so copies and undo steps are visible to the tests at once.
 * Lessons are matched by name within the target class, and one call makes at most one undo step.
 */
#include "veri/ders_kopyalama.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/gecici_veri_klasoru.h"
#include "tests/metin_yardimci.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

class DersKopyalamaTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        okul.siniflar = {Sinif{.id = q("a"), .ad = q("9-A")}, Sinif{.id = q("b"), .ad = q("9-B")},
                         Sinif{.id = q("c"), .ad = q("9-C")}};
        okul.ogretmenler = {Ogretmen{.id = q("t"), .ad = q("Ayşe Kaya")}};
        okul.derslikler = {Derslik{.id = q("lab"), .ad = q("Lab")}};
        // 9-A has two lessons and 9-B already has the first one in capitals, so a copy from 9-A to
        // 9-B should add only Fizik. 9-C has none and takes everything.
        okul.dersler = {
            Ders{.id = q("d1"),
                 .ad = q("Matematik"),
                 .kisa = q("MAT"),
                 .siniflar = {q("a")},
                 .ogretmenler = {q("t")},
                 .derslik = q("lab"),
                 .bloklar = {2, 2}},
            Ders{.id = q("d2"),
                 .ad = q("Fizik"),
                 .kisa = q("FİZ"),
                 .siniflar = {q("a")},
                 .ogretmenler = {q("t")},
                 .bloklar = {2}},
            Ders{.id = q("d3"),
                 .ad = q("MATEMATİK"),
                 .kisa = q("MAT"),
                 .siniflar = {q("b")},
                 .bloklar = {2, 2}},
        };
        depo = std::make_unique<DosyaDeposu>(klasor.path());
        durum = std::make_unique<OkulDurumu>(ortakOkul, *depo);
    }
    // The state is closed before the store and the folder it works with are destroyed.
    void TearDown() override { durum->dispose(); }

    const Sinif& sinif(const char* id) const { return *okul.sinif(q(id)); }
    // Returns a copy of the class's lessons, so it has to be called again after each change.
    QList<Ders> dersleri(const char* id) const { return okul.sinifDersleri(q(id)); }

    GeciciVeriKlasoru klasor;
    std::shared_ptr<Okul> ortakOkul = std::make_shared<Okul>(Okul{.id = q("okul_kopya")});
    // Refers to the object the state also holds; declared after the pointer it is initialised
    // from. Undo has to change this object in place for the tests to see it.
    Okul& okul = *ortakOkul;
    std::unique_ptr<DosyaDeposu> depo;
    // Declared after the store, so it is destroyed before the store it refers to.
    std::unique_ptr<OkulDurumu> durum;
};

TEST_F(DersKopyalamaTesti, AyniAdliDersiAtlarYenisiniOgretmensizKopyalar) {
    EXPECT_EQ(dersleriKopyala(*durum, sinif("a"), {sinif("b")}, false), 1);
    const QList<Ders> b = dersleri("b");
    ASSERT_EQ(b.size(), 2);
    // The copy follows the lesson 9-B already had, since new lessons go to the end of the list.
    const Ders& fizik = b[1];
    EXPECT_EQ(fizik.ad, q("Fizik"));
    EXPECT_EQ(fizik.kisa, q("FİZ"));
    EXPECT_EQ(fizik.siniflar, QStringList{q("b")});
    EXPECT_TRUE(fizik.ogretmenler.isEmpty());
    EXPECT_EQ(fizik.bloklar, QList<int>{2});
    EXPECT_NE(fizik.id, q("d2"));
    EXPECT_TRUE(fizik.id.startsWith(u'd'));
    // The source keeps its lessons untouched.
    EXPECT_EQ(dersleri("a").size(), 2);
    EXPECT_EQ(okul.dersler.last().id, fizik.id);
}

TEST_F(DersKopyalamaTesti, OgretmenleriyleKopyalarOdayiVeBloklariHerZamanTasir) {
    // 9-C is empty, so both lessons are copied, now with their teacher.
    EXPECT_EQ(dersleriKopyala(*durum, sinif("a"), {sinif("c")}, true), 2);
    const QList<Ders> c = dersleri("c");
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].ogretmenler, QStringList{q("t")});
    EXPECT_EQ(c[0].derslik, q("lab"));
    EXPECT_EQ(c[0].bloklar, (QList<int>{2, 2}));
    EXPECT_NE(c[0].id, c[1].id);
}

TEST_F(DersKopyalamaTesti, OrtakDersHedefteTekSinifliOlurPaylasilanHedefteAtlanir) {
    okul.dersler.append(Ders{.id = q("d4"),
                             .ad = q("Seçmeli Müzik"),
                             .kisa = q("SM"),
                             .siniflar = {q("a"), q("b")},
                             .bloklar = {1}});
    // Three lessons go to 9-C: the two of its own and the shared one, which then belongs to 9-C
    // alone and no longer to two classes.
    EXPECT_EQ(dersleriKopyala(*durum, sinif("a"), {sinif("c")}, false), 3);
    EXPECT_EQ(dersleri("c").last().siniflar, QStringList{q("c")});
    // 9-B shares it and has "MATEMATİK": only Fizik is new there.
    EXPECT_EQ(dersleriKopyala(*durum, sinif("a"), {sinif("b")}, false), 1);
}

TEST_F(DersKopyalamaTesti, HicbirSeyKopyalanmazsaGeriAlmaAdimiOlmaz) {
    // One lesson for 9-B and two for 9-C. The same call again finds them all present and returns
    // 0.
    EXPECT_EQ(dersleriKopyala(*durum, sinif("a"), {sinif("b"), sinif("c")}, false), 3);
    EXPECT_EQ(okul.dersler.size(), 6);
    EXPECT_EQ(dersleriKopyala(*durum, sinif("a"), {sinif("b"), sinif("c")}, false), 0);
    ASSERT_TRUE(durum->geriAl());  // the three copies at once; the empty one left no step
    EXPECT_EQ(okul.dersler.size(), 3);
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(DersKopyalamaTesti, AyniAdliIkiKaynakDersiBosHedefeIkisiDeGider) {
    okul.dersler.append(
        Ders{.id = q("d5"), .ad = q("Fizik"), .kisa = q("FİZ"), .siniflar = {q("a")}, .bloklar = {1}});
    // A lesson is compared with what the target had before the copy, not with what the same call
    // has just added. So both lessons named Fizik arrive, with Matematik as the third.
    EXPECT_EQ(dersleriKopyala(*durum, sinif("a"), {sinif("c")}, false), 3);
}

}  // namespace

/*
 * Checks the questions and edits a school record answers about itself: finding entries by id,
 * adding up lesson hours, counting open cells, naming duty places, deleting with the clean-up of
 * references, loading and copying. The fixture builds one small school in memory, with no file or
 * store behind it, and its oddities are deliberate: a repeated class id, a lesson naming its class
 * twice, one with no class, and a duty place pointing at an unknown block. Expected totals are
 * worked out from that data, so changing a lesson or an id there shifts the numbers in several
 * tests. The last tests start from a fully filled school or from single records instead, because
 * they compare whole values.
 */
#include <gtest/gtest.h>

#include "tam_okul.h"
#include "tests/metin_yardimci.h"
#include "veri/okul.h"

namespace {

// The id serves as name and short name too, so a failed comparison shows which lesson it was.
// Block lengths add up to the lesson's hours; a lesson given none gets a single block of 1.
Ders ders(const char* id, QStringList siniflar, QStringList ogretmenler = {}, QList<int> bloklar = {1}) {
    return Ders{.id = q(id),
                .ad = q(id),
                .kisa = q(id),
                .siniflar = siniflar,
                .ogretmenler = ogretmenler,
                .bloklar = bloklar};
}

class OkulSorgulari : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so tests may edit this school freely. By
    // lesson hours, s1 has 5 + 3 = 8 and s2 has 5 + 2 = 7; o1 has 8 and o2 has 7.
    Okul okul{
        .id = q("okul1"),
        .ad = q("Deneme"),
        .gunSayisi = 5,
        .saatSayisi = 8,
        .alanlar = {{q("SAY"), q("Sayısal")}, {q("EA"), q("Eşit Ağırlık")}},
        .siniflar = {Sinif{.id = q("s1"), .ad = q("9-A"), .alan = q("SAY")},
                     Sinif{.id = q("s2"), .ad = q("9-B"), .alan = q("EA")},
                     Sinif{.id = q("s1"), .ad = q("ikinci 9-A")}},
        .ogretmenler = {Ogretmen{.id = q("o1"), .ad = q("Ali")}, Ogretmen{.id = q("o2"), .ad = q("Ayşe")}},
        .derslikler = {Derslik{.id = q("m1"), .ad = q("Lab"), .adet = 1}},
        .dersler = {ders("ortak", {q("s1"), q("s2")}, {q("o1"), q("o2")}, {2, 2, 1}),
                    ders("tek", {q("s1")}, {q("o1")}, {3}), ders("cift", {q("s2"), q("s2")}, {q("o2")}, {2}),
                    ders("sinifsiz", {}, {}, {1})},
        .sabitler = {{q("tek#0"), 3}, {q("ortak#1"), 20}},
        .nobetYerleri = {NobetYeri{.id = q("n1"), .ad = q("Bahçe"), .blok = q("b1")},
                         NobetYeri{.id = q("n2"), .ad = q("Giriş"), .blok = q("yok")}},
        .nobetBloklari = {NobetBlogu{.id = q("b1"), .ad = q("A Blok")}},
        .nobetMuaf = {{q("o1"), q("Sağlık")}},
        .nobet = {{q("0#n1"), {q("o2"), q("o1")}}, {q("2#n2"), {q("o1")}}},
        .nobetIstekli = {{q("o1"), NobetIstegi{.gun = 1}}, {q("o2"), NobetIstegi{}}},
    };
};

TEST_F(OkulSorgulari, BulucularIlkKaydiVerir) {
    ASSERT_TRUE(okul.sinif(q("s1")));
    // Two classes carry the id s1; the one earlier in the list wins, not "ikinci 9-A".
    EXPECT_EQ(okul.sinif(q("s1"))->ad, q("9-A"));
    EXPECT_EQ(okul.ogretmen(q("o2"))->ad, q("Ayşe"));
    EXPECT_EQ(okul.derslik(q("m1"))->ad, q("Lab"));
    EXPECT_EQ(okul.ders(q("tek"))->bloklar, QList<int>{3});
    EXPECT_EQ(okul.alan(q("EA"))->ad, q("Eşit Ağırlık"));
    EXPECT_EQ(okul.nobetYeri(q("n2"))->ad, q("Giriş"));
    EXPECT_EQ(okul.nobetBlogu(q("b1"))->ad, q("A Blok"));
}

TEST_F(OkulSorgulari, BulunamayanKayitYoktur) {
    EXPECT_FALSE(okul.sinif(q("s9")));
    // Ids are matched with case: S1 does not find s1, nor does "say" find SAY further down.
    EXPECT_FALSE(okul.sinif(q("S1")));
    EXPECT_FALSE(okul.ogretmen(q("")));
    EXPECT_FALSE(okul.derslik(q("m2")));
    EXPECT_FALSE(okul.ders(q("yok")));
    EXPECT_FALSE(okul.alan(q("say")));
    EXPECT_FALSE(okul.nobetYeri(q("n9")));
    EXPECT_FALSE(okul.nobetBlogu(q("yok")));
    // A duty place may have no block, so the lookup takes an absent id and finds nothing.
    EXPECT_FALSE(okul.nobetBlogu(std::nullopt));
}

TEST_F(OkulSorgulari, BulunanKayitYerindeDegistirilebilir) {
    // The finder gives access to the entry inside the school's own list, not to a copy, so the
    // write shows up in ogretmenler.
    okul.ogretmen(q("o1"))->brans = q("Fizik");

    EXPECT_EQ(okul.ogretmenler[0].brans, q("Fizik"));
}

TEST_F(OkulSorgulari, DerslerVeSaatler) {
    EXPECT_EQ(ders("d", {}, {}, {2, 2, 1}).saat(), 5);
    EXPECT_EQ(ders("d", {}, {}, {}).saat(), 0);

    QStringList sinifinDersleri;
    for (const Ders& d : okul.sinifDersleri(q("s2"))) sinifinDersleri.append(d.id);
    // The lesson "cift" names s2 twice but is listed once, which is why the hours below are 5 + 2
    // = 7 and not 9.
    EXPECT_EQ(sinifinDersleri, (QStringList{q("ortak"), q("cift")}));
    EXPECT_EQ(okul.sinifSaati(q("s2")), 7);
    EXPECT_EQ(okul.sinifSaati(q("s1")), 8);
    EXPECT_EQ(okul.sinifSaati(q("s9")), 0);
    EXPECT_EQ(okul.ogretmenDersleri(q("o1")).size(), 2);
    EXPECT_EQ(okul.ogretmenSaati(q("o2")), 7);
    // No lesson uses the room yet, so it has 0 hours; once "tek" is placed in it, it has that
    // lesson's 3.
    EXPECT_EQ(okul.derslikSaati(q("m1")), 0);
    okul.dersler[1].derslik = q("m1");
    EXPECT_EQ(okul.derslikSaati(q("m1")), 3);
}

TEST_F(OkulSorgulari, SinifSaatleriTekTekSorulanlarlaAyni) {
    // A class listed twice in one lesson counts it once; a lesson of an unknown class adds no entry.
    okul.dersler.append(ders("tekrar", {"s1", "s1", "yok"}, {}, {3}));
    const QHash<QString, int> saatler = okul.sinifSaatleri();
    for (const Sinif& s : okul.siniflar)
        EXPECT_EQ(saatler.value(s.id, -1), okul.sinifSaati(s.id)) << s.id.toStdString();
    // 5 from "ortak", 3 from "tek" and 3 from the added lesson, whose second mention of s1 adds
    // nothing.
    EXPECT_EQ(saatler.value(q("s1")), 11);
}

TEST_F(OkulSorgulari, OgretmenSaatleriTekTekSorulanlarlaAyni) {
    // A teacher listed twice in one lesson counts it once; a lesson of an unknown teacher adds no entry.
    okul.dersler.append(ders("tekrar", {"s1"}, {"o2", "o2", "yok"}, {3}));
    const QHash<QString, int> saatler = okul.ogretmenSaatleri();
    // Teacher ids are unique here, so one entry per teacher means equal sizes; this also shows
    // that the unknown id got none.
    EXPECT_EQ(saatler.size(), okul.ogretmenler.size());
    for (const Ogretmen& o : okul.ogretmenler)
        EXPECT_EQ(saatler.value(o.id, -1), okul.ogretmenSaati(o.id)) << o.id.toStdString();
    // 7 hours from the fixture plus 3 from the added lesson, not 6.
    EXPECT_EQ(saatler.value(q("o2")), 10);
    EXPECT_FALSE(saatler.contains(q("yok")));
}

TEST_F(OkulSorgulari, AcikSaatlerHaftaninHucreleridir) {
    Sinif sinif{.id = q("s"),
                .ad = q("12-A"),
                .kapali = {hucreKodu(0, 0), hucreKodu(1, 7), hucreKodu(4, 3)},
                .isletmeGunleri = {2}};
    // 5 days of 8 hours make 40 cells; the workplace day takes 8 and the three closed cells 3,
    // leaving 29.
    EXPECT_EQ(okul.sinifAcikSaat(sinif), 29);

    sinif.kapali.insert(hucreKodu(2, 4));  // on the workplace day
    sinif.kapali.insert(hucreKodu(3, 9));  // beyond the day's hours
    sinif.kapali.insert(hucreKodu(5, 0));  // beyond the week
    // Still 29: a closed cell on the workplace day is not subtracted a second time, and cells
    // outside the week's grid are ignored.
    EXPECT_EQ(okul.sinifAcikSaat(sinif), 29);

    const Ogretmen ogretmen{
        .id = q("o"), .ad = q("Ali"), .kapali = {hucreKodu(0, 1), hucreKodu(4, 7), 9, -1}};
    // Only the first two of the four codes fall on the grid, so 40 - 2 = 38; stray codes such as 9
    // and -1 must not lower the count.
    EXPECT_EQ(okul.ogretmenAcikSaat(ogretmen), 38);
}

TEST_F(OkulSorgulari, NobetcilerSaklananListedir) {
    const QStringList& liste = okul.nobetciler(0, q("n1"));

    EXPECT_EQ(liste, (QStringList{q("o2"), q("o1")}));
    // Comparing addresses shows that the list is handed out by reference from the stored map, in
    // its stored order. A place or day with no entry gives an empty list instead of failing.
    EXPECT_EQ(&liste, okul.nobet.bul(q("0#n1")));
    EXPECT_TRUE(okul.nobetciler(1, q("n1")).isEmpty());
    EXPECT_TRUE(okul.nobetciler(0, q("n9")).isEmpty());
}

TEST_F(OkulSorgulari, NobetYeriAdiBlokAdiyla) {
    EXPECT_EQ(okul.nobetYeriAdi(okul.nobetYerleri[0]), q("A Blok · Bahçe"));
    // The block id "yok" matches no block, so the place's name stands alone, just as for a place
    // with no block at all.
    EXPECT_EQ(okul.nobetYeriAdi(okul.nobetYerleri[1]), q("Giriş"));
    EXPECT_EQ(okul.nobetYeriAdi(NobetYeri{.id = q("n3"), .ad = q("Kantin")}), q("Kantin"));
}

TEST_F(OkulSorgulari, SinifSilmekYalnizOnaKalanDersleriSiler) {
    okul.sinifSil(q("s1"));

    // Both classes with the id s1 go, not just the first one that a lookup would find.
    ASSERT_EQ(okul.siniflar.size(), 1);
    EXPECT_EQ(okul.siniflar[0].id, q("s2"));
    QStringList kalanlar;
    for (const Ders& d : okul.dersler) kalanlar.append(d.id);
    // "tek" had no class but s1 and goes; "ortak" stays with s2. "sinifsiz" goes as well, although
    // it never named s1: deleting a class drops every lesson left without one.
    EXPECT_EQ(kalanlar, (QStringList{q("ortak"), q("cift")}));
    EXPECT_EQ(okul.ders(q("ortak"))->siniflar, QStringList{q("s2")});
    // The entry in sabitler outlives its lesson, so a key there may name a lesson that no longer
    // exists.
    EXPECT_TRUE(okul.sabitler.icerir(q("tek#0")));
    EXPECT_EQ(okul.ogretmenler.size(), 2);
}

TEST_F(OkulSorgulari, SinifSilmekDerstenHerGecisiniCikarir) {
    okul.sinifSil(q("s2"));

    // A lesson that listed the class twice has no class left, so it goes with it.
    EXPECT_FALSE(okul.ders(q("cift")));
    EXPECT_EQ(okul.ders(q("ortak"))->siniflar, QStringList{q("s1")});
    EXPECT_FALSE(okul.ders(q("sinifsiz")));
}

TEST_F(OkulSorgulari, OgretmenSilmekNobetIzleriniSiler) {
    okul.ogretmenSil(q("o1"));

    EXPECT_FALSE(okul.ogretmen(q("o1")));
    EXPECT_FALSE(okul.nobetMuaf.icerir(q("o1")));
    EXPECT_FALSE(okul.nobetIstekli.icerir(q("o1")));
    // Holds a default-valued request, yet it stays: entries are removed by teacher id, not by
    // content.
    EXPECT_TRUE(okul.nobetIstekli.icerir(q("o2")));
    EXPECT_EQ(okul.nobetciler(0, q("n1")), QStringList{q("o2")});
    // o1 was the only one on duty here. An empty list and a missing entry read the same through
    // nobetciler, so either outcome passes.
    EXPECT_TRUE(okul.nobetciler(2, q("n2")).isEmpty());
    EXPECT_EQ(okul.ders(q("ortak"))->ogretmenler, QStringList{q("o2")});
    // Unlike a lesson left without a class, one left without a teacher is kept, so all four
    // lessons remain.
    ASSERT_TRUE(okul.ders(q("tek")));
    EXPECT_TRUE(okul.ders(q("tek"))->ogretmenler.isEmpty());
    EXPECT_EQ(okul.dersler.size(), 4);
}

TEST_F(OkulSorgulari, OgretmenSilmekDerstenVeNobettenHerGecisiniCikarir) {
    // The two mentions of o1 are not next to each other, so removal has to go through the whole
    // list.
    okul.dersler[0].ogretmenler = {q("o1"), q("o2"), q("o1")};
    okul.nobet[nobetAnahtari(0, q("n1"))] = {q("o1"), q("o1")};
    okul.ogretmenSil(q("o1"));

    EXPECT_EQ(okul.dersler[0].ogretmenler, QStringList{q("o2")});
    EXPECT_TRUE(okul.nobetciler(0, q("n1")).isEmpty());
}

TEST_F(OkulSorgulari, DerslikVeAlanSilmekBaglariCozer) {
    okul.dersler[0].derslik = q("m1");
    okul.derslikSil(q("m1"));
    okul.alanSil(q("SAY"));

    EXPECT_TRUE(okul.derslikler.isEmpty());
    // Deleting a room or a branch only clears the references to it; the lessons and classes that
    // used it stay.
    EXPECT_FALSE(okul.dersler[0].derslik);
    EXPECT_EQ(okul.dersler.size(), 4);
    EXPECT_EQ(okul.alanlar.size(), 1);
    EXPECT_FALSE(okul.siniflar[0].alan);
    EXPECT_EQ(okul.siniflar[1].alan, q("EA"));
}

TEST_F(OkulSorgulari, YuklemeKimligiVeZamaniKorur) {
    const Zaman zaman = okul.guncelleme;
    Okul kaynak = tamOkul();

    okul.yukle(kaynak);

    EXPECT_EQ(okul.id, q("okul1"));
    EXPECT_EQ(okul.guncelleme, zaman);
    // Giving the source the two values that loading keeps lets one whole-record comparison cover
    // everything else.
    kaynak.id = okul.id;
    kaynak.guncelleme = okul.guncelleme;
    EXPECT_EQ(okul, kaynak);
}

TEST(Kopya, OkulKopyasiYeniKimlikAdVeZamanlaGeriKalaniAyni) {
    const Okul kaynak = tamOkul();
    const Okul kopya = kaynak.kopyasi();
    EXPECT_NE(kopya.id, kaynak.id);
    EXPECT_TRUE(kopya.id.startsWith(q("okul")));
    EXPECT_EQ(kopya.ad, kaynak.ad + q(" (kopya)"));
    // The copy's time must be strictly later than the source's; an equal one fails.
    EXPECT_GT(kopya.guncelleme, kaynak.guncelleme);
    // With id, name and time set back to the source's, any other difference made by copying fails
    // the comparison.
    Okul ayni = kopya;
    ayni.id = kaynak.id;
    ayni.ad = kaynak.ad;
    ayni.guncelleme = kaynak.guncelleme;
    EXPECT_EQ(ayni, kaynak);
}

TEST(Kopya, KaynakDegismez) {
    const Sinif sinif{.id = q("s"), .ad = q("9-A"), .alan = q("SAY"), .kapali = {1}, .isletmeGunleri = {2}};
    const Ogretmen ogretmen{.id = q("o"), .ad = q("Ali"), .kapali = {3}, .gunlukEnFazla = 6};
    const Ders kaynakDers = ders("d", {q("s")}, {q("o")}, {2});

    Sinif sinifKopyasi = sinif.kopya();
    Ogretmen ogretmenKopyasi = ogretmen.kopya();
    Ders dersKopyasi = kaynakDers.kopya();
    // Unlike copying a school, copying a single record keeps its id and name, so the copy equals
    // its source until edited.
    EXPECT_EQ(sinifKopyasi, sinif);
    EXPECT_EQ(ogretmenKopyasi, ogretmen);
    EXPECT_EQ(dersKopyasi, kaynakDers);

    sinifKopyasi.kapali.insert(5);
    sinifKopyasi.isletmeGunleri.clear();
    ogretmenKopyasi.kapali.insert(4);
    dersKopyasi.siniflar.append(q("s2"));
    // Qt lists share their data until written to; this write through the copy must detach it and
    // leave the source's blocks at 2.
    dersKopyasi.bloklar[0] = 1;
    EXPECT_EQ(sinif.kapali, std::set<int>{1});
    EXPECT_EQ(sinif.isletmeGunleri, std::set<int>{2});
    EXPECT_EQ(ogretmen.kapali, std::set<int>{3});
    EXPECT_EQ(kaynakDers.siniflar, QStringList{q("s")});
    EXPECT_EQ(kaynakDers.bloklar, QList<int>{2});
}

}  // namespace

#include <gtest/gtest.h>

#include <set>

#include "motor_test_yardimci.h"
#include "tevrine_motor/senaryolar.h"

using namespace motor_test;

namespace {

// Three days of four hours: day 0 is slots 0-3, day 1 slots 4-7, day 2 slots 8-11.
// Blocks: 0 "a1" (A, 2 h), 1 "a2" (A, 2 h), 2 "a3" (A, 1 h, teacher t1), 3 "ab" and 4 "ab2"
// (A and B together, 1 h), 5 "b1" (B, 1 h).
OkulVerisi pencereOkulu() {
    OkulVerisi v = bosOkul(3, 4);
    sinifEkle(v, "A");
    sinifEkle(v, "B");
    ogretmenEkle(v, "t1");
    dersEkle(v, "a1", {"A"}, {}, {2});
    dersEkle(v, "a2", {"A"}, {}, {2});
    dersEkle(v, "a3", {"A"}, {"t1"}, {1});
    dersEkle(v, "ab", {"A", "B"}, {}, {1});
    dersEkle(v, "ab2", {"A", "B"}, {}, {1});
    dersEkle(v, "b1", {"B"}, {}, {1});
    return v;
}

const std::vector<int> pencereBaslangici = {0, 4, 6, 8, 9, 2};

void yerlestir(Cozucu& z, const std::vector<int>& baslangiclar) {
    for (int b = 0; b < static_cast<int>(baslangiclar.size()); ++b) z.ekle(b, baslangiclar[b]);
}

struct Hamle {
    std::vector<int> bloklar, hedefler, eskiler;
    bool operator==(const Hamle&) const = default;
};

Hamle hamle(const Cozucu& z) { return {z.hamleBloklari, z.hamleHedefleri, z.hamleEskileri}; }

std::ostream& operator<<(std::ostream& os, const Hamle& h) {
    for (std::size_t i = 0; i < h.bloklar.size(); ++i)
        os << "(" << h.bloklar[i] << "," << h.hedefler[i] << "," << h.eskiler[i] << ")";
    return os;
}

class PencereHamlesi : public ::testing::Test {
protected:
    void SetUp() override { yerlestir(z, pencereBaslangici); }
    bool kur(int b, int hedef) {
        z.hamleKur();
        return z.pencereHamlesi(b, hedef);
    }
    OkulVerisi v = pencereOkulu();
    Cozucu z{v, 1, {}};
};

TEST_F(PencereHamlesi, HedeftekiBlokBosalanPencereyeGecer) {
    ASSERT_TRUE(kur(0, 4));
    EXPECT_EQ(hamle(z), (Hamle{{0, 1}, {4, 0}, {0, 4}}));
}

TEST_F(PencereHamlesi, AyniGundeCakisanPencereHamleDegil) {
    EXPECT_FALSE(kur(0, 1));
    ASSERT_TRUE(kur(0, 2));  // adjacent on the same day is fine
    EXPECT_EQ(hamle(z), (Hamle{{0}, {2}, {0}}));
}

TEST_F(PencereHamlesi, BlokuYaridanKesenPencereHamleDegil) {
    EXPECT_FALSE(kur(0, 5));  // a2 covers 4-5, the window 5-6
    EXPECT_FALSE(kur(1, 5));  // same day, overlapping its own window
}

TEST_F(PencereHamlesi, DisaridakiSinifaDokunanBlokTasinmaz) {
    EXPECT_FALSE(kur(0, 8));  // "ab" is also B's lesson, and B is not a1's class
}

TEST_F(PencereHamlesi, SiniflarininHepsiIcerideyseBirlikteTasinir) {
    ASSERT_TRUE(kur(3, 9));
    EXPECT_EQ(hamle(z), (Hamle{{3, 4}, {9, 8}, {8, 9}}));
}

TEST_F(PencereHamlesi, KendiBaslangiciHamleDegil) { EXPECT_FALSE(kur(2, 6)); }

TEST_F(PencereHamlesi, IsaretlerTemizlenir) {
    EXPECT_FALSE(kur(0, 8));
    ASSERT_TRUE(kur(0, 4));
    for (std::uint8_t isaret : z.sinifIsareti) EXPECT_EQ(isaret, 0);
}

TEST(PencereHamlesiBaskaGun, OrtusenSaatlerBaskaGundeSerbest) {
    OkulVerisi v = bosOkul(2, 4);
    sinifEkle(v, "A");
    dersEkle(v, "a", {"A"}, {}, {2});
    Cozucu z(v, 1, {});
    z.ekle(0, 1);  // hours 1-2 of day 0
    z.hamleKur();
    ASSERT_TRUE(z.pencereHamlesi(0, 6));  // hours 2-3 of day 1
    EXPECT_EQ(hamle(z), (Hamle{{0}, {6}, {1}}));
}

class GunHamlesi : public PencereHamlesi {
protected:
    bool gun(int b, int hedef) {
        z.hamleKur();
        return z.gunHamlesi(b, hedef);
    }
};

TEST_F(GunHamlesi, IkiGununButunBloklariSaatleriyleYerDegistirir) {
    ASSERT_TRUE(gun(0, 1));
    EXPECT_EQ(hamle(z), (Hamle{{0, 1, 2}, {4, 0, 2}, {0, 4, 6}}));
}

TEST_F(GunHamlesi, BirBlokGidemezseHamleYok) {
    EXPECT_FALSE(gun(0, 2));  // day 2 holds the joint lessons of A and B
    EXPECT_FALSE(gun(0, 0));  // its own day
}

TEST(GunHamlesiKapali, BirBlogunHedefiKapaliysaHamleYok) {
    OkulVerisi v = pencereOkulu();
    v.ogretmenler[0].kapali = {2};  // a3 may not move from 6 to 2
    Cozucu z(v, 1, {});
    yerlestir(z, pencereBaslangici);
    z.hamleKur();
    EXPECT_FALSE(z.gunHamlesi(0, 1));
}

TEST(SabitBlok, HicbirHamleyleKaydirilmaz) {
    OkulVerisi v = pencereOkulu();
    sabitle(v.dersler[1], {4});
    Cozucu z(v, 1, {});
    yerlestir(z, pencereBaslangici);
    z.hamleKur();
    EXPECT_FALSE(z.pencereHamlesi(0, 4));
    z.hamleKur();
    EXPECT_FALSE(z.gunHamlesi(0, 1));
    z.hamleKur();
    EXPECT_FALSE(z.tasimaHamlesi(1));  // its only allowed start is its own
    z.hamleKur();
    EXPECT_FALSE(z.pencereHamlesi(1));
}

TEST(TasimaHamlesi, CekilenBaslangicaTekBasinaGider) {
    OkulVerisi v = pencereOkulu();
    Cozucu z(v, 9, {});
    yerlestir(z, pencereBaslangici);
    Rastgele r(9);
    for (int deneme = 0; deneme < 20; ++deneme) {
        const auto adaylar = z.adaylari(z.bloklar[2]);
        const int hedef = adaylar[r.tamsayi(static_cast<int>(adaylar.size()))];
        z.hamleKur();
        const bool var = z.tasimaHamlesi(2);
        EXPECT_EQ(var, hedef != 6);
        if (var) {
            EXPECT_EQ(hamle(z), (Hamle{{2}, {hedef}, {6}}));
        }
    }
    EXPECT_EQ(z.rastgele.durum, r.durum);
}

TEST(GunHamlesiTekGun, BirGunlukHaftadaHamleYokVeBirCekilis) {
    OkulVerisi v = bosOkul(1, 4);
    sinifEkle(v, "A");
    dersEkle(v, "a", {"A"}, {}, {1});
    dersEkle(v, "b", {"A"}, {}, {1});
    Cozucu z(v, 3, {});
    yerlestir(z, {0, 2});
    z.hamleKur();
    EXPECT_FALSE(z.gunHamlesi(0));
    Rastgele r(3);
    r.sonraki();
    EXPECT_EQ(z.rastgele.durum, r.durum);
    EXPECT_TRUE(z.hamleBloklari.empty());
}

// Any move, applied and then reverted with its old starts, leaves every counter as it was; a walk
// of applied moves keeps the incremental counts equal to a full recount.
void rastgeleHamleYuru(const OkulVerisi& v, int adimSayisi) {
    Cozucu z(v, 5, {});
    z.ilkYerlesim();
    tutarliOlmali(z);
    Rastgele secim(99);
    const int B = z.blokSayisi();
    int uygulanan = 0;
    for (int n = 0; n < adimSayisi; ++n) {
        const int b = secim.tamsayi(B);
        z.hamleKur();
        bool var = false;
        switch (secim.tamsayi(5)) {
            case 0:
                var = z.tasimaHamlesi(b);
                break;
            case 1:
                var = z.pencereHamlesi(b);
                break;
            case 2:
                var = z.gunHamlesi(b);
                break;
            case 3: {
                const auto adaylar = z.adaylari(z.bloklar[b]);
                var = z.pencereHamlesi(b, adaylar[secim.tamsayi(static_cast<int>(adaylar.size()))]);
                break;
            }
            default:
                var = z.gunHamlesi(b, secim.tamsayi(z.gunSayisi));
                break;
        }
        if (!var) continue;
        ++uygulanan;
        ASSERT_EQ(std::set<int>(z.hamleBloklari.begin(), z.hamleBloklari.end()).size(),
                  z.hamleBloklari.size());
        for (std::size_t i = 0; i < z.hamleBloklari.size(); ++i) {
            ASSERT_TRUE(z.izinliMi(z.hamleBloklari[i], z.hamleHedefleri[i]));
            ASSERT_EQ(z.hamleEskileri[i], z.baslangic[z.hamleBloklari[i]]);
        }
        const Cozucu once = z;
        z.katilimcilariTopla();
        int kesinFarki = 0;
        const bool ayniGunArtmaz = z.kesinFarkiniBul(kesinFarki);
        // Telling the change leaves the state as it was, and it is what performing the move does.
        ASSERT_EQ(z.sinifDolu, once.sinifDolu);
        ASSERT_EQ(z.ogretmenDolu, once.ogretmenDolu);
        ASSERT_EQ(z.odaDolu, once.odaDolu);
        ASSERT_EQ(z.dersGunSayisi, once.dersGunSayisi);
        z.hamleUygula(z.hamleHedefleri);
        ASSERT_EQ(ayniGunArtmaz, z.ayniGun <= once.ayniGun);
        if (ayniGunArtmaz) {
            ASSERT_EQ(z.kesin - once.kesin, kesinFarki);
        }
        for (std::size_t i = 0; i < z.hamleBloklari.size(); ++i)
            ASSERT_EQ(z.baslangic[z.hamleBloklari[i]], z.hamleHedefleri[i]);
        if (n % 7 == 0) {
            ASSERT_NO_FATAL_FAILURE(tutarliOlmali(z));
        }
        if (secim.sonraki() < 0.5) continue;  // keep the move and walk on
        z.hamleUygula(z.hamleEskileri);
        ASSERT_EQ(z.baslangic, once.baslangic);
        ASSERT_EQ(z.sinifDolu, once.sinifDolu);
        ASSERT_EQ(z.ogretmenDolu, once.ogretmenDolu);
        ASSERT_EQ(z.odaDolu, once.odaDolu);
        ASSERT_EQ(z.asimlar, once.asimlar);
        ASSERT_EQ(z.dersGunSayisi, once.dersGunSayisi);
        ASSERT_EQ(z.sinifMaskesi, once.sinifMaskesi);
        ASSERT_EQ(z.ogretmenMaskesi, once.ogretmenMaskesi);
        ASSERT_EQ(z.kesin, once.kesin);
        ASSERT_EQ(z.ayniGun, once.ayniGun);
    }
    tutarliOlmali(z);
    EXPECT_GT(uygulanan, adimSayisi / 10);
}

TEST(HamleOzelligi, OrnekOkullardaGeriAlmaVeSayimTutar) {
    for (const char* kimlik : {"mtal-kucuk", "cok-programli"}) {
        SCOPED_TRACE(kimlik);
        for (const OkulProfili& p : ornekProfiller())
            if (p.kimlik == kimlik) {
                ASSERT_NO_FATAL_FAILURE(rastgeleHamleYuru(okulUret(p), 20000));
            }
    }
}

TEST(HamleOzelligi, KucukSikisikOkuldaGeriAlmaVeSayimTutar) {
    // Few slots, joint lessons, a shared room and closed hours give many clashes.
    OkulVerisi v = bosOkul(2, 5);
    sinifEkle(v, "A", {4});
    sinifEkle(v, "B");
    sinifEkle(v, "C", {5});
    ogretmenEkle(v, "t1", {9});
    ogretmenEkle(v, "t2");
    grupEkle(v, "lab", 1, {"Lab"});
    dersEkle(v, "d1", {"A"}, {"t1"}, {2, 1}, "lab");
    dersEkle(v, "d2", {"A", "B"}, {"t2"}, {1, 1});
    dersEkle(v, "d3", {"B"}, {"t1", "t2"}, {3});
    dersEkle(v, "d4", {"C"}, {"t1"}, {2, 2}, "lab");
    dersEkle(v, "d5", {"A", "B", "C"}, {}, {1});
    dersEkle(v, "d6", {"C"}, {"t2"}, {1, 1, 1});
    ASSERT_NO_FATAL_FAILURE(rastgeleHamleYuru(v, 20000));
}

TEST(HamleOzelligi, UzunBloklarVeOdaKapasitesiyleSayimTutar) {
    // Blocks longer than four hours and a room kind of two rooms, in a week with little room to spare.
    OkulVerisi v = bosOkul(3, 7);
    sinifEkle(v, "A");
    sinifEkle(v, "B", {20});
    ogretmenEkle(v, "t1");
    ogretmenEkle(v, "t2", {0});
    grupEkle(v, "atolye", 2, {"At 1", "At 2"});
    dersEkle(v, "u1", {"A"}, {"t1"}, {5, 2}, "atolye");
    dersEkle(v, "u2", {"B"}, {"t1", "t2"}, {6}, "atolye");
    dersEkle(v, "u3", {"A", "B"}, {"t2"}, {4, 1}, "atolye");
    dersEkle(v, "u4", {"B"}, {"t2"}, {3, 3});
    dersEkle(v, "u5", {"A"}, {}, {7});
    ASSERT_NO_FATAL_FAILURE(rastgeleHamleYuru(v, 20000));
}

TEST(HamleOzelligi, OdaAdiPaylasanGruplarlaSayimTutar) {
    // Two kinds naming one room alike count in a shared row of their rooms by name, long blocks too.
    OkulVerisi v = bosOkul(2, 6);
    sinifEkle(v, "A");
    sinifEkle(v, "B");
    sinifEkle(v, "C");
    ogretmenEkle(v, "t1");
    ogretmenEkle(v, "t2");
    grupEkle(v, "lab", 2, {"Lab 1", "Lab 2"});
    grupEkle(v, "lab1", 1, {"Lab 1"});
    dersEkle(v, "l1", {"A"}, {"t1"}, {2, 1}, "lab");
    dersEkle(v, "l2", {"B"}, {"t2"}, {5, 1}, "lab");
    dersEkle(v, "l3", {"C"}, {"t1"}, {1, 1}, "lab1");
    dersEkle(v, "l4", {"A", "B"}, {"t2"}, {3}, "lab1");
    dersEkle(v, "l5", {"C"}, {}, {2, 2}, "lab");
    ASSERT_NO_FATAL_FAILURE(rastgeleHamleYuru(v, 20000));
}

TEST(HamleOzelligi, UzunBlokListeliSinifDaSayimTutar) {
    // One class with more blocks than one word has bits, beside classes of short lists.
    OkulVerisi v = bosOkul(7, 10);
    sinifEkle(v, "A");
    sinifEkle(v, "B");
    ogretmenEkle(v, "t1");
    ogretmenEkle(v, "t2");
    ogretmenEkle(v, "t3");
    dersEkle(v, "a1", {"A"}, {"t1"}, std::vector<int>(34, 1));
    dersEkle(v, "a2", {"A"}, {"t2"}, std::vector<int>(32, 1));
    dersEkle(v, "b1", {"B"}, {"t3"}, {2, 2, 2, 1, 1});
    dersEkle(v, "ab", {"A", "B"}, {"t1"}, {1, 1});
    ASSERT_NO_FATAL_FAILURE(rastgeleHamleYuru(v, 20000));
}

}  // namespace

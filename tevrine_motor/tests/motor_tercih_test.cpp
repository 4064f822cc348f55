/*
 * Checks the solver's preference scores for teachers and classes, first as fixed numbers on small
 * timetables placed by hand, then as totals kept up to date through moves. The parameterised cases
 * place one-hour lessons straight into slots with ekle and compare single scores and their sum.
 * The other two tests drive window moves and annealing steps on sample schools, and compare the
 * kept scores with those a copy of the solver recomputes. Both call ilkYerlesim and
 * tercihleriHesapla before the first move, so the kept scores start from a full count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "motor_test_yardimci.h"
#include "tevrine_motor/senaryolar.h"

using namespace motor_test;

namespace {

// A slot is day * 8 + hour, so slot 9 is the second hour of the second day. The last two fields
// are the expected scores of t and c.
struct PuanDurumu {
    const char* ad;
    std::vector<int> saatler;  // slots of one-hour lessons of teacher t and class c (2 days of 8 hours)
    std::optional<int> enFazla;
    bool bosGun;
    int ogretmen;
    int sinif;
};

class Puanlar : public ::testing::TestWithParam<PuanDurumu> {};

TEST_P(Puanlar, OgretmenVeSinifPuani) {
    const PuanDurumu& d = GetParam();
    OkulVerisi v = bosOkul(2, 8);
    sinifEkle(v, "c");
    ogretmenEkle(v, "t", {}, d.bosGun, d.enFazla);
    ogretmenEkle(v, "bos", {}, true);
    // One block per lesson keeps block b equal to lesson b, so the b-th slot belongs to it. Two
    // lessons may be put in one slot, as {0, 0, 1} does.
    for (std::size_t i = 0; i < d.saatler.size(); ++i)
        dersEkle(v, "d" + std::to_string(i), {"c"}, {"t"}, {1});
    Cozucu z(v, 1, {});
    for (int b = 0; b < z.blokSayisi(); ++b) z.ekle(b, d.saatler[b]);
    EXPECT_EQ(z.ogretmenPuani(0), d.ogretmen);
    EXPECT_EQ(z.sinifPuani(0), d.sinif);
    EXPECT_EQ(z.ogretmenPuani(1), 0);  // no lessons, even with the free-day wish
    z.tercihleriHesapla();
    EXPECT_EQ(z.tercihToplami, d.ogretmen + d.sinif);
}

// The class values fit 30 for each empty hour before a day's last lesson: {0, 3, 9} gives 2 * 30
// on the first day and 1 * 30 on the second, 90. The teacher values fit 1 for each empty hour
// between lessons and 2 for a day of one hour, so the same slots give 2 + 2 = 4. Six hours against
// a maximum of 4 give 20, which is 10 for each hour over.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, Puanlar,
    ::testing::Values(PuanDurumu{"dersYok", {}, std::nullopt, true, 0, 0},
                      PuanDurumu{"sifirVeUcArasiBosluk", {0, 3}, std::nullopt, false, 2, 60},
                      PuanDurumu{"tekSaatlikGun", {5}, std::nullopt, false, 2, 150},
                      PuanDurumu{"gunlukEnFazlaDortAltiSaat", {0, 1, 2, 3, 4, 5}, 4, false, 20, 0},
                      PuanDurumu{"enFazlaYoksaGunBoyu", {0, 1, 2, 3, 4, 5, 6, 7}, std::nullopt, false, 0, 0},
                      PuanDurumu{"ikiVeUcteSinif", {2, 3}, std::nullopt, false, 0, 60},
                      PuanDurumu{"sifirdanUceSinif", {0, 1, 2, 3}, std::nullopt, false, 0, 0},
                      PuanDurumu{"herGunCalisanBosGunIster", {0, 8}, std::nullopt, true, 10, 0},
                      PuanDurumu{"birGunBosBosGunIster", {0, 1}, std::nullopt, true, 0, 0},
                      PuanDurumu{"cakisanSaatBirSayilir", {0, 0, 1}, std::nullopt, false, 0, 0},
                      PuanDurumu{"ikiGunToplanir", {0, 3, 9}, std::nullopt, false, 4, 90}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(TercihYenile, FarklarlaToplamTutarVeGeriAlinir) {
    const OkulVerisi v = okulUret(ornekProfiller()[0]);
    Cozucu z(v, 4, {});
    z.ilkYerlesim();
    z.tercihleriHesapla();
    Rastgele secim(8);
    int denenen = 0;
    while (denenen < 300) {
        z.hamleKur();
        // An attempt that yields no move is not counted, so 300 moves are really checked.
        if (!z.pencereHamlesi(secim.tamsayi(z.blokSayisi()))) continue;
        ++denenen;
        // Blocks of one move can share a teacher or a class, so each is listed once.
        std::vector<int> ogretmenler, siniflar;
        for (int b : z.hamleBloklari) {
            for (int t : z.ogretmenleri(z.bloklar[b]))
                if (std::find(ogretmenler.begin(), ogretmenler.end(), t) == ogretmenler.end())
                    ogretmenler.push_back(t);
            for (int c : z.siniflari(z.bloklar[b]))
                if (std::find(siniflar.begin(), siniflar.end(), c) == siniflar.end()) siniflar.push_back(c);
        }
        const std::vector<int> eskiOgretmen = z.ogretmenPuanlari, eskiSinif = z.sinifPuanlari;
        const std::int64_t eskiToplam = z.tercihToplami;
        z.hamleUygula(z.hamleHedefleri);
        z.tercihYenile(ogretmenler, siniflar);
        // The recount runs on a copy: done on z itself, it would overwrite the kept scores and
        // hide a drift from later rounds.
        Cozucu taze = z;
        taze.tercihleriHesapla();
        ASSERT_EQ(z.tercihToplami, taze.tercihToplami);
        ASSERT_EQ(z.ogretmenPuanlari, taze.ogretmenPuanlari);
        ASSERT_EQ(z.sinifPuanlari, taze.sinifPuanlari);
        // Even moves stay and odd ones are undone, so the undo is tried from ever new timetables.
        if (denenen % 2 == 0) continue;
        z.hamleUygula(z.hamleEskileri);
        z.tercihGeriAl();
        ASSERT_EQ(z.tercihToplami, eskiToplam);
        ASSERT_EQ(z.ogretmenPuanlari, eskiOgretmen);
        ASSERT_EQ(z.sinifPuanlari, eskiSinif);
    }
}

// The annealing rescores a move's rows on its two days only and tells many moves' change before
// performing them; the per-day scores it keeps must always be those a recount gives.
TEST(TercihYenile, TavlamaAdimlarindaGunPuanlariSayimlaTutar) {
    for (const char* kimlik : {"anadolu-buyuk", "mtal-9saat", "cok-programli"}) {
        SCOPED_TRACE(kimlik);
        OkulVerisi v;
        for (const OkulProfili& p : ornekProfiller())
            if (p.kimlik == kimlik) v = okulUret(p);
        Cozucu z(v, 6, {});
        z.ilkYerlesim();
        z.tercihleriHesapla();
        int kabul = 0;
        for (int m = 0; m < 40000; ++m) {
            // The switch falls right after the check at step 19999, so ten checks cover each
            // phase.
            if (m == 20000) z.ikinciEvreyeGec();
            kabul += z.tavlamaAdimi(m < 20000 ? 8.0 : 3.0) == AdimSonucu::kabul;
            if (m % 2000 != 1999) continue;
            Cozucu taze = z;
            taze.tercihleriHesapla();
            ASSERT_EQ(z.tercihToplami, taze.tercihToplami) << m;
            ASSERT_EQ(z.ogretmenPuanlari, taze.ogretmenPuanlari) << m;
            ASSERT_EQ(z.sinifPuanlari, taze.sinifPuanlari) << m;
            ASSERT_EQ(z.ogretmenGunPuanlari, taze.ogretmenGunPuanlari) << m;
            ASSERT_EQ(z.ogretmenCalisilan, taze.ogretmenCalisilan) << m;
            ASSERT_EQ(z.sinifGunPuanlari, taze.sinifGunPuanlari) << m;
        }
        // Without enough accepted moves the scores would hardly change and the comparisons would
        // prove little.
        EXPECT_GT(kabul, 1000);
    }
}

}  // namespace

/*
 * Tests the search: whole runs through coz, and single phases driven directly on a Cozucu for
 * annealing and tabu repair. Time comes from a counting clock that moves on only when it's read,
 * so budgets, stops and results repeat exactly on any machine, and the number of readings can
 * itself be checked. Sample schools are built once and shared, while small hand-made schools force
 * a particular situation. Incrementally kept counts are compared with a recount, and finished
 * timetables with denetle, so the solver isn't judged only by its own figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>

#include "motor_test_yardimci.h"
#include "tevrine_motor/kontrol.h"
#include "tevrine_motor/senaryolar.h"

using namespace motor_test;

namespace {

// Builds a sample school on first request and keeps it for later tests. Returning a reference is
// fine because inserting into a std::map doesn't move its existing elements. kimlik must be one
// that ornekProfiller lists.
const OkulVerisi& ornekOkul(const std::string& kimlik) {
    static std::map<std::string, OkulVerisi> okullar;
    auto it = okullar.find(kimlik);
    if (it == okullar.end()) {
        for (const OkulProfili& p : ornekProfiller())
            if (p.kimlik == kimlik) it = okullar.emplace(kimlik, okulUret(p)).first;
    }
    return it->second;
}

// A run set up as coz sets it up, for tests that drive the phases themselves.
struct HazirCozucu {
    explicit HazirCozucu(const OkulVerisi& v, int tohum, CozumKancalari k = {}) : z(v, tohum, std::move(k)) {
        // The order matters: the scores are computed for a placement, and the recorded best
        // includes the cost that those scores make up.
        z.ilkYerlesim();
        z.tercihleriHesapla();
        z.enIyiyiKaydet();
    }
    Cozucu z;
};

int kesinSay(const Cozucu& z, const std::vector<int>& baslangiclar) {
    // Works on a copy, so the caller's solver keeps its placement while the hard violations of the
    // given starts are counted afresh.
    Cozucu kopya = z;
    kopya.baslangiclaraYerlestir(baslangiclar);
    return yenidenSay(kopya).kesin;
}

// With 40 ms per reading, a budget of 800 is used up after about 20 readings. Equal seeds must
// then give equal results, pass and iteration counts and even the same number of readings. The
// last check makes sure more than one pass ran, so the restart between passes is covered too.
TEST(Arama, AyniTohumVeAyniSaatOkumalariAyniCalisma) {
    const OkulVerisi& v = ornekOkul("mtal-kucuk");
    CozumSonucu sonuclar[2];
    CozumIstatistigi istatistik[2];
    int okuma[2];
    for (int i = 0; i < 2; ++i) {
        auto saat = std::make_shared<SayacSaat>();
        saat->adimMs = 40;
        CozumKancalari k = sayacKancasi(saat);
        k.istatistik = &istatistik[i];
        sonuclar[i] = coz(v, ayar(800, 3), k);
        okuma[i] = saat->okuma;
    }
    EXPECT_EQ(sonuclar[0], sonuclar[1]);
    EXPECT_EQ(istatistik[0].gecis, istatistik[1].gecis);
    EXPECT_EQ(istatistik[0].iterasyon, istatistik[1].iterasyon);
    EXPECT_EQ(okuma[0], okuma[1]);
    EXPECT_GT(istatistik[0].gecis, 1);
}

struct ButceDurumu {
    int butceMs;
    int adimMs;
};

class SureSiniri : public ::testing::TestWithParam<ButceDurumu> {};

// For a budget of 300 and a step of 50, the reported time must lie between 300 and 550. The clock
// is read only now and then, so some overshoot is expected, and it is bounded in readings, not in
// real time.
TEST_P(SureSiniri, SureButceyeUlasirVeAzAsar) {
    const auto [butce, adim] = GetParam();
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = adim;
    const CozumSonucu r = coz(ornekOkul("anadolu-kucuk"), ayar(butce, 2), sayacKancasi(saat));
    EXPECT_GE(r.sureMs, butce);
    // After the reading that passes the budget come at most the repair's two, the loop's and the result's.
    EXPECT_LE(r.sureMs, butce + 5 * adim);
    // The run lasts from its first reading, 1000 + adim, to its last, which is where the clock now
    // stands.
    EXPECT_EQ(r.sureMs, saat->simdi - 1000 - adim);
}

// Includes the edges: a zero and a negative budget, a single step as large as the whole budget,
// and a step of 150 that doesn't divide 1000.
INSTANTIATE_TEST_SUITE_P(Durumlar, SureSiniri,
                         ::testing::Values(ButceDurumu{0, 5}, ButceDurumu{1, 1}, ButceDurumu{300, 50},
                                           ButceDurumu{1000, 150}, ButceDurumu{200, 200},
                                           ButceDurumu{-5, 3}));

TEST(Arama, DurdurmaBayragiOnceden) {
    const OkulVerisi& v = ornekOkul("mtal-kucuk");
    std::atomic<bool> dur{true};
    auto saat = std::make_shared<SayacSaat>();
    CozumKancalari k = sayacKancasi(saat);
    k.durdur = &dur;
    const CozumSonucu r = coz(v, ayar(60000, 7), k);
    // A flag set beforehand must act like a budget of zero with the same seed, despite the 60000
    // ms allowed here.
    EXPECT_EQ(r.yerlesimler, coz(v, ayar(0, 7)).yerlesimler);
    EXPECT_EQ(saat->okuma, 3);  // start, the loop's test, the result
}

TEST(Arama, DurdurmaBayragiCalisirkenOkunanSaatte) {
    const OkulVerisi& v = ornekOkul("anadolu-kucuk");
    std::atomic<bool> dur{false};
    auto saat = std::make_shared<SayacSaat>();
    CozumKancalari k;
    // The clock itself raises the flag on its fourth reading, which puts the stop at a repeatable
    // point inside the run. Time moves by only 1 ms per reading, so the budget can't be what ends
    // it.
    k.saat = [saat, &dur] {
        if (++saat->okuma == 4) dur = true;
        return saat->simdi += 1;
    };
    k.durdur = &dur;
    const CozumSonucu r = coz(v, ayar(60000, 7), k);
    EXPECT_LE(saat->okuma, 4 + 3);  // the pass's, the repair's and the loop's reads stop; the result's
    // An interrupted run must still return a complete timetable with all blocks placed, and its
    // violation count must agree with denetle on whether it's clean.
    EXPECT_EQ(r.yerlesimler.size(), static_cast<std::size_t>(toplamBlok(v)));
    EXPECT_EQ(r.kesinIhlal == 0, denetle(v, r.yerlesimler).hatalar.empty());
}

TEST(Arama, MtalKucukTohumBirTemizProgram) {
    const OkulVerisi& v = ornekOkul("mtal-kucuk");
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 100;
    const CozumSonucu r = coz(v, ayar(1000, 1), sayacKancasi(saat));
    EXPECT_EQ(r.kesinIhlal, 0);
    EXPECT_TRUE(r.mesajlar.empty());
    EXPECT_EQ(denetle(v, r.yerlesimler).hatalar, std::vector<std::string>{});
}

// One iteration spelled out plainly: every move through cikar and ekle, the scores always
// recomputed, the acceptance draw taken exactly when the change is positive.
AdimSonucu duzAdim(Cozucu& z, double sicaklik) {
    // A reference for tavlamaAdimi. It must take the random draws in the same order and number,
    // because one draw more or less would shift all later steps apart.
    const int B = z.blokSayisi();
    int b = z.rastgele.tamsayi(B);
    // While there are violations, up to eight more draws look for a block that is in a clash; if
    // none turns up, the last one drawn is used. Without violations the first draw stands.
    for (int n = 0; z.kesin >= 1 && n < 8 && !z.cakisiyorMu(b); ++n) b = z.rastgele.tamsayi(B);
    z.hamleKur();
    const double r = z.rastgele.sonraki();
    // One draw picks the kind of move: 15 % shift a block, 65 % use the window move and 20 % the
    // day move.
    const bool var = r < 0.15 ? z.tasimaHamlesi(b) : r < 0.8 ? z.pencereHamlesi(b) : z.gunHamlesi(b);
    if (!var) return AdimSonucu::hamleYok;
    z.hamleGunDegisimi = {};
    // Each teacher and class touched by the moved blocks is listed once; only their scores are
    // renewed after the move.
    std::vector<int> ogretmenler, siniflar;
    for (int k : z.hamleBloklari) {
        for (int t : z.ogretmenleri(z.bloklar[k]))
            if (std::find(ogretmenler.begin(), ogretmenler.end(), t) == ogretmenler.end())
                ogretmenler.push_back(t);
        for (int c : z.siniflari(z.bloklar[k]))
            if (std::find(siniflar.begin(), siniflar.end(), c) == siniflar.end()) siniflar.push_back(c);
    }
    const double once = z.maliyet();
    const int ayniGun = z.ayniGun;
    z.hamleUygula(z.hamleHedefleri);
    // A move that adds a same-day repeat is refused at any temperature. The scores haven't been
    // renewed at this point, so taking back the placement is enough.
    if (z.ayniGun > ayniGun) {
        z.hamleUygula(z.hamleEskileri);
        return AdimSonucu::ayniGunArtti;
    }
    z.tercihYenile(ogretmenler, siniflar);
    const double fark = z.maliyet() - once;
    // An equal or lower cost is accepted without a draw. A rise of 8 at temperature 8 passes with
    // probability exp(-1), about 0.37. Refusing must undo both the placement and the renewed
    // scores.
    if (fark > 0 && z.rastgele.sonraki() >= std::exp(-fark / sicaklik)) {
        z.hamleUygula(z.hamleEskileri);
        z.tercihGeriAl();
        return AdimSonucu::red;
    }
    return AdimSonucu::kabul;
}

TEST(Tavlama, HizliAdimDuzAdimlaAyniCekilisVeDurum) {
    for (const char* kimlik : {"anadolu-buyuk", "mtal-9saat"}) {
        SCOPED_TRACE(kimlik);
        HazirCozucu h(ornekOkul(kimlik), 21);
        Cozucu& hizli = h.z;
        // The copy includes the generator's state, so both solvers start with the same draws ahead
        // of them.
        Cozucu duz = hizli;
        double sicaklik = 8.0;
        for (int m = 0; m < 150000; ++m) {
            // Halfway, both switch to the second phase in the same step, so the comparison covers
            // the costs of both phases.
            if (m == 75000) {
                hizli.ikinciEvreyeGec();
                duz.ikinciEvreyeGec();
                sicaklik = 3.0;
            }
            sicaklik *= 0.99997;
            ASSERT_EQ(hizli.tavlamaAdimi(sicaklik), duzAdim(duz, sicaklik)) << m;
            // Comparing the generator state catches an extra or missing draw at once, even if the
            // step's outcome happens to match.
            ASSERT_EQ(hizli.rastgele.durum, duz.rastgele.durum) << m;
            ASSERT_EQ(hizli.kesin, duz.kesin) << m;
            ASSERT_EQ(hizli.tercihToplami, duz.tercihToplami) << m;
            // Comparing whole tables is expensive, so it's done only every 5000 steps; the totals
            // above are compared at each step.
            if (m % 5000 == 0) {
                ASSERT_EQ(hizli.baslangic, duz.baslangic) << m;
                ASSERT_EQ(hizli.sinifDolu, duz.sinifDolu) << m;
                ASSERT_EQ(hizli.dersGunSayisi, duz.dersGunSayisi) << m;
            }
        }
        tutarliOlmali(hizli);
    }
}

TEST(Tavlama, AyniGunSayisiHicArtmaz) {
    HazirCozucu h(ornekOkul("anadolu-kucuk"), 11);
    Cozucu& z = h.z;
    int ayniGunReddi = 0;
    double sicaklik = 8.0;
    for (int m = 0; m < 200000; ++m) {
        sicaklik = std::max(0.05, sicaklik * 0.99998);
        const int onceki = z.ayniGun;
        const std::vector<int> baslangic = z.baslangic;
        const AdimSonucu s = z.tavlamaAdimi(sicaklik);
        ASSERT_LE(z.ayniGun, onceki);
        if (s == AdimSonucu::ayniGunArtti) {
            ++ayniGunReddi;
            // A step refused for a same-day repeat must put all starts back exactly as they were.
            ASSERT_EQ(z.baslangic, baslangic);
        }
    }
    // Without at least one such refusal the restore check inside the loop would never have run.
    EXPECT_GT(ayniGunReddi, 0);
    tutarliOlmali(z);
}

// Kinds that share room names: each step's told change, its performing and its taking back keep the
// hard count, the shortage of rooms by name included, equal to a recount.
TEST(Tavlama, AdliOdalarlaSayimHerAdimdaTutar) {
    OkulVerisi v = bosOkul(2, 6);
    for (const char* c : {"A", "B", "C", "D"}) sinifEkle(v, c);
    ogretmenEkle(v, "t1");
    ogretmenEkle(v, "t2");
    grupEkle(v, "lab", 3, {"Lab 1", "Lab 2", "Lab 3"});
    grupEkle(v, "lab1a", 1, {"Lab 1"});
    grupEkle(v, "lab1b", 1, {"Lab 1"});
    dersEkle(v, "l1", {"A"}, {"t1"}, {2, 1}, "lab");
    dersEkle(v, "l2", {"B"}, {"t2"}, {3, 2}, "lab");
    dersEkle(v, "l3", {"C"}, {"t1"}, {1, 1}, "lab1a");
    dersEkle(v, "l4", {"D"}, {}, {2, 1}, "lab1b");
    dersEkle(v, "l5", {"A", "B"}, {"t2"}, {1}, "lab1a");
    dersEkle(v, "l6", {"C", "D"}, {}, {2, 2}, "lab");
    HazirCozucu h(v, 5);
    // Guards the premise: the shared name "Lab 1" must switch on counting by room name, or the
    // test would prove nothing about it.
    ASSERT_TRUE(h.z.adliOdalar);
    int kabul = 0;
    int red = 0;
    for (int m = 0; m < 20000; ++m) {
        // The hot half accepts many moves and the cold half refuses many, so both performing and
        // undoing get exercised; the two checks after the loop confirm it.
        const AdimSonucu s = h.z.tavlamaAdimi(m < 10000 ? 8.0 : 0.5);
        kabul += s == AdimSonucu::kabul;
        red += s == AdimSonucu::red;
        // A fatal failure inside the helper only leaves the helper. This wrapper ends the loop
        // too, at the first step that goes wrong.
        ASSERT_NO_FATAL_FAILURE(tutarliOlmali(h.z)) << m;
    }
    EXPECT_GT(kabul, 100);
    EXPECT_GT(red, 100);
    tutarliOlmali(h.z);
}

TEST(Tavlama, IkinciEvredeIhlalliHamleKabulEdilirAmaEnIyiOlmaz) {
    // y may start at hour 0 (on top of the pinned x: one clash, cost 30) or at hour 3 (two empty
    // hours before it: cost 60); the teacher's single-hour day adds 2 to both. The cheaper state has
    // a violation and must never become the best.
    OkulVerisi v = bosOkul(1, 4);
    sinifEkle(v, "A");
    ogretmenEkle(v, "t", {1, 2});
    sabitle(dersEkle(v, "x", {"A"}, {}, {1}), {0});
    dersEkle(v, "y", {"A"}, {"t"}, {1});
    // Built without HazirCozucu so that the start is known exactly: block 0 (x) at hour 0 and
    // block 1 (y) at hour 3, the clean state with cost 60 + 2 = 62.
    Cozucu z(v, 6, {});
    z.ekle(0, 0);
    z.ekle(1, 3);
    z.tercihleriHesapla();
    z.enIyiyiKaydet();
    z.ikinciEvreyeGec();
    ASSERT_EQ(z.enIyiMaliyet, 62);

    // The limit can't be reached, so the pass ends by its own rule. It should settle at 30 + 2 =
    // 32 with one violation, while the recorded best stays at 62.
    z.tavlamaTuru(std::numeric_limits<int>::max());
    EXPECT_EQ(z.kesin, 1);  // the pass settled on the clash
    EXPECT_EQ(z.maliyet(), 32);
    EXPECT_EQ(z.enIyiKesin, 0);
    EXPECT_EQ(z.enIyiMaliyet, 62);
    EXPECT_EQ(z.enIyiBaslangic, (std::vector<int>{0, 3}));
    EXPECT_EQ(kesinSay(z, z.enIyiBaslangic), 0);
}

TEST(Tavlama, IlkEvreTemizDurumdaBiterVeOnuEnIyiSayar) {
    auto saat = std::make_shared<SayacSaat>();
    CozumIstatistigi ist;
    CozumKancalari k = sayacKancasi(saat);
    k.istatistik = &ist;
    HazirCozucu h(ornekOkul("mtal-kucuk"), 1, k);
    Cozucu& z = h.z;
    ASSERT_GT(z.kesin, 0);
    // No state can beat this cost, yet the clean state the pass ends on must not be lost.
    z.enIyiMaliyet = -std::numeric_limits<double>::max();
    z.tavlamaTuru(std::numeric_limits<int>::max());
    ASSERT_EQ(z.kesin, 0);
    EXPECT_LT(ist.iterasyon, 2000000);
    EXPECT_EQ(z.enIyiKesin, 0);
    EXPECT_EQ(z.enIyiBaslangic, z.baslangic);
}

// With nothing to repair, the call must not even draw a random number; otherwise it would change
// the course of the search that follows.
TEST(Tabu, TemizBaslayanOnarimHicbirSeyYapmaz) {
    OkulVerisi v = bosOkul(2, 4);
    sinifEkle(v, "A");
    dersEkle(v, "a", {"A"}, {}, {2, 1});
    HazirCozucu h(v, 5);
    ASSERT_EQ(h.z.kesin, 0);
    const std::vector<int> once = h.z.baslangic;
    const std::uint32_t durum = h.z.rastgele.durum;
    h.z.tabuOnarim(4000, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(h.z.baslangic, once);
    EXPECT_EQ(h.z.rastgele.durum, durum);
}

// Both lessons are pinned to slot 0, so there's a clash but no block that may move. The repair
// must return without a draw or a clock reading instead of spending its 4000 iterations.
TEST(Tabu, HamleKurulamazsaHemenDururVeYerlesimKalir) {
    OkulVerisi v = bosOkul(2, 2);
    sinifEkle(v, "A");
    sabitle(dersEkle(v, "x", {"A"}, {}, {1}), {0});
    sabitle(dersEkle(v, "y", {"A"}, {}, {1}), {0});
    auto saat = std::make_shared<SayacSaat>();
    HazirCozucu h(v, 5, sayacKancasi(saat));
    ASSERT_EQ(h.z.kesin, 1);
    const int okuma = saat->okuma;
    const std::uint32_t durum = h.z.rastgele.durum;
    h.z.tabuOnarim(4000, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(h.z.baslangic, (std::vector<int>{0, 0}));
    EXPECT_EQ(h.z.kesin, 1);
    EXPECT_EQ(h.z.rastgele.durum, durum);
    EXPECT_EQ(saat->okuma, okuma);
}

TEST(Tabu, OnarimIhlalleriAzaltirHicArtirmaz) {
    for (const char* kimlik : {"mtal-kucuk", "fen-lisesi", "mtal-9saat"}) {
        SCOPED_TRACE(kimlik);
        auto saat = std::make_shared<SayacSaat>();
        HazirCozucu h(ornekOkul(kimlik), 2, sayacKancasi(saat));
        const int once = h.z.kesin;
        ASSERT_GT(once, 0);
        h.z.tabuOnarim(300, std::numeric_limits<std::int64_t>::max());
        EXPECT_LT(h.z.kesin, once);
        // 300 / 32 is 9 in whole numbers, so at most 10 readings.
        EXPECT_LE(saat->okuma, 1 + 300 / 32);  // the start, then every 32nd iteration while it runs
        ASSERT_NO_FATAL_FAILURE(tutarliOlmali(h.z));
    }
}

TEST(Tabu, SonZamanGecinceDurur) {
    auto saat = std::make_shared<SayacSaat>();
    HazirCozucu h(ornekOkul("anadolu-buyuk"), 2, sayacKancasi(saat));
    const int once = h.z.kesin;
    // The deadline is only looked at together with the clock, so the 31 iterations before that
    // reading still run. What they achieve may not leave more violations than before.
    h.z.tabuOnarim(4000, saat->simdi);  // already reached: the first reading at iteration 32 stops it
    EXPECT_EQ(saat->okuma, 2);
    EXPECT_LE(h.z.kesin, once);
}

// The clash must be reported as it is, once, by both the solver and denetle. Lesson z, three hours
// in a week of six, still fits around it without adding a violation.
TEST(Arama, GiderilemeyenIhlalSonuctaSayilir) {
    // Two pinned lessons of one class in the same hour: no search can remove that clash.
    OkulVerisi v = bosOkul(2, 3);
    sinifEkle(v, "A");
    ogretmenEkle(v, "t1");
    sabitle(dersEkle(v, "x", {"A"}, {"t1"}, {1}), {0});
    sabitle(dersEkle(v, "y", {"A"}, {}, {1}), {0});
    dersEkle(v, "z", {"A"}, {"t1"}, {2, 1});
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 100;
    const CozumSonucu r = coz(v, ayar(500, 3), sayacKancasi(saat));
    EXPECT_EQ(r.kesinIhlal, 1);
    EXPECT_EQ(denetle(v, r.yerlesimler).hatalar,
              std::vector<std::string>{"Sınıf A: Pzt 1. saat çakışma (Ders x / Ders y)"});
}

// With one day there's no other day to move a block to, and the search must cope with that. A
// clean timetable exists: a2 at hour 0, ab at 1, a1 at 2 and 3, b1 from 2 to 4.
TEST(Arama, TekGunlukHaftadaAramaCalisir) {
    OkulVerisi v = bosOkul(1, 6);
    sinifEkle(v, "A");
    sinifEkle(v, "B");
    ogretmenEkle(v, "t1");
    ogretmenEkle(v, "t2");
    dersEkle(v, "a1", {"A"}, {"t1"}, {2});
    dersEkle(v, "a2", {"A"}, {"t2"}, {1});
    dersEkle(v, "ab", {"A", "B"}, {"t1"}, {1});
    dersEkle(v, "b1", {"B"}, {"t2"}, {3});
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 100;
    const CozumSonucu r = coz(v, ayar(500, 4), sayacKancasi(saat));
    EXPECT_EQ(r.kesinIhlal, 0);
    EXPECT_TRUE(denetle(v, r.yerlesimler).hatalar.empty());
}

}  // namespace

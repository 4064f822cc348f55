/*
 * Checks how the timetable solver treats its input and builds its first placement. Each test fills
 * an OkulVerisi, then runs the whole solver through coz or builds a Cozucu to look at its allowed
 * starts and internal state. Starts are single slot numbers, day times hours per day plus hour,
 * and blocks are numbered across lessons in the order they were added. Where both routes are used
 * on one input, the same seed makes them comparable. A counting clock takes the place of real time
 * where clock reads or a time budget matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "motor_test_yardimci.h"
#include "tevrine_motor/senaryolar.h"

using namespace motor_test;

namespace {

// Shared tail of the messages for unplaceable blocks. It is a plain pointer, so the text before it
// must be a std::string for + to compile.
const char* const sonEk = " saatlik uygun boşluk yok: sınıf veya öğretmen kapalı saatleri çok fazla.";

TEST(CozBasarisiz, HerYerlesemeyenBlokIcinBlokSirasiylaMesaj) {
    // Two days of four hours. The class is closed at hour 2, the teacher T2 at hours 0 and 1.
    OkulVerisi v = bosOkul(2, 4);
    sinifEkle(v, "s1", {2, 6});
    ogretmenEkle(v, "t1");
    ogretmenEkle(v, "t2", {0, 1, 4, 5});
    // Closing hour 2 leaves runs of two hours (0-1) and one hour (3) in each day, so the blocks of
    // 2 and 1 still fit and get no message.
    dersEkle(v, "dA", {"s1"}, {"t1"}, {2, 3, 1, 3});  // the 3-hour blocks fit nowhere
    dersEkle(v, "dB", {"s1"}, {"t2"}, {2});           // class and teacher share no two open hours
    dersEkle(v, "dC", {"s1"}, {"t1"}, {5});           // longer than the day
    dersEkle(v, "dD", {"s1"}, {"t1"}, {1});

    // The test keeps its own shared pointer so that it can read the counter after the run.
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 7;
    const CozumSonucu r = coz(v, ayar(5000), sayacKancasi(saat));

    // Messages come per block, not per lesson: dA has two blocks of 3 and so appears twice with
    // the same text.
    EXPECT_EQ(r.mesajlar, (std::vector<std::string>{
                              std::string("Ders dA (dA) için 3") + sonEk,
                              std::string("Ders dA (dA) için 3") + sonEk,
                              std::string("Ders dB (dB) için 2") + sonEk,
                              std::string("Ders dC (dC) için 5") + sonEk,
                          }));
    EXPECT_TRUE(r.yerlesimler.empty());
    EXPECT_EQ(r.kesinIhlal, 0);
    // Stays 0 although the clock steps by 7.
    EXPECT_EQ(r.sureMs, 0);
    EXPECT_EQ(saat->okuma, 1);  // no search, no result clock read
}

TEST(IzinliBaslangic, GunBoyuBlokYalnizIlkSaatteBaslar) {
    OkulVerisi v = bosOkul(3, 5);
    sinifEkle(v, "s1");
    ogretmenEkle(v, "t1");
    dersEkle(v, "d", {"s1"}, {"t1"}, {5});
    Cozucu z(v, 1, {});
    const auto adaylar = z.adaylari(z.bloklar[0]);
    // With 5 hours a day, a 5-hour block starting at any other hour would run into the next day,
    // so only slots 0, 5 and 10 remain.
    EXPECT_EQ(std::vector<int>(adaylar.begin(), adaylar.end()), (std::vector<int>{0, 5, 10}));

    const CozumSonucu r = coz(v, ayar(0));
    ASSERT_EQ(r.yerlesimler.size(), 1u);
    EXPECT_EQ(r.yerlesimler[0].saat, 0);
    EXPECT_EQ(r.yerlesimler[0].uzunluk, 5);
}

TEST(IzinliBaslangic, KapaliSaatlerSinifVeOgretmendenBirlesir) {
    OkulVerisi v = bosOkul(2, 4);
    sinifEkle(v, "s1", {1});
    ogretmenEkle(v, "t1", {6});
    dersEkle(v, "d", {"s1"}, {"t1"}, {2});
    Cozucu z(v, 1, {});
    const auto adaylar = z.adaylari(z.bloklar[0]);
    // Day 0: hour 1 is closed, so only 2-3; day 1: hour 2 is closed, so only 0-1.
    EXPECT_EQ(std::vector<int>(adaylar.begin(), adaylar.end()), (std::vector<int>{2, 4}));
    // Arguments are block and start slot. Start 0 fails because the block would also cover closed
    // slot 1.
    EXPECT_TRUE(z.izinliMi(0, 2));
    EXPECT_FALSE(z.izinliMi(0, 0));
}

struct SabitDurumu {
    const char* ad;
    // Entry i pins block i of the lesson to a slot. An empty entry or a list that is too short
    // leaves the block unpinned.
    std::vector<std::optional<int>> sabitler;
    std::optional<int> beklenenBlok0;  // none: block 0 stays free
    std::optional<int> beklenenBlok1;
};

class Sabitleme : public ::testing::TestWithParam<SabitDurumu> {};

TEST_P(Sabitleme, GecerliSabitTutarGecersizYokSayilir) {
    const SabitDurumu& d = GetParam();
    // 3 days of 4 hours = 12 slots; slot 5 is closed for the class, slot 9 for the teacher.
    OkulVerisi v = bosOkul(3, 4);
    sinifEkle(v, "s1", {5});
    ogretmenEkle(v, "t1", {9});
    sabitle(dersEkle(v, "d", {"s1"}, {"t1"}, {1, 1}), d.sabitler);
    dersEkle(v, "e", {"s1"}, {"t1"}, {2, 2});

    Cozucu z(v, 1, {});
    // Holds for blocks of one hour, where every open slot is a start.
    const std::size_t serbest = 10;  // 12 slots minus the two closed ones
    const std::optional<int> beklenen[] = {d.beklenenBlok0, d.beklenenBlok1};
    for (int b = 0; b < 2; ++b) {
        const auto adaylar = z.adaylari(z.bloklar[b]);
        if (beklenen[b]) {
            // A valid pin shrinks the block's allowed starts to that one slot, so code that picks
            // from this list cannot move it.
            EXPECT_EQ(std::vector<int>(adaylar.begin(), adaylar.end()), std::vector<int>{*beklenen[b]});
        } else {
            EXPECT_EQ(adaylar.size(), serbest);
        }
    }

    // The pin holds through a whole search.
    auto saat = std::make_shared<SayacSaat>();
    // The large step uses up the 400 ms budget after few clock reads, whatever the speed of the
    // machine.
    saat->adimMs = 50;
    const CozumSonucu r = coz(v, ayar(400), sayacKancasi(saat));
    ASSERT_EQ(r.yerlesimler.size(), 4u);
    for (int b = 0; b < 2; ++b)
        if (beklenen[b]) {
            // Turns day and hour back into a slot: pin 6 comes out as day 1, hour 2, since 1 * 4 +
            // 2 = 6.
            EXPECT_EQ(r.yerlesimler[b].gun * 4 + r.yerlesimler[b].saat, *beklenen[b]);
        }
}

// Pins are judged one by one: in sinifaKapali slot 5 is dropped while 6 holds. Slots run from 0 to
// 11, so -1 and 12 lie just outside the week.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, Sabitleme,
    ::testing::Values(SabitDurumu{"ikisiGecerli", {3, 6}, 3, 6},
                      SabitDurumu{"sinifaKapali", {5, 6}, std::nullopt, 6},
                      SabitDurumu{"ogretmeneKapali", {9, std::nullopt}, std::nullopt, std::nullopt},
                      SabitDurumu{"haftaDisi", {-1, 12}, std::nullopt, std::nullopt},
                      SabitDurumu{"kisaListe", {7}, 7, std::nullopt},
                      SabitDurumu{"bosListe", {}, std::nullopt, std::nullopt}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(IlkYerlesim, AyniTohumAyniYerlesim) {
    const OkulVerisi v = okulUret(ornekProfiller()[5]);
    const CozumSonucu a = coz(v, ayar(0, 42));
    const CozumSonucu b = coz(v, ayar(0, 42));
    const CozumSonucu c = coz(v, ayar(0, 43));
    EXPECT_EQ(a.yerlesimler, b.yerlesimler);
    EXPECT_EQ(a.kesinIhlal, b.kesinIhlal);
    EXPECT_NE(a.yerlesimler, c.yerlesimler);
}

// The first placement takes exactly one draw per allowed start, blocks in the order room
// first, longer first, fewer starts first, lower number first; with no interaction between the
// blocks each one lands on the start with the lowest draw.
TEST(IlkYerlesim, ButceSifirVeyaEksiyseSonucIlkYerlesimdir) {
    const OkulVerisi v = okulUret(ornekProfiller()[5]);
    Cozucu z(v, 9, {});
    // Run directly with seed 9, this gives the reference that coz must return unchanged when it
    // has no time to search.
    z.ilkYerlesim();
    for (int butce : {0, -100}) {
        const CozumSonucu r = coz(v, ayar(butce, 9));
        ASSERT_EQ(r.yerlesimler.size(), z.baslangic.size());
        for (std::size_t b = 0; b < z.baslangic.size(); ++b)
            EXPECT_EQ(r.yerlesimler[b].gun * v.saatSayisi + r.yerlesimler[b].saat, z.baslangic[b]);
        EXPECT_EQ(r.kesinIhlal, z.kesin);
        EXPECT_GT(r.kesinIhlal, 0);
    }
}

// The lessons share no class, teacher or room, so nothing but the draws decides between starts.
// The blocks are added in reverse of the expected order, so handling them by number would fail.
TEST(IlkYerlesim, SiralamaVeBaslangicBasinaBirCekilis) {
    OkulVerisi v = bosOkul(2, 3);
    for (const char* s : {"s1", "s2", "s3", "s4"}) sinifEkle(v, s);
    v.siniflar[2].kapali = {0, 1, 2};  // s3 open on day 1 only
    grupEkle(v, "lab", 1, {"Lab"});
    dersEkle(v, "serbest", {"s4"}, {}, {1});       // block 0: last
    dersEkle(v, "kisitli", {"s3"}, {}, {1});       // block 1: fewer starts, third
    dersEkle(v, "uzun", {"s2"}, {}, {2});          // block 2: longer, second
    dersEkle(v, "odali", {"s1"}, {}, {1}, "lab");  // block 3: room, first

    Cozucu z(v, 77, {});
    z.ilkYerlesim();

    Rastgele r(77);
    // Replays the choice for one block. The generator is captured by reference so that draws
    // continue from block to block, and the strict comparison keeps the earlier start on a tie.
    auto enDusuk = [&r](std::vector<int> adaylar) {
        double enIyi = std::numeric_limits<double>::infinity();
        int secilen = -1;
        for (int s : adaylar) {
            const double p = 0.5 * r.sonraki();
            if (p < enIyi) enIyi = p, secilen = s;
        }
        return secilen;
    };
    // These four calls must stay in placement order, because each consumes draws: 6, 4, 3 and 6,
    // or 19 in all.
    const int odali = enDusuk({0, 1, 2, 3, 4, 5});
    const int uzun = enDusuk({0, 1, 3, 4});
    const int kisitli = enDusuk({3, 4, 5});
    const int serbest = enDusuk({0, 1, 2, 3, 4, 5});
    // Indexed by block number, hence the reverse of the draw order.
    EXPECT_EQ(z.baslangic, (std::vector<int>{serbest, kisitli, uzun, odali}));
    // Equal generator states show that no extra draw was made, which the starts alone would not
    // reveal.
    EXPECT_EQ(z.rastgele.durum, r.durum);
    tutarliOlmali(z);
}

TEST(IlkYerlesim, AyniGunDahaPahaliAmaBaskaYerYoksaYineKonur) {
    // Two blocks of one lesson: with a second day open they go to different days.
    OkulVerisi v = bosOkul(2, 4);
    sinifEkle(v, "s1");
    ogretmenEkle(v, "t1");
    dersEkle(v, "d", {"s1"}, {"t1"}, {1, 1});
    const CozumSonucu ayri = coz(v, ayar(0));
    EXPECT_NE(ayri.yerlesimler[0].gun, ayri.yerlesimler[1].gun);
    EXPECT_EQ(ayri.kesinIhlal, 0);

    // With day 1 closed both land on day 0 and the run starts with that violation.
    v.siniflar[0].kapali = {4, 5, 6, 7};
    const CozumSonucu ayni = coz(v, ayar(0));
    ASSERT_EQ(ayni.yerlesimler.size(), 2u);
    EXPECT_EQ(ayni.yerlesimler[0].gun, 0);
    EXPECT_EQ(ayni.yerlesimler[1].gun, 0);
    EXPECT_NE(ayni.yerlesimler[0].saat, ayni.yerlesimler[1].saat);
    // The hours differ, so the one violation comes from two blocks of the same lesson sharing a
    // day.
    EXPECT_EQ(ayni.kesinIhlal, 1);
}

TEST(Coz, BlokYokkenBosVeGecerliSonuc) {
    OkulVerisi v = bosOkul(5, 8);
    sinifEkle(v, "s1");
    ogretmenEkle(v, "t1");
    auto saat = std::make_shared<SayacSaat>();
    const CozumSonucu r = coz(v, ayar(60000), sayacKancasi(saat));
    EXPECT_TRUE(r.yerlesimler.empty());
    EXPECT_TRUE(r.mesajlar.empty());
    EXPECT_EQ(r.kesinIhlal, 0);
    // One read more than when blocks cannot be placed, because here a result is timed.
    EXPECT_EQ(saat->okuma, 2);  // start and result: no search over an empty list
    EXPECT_EQ(r.sureMs, 1);
}

struct HataliGirdi {
    const char* ad;
    // Breaks one thing in an otherwise valid school. Being a plain function pointer, it accepts
    // only lambdas without captures.
    void (*boz)(OkulVerisi&);
    const char* mesaj;
};

class GecersizGirdi : public ::testing::TestWithParam<HataliGirdi> {};

TEST_P(GecersizGirdi, AnlasilirTurkceHataVerir) {
    OkulVerisi v = bosOkul(5, 8);
    sinifEkle(v, "s1");
    ogretmenEkle(v, "t1");
    grupEkle(v, "lab", 1, {"Lab"});
    dersEkle(v, "d", {"s1"}, {"t1"}, {2}, "lab");
    GetParam().boz(v);
    try {
        coz(v, ayar(0));
        // Reached only if coz accepts the input. An exception of another type is not caught here
        // and fails the test through the framework.
        FAIL() << "hata bekleniyordu";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().mesaj);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, GecersizGirdi,
    ::testing::Values(HataliGirdi{"bilinmeyenSinif", [](OkulVerisi& v) { v.dersler[0].siniflar = {"yok"}; },
                                  "Ders d bilinmeyen sınıfa bağlı: yok"},
                      HataliGirdi{"bilinmeyenOgretmen",
                                  [](OkulVerisi& v) { v.dersler[0].ogretmenler = {"yok"}; },
                                  "Ders d bilinmeyen öğretmene bağlı: yok"},
                      HataliGirdi{"bilinmeyenDerslik", [](OkulVerisi& v) { v.dersler[0].derslik = "yok"; },
                                  "Ders d bilinmeyen derslik grubuna bağlı: yok"},
                      HataliGirdi{"sifirSaatlikBlok",
                                  [](OkulVerisi& v) {
                                      // The zero comes second, so checking only the first block
                                      // would miss it.
                                      v.dersler[0].bloklar = {2, 0};
                                  },
                                  "Ders d için blok uzunluğu en az 1 saat olmalı."},
                      HataliGirdi{"gundeCokSaat", [](OkulVerisi& v) { v.saatSayisi = 65; },
                                  "Günde en fazla 64 ders saati olabilir."}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(Coz, KapaliSaatHaftaDisindaysaYokSayilir) {
    OkulVerisi v = bosOkul(2, 2);
    sinifEkle(v, "s1", {-3, 4, 100});
    ogretmenEkle(v, "t1", {7});
    dersEkle(v, "d", {"s1"}, {"t1"}, {1});
    Cozucu z(v, 1, {});
    // The week has slots 0 to 3, so none of the closed entries applies, not even 4, the first slot
    // past the end, and all four starts remain.
    EXPECT_EQ(z.bloklar[0].adaylar.say, 4);
}

}  // namespace

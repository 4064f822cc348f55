#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <tuple>
#include <utility>

#include "motor_test_yardimci.h"
#include "tevrine_motor/kontrol.h"
#include "tevrine_motor/senaryolar.h"

using namespace motor_test;

namespace {

// One class per lesson so that only the room group ties the lessons together; pins fix the starts.
OkulVerisi odaOkulu(int adet, std::vector<std::string> adlar,
                    const std::vector<std::pair<int, int>>& sabitVeUzunluk) {
    OkulVerisi v = bosOkul(2, 6);
    grupEkle(v, "lab", adet, std::move(adlar));
    for (std::size_t i = 0; i < sabitVeUzunluk.size(); ++i) {
        const std::string ad = "d" + std::to_string(i);
        sinifEkle(v, "s" + std::to_string(i));
        sabitle(dersEkle(v, ad, {"s" + std::to_string(i)}, {}, {sabitVeUzunluk[i].second}, "lab"),
                {sabitVeUzunluk[i].first});
    }
    return v;
}

std::vector<std::optional<std::string>> odalar(const CozumSonucu& r) {
    std::vector<std::optional<std::string>> o;
    for (const Yerlesim& y : r.yerlesimler) o.push_back(y.oda);
    return o;
}

TEST(Odalar, BaslangicSirasiylaIlkBosOdaVerilir) {
    // Block order differs from start order: d0 starts at hour 1, d1 at hour 0 (both 2 hours);
    // d2 starts at hour 2, exactly when d1 ends, and takes d1's room; d3 is on the other day.
    const OkulVerisi v = odaOkulu(2, {"Lab A", "Lab B"}, {{1, 2}, {0, 2}, {2, 1}, {6, 3}});
    const CozumSonucu r = coz(v, ayar(0));
    EXPECT_EQ(odalar(r), (std::vector<std::optional<std::string>>{"Lab B", "Lab A", "Lab A", "Lab A"}));
    EXPECT_EQ(r.kesinIhlal, 0);
    EXPECT_TRUE(denetle(v, r.yerlesimler).hatalar.empty());
}

TEST(Odalar, AyniBaslangicBlokSirasiniKorur) {
    const OkulVerisi v = odaOkulu(2, {"Lab A", "Lab B"}, {{3, 1}, {3, 1}});
    EXPECT_EQ(odalar(coz(v, ayar(0))), (std::vector<std::optional<std::string>>{"Lab A", "Lab B"}));
}

TEST(Odalar, AdlarBitinceGrupAdiVeNumara) {
    const OkulVerisi v = odaOkulu(3, {"Spor"}, {{0, 2}, {1, 2}, {1, 1}});
    EXPECT_EQ(odalar(coz(v, ayar(0))), (std::vector<std::optional<std::string>>{"Spor", "lab 2", "lab 3"}));
}

TEST(Odalar, BosOdaYoksaOdasizKalirVeIhlalSayilir) {
    const OkulVerisi v = odaOkulu(1, {"Lab"}, {{0, 2}, {1, 1}});
    const CozumSonucu r = coz(v, ayar(0));
    EXPECT_EQ(odalar(r), (std::vector<std::optional<std::string>>{"Lab", std::nullopt}));
    EXPECT_EQ(r.kesinIhlal, 1);
}

// Kind "Lab" has the rooms "Lab 1" and "Lab 2", kind "Lab 1" the one room "Lab 1": one room by name
// in both. One class per lesson, so only the rooms tie the lessons together.
OkulVerisi ortakOdaliOkul(int gun, int saat) {
    OkulVerisi v = bosOkul(gun, saat);
    grupEkle(v, "lab", 2, {"Lab 1", "Lab 2"});
    grupEkle(v, "lab1", 1, {"Lab 1"});
    return v;
}

Ders& odaliDersEkle(OkulVerisi& v, const std::string& grup, std::vector<int> bloklar) {
    const std::string ad = "d" + std::to_string(v.dersler.size());
    sinifEkle(v, "s" + ad);
    return dersEkle(v, ad, {"s" + ad}, {}, std::move(bloklar), grup);
}

// Room-hours taken by more than one block, counted by room name from the placements alone.
int odaCakismalari(const OkulVerisi& v, const CozumSonucu& r) {
    std::map<std::pair<std::string, int>, int> dolu;
    int cakisma = 0;
    for (const Yerlesim& y : r.yerlesimler)
        if (y.oda)
            for (int k = 0; k < y.uzunluk; ++k)
                cakisma += dolu[{*y.oda, y.gun * v.saatSayisi + y.saat + k}]++ > 0;
    return cakisma;
}

struct OrtakOdaDurumu {
    const char* ad;
    // Per lesson its kind and pinned start and length, one block each.
    std::vector<std::tuple<std::string, int, int>> dersler;
    int kesinIhlal;
};

void PrintTo(const OrtakOdaDurumu& d, std::ostream* os) { *os << d.ad; }

class OrtakOdaSabit : public ::testing::TestWithParam<OrtakOdaDurumu> {};

// Pinned blocks of both kinds: no room is given twice in one hour, every hour of a block left
// without a room is counted, and the count is the checker's.
TEST_P(OrtakOdaSabit, OdaAdiBirOdaSayilir) {
    OkulVerisi v = ortakOdaliOkul(2, 4);
    for (const auto& [grup, sabit, uzunluk] : GetParam().dersler)
        sabitle(odaliDersEkle(v, grup, {uzunluk}), {sabit});
    const CozumSonucu r = coz(v, ayar(0));
    EXPECT_EQ(odaCakismalari(v, r), 0);
    EXPECT_EQ(r.kesinIhlal, GetParam().kesinIhlal);
    EXPECT_EQ(r.kesinIhlal, static_cast<int>(denetle(v, r.yerlesimler).hatalar.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, OrtakOdaSabit,
    ::testing::Values(
        // Two of "Lab" and the one of "Lab 1" in one hour: two rooms by name for three blocks.
        OrtakOdaDurumu{"ucBlokIkiOda", {{"lab", 0, 1}, {"lab", 0, 1}, {"lab1", 0, 1}}, 1},
        // The same beside a block of "Lab" two hours long: a short block is left without a room, the
        // fewest hours.
        OrtakOdaDurumu{"kisaBlokOdasiz", {{"lab", 0, 2}, {"lab1", 0, 1}, {"lab", 0, 1}}, 1},
        // "Lab 1"'s block in the second hour needs "Lab 1" free of the long block of "Lab".
        OrtakOdaDurumu{"uzunBlokLab2Alir", {{"lab", 0, 3}, {"lab", 0, 1}, {"lab1", 1, 1}}, 0},
        // Taking "Lab 2" for the first short block would leave "Lab 1" to the long one.
        OrtakOdaDurumu{"kisaBlokLab2Birakir", {{"lab", 4, 1}, {"lab", 4, 3}, {"lab1", 5, 1}}, 0},
        // Kinds that share a name but each under its capacity in its own hours.
        OrtakOdaDurumu{"ayriSaatler", {{"lab1", 0, 2}, {"lab", 2, 2}, {"lab", 2, 2}, {"lab1", 6, 1}}, 0}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A run of the seed on a clock that moves 100 ms a step, so every machine takes the same steps.
CozumSonucu sayacliCoz(const OkulVerisi& v, int tohum) {
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 100;
    return coz(v, ayar(1000, tohum), sayacKancasi(saat));
}

// Three lessons of "Lab" and one of "Lab 1", two blocks each, fit the four hours' two rooms by name
// exactly: every seed finds that timetable.
TEST(OrtakOda, TemizProgramVarsaHerTohumdaBulunur) {
    OkulVerisi v = ortakOdaliOkul(2, 2);
    for (const char* grup : {"lab", "lab", "lab", "lab1"}) odaliDersEkle(v, grup, {1, 1});
    for (int tohum = 1; tohum <= 10; ++tohum) {
        SCOPED_TRACE("tohum " + std::to_string(tohum));
        const CozumSonucu r = sayacliCoz(v, tohum);
        EXPECT_EQ(odaCakismalari(v, r), 0);
        EXPECT_EQ(r.kesinIhlal, 0);
        EXPECT_TRUE(denetle(v, r.yerlesimler).hatalar.empty());
    }
}

// One block more than the rooms by name can hold: the run reports it as the checker does, and still
// gives no room twice.
TEST(OrtakOda, TemizProgramYoksaIhlalSayilir) {
    OkulVerisi v = ortakOdaliOkul(2, 2);
    for (const char* grup : {"lab", "lab", "lab", "lab", "lab1"}) odaliDersEkle(v, grup, {1, 1});
    for (int tohum = 1; tohum <= 10; ++tohum) {
        SCOPED_TRACE("tohum " + std::to_string(tohum));
        const CozumSonucu r = sayacliCoz(v, tohum);
        EXPECT_EQ(odaCakismalari(v, r), 0);
        EXPECT_GE(r.kesinIhlal, 1);
        EXPECT_EQ(r.kesinIhlal, static_cast<int>(denetle(v, r.yerlesimler).hatalar.size()));
    }
}

struct AdliOkulDurumu {
    const char* ad;
    int gun, saat;
    std::vector<std::tuple<std::string, int, std::vector<std::string>>> turler;  // id, rooms, names
    // Per lesson its kind, its blocks, and their starts in a timetable with every room given.
    std::vector<std::tuple<std::string, std::vector<int>, std::vector<int>>> dersler;
};

void PrintTo(const AdliOkulDurumu& d, std::ostream* os) { *os << d.ad; }

OkulVerisi adliOkul(const AdliOkulDurumu& d, bool sabitli) {
    OkulVerisi v = bosOkul(d.gun, d.saat);
    for (const auto& [id, adet, adlar] : d.turler) grupEkle(v, id, adet, adlar);
    for (const auto& [grup, bloklar, baslar] : d.dersler) {
        Ders& ders = odaliDersEkle(v, grup, bloklar);
        if (sabitli) sabitle(ders, {baslar.begin(), baslar.end()});
    }
    return v;
}

class AdliOdaArama : public ::testing::TestWithParam<AdliOkulDurumu> {};

// Each hour's count of the rooms by name passes timetables that leave a block without a room: the
// search must see that too, and so finds the timetable that gives every block its room.
TEST_P(AdliOdaArama, TemizProgramHerTohumdaBulunur) {
    const OkulVerisi sabitli = adliOkul(GetParam(), true);
    const CozumSonucu ornek = coz(sabitli, ayar(0));
    ASSERT_EQ(ornek.kesinIhlal, 0);
    ASSERT_TRUE(denetle(sabitli, ornek.yerlesimler).hatalar.empty());
    const OkulVerisi v = adliOkul(GetParam(), false);
    for (int tohum = 1; tohum <= 5; ++tohum) {
        SCOPED_TRACE("tohum " + std::to_string(tohum));
        const CozumSonucu r = sayacliCoz(v, tohum);
        EXPECT_EQ(r.kesinIhlal, 0);
        EXPECT_EQ(odaCakismalari(v, r), 0);
        EXPECT_TRUE(denetle(v, r.yerlesimler).hatalar.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Durumlar, AdliOdaArama,
                         ::testing::Values(
                             // Two one-room kinds of one name inside a kind of three: the three rooms by name
                             // allow three blocks an hour, but the two "Lab 1" kinds never share one.
                             AdliOkulDurumu{"ikiAyniAdliTekOda",
                                            2,
                                            2,
                                            {{"lab", 3, {"Lab 1", "Lab 2", "Lab 3"}},
                                             {"lab1a", 1, {"Lab 1"}},
                                             {"lab1b", 1, {"Lab 1"}}},
                                            {{"lab1a", {1, 1}, {0, 3}},
                                             {"lab1b", {1, 1}, {1, 2}},
                                             {"lab", {1, 1}, {0, 2}},
                                             {"lab", {1, 1}, {0, 2}},
                                             {"lab", {1, 1}, {1, 3}},
                                             {"lab", {1, 1}, {1, 3}}}},
                             // Blocks of two hours keep one room: two of them overlapping, each beside a "Lab
                             // 1" block, would both need "Lab 2".
                             AdliOkulDurumu{"uzunBloklarLab",
                                            2,
                                            4,
                                            {{"lab", 2, {"Lab 1", "Lab 2"}}, {"lab1", 1, {"Lab 1"}}},
                                            {{"lab", {2, 2}, {0, 4}},
                                             {"lab", {2, 2}, {2, 6}},
                                             {"lab1", {1, 1}, {0, 4}},
                                             {"lab1", {1, 1}, {1, 5}},
                                             {"lab", {1, 1}, {2, 6}},
                                             {"lab", {1, 1}, {3, 7}}}},
                             AdliOkulDurumu{"uzunBloklarAtolye",
                                            2,
                                            4,
                                            {{"atolye", 3, {"Atölye 1", "Atölye 2", "Atölye 3"}},
                                             {"atolye2", 1, {"Atölye 2"}},
                                             {"atolye3", 1, {"Atölye 3"}}},
                                            {{"atolye", {2, 2}, {0, 4}},
                                             {"atolye", {2, 2}, {2, 6}},
                                             {"atolye", {2, 2}, {2, 6}},
                                             {"atolye2", {1, 1}, {0, 4}},
                                             {"atolye2", {1, 1}, {1, 5}},
                                             {"atolye3", {1, 1}, {0, 4}},
                                             {"atolye3", {1, 1}, {1, 5}},
                                             {"atolye", {1, 1}, {2, 6}},
                                             {"atolye", {1, 1}, {3, 7}}}}),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// Three blocks need the one "Lab 1" in two hours, though no kind has more blocks than rooms in an
// hour: no timetable gives every room, and the run counts the block left without one as the checker
// does.
TEST(OrtakOda, AdlarYetmezseOdasizBlokSayilir) {
    OkulVerisi v = bosOkul(1, 2);
    grupEkle(v, "lab", 3, {"Lab 1", "Lab 2", "Lab 3"});
    grupEkle(v, "lab1a", 1, {"Lab 1"});
    grupEkle(v, "lab1b", 1, {"Lab 1"});
    for (const char* grup : {"lab1a", "lab1a", "lab1b", "lab"}) odaliDersEkle(v, grup, {1});
    for (int tohum = 1; tohum <= 5; ++tohum) {
        SCOPED_TRACE("tohum " + std::to_string(tohum));
        const CozumSonucu r = sayacliCoz(v, tohum);
        EXPECT_EQ(odaCakismalari(v, r), 0);
        EXPECT_EQ(r.kesinIhlal, 1);
        EXPECT_EQ(r.kesinIhlal, static_cast<int>(denetle(v, r.yerlesimler).hatalar.size()));
    }
}

// Two kinds of one room each, both called "Lab": one room, so the second block in its hour has none.
TEST(OrtakOda, AyniAdliIkiGrupTekOda) {
    OkulVerisi v = bosOkul(1, 2);
    grupEkle(v, "lab1", 1, {"Lab"});
    grupEkle(v, "lab2", 1, {"Lab"});
    sabitle(odaliDersEkle(v, "lab1", {1}), {0});
    sabitle(odaliDersEkle(v, "lab2", {1}), {0});
    const CozumSonucu r = coz(v, ayar(0));
    EXPECT_EQ(odalar(r), (std::vector<std::optional<std::string>>{"Lab", std::nullopt}));
    EXPECT_EQ(r.kesinIhlal, 1);
    EXPECT_EQ(denetle(v, r.yerlesimler).hatalar, std::vector<std::string>{"Ders d1 sd1 için oda atanmamış"});
}

TEST(Sonuc, YerlesimlerBlokSirasiylaVeOdasizDersOdasiz) {
    OkulVerisi v = bosOkul(3, 5);
    sinifEkle(v, "s1");
    ogretmenEkle(v, "t1");
    grupEkle(v, "lab", 1, {"Lab"});
    sabitle(dersEkle(v, "d1", {"s1"}, {"t1"}, {2, 1}), {7, 10});
    sabitle(dersEkle(v, "d2", {"s1"}, {"t1"}, {3}, "lab"), {0});
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 7;
    const CozumSonucu r = coz(v, ayar(0), sayacKancasi(saat));
    EXPECT_EQ(r.yerlesimler, (std::vector<Yerlesim>{{"d1", 0, 1, 2, 2, std::nullopt},
                                                    {"d1", 1, 2, 0, 1, std::nullopt},
                                                    {"d2", 0, 0, 0, 3, "Lab"}}));
    EXPECT_EQ(r.sureMs, 2 * 7);  // the loop's test and the result read the clock after the start
    EXPECT_TRUE(r.mesajlar.empty());
}

class OrnekProfil : public ::testing::TestWithParam<std::string> {
protected:
    OkulVerisi okul() const {
        for (const OkulProfili& p : ornekProfiller())
            if (p.kimlik == GetParam()) return okulUret(p);
        ADD_FAILURE() << "profil yok: " << GetParam();
        return {};
    }
};

// The solver's hard count and the independent checker agree: no violation exactly when the checker
// finds nothing, for the first placement and for a searched timetable.
TEST_P(OrnekProfil, KesinIhlalSifirIseDenetimTemiz) {
    const OkulVerisi v = okul();
    const CozumSonucu ilk = coz(v, ayar(0, 1));
    ASSERT_EQ(ilk.yerlesimler.size(), static_cast<std::size_t>(toplamBlok(v)));
    EXPECT_EQ(ilk.kesinIhlal == 0, denetle(v, ilk.yerlesimler).hatalar.empty());

    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 100;
    const CozumSonucu aranan = coz(v, ayar(3000, 1), sayacKancasi(saat));
    const DenetimSonucu denetim = denetle(v, aranan.yerlesimler);
    EXPECT_EQ(aranan.kesinIhlal == 0, denetim.hatalar.empty());
    EXPECT_LE(aranan.kesinIhlal, ilk.kesinIhlal);
    EXPECT_EQ(aranan.kesinIhlal, 0);
    if (aranan.kesinIhlal == 0) {
        for (std::size_t i = 0; i < aranan.yerlesimler.size(); ++i) {
            const Ders* ders = nullptr;
            for (const Ders& d : v.dersler)
                if (d.id == aranan.yerlesimler[i].ders) ders = &d;
            ASSERT_NE(ders, nullptr);
            EXPECT_EQ(aranan.yerlesimler[i].oda.has_value(), ders->derslik.has_value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sekizi, OrnekProfil,
                         ::testing::Values("anadolu-kucuk", "anadolu-buyuk", "anadolu-9saat", "fen-lisesi",
                                           "mtal-buyuk", "mtal-kucuk", "mtal-9saat", "cok-programli"),
                         [](const auto& bilgi) {
                             std::string ad = bilgi.param;
                             std::erase(ad, '-');
                             return ad;
                         });

}  // namespace

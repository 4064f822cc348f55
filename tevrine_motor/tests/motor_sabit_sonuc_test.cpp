#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "motor_test_yardimci.h"
#include "tevrine_motor/senaryolar.h"

using namespace motor_test;

namespace {

// FNV-1a over the placements as text, so any change to a start, a room or the count shows.
std::uint64_t ozet(const CozumSonucu& r) {
    std::string metin;
    for (const Yerlesim& y : r.yerlesimler)
        metin += y.ders + "|" + std::to_string(y.blok) + "|" + std::to_string(y.gun) + "|" +
                 std::to_string(y.saat) + "|" + std::to_string(y.uzunluk) + "|" + y.oda.value_or("-") + ";";
    metin += std::to_string(r.kesinIhlal) + ";" + std::to_string(r.sureMs);
    std::uint64_t h = 14695981039346656037u;
    for (unsigned char c : metin) {
        h ^= c;
        h *= 1099511628211u;
    }
    return h;
}

struct Beklenen {
    const char* profil;
    int tohum;
    std::uint64_t ozet;
    int gecis;
    std::int64_t iterasyon;
};

// The results of the search as it was first written, kept so that making it faster never makes it
// different: the same draws, the same acceptances, the same placements under the same clock.
constexpr Beklenen beklenenler[] = {
    {"anadolu-kucuk", 1, 10084276330667751711u, 2, 2056787},
    {"anadolu-kucuk", 2, 9960112403893795478u, 2, 2024493},
    {"anadolu-buyuk", 1, 10417958738150092853u, 2, 2244856},
    {"anadolu-buyuk", 2, 16521149571005672370u, 3, 2457717},
    {"anadolu-9saat", 1, 1608587927780836263u, 3, 2142436},
    {"anadolu-9saat", 2, 2894912114306809162u, 2, 1799399},
    {"fen-lisesi", 1, 4692925929100939645u, 2, 2011176},
    {"fen-lisesi", 2, 13471353222152580876u, 2, 1995637},
    {"mtal-buyuk", 1, 408075928326764677u, 1, 1900545},  // still in the first phase: the repair runs
    {"mtal-buyuk", 2, 14846614794097884144u, 1, 1900545},
    {"mtal-kucuk", 1, 267157723296593415u, 3, 2909249},
    {"mtal-kucuk", 2, 7645342335792478195u, 3, 2498041},
    {"mtal-9saat", 1, 9595931939038731162u, 2, 1914833},
    {"mtal-9saat", 2, 6475282521707690702u, 2, 2078817},
    {"cok-programli", 1, 17179108625446420419u, 2, 2106252},
    {"cok-programli", 2, 1200082798487251786u, 2, 2115922},
};

class SabitSonuc : public ::testing::TestWithParam<Beklenen> {};

TEST_P(SabitSonuc, YerlesimlerIlkHalindekiyle) {
    const Beklenen& b = GetParam();
    SCOPED_TRACE(std::string(b.profil) + " tohum " + std::to_string(b.tohum));
    OkulVerisi v;
    for (const OkulProfili& p : ornekProfiller())
        if (p.kimlik == b.profil) v = okulUret(p);
    auto saat = std::make_shared<SayacSaat>();
    saat->adimMs = 25;
    CozumIstatistigi ist;
    CozumKancalari k = sayacKancasi(saat);
    k.istatistik = &ist;
    const CozumSonucu r = coz(v, ayar(400, b.tohum), k);
    EXPECT_EQ(ozet(r), b.ozet);
    EXPECT_EQ(ist.gecis, b.gecis);
    EXPECT_EQ(ist.iterasyon, b.iterasyon);
}

INSTANTIATE_TEST_SUITE_P(Profiller, SabitSonuc, ::testing::ValuesIn(beklenenler));

}  // namespace

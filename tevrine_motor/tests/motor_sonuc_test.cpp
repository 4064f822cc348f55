#include <gtest/gtest.h>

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

TEST(Odalar, AyniAdliIkiGrubunOdasiniDenetciCakisiyorBulur) {
    // Two room kinds of one room each, both called "Lab", used in the same hour by two classes: the
    // solver counts each kind's rooms apart, the checker sees one room booked twice.
    OkulVerisi v = bosOkul(1, 2);
    grupEkle(v, "lab1", 1, {"Lab"});
    grupEkle(v, "lab2", 1, {"Lab"});
    sinifEkle(v, "s1");
    sinifEkle(v, "s2");
    sabitle(dersEkle(v, "d1", {"s1"}, {}, {1}, "lab1"), {0});
    sabitle(dersEkle(v, "d2", {"s2"}, {}, {1}, "lab2"), {0});
    const CozumSonucu r = coz(v, ayar(0));
    EXPECT_EQ(r.kesinIhlal, 0);
    EXPECT_EQ(odalar(r), (std::vector<std::optional<std::string>>{"Lab", "Lab"}));
    EXPECT_EQ(denetle(v, r.yerlesimler).hatalar,
              std::vector<std::string>{"Oda Lab: Pzt 1. saat çakışma (Ders d1 s1 / Ders d2 s2)"});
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

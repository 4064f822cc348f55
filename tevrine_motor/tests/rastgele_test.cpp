/*
 * Pins down the seeded number generator: its exact sequence for seed 1, its range and the way
 * seeds wrap. Several cases run two generators from matching seeds side by side and compare their
 * values or durum, so one extra or missing draw shows up as a difference.
 */
#include "tevrine_motor/rastgele.h"

#include <gtest/gtest.h>

#include <cstdint>

using tevrine_motor::Rastgele;

TEST(Rastgele, BirTohumuIleBilinenDizi) {
    Rastgele r(1);
    EXPECT_DOUBLE_EQ(r.sonraki(), 0.6270739405881613);
    EXPECT_DOUBLE_EQ(r.sonraki(), 0.002735721180215478);
    EXPECT_DOUBLE_EQ(r.sonraki(), 0.5274470399599522);
}

TEST(Rastgele, TamsayiOnluk) {
    Rastgele r(1);
    // Each value is the floor of ten times the draw: 0.627 gives 6, 0.0027 gives 0 and 0.527 gives
    // 5.
    const int beklenen[] = {6, 0, 5, 9, 9};
    for (int b : beklenen) EXPECT_EQ(r.tamsayi(10), b);
}

TEST(Rastgele, TohumIkiUzeri32yeGoreSarilir) {
    const std::int64_t ikiUzeri32 = std::int64_t{1} << 32;
    // Seeds 2^32 apart must give one and the same stream, so -1 matches 2^32 - 1.
    Rastgele a(1), b(1 + ikiUzeri32), c(-1), d(ikiUzeri32 - 1);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.sonraki(), b.sonraki());
        EXPECT_EQ(c.sonraki(), d.sonraki());
    }
}

TEST(Rastgele, SifirIcinTamsayiYineDeCekimYapar) {
    Rastgele r(7), s(7);
    // A count of 0 yields 0 but still uses up one draw, which keeps later draws in step.
    EXPECT_EQ(r.tamsayi(0), 0);
    s.sonraki();
    EXPECT_EQ(r.durum, s.durum);
}

TEST(Rastgele, HicBireUlasmaz) {
    Rastgele r(12345);
    for (int i = 0; i < 200000; ++i) {
        const double x = r.sonraki();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ASSERT_LT(r.tamsayi(3), 3);
    }
}

// The integer shortcut below 2^21 gives what the floor of the double product gives, up to the
// largest counts it takes; above them the double product is taken itself.
TEST(Rastgele, TamsayiCarpimdanFarksiz) {
    const int sayilar[] = {1,         2,         3, 7, 40, 1021, 65535, (1 << 21) - 1, 1 << 21, (1 << 21) + 1,
                           123456789, 2147483647};
    for (int n : sayilar) {
        Rastgele r(99), s(99);
        for (int i = 0; i < 20000; ++i) ASSERT_EQ(r.tamsayi(n), static_cast<int>(s.sonraki() * n)) << n;
    }
}

TEST(Rastgele, IleridekiCekimlerSiradakilerle) {
    Rastgele r(5), s(5);
    int beklenen[9];
    // Looking k draws ahead must leave durum alone; otherwise atla(9) would carry r past s.
    for (int k = 1; k <= 9; ++k) beklenen[k - 1] = r.ilerideTamsayi(k, 680);
    for (int b : beklenen) EXPECT_EQ(s.tamsayi(680), b);
    r.atla(9);
    EXPECT_EQ(r.durum, s.durum);
}

/*
 * Checks a map that keeps its entries in the order they were added rather than sorted by key. The
 * tests add, overwrite, copy, remove and compare entries, and read the order back with sira().
 */
#include "veri/sirali_harita.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>

namespace {

using Harita = SiraliHarita<QString, int>;

QStringList sira(const Harita& harita) { return harita.anahtarlar(); }

TEST(SiraliHarita, EklemeSirasiniKorur) {
    Harita harita;
    harita.ekle(QStringLiteral("z"), 1);
    harita.ekle(QStringLiteral("a"), 2);
    harita[QStringLiteral("m")] = 3;

    EXPECT_EQ(sira(harita), (QStringList{QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("m")}));
    EXPECT_EQ(harita.boyut(), 3);
}

TEST(SiraliHarita, VarOlanAnahtarYerindeDegisir) {
    Harita harita{{QStringLiteral("z"), 1}, {QStringLiteral("a"), 2}};

    harita.ekle(QStringLiteral("z"), 9);
    // Neither way of writing moves a key that is already there: z goes from 1 to 9 and a from 2 to
    // 3, both in place.
    harita[QStringLiteral("a")] += 1;

    EXPECT_EQ(sira(harita), (QStringList{QStringLiteral("z"), QStringLiteral("a")}));
    EXPECT_EQ(*harita.bul(QStringLiteral("z")), 9);
    EXPECT_EQ(*harita.bul(QStringLiteral("a")), 3);
}

TEST(SiraliHarita, KopyasiSonrakiDegisiklikleriGormez) {
    const Harita ilk{{QStringLiteral("z"), 1}, {QStringLiteral("a"), 2}};
    // Three ways to write a value: ekle, the pointer from bul, and operator[]. A copy taken
    // earlier must not change through any of them. The pointer is the subtle one, because the map
    // is not called at the moment the value is written, so bul itself has to part the map from its
    // copy.
    const std::function<void(Harita&)> degisiklikler[] = {
        [](Harita& h) { h.ekle(QStringLiteral("z"), 9); },
        [](Harita& h) { *h.bul(QStringLiteral("a")) = 9; },
        [](Harita& h) { h[QStringLiteral("z")] += 1; },
    };
    for (const auto& degistir : degisiklikler) {
        Harita harita = ilk;
        const Harita kopya = harita;
        degistir(harita);
        // Shows that the change took hold, without which the check of the copy would prove
        // nothing.
        EXPECT_NE(harita, ilk);
        EXPECT_EQ(kopya, ilk);
    }
}

TEST(SiraliHarita, SilmeVeArama) {
    Harita harita{{QStringLiteral("z"), 1}, {QStringLiteral("a"), 2}, {QStringLiteral("k"), 3}};

    EXPECT_TRUE(harita.sil(QStringLiteral("a")));
    // The second removal finds nothing and reports it with false, not with an error.
    EXPECT_FALSE(harita.sil(QStringLiteral("a")));
    EXPECT_FALSE(harita.icerir(QStringLiteral("a")));
    EXPECT_EQ(harita.bul(QStringLiteral("a")), nullptr);
    EXPECT_EQ(sira(harita), (QStringList{QStringLiteral("z"), QStringLiteral("k")}));
    harita.temizle();
    EXPECT_TRUE(harita.bosMu());
}

TEST(SiraliHarita, EsitlikSirayaBakar) {
    const Harita ilk{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}};
    const Harita ters{{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}};

    EXPECT_EQ(ilk, (Harita{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}));
    EXPECT_NE(ilk, ters);
}

}  // namespace

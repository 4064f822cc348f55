/*
 * Checks the code that splits a lesson's weekly hours into daily blocks: the default split, the
 * list of offered splits and the parser for a split typed by hand. Two slow reference routines
 * stand beside the expected values: one merges blocks literally, the other enumerates the
 * candidate splits, and the results under test are compared with theirs over whole ranges of
 * hours, days and day lengths. Splits are turned into text such as 2+2+1 for the tables and for
 * failure messages. Very large inputs are tested apart, because the reference routines would take
 * far too long on them.
 */
#include "veri/blok_dagilimi.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <climits>
#include <numeric>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

namespace {

QString yazi(const QList<int>& bloklar) {
    QStringList parcalar;
    for (int uzunluk : bloklar) parcalar << QString::number(uzunluk);
    return parcalar.join(u'+');
}

QStringList yazilar(const QList<QList<int>>& dagilimlar) {
    QStringList sonuc;
    for (const QList<int>& d : dagilimlar) sonuc << yazi(d);
    return sonuc;
}

// The merging done literally, one pair of blocks at a time.
QList<int> birerBirerBirlestir(int saat, int gunSayisi) {
    // Zero or negative hours give no blocks at all, the same result the default split must give
    // for them.
    if (saat < 1) return {};
    // Starts from as many 2-hour blocks as fit, plus a single 1 when the hours are odd: 11 hours
    // start as five 2s and a 1.
    QList<int> bloklar(saat / 2, 2);
    if (saat % 2 != 0) bloklar.append(1);
    // The second condition matters when there are 0 days: merging must stop at one block, because
    // there is no pair left to take. So 9 hours with 0 days end as a single 9.
    while (bloklar.size() > gunSayisi && bloklar.size() >= 2) {
        // Sorting again in each round puts the two smallest blocks in front, including sums made
        // earlier. For 11 hours in 5 days the 1 and a 2 become 3, which gives 3+2+2+2+2.
        std::sort(bloklar.begin(), bloklar.end());
        const int toplam = bloklar[0] + bloklar[1];
        bloklar.remove(0, 2);
        bloklar.append(toplam);
    }
    // Sorting through reverse iterators leaves the largest block first, the order the default
    // split is compared in.
    std::sort(bloklar.rbegin(), bloklar.rend());
    return bloklar;
}

// Every split of the hours into non-increasing parts, tried exhaustively, without cutting branches.
void hepsiniUret(int kalan, int enBuyuk, int gunSayisi, QList<int>& parcalar, QList<QList<int>>& adaylar) {
    if (adaylar.size() > 400) return;
    if (kalan == 0) {
        // Parts are added in non-increasing order, so first minus last is the spread. 3+3+2+1+1
        // has spread 2 and stays; 4+1 has spread 3 and is dropped. The list must not be empty
        // here, which holds because the search starts with at least 1 hour.
        if (parcalar.first() - parcalar.last() <= 2) adaylar.append(parcalar);
        return;
    }
    for (int parca = enBuyuk; parca >= 1; --parca) {
        // Skips rather than stops, since a smaller part may still fit the remaining hours. Once
        // the days are used up, the rest of the loop does nothing.
        if (parcalar.size() >= gunSayisi || parca > kalan) continue;
        parcalar.append(parca);
        // The part just taken becomes the upper bound for the next one, so 3+1 is produced but 1+3
        // is not, and no split appears twice.
        hepsiniUret(kalan - parca, parca, gunSayisi, parcalar, adaylar);
        parcalar.removeLast();
    }
}

struct Varsayilan {
    int saat;
    int gun;
    const char16_t* beklenen;
};

class VarsayilanOrnekleri : public ::testing::TestWithParam<Varsayilan> {};

TEST_P(VarsayilanOrnekleri, OrnekBolunmeler) {
    const Varsayilan& o = GetParam();
    EXPECT_EQ(yazi(varsayilanDagilim(o.saat, o.gun)), QString::fromUtf16(o.beklenen));
}

// The pairs follow from the merging: 16 hours are eight 2s, and three merges bring them down to 5
// blocks, 4+4+4+2+2. With 6 hours in 2 days, three 2s need one merge and give 4+2.
INSTANTIATE_TEST_SUITE_P(Ornekler, VarsayilanOrnekleri,
                         ::testing::Values(Varsayilan{1, 5, u"1"}, Varsayilan{3, 5, u"2+1"},
                                           Varsayilan{5, 5, u"2+2+1"}, Varsayilan{10, 5, u"2+2+2+2+2"},
                                           Varsayilan{11, 5, u"3+2+2+2+2"}, Varsayilan{12, 5, u"4+2+2+2+2"},
                                           Varsayilan{16, 5, u"4+4+4+2+2"}, Varsayilan{6, 2, u"4+2"},
                                           Varsayilan{7, 1, u"7"}, Varsayilan{0, 5, u""},
                                           Varsayilan{-3, 5, u""}, Varsayilan{9, 0, u"9"}));

TEST(VarsayilanDagilim, BirerBirerBirlestirmeyleAyni) {
    for (int gun = 0; gun <= 7; ++gun)
        for (int saat = -1; saat <= 150; ++saat)
            ASSERT_EQ(varsayilanDagilim(saat, gun), birerBirerBirlestir(saat, gun))
                << saat << " saat, " << gun;
}

TEST(VarsayilanDagilim, CokBuyukSaatHaftaninGunleriKadarBlokVerir) {
    // Merging pair by pair would need over a billion blocks for this many hours, so only the
    // number of blocks, their sum and their order are checked.
    const QList<int> bloklar = varsayilanDagilim(INT_MAX, 5);
    ASSERT_EQ(bloklar.size(), 5);
    // The sum is kept in 64 bits so that a wrong result larger than INT_MAX shows up as a
    // difference instead of overflowing.
    EXPECT_EQ(std::accumulate(bloklar.begin(), bloklar.end(), qint64{0}), qint64{INT_MAX});
    EXPECT_TRUE(std::is_sorted(bloklar.rbegin(), bloklar.rend()));
    // More days than any week has split like the longest week.
    EXPECT_EQ(varsayilanDagilim(INT_MAX, INT_MAX), varsayilanDagilim(INT_MAX, 7));
}

struct Oneri {
    int saat, gun, gunlukSaat;
    QStringList beklenen;
};

class OneriOrnekleri : public ::testing::TestWithParam<Oneri> {};

TEST_P(OneriOrnekleri, OrnekOneriler) {
    const Oneri& o = GetParam();
    // Compares the offers in order, so a change in how they are ranked fails here even if the same
    // splits are offered.
    EXPECT_EQ(yazilar(dagilimOnerileri(o.saat, o.gun, o.gunlukSaat)), o.beklenen);
}

// When the default split fits the day it comes first. With 2 hours and a 1-hour day the default 2
// does not fit, so 1+1 is the only offer. 41 hours exceed 5 days of 8, which hold 40.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, OneriOrnekleri,
    ::testing::Values(
        Oneri{4, 5, 8, {u"2+2"_s, u"3+1"_s, u"2+1+1"_s, u"4"_s, u"1+1+1+1"_s}},
        Oneri{5, 5, 8, {u"2+2+1"_s, u"3+1+1"_s, u"2+1+1+1"_s, u"3+2"_s, u"1+1+1+1+1"_s, u"5"_s}},
        Oneri{10,
              5,
              8,
              {u"2+2+2+2+2"_s, u"3+3+2+1+1"_s, u"3+2+2+2+1"_s, u"3+3+3+1"_s, u"3+3+2+2"_s, u"4+2+2+2"_s}},
        Oneri{2, 5, 1, {u"1+1"_s}}, Oneri{0, 5, 8, {}}, Oneri{-1, 5, 8, {}},
        // A week too small for the hours offers nothing.
        Oneri{41, 5, 8, {}}));

TEST(DagilimOnerileri, GunlukSaattenUzunVarsayilanAtlanir) {
    // The default 4+2+2+2+2 needs a 4-hour day; only splits within 3 hours a day are offered.
    const QList<QList<int>> oneriler = dagilimOnerileri(12, 5, 3);
    ASSERT_FALSE(oneriler.isEmpty());
    EXPECT_FALSE(oneriler.contains(varsayilanDagilim(12, 5)));
    for (const QList<int>& d : oneriler) {
        // Looking at the first block is enough only because the blocks run from largest to
        // smallest.
        EXPECT_LE(d.first(), 3) << yazi(d).toStdString();
        EXPECT_EQ(std::accumulate(d.begin(), d.end(), 0), 12);
    }
}

TEST(DagilimOnerileri, VarsayilanBirKezVeEnFazlaAltiOneri) {
    for (int gun = 1; gun <= 7; ++gun)
        for (int gunlukSaat = 1; gunlukSaat <= 12; ++gunlukSaat)
            for (int saat = 1; saat <= 40; ++saat) {
                const QList<QList<int>> oneriler = dagilimOnerileri(saat, gun, gunlukSaat);
                // Six is the default split plus at most five others.
                ASSERT_LE(oneriler.size(), 6);
                const QList<int> varsayilan = varsayilanDagilim(saat, gun);
                ASSERT_LE(oneriler.count(varsayilan), 1);
                for (const QList<int>& d : oneriler) {
                    ASSERT_LE(d.size(), gun);
                    ASSERT_EQ(std::accumulate(d.begin(), d.end(), 0), saat);
                }
            }
}

TEST(DagilimOnerileri, BudanmisAramaTamAramaylaAyniAdaylariVerir) {
    for (int gun = 1; gun <= 7; ++gun)
        for (int gunlukSaat = 1; gunlukSaat <= 10; ++gunlukSaat)
            for (int saat = 1; saat <= 30; ++saat) {
                QList<int> parcalar;
                QList<QList<int>> adaylar;
                // The first part may be no longer than the day or the hours themselves; later
                // parts are bounded by the one before, so this limits them too.
                hepsiniUret(saat, std::min(saat, gunlukSaat), gun, parcalar, adaylar);
                const QList<int> varsayilan = varsayilanDagilim(saat, gun);
                // The default often has a spread of 2 or less and then turns up among the
                // candidates too, as 2+2 does for 4 hours. It is taken out of both lists so that
                // only the other offers are compared.
                adaylar.removeAll(varsayilan);
                QList<QList<int>> oneriler = dagilimOnerileri(saat, gun, gunlukSaat);
                if (!oneriler.isEmpty() && oneriler.first() == varsayilan) oneriler.removeFirst();
                // At most five splits besides the default are offered. With fewer candidates each
                // of them must be offered, so a branch cut wrongly shows up as a missing one.
                ASSERT_EQ(oneriler.size(), std::min<qsizetype>(adaylar.size(), 5));
                for (const QList<int>& d : oneriler)
                    ASSERT_TRUE(adaylar.contains(d)) << yazi(d).toStdString();
            }
}

TEST(DagilimOnerileri, DevSayilarHaftaninSinirindaKalir) {
    EXPECT_TRUE(dagilimOnerileri(INT_MAX, 5, 8).isEmpty());
    // Days and day length are held to 7 and 16, so the week has 112 hours and 100 still fit.
    const QList<QList<int>> oneriler = dagilimOnerileri(100, INT_MAX, INT_MAX);
    ASSERT_FALSE(oneriler.isEmpty());
    for (const QList<int>& d : oneriler) {
        EXPECT_LE(d.size(), 7);
        EXPECT_LE(d.first(), 16);
    }
}

// A view carries its own length, so the texts with a NUL inside reach the parser whole.
struct Cozum {
    std::u16string_view metin;
    std::optional<QList<int>> beklenen;
};

class CozumOrnekleri : public ::testing::TestWithParam<Cozum> {};

TEST_P(CozumOrnekleri, YazilanBolunme) {
    // The length is passed explicitly; without it the conversion would stop at the first NUL.
    const QString metin = QString::fromUtf16(GetParam().metin.data(), qsizetype(GetParam().metin.size()));
    EXPECT_EQ(dagilimCoz(metin), GetParam().beklenen) << metin.toStdString();
}

// Plus, comma, semicolon and white space all separate, and empty pieces between them are dropped.
// The typed order is kept, so 1+3 stays 1+3. 4294967298 is 2 to the power 32 plus 2 and would
// become 2 if it wrapped in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, CozumOrnekleri,
    ::testing::Values(Cozum{u"2+2+1", QList<int>{2, 2, 1}}, Cozum{u"2, 2, 1", QList<int>{2, 2, 1}},
                      Cozum{u"2 2 ; 1", QList<int>{2, 2, 1}}, Cozum{u"1+3", QList<int>{1, 3}},
                      Cozum{u"1+2", QList<int>{1, 2}}, Cozum{u"  ++3,,\t4\n", QList<int>{3, 4}},
                      Cozum{u"", std::nullopt}, Cozum{u" + , ; ", std::nullopt},
                      Cozum{u"2+iki", std::nullopt}, Cozum{u"2+0", std::nullopt},
                      Cozum{u"2+-1", std::nullopt}, Cozum{u"2.5", std::nullopt}, Cozum{u"0x3", std::nullopt},
                      // A NUL inside a piece does not end the number early.
                      Cozum{u"2\u00002"sv, std::nullopt}, Cozum{u"2+3\u0000"sv, std::nullopt},
                      Cozum{u"\u00001"sv, std::nullopt},
                      // No week holds more than 7 days of 16 hours, and numbers beyond int do not wrap.
                      Cozum{u"112", QList<int>{112}}, Cozum{u"56+56", QList<int>{56, 56}},
                      Cozum{u"113", std::nullopt}, Cozum{u"100+13", std::nullopt},
                      Cozum{u"4294967298", std::nullopt}, Cozum{u"99999999999999999999", std::nullopt}));

TEST(DagilimCoz, UzunMetinHaftayiAsincaReddedilir) {
    QString metin;
    // The sum passes 112 at the 113th piece, long before the end of the text.
    for (int i = 0; i < 100000; ++i) metin += u"1+"_s;
    EXPECT_EQ(dagilimCoz(metin), std::nullopt);
}

}  // namespace

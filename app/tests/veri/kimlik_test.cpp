/*
 * Checks that an id is its prefix, then the time in microseconds, then a counter, the last two in
 * base 36 with nothing between them. A test cannot know the exact time inside an id, so it reads
 * the clock before and after making it and lets sayacKismi look for the time between the two.
 */
#include "veri/kimlik.h"

#include <gtest/gtest.h>

#include <QSet>

#include "veri/zaman.h"

namespace {

// The counter text of an id made between the two moments, or -1 when its time part is no moment
// between them.
qint64 sayacKismi(const QString& kimlik, const QString& onek, qint64 once, qint64 sonra) {
    // Both ends are included, as the id may be made in the same microsecond as either reading. A
    // time that matches with no digits left after it is passed over, because an empty text does
    // not parse as a number.
    for (qint64 an = once; an <= sonra; ++an) {
        const QString bas = onek + QString::number(an, 36);
        if (!kimlik.startsWith(bas)) continue;
        bool tamam = false;
        const qint64 sayac = kimlik.mid(bas.size()).toLongLong(&tamam, 36);
        if (tamam) return sayac;
    }
    return -1;
}

TEST(YeniKimlik, OnekZamanVeSayactir) {
    const qint64 once = Zaman::simdi().mikrosaniye();
    const QString ilk = yeniKimlik(QStringLiteral("s"));
    const QString ikinci = yeniKimlik(QStringLiteral("okul"));
    const qint64 sonra = Zaman::simdi().mikrosaniye();

    const qint64 ilkSayac = sayacKismi(ilk, QStringLiteral("s"), once, sonra);
    ASSERT_GE(ilkSayac, 0) << ilk.toStdString();
    // The counter is shared by all prefixes: the id after an "s" one takes the next number even
    // though it starts with "okul".
    EXPECT_EQ(sayacKismi(ikinci, QStringLiteral("okul"), once, sonra), ilkSayac + 1) << ikinci.toStdString();
    EXPECT_EQ(ilk, ilk.toLower());
}

TEST(YeniKimlik, AyniAndaYapilanlarFarklidir) {
    QSet<QString> kimlikler;
    // Ids made this quickly can share a microsecond, and then the counter alone tells them apart.
    for (int i = 0; i < 10000; ++i) kimlikler.insert(yeniKimlik(QStringLiteral("s")));

    EXPECT_EQ(kimlikler.size(), 10000);
}

// The counter starts at 0 with the process, so this runs in a fresh one.
TEST(YeniKimlikDeathTest, SayacSifirdanBaslar) {
    // This style runs the test binary anew for the child; the "fast" style merely forks, and the
    // child would inherit the count reached so far.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first id takes 0, the loop takes 1 to 35, and the next takes 36, which is "10" in base
    // 36: the point where the counter grows a digit. The exit code carries the verdict back to the
    // parent process.
    EXPECT_EXIT(
        {
            const qint64 once = Zaman::simdi().mikrosaniye();
            const QString ilk = yeniKimlik(QStringLiteral("o"));
            for (int i = 1; i < 36; ++i) yeniKimlik(i % 2 ? QStringLiteral("d") : QStringLiteral("n"));
            const QString otuzYedinci = yeniKimlik(QStringLiteral("b"));
            const qint64 sonra = Zaman::simdi().mikrosaniye();
            const bool dogru = sayacKismi(ilk, QStringLiteral("o"), once, sonra) == 0 && ilk.endsWith('0') &&
                               sayacKismi(otuzYedinci, QStringLiteral("b"), once, sonra) == 36 &&
                               otuzYedinci.endsWith(QStringLiteral("10"));
            std::exit(dogru ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

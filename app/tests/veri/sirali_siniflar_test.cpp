/*
 * Checks the list of classes sorted by level and then by Turkish name, with digits in a name
 * compared as numbers. The school's own list must stay as it was.
 */
#include "veri/sirali_siniflar.h"

#include <gtest/gtest.h>

#include "veri/okul.h"

namespace {

Sinif sinif(const char* ad, int duzey) {
    return Sinif{.id = QString::fromUtf8(ad), .ad = QString::fromUtf8(ad), .duzey = duzey};
}

QStringList adlar(const QList<Sinif>& siniflar) {
    QStringList sonuc;
    for (const Sinif& s : siniflar) sonuc << s.ad;
    return sonuc;
}

TEST(SiraliSiniflar, DuzeyeSonraTurkceAdaGoreSiralarOkulunListesiniDegistirmez) {
    Okul okul;
    // Plain text order would put "10-B" before "9-C" and "9-10" before "9-2". Here the level
    // decides first, and within level 9 the number 2 comes before 10.
    okul.siniflar = {sinif("11-A", 11), sinif("9-Ç", 9), sinif("10-B", 10), sinif("9-C", 9),
                     sinif("9-İ", 9),   sinif("9-I", 9), sinif("9-10", 9),  sinif("9-2", 9)};
    const QStringList once = adlar(okul.siniflar);
    EXPECT_EQ(adlar(siraliSiniflar(okul)),
              QString::fromUtf8("9-2 9-10 9-C 9-Ç 9-I 9-İ 10-B 11-A").split(u' '));
    EXPECT_EQ(adlar(okul.siniflar), once);
}

TEST(SiraliSiniflar, UzunAdlarGorunenBaslaraBasEsitseTamAdaGore) {
    // Names stored before names had a limit: the first 400 characters are what the user reads.
    const QString bas = QString::fromUtf8("9-A ") + QString(500, u'k');
    Okul okul;
    // "j" is decided within the visible part, so its ending 9 does not matter. "2" and "10" share
    // their whole head of 504 characters and are told apart by the number at the end. The input
    // lists "10" first, so keeping the school's order for equal heads would fail.
    okul.siniflar = {
        Sinif{.id = "10", .ad = bas + "10", .duzey = 9},
        Sinif{.id = "B", .ad = "9-B", .duzey = 9},
        Sinif{.id = "2", .ad = bas + "2", .duzey = 9},
        // Lowered, its head ties the others; whole, it sorts before them.
        Sinif{.id = "K1", .ad = QString::fromUtf8("9-A ") + QString(500, u'K') + "1", .duzey = 9},
        Sinif{.id = "A", .ad = "9-A", .duzey = 9},
        Sinif{.id = "j", .ad = QString::fromUtf8("9-A ") + QString(500, u'j') + "9", .duzey = 9},
    };
    QStringList kimlikler;
    for (const Sinif& s : siraliSiniflar(okul)) kimlikler << s.id;
    EXPECT_EQ(kimlikler, (QStringList{"A", "j", "K1", "2", "10", "B"}));
}

}  // namespace

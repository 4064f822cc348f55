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
    okul.siniflar = {sinif("11-A", 11), sinif("9-Ç", 9), sinif("10-B", 10), sinif("9-C", 9),
                     sinif("9-İ", 9),   sinif("9-I", 9), sinif("9-10", 9),  sinif("9-2", 9)};
    const QStringList once = adlar(okul.siniflar);
    EXPECT_EQ(adlar(siraliSiniflar(okul)),
              QString::fromUtf8("9-2 9-10 9-C 9-Ç 9-I 9-İ 10-B 11-A").split(u' '));
    EXPECT_EQ(adlar(okul.siniflar), once);
}

}  // namespace

/*
 * Sums a lesson's weekly hours and converts the lesson to and from JSON, under the same keys both
 * ways.
 */
#include "veri/ders.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

int Ders::saat() const {
    // Summed wide, so that lengths read from a crafted file cannot overflow.
    qint64 toplam = 0;
    for (int uzunluk : bloklar) toplam += uzunluk;
    // A sum beyond int stops at its limit instead of wrapping: two blocks of 2147483647 make
    // 4294967294 and answer 2147483647.
    return int(std::clamp<qint64>(toplam, INT_MIN, INT_MAX));
}

Json Ders::toJson() const {
    Json nesne = {{"id", utf8(id)},
                  {"ad", utf8(ad)},
                  {"kisa", utf8(kisa)},
                  {"siniflar", metinDizisi(siniflar)},
                  {"ogretmenler", metinDizisi(ogretmenler)}};
    // Without a room kind the key is left out, not written as null.
    if (derslik) nesne["derslik"] = utf8(*derslik);
    nesne["bloklar"] = tamsayiDizisi(bloklar);
    return nesne;
}

Ders Ders::fromJson(const Json& nesne) {
    return Ders{.id = okuma::zorunluMetin(nesne, "id"),
                .ad = okuma::metin(nesne, "ad"),
                .kisa = okuma::metin(nesne, "kisa"),
                .siniflar = okuma::metinListesi(nesne, "siniflar"),
                .ogretmenler = okuma::metinListesi(nesne, "ogretmenler"),
                .derslik = okuma::secimliMetin(nesne, "derslik"),
                .bloklar = okuma::tamsayiListesi(nesne, "bloklar")};
}

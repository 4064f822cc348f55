/*
 * Writes a class as a JSON object and reads it back under the same keys, so a key changed in one
 * function must change in the other.
 */
#include "veri/sinif.h"

#include <nlohmann/json.hpp>

Json Sinif::toJson() const {
    Json nesne = {{"id", utf8(id)}, {"ad", utf8(ad)}, {"duzey", duzey}};
    // A class without an area gets no such key, not a null.
    if (alan) nesne["alan"] = utf8(*alan);
    nesne["kapali"] = tamsayiDizisi(kapali);
    nesne["isletmeGunleri"] = tamsayiDizisi(isletmeGunleri);
    return nesne;
}

Sinif Sinif::fromJson(const Json& nesne) {
    return Sinif{.id = okuma::zorunluMetin(nesne, "id"),
                 .ad = okuma::metin(nesne, "ad"),
                 .duzey = okuma::tamsayi(nesne, "duzey", 9),
                 .alan = okuma::secimliMetin(nesne, "alan"),
                 .kapali = okuma::kume(nesne, "kapali"),
                 .isletmeGunleri = okuma::kume(nesne, "isletmeGunleri")};
}

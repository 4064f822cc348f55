/*
 * Converts a teacher to and from JSON; both directions use the same keys, so a renamed key must
 * change in both.
 */
#include "veri/ogretmen.h"

#include <nlohmann/json.hpp>

Json Ogretmen::toJson() const {
    Json nesne = {{"id", utf8(id)}, {"ad", utf8(ad)}, {"brans", utf8(brans)}};
    nesne["kapali"] = tamsayiDizisi(kapali);
    nesne["bosGunIster"] = bosGunIster;
    // Written only when a limit is set, so that having no limit stays distinct from a limit of
    // zero.
    if (gunlukEnFazla) nesne["gunlukEnFazla"] = *gunlukEnFazla;
    return nesne;
}

Ogretmen Ogretmen::fromJson(const Json& nesne) {
    return Ogretmen{.id = okuma::zorunluMetin(nesne, "id"),
                    .ad = okuma::metin(nesne, "ad"),
                    .brans = okuma::metin(nesne, "brans"),
                    .kapali = okuma::kume(nesne, "kapali"),
                    .bosGunIster = okuma::mantiksal(nesne, "bosGunIster", false),
                    .gunlukEnFazla = okuma::secimliTamsayi(nesne, "gunlukEnFazla")};
}

/*
 * Writes an area as JSON and reads it back, `kod` as required text.
 */
#include "veri/alan.h"

#include <nlohmann/json.hpp>

Json Alan::toJson() const { return Json{{"kod", utf8(kod)}, {"ad", utf8(ad)}}; }

Alan Alan::fromJson(const Json& nesne) {
    return Alan{.kod = okuma::zorunluMetin(nesne, "kod"), .ad = okuma::metin(nesne, "ad")};
}

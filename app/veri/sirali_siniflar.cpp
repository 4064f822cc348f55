/*
 * Orders classes by the key duzey, so names decide only within a level.
 */
#include "veri/sirali_siniflar.h"

#include "veri/gorunur_bas.h"
#include "veri/okul.h"

QList<Sinif> siraliSiniflar(const Okul& okul) {
    return adSirasiyla(okul.siniflar, [](const Sinif& s) { return s.duzey; });
}

/*
 * Orders teachers by name alone: the constant key ranks them all equal.
 */
#include "veri/sirali_ogretmenler.h"

#include "veri/gorunur_bas.h"
#include "veri/okul.h"

QList<Ogretmen> siraliOgretmenler(const Okul& okul) {
    return adSirasiyla(okul.ogretmenler, [](const Ogretmen&) { return 0; });
}

#include "veri/sirali_ogretmenler.h"

#include <algorithm>

#include "veri/metin.h"
#include "veri/okul.h"

QList<Ogretmen> siraliOgretmenler(const Okul& okul) {
    QList<Ogretmen> ogretmenler = okul.ogretmenler;
    std::stable_sort(ogretmenler.begin(), ogretmenler.end(),
                     [](const Ogretmen& a, const Ogretmen& b) { return trKarsilastir(a.ad, b.ad) < 0; });
    return ogretmenler;
}

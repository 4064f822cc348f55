#include "veri/sirali_siniflar.h"

#include <algorithm>

#include "veri/metin.h"
#include "veri/okul.h"

QList<Sinif> siraliSiniflar(const Okul& okul) {
    QList<Sinif> siniflar = okul.siniflar;
    std::stable_sort(siniflar.begin(), siniflar.end(), [](const Sinif& a, const Sinif& b) {
        if (a.duzey != b.duzey) return a.duzey < b.duzey;
        return trKarsilastir(a.ad, b.ad) < 0;
    });
    return siniflar;
}

#include "veri/sirali_siniflar.h"

#include <algorithm>

#include "veri/metin.h"
#include "veri/okul.h"

QList<Sinif> siraliSiniflar(const Okul& okul) {
    // Each name lowered once, not at every comparison.
    QList<std::pair<QString, const Sinif*>> sirali;
    sirali.reserve(okul.siniflar.size());
    for (const Sinif& s : okul.siniflar) sirali.append({trKucuk(s.ad), &s});
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto& a, const auto& b) {
        if (a.second->duzey != b.second->duzey) return a.second->duzey < b.second->duzey;
        return trKucukKarsilastir(a.first, b.first) < 0;
    });
    QList<Sinif> siniflar;
    siniflar.reserve(sirali.size());
    for (const auto& [_, s] : sirali) siniflar.append(*s);
    return siniflar;
}

#include "veri/sirali_siniflar.h"

#include <algorithm>

#include "veri/gorunur_bas.h"
#include "veri/okul.h"

QList<Sinif> siraliSiniflar(const Okul& okul) {
    // Each name's key made once, not at every comparison.
    QList<std::pair<GorunurSiraAnahtari, const Sinif*>> sirali;
    sirali.reserve(okul.siniflar.size());
    for (const Sinif& s : okul.siniflar) sirali.append({GorunurSiraAnahtari(s.ad), &s});
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto& a, const auto& b) {
        if (a.second->duzey != b.second->duzey) return a.second->duzey < b.second->duzey;
        return a.first.karsilastir(b.first) < 0;
    });
    QList<Sinif> siniflar;
    siniflar.reserve(sirali.size());
    for (const auto& [_, s] : sirali) siniflar.append(*s);
    return siniflar;
}

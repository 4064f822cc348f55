#include "veri/sirali_ogretmenler.h"

#include <algorithm>

#include "veri/gorunur_bas.h"
#include "veri/okul.h"

QList<Ogretmen> siraliOgretmenler(const Okul& okul) {
    // Each name's key made once, not at every comparison.
    QList<std::pair<GorunurSiraAnahtari, const Ogretmen*>> sirali;
    sirali.reserve(okul.ogretmenler.size());
    for (const Ogretmen& o : okul.ogretmenler) sirali.append({GorunurSiraAnahtari(o.ad), &o});
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const auto& a, const auto& b) { return a.first.karsilastir(b.first) < 0; });
    QList<Ogretmen> ogretmenler;
    ogretmenler.reserve(sirali.size());
    for (const auto& [_, o] : sirali) ogretmenler.append(*o);
    return ogretmenler;
}

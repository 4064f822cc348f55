/*
 * Names the rooms of a kind, looks for room or kind names shared with other kinds, and converts a
 * kind to and from JSON.
 */
#include "veri/derslik.h"

#include <QSet>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "veri/metin.h"

QStringList Derslik::odaAdlari() const {
    if (adet <= 1) return {ad};
    QStringList adlar;
    for (int k = 1; k <= adet; ++k) adlar.append(ad + QLatin1Char(' ') + QString::number(k));
    return adlar;
}

// Compares the names as `odaAdlari` gives them: "Lab" with 2 rooms gives "Lab 1" and "Lab 2", so
// it clashes with a one-room kind called "Lab 2" but not with a one-room "Lab".
std::optional<OdaAdiCakismasi> odaAdiCakismasi(const Derslik& derslik, const QList<Derslik>& derslikler) {
    const QStringList liste = derslik.odaAdlari();
    const QSet<QString> adlar(liste.begin(), liste.end());
    for (const Derslik& diger : derslikler) {
        // Told apart by id, so an edited copy does not clash with its own stored entry.
        if (diger.id == derslik.id) continue;
        for (const QString& oda : diger.odaAdlari())
            if (adlar.contains(oda)) return OdaAdiCakismasi{oda, diger.ad};
    }
    return std::nullopt;
}

std::optional<QString> ayniAdliDerslik(const Derslik& derslik, const QList<Derslik>& derslikler) {
    const QString ad = adAnahtari(derslik.ad);
    for (const Derslik& diger : derslikler)
        if (diger.id != derslik.id && adAnahtari(diger.ad) == ad) return diger.ad;
    return std::nullopt;
}

Json Derslik::toJson() const { return Json{{"id", utf8(id)}, {"ad", utf8(ad)}, {"adet", adet}}; }

Derslik Derslik::fromJson(const Json& nesne) {
    // Only the upper end is cut: 5000 becomes 999, while a count below 1 stays and `odaAdlari`
    // treats it as one room.
    return Derslik{.id = okuma::zorunluMetin(nesne, "id"),
                   .ad = okuma::metin(nesne, "ad"),
                   .adet = std::min(okuma::tamsayi(nesne, "adet", 1), enFazlaAdet)};
}

#pragma once

#include <QFuture>
#include <QList>
#include <QStringList>

#include "tests/metin_yardimci.h"
#include "veri/dagitim.h"
#include "veri/okul.h"

// Lessons of one class for small schools: class "s1", by default teacher "o1", the short name its id.
inline Ders tekSinifDersi(const char* id, const char* ad, QList<int> bloklar,
                          QStringList ogretmenler = {q("o1")}) {
    return Ders{.id = q(id),
                .ad = q(ad),
                .kisa = q(id),
                .siniflar = {q("s1")},
                .ogretmenler = ogretmenler,
                .derslik = std::nullopt,
                .bloklar = bloklar};
}

// A timetable of `okul`, made at once with a fixed seed.
inline KayitliProgram dagitilmis(const Okul& okul, int tohum = 3) {
    QFuture<DagitimSonucu> is = programiDagit(okul, 0, tohum);
    is.waitForFinished();
    return is.result().dagitilanProgram.value();
}

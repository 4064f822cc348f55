#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "veri/anahtarlar.h"
#include "veri/okul.h"

// Small schools for the duty tests: each teacher teaches one lesson of their own, placed in the stored
// timetable so that the teacher has the given lesson hours on each day.

inline Okul nobetOkulu(int gunSayisi = 5, NobetKurali kural = NobetKurali::enAz) {
    Okul okul;
    okul.id = QStringLiteral("okul");
    okul.gunSayisi = gunSayisi;
    okul.nobetKurali = kural;
    return okul;
}

// Without hours the teacher has no lesson; with hours the school gets a stored timetable.
inline void ogretmenEkle(Okul& okul, const QString& id, const QString& ad,
                         const QList<int>& gunlukSaatler = {}) {
    okul.ogretmenler.append(Ogretmen{.id = id, .ad = ad});
    if (gunlukSaatler.isEmpty()) return;
    if (!okul.program) okul.program = KayitliProgram{};
    const QString dersId = QStringLiteral("ders-") + id;
    Ders ders{.id = dersId, .ad = QStringLiteral("Ders"), .ogretmenler = {id}};
    for (int gun = 0; gun < gunlukSaatler.size(); ++gun) {
        if (gunlukSaatler[gun] <= 0) continue;
        okul.program->yerlesim.push_back(tevrine_motor::Yerlesim{.ders = dersId.toStdString(),
                                                                 .blok = int(ders.bloklar.size()),
                                                                 .gun = gun,
                                                                 .saat = 0,
                                                                 .uzunluk = gunlukSaatler[gun]});
        ders.bloklar.append(gunlukSaatler[gun]);
    }
    okul.dersler.append(ders);
}

inline void yerEkle(Okul& okul, const QString& id, const QString& ad, int kisi = 1,
                    std::optional<QString> blok = std::nullopt) {
    okul.nobetYerleri.append(NobetYeri{.id = id, .ad = ad, .kisi = kisi, .blok = blok});
}

inline void nobetVer(Okul& okul, int gun, const QString& yerId, const QStringList& ogretmenler) {
    okul.nobet.ekle(nobetAnahtari(gun, yerId), ogretmenler);
}

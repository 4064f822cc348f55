#pragma once

#include <QList>
#include <QString>

#include "veri/bolum.h"

struct Okul;
struct Ders;

enum class SorunTuru { engel, uyari };

// One finding of the pre-check: how severe it is, what is wrong with a remedy, and where to fix it.
struct Sorun {
    SorunTuru turu;
    QString mesaj;
    Bolum bolum;

    bool operator==(const Sorun&) const = default;
};

// What stops a timetable (blocking findings, first) and what it will not honour (warnings). It
// judges the data as the engine will take it, so it reports nothing the engine would not meet.
QList<Sorun> onDenetim(const Okul& okul);

// "Matematik (9-A, 9-B)": the lesson's name and its classes, "?" for an id that names no class; only
// "(9-A, 9-B)" for a lesson without a name.
QString dersEtiketi(const Okul& okul, const Ders& ders);

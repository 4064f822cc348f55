#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "veri/bolum.h"
#include "veri/okul.h"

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

// The pre-check of the school last asked about, run again only when the data it judges changed:
// a timetable, a pin or the duty roster leave its findings as they were.
class OnDenetimBellegi {
public:
    const QList<Sorun>& sorunlar(const Okul& okul);

private:
    std::optional<Okul> denetlenen_;  // only the parts the pre-check reads
    QList<Sorun> sorunlar_;
};

// "Matematik (9-A, 9-B)": the lesson's name and its classes, "?" for an id that names no class; only
// "(9-A, 9-B)" for a lesson without a name.
QString dersEtiketi(const Okul& okul, const Ders& ders);

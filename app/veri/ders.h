#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "veri/json_okuma.h"

// A lesson: one subject taught to one or more classes together by one or more teachers.
struct Ders {
    QString id;
    QString ad;
    QString kisa;
    QStringList siniflar;
    QStringList ogretmenler;
    std::optional<QString> derslik;  // the room kind it needs
    QList<int> bloklar;              // block lengths in hours

    // Weekly hours: the sum of the blocks as they are stored.
    int saat() const;

    Json toJson() const;
    static Ders fromJson(const Json& nesne);
    Ders kopya() const { return *this; }

    bool operator==(const Ders&) const = default;
};

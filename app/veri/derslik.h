#pragma once

#include <QString>
#include <QStringList>

#include "veri/json_okuma.h"

// A kind of room of limited capacity (a workshop, a laboratory, a gym), with its number of
// identical rooms.
struct Derslik {
    // A school file may claim any count; naming billions of rooms would exhaust memory.
    static constexpr int enFazlaAdet = 999;

    QString id;
    QString ad;
    int adet = 1;

    // The kind's name alone for one room (or a count below one), else "<ad> 1" up to "<ad> <adet>".
    QStringList odaAdlari() const;

    Json toJson() const;
    static Derslik fromJson(const Json& nesne);

    bool operator==(const Derslik&) const = default;
};

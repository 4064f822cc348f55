#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// A room name that two kinds give: the checker knows rooms by name, so two kinds of one room name
// would send two classes into one room while each kind counts it as its own.
struct OdaAdiCakismasi {
    QString oda;
    QString digerDerslik;  // the name of the other kind

    bool operator==(const OdaAdiCakismasi&) const = default;
};

// A room name of `derslik` that the first other kind of `derslikler` (one with another id) sharing
// any also gives one of its rooms; none when its names are its own.
std::optional<OdaAdiCakismasi> odaAdiCakismasi(const Derslik& derslik, const QList<Derslik>& derslikler);

// The name of the first other kind of `derslikler` whose name is that of `derslik`, trimmed and in any
// case: two kinds of one name cannot be told apart in a message or in a lesson's list.
std::optional<QString> ayniAdliDerslik(const Derslik& derslik, const QList<Derslik>& derslikler);

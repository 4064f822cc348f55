#pragma once

#include <QString>
#include <optional>
#include <set>

#include "veri/json_okuma.h"

// A class (section) of the school.
struct Sinif {
    QString id;
    QString ad;
    int duzey = 9;
    std::optional<QString> alan;   // the `kod` of the class's area
    std::set<int> kapali;          // cell codes without lessons
    std::set<int> isletmeGunleri;  // days spent at a workplace

    Json toJson() const;
    static Sinif fromJson(const Json& nesne);
    Sinif kopya() const { return *this; }

    bool operator==(const Sinif&) const = default;
};

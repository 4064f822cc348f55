#pragma once

#include <QString>
#include <optional>
#include <set>

#include "veri/json_okuma.h"

struct Ogretmen {
    QString id;
    QString ad;
    QString brans;
    std::set<int> kapali;  // cell codes at which the teacher is not available
    bool bosGunIster = false;
    std::optional<int> gunlukEnFazla;  // none: no daily limit

    Json toJson() const;
    static Ogretmen fromJson(const Json& nesne);
    Ogretmen kopya() const { return *this; }

    bool operator==(const Ogretmen&) const = default;
};

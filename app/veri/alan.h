#pragma once

#include <QString>

#include "veri/json_okuma.h"

// An area that classes belong to: a track or a vocational field, identified by its code.
struct Alan {
    QString kod;
    QString ad;

    Json toJson() const;
    static Alan fromJson(const Json& nesne);

    bool operator==(const Alan&) const = default;
};

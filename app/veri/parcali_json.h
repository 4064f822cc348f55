#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "veri/json_okuma.h"

// One value of the object that parcaliOku reads apart: its key, its text as it stands in the document,
// and its tree, or why it could not be held (too deep, a number out of range).
struct AyriDeger {
    std::string anahtar;
    std::string_view metin;
    std::optional<Json> deger;
    QString hata;
};

// A document read as jsonOku reads it, but the values of the object under `anahtar` of its top-level
// object each on their own, so that one value that cannot be held costs only itself: the schools of a
// backup or export file. `belge` holds null in place of each value read apart; `parcalar` are in the
// document's order, each key once, a later value in the place of the first. The text must outlive it.
struct ParcaliBelge {
    Json belge;
    QList<AyriDeger> parcalar;
};

// Throws VeriHatasi as jsonOku does when the text is no JSON anywhere, or when what lies outside the
// values read apart cannot be held.
ParcaliBelge parcaliOku(std::string_view metin, std::string_view anahtar);

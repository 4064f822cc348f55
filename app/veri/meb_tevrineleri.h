#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

struct Okul;

// The kinds of upper secondary school whose Ministry lesson-hour tables the program carries.
enum class OkulTuru { anadolu, fen, meslek };

// Every type, in index order.
inline constexpr std::array<OkulTuru, 3> okulTurleri{OkulTuru::anadolu, OkulTuru::fen, OkulTuru::meslek};

// "Anadolu Lisesi", "Fen Lisesi", "Meslek Lisesi (MTAL)".
QString etiket(OkulTuru tur);

// One row of a table: a fixed lesson, or a choice among `secenekler` (the foreign language, the arts
// subject), whose first name is the default.
struct MebDersi {
    QStringList secenekler;  // empty for a fixed row
    int saat = 0;
    QString sabitAd;  // empty for a row with choices

    QString ad() const { return secenekler.isEmpty() ? sabitAd : secenekler.first(); }
};

// One school type's table of one grade: the common lessons, and the weekly hours of electives the
// school picks itself and the table does not list.
struct MebTevrinesi {
    QList<MebDersi> dersler;
    int secmeliSaat = 0;
};

// The Ministry's weekly lesson-hour tables of 2026-2027: every type has the grades 9 to 12.
const QMap<OkulTuru, QMap<int, MebTevrinesi>>& mebTevrineleri();

// The type a school most likely is, from its areas, its classes' areas and its name.
OkulTuru okulTuruTahmini(const Okul& okul);

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

#include "veri/nobet.h"
#include "veri/nobet_denetimi.h"

struct Okul;

// A new roster with the checker's warnings about it.
struct NobetSonucu {
    NobetHaritasi atamalar;
    QStringList uyarilar;
};

// A complete new roster for the school's posts and days, built from the teachers' lesson hours in the
// stored timetable, their requests and exemptions and the duty rule. Changes nothing in the school; the
// same school and seed give the same roster. Slots that no teacher can take stay empty and show up in
// the warnings.
NobetSonucu nobetDagit(const Okul& okul, qint64 tohum);

// The cost of a day under the rule for a teacher with these hours per day (days outside the list have
// none). Days that the rule excludes cost 1000000.
double kuralMaliyeti(const QList<int>& saatler, int gun, NobetKurali kural);

// The cost of giving a teacher a post on a day: the rule's cost plus 100 without a request; with one,
// nothing for the rule on the requested day, plus 40 for another day and 40 for another post.
double maliyet(const QList<int>& saatler, const NobetIstegi* istek, NobetKurali kural, int gun,
               const QString& yerId);

// The Hungarian method: for every row of the cost matrix the column assigned to it, or -1, such that
// the total cost is least. All rows must have the same length, at least the number of rows. Among
// assignments of equal cost, the lower column wins each tie.
std::vector<int> macarYontemi(const std::vector<std::vector<double>>& a);

// The rule in the program's words, as the duty page shows it under the rule choice.
QString nobetKuraliAciklamasi(NobetKurali kural);

#pragma once

#include <QString>

#include "tevrine_motor/model.h"

// A position in the school week: day × 16 + hour, both from 0; the hour takes the low four bits.
constexpr int hucreKodu(int gun, int saat) { return gun * 16 + saat; }

// The largest week a school can have: seven days, and as many hours as a cell code holds.
constexpr int enFazlaGun = 7;
constexpr int enFazlaSaat = 16;

// The pin key of a block: the lesson id, "#" and the block index.
QString sabitAnahtari(const QString& dersId, int blok);
QString sabitAnahtari(const tevrine_motor::Yerlesim& yerlesim);

// The duty key of a roster cell: the day index, "#" and the post id.
QString nobetAnahtari(int gun, const QString& yerId);

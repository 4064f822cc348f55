#pragma once

#include <QList>

class OkulDurumu;
struct Sinif;

// Copies the source class's lessons to each target as lessons of that target alone, with new ids,
// skipping a lesson whose name (Turkish lower case) the target has already. Teachers come along only
// when asked for. One undo step when anything was copied, and no change at all otherwise; answers the
// number of lessons made.
int dersleriKopyala(OkulDurumu& durum, const Sinif& kaynak, const QList<Sinif>& hedefler, bool ogretmenlerle);

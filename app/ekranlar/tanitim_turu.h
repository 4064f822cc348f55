#pragma once

#include <QString>
#include <vector>

#include "bilesenler/tanitim.h"

class DosyaDeposu;
class PencereKutusu;
struct Okul;

inline const QString tanitimOkuluKimligi = QStringLiteral("tanitim-ornek");

// The guided tour from the home screen through the sample school's sections and back; `okuluAc`
// is the third step's action, which opens the tour's school.
std::vector<TanitimAdimi> tanitimAdimlari(TanitimEylemi okuluAc);

// The stored tour school, or a new one built from the small vocational sample when none is stored.
// A failing store read throws.
Okul tanitimOkulu(DosyaDeposu& depo);

// "Hoş geldiniz!": closes with true when the tour is wanted, false for "Şimdi değil".
PencereKutusu* tanitimSorusu();

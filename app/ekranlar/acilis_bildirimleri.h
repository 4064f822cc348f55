#pragma once

#include <QString>
#include <optional>

#include "veri/dosya_deposu.h"
#include "veri/guncelleme.h"

class Depo;

// Records the running version in `sonSurum`. A user whose settings already held a version or a tour
// answer has come from an earlier version and is reminded of the update until acknowledging it.
// Answers whether the updated banner is due, or none when a write failed (logged); the start then
// goes no further.
std::optional<bool> surumDenetle(Depo& depo);

// Whether the tour question is due: never asked before, and now recorded as asked, so that it comes at
// most once even when the program closes while it is shown. A failing write answers false (logged).
bool tanitimSorusuKaydet(Depo& depo);

// The reminder is acknowledged: the key stays, emptied, so later starts show no banner.
void hatirlatmaTamam(Depo& depo);

// The notice of the way out of a change of many files that could not be finished: what was set aside
// where, and whether the schools returned to the backup that change took.
QString yarimKalanCozumBildirimi(const YarimKalanCozumu& cozum);

// The notice of a check made on request that found `yeni`, or nothing newer.
QString denetimBildirimi(const std::optional<Guncelleme>& yeni);

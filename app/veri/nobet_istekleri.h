#pragma once

#include <QString>
#include <optional>

#include "veri/nobet.h"

struct Okul;

// A teacher either asks for duty or is exempt from it, never both: recording one takes the other away.

// Records the teacher's request and lifts the teacher's exemption. When the request edited was
// `duzenlenen`'s and now names another teacher, it moves: `duzenlenen`'s request goes.
void nobetIstegiKaydet(Okul& okul, const std::optional<QString>& duzenlenen, const QString& ogretmenId,
                       const NobetIstegi& istek);

// Exempts the teacher for the reason (replacing an earlier one), drops the teacher's request and takes
// the teacher off the roster: the first occurrence in every cell goes, the cells stay, maybe empty.
void nobettenMuafTut(Okul& okul, const QString& ogretmenId, const QString& neden);

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct Ogretmen;
struct Okul;

// What the lesson editor offers: the lesson names to pick from and the teachers whose branch fits.

// The dictionary's lesson names and the school's own, without exact duplicates, in Turkish order.
QStringList dersAdiOnerileri(const Okul& okul);

// Up to 6 teachers not in `haric` whose branch fits the lesson name, fewest weekly hours first.
QList<const Ogretmen*> onerilenOgretmenler(const Okul& okul, const QString& dersAdi,
                                           const QStringList& haric);

// Why a split cannot be used with the school's days and hours, or none when it can.
std::optional<QString> dagilimDenetle(const QList<int>& bloklar, int gunSayisi, int gunlukSaat);

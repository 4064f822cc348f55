#pragma once

#include <QList>
#include <QString>
#include <optional>

// Splits of a lesson's weekly hours into blocks; each block is taught in one piece on one day.
// Pure functions. A week is taken as at most 7 days of 16 hours (the most a school can have), so
// that no argument, however large, makes them slow or their lists long.

// The default split, largest block first; empty for fewer than 1 hour.
QList<int> varsayilanDagilim(int saat, int gunSayisi);

// The default split (when it fits a day) followed by up to 5 alternatives that fit the week.
QList<QList<int>> dagilimOnerileri(int saat, int gunSayisi, int gunlukSaat);

// A typed split such as "2+2+1", in the order typed; none when the text is no split or asks for
// more hours than a week can hold.
std::optional<QList<int>> dagilimCoz(const QString& metin);

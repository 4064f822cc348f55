#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "bilesenler/simgeler.h"

class QPainter;

// How a label pill (`Etiket`) is measured and painted, for the pill widget and for rows that paint
// their labels themselves rather than holding one widget each.
QFont etiketYazisi(const QFont& taban);
QSize etiketBoyutu(const QFont& taban, const QString& metin, bool simgeli);
// The smallest a pill gets: its padding, its icon and "…".
QSize etiketEnKucukBoyutu(const QFont& taban, bool simgeli);
// The text as a pill of `alan` shows it, cut with "…" when it does not fit.
QString etiketGorunenMetni(const QRect& alan, const QFont& taban, const QString& metin, bool simgeli);
void etiketCiz(QPainter& ressam, const QRect& alan, const QFont& taban, const QString& metin,
               const QColor& renk, std::optional<Simge> ikon);

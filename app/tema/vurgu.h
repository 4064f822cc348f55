#pragma once

#include <QColor>

// What an accent in the seed colour is: text, which must read at 4.5 : 1 against what it stands on,
// or a symbol, mark or bar, at 3 : 1.
enum class VurguTuru { yazi, simge };

// The seed colour where a page draws with it directly. In the light theme it is the seed itself; in
// the dark one, where the seed would hardly show, a lighter tone of the same hue that reaches the
// ratio of its kind against every dark surface and against its own faint tint, on which labels and
// drop marks stand.
QColor tohumVurgusu(VurguTuru tur, bool koyu);

// The contrast ratio of two opaque colours, from 1 to 21, by their relative luminance in sRGB.
double kontrastOrani(const QColor& a, const QColor& b);

// `ust` at opacity `opaklik` (0..1) laid over the opaque `alt`.
QColor ustuste(const QColor& ust, double opaklik, const QColor& alt);

#pragma once

#include <QString>
#include <optional>

class QFontMetrics;
class QWidget;

// The most of a text a widget is given, over its wrapped lines or in its tooltip. A stored text can be
// megabytes long, and laying it out would hold the window for as long; no one reads that far.
inline constexpr qsizetype enUzunYazi = 2000;
// `metin` up to `enUzunYazi` characters, else that many and "…".
QString yaziBasi(const QString& metin);

// What a line `genislik` wide shows of `metin`: the whole when it fits, else its head cut with "…".
QString kisalt(const QFontMetrics& olcu, const QString& metin, int genislik);

// After `w` shows `gorunen` of `metin`: while the text is cut its whole is the tooltip, and what the
// user reads stays asked for as the "gorunenMetin" property. A text that shortens names to initials
// gives the text with the names whole as `tami`, which is then the tooltip. A tooltip given by the
// widget's owner is left alone.
void kesikIpucu(QWidget* w, const QString& metin, const QString& gorunen,
                const std::optional<QString>& tami = std::nullopt);

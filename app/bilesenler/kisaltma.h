#pragma once

#include <QString>
#include <optional>

class QFontMetrics;
class QWidget;

// What a line `genislik` wide shows of `metin`: the whole when it fits, else its head cut with "…".
QString kisalt(const QFontMetrics& olcu, const QString& metin, int genislik);

// After `w` shows `gorunen` of `metin`: while the text is cut its whole is the tooltip, and what the
// user reads stays asked for as the "gorunenMetin" property. A text that shortens names to initials
// gives the text with the names whole as `tami`, which is then the tooltip. A tooltip given by the
// widget's owner is left alone.
void kesikIpucu(QWidget* w, const QString& metin, const QString& gorunen,
                const std::optional<QString>& tami = std::nullopt);

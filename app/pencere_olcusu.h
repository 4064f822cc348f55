#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// The main window's place on the screen.
struct PencereOlcusu {
    QRectF cerceve;
    QSizeF enKucuk;
    QString baslik;
};

// Computed from the screen's free area (without panels and docks): 92 % of it, at most
// 1360 × 880, centred in it. Without a screen, a 1440 × 900 area at (0, 0) stands in.
PencereOlcusu pencereOlcusu(const std::optional<QRectF>& alan);

/*
 * Turns the screen's free area into the window's frame, capping each side separately: a 1280 ×
 * 1000 area gives 1177.6 × 880.
 */
#include "pencere_olcusu.h"

#include <algorithm>

PencereOlcusu pencereOlcusu(const std::optional<QRectF>& alan) {
    const QRectF ekran = alan.value_or(QRectF(0, 0, 1440, 900));
    const QSizeF boyut(std::min(0.92 * ekran.width(), 1360.0), std::min(0.92 * ekran.height(), 880.0));
    const QPointF kose = ekran.center() - QPointF(boyut.width() / 2, boyut.height() / 2);
    return {QRectF(kose, boyut), QSizeF(980, 640), QStringLiteral("Tevrine")};
}

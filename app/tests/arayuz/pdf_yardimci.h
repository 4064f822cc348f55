#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>

// A PDF of `adet` landscape A4 pages, each saying which it is.
inline QByteArray yatayA4Sayfalar(int adet) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    yazici.setPageOrientation(QPageLayout::Landscape);
    QPainter ressam(&yazici);
    for (int i = 0; i < adet; ++i) {
        if (i > 0) yazici.newPage();
        ressam.drawText(QPointF(300, 300), QStringLiteral("Sayfa %1").arg(i + 1));
    }
    ressam.end();
    return bayt;
}

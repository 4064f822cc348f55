/*
 * Paints a rounded track and over it a fill whose width is the clamped share of the widget's.
 */
#include "bilesenler/doluluk_cubugu.h"

#include <QPainter>
#include <algorithm>

#include "tema/stil_sayfasi.h"

// The ratio is clamped before it is stored, so 1.4 counts as 1.0 and the fill cannot outgrow the
// track.
DolulukCubugu::DolulukCubugu(double oran, const QColor& renk, QWidget* ebeveyn)
    : QWidget(ebeveyn), oran_(std::clamp(oran, 0.0, 1.0)), renk_(renk) {
    setObjectName(QStringLiteral("dolulukCubugu"));
    setFixedHeight(6);
    setProperty("oran", oran_);
    setProperty("renk", renk_);
}

void DolulukCubugu::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(palet().cubukZemini);
    ressam.drawRoundedRect(QRectF(rect()), 4, 4);
    if (oran_ <= 0) return;
    ressam.setBrush(renk_);
    ressam.drawRoundedRect(QRectF(0, 0, width() * oran_, height()), 4, 4);
}

/*
 * Paints an on/off switch on top of QAbstractButton, which keeps the checked and pressed states
 * and toggles on a click. The enter and leave handlers add a hover flag and ask for a repaint, and
 * the paint handler works out track, colours and thumb afresh from these states.
 */
#include "bilesenler/salter.h"

#include <QPainter>
#include <QPainterPath>

#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"

namespace {

constexpr int izGenisligi = 52;
constexpr int izYuksekligi = 32;

}  // namespace

Salter::Salter(QWidget* ebeveyn) : QAbstractButton(ebeveyn) {
    setObjectName(QStringLiteral("salter"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("odakYaricapi", izYuksekligi / 2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Salter::sizeHint() const { return QSize(izGenisligi, izYuksekligi); }

void Salter::enterEvent(QEnterEvent* olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void Salter::leaveEvent(QEvent* olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

void Salter::paintEvent(QPaintEvent*) {
    const RenkSemasi& s = sema();
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) r.setOpacity(0.38);
    // Centred when the widget is taller than the track. The inset of 1 leaves room for the outer
    // half of the 2-wide outline, which would otherwise be clipped.
    const QRectF iz = QRectF(0, (height() - izYuksekligi) / 2.0, izGenisligi, izYuksekligi)
                          .adjusted(1, 1, -1, -1);
    QPainterPath yol;
    yol.addRoundedRect(iz, iz.height() / 2, iz.height() / 2);
    if (isChecked()) {
        r.fillPath(yol, s.birincil);
    } else {
        r.fillPath(yol, s.yuzeyVaryant);
        r.setPen(QPen(s.anahat, 2));
        r.drawPath(yol);
    }
    // The thumb grows when on, as a pressed or hovered thumb does.
    const qreal cap = isChecked() ? 24 : (uzerinde_ || isDown() ? 20 : 16);
    // The thumb's centre lies one end radius inside the track: with the 50 by 30 inset track, at x
    // = 16 when off and 36 when on.
    const qreal merkezX = isChecked() ? iz.right() - iz.height() / 2 : iz.left() + iz.height() / 2;
    const QPointF merkez(merkezX, iz.center().y());
    r.setPen(Qt::NoPen);
    r.setBrush(isChecked() ? s.birincilUstu : s.anahat);
    r.drawEllipse(merkez, cap / 2, cap / 2);
}

/*
 * Spins an arc by advancing an angle on a timer, which runs only while the widget is shown.
 */
#include "bilesenler/ilerleme_cemberi.h"

#include <QPainter>

#include "tema/stil_sayfasi.h"

IlerlemeCemberi::IlerlemeCemberi(int boyut, QWidget* ebeveyn) : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("ilerlemeCemberi"));
    setFixedSize(boyut, boyut);
    zaman_.setInterval(16);
    connect(&zaman_, &QTimer::timeout, this, [this] {
        // Steps of 6 degrees take 60 ticks of 16 ms, about 0.96 s a turn.
        aci_ = (aci_ + 6) % 360;
        update();
    });
}

void IlerlemeCemberi::paintEvent(QPaintEvent*) {
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    const double kalinlik = width() / 9.0;
    // At 36 px the stroke is 4 px and the inset 4 px, so the stroke stays inside the widget.
    const QRectF kutu = QRectF(rect()).adjusted(kalinlik, kalinlik, -kalinlik, -kalinlik);
    r.setPen(QPen(palet().cubukZemini, kalinlik));
    r.drawEllipse(kutu);
    r.setPen(QPen(sema().birincil, kalinlik, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, counterclockwise; the minus sign turns it
    // clockwise.
    r.drawArc(kutu, -aci_ * 16, 100 * 16);
}

void IlerlemeCemberi::showEvent(QShowEvent* olay) {
    zaman_.start();
    QWidget::showEvent(olay);
}

void IlerlemeCemberi::hideEvent(QHideEvent* olay) {
    zaman_.stop();
    QWidget::hideEvent(olay);
}

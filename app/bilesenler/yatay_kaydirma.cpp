#include "bilesenler/yatay_kaydirma.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

YatayKaydirma::YatayKaydirma(QWidget* icerik, QWidget* ebeveyn) : QScrollArea(ebeveyn) {
    setObjectName(QStringLiteral("yatayKaydirma"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // no Tab stop of its own: its controls are
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    icerik->setAutoFillBackground(false);
    setWidget(icerik);
    icerik->installEventFilter(this);
}

int YatayKaydirma::icerikYuksekligi() const {
    const QWidget* icerik = widget();
    return icerik ? std::max(icerik->minimumSizeHint().height(), icerik->sizeHint().height()) : 0;
}

bool YatayKaydirma::cubukGerekir(int genislik) const {
    const QWidget* icerik = widget();
    return icerik && icerik->minimumSizeHint().width() > genislik;
}

// A fixed height, so that the box around gives no more, and that at the width it has now: the bar's
// room is part of it while the bar shows.
QSize YatayKaydirma::sizeHint() const {
    const QWidget* icerik = widget();
    return {icerik ? icerik->sizeHint().width() : 0, heightForWidth(width())};
}

// Narrower than the content is allowed: that is what the scroll bar is for.
QSize YatayKaydirma::minimumSizeHint() const { return {0, icerikYuksekligi()}; }

int YatayKaydirma::heightForWidth(int genislik) const {
    return icerikYuksekligi() + (cubukGerekir(genislik) ? horizontalScrollBar()->sizeHint().height() : 0);
}

bool YatayKaydirma::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == widget() && olay->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(nesne, olay);
}

// The room for the bar is asked for when the width makes one appear or go.
void YatayKaydirma::resizeEvent(QResizeEvent* olay) {
    QScrollArea::resizeEvent(olay);
    if (height() != heightForWidth(width())) updateGeometry();
}

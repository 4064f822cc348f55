#include "bilesenler/basilir_kart.h"

#include <QKeyEvent>
#include <QMouseEvent>

BasilirKart::BasilirKart(std::function<void()> basildi, QWidget* ebeveyn)
    : QFrame(ebeveyn), basildi_(std::move(basildi)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setProperty("odakYaricapi", 14);
}

void BasilirKart::mouseReleaseEvent(QMouseEvent* olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) basildi_();
}

void BasilirKart::keyPressEvent(QKeyEvent* olay) {
    switch (olay->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (olay->modifiers() == Qt::NoModifier || olay->modifiers() == Qt::KeypadModifier) {
                basildi_();
                return;
            }
            break;
        default:
            break;
    }
    QFrame::keyPressEvent(olay);
}

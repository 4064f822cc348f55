/*
 * Makes a whole frame act as one button: a left release inside it, or Return, Enter or Space, runs
 * the stored callback. For screen readers, a factory installed with QAccessible wraps the card in
 * an interface that builds its name from the child texts each time it is asked, so nothing needs
 * updating when those texts change.
 */
#include "bilesenler/basilir_kart.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "bilesenler/boyali_yazi.h"
#include "bilesenler/sayfa_parcalari.h"

namespace {

// A card reads as a button named by the texts it shows, its title first, its state pills too; the
// controls inside it name themselves, and a decoration that repeats the title ("susleme") is not read.
class KartErisimi : public QAccessibleWidget {
public:
    explicit KartErisimi(QWidget* kart) : QAccessibleWidget(kart, QAccessible::Button) {}

    QString text(QAccessible::Text tur) const override {
        if (tur != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(tur);
        QStringList yazilar;
        for (QWidget* w : widget()->findChildren<QWidget*>()) {
            // Visibility is judged relative to the card, so its texts still count while the card
            // itself is not on screen.
            if (!w->isVisibleTo(widget()) || w->property("susleme").toBool()) continue;
            QString yazi;
            if (const auto* etiket = qobject_cast<const QLabel*>(w))
                yazi = etiket->text();
            else if (const auto* boyali = qobject_cast<const BoyaliYazi*>(w))
                yazi = boyali->metin();
            else if (const auto* durum = qobject_cast<const Etiket*>(w))
                yazi = durum->metin();
            if (!yazi.trimmed().isEmpty()) yazilar << yazi.trimmed();
        }
        return yazilar.join(QStringLiteral(", "));
    }
};

QAccessibleInterface* kartErisimi(const QString&, QObject* nesne) {
    auto* kart = qobject_cast<BasilirKart*>(nesne);
    return kart ? new KartErisimi(kart) : nullptr;
}

}  // namespace

BasilirKart::BasilirKart(std::function<void()> basildi, QWidget* ebeveyn)
    : QFrame(ebeveyn), basildi_(std::move(basildi)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setProperty("odakYaricapi", 14);
    // The factory serves the whole application, so the static installs it with the first card and
    // later cards do not add it again.
    static const bool kuruldu = [] {
        QAccessible::installFactory(kartErisimi);
        return true;
    }();
    Q_UNUSED(kuruldu);
}

void BasilirKart::mouseReleaseEvent(QMouseEvent* olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) basildi_();
}

void BasilirKart::keyPressEvent(QKeyEvent* olay) {
    switch (olay->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter on the keypad arrives with KeypadModifier set and must pass; with Ctrl, Alt or
            // Shift held the key goes to the base class.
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

/*
 * Turns undo and redo key presses into calls on the one active target. An application-wide event
 * filter picks out key events bound for widgets in its scope, matches them against the key table,
 * asks whether the request may be taken now and runs it on the target. The target is a plain
 * pointer that is not owned here, so it has to be released before the object behind it is
 * destroyed.
 */
#include "bilesenler/geri_al_tuslari.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

GeriAlHedefi* hedef_ = nullptr;

bool duzenlenebilirYaziMi(const QWidget* w) {
    if (const auto* satir = qobject_cast<const QLineEdit*>(w)) return !satir->isReadOnly();
    if (const auto* metin = qobject_cast<const QTextEdit*>(w)) return !metin->isReadOnly();
    if (const auto* duz = qobject_cast<const QPlainTextEdit*>(w)) return !duz->isReadOnly();
    if (const auto* sayi = qobject_cast<const QAbstractSpinBox*>(w)) return !sayi->isReadOnly();
    if (const auto* secim = qobject_cast<const QComboBox*>(w)) return secim->isEditable();
    return false;
}

// Undo counts as taken even with no target: the key is then swallowed and `calistir` does nothing.
bool etkin(KisayolIstegi istek) {
    if (istek == KisayolIstegi::geriAl) return true;
    return hedef_ && !yaziAlanindaMi();
}

void calistir(KisayolIstegi istek) {
    if (!hedef_) return;
    if (istek == KisayolIstegi::geriAl)
        hedef_->klavyeIleGeriAl();
    else
        hedef_->klavyeIleYinele();
}

}  // namespace

GeriAlHedefi* etkinHedef() { return hedef_; }

void etkinHedefAyarla(GeriAlHedefi* hedef) { hedef_ = hedef; }

// When a new target was set before the old one lets go, the late release leaves the new one in
// place.
void etkinHedefiBirak(GeriAlHedefi* hedef) {
    if (hedef_ == hedef) hedef_ = nullptr;
}

std::optional<KisayolIstegi> kisayolIstegi(const QKeyEvent& tus) {
    const Qt::KeyboardModifiers degistirici = tus.modifiers() & ~Qt::KeypadModifier;
    // Equality, not a bit test: Ctrl+Alt+Z matches no entry and travels on.
    const auto yalniz = [degistirici](Qt::KeyboardModifiers beklenen) { return degistirici == beklenen; };
    if (tus.key() == Qt::Key_Z) {
        if (yalniz(Qt::ControlModifier) || yalniz(Qt::MetaModifier)) return KisayolIstegi::geriAl;
        if (yalniz(Qt::ShiftModifier | Qt::ControlModifier) || yalniz(Qt::ShiftModifier | Qt::MetaModifier))
            return KisayolIstegi::yinele;
    }
    if (tus.key() == Qt::Key_Y && yalniz(Qt::ControlModifier)) return KisayolIstegi::yinele;
    return std::nullopt;
}

bool yaziAlanindaMi() {
    // The parents count too, as the focus may sit on an inner part of a field.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (duzenlenebilirYaziMi(w)) return true;
    return false;
}

GeriAlKisayollari::GeriAlKisayollari(QWidget* kapsam) : QObject(kapsam), kapsam_(kapsam) {
    qApp->installEventFilter(this);
}

GeriAlKisayollari::~GeriAlKisayollari() { qApp->removeEventFilter(this); }

// An application-wide filter sees a key before the focused control and before shortcuts. The
// shortcut override is claimed as well, so no shortcut elsewhere takes a key that we take.
bool GeriAlKisayollari::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress && olay->type() != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(nesne);
    // `isAncestorOf` stops at window borders, so keys pressed in a separate window pass through.
    if (!w || (w != kapsam_ && !kapsam_->isAncestorOf(w))) return false;
    const auto istek = kisayolIstegi(*static_cast<QKeyEvent*>(olay));
    if (!istek || !etkin(*istek)) return false;
    olay->accept();
    // An accepted override is followed by the key press itself; acting on both would undo twice.
    if (olay->type() == QEvent::KeyPress) calistir(*istek);
    return true;
}

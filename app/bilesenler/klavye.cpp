#include "bilesenler/klavye.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/pencere_kutusu.h"

namespace {

bool enterMi(const QKeyEvent* tus) {
    return (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
           (tus->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool penceresiOnaylar(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* kutu = qobject_cast<const PencereKutusu*>(w)) return kutu->enterOnaylar();
    return false;
}

class EnterBasici : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() != QEvent::KeyPress && olay->type() != QEvent::KeyRelease) return false;
        auto* dugme = qobject_cast<QAbstractButton*>(nesne);
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (!dugme || !enterMi(tus) || !dugme->hasFocus() || !dugme->isEnabled()) return false;
        // In a dialog whose Enter confirms, a button the focus reached unseen (by a click, or handed
        // on from a control taken away) leaves Enter to the dialog's main action.
        if (!halkaGorunur(dugme) && penceresiOnaylar(dugme)) return false;
        // The button's own Space: a check box toggles, a menu button opens its menu, a press shows.
        QKeyEvent bosluk(olay->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         tus->isAutoRepeat());
        QCoreApplication::sendEvent(dugme, &bosluk);
        return true;
    }
};

constexpr char grupOzelligi[] = "tekSekmeDuragi";

class SekmeGrubu : public QObject {
public:
    explicit SekmeGrubu(QWidget* kutu) : QObject(kutu), kutu_(kutu) {
        kutu_->installEventFilter(this);
        duzenle();
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (nesne == kutu_) {
            // A child is not a whole button yet when it is added.
            if (olay->type() == QEvent::ChildAdded || olay->type() == QEvent::ChildRemoved)
                QTimer::singleShot(0, this, [this] { duzenle(); });
            return false;
        }
        auto* dugme = qobject_cast<QAbstractButton*>(nesne);
        if (!dugme) return false;
        if (olay->type() == QEvent::FocusIn) duzenle();
        if (olay->type() == QEvent::KeyPress) return okTusu(dugme, static_cast<QKeyEvent*>(olay));
        return false;
    }

private:
    QList<QAbstractButton*> uyeler() const {
        return kutu_->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    }

    // The members that can take the focus, in the order they stand on screen.
    QList<QAbstractButton*> sirali() const {
        QList<QAbstractButton*> liste;
        for (QAbstractButton* d : uyeler())
            if (d->isVisibleTo(kutu_) && d->isEnabled()) liste << d;
        std::stable_sort(liste.begin(), liste.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return liste;
    }

    void duzenle() {
        for (QAbstractButton* d : uyeler()) {
            if (d->property(grupOzelligi).toBool()) continue;
            d->setProperty(grupOzelligi, true);
            d->installEventFilter(this);
            connect(d, &QAbstractButton::toggled, this, [this] { duzenle(); });
        }
        const QList<QAbstractButton*> liste = sirali();
        QAbstractButton* durak = nullptr;
        for (QAbstractButton* d : liste)
            if (d->hasFocus()) durak = d;
        for (QAbstractButton* d : liste)
            if (!durak && d->isChecked()) durak = d;
        if (!durak && !liste.isEmpty()) durak = liste.first();
        durakYap(durak);
    }

    void durakYap(const QAbstractButton* durak) {
        for (QAbstractButton* d : uyeler()) d->setFocusPolicy(d == durak ? Qt::StrongFocus : Qt::ClickFocus);
    }

    bool okTusu(QAbstractButton* dugme, const QKeyEvent* tus) {
        if (tus->modifiers() != Qt::NoModifier && tus->modifiers() != Qt::KeypadModifier) return false;
        int adim = 0;
        if (tus->key() == Qt::Key_Left || tus->key() == Qt::Key_Up) adim = -1;
        if (tus->key() == Qt::Key_Right || tus->key() == Qt::Key_Down) adim = 1;
        if (adim == 0) return false;
        const QList<QAbstractButton*> liste = sirali();
        const qsizetype sira = liste.indexOf(dugme) + adim;
        if (sira >= 0 && sira < liste.size()) {
            // The stop before it takes the focus, so that the focus ring sees a control Tab reaches.
            durakYap(liste[sira]);
            liste[sira]->setFocus(Qt::TabFocusReason);
        }
        return true;  // at either end the arrow stays in the group rather than scrolling the page
    }

    QWidget* kutu_;
};

}  // namespace

void enterTusunuKur() {
    static EnterBasici* basici = nullptr;
    if (basici) return;
    basici = new EnterBasici(qApp);
    qApp->installEventFilter(basici);
}

void tekSekmeDuragi(QWidget* kutu) {
    if (kutu->property("sekmeGrubu").toBool()) return;
    kutu->setProperty("sekmeGrubu", true);
    new SekmeGrubu(kutu);
}

void odagiOncekineVer(QWidget* w) {
    if (!w->hasFocus()) return;
    const Rota* rota = Gezgin::rotasi(w);
    for (QWidget* aday = w->previousInFocusChain(); aday && aday != w; aday = aday->previousInFocusChain()) {
        if (aday->window() != w->window() || Gezgin::rotasi(aday) != rota || w->isAncestorOf(aday)) continue;
        if (aday->isVisible() && aday->isEnabled() && (aday->focusPolicy() & Qt::TabFocus)) {
            aday->setFocus(Qt::BacktabFocusReason);
            return;
        }
    }
}

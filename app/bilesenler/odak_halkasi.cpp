#include "bilesenler/odak_halkasi.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "tema/stil_sayfasi.h"

namespace {

constexpr int halkaAraligi = 2;  // between the control and the ring
constexpr int kalinlik = 2;
constexpr int tasma = halkaAraligi + kalinlik;

bool kendiOdagiVar(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit");
}

bool halkaAlir(const QWidget* w) {
    return w && (w->focusPolicy() & Qt::TabFocus) && !w->property("odakHalkasiYok").toBool() &&
           !kendiOdagiVar(w);
}

// The corner of the control: its own when it names one, else round for the pill-shaped buttons and
// a small radius for the rest.
double yaricap(const QWidget* w) {
    bool var = false;
    const double kendi = w->property("odakYaricapi").toDouble(&var);
    if (var) return kendi;
    const QString tur = w->property("tur").toString();
    if (tur == QLatin1String("bolum")) return 8;
    if (qobject_cast<const QAbstractButton*>(w) && !tur.isEmpty()) return std::min(w->height() / 2.0, 22.0);
    return 6;
}

// What the ring goes around: the control, or the box around it that says it belongs with it (a row
// whose tick box has a line under it) with the property "odakKutusu".
QWidget* halkaKutusu(QWidget* w) {
    for (QWidget* a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget())
        if (a->property("odakKutusu").toBool()) return a;
    return w;
}

class OdakHalkasi : public QWidget {
public:
    OdakHalkasi() {
        setObjectName(QStringLiteral("odakHalkasi"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    QWidget* hedef() const { return hedef_; }

    void izle(QWidget* hedef) {
        if (hedef != hedef_) {
            for (QWidget* w = hedef_; w; w = w->parentWidget()) w->removeEventFilter(this);
            hedef_ = hedef;
            for (QWidget* w = hedef_; w; w = w->parentWidget()) w->installEventFilter(this);
        }
        konumla();
    }

    void konumla() {
        if (!hedef_ || !hedef_->isVisible()) return hide();
        QWidget* pencere = hedef_->window();
        if (parentWidget() != pencere) setParent(pencere);
        QWidget* kutu = halkaKutusu(hedef_);
        const QRect alan = kutu->property("odakAlani").toRect();
        const QRect yer =
            (alan.isValid() ? alan : kutu->rect()).translated(kutu->mapTo(pencere, QPoint(0, 0)));
        setGeometry(kutu->property("odakIceride").toBool() ? yer
                                                           : yer.adjusted(-tasma, -tasma, tasma, tasma));
        // The ring shows only where the control does: a scrolled-away part stays hidden. A control
        // wholly in view keeps all of its ring, also where it meets the view's edge (a table's last
        // row or column).
        gorunen_ = pencere->rect();
        for (QWidget* w = kutu->parentWidget(); w && w != pencere; w = w->parentWidget()) {
            const auto* alan = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
            if (!alan || alan->viewport() != w) continue;
            QRect gorus(w->mapTo(pencere, QPoint(0, 0)), w->size());
            if (gorus.contains(yer)) gorus.adjust(-tasma, -tasma, tasma, tasma);
            gorunen_ &= gorus;
        }
        gorunen_.translate(-pos());
        yaricap_ = yaricap(kutu);
        show();
        raise();
        update();
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        switch (olay->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange:
                if (nesne != this)
                    QMetaObject::invokeMethod(
                        this, [this] { konumla(); }, Qt::QueuedConnection);
                break;
            default:
                break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        r.setClipRect(gorunen_);
        r.setPen(QPen(sema().birincil, kalinlik));
        r.setBrush(Qt::NoBrush);
        const double ic = kalinlik / 2.0;
        const double kose = yaricap_ + halkaAraligi + ic;
        r.drawRoundedRect(QRectF(rect()).adjusted(ic, ic, -ic, -ic), kose, kose);
    }

private:
    QPointer<QWidget> hedef_;
    QRect gorunen_;
    double yaricap_ = 6;
};

// Watches the keys and presses of the whole application: the last of them tells whether the focus
// that moves now came from the keyboard (Tab, an arrow, a dialog that a key closed handing it back)
// or from the mouse (a press, or what a click set off). A press hides the ring.
class OdakIzleyici : public QObject {
public:
    explicit OdakIzleyici(QObject* ebeveyn) : QObject(ebeveyn) {}
    ~OdakIzleyici() override { delete halka_; }

    bool halkali(const QWidget* w) const { return halka_ && w && halka_->hedef() == w; }

    void durakOldu(QWidget* w) {
        if (w->hasFocus() && klavye_ && halkaAlir(w) && !halkali(w)) halkaVer(w);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        switch (olay->type()) {
            case QEvent::KeyPress:
                if (klavyeTusu(*static_cast<QKeyEvent*>(olay))) klavye_ = true;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                klavye_ = false;
                if (halka_) halka_->izle(nullptr);
                break;
            case QEvent::FocusIn:
                if (nesne->isWidgetType())
                    odakGeldi(static_cast<QWidget*>(nesne), *static_cast<QFocusEvent*>(olay));
                break;
            case QEvent::FocusOut:
                if (halka_ && nesne == halka_->hedef()) halka_->izle(nullptr);
                break;
            default:
                break;
        }
        return false;
    }

private:
    // A shortcut (Ctrl+Z) moves no focus of its own, and a modifier alone is no step.
    static bool klavyeTusu(const QKeyEvent& tus) {
        if (tus.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        switch (tus.key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta:
                return false;
            default:
                return true;
        }
    }

    void odakGeldi(QWidget* w, const QFocusEvent& olay) {
        // Qt's styles mark a focused check box or item once Tab was used anywhere in the window, a
        // click's focus too: the ring is the one mark of focus.
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        // Qt hands a press's focus on before the press reaches this filter.
        const bool klavyeden = klavye_ && olay.reason() != Qt::MouseFocusReason;
        halkaVer(klavyeden && halkaAlir(w) ? w : nullptr);
    }

    void halkaVer(QWidget* w) {
        // The ring is a child of the window it shows in and goes with it.
        if (!halka_) halka_ = new OdakHalkasi;
        halka_->izle(w);
    }

    QPointer<OdakHalkasi> halka_;
    bool klavye_ = false;
};

OdakIzleyici*& izleyici() {
    static OdakIzleyici* tek = nullptr;
    return tek;
}

}  // namespace

void odakHalkasiniKur() {
    if (izleyici()) return;
    izleyici() = new OdakIzleyici(qApp);
    qApp->installEventFilter(izleyici());
}

bool halkaGorunur(const QWidget* w) { return izleyici() && izleyici()->halkali(w); }

void sekmeDuragiOldu(QWidget* w) {
    if (izleyici()) izleyici()->durakOldu(w);
}

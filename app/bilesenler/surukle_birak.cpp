#include "bilesenler/surukle_birak.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "bilesenler/zaman_olcegi.h"

namespace {

class Hedef : public QObject {
public:
    Hedef(QWidget* w, BirakmaHedefi ayar) : QObject(w), widget(w), ayar(std::move(ayar)) {}
    QWidget* widget;
    BirakmaHedefi ayar;
};

QList<QPointer<Hedef>>& hedefler() {
    static QList<QPointer<Hedef>> liste;
    return liste;
}

int derinlik(const QWidget* w) {
    int d = 0;
    for (; w; w = w->parentWidget()) ++d;
    return d;
}

// The innermost target under the pointer that takes part in a drag of the payload.
Hedef* hedefBul(const QWidget* pencere, const QPoint& genel, const SuruklemeYuku& yuk) {
    Hedef* bulunan = nullptr;
    for (const auto& h : hedefler()) {
        if (!h || !h->widget->isVisible() || h->widget->window() != pencere) continue;
        if (!h->widget->visibleRegion().contains(h->widget->mapFromGlobal(genel))) continue;
        if (!h->ayar.kabulEder || !h->ayar.kabulEder(yuk)) continue;
        if (!bulunan || derinlik(h->widget) > derinlik(bulunan->widget)) bulunan = h;
    }
    return bulunan;
}

// A drag held this near a view's edge scrolls it by up to `enFazlaAdim` pixels each tick.
constexpr int kenarPayi = 24;
constexpr int enFazlaAdim = 20;
constexpr int kaydirmaAraligi = 30;  // ms

// The step on one axis for a pointer at `p` inside a view spanning [0, boy).
int eksenAdimi(int p, int boy) {
    const int pay = std::min(kenarPayi, boy / 3);
    if (pay <= 0) return 0;
    const auto adim = [pay](int derinlik) { return (derinlik * enFazlaAdim + pay - 1) / pay; };
    if (p < pay) return -adim(pay - p);
    if (p >= boy - pay) return adim(p - (boy - pay) + 1);
    return 0;
}

// A step along a scroll bar, or none where the bar is already at that end.
int oynar(const QScrollBar* cubuk, int adim) {
    return (adim < 0 && cubuk->value() > cubuk->minimum()) || (adim > 0 && cubuk->value() < cubuk->maximum())
               ? adim
               : 0;
}

// The innermost view around the source that a pointer held at global `genel` scrolls, and by how much.
std::pair<QAbstractScrollArea*, QPoint> kaydirilacak(const QWidget* kaynak, const QPoint& genel) {
    for (const QWidget* w = kaynak; w; w = w->parentWidget()) {
        auto* alan = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        if (!alan || alan->viewport() != w) continue;
        const QPoint adim = kenarKaydirmasi(w->rect(), w->mapFromGlobal(genel));
        const QPoint oynayan(oynar(alan->horizontalScrollBar(), adim.x()),
                             oynar(alan->verticalScrollBar(), adim.y()));
        if (!oynayan.isNull()) return {alan, oynayan};
    }
    return {nullptr, QPoint()};
}

// The one drag in progress in the program.
std::optional<SuruklemeYuku> etkinYuk;

// Takes the card away. Its shadow paints outside its own rectangle, and a child that goes is repainted
// only within its rectangle: the window repaints all that the card and its shadow covered.
void kartiSil(QWidget* kart) {
    QRect alan = kart->rect();
    if (const QGraphicsEffect* efekt = kart->graphicsEffect())
        alan = efekt->boundingRectFor(QRectF(alan)).toAlignedRect();
    alan.translate(kart->pos());
    QWidget* pencere = kart->parentWidget();
    kart->hide();
    kart->deleteLater();
    if (pencere) pencere->update(alan);
}

class Kaynak : public QObject {
public:
    Kaynak(QWidget* w, SuruklemeKaynagi ayar) : QObject(w), widget_(w), ayar_(std::move(ayar)) {
        w->installEventFilter(this);
        kaydirmaZamani_.setInterval(kaydirmaAraligi);
        connect(&kaydirmaZamani_, &QTimer::timeout, this, &Kaynak::kenardaKaydir);
    }

    // A source that goes away in the middle of its drag (its page rebuilt) ends the drag with it.
    ~Kaynak() override {
        if (!suruklemede_) return;
        etkinYuk.reset();
        QApplication::restoreOverrideCursor();
        if (kart_) kartiSil(kart_);
    }

    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (nesne != widget_) return false;
        switch (olay->type()) {
            case QEvent::MouseButtonPress:
                return basildi(static_cast<QMouseEvent*>(olay));
            case QEvent::MouseMove:
                return surukleniyor(static_cast<QMouseEvent*>(olay));
            case QEvent::MouseButtonRelease:
                return birakildi(static_cast<QMouseEvent*>(olay));
            case QEvent::KeyPress:
                if (suruklemede_ && static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) {
                    bitir(nullptr);
                    return true;
                }
                return false;
            default:
                return false;
        }
    }

private:
    bool basildi(QMouseEvent* olay) {
        if (olay->button() != Qt::LeftButton || etkinYuk) return false;
        aday_ = ayar_.yuk ? ayar_.yuk(olay->position().toPoint()) : std::nullopt;
        basis_ = olay->globalPosition().toPoint();
        return false;
    }

    bool surukleniyor(QMouseEvent* olay) {
        if (!(olay->buttons() & Qt::LeftButton) || !aday_) return false;
        const QPoint genel = olay->globalPosition().toPoint();
        if (!suruklemede_) {
            if ((genel - basis_).manhattanLength() < QApplication::startDragDistance()) return false;
            basla();
        }
        yurut(genel);
        return true;
    }

    bool birakildi(QMouseEvent* olay) {
        if (olay->button() != Qt::LeftButton) return false;
        if (!suruklemede_) {
            aday_.reset();
            return false;
        }
        Hedef* hedef = hedefBul(widget_->window(), olay->globalPosition().toPoint(), *etkinYuk);
        if (hedef && hedef->ayar.birakilabilir && !hedef->ayar.birakilabilir(*etkinYuk)) hedef = nullptr;
        bitir(hedef);
        return true;
    }

    void basla() {
        suruklemede_ = true;
        etkinYuk = aday_;
        if (auto* dugme = qobject_cast<QAbstractButton*>(widget_)) dugme->setDown(false);
        widget_->setFocus(Qt::MouseFocusReason);  // Escape reaches the drag
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        if (ayar_.basladi) ayar_.basladi(*etkinYuk);
        QWidget* pencere = widget_->window();
        kart_ = ayar_.kart ? ayar_.kart(*etkinYuk) : nullptr;
        if (kart_) {
            kart_->setParent(pencere);
            kart_->setAttribute(Qt::WA_TransparentForMouseEvents);
            kart_->adjustSize();
            kayma_ = ayar_.kartKaymasi
                         ? *ayar_.kartKaymasi
                         : widget_->mapTo(pencere, QPoint(0, 0)) - pencere->mapFromGlobal(basis_);
            kart_->move(pencere->mapFromGlobal(basis_) + kayma_);
            baslangic_ = kart_->pos();
            kart_->show();
            kart_->raise();
        }
    }

    void yurut(const QPoint& genel) {
        QWidget* pencere = widget_->window();
        if (kart_) kart_->move(pencere->mapFromGlobal(genel) + kayma_);
        imlec_ = genel;
        // Moves within the edge keep the ticks going rather than putting them off.
        if (!kaydirilacak(widget_, genel).first)
            kaydirmaZamani_.stop();
        else if (!kaydirmaZamani_.isActive())
            kaydirmaZamani_.start();
        uzerindekiniBul(genel);
    }

    // A tick while the pointer is held near the edge of a view: the view scrolls under the pointer,
    // and what is under it now is hovered.
    void kenardaKaydir() {
        const auto [alan, adim] = kaydirilacak(widget_, imlec_);
        if (!alan) return kaydirmaZamani_.stop();
        alan->horizontalScrollBar()->setValue(alan->horizontalScrollBar()->value() + adim.x());
        alan->verticalScrollBar()->setValue(alan->verticalScrollBar()->value() + adim.y());
        uzerindekiniBul(imlec_);
    }

    void uzerindekiniBul(const QPoint& genel) {
        QWidget* pencere = widget_->window();
        Hedef* yeni = hedefBul(pencere, genel, *etkinYuk);
        if (yeni == uzerindeki_) return;
        if (uzerindeki_ && uzerindeki_->ayar.uzerinde) uzerindeki_->ayar.uzerinde(false);
        uzerindeki_ = yeni;
        if (yeni && yeni->ayar.uzerinde) yeni->ayar.uzerinde(true);
    }

    // A drop on `hedef`, or none: the card flies back to where it came from.
    void bitir(Hedef* hedef) {
        const SuruklemeYuku yuk = *etkinYuk;
        kaydirmaZamani_.stop();
        suruklemede_ = false;
        etkinYuk.reset();
        aday_.reset();
        QApplication::restoreOverrideCursor();
        if (uzerindeki_ && uzerindeki_->ayar.uzerinde) uzerindeki_->ayar.uzerinde(false);
        uzerindeki_ = nullptr;
        kartiKaldir(hedef == nullptr);
        // The page may rebuild at the drop and take this source away with it.
        QPointer<Kaynak> bu(this);
        if (hedef && hedef->ayar.birak) hedef->ayar.birak(yuk);
        if (bu && ayar_.bitti) ayar_.bitti(hedef != nullptr);
    }

    void kartiKaldir(bool geriUcsun) {
        if (!kart_) return;
        if (!geriUcsun) {
            kartiSil(kart_);
            return;
        }
        auto* ucus = new QPropertyAnimation(kart_, "pos", kart_);
        ucus->setDuration(olcekli(200));
        ucus->setEndValue(baslangic_);
        ucus->setEasingCurve(QEasingCurve::OutCubic);
        QObject::connect(ucus, &QAbstractAnimation::finished, kart_.data(),
                         [kart = kart_.data()] { kartiSil(kart); });
        ucus->start(QAbstractAnimation::DeleteWhenStopped);
    }

    QWidget* widget_;
    SuruklemeKaynagi ayar_;
    std::optional<SuruklemeYuku> aday_;
    QPoint basis_;
    bool suruklemede_ = false;
    QPointer<QWidget> kart_;
    QPoint kayma_;
    QPoint baslangic_;
    QPointer<Hedef> uzerindeki_;
    QPoint imlec_;
    QTimer kaydirmaZamani_;
};

}  // namespace

void surukleKaynagiYap(QWidget* kaynak, SuruklemeKaynagi ayar) {
    new Kaynak(kaynak, std::move(ayar));
    kaynak->setCursor(Qt::OpenHandCursor);
}

void birakmaHedefiYap(QWidget* hedef, BirakmaHedefi ayar) {
    auto* h = new Hedef(hedef, std::move(ayar));
    auto& liste = hedefler();
    liste.removeAll(nullptr);
    liste.append(h);
}

QPoint kenarKaydirmasi(const QRect& gorus, const QPoint& imlec) {
    const QPoint p = imlec - gorus.topLeft();
    if (!gorus.contains(imlec)) return {};
    return {eksenAdimi(p.x(), gorus.width()), eksenAdimi(p.y(), gorus.height())};
}

const SuruklemeYuku* suruklenenYuk() { return etkinYuk ? &*etkinYuk : nullptr; }

void surukleGolgesiVer(QWidget* kart) {
    auto* golge = new QGraphicsDropShadowEffect(kart);
    golge->setBlurRadius(16);
    golge->setOffset(0, 4);
    golge->setColor(QColor(0, 0, 0, 90));
    kart->setGraphicsEffect(golge);
}

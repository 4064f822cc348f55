#include "bilesenler/surukle_birak.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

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
        Hedef* yeni = hedefBul(pencere, genel, *etkinYuk);
        if (yeni == uzerindeki_) return;
        if (uzerindeki_ && uzerindeki_->ayar.uzerinde) uzerindeki_->ayar.uzerinde(false);
        uzerindeki_ = yeni;
        if (yeni && yeni->ayar.uzerinde) yeni->ayar.uzerinde(true);
    }

    // A drop on `hedef`, or none: the card flies back to where it came from.
    void bitir(Hedef* hedef) {
        const SuruklemeYuku yuk = *etkinYuk;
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

const SuruklemeYuku* suruklenenYuk() { return etkinYuk ? &*etkinYuk : nullptr; }

void surukleGolgesiVer(QWidget* kart) {
    auto* golge = new QGraphicsDropShadowEffect(kart);
    golge->setBlurRadius(16);
    golge->setOffset(0, 4);
    golge->setColor(QColor(0, 0, 0, 90));
    kart->setGraphicsEffect(golge);
}

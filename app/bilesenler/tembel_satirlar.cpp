#include "bilesenler/tembel_satirlar.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPaintEvent>
#include <QScrollBar>

namespace {

// A card's size as a layout would give it: its hint within its least and greatest sizes.
QSize kartBoyu(const QWidget* kart) {
    return kart->sizeHint().expandedTo(kart->minimumSize()).boundedTo(kart->maximumSize());
}

}  // namespace

TembelSatirlar::TembelSatirlar(qsizetype sayi, Satirlar satirlar, QWidget* ebeveyn)
    : QWidget(ebeveyn), satirlar_(std::move(satirlar)), kurulu_(sayi), gorunur_(sayi, true) {
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    // Every row is shown at first, so the first one built is row 0.
    uclariKur();
}

void TembelSatirlar::gorunurlerVer(const QList<bool>& gorunurler) {
    if (gorunurler == gorunur_) return;
    gorunur_ = gorunurler;
    gorunur_.resize(kurulu_.size(), false);
    for (qsizetype i = 0; i < kurulu_.size(); ++i)
        if (kurulu_[i]) kurulu_[i]->setVisible(gorunur_[i]);
    olculenGenislik_ = -1;
    uclariKur();
    updateGeometry();
    yerlestir();
}

QWidget* TembelSatirlar::satir(qsizetype sira) {
    if (sira < 0 || sira >= kurulu_.size()) return nullptr;
    return kurulu_[sira] ? kurulu_[sira].data() : kurVeYerlestir(sira);
}

const QList<QRect>& TembelSatirlar::yerler(int genislik) const {
    if (genislik == olculenGenislik_) return yerler_;
    olculenGenislik_ = genislik;
    yerler_.fill(QRect(), kurulu_.size());
    yukseklik_ = 0;
    if (satirlar_.yukseklik) {
        for (qsizetype i = 0; i < kurulu_.size(); ++i) {
            if (!gorunur_[i]) continue;
            yerler_[i] = QRect(0, yukseklik_, genislik, satirlar_.yukseklik(i, genislik));
            yukseklik_ += yerler_[i].height();
        }
        return yerler_;
    }
    const qsizetype ilk = komsu(-1, 1);
    if (ilk < 0 || !kurulu_[ilk]) return yerler_;
    kartBoyu_ = kartBoyu(kurulu_[ilk]);
    QSize kart = kartBoyu_.boundedTo(QSize(std::max(genislik, 1), QWIDGETSIZE_MAX));
    if (satirlar_.tekSutun) kart.setWidth(genislik);
    const int aralik = satirlar_.kartAraligi;
    const int sutun = satirlar_.tekSutun ? 1 : std::max(1, (genislik + aralik) / (kart.width() + aralik));
    int n = 0;
    for (qsizetype i = 0; i < kurulu_.size(); ++i) {
        if (!gorunur_[i]) continue;
        yerler_[i] =
            QRect(QPoint(n % sutun * (kart.width() + aralik), n / sutun * (kart.height() + aralik)), kart);
        yukseklik_ = yerler_[i].bottom() + 1;
        ++n;
    }
    return yerler_;
}

int TembelSatirlar::heightForWidth(int genislik) const {
    yerler(genislik);
    return yukseklik_;
}

QSize TembelSatirlar::sizeHint() const {
    const int genislik = width() > 0 ? width() : 600;
    return {genislik, heightForWidth(genislik)};
}

bool TembelSatirlar::event(QEvent* olay) {
    if (olay->type() == QEvent::Show || olay->type() == QEvent::ParentChange) gorumuBul();
    // Moved within its parent, the column shows other rows, as when scrolled.
    if (olay->type() == QEvent::Show || olay->type() == QEvent::Move) gorunenleriKur();
    return QWidget::event(olay);
}

void TembelSatirlar::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
    gorunenleriKur();
}

void TembelSatirlar::paintEvent(QPaintEvent* olay) {
    // A row came into view by a way the column did not hear of: it is built right after this frame.
    if (kurmaBekliyor_) return;
    const QList<QRect>& y = yerler(width());
    for (qsizetype i = 0; i < kurulu_.size(); ++i)
        if (!kurulu_[i] && gorunur_[i] && y[i].intersects(olay->rect())) return kurmayiErtele();
}

void TembelSatirlar::kurmayiErtele() {
    if (kurmaBekliyor_) return;
    kurmaBekliyor_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            kurmaBekliyor_ = false;
            gorunumuKur();
        },
        Qt::QueuedConnection);
}

bool TembelSatirlar::eventFilter(QObject* nesne, QEvent* olay) {
    if ((nesne == gorum_ && olay->type() == QEvent::Resize) ||
        (olay->type() == QEvent::Move && atalar_.contains(nesne))) {
        gorunenleriKur();
    } else if (!satirlar_.yukseklik && olay->type() == QEvent::LayoutRequest &&
               nesne == kurulu_.value(komsu(-1, 1)) && kartBoyu(kurulu_[komsu(-1, 1)]) != kartBoyu_) {
        // Cards take the first one's size, which styling may change.
        olculenGenislik_ = -1;
        updateGeometry();
        yerlestir();
    } else if (olay->type() == QEvent::FocusIn) {
        const qsizetype sira = kurulu_.indexOf(qobject_cast<QWidget*>(nesne));
        if (sira >= 0)
            for (int yon : {-1, 1})
                if (const qsizetype k = komsu(sira, yon); k >= 0) satir(k);
    }
    return QWidget::eventFilter(nesne, olay);
}

void TembelSatirlar::yerlestir() {
    const QList<QRect>& y = yerler(width());
    for (qsizetype i = 0; i < kurulu_.size(); ++i)
        if (kurulu_[i] && gorunur_[i]) kurulu_[i]->setGeometry(y[i]);
}

void TembelSatirlar::gorunenleriKur() {
    if (!isVisible() || width() <= 0) return;
    // Shorter than its rows need, the column waits for its layout, which is about to give it its
    // height: rows built now would stand where the squeezed column puts them, most never seen.
    if (height() < heightForWidth(width())) return kurmayiErtele();
    gorunumuKur();
}

void TembelSatirlar::gorunumuKur() {
    if (!isVisible() || width() <= 0) return;
    QRect alan = rect();
    if (gorum_) alan &= QRect(mapFrom(gorum_, QPoint(0, 0)), gorum_->size());
    if (alan.isEmpty()) return;
    const QList<QRect>& y = yerler(width());
    for (qsizetype i = 0; i < kurulu_.size(); ++i)
        if (!kurulu_[i] && gorunur_[i] && y[i].intersects(alan)) kurVeYerlestir(i);
}

void TembelSatirlar::uclariKur() {
    const qsizetype ilk = komsu(-1, 1);
    if (ilk < 0) return;
    satir(ilk);
    satir(komsu(kurulu_.size(), -1));
}

QWidget* TembelSatirlar::kurVeYerlestir(qsizetype sira) {
    QWidget* w = satirlar_.kur(sira, this);
    kurulu_[sira] = w;
    w->installEventFilter(this);
    QWidget::setTabOrder(odakOncesi(sira), w);
    if (gorunur_[sira] && width() > 0) w->setGeometry(yerler(width())[sira]);
    w->setVisible(gorunur_[sira]);
    return w;
}

// What the row goes after in the focus chain: the nearest built row above it, else what stands before
// the nearest built row below it. The first row is built with the column, and so takes the column's
// own place in the chain.
QWidget* TembelSatirlar::odakOncesi(qsizetype sira) const {
    for (qsizetype j = sira - 1; j >= 0; --j)
        if (kurulu_[j]) return kurulu_[j];
    for (qsizetype j = sira + 1; j < kurulu_.size(); ++j) {
        if (!kurulu_[j]) continue;
        for (QWidget* w = kurulu_[j]->previousInFocusChain(); w != kurulu_[j]; w = w->previousInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus) return w;
        return nullptr;
    }
    return nullptr;
}

void TembelSatirlar::yenidenKur(qsizetype sira) {
    QWidget* eski = kurulmus(sira);
    if (!eski) return;
    const bool odakta = eski->hasFocus();
    // Left as a hidden child until deleted: taken out of the tree it would be styled again.
    eski->hide();
    eski->removeEventFilter(this);
    eski->deleteLater();
    kurulu_[sira] = nullptr;
    QWidget* yeni = kurVeYerlestir(sira);
    if (odakta) yeni->setFocus(Qt::OtherFocusReason);
}

void TembelSatirlar::gorumuBul() {
    QWidget* bulunan = nullptr;
    for (QWidget* w = parentWidget(); w && !bulunan; w = w->parentWidget())
        if (auto* alan = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); alan && alan->viewport() == w)
            bulunan = w;
    for (const QPointer<QWidget>& w : std::as_const(atalar_))
        if (w) w->removeEventFilter(this);
    atalar_.clear();
    if (bulunan != gorum_) {
        if (gorum_) gorum_->removeEventFilter(this);
        gorum_ = bulunan;
        if (!gorum_) return;
        gorum_->installEventFilter(this);
        auto* alan = static_cast<QAbstractScrollArea*>(gorum_->parentWidget());
        connect(alan->verticalScrollBar(), &QScrollBar::valueChanged, this, &TembelSatirlar::gorunenleriKur,
                Qt::UniqueConnection);
    }
    if (!gorum_) return;
    // A widget between the column and the viewport that moves (a group above it grew) brings other
    // rows into view as a scroll would.
    for (QWidget* w = parentWidget(); w != gorum_; w = w->parentWidget()) {
        w->installEventFilter(this);
        atalar_.append(w);
    }
}

qsizetype TembelSatirlar::komsu(qsizetype sira, int yon) const {
    for (qsizetype i = sira + yon; i >= 0 && i < kurulu_.size(); i += yon)
        if (gorunur_[i]) return i;
    return -1;
}

#include "bilesenler/tembel_satirlar.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPaintEvent>
#include <QScrollBar>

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

const QList<int>& TembelSatirlar::tepeler(int genislik) const {
    if (genislik != olculenGenislik_) {
        olculenGenislik_ = genislik;
        tepeler_.resize(kurulu_.size() + 1);
        int y = 0;
        for (qsizetype i = 0; i < kurulu_.size(); ++i) {
            tepeler_[i] = y;
            if (gorunur_[i]) y += satirlar_.yukseklik(i, genislik);
        }
        tepeler_.back() = y;
    }
    return tepeler_;
}

int TembelSatirlar::heightForWidth(int genislik) const { return tepeler(genislik).back(); }

QSize TembelSatirlar::sizeHint() const {
    const int genislik = width() > 0 ? width() : 600;
    return {genislik, heightForWidth(genislik)};
}

bool TembelSatirlar::event(QEvent* olay) {
    if (olay->type() == QEvent::Show || olay->type() == QEvent::ParentChange) gorumuBul();
    if (olay->type() == QEvent::Show) gorunenleriKur();
    return QWidget::event(olay);
}

void TembelSatirlar::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
    gorunenleriKur();
}

void TembelSatirlar::paintEvent(QPaintEvent* olay) {
    // A row came into view by a way the column did not hear of (a move of a widget above it): it
    // is built right after this frame.
    if (kurmaBekliyor_) return;
    const QList<int>& t = tepeler(width());
    for (qsizetype i = 0; i < kurulu_.size(); ++i) {
        if (kurulu_[i] || !gorunur_[i] || t[i + 1] <= olay->rect().top() || t[i] > olay->rect().bottom())
            continue;
        kurmaBekliyor_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                kurmaBekliyor_ = false;
                gorunenleriKur();
            },
            Qt::QueuedConnection);
        return;
    }
}

bool TembelSatirlar::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == gorum_ && olay->type() == QEvent::Resize) {
        gorunenleriKur();
    } else if (olay->type() == QEvent::FocusIn) {
        const qsizetype sira = kurulu_.indexOf(qobject_cast<QWidget*>(nesne));
        if (sira >= 0)
            for (int yon : {-1, 1})
                if (const qsizetype k = komsu(sira, yon); k >= 0) satir(k);
    }
    return QWidget::eventFilter(nesne, olay);
}

void TembelSatirlar::yerlestir() {
    const QList<int>& t = tepeler(width());
    for (qsizetype i = 0; i < kurulu_.size(); ++i)
        if (kurulu_[i] && gorunur_[i]) kurulu_[i]->setGeometry(0, t[i], width(), t[i + 1] - t[i]);
}

void TembelSatirlar::gorunenleriKur() {
    if (!isVisible() || width() <= 0) return;
    QRect alan = rect();
    if (gorum_) {
        const int boy = gorum_->height();
        alan &= QRect(mapFrom(gorum_, QPoint(0, 0)), gorum_->size()).adjusted(0, -boy, 0, boy);
    }
    if (alan.isEmpty()) return;
    const QList<int>& t = tepeler(width());
    for (qsizetype i = 0; i < kurulu_.size(); ++i)
        if (!kurulu_[i] && gorunur_[i] && t[i + 1] > alan.top() && t[i] <= alan.bottom()) kurVeYerlestir(i);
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
    // In the focus chain right after the nearest built row above it. The first row is built with the
    // column, so that it takes the column's own place in the chain.
    for (qsizetype j = sira - 1; j >= 0; --j)
        if (kurulu_[j]) {
            QWidget::setTabOrder(kurulu_[j], w);
            break;
        }
    if (gorunur_[sira] && width() > 0) {
        const QList<int>& t = tepeler(width());
        w->setGeometry(0, t[sira], width(), t[sira + 1] - t[sira]);
    }
    w->setVisible(gorunur_[sira]);
    return w;
}

void TembelSatirlar::gorumuBul() {
    QWidget* bulunan = nullptr;
    for (QWidget* w = parentWidget(); w && !bulunan; w = w->parentWidget())
        if (auto* alan = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); alan && alan->viewport() == w)
            bulunan = w;
    if (bulunan == gorum_) return;
    if (gorum_) gorum_->removeEventFilter(this);
    gorum_ = bulunan;
    if (!gorum_) return;
    gorum_->installEventFilter(this);
    auto* alan = static_cast<QAbstractScrollArea*>(gorum_->parentWidget());
    connect(alan->verticalScrollBar(), &QScrollBar::valueChanged, this, &TembelSatirlar::gorunenleriKur,
            Qt::UniqueConnection);
}

qsizetype TembelSatirlar::komsu(qsizetype sira, int yon) const {
    for (qsizetype i = sira + yon; i >= 0 && i < kurulu_.size(); i += yon)
        if (gorunur_[i]) return i;
    return -1;
}

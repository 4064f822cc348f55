#include "bilesenler/boyali_yazi.h"

#include <QEvent>
#include <QPainter>

#include "bilesenler/kisaltma.h"
#include "veri/gorunur_bas.h"

BoyaliYazi::BoyaliYazi(const QString& metin, Renk renk, double boyut, QFont::Weight kalinlik,
                       QWidget* ebeveyn)
    : QWidget(ebeveyn), metin_(metin), renk_(std::move(renk)) {
    QFont yazi = font();
    yazi.setPixelSize(qRound(boyut));
    yazi.setWeight(kalinlik);
    setFont(yazi);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BoyaliYazi::setMetin(const QString& metin) {
    if (metin == metin_) return;
    metin_ = metin;
    olculeriUnut();
    ipucunuGuncelle();
    updateGeometry();
    update();
}

void BoyaliYazi::setHizalama(Qt::Alignment hizalama) {
    hizalama_ = hizalama;
    update();
}

// A layout asks for the hints many times over; measuring the text is what costs.
QSize BoyaliYazi::sizeHint() const {
    if (!boyut_) {
        const QFontMetrics olcu(font());
        // Past the head no line shows, so none is measured.
        boyut_ = QSize(olcu.horizontalAdvance(gorunurBas(metin_)) + 1, olcu.height());
        enAzGenislik_ = std::min(boyut_->width(), olcu.horizontalAdvance(QStringLiteral("…")) * 3);
    }
    return *boyut_;
}

QSize BoyaliYazi::minimumSizeHint() const {
    const int yukseklik = sizeHint().height();  // measures the least width too
    return QSize(enAzGenislik_, yukseklik);
}

void BoyaliYazi::changeEvent(QEvent* olay) {
    if (olay->type() == QEvent::FontChange) {
        olculeriUnut();
        ipucunuGuncelle();
    }
    QWidget::changeEvent(olay);
}

void BoyaliYazi::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    ipucunuGuncelle();
}

void BoyaliYazi::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    ressam.setPen(renk_());
    ressam.drawText(rect(), int(hizalama_) | Qt::TextSingleLine, gorunen());
}

QString BoyaliYazi::gorunen() const {
    if (gorunenGenislik_ != width()) {
        gorunen_ = kisalt(fontMetrics(), metin_, width());
        gorunenGenislik_ = width();
    }
    return gorunen_;
}

void BoyaliYazi::olculeriUnut() {
    boyut_.reset();
    gorunenGenislik_ = -1;
}

// Not before a layout has given the line its width: cut at any other width, the text is cut for
// nothing.
void BoyaliYazi::ipucunuGuncelle() {
    if (!testAttribute(Qt::WA_Resized)) return;
    kesikIpucu(this, metin_, gorunen());
}

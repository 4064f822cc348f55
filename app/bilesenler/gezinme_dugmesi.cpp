/*
 * Paints a navigation button by hand on top of Qt's abstract button and keeps its shown text in
 * step with its state. The setters return early on an unchanged value, otherwise store it and ask
 * for a repaint; paintEvent then reads the flags, the checked state and the theme colours afresh.
 * Placement starts from the indicator's rectangle: the symbol is centred in it and the label goes
 * below it. A child widget is kept over the symbol's rectangle, so other code can find that spot.
 */
#include "bilesenler/gezinme_dugmesi.h"

#include <QPainter>

#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"

namespace {

constexpr int ustBosluk = 6;
constexpr int gostergeYuksekligi = 32;
constexpr int rayGostergesi = 56;
constexpr int cubukGostergesi = 64;
constexpr int dugmeSimgeBoyu = 24;
constexpr int simgeEtiketAraligi = 4;
constexpr int altBosluk = 8;
constexpr int etiketBoyu = 13;

QFont etiketYazisi(const QFont& temel, bool secili) {
    QFont yazi = temel;
    yazi.setPixelSize(etiketBoyu);
    yazi.setWeight(secili ? QFont::Bold : QFont::Medium);
    return yazi;
}

}  // namespace

GezinmeDugmesi::GezinmeDugmesi(Simge simgesi, const QString& etiket, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), simge_(simgesi), etiket_(etiket), simgeYeri_(new QWidget(this)) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(etiket);
    setAccessibleName(etiket);
    setProperty("odakYaricapi", 16);
    // The child covers the symbol, so letting the mouse through keeps presses and hover with the
    // button itself.
    simgeYeri_->setAttribute(Qt::WA_TransparentForMouseEvents);
    metniKoy();
}

void GezinmeDugmesi::setSecili(bool secili) {
    if (secili == isChecked()) return;
    setChecked(secili);
    metniKoy();
}

void GezinmeDugmesi::setTamam(bool tamam) {
    if (tamam == tamam_) return;
    tamam_ = tamam;
    update();
}

void GezinmeDugmesi::setEtiketGorunur(bool gorunur) {
    if (gorunur == etiketGorunur_) return;
    etiketGorunur_ = gorunur;
    metniKoy();
}

void GezinmeDugmesi::setCubukta(bool cubukta) {
    if (cubukta == cubukta_) return;
    cubukta_ = cubukta;
    updateGeometry();
    simgeYeri_->setGeometry(simgeAlani());
    update();
}

// An empty text makes paintEvent stop before the label. etiket_ keeps the full words, so the label
// can come back and sizeHint does not depend on whether it is shown.
void GezinmeDugmesi::metniKoy() {
    setText(etiketGorunur_ || isChecked() ? etiket_ : QString());
    update();
}

QSize GezinmeDugmesi::sizeHint() const {
    // Measured in bold from etiket_, not text(), so selecting the button or hiding its label
    // leaves the hint unchanged. With a line height of 16 the height is 6 + 32 + 4 + 16 + 8 = 66.
    const QFontMetrics olcu(etiketYazisi(font(), true));
    const int genislik =
        std::max(cubukta_ ? cubukGostergesi : rayGostergesi, olcu.horizontalAdvance(etiket_)) + 12;
    return {genislik, ustBosluk + gostergeYuksekligi + simgeEtiketAraligi + olcu.height() + altBosluk};
}

// Only the indicator has to fit in the width; a longer label is elided when painted.
QSize GezinmeDugmesi::minimumSizeHint() const {
    return {cubukta_ ? cubukGostergesi : rayGostergesi, sizeHint().height()};
}

QRect GezinmeDugmesi::gostergeAlani() const {
    const int genislik = cubukta_ ? cubukGostergesi : rayGostergesi;
    return {(width() - genislik) / 2, ustBosluk, genislik, gostergeYuksekligi};
}

QRect GezinmeDugmesi::simgeAlani() const {
    QRect alan(0, 0, dugmeSimgeBoyu, dugmeSimgeBoyu);
    alan.moveCenter(gostergeAlani().center());
    return alan;
}

void GezinmeDugmesi::resizeEvent(QResizeEvent* olay) {
    QAbstractButton::resizeEvent(olay);
    simgeYeri_->setGeometry(simgeAlani());
}

void GezinmeDugmesi::enterEvent(QEnterEvent* olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void GezinmeDugmesi::leaveEvent(QEvent* olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

void GezinmeDugmesi::paintEvent(QPaintEvent*) {
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    const Renkler& p = palet();
    const RenkSemasi& s = sema();
    const bool secili = isChecked();
    const QRectF gosterge = gostergeAlani();
    const double yaricap = gostergeYuksekligi / 2.0;
    r.setPen(Qt::NoPen);
    if (secili) {
        r.setBrush(s.birincilKap);
        r.drawRoundedRect(gosterge, yaricap, yaricap);
    }
    // Laid over the selected fill, or alone as a faint pill when not selected. A press (0.12)
    // takes precedence over hover (0.08).
    if (uzerinde_ || isDown()) {
        r.setBrush(saydam(secili ? s.birincilKapUstu : p.yazi, isDown() ? 0.12 : 0.08));
        r.drawRoundedRect(gosterge, yaricap, yaricap);
    }
    const QRect simgeYeri = simgeAlani();
    simgeCiz(r, simgeYeri, simge_, secili ? s.birincilKapUstu : p.ikincilYazi, secili);
    if (tamam_) {
        // The outline takes the colour behind the symbol, which sets the dot apart from it.
        r.setPen(QPen(secili ? s.birincilKap : p.yuzey, 1.5));
        r.setBrush(p.basari);
        r.drawEllipse(QRectF(simgeYeri.right() - 4, simgeYeri.top() - 3, 8, 8));
    }
    if (text().isEmpty()) return;
    r.setFont(etiketYazisi(font(), secili));
    r.setPen(secili ? s.birincil : p.solukYazi);
    // QRect::bottom() is the last row inside, 6 + 32 - 1 = 37, hence the + 1: the label starts at
    // 42.
    const QRect etiketYeri(0, gostergeAlani().bottom() + 1 + simgeEtiketAraligi, width(),
                           r.fontMetrics().height());
    r.drawText(etiketYeri, Qt::AlignHCenter | Qt::AlignTop,
               r.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 4));
}

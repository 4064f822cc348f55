/*
 * Implements two choice controls. Cip paints itself from left to right as a badge, check mark or
 * symbol, then the text, then an optional cross; its size hints, painting and mouse handling rest
 * on the same edge constants and width helpers, so a change to one part's width has to reach them
 * all. BolumluDugme is a row of push buttons whose checked states are set from one selected index:
 * a click goes through setSecili first, and secildi follows only if the index changed.
 */
#include "bilesenler/cip.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>
#include <cmath>

#include "bilesenler/kisaltma.h"
#include "bilesenler/klavye.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"

namespace {

constexpr int cipYuksekligi = 32;
constexpr int cipSimgeBoyu = 18;
constexpr int cipKenari = 12;
constexpr int yakinKenar = 8;  // beside a symbol, badge or cross
constexpr int cipAraligi = 8;
constexpr int koseYaricapi = 8;

// Measuring and painting both take their font from here; with two different fonts the text would
// be cut at the wrong place.
QFont cipYazisi(const QFont& taban) {
    QFont yazi = taban;
    yazi.setPixelSize(14);
    yazi.setWeight(QFont::Medium);
    return yazi;
}

}  // namespace

Cip::Cip(Tur tur, const QString& yazi, QWidget* ebeveyn) : QAbstractButton(ebeveyn), tur_(tur) {
    setObjectName(QStringLiteral("cip"));
    setText(yazi);
    // Other kinds cannot be checked, so they are always painted as unselected.
    setCheckable(tur == Tur::secim || tur == Tur::suzgec);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("odakYaricapi", koseYaricapi);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// A symbol can widen the left part, so the layout has to ask for the size again; a repaint alone
// would squeeze the text.
void Cip::setSimge(std::optional<Simge> simgesi) {
    simge_ = simgesi;
    updateGeometry();
    update();
}

void Cip::setRozet(const QString& rozet) {
    rozet_ = rozet;
    updateGeometry();
    update();
}

void Cip::setSilinebilir(const QString& ipucu) {
    silinebilir_ = true;
    silmeIpucu_ = ipucu;
    updateGeometry();
    update();
}

bool Cip::onayliMi() const { return tur_ == Tur::suzgec && isChecked(); }

// A filter chip keeps the room of its check mark while it has none, so that ticking it moves
// nothing beside it.
int Cip::solIcerikGenisligi() const {
    // The 20 is the badge's diameter in paintEvent. The text room starts at 8 + 20 + 8 = 36 with a
    // badge, at 8 + 18 + 8 = 34 with a symbol or check mark, and at 12 with neither.
    if (!rozet_.isEmpty()) return yakinKenar + 20 + cipAraligi;
    if (tur_ == Tur::suzgec || simge_) return yakinKenar + cipSimgeBoyu + cipAraligi;
    return cipKenari;
}

// Without its mark, a filter chip's text stands in the middle of the room kept for both.
int Cip::yaziBasi() const {
    // Here (34 + 12) / 2 = 23, so the text stands 11 pixels left of its ticked position while the
    // chip keeps its width.
    if (tur_ == Tur::suzgec && !onayliMi() && !simge_ && rozet_.isEmpty())
        return (solIcerikGenisligi() + cipKenari) / 2;
    return solIcerikGenisligi();
}

QRect Cip::silmeAlani() const {
    // The empty rectangle contains no point, so a chip without a cross has no spot that removes
    // it.
    if (!silinebilir_) return {};
    // The 18-pixel cross is grown by 2 on each side: in a chip 100 by 32 the area starts at (72,
    // 5) and measures 22 by 22.
    return QRect(width() - yakinKenar - cipSimgeBoyu - 2, (height() - cipSimgeBoyu) / 2 - 2, cipSimgeBoyu + 4,
                 cipSimgeBoyu + 4);
}

QSize Cip::sizeHint() const {
    const int sag = silinebilir_ ? cipAraligi + cipSimgeBoyu + yakinKenar : cipKenari;
    // Elision measures in fractions: a width rounded down would cut the text short.
    const int yazi =
        static_cast<int>(std::ceil(QFontMetricsF(cipYazisi(font())).horizontalAdvance(text()))) + 1;
    return QSize(solIcerikGenisligi() + yazi + sag, cipYuksekligi);
}

// The text may shrink to a bare ellipsis, but the marks and the cross keep their full room.
QSize Cip::minimumSizeHint() const {
    const int sag = silinebilir_ ? cipAraligi + cipSimgeBoyu + yakinKenar : cipKenari;
    const int uc = QFontMetrics(cipYazisi(font())).horizontalAdvance(QStringLiteral("…"));
    return QSize(solIcerikGenisligi() + uc + sag, cipYuksekligi);
}

QRect Cip::yaziYeri() const {
    const int sag = silinebilir_ ? cipAraligi + cipSimgeBoyu + yakinKenar : cipKenari;
    // The width comes from solIcerikGenisligi, not from yaziBasi, so the text is cut at the same
    // length whether ticked or not. A chip narrower than its fixed parts gets a width of 0, not a
    // negative one.
    return QRect(yaziBasi(), 0, std::max(0, width() - solIcerikGenisligi() - sag), height());
}

QString Cip::gorunen() const { return kisalt(QFontMetrics(cipYazisi(font())), text(), yaziYeri().width()); }

void Cip::resizeEvent(QResizeEvent* olay) {
    QAbstractButton::resizeEvent(olay);
    kesikIpucu(this, text(), gorunen());
}

bool Cip::event(QEvent* olay) {
    if (olay->type() == QEvent::ToolTip && silinebilir_) {
        auto* yardim = static_cast<QHelpEvent*>(olay);
        // Over the cross its own hint is shown; elsewhere the base class shows the chip's tooltip.
        if (silmeAlani().contains(yardim->pos())) {
            QToolTip::showText(yardim->globalPos(), silmeIpucu_, this);
            return true;
        }
    }
    return QAbstractButton::event(olay);
}

void Cip::mouseReleaseEvent(QMouseEvent* olay) {
    if (silinebilir_ && isDown() && olay->button() == Qt::LeftButton &&
        silmeAlani().contains(olay->position().toPoint())) {
        // The press ends here without reaching the base class, so using the cross neither clicks
        // the chip nor toggles its check.
        setDown(false);
        olay->accept();
        Q_EMIT silindi();
        return;
    }
    QAbstractButton::mouseReleaseEvent(olay);
}

// Delete or Backspace on a chip with a cross does what its cross does.
void Cip::keyPressEvent(QKeyEvent* olay) {
    const bool silme = olay->key() == Qt::Key_Delete || olay->key() == Qt::Key_Backspace;
    // Delete on the keypad carries KeypadModifier, so that bit is masked out before the test for
    // held modifiers.
    if (silinebilir_ && silme && (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        olay->accept();
        Q_EMIT silindi();
        return;
    }
    QAbstractButton::keyPressEvent(olay);
}

void Cip::enterEvent(QEnterEvent* olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void Cip::leaveEvent(QEvent* olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

void Cip::paintEvent(QPaintEvent*) {
    const Renkler& p = palet();
    const RenkSemasi& s = sema();
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) r.setOpacity(0.38);
    const bool secili = isCheckable() && isChecked();
    // Half a pixel inwards puts the outline on pixel centres; on the edge itself, antialiasing
    // would blur it over two pixels.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(kutu, koseYaricapi, koseYaricapi);
    if (secili) {
        r.fillPath(yol, s.ikincilKap);
    } else {
        r.setPen(QPen(s.anahatVaryant, 1));
        r.drawPath(yol);
    }
    if (uzerinde_ || isDown()) r.fillPath(yol, saydam(p.yazi, isDown() ? 0.12 : 0.08));
    const QColor yaziRengi = secili ? s.ikincilKapUstu : p.yazi;
    const QRectF simgeYeri(yakinKenar, (height() - cipSimgeBoyu) / 2.0, cipSimgeBoyu, cipSimgeBoyu);
    // One mark at most is drawn: a badge comes before the check mark, and the check mark before
    // the chip's own symbol.
    if (!rozet_.isEmpty()) {
        const QRectF daire(yakinKenar, (height() - 20) / 2.0, 20, 20);
        r.setPen(Qt::NoPen);
        r.setBrush(s.birincilKap);
        r.drawEllipse(daire);
        QFont kucuk = font();
        kucuk.setPixelSize(9);
        kucuk.setWeight(QFont::Bold);
        r.setFont(kucuk);
        r.setPen(s.birincilKapUstu);
        r.drawText(daire, Qt::AlignCenter, rozet_);
    } else if (onayliMi()) {
        simgeCiz(r, simgeYeri, Simge::onay, yaziRengi);
    } else if (simge_) {
        simgeCiz(r, simgeYeri, *simge_, secili ? yaziRengi : s.birincil);
    }
    r.setFont(cipYazisi(font()));
    r.setPen(yaziRengi);
    const QString yazi = gorunen();
    r.drawText(yaziYeri(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, yazi);
    // A text set after the last resize is cut here first.
    kesikIpucu(this, text(), yazi);
    if (silinebilir_) {
        // Taking 4 off each side leaves a cross of 14 pixels inside the 22-pixel area that reacts
        // to the mouse.
        const QRect carpi = silmeAlani().adjusted(4, 4, -4, -4);
        simgeCiz(r, carpi, Simge::kapat, secili ? yaziRengi : p.solukYazi);
    }
}

BolumluDugme::BolumluDugme(const QStringList& yazilar, QWidget* ebeveyn)
    : QWidget(ebeveyn), grup_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("bolumluDugme"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    // An exclusive group would refuse to uncheck its last checked button, and setSecili(-1) has to
    // clear them all.
    grup_->setExclusive(false);
    for (int i = 0; i < yazilar.size(); ++i) {
        auto* d = new QPushButton(yazilar[i], this);
        // Named by place, so that a switch built anew under the focus finds its segment again.
        d->setObjectName(QStringLiteral("dilim-%1").arg(i));
        d->setProperty("tur", "bolum");
        const char* konum = yazilar.size() == 1       ? "tek"
                            : i == 0                  ? "ilk"
                            : i == yazilar.size() - 1 ? "son"
                                                      : "orta";
        d->setProperty("konum", konum);
        d->setCheckable(true);
        d->setCursor(Qt::PointingHandCursor);
        d->setIconSize(QSize(18, 18));
        grup_->addButton(d, i);
        duzen->addWidget(d);
        dugmeler_.append(d);
    }
    tekSekmeDuragi(this);
    // The click has already toggled its button, so setSecili must run even for the segment
    // selected before, or a second click would leave it unchecked. The comparison comes first
    // because setSecili overwrites secili_.
    connect(grup_, &QButtonGroup::idClicked, this, [this](int sira) {
        const bool degisti = sira != secili_;
        setSecili(sira);
        if (degisti) Q_EMIT secildi(sira);
    });
}

// The other constructor makes one button with an empty text for each symbol; the icons can be set
// only after simgeler_ is filled, hence the second update.
BolumluDugme::BolumluDugme(const QList<Simge>& simgeler, QWidget* ebeveyn)
    : BolumluDugme(QStringList(simgeler.size(), QString()), ebeveyn) {
    simgeler_ = simgeler;
    for (QPushButton* d : dugmeler_) d->setProperty("yalnizSimge", true);
    isaretleriGuncelle();
}

void BolumluDugme::setSecili(int sira) {
    // An index out of range means no selection: with three segments, both 3 and -5 become -1 and
    // every button is unchecked. Nothing is emitted, so code can call this without setting off
    // secildi.
    secili_ = sira >= 0 && sira < dugmeler_.size() ? sira : -1;
    for (int i = 0; i < dugmeler_.size(); ++i) dugmeler_[i]->setChecked(i == secili_);
    isaretleriGuncelle();
}

void BolumluDugme::setOnayIsareti(bool var) {
    onayIsareti_ = var;
    isaretleriGuncelle();
}

void BolumluDugme::setIpucu(int sira, const QString& ipucu) {
    if (QPushButton* d = bolum(sira)) {
        d->setToolTip(ipucu);
        // A segment that shows only a symbol has no text, so the hint also serves as its name for
        // a screen reader.
        d->setAccessibleName(ipucu);
    }
}

// Out of range, value() gives a null pointer, which setIpucu relies on to ignore a wrong index.
QPushButton* BolumluDugme::bolum(int sira) const { return dugmeler_.value(sira); }

void BolumluDugme::isaretleriGuncelle() {
    for (int i = 0; i < dugmeler_.size(); ++i) {
        QPushButton* d = dugmeler_[i];
        // The button is captured, not a colour, so each call answers for its checked state and the
        // palette of that moment.
        const auto renk = [d] { return d->isChecked() ? sema().ikincilKapUstu : palet().ikincilYazi; };
        if (i < simgeler_.size())
            d->setIcon(simge(simgeler_[i], renk));
        else
            d->setIcon(onayIsareti_ && i == secili_ ? simge(Simge::onay, renk) : QIcon());
    }
}

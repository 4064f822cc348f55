/*
 * Stacks a title row, a scrolling body, an optional divider and a footer into one dialog box and
 * reports the height they need together. The height is computed from the content and not from the
 * scroll area, so a layout request of the content has to be passed on as a geometry change. Focus
 * and Enter are settled at the box: Tab goes through the reading order, and an Enter that reaches
 * the box clicks the main button when enterOnaylar allows it.
 */
#include "bilesenler/pencere_kutusu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/klavye.h"
#include "bilesenler/stil.h"

namespace {

constexpr int yanPay = 24;
constexpr int govdeUstPayi = 4;
constexpr int govdeAltPayi = 20;

// A wrapping widget is asked for its height at this width; one that cannot tell, or answers below
// zero, falls back on its size hint.
int yukseklik(const QWidget* w, int genislik) {
    const int hfw = w->hasHeightForWidth() ? w->heightForWidth(genislik) : -1;
    return hfw >= 0 ? hfw : w->sizeHint().height();
}

}  // namespace

PencereKutusu::PencereKutusu(const QString& baslik, QWidget* icerik, int genislik, Bicim bicim,
                             QWidget* ebeveyn)
    : QFrame(ebeveyn),
      icerik_(icerik),
      baslikSatiri_(new QWidget(this)),
      alt_(new QWidget(this)),
      genislik_(genislik) {
    setProperty("pencere", true);
    setMaximumWidth(genislik);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* ust = new QHBoxLayout(baslikSatiri_);
    ust->setContentsMargins(yanPay, 20, bicim.kapatDugmesi ? 12 : yanPay, 12);
    ust->setSpacing(8);
    QLabel* baslikYazisi = yaziEtiketi(baslik, YaziTuru::baslik, baslikSatiri_);
    baslikYazisi->setObjectName(QStringLiteral("pencereBasligi"));
    baslikYazisi->setWordWrap(true);
    ust->addWidget(baslikYazisi, 1);
    if (bicim.kapatDugmesi) {
        kapatDugmesi_ = simgeDugmesi(Simge::kapat, QStringLiteral("Kapat"), baslikSatiri_);
        kapatDugmesi_->setObjectName(QStringLiteral("kapat"));
        connect(kapatDugmesi_, &QToolButton::clicked, this, [this] { rotayiKapat(this); });
        ust->addWidget(kapatDugmesi_, 0, Qt::AlignTop);
    }
    // As tall as its title takes at the dialog's width: a long name may wrap it over several lines.
    baslikSatiri_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    duzen->addWidget(baslikSatiri_);

    auto* sarici = new QWidget;
    auto* sariciDuzeni = new QVBoxLayout(sarici);
    sariciDuzeni->setContentsMargins(yanPay, govdeUstPayi, yanPay, govdeAltPayi);
    sariciDuzeni->addWidget(icerik_);
    // A box taller than its content (it never shrinks while open) keeps the spare room below it.
    sariciDuzeni->addStretch(1);
    // The constructor's filter is what brings the content's layout requests to eventFilter.
    icerik_->installEventFilter(this);
    govde_ = kaydirmaAlani(sarici, this);
    govde_->setObjectName(QStringLiteral("pencereGovdesi"));
    govde_->setMinimumHeight(1);  // below its own hint: header and footer keep their height first
    duzen->addWidget(govde_, 1);

    if (bicim.ayirici) {
        ayirici_ = ayirici(Qt::Horizontal, this);
        duzen->addWidget(ayirici_);
    }
    altSatir_ = new QHBoxLayout(alt_);
    altSatir_->setContentsMargins(16, 12, 16, 14);
    altSatir_->setSpacing(8);
    alt_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    duzen->addWidget(alt_);
}

// The body sits in a scroll area, which keeps a change of its content's size to itself; the box is
// as tall as that content, so whoever places it hears of the change here.
bool PencereKutusu::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == icerik_ && olay->type() == QEvent::LayoutRequest) updateGeometry();
    return QFrame::eventFilter(nesne, olay);
}

// The box's own order is tried first; Qt's Tab chain is used when that moves nothing.
bool PencereKutusu::focusNextPrevChild(bool ileri) {
    return sekmeyleGec(this, okumaSirasi(this), ileri) || QFrame::focusNextPrevChild(ileri);
}

QWidget* PencereKutusu::acilisKontrolu() const {
    // A body with nothing to focus makes this a question, but a disabled or absent main button
    // still falls through to the first control. The result is null when the close button was the
    // sole stop.
    if (okumaSirasi(icerik_).isEmpty() && enterOnaylar()) return anaDugme_;
    QList<QWidget*> duraklar = okumaSirasi(this);
    duraklar.removeAll(kapatDugmesi_);
    return duraklar.isEmpty() ? nullptr : duraklar.first();
}

bool PencereKutusu::enterOnaylar() const { return anaEylemiVar() && anaDugme_->isEnabled(); }

// isVisibleTo is true before the box itself is shown, when isVisible would still be false; that
// lets the main button be recognised while the opening focus is being chosen.
bool PencereKutusu::anaEylemiVar() const { return anaDugme_ && anaDugme_->isVisibleTo(this); }

void PencereKutusu::keyPressEvent(QKeyEvent* olay) {
    const bool enter = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
    const QWidget* odak = QApplication::focusWidget();
    // Modifiers other than the keypad's leave Enter alone, and so does a focused field marked
    // "kendiEnteri". In those cases the key goes on to the base class.
    if (enter && (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && enterOnaylar() &&
        !(odak && odak->property("kendiEnteri").toBool())) {
        anaDugme_->click();
        return;
    }
    QFrame::keyPressEvent(olay);
}

QSize PencereKutusu::sizeHint() const { return QSize(genislik_, heightForWidth(genislik_)); }

int PencereKutusu::heightForWidth(int genislik) const {
    // Must follow the constructor's margins: the content gets the width less 24 on either side. At
    // 468 it is measured at 420; a text 40 high makes a body of 40 + 4 + 20 = 64, to which title,
    // divider and footer are added.
    const int govde = yukseklik(icerik_, genislik - 2 * yanPay) + govdeUstPayi + govdeAltPayi;
    return yukseklik(baslikSatiri_, genislik) + govde + (ayirici_ ? 1 : 0) + yukseklik(alt_, genislik);
}

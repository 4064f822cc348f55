/*
 * Draws an on-off switch by hand and puts it in a titled row that passes its own clicks on to it.
 * The checked state lives in the QAbstractButton base alone: painting reads it, and the row
 * changes it through click(), so mouse and keyboard take the same path.
 */
#include "bilesenler/anahtar_dugmesi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "bilesenler/stil.h"
#include "tema.h"

AnahtarDugmesi::AnahtarDugmesi(QWidget* ebeveyn) : QAbstractButton(ebeveyn) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void AnahtarDugmesi::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const RenkSemasi& s = sema();
    // The inset of 1 leaves room for the outer half of the 2-pixel outline.
    const QRectF iz = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool acik = isChecked();
    ressam.setPen(acik ? Qt::NoPen : QPen(s.anahat, 2));
    ressam.setBrush(acik ? s.birincil : s.yuzeyVaryant);
    ressam.drawRoundedRect(iz, iz.height() / 2, iz.height() / 2);
    // In the 52-pixel switch the track runs from 1 to 51: the thumb covers 23 to 47 when on and 9
    // to 25 when off.
    const double cap = acik ? 24 : 16;
    const double x = acik ? iz.right() - 4 - cap : iz.left() + 8;
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(acik ? s.birincilUstu : s.anahat);
    ressam.drawEllipse(QRectF(x, iz.center().y() - cap / 2, cap, cap));
    if (hasFocus()) {
        ressam.setPen(QPen(s.birincil, 2));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    }
}

AnahtarSatiri::AnahtarSatiri(const QString& baslik, const QString& altBaslik, bool acik, QWidget* ebeveyn)
    : QWidget(ebeveyn), dugme_(new AnahtarDugmesi(this)) {
    setCursor(Qt::PointingHandCursor);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 4, 0, 4);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(yaziEtiketi(baslik, YaziTuru::kalin, this));
    yazilar->addWidget(yaziEtiketi(altBaslik, YaziTuru::kucuk, this));
    satir->addLayout(yazilar, 1);
    dugme_->setChecked(acik);
    // The switch has no text of its own, so screen readers get the row's title.
    dugme_->setAccessibleName(baslik);
    satir->addWidget(dugme_, 0, Qt::AlignVCenter);
}

void AnahtarSatiri::mouseReleaseEvent(QMouseEvent* olay) {
    // A release outside the row cancels the click. The switch accepts left clicks on itself, so
    // they do not arrive here and toggle it twice.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) dugme_->click();
}

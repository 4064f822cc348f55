/*
 * Puts two stacked labels beside a switch and passes a left click on the row on to that switch, so
 * the on/off state lives in the switch alone.
 */
#include "bilesenler/anahtar_satiri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "bilesenler/salter.h"
#include "bilesenler/stil.h"

AnahtarSatiri::AnahtarSatiri(const QString& baslik, const QString& altBaslik, bool acik, QWidget* ebeveyn)
    : QWidget(ebeveyn), dugme_(new Salter(this)) {
    setCursor(Qt::PointingHandCursor);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 4, 0, 4);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(yaziEtiketi(baslik, YaziTuru::kalin, this));
    yazilar->addWidget(yaziEtiketi(altBaslik, YaziTuru::kucuk, this));
    satir->addLayout(yazilar, 1);
    dugme_->setChecked(acik);
    dugme_->setAccessibleName(baslik);
    satir->addWidget(dugme_, 0, Qt::AlignVCenter);
}

void AnahtarSatiri::mouseReleaseEvent(QMouseEvent* olay) {
    // A release outside the row does nothing, so a press can still be called off by dragging away.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) dugme_->click();
}

/*
 * Lays out a banner as a symbol beside a column, with texts above a wrapping row of buttons, and
 * paints the rounded box behind them. The constructor creates both containers empty; yaziEkle and
 * dugmeEkle then append to them, so texts stay above buttons whatever the order of the calls.
 */
#include "bilesenler/serit_kutusu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "tema/renk_semasi.h"

namespace {

constexpr int seritSimgeBoyu = 28;
constexpr qreal koseYaricapi = 12;

}  // namespace

SeritKutusu::SeritKutusu(Simge simgesi, RenkKaynagi vurgu, RenkKaynagi zemin, QWidget* ebeveyn)
    : QFrame(ebeveyn), vurgu_(std::move(vurgu)), zemin_(std::move(zemin)) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 14, 16, 12);
    duzen->setSpacing(14);
    // Takes the member `vurgu_`, because the parameter was moved from in the initialiser list and
    // may be empty by now.
    duzen->addWidget(new SimgeGorunumu(simgesi, vurgu_, seritSimgeBoyu, this), 0, Qt::AlignTop);

    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(4);
    duzen->addLayout(sutun, 1);
    metinler_ = new QVBoxLayout;
    metinler_->setSpacing(4);
    sutun->addLayout(metinler_);
    auto* satir = new QWidget(this);
    dugmeler_ = new AkisDuzeni(satir, 8, 8);
    dugmeler_->setContentsMargins(0, 6, 0, 0);
    sutun->addWidget(satir);
}

QLabel* SeritKutusu::yaziEkle(const QString& metin, YaziTuru tur, const QString& ad) {
    QLabel* etiket = yaziEtiketi(metin, tur, this);
    etiket->setObjectName(ad);
    etiket->setWordWrap(true);
    metinler_->addWidget(etiket);
    return etiket;
}

QPushButton* SeritKutusu::dugmeEkle(DugmeTuru tur, const QString& yazi, std::optional<Simge> simgesi,
                                    const QString& ad) {
    QPushButton* d = dugme(tur, yazi, simgesi, this);
    d->setObjectName(ad);
    dugmeler_->addWidget(d);
    return d;
}

void SeritKutusu::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(saydam(vurgu_(), 0.35), 1));
    ressam.setBrush(zemin_());
    // The inset of half a pixel puts the 1-wide border on whole pixels inside the widget: at a
    // width of 200 its line runs from 0.5 to 199.5 and covers 0 to 200.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), koseYaricapi, koseYaricapi);
}

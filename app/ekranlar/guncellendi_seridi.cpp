#include "ekranlar/guncellendi_seridi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "tema.h"
#include "veri/surum.h"

namespace {

constexpr int simgeBoyu = 28;
constexpr qreal koseYaricapi = 12;

}  // namespace

GuncellendiSeridi::GuncellendiSeridi(QWidget* ebeveyn) : QFrame(ebeveyn) {
    setObjectName(QStringLiteral("guncellendiSeridi"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 14, 16, 12);
    duzen->setSpacing(14);
    duzen->addWidget(new SimgeGorunumu(
                         Simge::onay, [] { return palet().basari; }, simgeBoyu, this),
                     0, Qt::AlignTop);

    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(4);
    duzen->addLayout(sutun, 1);
    QLabel* baslik =
        yaziEtiketi(QStringLiteral("Tevrine ") + calisanSurum + QStringLiteral(" sürümüne güncellendi"),
                    YaziTuru::kalin, this);
    baslik->setObjectName(QStringLiteral("guncellendiBasligi"));
    baslik->setWordWrap(true);
    sutun->addWidget(baslik);
    QLabel* metin = yaziEtiketi(
        QStringLiteral("Okullarınızın yedekleri en alttaki \"Yedekler ve taşıma\" bölümünde duruyor. Bir "
                       "okulunuz eksik ya da farklı görünürse oradan güncelleme öncesi bir yedeğe "
                       "dönebilirsiniz."),
        YaziTuru::govde, this);
    metin->setObjectName(QStringLiteral("guncellendiMetni"));
    metin->setWordWrap(true);
    metin->setStyleSheet(QStringLiteral("color: %1;").arg(palet().ikincilYazi.name()));
    sutun->addWidget(metin);

    auto* dugmeler = new QWidget(this);
    auto* akis = new AkisDuzeni(dugmeler, 8, 8);
    akis->setContentsMargins(0, 6, 0, 0);
    QPushButton* yedekler =
        dugme(DugmeTuru::cizgili, QStringLiteral("Yedeklere bak"), Simge::gecmis, dugmeler);
    yedekler->setObjectName(QStringLiteral("guncellendiYedekler"));
    connect(yedekler, &QPushButton::clicked, this, &GuncellendiSeridi::yedeklereBak);
    akis->addWidget(yedekler);
    QPushButton* anladim = dugme(DugmeTuru::dolu, QStringLiteral("Tamam, anladım"), std::nullopt, dugmeler);
    anladim->setObjectName(QStringLiteral("guncellendiTamam"));
    connect(anladim, &QPushButton::clicked, this, &GuncellendiSeridi::tamam);
    akis->addWidget(anladim);
    sutun->addWidget(dugmeler);
}

void GuncellendiSeridi::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(saydam(palet().basari, 0.35), 1));
    ressam.setBrush(palet().basariZemini);
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), koseYaricapi, koseYaricapi);
}

#include "ekranlar/guncellendi_seridi.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/stil.h"
#include "tema.h"
#include "veri/surum.h"

GuncellendiSeridi::GuncellendiSeridi(QWidget* ebeveyn)
    : SeritKutusu(
          Simge::yeniSurum, [] { return palet().basari; }, [] { return palet().basariZemini; }, ebeveyn) {
    setObjectName(QStringLiteral("guncellendiSeridi"));
    QLabel* baslik =
        yaziEtiketi(QStringLiteral("Tevrine ") + calisanSurum + QStringLiteral(" sürümüne güncellendi"),
                    YaziTuru::kalin, this);
    baslik->setObjectName(QStringLiteral("guncellendiBasligi"));
    baslik->setWordWrap(true);
    metinler()->addWidget(baslik);
    QLabel* metin = yaziEtiketi(
        QStringLiteral("Okullarınızın yedekleri en alttaki \"Yedekler ve taşıma\" bölümünde duruyor. Bir "
                       "okulunuz eksik ya da farklı görünürse oradan güncelleme öncesi bir yedeğe "
                       "dönebilirsiniz."),
        YaziTuru::govde, this);
    metin->setObjectName(QStringLiteral("guncellendiMetni"));
    metin->setWordWrap(true);
    metinler()->addWidget(metin);

    QPushButton* yedekler = dugme(DugmeTuru::cizgili, QStringLiteral("Yedeklere bak"), Simge::gecmis, this);
    yedekler->setObjectName(QStringLiteral("guncellendiYedekler"));
    connect(yedekler, &QPushButton::clicked, this, &GuncellendiSeridi::yedeklereBak);
    dugmeler()->addWidget(yedekler);
    QPushButton* anladim = dugme(DugmeTuru::dolu, QStringLiteral("Tamam, anladım"), std::nullopt, this);
    anladim->setObjectName(QStringLiteral("guncellendiTamam"));
    connect(anladim, &QPushButton::clicked, this, &GuncellendiSeridi::tamam);
    dugmeler()->addWidget(anladim);
}

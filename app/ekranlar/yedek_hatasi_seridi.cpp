#include "ekranlar/yedek_hatasi_seridi.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/stil.h"
#include "tema.h"

YedekHatasiSeridi::YedekHatasiSeridi(const QString& mesaj, QWidget* ebeveyn)
    : SeritKutusu(
          Simge::uyari, [] { return palet().hata; }, [] { return palet().hataZemini; }, ebeveyn) {
    setObjectName(QStringLiteral("yedekHatasiSeridi"));
    QLabel* baslik = yaziEtiketi(mesaj, YaziTuru::kalin, this);
    baslik->setObjectName(QStringLiteral("yedekHatasiMetni"));
    baslik->setWordWrap(true);
    metinler()->addWidget(baslik);
    QLabel* aciklama = yaziEtiketi(
        QStringLiteral("Bugünün yedeği yok. \"Yedekler ve taşıma\" bölümünden \"Şimdi yedek al\" ile yeniden "
                       "deneyebilirsiniz."),
        YaziTuru::govde, this);
    aciklama->setWordWrap(true);
    metinler()->addWidget(aciklama);

    QPushButton* yedekler = dugme(DugmeTuru::cizgili, QStringLiteral("Yedekler ve taşıma"), Simge::gecmis, this);
    yedekler->setObjectName(QStringLiteral("yedekHatasiYedekler"));
    connect(yedekler, &QPushButton::clicked, this, &YedekHatasiSeridi::yedeklereBak);
    dugmeler()->addWidget(yedekler);
    QPushButton* kapatDugmesi = dugme(DugmeTuru::metin, QStringLiteral("Kapat"), std::nullopt, this);
    kapatDugmesi->setObjectName(QStringLiteral("yedekHatasiKapat"));
    connect(kapatDugmesi, &QPushButton::clicked, this, &YedekHatasiSeridi::kapat);
    dugmeler()->addWidget(kapatDugmesi);
}

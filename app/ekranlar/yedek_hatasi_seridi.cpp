/*
 * Fills the banner with the given reason in bold, a fixed line on how to try again, and two
 * buttons. The buttons' clicks are passed straight on as the banner's signals, so closing and
 * opening the backups are left to whoever listens.
 */
#include "ekranlar/yedek_hatasi_seridi.h"

#include <QPushButton>

#include "tema/stil_sayfasi.h"

YedekHatasiSeridi::YedekHatasiSeridi(const QString& mesaj, QWidget* ebeveyn)
    : SeritKutusu(
          Simge::uyari, [] { return palet().hata; }, [] { return palet().hataZemini; }, ebeveyn) {
    setObjectName(QStringLiteral("yedekHatasiSeridi"));
    yaziEkle(mesaj, YaziTuru::kalin, QStringLiteral("yedekHatasiMetni"));
    yaziEkle(QStringLiteral("Bugünün yedeği yok. \"Yedekler ve taşıma\" bölümünden \"Şimdi yedek al\" ile "
                            "yeniden deneyebilirsiniz."),
             YaziTuru::govde, QStringLiteral("yedekHatasiAciklamasi"));
    // The object names given to the texts and buttons let them be found from outside, since the
    // class keeps no pointers to them.
    connect(dugmeEkle(DugmeTuru::cizgili, QStringLiteral("Yedekler ve taşıma"), Simge::gecmis,
                      QStringLiteral("yedekHatasiYedekler")),
            &QPushButton::clicked, this, &YedekHatasiSeridi::yedeklereBak);
    connect(dugmeEkle(DugmeTuru::metin, QStringLiteral("Kapat"), std::nullopt, QStringLiteral("yedekHatasiKapat")),
            &QPushButton::clicked, this, &YedekHatasiSeridi::kapat);
}

/*
 * Builds a banner with fixed texts, the running version in its title, and two buttons whose clicks
 * leave as signals. It holds no state and does not hide itself, so the owner has to react to
 * `tamam`.
 */
#include "ekranlar/guncellendi_seridi.h"

#include <QPushButton>

#include "tema/stil_sayfasi.h"
#include "veri/surum.h"

GuncellendiSeridi::GuncellendiSeridi(QWidget* ebeveyn)
    : SeritKutusu(
          Simge::yeniSurum, [] { return palet().basari; }, [] { return palet().basariZemini; }, ebeveyn) {
    setObjectName(QStringLiteral("guncellendiSeridi"));
    yaziEkle(QStringLiteral("Tevrine ") + calisanSurum + QStringLiteral(" sürümüne güncellendi"), YaziTuru::kalin,
             QStringLiteral("guncellendiBasligi"));
    yaziEkle(QStringLiteral("Okullarınızın yedekleri en alttaki \"Yedekler ve taşıma\" bölümünde duruyor. Bir "
                            "okulunuz eksik ya da farklı görünürse oradan güncelleme öncesi bir yedeğe "
                            "dönebilirsiniz."),
             YaziTuru::govde, QStringLiteral("guncellendiMetni"));
    // A signal is connected straight to a signal: the click emits `yedeklereBak` with no slot in
    // between, and without a receiver it has no further effect.
    connect(dugmeEkle(DugmeTuru::cizgili, QStringLiteral("Yedeklere bak"), Simge::gecmis,
                      QStringLiteral("guncellendiYedekler")),
            &QPushButton::clicked, this, &GuncellendiSeridi::yedeklereBak);
    connect(dugmeEkle(DugmeTuru::dolu, QStringLiteral("Tamam, anladım"), std::nullopt,
                      QStringLiteral("guncellendiTamam")),
            &QPushButton::clicked, this, &GuncellendiSeridi::tamam);
}

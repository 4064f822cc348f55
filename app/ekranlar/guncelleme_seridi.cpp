#include "ekranlar/guncelleme_seridi.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/stil.h"
#include "ekranlar/baglanti_acici.h"
#include "tema.h"
#include "veri/guncelleme.h"
#include "veri/surum.h"
#include "vurgu.h"

namespace {

QLabel* satir(const QString& metin, YaziTuru tur, const QString& ad, QWidget* ebeveyn) {
    QLabel* etiket = yaziEtiketi(metin, tur, ebeveyn);
    etiket->setObjectName(ad);
    etiket->setWordWrap(true);
    return etiket;
}

}  // namespace

GuncellemeSeridi::GuncellemeSeridi(QWidget* ebeveyn)
    : SeritKutusu(
          Simge::guncelleme, [] { return tohumVurgusu(VurguTuru::simge); },
          [] { return palet().bilgiZemini; }, ebeveyn) {
    setObjectName(QStringLiteral("guncellemeSeridi"));
    baslik_ = satir({}, YaziTuru::kalin, QStringLiteral("guncellemeBasligi"), this);
    metinler()->addWidget(baslik_);
    metinler()->addWidget(
        satir(QStringLiteral("Şu an kullandığınız: ") + calisanSurum +
                  QStringLiteral(". \"İndir\" deyince yeni sürüm tarayıcıda iner; indirilen paketi "
                                 "açıp Tevrine'yi kurun. Okullarınız yerinde kalır."),
              YaziTuru::govde, QStringLiteral("guncellemeAciklamasi"), this));
    for (int i = 0; i < enFazlaNot; ++i) {
        notlar_.append(satir({}, YaziTuru::govde, QStringLiteral("guncellemeNotu"), this));
        metinler()->addWidget(notlar_.back());
    }

    QPushButton* indir = dugme(DugmeTuru::dolu, QStringLiteral("İndir"), Simge::indir, this);
    indir->setObjectName(QStringLiteral("guncellemeIndir"));
    connect(indir, &QPushButton::clicked, this, &GuncellemeSeridi::_guncelle);
    dugmeler()->addWidget(indir);
    QPushButton* sonraDugmesi = dugme(DugmeTuru::metin, QStringLiteral("Sonra"), std::nullopt, this);
    sonraDugmesi->setObjectName(QStringLiteral("guncellemeSonra"));
    connect(sonraDugmesi, &QPushButton::clicked, this, &GuncellemeSeridi::sonra);
    dugmeler()->addWidget(sonraDugmesi);

    connect(&guncellemeDurumu(), &GuncellemeDurumu::degisti, this, &GuncellemeSeridi::_degisti);
    goster();
}

void GuncellemeSeridi::_degisti() {
    _gizli = false;
    goster();
}

void GuncellemeSeridi::goster() {
    const std::optional<Guncelleme>& teklif = guncellemeDurumu().deger();
    if (!teklif || _gizli) {
        hide();
        return;
    }
    adres_ = teklif->adres;
    baslik_->setText(QStringLiteral("Yeni sürüm hazır: Tevrine ") + teklif->surum);
    for (int i = 0; i < notlar_.size(); ++i) {
        const bool var = i < teklif->notlar.size();
        notlar_[i]->setText(var ? QStringLiteral("•  ") + teklif->notlar[i] : QString());
        notlar_[i]->setVisible(var);
    }
    show();
}

void GuncellemeSeridi::_guncelle() { baglantiyiAc(this, adres_); }

void GuncellemeSeridi::sonra() {
    _gizli = true;
    goster();
}

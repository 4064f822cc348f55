/*
 * Keeps the update banner in step with guncellemeDurumu. The labels and buttons are made once;
 * goster then fills them from the current offer and decides whether the banner is seen. `_gizli`
 * is set by "Sonra" and cleared by the next change signal, and both paths end in goster.
 */
#include "ekranlar/guncelleme_seridi.h"

#include <QLabel>
#include <QPushButton>

#include "ekranlar/baglanti_acici.h"
#include "tema/stil_sayfasi.h"
#include "tema/vurgu.h"
#include "veri/guncelleme.h"
#include "veri/surum.h"

GuncellemeSeridi::GuncellemeSeridi(QWidget* ebeveyn)
    : SeritKutusu(
          Simge::guncelleme, [] { return tohumVurgusu(VurguTuru::simge); },
          [] { return palet().bilgiZemini; }, ebeveyn) {
    setObjectName(QStringLiteral("guncellemeSeridi"));
    baslik_ = yaziEkle({}, YaziTuru::kalin, QStringLiteral("guncellemeBasligi"));
    yaziEkle(QStringLiteral("Şu an kullandığınız: ") + calisanSurum +
                 QStringLiteral(". \"İndir\" deyince yeni sürüm tarayıcıda iner; indirilen paketi "
                                "açıp Tevrine'yi kurun. Okullarınız yerinde kalır."),
             YaziTuru::govde, QStringLiteral("guncellemeAciklamasi"));
    // The labels for the notes are made in advance and reused for each offer, so notes beyond
    // `enFazlaNot` are not shown.
    for (int i = 0; i < enFazlaNot; ++i)
        notlar_.append(yaziEkle({}, YaziTuru::govde, QStringLiteral("guncellemeNotu")));

    connect(dugmeEkle(DugmeTuru::dolu, QStringLiteral("İndir"), Simge::indir, QStringLiteral("guncellemeIndir")),
            &QPushButton::clicked, this, &GuncellemeSeridi::_guncelle);
    connect(dugmeEkle(DugmeTuru::metin, QStringLiteral("Sonra"), std::nullopt, QStringLiteral("guncellemeSonra")),
            &QPushButton::clicked, this, &GuncellemeSeridi::sonra);

    connect(&guncellemeDurumu(), &GuncellemeDurumu::degisti, this, &GuncellemeSeridi::_degisti);
    // An offer may already be there before the first change signal, so the state is read once
    // here.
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
    // Three notes fill labels 0 to 2; labels 3 and 4 are emptied and hidden, so no text of an
    // earlier offer remains.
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

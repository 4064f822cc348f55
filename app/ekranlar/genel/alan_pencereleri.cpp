/*
 * Two dialogs that collect input about areas and close with a value, leaving the school itself to
 * the caller. The first gathers ticked presets and a typed name, and guncelle() adjusts the
 * confirm button after each tick or keystroke. The second edits a single name. Both hand their
 * result to rotayiKapat(), and its type must match the one the caller names in pencereAc.
 */
#include "ekranlar/genel/alan_pencereleri.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/ad_siniri.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/hazir_alanlar.h"

// The base gets an empty widget as content, which is filled here through icerik(). The confirm
// handler starts empty; guncelle() at the end sets the first real state, once yeniAd_ exists.
AlanPenceresi::AlanPenceresi(const QSet<QString>& mevcut, QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Alan ekle"), new QWidget, {}, QStringLiteral("Ekle"), genislik,
                         nullptr, ebeveyn),
      mevcut_(mevcut) {
    setObjectName(QStringLiteral("alanPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(12);
    duzen->addWidget(yaziEtiketi(QStringLiteral("Okulunuzdaki alanları seçin (birden çok seçebilirsiniz):"),
                                 YaziTuru::kalin, icerik()));
    for (const HazirAlanGrubu& grup : hazirAlanGruplari()) {
        QLabel* baslik = yaziEtiketi(grup.baslik, YaziTuru::kucuk, icerik());
        QFont yazi = baslik->font();
        yazi.setWeight(QFont::DemiBold);
        baslik->setFont(yazi);
        baslik->setWordWrap(true);
        duzen->addSpacing(4);
        duzen->addWidget(baslik);
        auto* satir = new QWidget(icerik());
        auto* akis = new AkisDuzeni(satir, 8, 8);
        for (const Alan& alan : grup.alanlar) {
            if (mevcut_.contains(alan.kod)) continue;
            auto* cip = new Cip(Cip::Tur::secim, alan.ad, satir);
            cip->setObjectName(QStringLiteral("hazirAlan-") + alan.kod);
            connect(cip, &Cip::toggled, this, [this, kod = alan.kod](bool secildi) {
                // Removing before appending keeps a code from appearing twice and puts a newly
                // ticked one last: ticking A and B, then A off and on again, leaves B, A.
                secili_.removeAll(kod);
                if (secildi) secili_.append(kod);
                guncelle();
            });
            akis->addWidget(cip);
        }
        duzen->addWidget(satir);
    }
    yeniAd_ = new QLineEdit(icerik());
    yeniAd_->setObjectName(QStringLiteral("yeniAlanAdi"));
    adSiniriKoy(yeniAd_);
    yeniAd_->setPlaceholderText(QStringLiteral("Ör. Denizcilik, Fen Bilimleri, Sosyal Bilimler"));
    connect(yeniAd_, &QLineEdit::textChanged, this, &AlanPenceresi::guncelle);
    duzen->addSpacing(4);
    duzen->addWidget(new FormSatiri(QStringLiteral("Listede yoksa adını yazın"), std::nullopt, yeniAd_));
    // The underscore is needed, because C++ reads a plain `not` as the ! operator.
    QLabel* not_ =
        yaziEtiketi(QStringLiteral("Not: Alan eklemek zorunlu değildir."), YaziTuru::normal, icerik());
    not_->setProperty("yazi", "dikkat");
    duzen->addWidget(not_);
    guncelle();
}

void AlanPenceresi::guncelle() {
    // The typed name counts as one area unless it is blank. Two ticks and a name give 3 and the
    // button says "3 alanı ekle"; a single area keeps the plain "Ekle". At 0 the confirm handler
    // is taken away again.
    const int n = static_cast<int>(secili_.size()) + (yeniAd_->text().trimmed().isEmpty() ? 0 : 1);
    onayDugmesi()->setText(n > 1 ? QStringLiteral("%1 alanı ekle").arg(n) : QStringLiteral("Ekle"));
    if (n > 0)
        setOnayla([this] { _kaydet(); });
    else
        setOnayla({});
}

void AlanPenceresi::_kaydet() {
    // The typed text goes on untrimmed, together with the codes already in use.
    // QVariant::fromValue() wraps the list because QList<Alan> is not a type QVariant has a
    // constructor for.
    rotayiKapat(this, QVariant::fromValue(eklenecekAlanlar(secili_, yeniAd_->text(), mevcut_)));
}

AlanAdiPenceresi::AlanAdiPenceresi(const QString& ad, QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Alanın adı"), new QWidget, {}, QStringLiteral("Kaydet"), genislik,
                         nullptr, ebeveyn),
      yazi_(new QLineEdit(ad, icerik())) {
    setObjectName(QStringLiteral("alanAdiPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    yazi_->setObjectName(QStringLiteral("alanAdi"));
    adSiniriKoy(yazi_);
    duzen->addWidget(yazi_);
    // Confirming is possible with a blank or unchanged name too; AlanKarti::_alanAdi() drops both.
    setOnayla([this] { kaydet(); });
    yazi_->setFocus();
}

void AlanAdiPenceresi::kaydet() { rotayiKapat(this, yazi_->text().trimmed()); }

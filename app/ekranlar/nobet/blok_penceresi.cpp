/*
 * Asks for the name of a duty block, new or existing, and closes with a BlokSonucu; the school
 * itself is not changed here. Typed text and ready-made names both go through the text of `_ad`,
 * whose change signal runs guncelle. That one place checks for duplicates and gives or takes away
 * the confirm action.
 */
#include "ekranlar/nobet/blok_penceresi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "bilesenler/ad_siniri.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/hatali_alan.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/metin.h"
#include "veri/okul.h"

namespace {

QString baslik(const std::optional<NobetBlogu>& blok) {
    return blok ? QStringLiteral("Blok: ") + blok->ad : QStringLiteral("Blok ekle");
}

QPushButton* kaldirDugmesi(const std::optional<NobetBlogu>& blok) {
    if (!blok) return nullptr;
    QPushButton* d = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Bloğu kaldır"), Simge::sil);
    // The button is handed straight to the base class, so the constructor finds it again by this
    // name. The two strings must stay the same.
    d->setObjectName(QStringLiteral("bloguKaldir"));
    return d;
}

}  // namespace

const QStringList _BlokPenceresi::hazirBloklar = {
    QStringLiteral("A Blok"),
    QStringLiteral("B Blok"),
    QStringLiteral("C Blok"),
    QStringLiteral("Ana bina"),
    QStringLiteral("Ek bina"),
    QStringLiteral("İdari bina"),
    QStringLiteral("Atölyeler bölgesi"),
    QStringLiteral("Spor salonu binası"),
};

_BlokPenceresi::_BlokPenceresi(const Okul& okul, const std::optional<NobetBlogu>& blok, QWidget* ebeveyn)
    : DuzenlemePenceresi(baslik(blok), new QWidget, {},
                         blok ? QStringLiteral("Kaydet") : QStringLiteral("Ekle"), genislik,
                         kaldirDugmesi(blok), ebeveyn),
      bloklar_(okul.nobetBloklari),
      blok_(blok),
      _ad(new QLineEdit(blok ? blok->ad : QString(), icerik())) {
    setObjectName(QStringLiteral("blokPenceresi"));
    setAnaDugme(nullptr);  // Enter in the name field does not add the block
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);
    QString aciklama = QStringLiteral(
        "Okul birden çok bina ya da bölümden oluşuyorsa her birini blok olarak ekleyin; her blok nöbet "
        "tevrinesinde ayrı tablo olur. ");
    if (blok)
        aciklama += QStringLiteral("Blok kaldırılırsa içindeki yerler silinmez, \"Blok seçilmemiş\" olur.");
    // The first sentence ends in a space to make room for the one about removal; trimming drops it
    // when a block is being added.
    QLabel* aciklamaYazisi = yaziEtiketi(aciklama.trimmed(), YaziTuru::soluk, icerik());
    aciklamaYazisi->setWordWrap(true);
    duzen->addWidget(aciklamaYazisi);

    _ad->setObjectName(QStringLiteral("blokAdi"));
    adSiniriKoy(_ad);
    _ad->setPlaceholderText(QStringLiteral("Ör. A Blok, Ana bina"));
    connect(_ad, &QLineEdit::textChanged, this, &_BlokPenceresi::guncelle);
    adAlani_ = new HataliAlan(_ad, QStringLiteral("Bu adla bir blok var."), icerik());
    duzen->addWidget(new FormSatiri(QStringLiteral("Bloğun adı"), std::nullopt, adAlani_));

    QSet<QString> olanlar;
    // Uses the same key as _ayniAd, so a ready-made name already taken is not offered. The edited
    // block's own name counts as taken here too.
    for (const NobetBlogu& b : bloklar_) olanlar.insert(adAnahtari(b.ad));
    auto* hazirlar = new QWidget(icerik());
    auto* akis = new AkisDuzeni(hazirlar, 8, 8);
    for (const QString& ad : hazirBloklar) {
        if (olanlar.contains(adAnahtari(ad))) continue;
        auto* cip = new Cip(Cip::Tur::eylem, ad, hazirlar);
        cip->setObjectName(QStringLiteral("hazirBlok-") + ad);
        // Setting the text triggers guncelle just as typing does, so a chip needs no check of its
        // own.
        connect(cip, &Cip::clicked, this, [this, ad] { _ad->setText(ad); });
        akis->addWidget(cip);
    }
    duzen->addWidget(hazirlar);

    // Applies to the first block only, when places were entered before any block existed. This is
    // just the notice; the places are not moved here.
    if (bloklar_.isEmpty() && !okul.nobetYerleri.isEmpty()) {
        QLabel* uyari = yaziEtiketi(QStringLiteral("Şu an girili nöbet yerleri bu bloğa konacak; sonra "
                                                   "sürükleyerek başka bloklara taşıyabilirsiniz."),
                                    YaziTuru::normal, icerik());
        uyari->setObjectName(QStringLiteral("yerlerBlogaKonacak"));
        uyari->setProperty("yazi", "dikkat");
        uyari->setWordWrap(true);
        duzen->addWidget(uyari);
    }

    // The button exists only when a block was passed in, so `blok_` has a value whenever this
    // handler runs.
    if (auto* kaldir = findChild<QPushButton*>(QStringLiteral("bloguKaldir")))
        connect(kaldir, &QPushButton::clicked, this, [this] {
            rotayiKapat(this, QVariant::fromValue(BlokSonucu{blok_->ad, true}));
        });
    _ad->setFocus();
    // Sets the starting state: an empty name cannot be confirmed, while an existing block can be
    // saved at once.
    guncelle();
}

// The edited block is skipped by id, so it may keep its name. With "A Blok" and "B Blok" stored
// and the first being edited, "A Blok" gives false and "B Blok" gives true.
bool _BlokPenceresi::_ayniAd() const {
    const QString ad = adAnahtari(_ad->text());
    for (const NobetBlogu& b : bloklar_)
        if (!(blok_ && b.id == blok_->id) && adAnahtari(b.ad) == ad) return true;
    return false;
}

void _BlokPenceresi::guncelle() {
    const bool ayni = _ayniAd();
    adAlani_->setHatali(ayni);
    // A name of spaces alone counts as empty. The action reads the field when it runs and trims
    // it, so no outer spaces reach the result.
    if (!_ad->text().trimmed().isEmpty() && !ayni)
        setOnayla([this] {
            rotayiKapat(this, QVariant::fromValue(BlokSonucu{_ad->text().trimmed(), false}));
        });
    else
        setOnayla({});
}

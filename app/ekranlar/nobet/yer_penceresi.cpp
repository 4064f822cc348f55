/*
 * Builds the dialog that adds several duty posts at once or edits one, working from copies of the
 * school's posts and blocks taken at construction. A change of block, ticked preset, teacher count
 * or typed name ends in guncelle(), which works out again which names are taken, how many posts
 * would result and whether confirming has anything to run. _kaydet() turns the same state into a
 * list of posts and closes the dialog with it; the school itself is not written here.
 */
#include "ekranlar/nobet/yer_penceresi.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/ad_siniri.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/hatali_alan.h"
#include "bilesenler/klavye.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"

namespace {

QString baslik(const Okul& okul, const std::optional<NobetYeri>& yer) {
    return yer ? okul.nobetYeriAdi(*yer) : QStringLiteral("Nöbet yeri ekle");
}

// A block id the school knows is kept; otherwise the first block stands in, so a post without a
// block opens with the first one chosen. With no blocks in the school the result is empty, and it
// then matches posts that have none either.
std::optional<QString> ilkBlok(const Okul& okul, const std::optional<QString>& blok) {
    if (okul.nobetBlogu(blok)) return blok;
    if (!okul.nobetBloklari.isEmpty()) return okul.nobetBloklari.first().id;
    return std::nullopt;
}

}  // namespace

const QStringList _YerPenceresi::hazirYerler = {
    QStringLiteral("Giriş"),          QStringLiteral("Bodrum kat"),  QStringLiteral("Zemin kat"),
    QStringLiteral("1. kat"),         QStringLiteral("2. kat"),      QStringLiteral("3. kat"),
    QStringLiteral("4. kat"),         QStringLiteral("Bahçe"),       QStringLiteral("Kantin"),
    QStringLiteral("Yemekhane"),      QStringLiteral("Koridor"),     QStringLiteral("Atölyeler"),
    QStringLiteral("Laboratuvarlar"), QStringLiteral("Spor salonu"), QStringLiteral("Kütüphane"),
    QStringLiteral("Pansiyon"),
};

_YerPenceresi::_YerPenceresi(const Okul& okul, const std::optional<NobetYeri>& yer,
                             const std::optional<QString>& blok, QWidget* ebeveyn)
    : DuzenlemePenceresi(baslik(okul, yer), new QWidget, {},
                         yer ? QStringLiteral("Kaydet") : QStringLiteral("Ekle"), genislik, nullptr, ebeveyn),
      yerler_(okul.nobetYerleri),
      bloklar_(okul.nobetBloklari),
      yer_(yer),
      _ad(new QLineEdit(yer ? yer->ad : QString(), icerik())),
      _kisi(yer ? yer->kisi : enAzKisi),
      _blok(ilkBlok(okul, blok)) {
    setObjectName(QStringLiteral("yerPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);
    if (!bloklar_.isEmpty()) duzen->addWidget(blokSatiri());
    // While editing there are no preset chips, so hazirCipler_ stays empty and the chip loop in
    // guncelle() does nothing.
    if (!_duzenleme()) duzen->addWidget(hazirSatiri());

    _ad->setObjectName(QStringLiteral("yerAdi"));
    adSiniriKoy(_ad);
    _ad->setPlaceholderText(QStringLiteral("Ör. Arka bahçe, Konferans salonu önü"));
    connect(_ad, &QLineEdit::textChanged, this, &_YerPenceresi::guncelle);
    adAlani_ = new HataliAlan(_ad, QStringLiteral("Bu blokta bu adla bir yer var."), icerik());
    duzen->addWidget(
        new FormSatiri(_duzenleme() ? QStringLiteral("Yerin adı") : QStringLiteral("Ya da kendiniz yazın"),
                       std::nullopt, adAlani_));
    duzen->addWidget(kisiSatiri());
    if (_duzenleme()) _ad->setFocus();
    // Has to come after kisiSatiri(): the count label and the step buttons are null until then,
    // and guncelle() uses them without a check.
    guncelle();
}

QWidget* _YerPenceresi::blokSatiri() {
    auto* satir = new QWidget(icerik());
    auto* akis = new AkisDuzeni(satir, 8, 8);
    // Exclusive, so that choosing the chosen block keeps it.
    auto* grup = new QButtonGroup(satir);
    for (const NobetBlogu& b : bloklar_) {
        auto* cip = new Cip(Cip::Tur::secim, b.ad, satir);
        cip->setObjectName(QStringLiteral("blokSecimi-") + b.id);
        cip->setSimge(Simge::bina);
        cip->setChecked(b.id == _blok);
        grup->addButton(cip);
        // The id is copied because b is only the loop's reference. Another block has other names
        // taken, so the whole state is worked out again.
        connect(cip, &Cip::clicked, this, [this, id = b.id] {
            _blok = id;
            guncelle();
        });
        akis->addWidget(cip);
    }
    tekSekmeDuragi(satir);
    return new FormSatiri(QStringLiteral("Blok"), std::nullopt, satir);
}

QWidget* _YerPenceresi::hazirSatiri() {
    auto* satir = new QWidget(icerik());
    auto* akis = new AkisDuzeni(satir, 8, 8);
    for (const QString& ad : hazirYerler) {
        auto* cip = new Cip(Cip::Tur::suzgec, ad, satir);
        cip->setObjectName(QStringLiteral("hazirYer-") + ad);
        // Ticks live in _secilenler rather than in the chips, since guncelle() also checks chips
        // for names the block already has. Listening to clicked keeps those programmatic checks
        // out of the set, and a tick covered up by one block comes back on switching to another.
        connect(cip, &Cip::clicked, this, [this, cip, ad] {
            if (cip->isChecked())
                _secilenler.insert(ad);
            else
                _secilenler.remove(ad);
            guncelle();
        });
        hazirCipler_ << cip;
        akis->addWidget(cip);
    }
    return new FormSatiri(
        QStringLiteral("Hazır yerlerden seçin"),
        QStringLiteral("Birden çok yer seçebilirsiniz. Bu blokta zaten olanlar soluk görünür."), satir);
}

QWidget* _YerPenceresi::kisiSatiri() {
    auto* satir = new QWidget(icerik());
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(8);
    azalt_ = adimDugmesi(Simge::eksi, QStringLiteral("Azalt"), satir);
    azalt_->setObjectName(QStringLiteral("kisiAzalt"));
    connect(azalt_, &QPushButton::clicked, this, [this] { kisiDegistir(-1); });
    duzen->addWidget(azalt_);
    kisiYazisi_ = yaziEtiketi(QString(), YaziTuru::altBaslik, satir);
    kisiYazisi_->setObjectName(QStringLiteral("kisiSayisi"));
    kisiYazisi_->setAlignment(Qt::AlignCenter);
    kisiYazisi_->setMinimumWidth(28);
    duzen->addWidget(kisiYazisi_);
    artir_ = adimDugmesi(Simge::ekle, QStringLiteral("Artır"), satir);
    artir_->setObjectName(QStringLiteral("kisiArtir"));
    connect(artir_, &QPushButton::clicked, this, [this] { kisiDegistir(+1); });
    duzen->addWidget(artir_);
    duzen->addWidget(yaziEtiketi(QStringLiteral("öğretmen"), YaziTuru::normal, satir));
    duzen->addStretch(1);
    return new FormSatiri(
        QStringLiteral("Her gün kaç öğretmen nöbet tutacak?"),
        _duzenleme() ? std::nullopt
                     : std::optional(QStringLiteral(
                           "Seçtiğiniz bütün yerler için geçerli; sonra her yeri ayrı değiştirebilirsiniz.")),
        satir);
}

void _YerPenceresi::kisiDegistir(int fark) {
    // Stays within 1 to 6: a step down from 1 gives 0 and is clamped back to 1.
    _kisi = std::clamp(_kisi + fark, enAzKisi, enFazlaKisi);
    guncelle();
}

QSet<QString> _YerPenceresi::_olanlar() const {
    QSet<QString> adlar;
    // Leaving out the post being edited lets it keep its own name without clashing with itself.
    // Equal names in different blocks do not meet here.
    for (const NobetYeri& y : yerler_)
        if (y.blok == _blok && !(yer_ && y.id == yer_->id)) adlar.insert(adAnahtari(y.ad));
    return adlar;
}

// Presets come out in the order of hazirYerler, not of ticking, and a ticked one the block already
// has is passed over but stays in _secilenler. Names are compared by adAnahtari(), so ticking
// "Kantin" and typing " kantin " yields one post.
QStringList _YerPenceresi::_eklenecek() const {
    const QSet<QString> olanlar = _olanlar();
    QStringList adlar;
    QSet<QString> alinan;
    for (const QString& ad : hazirYerler)
        if (_secilenler.contains(ad) && !olanlar.contains(adAnahtari(ad))) {
            adlar << ad;
            alinan.insert(adAnahtari(ad));
        }
    const QString yazilan = _ad->text().trimmed();
    if (!yazilan.isEmpty() && !olanlar.contains(adAnahtari(yazilan)) && !alinan.contains(adAnahtari(yazilan)))
        adlar << yazilan;
    return adlar;
}

int _YerPenceresi::sayi() const {
    if (_duzenleme()) return _ad->text().trimmed().isEmpty() ? 0 : 1;
    return int(_eklenecek().size());
}

// Can hold only while editing; when adding, _eklenecek() drops taken names instead, so a typed
// duplicate merely adds nothing.
bool _YerPenceresi::cakisiyor() const { return _duzenleme() && _olanlar().contains(adAnahtari(_ad->text())); }

void _YerPenceresi::guncelle() {
    const QSet<QString> olanlar = _olanlar();
    for (Cip* cip : hazirCipler_) {
        const bool var = olanlar.contains(adAnahtari(cip->text()));
        cip->setEnabled(!var);
        // A taken preset looks ticked but cannot be clicked; the rest show the user's own ticks.
        cip->setChecked(var || _secilenler.contains(cip->text()));
    }
    kisiYazisi_->setText(QString::number(_kisi));
    azalt_->setEnabled(_kisi > enAzKisi);
    artir_->setEnabled(_kisi < enFazlaKisi);

    const bool cakisma = cakisiyor();
    adAlani_->setHatali(cakisma);
    const int n = sayi();
    // With 0 or 1 posts the button reads "Ekle"; with 3 it reads "3 yeri ekle".
    if (!_duzenleme())
        onayDugmesi()->setText(n <= 1 ? QStringLiteral("Ekle") : QStringLiteral("%1 yeri ekle").arg(n));
    if (n >= 1 && !cakisma)
        setOnayla([this] { _kaydet(); });
    else
        setOnayla({});
}

// The clash test is left to guncelle(), which hands out this action only when there is something
// to store and no clash. An edited post keeps its id; new ones each get a fresh id and share the
// chosen count and block.
void _YerPenceresi::_kaydet() {
    QList<NobetYeri> sonuc;
    if (_duzenleme()) {
        const QString ad = _ad->text().trimmed();
        if (ad.isEmpty()) return;
        sonuc << NobetYeri{.id = yer_->id, .ad = ad, .kisi = _kisi, .blok = _blok};
    } else {
        for (const QString& ad : _eklenecek())
            sonuc << NobetYeri{.id = yeniKimlik(QStringLiteral("n")), .ad = ad, .kisi = _kisi, .blok = _blok};
    }
    rotayiKapat(this, QVariant::fromValue(sonuc));
}

/*
 * Edits one room kind, new or existing, as a working copy in _d, and writes it to the school only
 * on saving. Each change of the name or the count ends in guncelle, which tests both together
 * against the school's kinds and decides whether there is a confirm action. Saving and deleting
 * both close the dialog with true, so the caller cannot tell them apart by the result.
 */
#include "ekranlar/derslikler/derslik_penceresi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/ad_siniri.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/hatali_alan.h"
#include "bilesenler/onay.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/gorunur_bas.h"
#include "veri/kimlik.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// A new kind has nothing to delete: the null goes to the base class, and the constructor later
// finds no button to connect.
QPushButton* silDugmesi(const std::optional<Derslik>& derslik) {
    if (!derslik) return nullptr;
    QPushButton* d = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Dersliği sil"), Simge::sil);
    d->setObjectName(QStringLiteral("derslikSil"));
    return d;
}

// A new kind gets its id here, before it is saved, so the checks and the final write use the same
// id.
Derslik calismaKopyasi(const std::optional<Derslik>& derslik, const QString& ad) {
    if (derslik) return Derslik{.id = derslik->id, .ad = derslik->ad, .adet = derslik->adet};
    return Derslik{.id = yeniKimlik(QStringLiteral("m")), .ad = ad, .adet = 1};
}

QString cakismaMetni(const Derslik& derslik, const OdaAdiCakismasi& cakisma) {
    const QString cumle =
        QStringLiteral("\"%1\" adında bir oda \"%2\" dersliğinde de var; adı ya da sayıyı değiştirin.")
            .arg(gorunurBas(cakisma.oda, enUzunAd), gorunurBas(cakisma.digerDerslik, enUzunAd));
    // A kind of several rooms gets an explanation in front, since the clashing room name is not
    // the one typed: "Lab" with a count of 4 names "Lab 1" to "Lab 4".
    if (derslik.adet <= 1) return cumle;
    const QString ad = gorunurBas(derslik.ad, enUzunAd);
    return QStringLiteral("Odaları \"%1 1\" … \"%1 %2\" diye adlanır: ").arg(ad).arg(derslik.adet) + cumle;
}

QString ayniAdMetni(const QString& diger) {
    return QStringLiteral("\"%1\" adında başka bir derslik var; bu dersliğe başka bir ad verin.")
        .arg(gorunurBas(diger, enUzunAd));
}

// Why the kind cannot be saved under its name; none when it can.
std::optional<QString> adEngeli(const Derslik& aday, const QList<Derslik>& derslikler) {
    // An empty name has no message of its own; guncelle and _kaydet refuse it themselves. The name
    // is tested before the room names, so when both clash the message is about the name.
    if (aday.ad.isEmpty()) return std::nullopt;
    if (const std::optional<QString> diger = ayniAdliDerslik(aday, derslikler)) return ayniAdMetni(*diger);
    if (const std::optional<OdaAdiCakismasi> cakisma = odaAdiCakismasi(aday, derslikler))
        return cakismaMetni(aday, *cakisma);
    return std::nullopt;
}

}  // namespace

DerslikPenceresi::DerslikPenceresi(std::shared_ptr<OkulDurumu> durum, std::optional<Derslik> derslik,
                                   const QString& ad, QWidget* ebeveyn)
    : DuzenlemePenceresi(derslik ? derslik->ad : QStringLiteral("Derslik ekle"), new QWidget, {},
                         QStringLiteral("Kaydet"), genislik, silDugmesi(derslik), ebeveyn),
      durum_(std::move(durum)),
      _d(calismaKopyasi(derslik, ad)) {
    setObjectName(QStringLiteral("derslikPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);

    _ad = new QLineEdit(_d.ad, icerik());
    _ad->setObjectName(QStringLiteral("derslikAdi"));
    adSiniriKoy(_ad);
    _ad->setPlaceholderText(QStringLiteral("Ör. Fizik laboratuvarı"));
    // The field already has its first text here, so setting it cannot call guncelle before
    // adAlani_ is made.
    connect(_ad, &QLineEdit::textChanged, this, &DerslikPenceresi::guncelle);
    // The line of a name clash keeps its room: the count's buttons below it stay where they were aimed.
    adAlani_ = new HataliAlan(_ad, QStringLiteral("Bu adda bir oda başka bir derslikte de var."), icerik());
    // A refusal with its remedy runs longer than the dialog is wide.
    adAlani_->findChild<QLabel*>(QStringLiteral("derslikAdiHatasi"))->setWordWrap(true);
    duzen->addWidget(new FormSatiri(QStringLiteral("Adı"), std::nullopt, adAlani_));
    duzen->addWidget(new FormSatiri(
        QStringLiteral("Kaç tane var?"),
        QStringLiteral("Aynı saatte en fazla bu kadar sınıf burada ders yapabilir."), adetSecici()));

    if (auto* sil = findChild<QPushButton*>(QStringLiteral("derslikSil")))
        connect(sil, &QPushButton::clicked, this, &DerslikPenceresi::_sil);
    // A step of 0 leaves the count alone and fills the label, the state of the buttons and the
    // confirm action for the first time. The name field and the count's widgets must exist by now.
    adetDegistir(0);
    if (!derslik) _ad->setFocus();
}

QWidget* DerslikPenceresi::adetSecici() {
    auto* kutu = new QWidget(icerik());
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    azalt_ = adimDugmesi(Simge::eksi, QStringLiteral("Azalt"), kutu);
    azalt_->setObjectName(QStringLiteral("adetAzalt"));
    connect(azalt_, &QPushButton::clicked, this, [this] { adetDegistir(-1); });
    duzen->addWidget(azalt_);
    adet_ = new QLabel(kutu);
    adet_->setObjectName(QStringLiteral("adet"));
    QFont rakam = adet_->font();
    rakam.setPixelSize(22);
    rakam.setWeight(QFont::DemiBold);
    adet_->setFont(rakam);
    adet_->setAlignment(Qt::AlignCenter);
    // The fixed width keeps the plus button in place when the number goes from 9 to 10.
    adet_->setFixedWidth(56);
    duzen->addWidget(adet_);
    artir_ = adimDugmesi(Simge::ekle, QStringLiteral("Artır"), kutu);
    artir_->setObjectName(QStringLiteral("adetArtir"));
    connect(artir_, &QPushButton::clicked, this, [this] { adetDegistir(+1); });
    duzen->addWidget(artir_);
    duzen->addStretch(1);
    return kutu;
}

// A name that is empty, another kind's, or whose rooms another kind names too, cannot be saved.
void DerslikPenceresi::guncelle() {
    // The field's text goes into a candidate, not into _d, whose name stays as it was until
    // _kaydet runs; _sil shows that name.
    const Derslik aday{.id = _d.id, .ad = _ad->text().trimmed(), .adet = _d.adet};
    const std::optional<QString> engel = adEngeli(aday, durum_->okul().derslikler);
    if (engel) adAlani_->setHata(*engel);
    adAlani_->setHatali(engel.has_value());
    if (aday.ad.isEmpty() || engel)
        setOnayla({});
    else
        setOnayla([this] { _kaydet(); });
}

// A count outside 1..20 read from a file is kept as it is until a button moves it back inside.
void DerslikPenceresi::adetDegistir(int fark) {
    // The limits are tested per direction: from 25, plus does nothing and minus gives 24; from 0,
    // only plus works and gives 1.
    if ((fark < 0 && _d.adet > 1) || (fark > 0 && _d.adet < enFazlaAdet)) _d.adet += fark;
    adet_->setText(QString::number(_d.adet));
    azalt_->setEnabled(_d.adet > 1);
    artir_->setEnabled(_d.adet < enFazlaAdet);
    // The count decides the room names, so a step can cause or clear a clash.
    guncelle();
}

void DerslikPenceresi::_kaydet() {
    _d.ad = _ad->text().trimmed();
    // Tests again against the school as it is now, and leaves the dialog open when the name is
    // refused.
    if (_d.ad.isEmpty() || adEngeli(_d, durum_->okul().derslikler)) return;
    durum_->degistir([d = _d](Okul& okul) { kayitYaz(okul.derslikler, d); });
    rotayiKapat(this, true);
}

void DerslikPenceresi::_sil() {
    const QString metin = QStringLiteral(
                              "\"%1\" silinecek. Bu dersliği kullanan dersler normal sınıfta "
                              "yapılmış sayılır.")
                              .arg(_d.ad);
    onayIste(this, QStringLiteral("Derslik silinsin mi?"), metin, [this, id = _d.id](bool evet) {
        // The answer comes later, when this dialog may no longer be shown; then nothing is
        // deleted.
        if (!evet || !Gezgin::gosteriliyor(this)) return;
        durum_->degistir([id](Okul& okul) { okul.derslikSil(id); });
        rotayiKapat(this, true);
    });
}

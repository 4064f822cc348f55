/*
 * Edits one class in a form and writes it to the school only at the end. The controls for level,
 * area, workplace days and closed hours change the private copy _s at once, while the name stays
 * in its field until saving. Saving stores the whole copy, deleting removes the class by its id,
 * and both then close the window with true. The workplace chips and the hour grid work on the same
 * copy, so a change in either redraws the grid from both sets.
 */
#include "ekranlar/siniflar/sinif_penceresi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/ad_siniri.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/kapali_izgara.h"
#include "bilesenler/klavye.h"
#include "bilesenler/onay.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/kimlik.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// The place in this list is the level minus 9. The form turns a button's index back into a level
// by that rule, so the entries must stay consecutive and start at 9.
const QStringList duzeyler = {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                              QStringLiteral("12")};

QString baslik(const std::optional<Sinif>& sinif) {
    return sinif ? sinif->ad + QStringLiteral(" sınıfı") : QStringLiteral("Sınıf ekle");
}

QPushButton* silDugmesi(const std::optional<Sinif>& sinif) {
    // A new class has nothing to delete. The constructor then finds no such button and connects
    // nothing.
    if (!sinif) return nullptr;
    QPushButton* d = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Sınıfı sil"), Simge::sil);
    d->setObjectName(QStringLiteral("sinifiSil"));
    return d;
}

Sinif yeniSinif() {
    Sinif s;
    s.id = yeniKimlik(QStringLiteral("s"));
    // Matches the first level button, so what is shown and what is stored agree even if the user
    // never touches the choice.
    s.duzey = 9;
    return s;
}

// The lessons that deleting the class takes with it: those that name no other class.
int yalnizDersleri(const Okul& okul, const QString& id) {
    // A lesson shared with another class is left out: of one lesson for 9-A alone and one for 9-A
    // and 9-B together, deleting 9-A counts 1.
    int n = 0;
    for (const Ders& ders : okul.sinifDersleri(id))
        if (std::all_of(ders.siniflar.begin(), ders.siniflar.end(),
                        [&id](const QString& s) { return s == id; }))
            ++n;
    return n;
}

}  // namespace

SinifPenceresi::SinifPenceresi(std::shared_ptr<OkulDurumu> durum, std::optional<Sinif> sinif,
                               QWidget* ebeveyn)
    : DuzenlemePenceresi(baslik(sinif), new QWidget, {}, QStringLiteral("Kaydet"), genislik,
                         silDugmesi(sinif), ebeveyn),
      durum_(std::move(durum)),
      _s(sinif ? sinif->kopya() : yeniSinif()) {
    setObjectName(QStringLiteral("sinifPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);
    duzen->addWidget(govde());
    // The button was made for the base class before this object could receive signals, so it is
    // looked up by name and connected here.
    if (auto* sil = findChild<QPushButton*>(QStringLiteral("sinifiSil")))
        connect(sil, &QPushButton::clicked, this, &SinifPenceresi::_sil);
    // Sets the save action for the starting name, since textChanged is connected only after the
    // field has its text. It must follow govde(), which creates _ad.
    adDegisti();
    if (!sinif) _ad->setFocus();
}

QWidget* SinifPenceresi::govde() {
    const Okul& okul = durum_->okul();
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(16);
    _ad = new QLineEdit(_s.ad, govde);
    _ad->setObjectName(QStringLiteral("sinifAdi"));
    adSiniriKoy(_ad);
    _ad->setPlaceholderText(QStringLiteral("Ör. 9-A"));
    connect(_ad, &QLineEdit::textChanged, this, &SinifPenceresi::adDegisti);
    ust->addWidget(new FormSatiri(QStringLiteral("Sınıfın adı"), std::nullopt, _ad), 1, Qt::AlignTop);
    auto* duzey = new BolumluDugme(duzeyler, govde);
    duzey->setObjectName(QStringLiteral("sinifDuzeyi"));
    duzey->setSecili(duzeyler.indexOf(QString::number(_s.duzey)));
    // Button 0 is level 9, so button 2 stores 11. The connection comes after the first selection,
    // so filling in the form cannot write to _s.
    connect(duzey, &BolumluDugme::secildi, this, [this](int sira) { _s.duzey = 9 + sira; });
    ust->addWidget(new FormSatiri(QStringLiteral("Düzey"), std::nullopt, duzey), 0, Qt::AlignTop);
    duzen->addLayout(ust);

    // Without areas in the school the row is left out and the class keeps whatever area code it
    // has.
    if (!okul.alanlar.isEmpty()) duzen->addWidget(alanSecici());

    duzen->addWidget(new FormSatiri(QStringLiteral("İşletmede olduğu günler"),
                                    QStringLiteral("Meslek lisesi 12. sınıflar için: öğrencilerin işletmede "
                                                   "beceri eğitimi gördüğü günler. Bu günlere ders konmaz."),
                                    isletmeCipleri()));

    // The callback uses izgara_, which is assigned only once the constructor has returned, so it
    // relies on running for later changes only.
    izgara_ = new KapaliIzgara(
        okul.gunSayisi, okul.saatSayisi, _s.kapali,
        [this](std::set<int> kapali) {
            _s.kapali = std::move(kapali);
            izgara_->goster(_s.kapali, _s.isletmeGunleri);
        },
        _s.isletmeGunleri, QStringLiteral("İşletmede"), govde);
    duzen->addWidget(new FormSatiri(
        QStringLiteral("Kapalı saatler"),
        QStringLiteral("Bu sınıfa ders konmayacak saatleri işaretleyin (ör. kısa günlerde son saatler)."),
        izgara_));
    return govde;
}

QWidget* SinifPenceresi::alanSecici() {
    const Okul& okul = durum_->okul();
    auto* secici = new AcilirListe;
    secici->setObjectName(QStringLiteral("sinifAlani"));
    secici->addItem(QStringLiteral("Alan yok"));
    for (const Alan& alan : okul.alanlar) secici->addItem(alan.ad, alan.kod);
    // A code that names no area of the school shows as "Alan yok" and stays until another is chosen.
    const int sira = _s.alan && okul.alan(*_s.alan) ? secici->findData(*_s.alan) : 0;
    // findData gives -1 when nothing matches; the lower bound turns that into the first row.
    secici->setCurrentIndex(std::max(0, sira));
    // Connected after the first selection, so opening the form leaves _s.alan as it was. Row 0
    // stands for no area and clears the code.
    connect(secici, &QComboBox::currentIndexChanged, this, [this, secici](int i) {
        if (i <= 0)
            _s.alan.reset();
        else
            _s.alan = secici->itemData(i).toString();
    });
    return new FormSatiri(QStringLiteral("Alan / bölüm"), std::nullopt, secici);
}

QWidget* SinifPenceresi::isletmeCipleri() {
    auto* kutu = new QWidget;
    auto* akis = new AkisDuzeni(kutu, 8, 8);
    for (int gun = 0; gun < durum_->okul().gunSayisi; ++gun) {
        auto* cip = new Cip(Cip::Tur::secim, gunAdi(gun), kutu);
        cip->setObjectName(QStringLiteral("isletmeGunu-%1").arg(gun));
        // Set before toggled is connected: the chips are built before the grid, and
        // isletmeGunuDegisti() would use izgara_ while it is still null.
        cip->setChecked(_s.isletmeGunleri.contains(gun));
        connect(cip, &Cip::toggled, this, [this, gun](bool secili) { isletmeGunuDegisti(gun, secili); });
        akis->addWidget(cip);
    }
    tekSekmeDuragi(kutu);
    return kutu;
}

void SinifPenceresi::isletmeGunuDegisti(int gun, bool secili) {
    if (secili)
        _s.isletmeGunleri.insert(gun);
    else
        _s.isletmeGunleri.erase(gun);
    // Only the workplace days have changed here. Hours marked closed on that day stay in
    // _s.kapali, so switching the day on and off again does not lose them.
    izgara_->goster(_s.kapali, _s.isletmeGunleri);
}

// Runs at each change of the text. A name of spaces alone counts as empty and takes the save
// action away.
void SinifPenceresi::adDegisti() {
    if (_ad->text().trimmed().isEmpty())
        setOnayla({});
    else
        setOnayla([this] { _kaydet(); });
}

void SinifPenceresi::_kaydet() {
    _s.ad = _ad->text().trimmed();
    // Checked again because this method is public and can be called without going through the save
    // action.
    if (_s.ad.isEmpty()) return;
    // The change gets its own copy of the class, so it does not depend on this window staying
    // open.
    durum_->degistir([s = _s](Okul& okul) { kayitYaz(okul.siniflar, s); });
    rotayiKapat(this, true);
}

void SinifPenceresi::_sil() {
    const int n = yalnizDersleri(durum_->okul(), _s.id);
    // This is the name the class had when the window opened; text typed since then reaches _s only
    // on saving.
    QString metin = QStringLiteral("\"%1\" sınıfı").arg(_s.ad);
    if (n >= 1) metin += QStringLiteral(" ve yalnızca bu sınıfa ait %1 ders").arg(n);
    metin += QStringLiteral(" silinecek.");
    onayIste(this, QStringLiteral("Sınıf silinsin mi?"), metin, [this, id = _s.id](bool evet) {
        // The answer comes later, when this window may no longer be the one on show; then nothing
        // is deleted or closed.
        if (!evet || !Gezgin::gosteriliyor(this)) return;
        durum_->degistir([id](Okul& okul) { okul.sinifSil(id); });
        rotayiKapat(this, true);
    });
}

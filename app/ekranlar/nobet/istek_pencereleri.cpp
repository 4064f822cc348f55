/*
 * Two dialogs that collect a teacher with a duty wish, or a teacher with a reason for exemption,
 * and close with the result without changing the school. Their controls write each choice into
 * members. The confirm action is installed once a teacher is known and reads those members when it
 * runs, so later changes of day, place or reason are included in whatever order they are made.
 */
#include "ekranlar/nobet/istek_pencereleri.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/klavye.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "veri/nobet_denetimi.h"
#include "veri/sirali_ogretmenler.h"

namespace {

const QString farkEtmez = QStringLiteral("Fark etmez");

QVBoxLayout* formDuzeni(QWidget* icerik) {
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);
    return duzen;
}

// The teachers that `listelenir` lets through, in Turkish name order, "Seçin" until one is chosen;
// each item holds its teacher's id.
QComboBox* ogretmenSecici(const Okul& okul, const std::function<bool(const Ogretmen&)>& listelenir,
                          const std::optional<QString>& secili, QWidget* ebeveyn) {
    auto* secici = new AcilirListe(ebeveyn);
    secici->setObjectName(QStringLiteral("ogretmenSecimi"));
    secici->setPlaceholderText(QStringLiteral("Seçin"));
    secici->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width follows twelve characters and not the longest name, so a long name does not widen
    // the form.
    secici->setMinimumContentsLength(12);
    for (const Ogretmen& o : siraliOgretmenler(okul))
        if (listelenir(o)) secici->addItem(o.ad, o.id);
    // Index -1 selects nothing and leaves the placeholder visible; an id missing from the list
    // gives the same.
    secici->setCurrentIndex(secili ? secici->findData(*secili) : -1);
    return secici;
}

// One choice chip per label, named `adlar`, the one at `secili` selected (none when it is -1); a
// tap reports the chip's index. Tapping the selected chip leaves it selected.
QWidget* secimCipleri(const QStringList& etiketler, const QStringList& adlar, int secili,
                      const std::function<void(int)>& secildi, QWidget* ebeveyn) {
    auto* satir = new QWidget(ebeveyn);
    auto* akis = new AkisDuzeni(satir, 8, 8);
    auto* grup = new QButtonGroup(satir);
    grup->setExclusive(true);
    for (int i = 0; i < etiketler.size(); ++i) {
        auto* cip = new Cip(Cip::Tur::secim, etiketler[i], satir);
        cip->setObjectName(adlar[i]);
        cip->setChecked(i == secili);
        // The chip's index is its id in the group, which is what `idClicked` reports. An exclusive
        // group may start with no chip checked, as with `secili` at -1, but a user cannot return
        // to that state.
        grup->addButton(cip, i);
        akis->addWidget(cip);
    }
    QObject::connect(grup, &QButtonGroup::idClicked, satir, secildi);
    tekSekmeDuragi(satir);
    return satir;
}

}  // namespace

// Without `duzenlenen` it adds a wish; with it, it edits that teacher's wish under the teacher's
// name, or an empty title when the id is unknown.
_IstekPenceresi::_IstekPenceresi(const Okul& okul, const std::optional<QString>& duzenlenen, QWidget* ebeveyn)
    : DuzenlemePenceresi(duzenlenen
                             ? (okul.ogretmen(*duzenlenen) ? okul.ogretmen(*duzenlenen)->ad : QString())
                             : QStringLiteral("Nöbet tutmak isteyen öğretmen"),
                         new QWidget, {}, duzenlenen ? QStringLiteral("Kaydet") : QStringLiteral("Ekle"),
                         genislik, nullptr, ebeveyn),
      okul_(okul),
      ogretmen_(duzenlenen) {
    setObjectName(QStringLiteral("istekPenceresi"));
    // The stored wish has to be read before gunSecimi and yerSecimi run, as they take the chip to
    // select from `gun_` and `yer_`.
    if (const NobetIstegi* ilk = duzenlenen ? okul_.nobetIstekli.bul(*duzenlenen) : nullptr) {
        gun_ = ilk->gun;
        yer_ = ilk->yer;
    }
    QVBoxLayout* duzen = formDuzeni(icerik());
    // Teachers who already have a wish are left out, except the one being edited, who must be in
    // the list to be shown as selected.
    QComboBox* secici = ogretmenSecici(
        okul_, [this](const Ogretmen& o) { return o.id == ogretmen_ || !okul_.nobetIstekli.icerir(o.id); },
        ogretmen_, icerik());
    connect(secici, &QComboBox::activated, this, [this, secici](int sira) {
        ogretmen_ = secici->itemData(sira).toString();
        ogretmenDegisti();
    });
    duzen->addWidget(new FormSatiri(QStringLiteral("Öğretmen"), std::nullopt, secici, icerik()));
    duzen->addWidget(new FormSatiri(QStringLiteral("İstediği gün"), std::nullopt, gunSecimi(), icerik()));
    duzen->addWidget(new FormSatiri(QStringLiteral("İstediği yer"),
                                    okul_.nobetYerleri.isEmpty()
                                        ? std::optional(QStringLiteral("Önce nöbet yerlerini ekleyin."))
                                        : std::nullopt,
                                    yerSecimi(), icerik()));
    muafUyarisi_ =
        yaziEtiketi(QStringLiteral("Bu öğretmen nöbetten muaf görünüyor; eklerseniz muafiyeti kaldırılır."),
                    YaziTuru::normal, icerik());
    muafUyarisi_->setObjectName(QStringLiteral("muafUyarisi"));
    muafUyarisi_->setWordWrap(true);
    rolVer(muafUyarisi_, "dikkat");
    // Its room is kept while hidden: choosing a teacher moves none of the buttons.
    yeriniTut(muafUyarisi_);
    duzen->addWidget(muafUyarisi_);
    // Comes after the warning label is created, since it sets its visibility. It also settles
    // whether the dialog can be confirmed from the start: yes when editing, no when adding.
    ogretmenDegisti();
}

// Chip 0 means no preference, so day `g` sits at chip `g` + 1 and a tap subtracts one again. A
// stored day 2 selects chip 3; a stored day 6 in a week of five days selects none, and `gun_`
// keeps it until a chip is tapped.
QWidget* _IstekPenceresi::gunSecimi() {
    QStringList etiketler{farkEtmez}, adlar{QStringLiteral("gun-farketmez")};
    for (int gun = 0; gun < okul_.gunSayisi; ++gun) {
        etiketler << gunAdi(gun);
        adlar << QStringLiteral("gun-%1").arg(gun);
    }
    // A stored day outside the week selects no chip.
    const int secili = gun_ ? (*gun_ >= 0 && *gun_ < okul_.gunSayisi ? *gun_ + 1 : -1) : 0;
    return secimCipleri(
        etiketler, adlar, secili,
        [this](int sira) { gun_ = sira == 0 ? std::nullopt : std::optional<int>(sira - 1); }, icerik());
}

QWidget* _IstekPenceresi::yerSecimi() {
    QStringList etiketler{farkEtmez}, adlar{QStringLiteral("yer-farketmez")};
    // Starts at -1 for a stored place, so one that no longer exists leaves all chips unselected.
    int secili = yer_ ? -1 : 0;
    for (const NobetYeri& yer : okul_.nobetYerleri) {
        // Read before the label is appended, the size is the chip's index. For the second place
        // the list holds "Fark etmez" and the first place, giving 2, and a tap on chip 2 leads
        // back to `nobetYerleri[1]`. Chips and places must therefore keep the same order.
        if (yer.id == yer_) secili = static_cast<int>(etiketler.size());
        etiketler << okul_.nobetYeriAdi(yer);
        adlar << QStringLiteral("yer-") + yer.id;
    }
    return secimCipleri(
        etiketler, adlar, secili,
        [this](int sira) {
            yer_ = sira == 0 ? std::nullopt : std::optional<QString>(okul_.nobetYerleri[sira - 1].id);
        },
        icerik());
}

// Runs at the start and after each choice of a teacher. It shows the exemption warning without
// blocking the choice, and offers the confirm action only when there is a teacher, which is what
// lets the action dereference `ogretmen_`.
void _IstekPenceresi::ogretmenDegisti() {
    muafUyarisi_->setVisible(ogretmen_ && okul_.nobetMuaf.icerir(*ogretmen_));
    if (!ogretmen_) {
        setOnayla({});
        return;
    }
    setOnayla([this] {
        // A post deleted meanwhile is no longer asked for.
        const std::optional<QString> yer = yer_ && okul_.nobetYeri(*yer_) ? yer_ : std::nullopt;
        rotayiKapat(this, QVariant::fromValue(IstekSecimi{*ogretmen_, NobetIstegi{.gun = gun_, .yer = yer}}));
    });
}

// The order matters: the first reason is the one the dialog starts with.
const QStringList& _MuafPenceresi::nedenler() {
    static const QStringList liste = {
        QStringLiteral("Hamilelik ya da doğum sonrası (1 yıl)"),
        QStringLiteral("Engelli ya da engelli yakınına bakıyor"),
        QStringLiteral("Hizmet yılı (kadın 20, erkek 25)"),
        QStringLiteral("Başka okulda nöbet tutuyor"),
        QStringLiteral("Diğer"),
    };
    return liste;
}

// `neden_` starts as the first reason, matching the entry the list shows after it is filled, so a
// reason is there even if the user never opens that list.
_MuafPenceresi::_MuafPenceresi(const Okul& okul, QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Nöbetten muaf öğretmen"), new QWidget, {}, QStringLiteral("Ekle"),
                         genislik, nullptr, ebeveyn),
      neden_(nedenler().first()) {
    setObjectName(QStringLiteral("muafPenceresi"));
    QVBoxLayout* duzen = formDuzeni(icerik());
    QComboBox* ogretmen = ogretmenSecici(
        okul, [&okul](const Ogretmen& o) { return !okul.nobetMuaf.icerir(o.id); }, std::nullopt, icerik());
    connect(ogretmen, &QComboBox::activated, this, [this, ogretmen](int sira) {
        secilenOgretmen_ = ogretmen->itemData(sira).toString();
        // Installed only after a teacher has been chosen, so the id is set when the action runs;
        // until then the dialog has nothing to confirm.
        setOnayla([this] { rotayiKapat(this, QVariant::fromValue(MuafSecimi{*secilenOgretmen_, neden_})); });
    });
    duzen->addWidget(new FormSatiri(QStringLiteral("Öğretmen"), std::nullopt, ogretmen, icerik()));

    auto* neden = new AcilirListe(icerik());
    neden->setObjectName(QStringLiteral("nedenSecimi"));
    neden->addItems(nedenler());
    // The text of the reason is kept, not its index, because the text is what the result carries.
    connect(neden, &QComboBox::activated, this, [this, neden](int sira) { neden_ = neden->itemText(sira); });
    duzen->addWidget(new FormSatiri(QStringLiteral("Nedeni"), std::nullopt, neden, icerik()));
}

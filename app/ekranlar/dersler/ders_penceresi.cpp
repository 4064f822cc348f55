/*
 * Edits one lesson in a dialog on a draft, _d, and writes it to the school when the user confirms.
 * The constructor builds the rows and then calls guncelle(), which draws the title, chips,
 * messages and teacher regions from _d and sets the confirm action. Later edits change _d and call
 * guncelle() again, except the room list, which nothing else on screen depends on. _kaydet()
 * tidies the draft, replaces or appends the lesson and closes the route with its id. Code fills
 * the fields with setText, which does not emit textEdited, so redrawing does not set off the
 * typing handlers.
 */
#include "ekranlar/dersler/ders_penceresi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/ad_siniri.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/basilir_kart.h"
#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/klavye.h"
#include "bilesenler/oneri_listesi.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "ekranlar/dersler/ders_parcalari.h"
#include "tema/stil_sayfasi.h"
#include "veri/blok_dagilimi.h"
#include "veri/ders_onerileri.h"
#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_siniflar.h"
#include "veri/sozluk.h"

namespace {

// The hour chips run from 1 to this number. A weekly total above it can come from the split field,
// and then no hour chip is checked.
constexpr int enFazlaSaatCipi = 12;

// The teacher field: typing a name or a branch offers the fitting teachers; a pick is handed on and
// the field empties once the pick has been drawn.
class OgretmenSecici : public QWidget {
public:
    using Secildi = std::function<void(const QString& id)>;

    // okul is kept by reference, so it must outlive this widget. haric is a function rather than a
    // list because the chosen teachers change while the picker stays in place.
    OgretmenSecici(const Okul& okul, std::function<QStringList()> haric, Secildi secildi, QWidget* ebeveyn)
        : QWidget(ebeveyn), okul_(okul), haric_(std::move(haric)), secildi_(std::move(secildi)) {
        auto* duzen = new QHBoxLayout(this);
        duzen->setContentsMargins(0, 0, 0, 0);
        alan_ = new QLineEdit(this);
        alan_->setObjectName(QStringLiteral("ogretmenArama"));
        alan_->addAction(simge(Simge::arama, [] { return palet().solukYazi; }), QLineEdit::LeadingPosition);
        alan_->setPlaceholderText(okul.ogretmenler.isEmpty()
                                      ? QStringLiteral("Önce \"Öğretmenler\" bölümünden öğretmen ekleyin")
                                      : QStringLiteral("Öğretmen adı ya da branş yazın"));
        duzen->addWidget(alan_);

        auto* secenekler = new OneriListesi(alan_, [this](const QString& metin) { return uyanlar(metin); });
        secenekler->setObjectName(QStringLiteral("ogretmenSecenekleri"));
        connect(secenekler, &OneriListesi::secildi, this, [this](const Oneri& oneri) { sec(oneri.kimlik); });
    }

    QLineEdit* alan() const { return alan_; }

private:
    // Matches anywhere in the name or the branch, with both sides lowered by trKucuk. Empty text
    // is contained in every string, so it offers all teachers that are not excluded.
    QList<Oneri> uyanlar(const QString& metin) const {
        const QString arama = trKucuk(metin.trimmed());
        const QStringList haric = haric_();
        QList<const Ogretmen*> bulunan;
        for (const Ogretmen& o : okul_.ogretmenler)
            if (!haric.contains(o.id) && (trKucuk(o.ad).contains(arama) || trKucuk(o.brans).contains(arama)))
                bulunan.append(&o);
        // The list holds pointers into the school, so sorting moves no teacher. Teachers whose
        // names compare equal keep the order they have in the school.
        std::stable_sort(bulunan.begin(), bulunan.end(), [](const Ogretmen* a, const Ogretmen* b) {
            return trKarsilastir(a->ad, b->ad) < 0;
        });
        QList<Oneri> oneriler;
        for (const Ogretmen* o : bulunan)
            oneriler.append({.metin = o->ad,
                             .ayrinti = QStringLiteral("%1 · %2 saat")
                                            .arg(o->brans.isEmpty() ? QStringLiteral("Branş yok") : o->brans)
                                            .arg(okul_.ogretmenSaati(o->id)),
                             .kimlik = o->id});
        return oneriler;
    }

    // The field shows the picked name until the pick has been drawn.
    void sec(const QString& id) {
        // An empty id stands for no teacher and is dropped before it can reach the draft.
        if (id.isEmpty()) return;
        secildi_(id);
        // The zero timer clears the field on a later turn of the event loop, after secildi_ has
        // returned. With alan_ as its context, the call is dropped if the field is destroyed
        // first.
        QTimer::singleShot(0, alan_, [alan = alan_] { alan->clear(); });
    }

    const Okul& okul_;
    std::function<QStringList()> haric_;
    Secildi secildi_;
    QLineEdit* alan_;
};

// Joins the names in the order of the ids. An id without a class still takes its place, as "?".
QString sinifAdlari(const Okul& okul, const QStringList& idler) {
    QStringList adlar;
    for (const QString& id : idler) adlar << sinifAdi(okul, id);
    return adlar.join(QStringLiteral(", "));
}

}  // namespace

// The blocks 2, 2 and 1 become "2+2+1", and an empty list gives empty text. The split chips are
// compared by this text too, so the order of the blocks counts.
QString dagilimYazisi(const QList<int>& bloklar) {
    QStringList parcalar;
    for (int b : bloklar) parcalar << QString::number(b);
    return parcalar.join(u'+');
}

// The window starts with no title and no confirm action, and guncelle() supplies both. _d reads
// durum_, and _birlesikAcik reads _d, so the class must declare them in that order. A new lesson
// starts with the default split of 2 hours. An existing one is edited as a copy, with _kisaElle
// already set so that renaming it leaves its abbreviation alone.
DersPenceresi::DersPenceresi(std::shared_ptr<OkulDurumu> durum, const QString& sinifId,
                             const std::optional<Ders>& ders, QWidget* ebeveyn)
    : DuzenlemePenceresi(QString(), new QWidget, {}, QStringLiteral("Kaydet"), genislik, nullptr, ebeveyn),
      durum_(std::move(durum)),
      _d(ders ? ders->kopya()
              : Ders{.id = yeniKimlik(QStringLiteral("d")),
                     .siniflar = {sinifId},
                     .bloklar = varsayilanDagilim(2, durum_->okul().gunSayisi)}),
      _kisaElle(ders.has_value()),
      _birlesikAcik(_d.siniflar.size() > 1) {
    setObjectName(QStringLiteral("dersPenceresi"));
    auto* duzen = sutun(icerik(), formAraligi);
    duzen->addWidget(adSatiri());
    duzen->addWidget(saatSatiri());
    duzen->addWidget(dagilimSatiri());
    duzen->addWidget(ogretmenSatiri());
    if (!okul().derslikler.isEmpty()) duzen->addWidget(derslikSatiri());
    duzen->addWidget(birlesikBolum());
    // This has to follow the rows, because guncelle() uses the widgets they create. The room list
    // may be absent, and guncelle() does not touch it.
    guncelle();
    if (!ders) adAlani_->setFocus();
}

const Okul& DersPenceresi::okul() const { return durum_->okul(); }

QWidget* DersPenceresi::adSatiri() {
    auto* satir = new QWidget(icerik());
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(14);

    adAlani_ = new QLineEdit(_d.ad, satir);
    adAlani_->setObjectName(QStringLiteral("dersAdi"));
    adSiniriKoy(adAlani_);
    adAlani_->setPlaceholderText(QStringLiteral("Ör. Matematik"));
    // The names are gathered once, when the row is built. Each search then filters this list
    // instead of going through the school again.
    tumAdlar_ = dersAdiOnerileri(okul());
    auto* oneriler = new OneriListesi(
        adAlani_, [this](const QString& metin) { return metinOnerileri(uyanlar(tumAdlar_, metin).liste()); });
    oneriler->setObjectName(QStringLiteral("adOnerileri"));
    connect(adAlani_, &QLineEdit::textEdited, this, &DersPenceresi::_adDegisti);
    // textEdited reports typing alone, so a picked suggestion is passed to the same handler
    // through its own signal.
    connect(oneriler, &OneriListesi::secildi, this, [this](const Oneri& oneri) { _adDegisti(oneri.metin); });
    duzen->addWidget(new FormSatiri(QStringLiteral("Dersin adı"), std::nullopt, adAlani_), 3);

    kisaAlani_ = new QLineEdit(_d.kisa, satir);
    kisaAlani_->setObjectName(QStringLiteral("kisaAd"));
    kisaAlani_->setPlaceholderText(QStringLiteral("MAT"));
    kisaAlani_->setMaxLength(6);
    // Editing the abbreviation by hand ends its automatic filling for as long as the dialog is
    // open, even if the field is emptied again. An empty one is derived from the name on saving.
    connect(kisaAlani_, &QLineEdit::textEdited, this, [this](const QString& metin) {
        _kisaElle = true;
        _d.kisa = metin;
        guncelle();
    });
    auto* kisa = new FormSatiri(QStringLiteral("Kısaltma"), std::nullopt, kisaAlani_);
    kisa->setFixedWidth(120);
    duzen->addWidget(kisa, 0, Qt::AlignTop);
    return satir;
}

QWidget* DersPenceresi::saatSatiri() {
    auto* kutu = akisKutusu(icerik());
    for (int saat = 1; saat <= enFazlaSaatCipi; ++saat) {
        auto* c = new Cip(Cip::Tur::secim, QString::number(saat), kutu);
        c->setObjectName(QStringLiteral("saat-%1").arg(saat));
        // Beside the split's chips a bare number would not say which choice it makes.
        c->setAccessibleName(QStringLiteral("Haftalık saat: %1").arg(saat));
        connect(c, &Cip::clicked, this, [this, saat] { _saatSec(saat); });
        kutu->layout()->addWidget(c);
        // The place in the list carries the meaning: guncelle() takes the chip at index i as i + 1
        // hours, so the chips must be added in rising order.
        saatCipleri_.append(c);
    }
    tekSekmeDuragi(kutu);
    return new FormSatiri(QStringLiteral("Haftada kaç saat?"), std::nullopt, kutu);
}

QWidget* DersPenceresi::dagilimSatiri() {
    auto* kutu = new QWidget(icerik());
    auto* duzen = sutun(kutu, 6);
    // akisKutusu() installs an AkisDuzeni, which the cast below relies on.
    dagilimYeri_ = akisKutusu(kutu);
    // One row of suggestions, the field on a line of its own: a split typed that changes the weekly
    // hours brings other suggestions, and neither the field typed in nor what stands below moves. Those
    // past the row's end can be typed.
    static_cast<AkisDuzeni*>(dagilimYeri_->layout())->setTekSatir(true);
    tekSekmeDuragi(dagilimYeri_);
    duzen->addWidget(dagilimYeri_);
    dagilimAlani_ = new QLineEdit(dagilimYazisi(_d.bloklar), kutu);
    dagilimAlani_->setObjectName(QStringLiteral("dagilimAlani"));
    dagilimAlani_->setPlaceholderText(QStringLiteral("ya da yazın, ör. 2+2+1"));
    dagilimAlani_->setFixedWidth(200);
    connect(dagilimAlani_, &QLineEdit::textEdited, this, &DersPenceresi::dagilimYazildi);
    duzen->addWidget(dagilimAlani_, 0, Qt::AlignLeft);
    dagilimMesajYazisi_ = renkliYazi(QString(), "hata", 13, QFont::Normal, kutu);
    dagilimMesajYazisi_->setObjectName(QStringLiteral("dagilimMesaji"));
    dagilimMesajYazisi_->setWordWrap(true);
    // The message keeps its line while there is none: what stands below stays put as a split is typed.
    yeriniTut(dagilimMesajYazisi_, 1);
    dagilimMesajYazisi_->hide();
    duzen->addWidget(dagilimMesajYazisi_);
    return new FormSatiri(QStringLiteral("Nasıl bölünsün?"),
                          QStringLiteral("Ders haftada kaç parça, kaçar saat yapılacak? Her parça ayrı güne "
                                         "konur. Ör. 2+2+1: iki gün ikişer saat, bir gün bir saat."),
                          kutu);
}

QWidget* DersPenceresi::ogretmenSatiri() {
    auto* kutu = new QWidget(icerik());
    auto* duzen = sutun(kutu, 8);
    // This region and oneriler_ stay empty here. guncelle() gives them their chips.
    ogretmenler_ = new YenilenenBolge(kutu);
    // A row's room while no teacher is chosen: the first one chosen moves nothing below it.
    ogretmenler_->setMinimumHeight(Cip(Cip::Tur::girdi, QString()).sizeHint().height());
    duzen->addWidget(ogretmenler_);
    // The first function reads the draft at each search, so a teacher drops out of the offers once
    // added and returns when removed.
    secici_ = new OgretmenSecici(
        okul(), [this] { return _d.ogretmenler; }, [this](const QString& id) { ogretmenEkle(id); }, kutu);
    duzen->addWidget(secici_);
    oneriler_ = new YenilenenBolge(kutu);
    // The suggestion row is one row of chips high whether teachers are suggested or not, and however
    // many: the controls below stay where the user aims at them as the name is typed.
    oneriler_->setFixedHeight(Cip(Cip::Tur::eylem, QString()).sizeHint().height());
    duzen->addWidget(oneriler_);
    return new FormSatiri(
        QStringLiteral("Öğretmen"),
        QStringLiteral("Bir derse birden fazla öğretmen girebilir (ör. atölyede iki öğretmen)."), kutu);
}

QWidget* DersPenceresi::derslikSatiri() {
    derslikSecimi_ = new AcilirListe(icerik());
    derslikSecimi_->setObjectName(QStringLiteral("derslikSecimi"));
    // This entry carries no id. Its item data is therefore invalid, which the handler below turns
    // into no room.
    derslikSecimi_->addItem(QStringLiteral("Kendi sınıfında"));
    int secili = 0;
    for (const Derslik& d : okul().derslikler) {
        derslikSecimi_->addItem(d.ad, d.id);
        // The item just added sits at count() - 1, so the first room gets index 1. The test for 0
        // keeps the first match, and a lesson without a room matches none and stays on the first
        // entry.
        if (_d.derslik == d.id && secili == 0) secili = derslikSecimi_->count() - 1;
    }
    derslikSecimi_->setCurrentIndex(secili);
    // activated is emitted for a choice by the user, not for setCurrentIndex, so showing the
    // current room does not write to the draft.
    connect(derslikSecimi_, &QComboBox::activated, this, [this](int sira) {
        const QVariant id = derslikSecimi_->itemData(sira);
        _d.derslik = id.isValid() ? std::optional<QString>(id.toString()) : std::nullopt;
    });
    return new FormSatiri(QStringLiteral("Nerede yapılır?"), std::nullopt, derslikSecimi_);
}

QWidget* DersPenceresi::birlesikBolum() {
    auto* kutu = new QWidget(icerik());
    auto* duzen = sutun(kutu, 8);
    auto* baslik = new BasilirKart([this] { birlesikAc(!_birlesikAcik); }, kutu);
    baslik->setObjectName(QStringLiteral("birlesikBaslik"));
    baslik->setProperty("odakYaricapi", 6);
    auto* baslikDuzeni = new QHBoxLayout(baslik);
    baslikDuzeni->setContentsMargins(0, 4, 0, 4);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(
        yaziEtiketi(QStringLiteral("Başka sınıflarla birlikte mi işleniyor?"), YaziTuru::kalin));
    birlesikAltYazi_ = renkliYazi(QString(), "soluk", 12.5);
    birlesikAltYazi_->setObjectName(QStringLiteral("birlesikAltYazi"));
    yazilar->addWidget(birlesikAltYazi_);
    baslikDuzeni->addLayout(yazilar, 1);
    baslikDuzeni->addWidget(new SimgeGorunumu(
        Simge::asagiOk, [] { return palet().solukYazi; }, 20, baslik));
    duzen->addWidget(baslik);

    birlesikIcerik_ = akisKutusu(kutu);
    birlesikIcerik_->setObjectName(QStringLiteral("birlesikSiniflar"));
    for (const Sinif& s : siraliSiniflar(okul())) {
        auto* c = new Cip(Cip::Tur::suzgec, s.ad, birlesikIcerik_);
        // The object name also carries the class id: guncelle() cuts off the prefix to get it
        // back, so the two places must use the same one.
        c->setObjectName(QStringLiteral("sinif-") + s.id);
        connect(c, &Cip::clicked, this, [this, id = s.id](bool secili) { sinifSecildi(id, secili); });
        birlesikIcerik_->layout()->addWidget(c);
        sinifCipleri_.append(c);
    }
    // A lesson already shared by two or more classes opens with the section unfolded, so its
    // partners are visible at once.
    birlesikIcerik_->setVisible(_birlesikAcik);
    duzen->addWidget(birlesikIcerik_);
    return kutu;
}

// Typing and picked suggestions both arrive here. While the abbreviation has not been edited by
// hand it follows the name, and setText does not count as such an edit, so it goes on following.
void DersPenceresi::_adDegisti(const QString& metin) {
    _d.ad = metin;
    if (!_kisaElle) {
        _d.kisa = dersKisaAdi(metin);
        kisaAlani_->setText(_d.kisa);
    }
    guncelle();
}

// Choosing the hours replaces the whole split with the default one for that number. The result is
// still checked against the school's days and daily hours, so a total that does not fit shows its
// message at once.
void DersPenceresi::_saatSec(int saat) {
    bloklariKoy(varsayilanDagilim(saat, okul().gunSayisi));
    dagilimMesaji_ = dagilimDenetle(_d.bloklar, okul().gunSayisi, okul().saatSayisi);
    guncelle();
}

// Keeps the draft and the field in step for splits that were not typed. The field's typing handler
// does not run for this.
void DersPenceresi::bloklariKoy(const QList<int>& bloklar) {
    _d.bloklar = bloklar;
    dagilimAlani_->setText(dagilimYazisi(bloklar));
}

// Text that cannot be read as a split leaves the last readable one in the draft and shows the
// format hint. A readable split is stored even when the check objects to it. It does not go
// through bloklariKoy(), which would rewrite the field while the user is typing in it.
void DersPenceresi::dagilimYazildi(const QString& metin) {
    const std::optional<QList<int>> bloklar = dagilimCoz(metin);
    if (!bloklar) {
        dagilimMesaji_ = QStringLiteral("Ör. 2+2+1 biçiminde yazın.");
    } else {
        _d.bloklar = *bloklar;
        dagilimMesaji_ = dagilimDenetle(_d.bloklar, okul().gunSayisi, okul().saatSayisi);
    }
    guncelle();
}

void DersPenceresi::ogretmenEkle(const QString& id) {
    if (_d.ogretmenler.contains(id)) return;
    // A suggestion that was pressed goes with the rebuild; the next teacher is typed in the picker.
    QWidget* odak = QApplication::focusWidget();
    // The focus has to be looked up before guncelle(), because the rebuild can take away the
    // button that holds it. Focus elsewhere in the dialog, or none at all, is left as it is.
    const bool secicide = odak && (secici_->isAncestorOf(odak) || oneriler_->isAncestorOf(odak));
    _d.ogretmenler.append(id);
    guncelle();
    if (secicide)
        secici_->findChild<QLineEdit*>(QStringLiteral("ogretmenArama"))->setFocus(Qt::OtherFocusReason);
}

// Folding the section hides the chips and nothing more: the classes chosen in it stay in the
// draft.
void DersPenceresi::birlesikAc(bool acik) {
    _birlesikAcik = acik;
    birlesikIcerik_->setVisible(acik);
}

// A lesson keeps at least one class. With a single class left, unchecking its chip changes nothing
// in the draft, and the guncelle() below checks the chip again.
void DersPenceresi::sinifSecildi(const QString& id, bool secili) {
    if (secili && !_d.siniflar.contains(id))
        _d.siniflar.append(id);
    else if (!secili && _d.siniflar.size() > 1)
        _d.siniflar.removeAll(id);
    guncelle();
}

void DersPenceresi::dagilimCipleriniKur() {
    const QList<QList<int>> dagilimlar = dagilimOnerileri(_d.saat(), okul().gunSayisi, okul().saatSayisi);
    // Most edits leave the suggestions as they were. Returning here keeps the existing chips, and
    // with them the keyboard focus, instead of replacing them at each keystroke.
    if (dagilimlar == gosterilenDagilimlar_) return;
    gosterilenDagilimlar_ = dagilimlar;
    for (const QPointer<Cip>& c : dagilimCipleri_) eskiyiBirak(c);
    dagilimCipleri_.clear();
    auto* akis = dagilimYeri_->layout();
    for (const QList<int>& d : dagilimlar) {
        auto* c = new Cip(Cip::Tur::secim, dagilimYazisi(d), dagilimYeri_);
        c->setObjectName(QStringLiteral("dagilim-") + dagilimYazisi(d));
        c->setAccessibleName(QStringLiteral("Bölünüş: ") + dagilimYazisi(d));
        // d is captured by copy because the loop variable is gone by the time of the click. A
        // suggested split clears the message without a check of its own, while gecerli() still
        // tests it.
        connect(c, &Cip::clicked, this, [this, d] {
            bloklariKoy(d);
            dagilimMesaji_.reset();
            guncelle();
        });
        akis->addWidget(c);
        dagilimCipleri_.append(c);
    }
}

// dagilimDenetle() returns a message when it objects, so an empty result is what counts as valid.
// A name made of spaces alone does not pass.
bool DersPenceresi::gecerli() const {
    return !_d.ad.trimmed().isEmpty() && !_d.siniflar.isEmpty() &&
           !dagilimDenetle(_d.bloklar, okul().gunSayisi, okul().saatSayisi);
}

// Draws everything from the draft, so a handler needs to change _d and call this, with no widget
// to correct by itself.
void DersPenceresi::guncelle() {
    const Okul& o = okul();
    const QString siniflar = sinifAdlari(o, _d.siniflar);
    // Whether the school already holds the id decides the title. A lesson Matematik of class 9-A
    // reads "Matematik — 9-A", and a new one for that class reads "9-A için ders ekle".
    if (auto* baslik = findChild<QLabel*>(QStringLiteral("pencereBasligi")))
        baslik->setText(o.ders(_d.id) ? _d.ad + QStringLiteral(" — ") + siniflar
                                      : siniflar + QStringLiteral(" için ders ekle"));

    // The checks are set from the draft and not left to the clicks, so one hour chip at most is
    // checked even after the hours changed through the split field.
    for (int i = 0; i < saatCipleri_.size(); ++i) saatCipleri_[i]->setChecked(_d.saat() == i + 1);
    dagilimCipleriniKur();
    for (const QPointer<Cip>& c : dagilimCipleri_)
        if (c) c->setChecked(c->text() == dagilimYazisi(_d.bloklar));
    dagilimMesajYazisi_->setText(dagilimMesaji_.value_or(QString()));
    dagilimMesajYazisi_->setVisible(dagilimMesaji_.has_value());

    // The key names the teachers that the builder below draws, in the same order. Ids the school
    // does not know are left out of both.
    QStringList ogretmenAnahtari;
    for (const QString& id : _d.ogretmenler)
        if (o.ogretmen(id)) ogretmenAnahtari << id;
    ogretmenler_->yenile(ogretmenAnahtari.join(u','), [this, &o] {
        auto* kutu = akisKutusu();
        for (const QString& id : _d.ogretmenler) {
            const Ogretmen* t = o.ogretmen(id);
            if (!t) continue;
            auto* c = new Cip(Cip::Tur::girdi,
                              QStringLiteral("%1 · %2 saat").arg(t->ad).arg(o.ogretmenSaati(id)), kutu);
            c->setObjectName(QStringLiteral("ogretmen-") + id);
            c->setSimge(Simge::kisi);
            c->setSilinebilir(QStringLiteral("Çıkar"));
            // id is copied into the handler, since the loop's reference points into the list that
            // removeAll changes.
            connect(c, &Cip::silindi, this, [this, id] {
                _d.ogretmenler.removeAll(id);
                guncelle();
            });
            kutu->layout()->addWidget(c);
        }
        return kutu;
    });

    // Teachers already in the draft are passed along to be left out, so adding one also changes
    // this row and its key.
    const QList<const Ogretmen*> onerilen = onerilenOgretmenler(o, _d.ad, _d.ogretmenler);
    QStringList oneriAnahtari;
    for (const Ogretmen* t : onerilen) oneriAnahtari << t->id;
    oneriler_->yenile(oneriAnahtari.join(u','), [this, &o, onerilen]() -> QWidget* {
        if (onerilen.isEmpty()) return nullptr;
        // Those with the fewest hours come first; the ones past the row's end are left to the picker.
        auto* kutu = akisKutusu();
        static_cast<AkisDuzeni*>(kutu->layout())->setTekSatir(true);
        kutu->layout()->addWidget(renkliYazi(QStringLiteral("Öneri:"), "soluk", 12.5, QFont::Normal, kutu));
        for (const Ogretmen* t : onerilen) {
            auto* c = new Cip(Cip::Tur::eylem,
                              QStringLiteral("%1 (%2 saat)").arg(t->ad).arg(o.ogretmenSaati(t->id)), kutu);
            c->setObjectName(QStringLiteral("oneri-") + t->id);
            c->setSimge(Simge::ekle);
            connect(c, &Cip::clicked, this, [this, id = t->id] { ogretmenEkle(id); });
            kutu->layout()->addWidget(c);
        }
        return kutu;
    });

    birlesikAltYazi_->setText(_d.siniflar.size() >= 2
                                  ? QStringLiteral("Birlikte: ") + siniflar
                                  : QStringLiteral("Ör. iki şubenin birlikte girdiği seçmeli ders"));
    // The class id is what follows the prefix in the object name: "sinif-12" gives "12".
    for (Cip* c : sinifCipleri_)
        c->setChecked(_d.siniflar.contains(c->objectName().mid(QStringLiteral("sinif-").size())));

    // The confirm action is set again after each change, and an empty one takes its place while
    // the draft is not valid.
    if (gecerli())
        setOnayla([this] { _kaydet(); });
    else
        setOnayla({});
}

// Tidies the draft before it is stored. The abbreviation is taken from the field, trimmed and put
// in capitals, so " mat " becomes "MAT", and an empty one is made from the trimmed name.
void DersPenceresi::_kaydet() {
    _d.ad = _d.ad.trimmed();
    const QString kisa = trBuyuk(kisaAlani_->text().trimmed());
    _d.kisa = kisa.isEmpty() ? dersKisaAdi(_d.ad) : kisa;
    // The draft was changed just above, so it is checked once more before the school is touched.
    if (!gecerli()) return;
    // A lesson with the same id is replaced where it stands, which keeps the order of the list. If
    // none is found, the lesson is new and goes to the end.
    durum_->degistir([d = _d](Okul& okul) {
        for (Ders& mevcut : okul.dersler)
            if (mevcut.id == d.id) {
                mevcut = d;
                return;
            }
        okul.dersler.append(d);
    });
    // Closing comes last, so the id handed back belongs to a lesson that has already been passed
    // to the school.
    rotayiKapat(this, _d.id);
}

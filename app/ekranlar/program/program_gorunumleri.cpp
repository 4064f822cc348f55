/*
 * Shows a school's timetable in four views, a weekly table for one class or one teacher and a
 * sheet for all classes or all teachers, and lets lessons be moved and pinned by hand. Everything
 * on screen goes through yenile, which returns early if nothing it depends on has changed, builds
 * the widgets anew through kur only when their structure differs, and otherwise has guncelle
 * refresh them in place. Choices made in the tools reach it through secimDegisti. Moves and pins
 * are written to the shared edit state, whose change counter is part of the key that yenile
 * compares.
 */
#include "ekranlar/program/program_gorunumleri.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/ad_siniri.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/cip.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "tema/stil_sayfasi.h"
#include "veri/anahtarlar.h"
#include "veri/gorunur_bas.h"
#include "veri/metin.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_ogretmenler.h"
#include "veri/sirali_siniflar.h"

namespace {

constexpr int enGenis = 1100;
constexpr int gorunurPay = 8;  // room kept above the tools and under the table when the page scrolls to them

const QString kisaIpucu = QStringLiteral("Dersi tutup başka bir saate sürükleyin; yeşil yerler uygun.");
const QString tamIpucu = QStringLiteral(
    "Dersi tutup başka bir saate sürükleyin; yeşil yerler uygun. Dolu bir yere bırakırsanız iki ders yer "
    "değiştirir. Taşıdığınız ders kendiliğinden sabitlenir (raptiye); yeniden dağıtınca yerinde kalır. "
    "Klavyeyle: oklarla derse gelin, Boşluk ile tutun, oklarla taşıyıp Enter ile bırakın (Esc vazgeçer); S "
    "dersi sabitler ya da sabitlemeyi kaldırır.");

// A lesson counts as pinned only where it stands: a pin stored under its key for a different cell
// gives false, as does no pin at all.
bool sabitMi(const Okul& okul, const tevrine_motor::Yerlesim& y) {
    const int* hucre = okul.sabitler.bul(sabitAnahtari(y));
    return hucre && *hucre == hucreKodu(y.gun, y.saat);
}

// The item of `kimlikler` whose id is `secili`, else the first; -1 for no items.
int secilen(const QStringList& kimlikler, const std::optional<QString>& secili) {
    if (kimlikler.isEmpty()) return -1;
    // A remembered id that is no longer in the list gives -1 here and falls back to the first
    // item, so a view with items always has one selected.
    const int sira = secili ? int(kimlikler.indexOf(*secili)) : -1;
    return sira < 0 ? 0 : sira;
}

// A view at most `enGenis` wide, centred.
QWidget* ortada(QWidget* icerik) {
    auto* kutu = new QWidget;
    auto* satir = new QHBoxLayout(kutu);
    satir->setContentsMargins(0, 0, 0, 0);
    // The limit sits on the content while the outer box takes the full width, and the layout
    // splits the rest evenly: in a page 1500 wide, 200 is left on each side.
    icerik->setMaximumWidth(enGenis);
    satir->addWidget(icerik, 1);
    return kutu;
}

// Adding to the card's layout makes the card the parent of the content. haftayiGoster relies on
// that when it takes the table's parent as the card whose foot must show.
QFrame* kartIcinde(QWidget* icerik) {
    QFrame* k = kart();
    auto* duzen = new QVBoxLayout(k);
    duzen->setContentsMargins(12, 12, 12, 12);
    duzen->addWidget(icerik);
    return k;
}

// One lesson of the class under its table: painted on the lesson's colour, so the many of a class
// need no style sheet of their own.
class DersKutusu : public QWidget {
public:
    DersKutusu(QString metin, QString kisa, QWidget* ebeveyn)
        : QWidget(ebeveyn), metin_(std::move(metin)), kisa_(std::move(kisa)) {
        // Maximum lets the box shrink below its hint but not grow past it, so a short lesson stays
        // as narrow as its text and a long one can be cut.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        setProperty("ad", metin_);
    }

    QString metin() const { return metin_; }
    // Measured once for the font it has: a layout asks often, and a long name costs to measure.
    QSize sizeHint() const override {
        if (!boyut_.isValid()) {
            const QFontMetrics olcu(yazi());
            // The fractional width is rounded up, since a box even a part of a pixel too narrow
            // would cut its last letters: 100.3 becomes 101, and with the padding on both sides
            // 123.
            const int genislik = int(std::ceil(QFontMetricsF(yazi()).horizontalAdvance(metin_)));
            boyut_ = {genislik + 2 * yatayPay, olcu.height() + 2 * dikeyPay};
        }
        return boyut_;
    }
    // A line longer than the row, as long stored names make it, is cut with "…" rather than widen the
    // page.
    QSize minimumSizeHint() const override {
        // The floor is room for the ellipsis alone, but never more than the hint, so a very short
        // text does not get a minimum larger than its natural size.
        const int enAz = QFontMetrics(yazi()).horizontalAdvance(u'…') + 2 * yatayPay;
        return {std::min(sizeHint().width(), enAz), sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        // The colour is chosen by the short name, not by the text shown.
        ressam.setBrush(palet().ders(kisa_));
        ressam.drawRoundedRect(QRectF(rect()), 8, 8);
        ressam.setFont(yazi());
        ressam.setPen(palet().yazi);
        const QString kesik = gorunen();
        ressam.drawText(rect().adjusted(yatayPay, dikeyPay, -yatayPay, -dikeyPay),
                        Qt::AlignLeft | Qt::AlignVCenter, kesik);
        // The tooltip is set here as well as on resize, because a font change can alter what is
        // cut while the width stays the same.
        kesikIpucu(this, metin_, kesik);
    }

    void resizeEvent(QResizeEvent* olay) override {
        QWidget::resizeEvent(olay);
        kesikIpucu(this, metin_, gorunen());
    }

    void changeEvent(QEvent* olay) override {
        // The measured size is dropped before the base class handles the event, since that asks
        // the layout to measure again and the old size would be handed out.
        if (olay->type() == QEvent::FontChange) boyut_ = QSize();
        QWidget::changeEvent(olay);
    }

private:
    static constexpr int yatayPay = 11;
    static constexpr int dikeyPay = 4;

    // Measuring, cutting and painting all take the font from here. If one of them used the
    // widget's own font, the size would no longer fit the text drawn.
    QFont yazi() const {
        QFont f = font();
        f.setPixelSize(12);
        return f;
    }
    // The text is cut only when the box is narrower than its hint. With a hint of 200 and a width
    // of 150, the text gets 128 after the padding.
    QString gorunen() const {
        return width() < sizeHint().width() ? kisalt(QFontMetrics(yazi()), metin_, width() - 2 * yatayPay)
                                            : metin_;
    }

    QString metin_;
    QString kisa_;
    // An invalid size means not yet measured. It is mutable because sizeHint is const and fills it
    // on first use.
    mutable QSize boyut_;
};

// The short name selects the colour of the box and the text is the whole line shown in it.
struct AciklamaOgesi {
    QString kisa;
    QString metin;
};

// The class's lessons, longest first: short name, name, teachers and weekly hours.
QList<AciklamaOgesi> aciklamaOgeleri(const Okul& okul, const QString& sinifId) {
    QList<Ders> dersler = okul.sinifDersleri(sinifId);
    // The sort is stable, so lessons with equal hours keep the order the school gives them and the
    // boxes do not trade places between refreshes.
    std::stable_sort(dersler.begin(), dersler.end(),
                     [](const Ders& a, const Ders& b) { return a.saat() > b.saat(); });
    QList<AciklamaOgesi> ogeler;
    for (const Ders& d : dersler) {
        QStringList ogretmenler;
        for (const QString& id : d.ogretmenler) {
            // A teacher id that the school does not know shows as "?" instead of being left out,
            // so the number of teachers on the line stays right.
            const Ogretmen* o = okul.ogretmen(id);
            ogretmenler << (o ? gorunurBas(o->ad, enUzunAd) : QStringLiteral("?"));
        }
        // One line holds several names: each shows at most the longest head a form takes.
        ogeler.append({d.kisa, QStringLiteral("%1  %2 · %3 · %4 saat")
                                   .arg(gorunurBas(d.kisa, enUzunAd), gorunurBas(d.ad, enUzunAd),
                                        ogretmenler.join(QStringLiteral(", ")))
                                   .arg(d.saat())});
    }
    return ogeler;
}

QWidget* dersAciklamasi(const QList<AciklamaOgesi>& ogeler) {
    auto* aciklama = new QWidget;
    aciklama->setObjectName(QStringLiteral("dersAciklamasi"));
    auto* akis = new AkisDuzeni(aciklama, 8, 8);
    for (const AciklamaOgesi& o : ogeler) akis->addWidget(new DersKutusu(o.metin, o.kisa, aciklama));
    return aciklama;
}

// A label held as plain data, not yet a widget. guncelle makes a key from these values, so the row
// need be built only when one of them differs.
struct EtiketBilgisi {
    QString metin;
    std::optional<QColor> renk;
    std::optional<Simge> simge;
};

// What the teacher view tells above the table: branch, hours, days, gaps and the free-day wish.
QList<EtiketBilgisi> ogretmenEtiketleri(const Okul& okul, const Ogretmen& ogretmen,
                                        const OgretmenOzeti& ozet) {
    QList<EtiketBilgisi> ogeler;
    if (!ogretmen.brans.isEmpty()) ogeler.append({ogretmen.brans, std::nullopt, std::nullopt});
    ogeler.append(
        {QStringLiteral("%1 saat ders").arg(okul.ogretmenSaati(ogretmen.id)), std::nullopt, Simge::kitap});
    ogeler.append({QStringLiteral("haftada %1 gün geliyor").arg(ozet.gun), std::nullopt, Simge::takvim});
    // The warning colour starts at four gaps: 3 gives a plain label, 4 a coloured one.
    ogeler.append({QStringLiteral("%1 boş saat").arg(ozet.bosSaat),
                   ozet.bosSaat >= 4 ? std::optional<QColor>(palet().dikkat) : std::nullopt,
                   Simge::kumSaati});
    if (ogretmen.bosGunIster) {
        // The wish counts as met when at least one school day is left without lessons. In a
        // five-day week, 4 days of coming meets it and 5 does not. A teacher without the wish gets
        // no such label.
        const bool verildi = ozet.gun < okul.gunSayisi;
        ogeler.append(
            {verildi ? QStringLiteral("boş gün isteği karşılandı") : QStringLiteral("boş gün verilemedi"),
             verildi ? palet().basari : palet().dikkat, Simge::gunes});
    }
    return ogeler;
}

QWidget* etiketSatiri(const QList<EtiketBilgisi>& ogeler) {
    auto* etiketler = new QWidget;
    etiketler->setObjectName(QStringLiteral("ogretmenEtiketleri"));
    auto* akis = new AkisDuzeni(etiketler, 8, 6);
    for (const EtiketBilgisi& o : ogeler) akis->addWidget(new Etiket(o.metin, o.renk, o.simge));
    return etiketler;
}

}  // namespace

ProgramGorunumleri::ProgramGorunumleri(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(std::move(durum)) {
    setObjectName(QStringLiteral("programGorunumleri"));
    // The layout has to exist before yenile runs, which adds the content to it.
    duzen_ = new QVBoxLayout(this);
    duzen_->setContentsMargins(0, 0, 0, 0);
    yenile();
}

// The chip's state alone does not allow editing: the timetable must also match the school's data
// and no distribution may be running. The flag is kept meanwhile, so editing comes back by itself
// once both hold again.
bool ProgramGorunumleri::duzenlemeEtkin() const {
    return elleDuzenleme_ && !durum_->programEski() && !durum_->dagitimBaslangici();
}

// May be called as often as wanted, since an unchanged key ends it at once. With 12 changes, 3
// selections, no distribution running and the palette flag set, the key is "12/3/0/1". Anything
// new that the views come to depend on has to enter this key, or its changes stay unseen.
void ProgramGorunumleri::yenile() {
    const QString anahtar = QStringLiteral("%1/%2/%3/%4")
                                .arg(durum_->degisiklikSayaci())
                                .arg(secimSayaci_)
                                .arg(durum_->dagitimBaslangici().has_value())
                                .arg(palet().koyu);
    if (anahtar == sonAnahtar_ && icerik_) return;
    sonAnahtar_ = anahtar;
    const Okul& okul = durum_->okul();
    if (!okul.program) {
        // Without a timetable an empty widget takes the place of the views. Clearing the structure
        // key forces a full build when a timetable arrives, and kur then replaces the pointers to
        // the discarded widgets before guncelle reads them.
        eskiyiBirak(icerik_);
        icerik_ = new QWidget(this);
        duzen_->addWidget(icerik_);
        yapiAnahtari_.clear();
        dizin_.reset();
        return;
    }
    // The new index stays local until the end. The previous one in dizin_ therefore outlives the
    // step in which the widgets are given their cells from the new one.
    auto dizin = std::make_unique<const ProgramDizini>(okul, *okul.program);
    liste_ = listeyiKur();
    // Only the class and teacher views have a list to pick from. Whether it is empty belongs to
    // the structure, as an empty view holds no table: adding the first class turns that part from
    // 1 to 0 and brings a rebuild.
    const bool listeli = gorunum_ == Gorunum::sinif || gorunum_ == Gorunum::ogretmen;
    const QString yapi = QStringLiteral("%1/%2/%3")
                             .arg(int(gorunum_))
                             .arg(palet().koyu)
                             .arg(listeli && liste_.kimlikler.isEmpty());
    const bool yeni = yapi != yapiAnahtari_;
    if (yeni) {
        kur(*dizin);
        yapiAnahtari_ = yapi;
    }
    // This runs after a fresh build too, because kur leaves the navigator, the edit bar and the
    // information area empty for it to fill.
    guncelle(*dizin, yeni);
    dizin_ = std::move(dizin);
}

// A choice of view, class or editing does not change the school, so the change counter stays the
// same. This separate counter makes the key differ; without it yenile would return early and the
// choice would not show.
void ProgramGorunumleri::secimDegisti() {
    ++secimSayaci_;
    yenile();
}

ProgramGorunumleri::Liste ProgramGorunumleri::listeyiKur() const {
    const Okul& okul = durum_->okul();
    // Names and ids are filled in pairs, so one index serves both lists. For the two sheets both
    // stay empty.
    Liste l;
    // The drop-down measures every entry whenever it is styled: a name longer than any a form takes
    // shows its head.
    if (gorunum_ == Gorunum::sinif)
        for (const Sinif& s : siraliSiniflar(okul))
            l.adlar << gorunurBas(s.ad, enUzunAd), l.kimlikler << s.id;
    else if (gorunum_ == Gorunum::ogretmen)
        for (const Ogretmen& o : siraliOgretmenler(okul))
            l.adlar << gorunurBas(o.ad, enUzunAd), l.kimlikler << o.id;
    return l;
}

// Class and teacher choices are remembered apart, so going to the other view and back keeps each.
// The result is -1 for an empty list and must not be used as an index then.
int ProgramGorunumleri::secili(const Liste& liste) const {
    return secilen(liste.kimlikler, gorunum_ == Gorunum::sinif ? seciliSinif_ : seciliOgretmen_);
}

void ProgramGorunumleri::kur(const ProgramDizini& dizin) {
    // Another view picked builds the tools anew under the focus: it stays on the same control.
    const std::optional<OdakYeri> odak = icindekiOdak(icerik_);
    // The focus is parked on this widget before the old tools go, so that Qt does not pass it to
    // some other control while they are being removed.
    if (odak) setFocus(Qt::OtherFocusReason);
    eskiyiBirak(icerik_);
    // guncelle reads these pointers to learn which parts the current view has, so each must be
    // null unless the build below sets it. A sheet, for instance, leaves the weekly table null.
    elleDuzenleCipi_ = nullptr;
    gezginListesi_ = nullptr;
    onceki_ = sonraki_ = nullptr;
    // The new drop-down starts empty. An old key that still matched would keep gezginiGuncelle
    // from filling it.
    gezginAnahtari_.clear();
    bilgiBolgesi_ = nullptr;
    tablo_ = nullptr;
    carsaf_ = nullptr;
    icerik_ = new QWidget(this);
    auto* sutun = new QVBoxLayout(icerik_);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(12);
    sutun->addWidget(aracCubugu(liste_));
    duzenlemeBolgesi_ = new YenilenenBolge;
    sutun->addWidget(duzenlemeBolgesi_);
    sutun->addWidget(gorunumAlani(dizin, liste_.kimlikler.isEmpty()), 1);
    duzen_->addWidget(icerik_);
    // The focus can be restored only now, when the control that replaces the old one exists inside
    // the new content.
    if (odak) odagiYerineKoy(icerik_, *odak);
}

// Brings the existing widgets up to date. The flag tells that kur has just made the table or sheet
// from this same index, so those two are not filled a second time.
void ProgramGorunumleri::guncelle(const ProgramDizini& dizin, bool yeniKuruldu) {
    const Okul& okul = durum_->okul();
    const Liste& l = liste_;
    if (gezginListesi_) gezginiGuncelle(l);
    if (elleDuzenleCipi_) {
        // Setting the state a button already has emits nothing, so in the usual case this does not
        // run the toggled handler.
        elleDuzenleCipi_->setChecked(elleDuzenleme_);
        const bool eski = durum_->programEski();
        // The chip is off under the same two conditions that suspend editing in duzenlemeEtkin,
        // but it stays checked, so the user sees that the mode will return.
        elleDuzenleCipi_->setEnabled(!eski && !durum_->dagitimBaslangici());
        elleDuzenleCipi_->setToolTip(eski ? QStringLiteral("Bilgiler değişti; önce yeniden dağıtın")
                                          : QStringLiteral("Dersleri sürükleyip başka saate taşıyın"));
    }
    const bool etkin = duzenlemeEtkin();
    // The key holds the two things the bar's buttons depend on: with undo available and three pins
    // it is "1/3". When editing is not in effect the key is empty and the builder gives no widget,
    // which hides the area below.
    duzenlemeBolgesi_->yenile(
        etkin ? QStringLiteral("%1/%2").arg(durum_->geriAlinabilir()).arg(okul.sabitler.boyut()) : QString(),
        [this, etkin] { return etkin ? duzenlemeCubugu() : nullptr; });
    duzenlemeBolgesi_->setVisible(duzenlemeBolgesi_->icerik() != nullptr);
    // The bar is built anew after the table: its buttons come after the chip, before the blocks below.
    if (QWidget* cubuk = duzenlemeBolgesi_->icerik(); cubuk && elleDuzenleCipi_) {
        QWidget* onceki = elleDuzenleCipi_;
        for (QPushButton* d : cubuk->findChildren<QPushButton*>()) {
            QWidget::setTabOrder(onceki, d);
            onceki = d;
        }
    }
    // The selected cells need a non-empty list. That holds here: a list that has become empty
    // changes the structure key, so the rebuild has already dropped the table.
    if (tablo_ && !yeniKuruldu)
        tablo_->ayarla(okul, seciliHucreler(dizin), gorunum_ == Gorunum::ogretmen, tabloDuzeni(), sabitMi());
    if (tablo_ && !l.kimlikler.isEmpty()) tablo_->setKimin(l.adlar[secili(l)]);
    if (carsaf_ && !yeniKuruldu) {
        const bool ogretmenMi = gorunum_ == Gorunum::ogretmenCarsafi;
        carsaf_->ayarla(okul, carsafSatirlari(ogretmenMi, dizin), ogretmenMi);
    }
    // The sheets have no information area, and without items there is no selected id to look up.
    if (!bilgiBolgesi_ || l.kimlikler.isEmpty()) return;
    const QString id = l.kimlikler[secili(l)];
    if (gorunum_ == Gorunum::sinif) {
        const QList<AciklamaOgesi> ogeler = aciklamaOgeleri(okul, id);
        QString anahtar;
        for (const AciklamaOgesi& o : ogeler) anahtar += o.kisa + u'\t' + o.metin + u'\n';
        // The builder refers to a local list, so it may run only during this call and must not be
        // kept for later.
        bilgiBolgesi_->yenile(anahtar, [&ogeler] { return dersAciklamasi(ogeler); });
    } else {
        // The teacher is dereferenced without a test because the id comes from the list that
        // yenile has just made from the same school.
        const QList<EtiketBilgisi> ogeler =
            ogretmenEtiketleri(okul, *okul.ogretmen(id), dizin.ogretmenOzeti(id));
        QString anahtar;
        // Text, colour and symbol all enter the key, so a label that changes only its colour is
        // still drawn anew. A plain branch label adds its text, an empty colour and -1 for no
        // symbol.
        for (const EtiketBilgisi& o : ogeler)
            anahtar += QStringLiteral("%1\t%2\t%3\n")
                           .arg(o.metin, o.renk ? o.renk->name() : QString())
                           .arg(o.simge ? int(*o.simge) : -1);
        bilgiBolgesi_->yenile(anahtar, [&ogeler] { return etiketSatiri(ogeler); });
    }
}

QWidget* ProgramGorunumleri::aracCubugu(const Liste& liste) {
    auto* cubuk = new QWidget;
    cubuk->setObjectName(QStringLiteral("gorunumAraclari"));
    auto* akis = new AkisDuzeni(cubuk, 12, 8);
    // The order of these captions must follow the order of the Gorunum values, because the index
    // is cast to the enum and back without a table between them.
    auto* secici = new BolumluDugme({QStringLiteral("Sınıf"), QStringLiteral("Öğretmen"),
                                     QStringLiteral("Sınıf çarşafı"), QStringLiteral("Öğretmen çarşafı")},
                                    cubuk);
    secici->setObjectName(QStringLiteral("gorunumSecici"));
    secici->setSecili(static_cast<int>(gorunum_));
    tanitimHedefiYap(secici, QStringLiteral("gorunumler"));
    // A new pick leads to kur, which replaces the very bar this signal came from. Nothing of the
    // old bar may be used after secimDegisti.
    connect(secici, &BolumluDugme::secildi, this, [this](int sira) {
        gorunum_ = static_cast<Gorunum>(sira);
        secimDegisti();
    });
    akis->addWidget(secici);
    if (gorunum_ == Gorunum::sinif || gorunum_ == Gorunum::ogretmen) {
        akis->addWidget(gezgin(liste));
        auto* cip = new Cip(Cip::Tur::suzgec, QStringLiteral("Elle düzenle"), cubuk);
        cip->setObjectName(QStringLiteral("elleDuzenle"));
        cip->setSimge(Simge::el);
        cip->setCheckable(true);
        // The state is set before the signal is connected; otherwise building the bar while
        // editing is on would count as a click and start another refresh.
        cip->setChecked(elleDuzenleme_);
        tanitimHedefiYap(cip, QStringLiteral("elleDuzenle"));
        connect(cip, &QAbstractButton::toggled, this, [this](bool acik) {
            elleDuzenleme_ = acik;
            secimDegisti();
            // Scrolling comes after the refresh, which puts the edit bar in place, and only when
            // the mode is switched on.
            if (acik) haftayiGoster();
        });
        akis->addWidget(cip);
        elleDuzenleCipi_ = cip;
    }
    return cubuk;
}

// With nothing to pick, the row stays empty and gezginListesi_ stays null, which is how guncelle
// knows to leave the navigator alone.
QWidget* ProgramGorunumleri::gezgin(const Liste& liste) {
    auto* satir = new QWidget;
    satir->setObjectName(QStringLiteral("gezgin"));
    if (liste.kimlikler.isEmpty()) return satir;
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    onceki_ = simgeDugmesi(Simge::solOk, QStringLiteral("Önceki"), satir);
    onceki_->setObjectName(QStringLiteral("onceki"));
    // The index is read at the click, so the step starts from whatever is selected then and not
    // from the item shown when the button was made.
    connect(onceki_, &QToolButton::clicked, this,
            [this] { gezgindenSec(gezginListesi_->currentIndex() - 1); });
    gezginListesi_ = new AcilirListe(satir);
    gezginListesi_->setObjectName(QStringLiteral("gezginListesi"));
    // QComboBox emits activated only for a choice by the user. gezginiGuncelle can therefore set
    // the index in code without starting another selection.
    connect(gezginListesi_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0) gezgindenSec(i);
    });
    sonraki_ = simgeDugmesi(Simge::sagOk, QStringLiteral("Sonraki"), satir);
    sonraki_->setObjectName(QStringLiteral("sonraki"));
    connect(sonraki_, &QToolButton::clicked, this,
            [this] { gezgindenSec(gezginListesi_->currentIndex() + 1); });
    duzen->addWidget(onceki_);
    duzen->addWidget(gezginListesi_);
    duzen->addWidget(sonraki_);
    return satir;
}

// The entries are replaced only when a name or id has changed; on other refreshes only the index
// and the two arrows are set. Each entry carries its id as data for gezgindenSec.
void ProgramGorunumleri::gezginiGuncelle(const Liste& liste) {
    const QString anahtar = liste.adlar.join(u'\n') + u'\t' + liste.kimlikler.join(u'\n');
    if (anahtar != gezginAnahtari_) {
        gezginAnahtari_ = anahtar;
        gezginListesi_->clear();
        for (int i = 0; i < liste.adlar.size(); ++i)
            gezginListesi_->addItem(liste.adlar[i], liste.kimlikler[i]);
    }
    const int sira = secili(liste);
    gezginListesi_->setCurrentIndex(sira);
    // The arrows stop at the ends: of three items, index 0 disables the back arrow and index 2 the
    // forward one. A single item disables both.
    onceki_->setEnabled(sira > 0);
    sonraki_->setEnabled(sira < liste.adlar.size() - 1);
}

// Both arrows pass their target unchecked, one below or above the current index, so this test is
// what turns away -1 and the count itself.
void ProgramGorunumleri::gezgindenSec(int sira) {
    if (sira < 0 || sira >= gezginListesi_->count()) return;
    // The id is remembered, not the position, so the same class or teacher stays selected when a
    // rename or an addition changes the order.
    const QString id = gezginListesi_->itemData(sira).toString();
    (gorunum_ == Gorunum::sinif ? seciliSinif_ : seciliOgretmen_) = id;
    secimDegisti();
}

QWidget* ProgramGorunumleri::duzenlemeCubugu() {
    auto* cubuk = new QFrame;
    cubuk->setObjectName(QStringLiteral("duzenlemeCubugu"));
    rolVer(cubuk, "duzenlemeCubugu");
    auto* satir = new QHBoxLayout(cubuk);
    satir->setContentsMargins(12, 8, 12, 8);
    // The hint and the refusal of the card's target share one place, and both keep their room while
    // hidden: the bar keeps the taller one's height, so the table under the card does not move. The
    // place holds two lines, so a refusal that wraps does not move it either.
    auto* metinler = new QGridLayout;
    // Makes one message, a symbol with its text, and lays it in grid cell 0,0. Both messages go to
    // that same cell, so only one of them may be visible at a time.
    const auto parca = [cubuk, metinler](const char* ad, Simge simge, RenkKaynagi renk, QLabel* yazi) {
        auto* p = new QWidget(cubuk);
        p->setObjectName(QString::fromLatin1(ad));
        auto* duzen = new QHBoxLayout(p);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->addWidget(new SimgeGorunumu(simge, std::move(renk), 20, p), 0, Qt::AlignTop);
        // The label arrives without a parent; from here on the message part owns it.
        yazi->setParent(p);
        yazi->setWordWrap(true);
        duzen->addWidget(yazi, 1);
        yeriniTut(p);
        metinler->addWidget(p, 0, 0, Qt::AlignVCenter);
        return p;
    };
    // The hint is one line until asked for the rest: the week below needs the room on a small screen.
    QLabel* ipucu = yaziEtiketi(ipucuAcik_ ? tamIpucu : kisaIpucu, YaziTuru::govde);
    ipucu->setObjectName(QStringLiteral("ipucuYazisi"));
    ipucu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    parca(
        "duzenlemeIpucu", Simge::bilgi, [] { return palet().basari; }, ipucu);
    auto* engel = yaziEtiketi(QString(), YaziTuru::normal);
    engel->setProperty("yazi", "hata");
    engel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QWidget* engelParcasi = parca(
        "tasimaEngeli", Simge::uyari, [] { return palet().hata; }, engel);
    // The bar starts with the hint. hedefNedeniniGoster swaps the two messages as the dragged card
    // moves.
    engelParcasi->hide();
    // At a line spacing of 15 the row is kept at least 30 high, even when both texts fit on one
    // line.
    metinler->setRowMinimumHeight(0, 2 * engel->fontMetrics().lineSpacing());
    satir->addLayout(metinler, 1);
    auto* ayrinti =
        dugme(DugmeTuru::metin, ipucuAcik_ ? QStringLiteral("Daha az") : QStringLiteral("Ayrıntılar"),
              std::nullopt, cubuk);
    ayrinti->setObjectName(QStringLiteral("ipucuAyrintisi"));
    // The texts are changed in place, as the open state is not part of the key that rebuilds the
    // bar. The flag belongs to the view, so a bar built later opens the way the user left it.
    connect(ayrinti, &QPushButton::clicked, this, [this, ipucu, ayrinti] {
        ipucuAcik_ = !ipucuAcik_;
        ipucu->setText(ipucuAcik_ ? tamIpucu : kisaIpucu);
        ayrinti->setText(ipucuAcik_ ? QStringLiteral("Daha az") : QStringLiteral("Ayrıntılar"));
    });
    satir->addWidget(ayrinti);
    // Both buttons keep their room while hidden: the hint wraps the same way whether they show or
    // not, so the bar, and the table under it, stay where they are when they appear.
    const auto yerTutan = [](QPushButton* d, bool gorunur) {
        yeriniTut(d);
        d->setVisible(gorunur);
    };
    auto* geriAl = dugme(DugmeTuru::metin, QStringLiteral("Geri al"), Simge::geriAl, cubuk);
    geriAl->setObjectName(QStringLiteral("duzenlemeGeriAl"));
    connect(geriAl, &QPushButton::clicked, this, [this] { durum_->geriAl(); });
    satir->addWidget(geriAl);
    yerTutan(geriAl, durum_->geriAlinabilir());
    // The count is taken once, for the caption, the width and the visibility. That is enough
    // because the pin count is in the bar's key, so a different count brings a new bar.
    const int sabit = int(durum_->okul().sabitler.boyut());
    auto* kaldir =
        dugme(DugmeTuru::metin, QStringLiteral("Sabitleri kaldır (%1)").arg(sabit), std::nullopt, cubuk);
    kaldir->setObjectName(QStringLiteral("sabitleriKaldir"));
    // Room for a count of three digits, so that a growing count does not move the hint either.
    kaldir->setMinimumWidth(kaldir->sizeHint().width() +
                            kaldir->fontMetrics().horizontalAdvance(QStringLiteral("000")) -
                            kaldir->fontMetrics().horizontalAdvance(QString::number(sabit)));
    // Only the pins are emptied; the lessons stay in their cells.
    connect(kaldir, &QPushButton::clicked, this,
            [this] { durum_->degistir([](Okul& o) { o.sabitler.temizle(); }); });
    satir->addWidget(kaldir);
    yerTutan(kaldir, sabit > 0);
    return cubuk;
}

// Only the class and teacher views look at the empty flag; a sheet is built even when it has no
// rows.
QWidget* ProgramGorunumleri::gorunumAlani(const ProgramDizini& dizin, bool bos) {
    switch (gorunum_) {
        case Gorunum::sinif:
            return sinifGorunumu(dizin, bos);
        case Gorunum::ogretmen:
            return ogretmenGorunumu(dizin, bos);
        case Gorunum::sinifCarsafi:
            return carsaf(false, dizin);
        case Gorunum::ogretmenCarsafi:
            return carsaf(true, dizin);
    }
    return new QWidget;
}

// Needs a non-empty list, as the selected index is -1 otherwise. The result refers into the index
// passed in, so it is good only as long as that index lives.
const HucreHaritasi& ProgramGorunumleri::seciliHucreler(const ProgramDizini& dizin) const {
    const QString& id = liste_.kimlikler[secili(liste_)];
    return gorunum_ == Gorunum::sinif ? dizin.sinif(id) : dizin.ogretmen(id);
}

// The edit hooks of the weekly table while editing is in effect.
std::optional<TabloDuzeni> ProgramGorunumleri::tabloDuzeni() {
    // Without hooks the table gets no way to move or pin a lesson, so this test alone decides
    // whether it can be edited.
    if (!duzenlemeEtkin()) return std::nullopt;
    const Okul& okul = durum_->okul();
    // Dereferencing the timetable relies on yenile, which leaves before any table is built or
    // refreshed when the school has none.
    return TabloDuzeni{std::make_shared<ProgramDuzenleyici>(okul, *okul.program),
                       [this](int s, int g, int h) { tasi(s, g, h); },
                       [this](const tevrine_motor::Yerlesim& y) { sabitle(y); }};
}

// Shared by the class and teacher views. The table has no parent yet; the caller puts it in a card
// at once, which gives it an owner.
void ProgramGorunumleri::tabloKur(const ProgramDizini& dizin, bool sinifAdlariGoster) {
    tablo_ =
        new HaftalikTablo(durum_->okul(), seciliHucreler(dizin), sinifAdlariGoster, tabloDuzeni(), sabitMi());
    connect(tablo_, &HaftalikTablo::hedefNedeniDegisti, this, &ProgramGorunumleri::hedefNedeniniGoster);
}

// While the card is over a refused cell the bar tells the whole reason in place of the hint.
void ProgramGorunumleri::hedefNedeniniGoster(const QString& neden) {
    QWidget* cubuk = duzenlemeBolgesi_ ? duzenlemeBolgesi_->icerik() : nullptr;
    // No bar is there while editing is not in effect, and then there is no place to show a reason.
    if (!cubuk) return;
    // The parts are looked up by name because the bar may have been rebuilt since the last call.
    // The two names must match those given in duzenlemeCubugu, as the results are used without a
    // null test.
    auto* engel = cubuk->findChild<QWidget*>(QStringLiteral("tasimaEngeli"));
    engel->findChild<QLabel*>()->setText(neden);
    // An empty reason means the card is no longer over a refused cell, so the hint takes its place
    // again.
    engel->setVisible(!neden.isEmpty());
    cubuk->findChild<QWidget*>(QStringLiteral("duzenlemeIpucu"))->setVisible(neden.isEmpty());
}

// Hand editing wants the week in sight: the page scrolls down until the table's foot shows, but no
// further than brings the view's tools to the top, so the class picker and the chip stay in reach.
void ProgramGorunumleri::haftayiGoster() {
    // The work waits for the next turn of the event loop, after the click has been handled. With
    // this view as context, it is dropped if the view is gone by then.
    QTimer::singleShot(0, this, [this] {
        QScrollArea* alan = nullptr;
        // The nearest scroll area above is searched for at run time, so the view needs no
        // knowledge of the page that holds it. Without one, nothing scrolls.
        for (QWidget* w = parentWidget(); w && !alan; w = w->parentWidget())
            alan = qobject_cast<QScrollArea*>(w);
        if (!alan || !tablo_ || !icerik_ || !alan->widget()) return;
        // Waiting layout requests are carried out first; the positions read below would otherwise
        // be those from before the edit bar appeared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget* kart = tablo_->parentWidget();
        // With the tools at 300 this limit is 292. A card foot at 900 in a viewport of 500 asks
        // for 408, so the smaller 292 wins and the tools stay visible.
        const int ust = icerik_->mapTo(alan->widget(), QPoint(0, 0)).y() - gorunurPay;
        const int alt = kart->mapTo(alan->widget(), QPoint(0, kart->height())).y() + gorunurPay -
                        alan->viewport()->height();
        QScrollBar* cubuk = alan->verticalScrollBar();
        const int hedef = std::min(ust, alt);
        // The page moves down only: if it already stands at 350 and the target is 292, it stays.
        if (hedef > cubuk->value()) cubuk->setValue(hedef);
    });
}

SabitMi ProgramGorunumleri::sabitMi() const {
    // The function keeps its own copy of the school, so it does not see pins set later; guncelle
    // hands the table a new one at each refresh. The leading colons pick the free function, which
    // the member of the same name hides.
    return [okul = durum_->okul()](const tevrine_motor::Yerlesim& y) { return ::sabitMi(okul, y); };
}

QWidget* ProgramGorunumleri::sinifGorunumu(const ProgramDizini& dizin, bool bos) {
    auto* alan = new QWidget;
    alan->setObjectName(QStringLiteral("sinifGorunumu"));
    // The early return leaves the table and the information area null, and guncelle skips them for
    // that reason.
    if (bos) return alan;
    auto* sutun = new QVBoxLayout(alan);
    sutun->setContentsMargins(0, 0, 0, 0);
    tabloKur(dizin, false);
    sutun->addWidget(kartIcinde(tablo_));
    bilgiBolgesi_ = new YenilenenBolge;
    sutun->addWidget(bilgiBolgesi_);
    // The stretch takes up spare height, so the table and the lessons stay at the top.
    sutun->addStretch();
    return ortada(alan);
}

// Unlike the class view, this one puts the information above the table and has the cells show
// class names, since a teacher's lessons belong to different classes.
QWidget* ProgramGorunumleri::ogretmenGorunumu(const ProgramDizini& dizin, bool bos) {
    auto* alan = new QWidget;
    alan->setObjectName(QStringLiteral("ogretmenGorunumu"));
    if (bos) return alan;
    auto* sutun = new QVBoxLayout(alan);
    sutun->setContentsMargins(0, 0, 0, 0);
    bilgiBolgesi_ = new YenilenenBolge;
    sutun->addWidget(bilgiBolgesi_);
    tabloKur(dizin, true);
    sutun->addWidget(kartIcinde(tablo_));
    sutun->addStretch();
    return ortada(alan);
}

// Each row pairs a name with the cells the index holds for that id. Teachers go by a shortened
// form of their name, classes by their own.
QList<CarsafSatiri> ProgramGorunumleri::carsafSatirlari(bool ogretmenMi, const ProgramDizini& dizin) const {
    const Okul& okul = durum_->okul();
    QList<CarsafSatiri> satirlar;
    if (ogretmenMi) {
        for (const Ogretmen& o : siraliOgretmenler(okul))
            satirlar.append({gorunurBas(kisaKisiAdi(o.ad)), dizin.ogretmen(o.id)});
    } else {
        for (const Sinif& s : siraliSiniflar(okul)) satirlar.append({gorunurBas(s.ad), dizin.sinif(s.id)});
    }
    return satirlar;
}

QWidget* ProgramGorunumleri::carsaf(bool ogretmenMi, const ProgramDizini& dizin) {
    carsaf_ = new CarsafTablo(durum_->okul(), carsafSatirlari(ogretmenMi, dizin), ogretmenMi);
    carsaf_->setAccessibleName(ogretmenMi ? QStringLiteral("Öğretmen çarşafı")
                                          : QStringLiteral("Sınıf çarşafı"));
    // The floor keeps a sheet from being squeezed flat in a low window.
    carsaf_->setMinimumHeight(420);
    QFrame* k = kartIcinde(carsaf_);
    k->setObjectName(ogretmenMi ? QStringLiteral("ogretmenCarsafi") : QStringLiteral("sinifCarsafi"));
    return k;
}

// Carries out a drop: the lesson at this index in the timetable goes to the given day and hour. A
// move that ProgramDuzenleyici refuses leaves the school untouched and shows no message.
void ProgramGorunumleri::tasi(int sira, int gun, int saat) {
    const Okul& okul = durum_->okul();
    if (!okul.program) return;
    // A copy is needed because the change below overwrites the timetable in the school, while the
    // old places are still compared with the new ones.
    const KayitliProgram eski = *okul.program;
    const std::optional<KayitliProgram> yeni = ProgramDuzenleyici(okul, eski).uygula(sira, gun, saat);
    if (!yeni) return;
    const tevrine_motor::Yerlesim tasinan = yeni->yerlesim[sira];
    const Ders* ders = okul.ders(QString::fromStdString(tasinan.ders));
    // The name is read before the change, as the lesson pointer leads into the school that is
    // about to be edited.
    const QString ad = ders ? gorunurBas(ders->ad) : QStringLiteral("Ders");
    // The change may set off work that ends this view, so the message at the end is shown only if
    // the view is still there.
    QPointer<ProgramGorunumleri> bu(this);
    // The new timetable and its pins are written in one call, so no state lies between them in
    // which a lesson has moved but its pin still names the old cell.
    durum_->degistir([&](Okul& o) {
        o.program = *yeni;
        // The moved lesson is pinned at its new place whether or not it was pinned before.
        o.sabitler.ekle(sabitAnahtari(tasinan), hucreKodu(tasinan.gun, tasinan.saat));
        // Looks for other lessons that the move displaced, as in a swap. If the lesson that gave
        // up its cell was pinned, its pin follows it to the new cell; one without a pin gets none.
        for (size_t i = 0; i < yeni->yerlesim.size() && i < eski.yerlesim.size(); ++i) {
            if (int(i) == sira || yeni->yerlesim[i] == eski.yerlesim[i]) continue;
            const tevrine_motor::Yerlesim& ortak = yeni->yerlesim[i];
            if (o.sabitler.bul(sabitAnahtari(ortak)))
                o.sabitler.ekle(sabitAnahtari(ortak), hucreKodu(ortak.gun, ortak.saat));
        }
    });
    // Hours are counted from 0 inside and from 1 for the reader: hour 2 is announced as "3.
    // saate".
    if (bu) bildir(this, QStringLiteral("%1: %2 %3. saate taşındı.").arg(ad, gunAdi(gun)).arg(saat + 1));
}

// Switches the pin at the lesson's present cell. A pin there is removed; with no pin, or one that
// names another cell, the lesson is pinned where it stands.
void ProgramGorunumleri::sabitle(const tevrine_motor::Yerlesim& yerlesim) {
    const QString anahtar = sabitAnahtari(yerlesim);
    const int hucre = hucreKodu(yerlesim.gun, yerlesim.saat);
    durum_->degistir([&](Okul& o) {
        const int* var = o.sabitler.bul(anahtar);
        if (var && *var == hucre)
            o.sabitler.sil(anahtar);
        else
            o.sabitler.ekle(anahtar, hucre);
    });
}

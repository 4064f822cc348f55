/*
 * Shows the school's classes as cards grouped by level and opens the windows that add or change
 * them. Each refresh turns the school into plain card data, then compares keys at three depths:
 * the levels present for the whole body, the class ids for one level, and the shown values for one
 * card. Only the outermost part whose key differs is built anew, so a small edit leaves the rest
 * of the list and its scroll position alone. The card data is kept per level, because cards are
 * made lazily and read it at that moment, while a click looks the class up again by its id.
 */
#include "ekranlar/siniflar/siniflar_sayfasi.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <map>

#include "bilesenler/basilir_kart.h"
#include "bilesenler/boyali_yazi.h"
#include "bilesenler/doluluk_cubugu.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tembel_satirlar.h"
#include "ekranlar/siniflar/sinif_penceresi.h"
#include "ekranlar/siniflar/toplu_sinif_penceresi.h"
#include "tema/stil_sayfasi.h"
#include "tema/vurgu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_siniflar.h"

namespace {

constexpr int kartGenisligi = 188;

}  // namespace

// Joins the id with all the values the card shows; equal keys mean the card can stay. A value
// newly shown on the card must be added here too, or its change will not appear. The separator
// keeps neighbours apart: 1 and 23 hours would otherwise read the same as 12 and 3.
QString SinifKartiBilgisi::anahtar() const {
    return id + anahtarAyraci + ad + anahtarAyraci + altYazi + anahtarAyraci + QString::number(dersSaati) +
           anahtarAyraci + QString::number(acikSaat) + anahtarAyraci + (kapaliVar ? u'1' : u'0');
}

namespace {

// The card's small lines are 12.5 pixels high: a pixel size is whole, so the size is given in points
// at the resolution the line is drawn at.
void kucukYaziVer(QWidget* yazi) {
    QFont f = yazi->font();
    // A point is 1/72 inch, so at 96 dots per inch this gives 9.375 points, which is 12.5 pixels.
    f.setPointSizeF(12.5 * 72.0 / yazi->logicalDpiY());
    f.setWeight(QFont::Normal);
    yazi->setFont(f);
}

// The share of open hours already filled: the seed colour while hours are free, green when they
// match, red when the lessons do not fit.
DolulukCubugu* dolulukCubugu(int dersSaati, int acikSaat, QWidget* ebeveyn) {
    // 30 lessons in 40 open hours give 0.75 and the seed colour. With no open hours the share is 0
    // to avoid dividing by zero, and the colour still follows the comparison: 3 lessons in 0 hours
    // show red.
    const double oran = acikSaat > 0 ? double(dersSaati) / acikSaat : 0.0;
    const QColor renk = dersSaati > acikSaat    ? palet().hata
                        : dersSaati == acikSaat ? palet().basari
                                                : tohumVurgusu(VurguTuru::simge);
    return new DolulukCubugu(oran, renk, ebeveyn);
}

class SinifKarti : public BasilirKart {
public:
    SinifKarti(const SinifKartiBilgisi& bilgi, std::function<void()> onTap, QWidget* ebeveyn)
        : BasilirKart(std::move(onTap), ebeveyn) {
        setObjectName(QStringLiteral("sinifKarti-") + bilgi.id);
        setProperty("kart", true);
        setFixedWidth(kartGenisligi);
        auto* duzen = new QVBoxLayout(this);
        duzen->setContentsMargins(14, 12, 14, 12);
        duzen->setSpacing(0);

        auto* ust = new QHBoxLayout;
        ust->setSpacing(6);
        // Painted lines rather than labels: a label costs a style sheet match when it is made and
        // again when it is shown, and its text is laid out to be measured, on each of many cards.
        auto* ad = new BoyaliYazi(
            bilgi.ad, [] { return palet().yazi; }, 17, QFont::Bold, this);
        ad->setObjectName(QStringLiteral("sinifAdi"));
        ust->addWidget(ad, 1);
        if (bilgi.kapaliVar) {
            auto* simgesi = new SimgeGorunumu(
                Simge::doluGun, [] { return palet().solukYazi; }, 17, this);
            simgesi->setObjectName(QStringLiteral("kapaliSimgesi"));
            simgesi->setToolTip(QStringLiteral("Kapalı saati veya işletme günü var"));
            ust->addWidget(simgesi);
        }
        duzen->addLayout(ust);
        duzen->addSpacing(4);

        auto* alt = new BoyaliYazi(
            bilgi.altYazi, [] { return palet().solukYazi; }, 12, QFont::Normal, this);
        alt->setObjectName(QStringLiteral("sinifAltYazisi"));
        // Replaces the whole pixel size of 12 given to the constructor.
        kucukYaziVer(alt);
        duzen->addWidget(alt);
        duzen->addSpacing(10);
        duzen->addWidget(dolulukCubugu(bilgi.dersSaati, bilgi.acikSaat, this));
        duzen->addSpacing(5);

        // Turns red under the same condition as the bar, such as 32 lessons in 30 hours. The flag
        // is captured by value because bilgi is only borrowed during construction, while the
        // palette is read at each call.
        auto* saat = new BoyaliYazi(
            QStringLiteral("%1 / %2 saat ders").arg(bilgi.dersSaati).arg(bilgi.acikSaat),
            [asiri = bilgi.dersSaati > bilgi.acikSaat] { return asiri ? palet().hata : palet().solukYazi; },
            12, QFont::Normal, this);
        saat->setObjectName(QStringLiteral("sinifSaatleri"));
        kucukYaziVer(saat);
        duzen->addWidget(saat);
    }
};

// The cards of every level, in the page's order.
std::map<int, QList<SinifKartiBilgisi>> kartlar(const Okul& okul) {
    // The map keeps the levels ascending, and each list keeps the order of siraliSiniflar(). A
    // level without classes gets no entry, and so no heading.
    std::map<int, QList<SinifKartiBilgisi>> duzeyler;
    // Worked out once for all classes; a class missing from this table counts as 0 hours.
    const QHash<QString, int> saatler = okul.sinifSaatleri();
    for (const Sinif& s : siraliSiniflar(okul)) {
        // Stays null both for a class without an area and for a code the school does not know; the
        // small line then names the level instead.
        const Alan* alan = s.alan ? okul.alan(*s.alan) : nullptr;
        duzeyler[s.duzey].append(SinifKartiBilgisi{
            .id = s.id,
            .ad = s.ad,
            .altYazi = alan ? alan->ad : QStringLiteral("%1. sınıf").arg(s.duzey),
            .dersSaati = saatler.value(s.id),
            .acikSaat = okul.sinifAcikSaat(s),
            .kapaliVar = !s.kapali.empty() || !s.isletmeGunleri.empty(),
        });
    }
    return duzeyler;
}

}  // namespace

SiniflarSayfasi::SiniflarSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn)
    : BolumSayfasi(Bolum::siniflar, std::move(durum), std::move(git), false, ebeveyn) {
    QPushButton* toplu = dugme(DugmeTuru::cizgili, QStringLiteral("Toplu ekle"), Simge::listeyeEkle);
    toplu->setObjectName(QStringLiteral("topluEkle"));
    connect(toplu, &QPushButton::clicked, this, [this] { _topluEkle(); });
    QPushButton* ekle = dugme(DugmeTuru::dolu, QStringLiteral("Sınıf ekle"), Simge::ekle);
    ekle->setObjectName(QStringLiteral("sinifEkle"));
    connect(ekle, &QPushButton::clicked, this, [this] { _duzenle(); });
    govde()->addWidget(
        new SayfaBasligi(QStringLiteral("Sınıflar"),
                         QStringLiteral("Okuldaki bütün şubeleri ekleyin. \"Toplu ekle\" ile "
                                        "9-A'dan 9-F'ye kadar tek seferde oluşturabilirsiniz."),
                         {toplu, ekle}, this));
    govdeBolgesi_ = bolgeEkle(nullptr, 1);
    sonrakiAdim_ = bolgeEkle();
    // Comes last, because yenile() fills both regions and they must exist by then.
    ilkYenileme();
}

QWidget* SiniflarSayfasi::liste(const QList<int>& duzeyler) {
    auto* icerik = new QWidget;
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    // The old entries belong to the list being replaced. The new regions start empty and are
    // filled by the loop in yenile() that follows.
    duzeyBolgeleri_.clear();
    for (int duzey : duzeyler) {
        auto* bolge = new YenilenenBolge(icerik);
        duzen->addWidget(bolge);
        duzen->addSpacing(14);
        duzeyBolgeleri_.insert(duzey, bolge);
    }
    duzen->addStretch(1);
    // Born in the region that shows it: a tree moved into the page would be styled over again.
    auto* kaydirma = kaydirmaAlani(icerik, govdeBolgesi_);
    kaydirma->setObjectName(QStringLiteral("sinifListesi"));
    kaydirma_ = kaydirma;
    return kaydirma;
}

void SiniflarSayfasi::yenile() {
    const Okul& o = okul();
    const auto duzeyler = kartlar(o);
    QList<int> duzeySirasi;
    for (const auto& [duzey, _] : duzeyler) duzeySirasi << duzey;

    // Read before the body is refreshed, since that may replace the list together with its scroll
    // bar.
    QScrollBar* cubuk = kaydirma_ ? kaydirma_->verticalScrollBar() : nullptr;
    const int konum = cubuk ? cubuk->value() : 0;

    // Levels 9 and 11 give "liste 9 11". Another class in level 9 leaves that key as it is, while
    // the first class in level 10 changes it and the whole list is built again.
    QString govdeAnahtari = QStringLiteral("bos");
    if (!duzeyler.empty()) {
        govdeAnahtari = QStringLiteral("liste");
        for (int d : duzeySirasi) govdeAnahtari += u' ' + QString::number(d);
    }
    const bool yeniGovde = govdeBolgesi_->yenile(govdeAnahtari, [&]() -> QWidget* {
        if (duzeyler.empty()) {
            QPushButton* toplu = dugme(DugmeTuru::dolu, QStringLiteral("Toplu ekle"), Simge::listeyeEkle);
            toplu->setObjectName(QStringLiteral("bosTopluEkle"));
            connect(toplu, &QPushButton::clicked, this, [this] { _topluEkle(); });
            // The regions go away with the list, so their pointers must not be kept.
            duzeyBolgeleri_.clear();
            return new BosDurum(Simge::kisiler, QStringLiteral("Henüz sınıf yok"),
                                QStringLiteral("Her düzey için şube sayısını seçerek bütün sınıfları birkaç "
                                               "tıkla ekleyebilirsiniz."),
                                {toplu});
        }
        return liste(duzeySirasi);
    });

    for (const auto& [duzey, kartListesi] : duzeyler) {
        YenilenenBolge* bolge = duzeyBolgeleri_.value(duzey);
        if (!bolge) continue;
        // A level is built again when its classes come or go; a changed class alone gets a new card.
        QString idler;
        // The order counts as well: a class that moves within its level changes this key and
        // rebuilds the level.
        for (const SinifKartiBilgisi& k : kartListesi) idler += k.id + u'\n';
        // The builder only borrows kartListesi, which lives until the end of this method;
        // duzeyKutusu() stores its own copy for the cards made later.
        const bool yeniDuzey = bolge->yenile(
            idler, [this, bolge, duzey, &kartListesi] { return duzeyKutusu(bolge, duzey, kartListesi); });
        // A level just rebuilt has already taken over the new data, so only one that was kept
        // needs its cards compared.
        if (!yeniDuzey) kartlariYenile(duzey, kartListesi);
    }

    const int sayi = static_cast<int>(o.siniflar.size());
    sonrakiAdim_->yenile(QString::number(sayi), [this, sayi] {
        return new SonrakiAdim(QStringLiteral("Öğretmenler"), QStringLiteral("%1 sınıf").arg(sayi),
                               [this] { git(Bolum::ogretmenler); });
    });

    // A rebuilt level may be shorter for a moment; the list stays where it was once laid out.
    if (cubuk && !yeniGovde) {
        // Delivers the waiting layout requests now, so the bar's range fits the new content.
        // Otherwise setValue() could cut the position down to an outdated, shorter range.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        cubuk->setValue(konum);
    }
}

QWidget* SiniflarSayfasi::duzeyKutusu(QWidget* yer, int duzey, const QList<SinifKartiBilgisi>& kartListesi) {
    auto* kutu = new QWidget(yer);
    kutu->setObjectName(QStringLiteral("duzey-%1").arg(duzey));
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(10);
    // The count cannot go stale: a class that comes or goes changes the level's key and builds
    // this box anew.
    auto* baslik = new QLabel(QStringLiteral("%1. sınıflar (%2)").arg(duzey).arg(kartListesi.size()), kutu);
    baslik->setObjectName(QStringLiteral("duzeyBasligi"));
    baslik->setFont(yaziTipi(14, QFont::Bold));
    rolVer(baslik, "soluk");
    duzen->addWidget(baslik);
    // Stored before the rows are made, because their builder finds a card's data here by level and
    // index.
    kartBilgileri_[duzey] = kartListesi;
    // The cards are built as they come into view; each reads its class as the page last saw it.
    auto* kartlar = new TembelSatirlar(kartListesi.size(),
                                       {.kur =
                                            [this, duzey](qsizetype i, QWidget* ebeveyn) {
                                                // Looked up at each build, so a card made or rebuilt
                                                // later shows the current values. The click keeps a
                                                // copy of the id, as this entry may be overwritten
                                                // afterwards.
                                                const SinifKartiBilgisi& bilgi = kartBilgileri_[duzey][i];
                                                return new SinifKarti(
                                                    bilgi, [this, id = bilgi.id] { _duzenle(id); }, ebeveyn);
                                            },
                                        .kartAraligi = 10},
                                       kutu);
    // Replaces the pointer to the rows of an earlier box, so kartlariYenile() reaches the ones now
    // on show.
    kartlar_[duzey] = kartlar;
    duzen->addWidget(kartlar);
    return kutu;
}

void SiniflarSayfasi::kartlariYenile(int duzey, const QList<SinifKartiBilgisi>& kartListesi) {
    // A reference, so the entries the row builder reads are updated in place.
    QList<SinifKartiBilgisi>& bilinen = kartBilgileri_[duzey];
    TembelSatirlar* kartlar = kartlar_.value(duzey);
    // Index i means the same class in both lists, because this runs only when the level's ids and
    // their order are unchanged.
    for (qsizetype i = 0; i < kartListesi.size() && i < bilinen.size(); ++i) {
        if (kartListesi[i].anahtar() == bilinen[i].anahtar()) continue;
        // Must come before the rebuild, which reads this entry; the other way round the card would
        // be made from the old values.
        bilinen[i] = kartListesi[i];
        if (kartlar) kartlar->yenidenKur(i);
    }
}

void SiniflarSayfasi::_duzenle(const QString& sinifId) {
    std::optional<Sinif> sinif;
    // An empty id, or one the school no longer has, leaves sinif unset, and the window then adds a
    // new class.
    if (const Sinif* s = sinifId.isEmpty() ? nullptr : okul().sinif(sinifId)) sinif = s->kopya();
    // The page has no use for the window's answer, so no callback is passed.
    pencereAc<bool>(this, new SinifPenceresi(ortakDurum(), sinif), nullptr);
}

void SiniflarSayfasi::_topluEkle() { pencereAc<bool>(this, new TopluSinifPenceresi(ortakDurum()), nullptr); }

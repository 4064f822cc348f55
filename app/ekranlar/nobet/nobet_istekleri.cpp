// The duty page's requests and exemptions cards.
#include "ekranlar/nobet/nobet_istekleri.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSet>
#include <QToolButton>
#include <algorithm>

#include "bilesenler/basilir_kart.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "ekranlar/nobet/istek_pencereleri.h"
#include "ekranlar/nobet/nobet_sayfasi.h"
#include "ekranlar/nobet/nobet_tablolari.h"
#include "veri/metin.h"
#include "veri/nobet_denetimi.h"
#include "veri/nobet_istekleri.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// The entries of a teacher-keyed map whose teacher exists, by the teacher's name in Turkish order.
template <class Deger>
QList<std::pair<const Ogretmen*, Deger>> varOlanlar(const Okul& okul,
                                                    const SiraliHarita<QString, Deger>& harita) {
    QList<std::pair<const Ogretmen*, Deger>> sonuc;
    // An entry whose teacher can't be found is skipped here but stays in the map. The pointers
    // come from `okul`, so use the list before the school changes; callers that defer work copy
    // the id out of it.
    for (const auto& [id, deger] : harita)
        if (const Ogretmen* o = okul.ogretmen(id)) sonuc.append({o, deger});
    // Stable, so teachers with the same name keep the map's order.
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const auto& a, const auto& b) {
        return trKarsilastir(a.first->ad, b.first->ad) < 0;
    });
    return sonuc;
}

// Distinct ids over every roster cell, whether or not the teacher still exists.
int nobetTutanSayisi(const Okul& okul) {
    // A set, since one teacher can stand in several cells: cells holding [A, B] and [B, C] give 3,
    // not 4.
    QSet<QString> idler;
    for (const auto& [anahtar, liste] : okul.nobet)
        for (const QString& id : liste) idler.insert(id);
    return static_cast<int>(idler.size());
}

// The three figures are counted separately and need not add up: a teacher who is neither on duty
// nor exempt is only in the total. The exempt figure goes through varOlanlar, so it agrees with
// the rows listed on the card.
QString muafOzeti(const Okul& okul, int nobetciSayisi) {
    return QStringLiteral("Nöbet tutan: %1 öğretmen · muaf: %2 · toplam: %3")
        .arg(nobetciSayisi)
        .arg(varOlanlar(okul, okul.nobetMuaf).size())
        .arg(okul.ogretmenler.size());
}

QVBoxLayout* satirDuzeni(QWidget* kutu) {
    // Passing `kutu` to the constructor installs the layout on it, so widgets added through the
    // returned pointer become its children.
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(8);
    return duzen;
}

QLabel* solukYazi(const QString& metin, QWidget* k, const QString& ad = {}) {
    QLabel* yazi = yaziEtiketi(metin, YaziTuru::soluk, k);
    yazi->setWordWrap(true);
    if (!ad.isEmpty()) yazi->setObjectName(ad);
    return yazi;
}

// A card of its own name: the title with the add button at the right, the explanation under them.
QVBoxLayout* kartKur(QFrame* k, const QString& ad, const QString& baslik, QPushButton* ekle,
                     const QString& aciklama) {
    k->setObjectName(ad);
    QVBoxLayout* duzen = kartDuzeni(k);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    QLabel* yazi = yaziEtiketi(baslik, YaziTuru::altBaslik, k);
    yazi->setWordWrap(true);
    // The title takes all the spare width and wraps within it; the button keeps its own width and
    // stays level with the first line.
    satir->addWidget(yazi, 1);
    satir->addWidget(ekle, 0, Qt::AlignTop);
    // The add button comes in without a parent; joining the card's layout is what makes the card
    // own it.
    duzen->addLayout(satir);
    duzen->addWidget(solukYazi(aciklama, k));
    return duzen;
}

// A dense row: the teacher's name over a line about it, and a close button (`kaldirAdi`, with its
// tooltip) that takes the entry away.
void satirDoldur(QWidget* satir, const QString& ad, const QString& altYazi, const QString& kaldirAdi,
                 const QString& ipucu, const std::function<void()>& kaldir) {
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(4, 6, 0, 6);
    duzen->setSpacing(8);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    QLabel* baslik = adYazisi(ad, YaziTuru::normal, satir);
    baslik->setObjectName(QStringLiteral("satirBasligi"));
    yazilar->addWidget(baslik);
    QLabel* alt = yaziEtiketi(altYazi, YaziTuru::kucuk, satir);
    alt->setObjectName(QStringLiteral("satirAltYazisi"));
    alt->setWordWrap(true);
    yazilar->addWidget(alt);
    duzen->addLayout(yazilar, 1);
    QToolButton* dugmesi = simgeDugmesi(Simge::kapat, ipucu, satir);
    dugmesi->setObjectName(kaldirAdi);
    // Read out of its row, the button says whose it is.
    dugmesi->setAccessibleName(ipucu + QStringLiteral(": ") + ad);
    // `satir` is the connection's context object, so the handler is dropped together with the row.
    QObject::connect(dugmesi, &QToolButton::clicked, satir, kaldir);
    duzen->addWidget(dugmesi, 0, Qt::AlignVCenter);
}

}  // namespace

YanYanaKartlar::YanYanaKartlar(QWidget* ebeveyn) : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("istekVeMuafKartlari"));
    // The starting direction is provisional: resizeEvent picks the real one from the width.
    duzen_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(formAraligi);
    // Looping over the addresses of the two members lets one body build both columns. The order
    // matters: `sol_` is added first, so it is the left column, or the upper one when stacked.
    for (QVBoxLayout** sutun : {&sol_, &sag_}) {
        auto* kutu = new QWidget(this);
        // Ignored across: side by side, each column takes exactly half, whatever its content asks for.
        kutu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        *sutun = new QVBoxLayout(kutu);
        (*sutun)->setContentsMargins(0, 0, 0, 0);
        (*sutun)->setSpacing(0);
        // Top-aligned: the shorter card does not stretch to the other's height.
        duzen_->addWidget(kutu, 1, Qt::AlignTop);
    }
}

// The layout's direction is the only record of the arrangement, so there is no separate flag to
// keep in step.
bool YanYanaKartlar::yanYana() const { return duzen_->direction() == QBoxLayout::LeftToRight; }

void YanYanaKartlar::resizeEvent(QResizeEvent* olay) {
    // The threshold itself counts as wide enough: 900 puts the columns side by side, 899 stacks
    // them.
    duzen_->setDirection(olay->size().width() >= yanYanaEsik ? QBoxLayout::LeftToRight
                                                             : QBoxLayout::TopToBottom);
    QWidget::resizeEvent(olay);
}

// The cards are built once (and again for a new palette); their rows by key, the summary in place.
void NobetSayfasi::istekleriYenile() {
    const Okul& o = okul();
    // This has to come before the rows: building the card is what creates `istekSatirlari_`, which
    // is used just below.
    istekBolgesi_->yenile(QStringLiteral("istekler"), [this] { return _istekKarti(); });
    QString istekler;
    // The key holds the id and both texts a row shows, one line per row in display order, so a
    // rename, a changed request, a removal or a new order gives a different key. A teacher with id
    // 7 named Ada whose request reads "Salı" adds "7|Ada|Salı". Anything new shown in a row must
    // be added here too, or the row can go stale.
    for (const auto& [ogretmen, istek] : varOlanlar(o, o.nobetIstekli))
        istekler += ogretmen->id + u'|' + ogretmen->ad + u'|' + nobetIstegiYazisi(o, istek) + u'\n';
    istekSatirlari_->yenile(istekler, [this] { return istekSatirlari(); });

    // Counted once per refresh, for both the card's builder and the summary line.
    const int nobetci = nobetTutanSayisi(o);
    muafBolgesi_->yenile(QStringLiteral("muaflar"), [this, nobetci] { return _muafKarti(nobetci); });
    QString muaflar;
    // Same scheme as the request rows, with the reason as the second text.
    for (const auto& [ogretmen, neden] : varOlanlar(o, o.nobetMuaf))
        muaflar += ogretmen->id + u'|' + ogretmen->ad + u'|' + neden + u'\n';
    muafSatirlari_->yenile(muaflar, [this] { return muafSatirlari(); });
    // The card's key is fixed, so a changed count alone doesn't rebuild it; this line keeps the
    // summary current. It needs `muafOzeti_`, which _muafKarti sets.
    metinEsitle(muafOzeti_, muafOzeti(o, nobetci));
}

QWidget* NobetSayfasi::_istekKarti() {
    QFrame* k = kart();
    QPushButton* ekle = dugme(DugmeTuru::cizgili, QStringLiteral("İsteyen ekle"), Simge::elKaldir);
    ekle->setObjectName(QStringLiteral("istekEkle"));
    // No teacher id means a new request; the rows pass theirs to edit an existing one.
    connect(ekle, &QPushButton::clicked, this, [this] { _istekDuzenle(std::nullopt); });
    QVBoxLayout* duzen =
        kartKur(k, QStringLiteral("istekKarti"), QStringLiteral("Nöbet tutmak isteyenler"), ekle,
                QStringLiteral("Bu öğretmenlere önce nöbet verilir. İstediği gün ya da yeri "
                               "seçerseniz dağıtımda oraya konur; \"fark etmez\" "
                               "bırakırsanız kurala göre yerleşir."));
    // Each build of the card replaces this pointer with a new, still empty region, which
    // istekleriYenile then fills.
    istekSatirlari_ = new YenilenenBolge(k);
    duzen->addWidget(istekSatirlari_);
    return k;
}

QWidget* NobetSayfasi::istekSatirlari() {
    const Okul& o = okul();
    auto* kutu = new QWidget;
    QVBoxLayout* duzen = satirDuzeni(kutu);
    // The same call that istekleriYenile builds its key from, so rows and key agree in content and
    // order.
    const auto istekler = varOlanlar(o, o.nobetIstekli);
    for (const auto& [ogretmen, istek] : istekler) {
        // The handlers below run long after this loop, so they capture a copy of the id and not
        // the teacher pointer.
        const QString id = ogretmen->id;
        auto* satir = new BasilirKart([this, id] { _istekDuzenle(id); }, kutu);
        satir->setObjectName(QStringLiteral("istek-") + id);
        // Removing only edits the school; the row itself goes when a refresh produces a key
        // without its line.
        satirDoldur(satir, ogretmen->ad, nobetIstegiYazisi(o, istek), QStringLiteral("istegiKaldir"),
                    QStringLiteral("İsteği kaldır"),
                    [this, id] { durum().degistir([id](Okul& okul) { okul.nobetIstekli.sil(id); }); });
        duzen->addWidget(satir);
    }
    // Tests the filtered list, so a map left with only missing teachers' entries still shows this
    // text.
    if (istekler.isEmpty())
        duzen->addWidget(
            solukYazi(QStringLiteral("Nöbet isteyen öğretmen girilmedi."), kutu, QStringLiteral("istekYok")));
    return kutu;
}

QWidget* NobetSayfasi::_muafKarti(int nobetciSayisi) {
    QFrame* k = kart();
    QPushButton* ekle = dugme(DugmeTuru::cizgili, QStringLiteral("Muaf ekle"), Simge::kisiYok);
    ekle->setObjectName(QStringLiteral("muafEkle"));
    connect(ekle, &QPushButton::clicked, this, &NobetSayfasi::_muafEkle);
    QVBoxLayout* duzen =
        kartKur(k, QStringLiteral("muafKarti"), QStringLiteral("Nöbetten muaf öğretmenler"), ekle,
                QStringLiteral("Hamile (24. haftadan doğumdan sonra 1 yıla kadar), engelli ya da engelli "
                               "yakınına bakan, hizmet yılı dolan (istekle) ve başka okulda nöbet tutan "
                               "öğretmenler. Muaflık nedeni çıktılarda yazmaz."));
    muafSatirlari_ = new YenilenenBolge(k);
    duzen->addWidget(muafSatirlari_);
    // Filled in at once, so a freshly built card has its summary before istekleriYenile compares
    // the text.
    muafOzeti_ = solukYazi(muafOzeti(okul(), nobetciSayisi), k, QStringLiteral("muafOzeti"));
    duzen->addWidget(muafOzeti_);
    return k;
}

QWidget* NobetSayfasi::muafSatirlari() {
    const Okul& o = okul();
    auto* kutu = new QWidget;
    QVBoxLayout* duzen = satirDuzeni(kutu);
    const auto muaflar = varOlanlar(o, o.nobetMuaf);
    for (const auto& [ogretmen, neden] : muaflar) {
        const QString id = ogretmen->id;
        // A plain widget, unlike the pressable request rows: an exemption can be removed here but
        // not edited.
        auto* satir = new QWidget(kutu);
        satir->setObjectName(QStringLiteral("muaf-") + id);
        satirDoldur(satir, ogretmen->ad, neden, QStringLiteral("muafiyetiKaldir"),
                    QStringLiteral("Muafiyeti kaldır"),
                    [this, id] { durum().degistir([id](Okul& okul) { okul.nobetMuaf.sil(id); }); });
        duzen->addWidget(satir);
    }
    if (muaflar.isEmpty())
        duzen->addWidget(solukYazi(QStringLiteral("Muaf öğretmen yok."), kutu, QStringLiteral("muafYok")));
    return kutu;
}

void NobetSayfasi::_istekDuzenle(const std::optional<QString>& ogretmenId) {
    pencereAc<IstekSecimi>(this, new _IstekPenceresi(okul(), ogretmenId),
                           [sayfa = QPointer(this), ogretmenId](std::optional<IstekSecimi> secim) {
                               // The page may be gone by the time the dialog closes, hence the
                               // QPointer; an empty result means nothing was chosen, and the
                               // school is left alone.
                               if (!sayfa || !secim) return;
                               sayfa->durum().degistir([&](Okul& okul) {
                                   // Both ids are passed, the one the dialog was opened for and
                                   // the one it closed with, because the two can differ.
                                   nobetIstegiKaydet(okul, ogretmenId, secim->ogretmenId, secim->istek);
                               });
                           });
}

void NobetSayfasi::_muafEkle() {
    pencereAc<MuafSecimi>(
        this, new _MuafPenceresi(okul()), [sayfa = QPointer(this)](std::optional<MuafSecimi> secim) {
            // As in _istekDuzenle: no page or no result, no change.
            if (!sayfa || !secim) return;
            sayfa->durum().degistir(
                [&](Okul& okul) { nobettenMuafTut(okul, secim->ogretmenId, secim->neden); });
        });
}

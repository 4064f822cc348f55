/*
 * Turns the school's posts and blocks into a card of draggable chips, filled in the constructor
 * and not updated in place afterwards. Each chip sits in a _SurukleCip that takes drops in front
 * of its post, and each group ends in a BirakmaAlani that takes drops at the end of the block;
 * both hand the dropped post's id to the yerTasi_ callback. Taps and buttons open dialogs on
 * sayfa_, whose answers are written through durum_->degistir(). yerlerKartiAnahtari() sums up what
 * is shown in one string, so that a change can be noticed by comparing.
 */
#include "ekranlar/nobet/yerler_karti.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/surukle_birak.h"
#include "bilesenler/zaman_olcegi.h"
#include "ekranlar/nobet/blok_penceresi.h"
#include "ekranlar/nobet/nobet_tablolari.h"
#include "ekranlar/nobet/yer_penceresi.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "veri/kimlik.h"
#include "veri/nobet_denetimi.h"
#include "veri/nobet_yerleri.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

bool yerYuku(const SuruklemeYuku& yuk) { return yuk.tur == nobetYeriTuru; }

// The count shows only above one: "Kantin" for one teacher, "Kantin · 2 kişi" for two.
QString cipYazisi(const NobetYeri& yer) {
    return yer.kisi <= 1 ? yer.ad : yer.ad + QStringLiteral(" · %1 kişi").arg(yer.kisi);
}

// What follows the pointer: the post's name on a raised chip, a little see-through.
QWidget* tasimaCipi(const QString& ad) {
    auto* kart = new QFrame;
    kart->setObjectName(QStringLiteral("yerTasimaKarti"));
    rolVer(kart, "tasimaCipi");
    auto* duzen = new QHBoxLayout(kart);
    duzen->setContentsMargins(8, 6, 12, 6);
    duzen->setSpacing(6);
    duzen->addWidget(new SimgeGorunumu(
        Simge::surukle, [] { return palet().ikincilYazi; }, 18, kart));
    duzen->addWidget(yaziEtiketi(ad, YaziTuru::kalin, kart));
    surukleGolgesiVer(kart);
    return kart;
}

// Where a group's chips end: a post dropped here goes to the end of the group's block. A narrow,
// unseen strip after posts; a box saying so when the group is empty or a post hovers over it.
class BirakmaAlani : public QWidget {
public:
    // bos is fixed for the widget's life: a group that gains its first post needs a new strip,
    // which comes with a new card. The caller has already bound the block into birakildi, so only
    // the post id is passed on.
    BirakmaAlani(bool bos, std::function<void(const QString& yerId)> birakildi) : bos_(bos) {
        auto* duzen = new QHBoxLayout(this);
        duzen->setContentsMargins(14, 0, 14, 0);
        yazi_ = yaziEtiketi(QStringLiteral("Buraya bırakın"), YaziTuru::kucuk, this);
        yazi_->setObjectName(QStringLiteral("burayaBirakin"));
        duzen->addWidget(yazi_, 0, Qt::AlignCenter);
        setFixedHeight(32);
        guncelle();
        birakmaHedefiYap(
            this, BirakmaHedefi{
                      .kabulEder = yerYuku,
                      .birakilabilir = {},
                      .uzerinde =
                          [this](bool uzerinde) {
                              uzerinde_ = uzerinde;
                              guncelle();
                          },
                      .birak = [birakildi](const SuruklemeYuku& yuk) { birakildi(yuk.deger.toString()); },
                  });
    }

    bool genis() const { return bos_ || uzerinde_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!genis()) return;
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setBrush(Qt::NoBrush);
        if (uzerinde_) {
            ressam.setBrush(saydam(nobetTohumu(), 0.08));
            ressam.setPen(QPen(nobetTohumu(), 2));
            // A pen is centred on its path, so the 2 pixel frame is drawn 1 pixel inside the edge
            // to show at full width; the 1 pixel frame below needs only 0.5.
            ressam.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        } else {
            ressam.setPen(QPen(palet().cizgi, 1));
            ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        }
    }

private:
    void guncelle() {
        yazi_->setVisible(genis());
        // 28 is the layout's left and right margins of 14 each. A label 90 wide gives a strip of
        // 118; without the label only the margins remain, still wide enough to drop on.
        setFixedWidth(genis() ? yazi_->sizeHint().width() + 28 : 28);
        update();
    }

    bool bos_;
    bool uzerinde_ = false;
    QLabel* yazi_;
};

}  // namespace

// Posts and blocks are prefixed y and b, fields are parted by 0x1f and records by 0x1e, so "ab"
// then "c" cannot read as "a" then "bc". A post without a block writes a backslash and a zero,
// which keeps it apart from an empty id. Records follow list order, so reordering alone changes
// the key too. Anything new the card shows has to be added here, or a change in it goes unnoticed.
QString yerlerKartiAnahtari(const Okul& o) {
    QStringList parcalar;
    for (const NobetYeri& y : o.nobetYerleri)
        parcalar << QStringLiteral("y") + y.id + QChar(0x1f) + y.ad + QChar(0x1f) + QString::number(y.kisi) +
                        QChar(0x1f) + y.blok.value_or(QStringLiteral("\\0"));
    for (const NobetBlogu& b : o.nobetBloklari) parcalar << QStringLiteral("b") + b.id + QChar(0x1f) + b.ad;
    return parcalar.join(QChar(0x1e));
}

_SurukleCip::_SurukleCip(const NobetYeri& yer, Cip* cip, std::function<void(const QString&)> birakildi,
                         QWidget* ebeveyn)
    : QWidget(ebeveyn), yer_(yer), cip_(cip), birakildi_(std::move(birakildi)) {
    setObjectName(QStringLiteral("surukleCip-") + yer.id);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    // The chip arrives without a parent; from here on the wrapper owns it.
    cip_->setParent(this);
    duzen->addWidget(cip_);
    girinti_.setDuration(olcekli(140));
    girinti_.setEasingCurve(QEasingCurve::OutCubic);
    // Only the left margin moves, from 0 to 10 pixels, sliding the chip right to open the gap
    // where paintEvent() draws its bar.
    connect(&girinti_, &QVariantAnimation::valueChanged, this,
            [duzen](const QVariant& deger) { duzen->setContentsMargins(deger.toInt(), 0, 0, 0); });

    surukleKaynagiYap(cip_, SuruklemeKaynagi{
                                .yuk = [id = yer.id](QPoint) -> std::optional<SuruklemeYuku> {
                                    return SuruklemeYuku{nobetYeriTuru, id};
                                },
                                .kart = [ad = yer.ad](const SuruklemeYuku&) { return tasimaCipi(ad); },
                                .kartKaymasi = std::nullopt,
                                .basladi =
                                    [cip = cip_](const SuruklemeYuku&) {
                                        // setGraphicsEffect() takes ownership of the effect, and
                                        // the nullptr in bitti removes and deletes it, which
                                        // brings back full opacity.
                                        auto* soluk = new QGraphicsOpacityEffect(cip);
                                        soluk->setOpacity(0.35);
                                        cip->setGraphicsEffect(soluk);
                                    },
                                .bitti =
                                    [cip = QPointer(cip_)](bool) {
                                        // A drop can change the school and so get the card rebuilt
                                        // while the drag is ending; the QPointer is null if the
                                        // chip went with the old card.
                                        if (cip) cip->setGraphicsEffect(nullptr);
                                    },
                            });
    // The whole wrapper is the target, gap included, so opening the gap does not move the pointer
    // off it. The post's own id is refused, since a post cannot go in front of itself.
    birakmaHedefiYap(
        this,
        BirakmaHedefi{
            .kabulEder = [id = yer.id](
                             const SuruklemeYuku& yuk) { return yerYuku(yuk) && yuk.deger.toString() != id; },
            .birakilabilir = {},
            .uzerinde = [this](bool uzerinde) { setUzerinde(uzerinde); },
            .birak = [this](const SuruklemeYuku& yuk) { birakildi_(yuk.deger.toString()); },
        });
}

void _SurukleCip::setUzerinde(bool uzerinde) {
    uzerinde_ = uzerinde;
    girinti_.stop();
    // Starts from where the margin stands, so a pointer leaving halfway lets the gap close from,
    // say, 4 pixels instead of jumping to 10 first.
    girinti_.setStartValue(layout()->contentsMargins().left());
    girinti_.setEndValue(uzerinde ? girinti : 0);
    girinti_.start();
    update();
}

void _SurukleCip::paintEvent(QPaintEvent*) {
    if (!uzerinde_) return;
    QPainter ressam(this);
    ressam.fillRect(QRect(0, 2, 3, height() - 4), nobetTohumu());
}

NobetYerleriKarti::NobetYerleriKarti(std::shared_ptr<OkulDurumu> durum, QWidget* sayfa, YerTasima yerTasi,
                                     QWidget* ebeveyn)
    : QFrame(ebeveyn), durum_(std::move(durum)), sayfa_(sayfa), yerTasi_(std::move(yerTasi)) {
    setObjectName(QStringLiteral("yerlerKarti"));
    setProperty("kart", true);
    QVBoxLayout* duzen = kartDuzeni(this);
    duzen->addWidget(basliklar());

    const Okul& o = durum_->okul();
    // Blocks without posts still go on to the groups below, so this text shows only when there is
    // neither; the early return leaves out the hint row as well.
    if (o.nobetYerleri.isEmpty() && o.nobetBloklari.isEmpty()) {
        QLabel* bos = yaziEtiketi(
            QStringLiteral(
                "Henüz nöbet yeri yok. \"Nöbet yeri ekle\" ile hazır yerlerden seçin ya da kendiniz "
                "yazın. Okulunuz birden çok bina ya da bölümden oluşuyorsa (A Blok, Ana bina, Ek bina, "
                "Atölyeler…) önce \"Blok ekle\" ile blokları ekleyin; her blok ayrı tabloda görünür."),
            YaziTuru::soluk, this);
        bos->setObjectName(QStringLiteral("yerYokYazisi"));
        bos->setWordWrap(true);
        duzen->addWidget(bos);
        return;
    }
    const bool bloklu = !o.nobetBloklari.isEmpty();
    for (const NobetGrubu& grup : nobetGruplari(o, true)) {
        // Without blocks there is nothing to tell groups apart, so headings are left out and the
        // spacing shrinks.
        if (bloklu) duzen->addWidget(grupBasligi(grup.blok));
        duzen->addWidget(grupCipleri(grup.blok, grup.yerler));
        duzen->addSpacing(bloklu ? 10 : 2);
    }
    duzen->addWidget(altSatir(bloklu));
}

QWidget* NobetYerleriKarti::basliklar() {
    auto* satir = new QWidget(this);
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(8);
    duzen->addWidget(yaziEtiketi(QStringLiteral("Nöbet yerleri"), YaziTuru::altBaslik, satir), 1);
    QPushButton* yerEkle = dugme(DugmeTuru::tonlu, QStringLiteral("Nöbet yeri ekle"), Simge::yerEkle, satir);
    yerEkle->setObjectName(QStringLiteral("nobetYeriEkle"));
    // No block is given, so the dialog preselects the first one the school has.
    connect(yerEkle, &QPushButton::clicked, this, [this] { _yerDuzenle(std::nullopt, std::nullopt); });
    duzen->addWidget(yerEkle);
    QPushButton* blokEkle = dugme(DugmeTuru::cizgili, QStringLiteral("Blok ekle"), Simge::bina, satir);
    blokEkle->setObjectName(QStringLiteral("blokEkle"));
    connect(blokEkle, &QPushButton::clicked, this, [this] { _blokDuzenle(std::nullopt); });
    duzen->addWidget(blokEkle);
    return satir;
}

// An empty blok means the group of posts without a block: it gets a faded icon and neither a
// rename nor an add button, as there is no block to act on.
QWidget* NobetYerleriKarti::grupBasligi(const std::optional<NobetBlogu>& blok) {
    auto* satir = new QWidget(this);
    satir->setObjectName(QStringLiteral("yerGrubu-") + (blok ? blok->id : QStringLiteral("bloksuz")));
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 4, 0, 0);
    duzen->setSpacing(8);
    const bool var = blok.has_value();
    duzen->addWidget(new SimgeGorunumu(
        Simge::bina, [var] { return var ? nobetTohumu() : palet().solukYazi; }, 20, satir));
    QLabel* ad = adYazisi(var ? blok->ad : QStringLiteral("Blok seçilmemiş"), YaziTuru::kalin, satir);
    ad->setObjectName(QStringLiteral("yerGrubuAdi"));
    duzen->addWidget(ad);
    if (var) {
        QToolButton* duzenle = simgeDugmesi(Simge::duzenle, QStringLiteral("Bloğun adını değiştir"), satir);
        duzenle->setObjectName(QStringLiteral("blokDuzenle-") + blok->id);
        // The block is copied into the slot, because blok is a reference to the caller's group,
        // which is gone by the time of the click.
        connect(duzenle, &QToolButton::clicked, this, [this, b = *blok] { _blokDuzenle(b); });
        duzen->addWidget(duzenle);
    }
    duzen->addStretch(1);
    if (var) {
        QPushButton* ekle = dugme(DugmeTuru::metin, QStringLiteral("Bu bloğa yer ekle"), Simge::ekle, satir);
        ekle->setObjectName(QStringLiteral("blogaYerEkle-") + blok->id);
        connect(ekle, &QPushButton::clicked, this, [this, id = blok->id] { _yerDuzenle(id, std::nullopt); });
        duzen->addWidget(ekle);
    }
    return satir;
}

QWidget* NobetYerleriKarti::grupCipleri(const std::optional<NobetBlogu>& blok,
                                        const QList<NobetYeri>& yerler) {
    const std::optional<QString> blokId = blok ? std::optional(blok->id) : std::nullopt;
    const QString grup = blokId.value_or(QStringLiteral("bloksuz"));
    auto* satir = new QWidget(this);
    satir->setObjectName(QStringLiteral("yerCipleri-") + grup);
    auto* akis = new AkisDuzeni(satir, 8, 8);
    for (const NobetYeri& yer : yerler) {
        auto* cip = new Cip(Cip::Tur::girdi, cipYazisi(yer));
        cip->setObjectName(QStringLiteral("yerCipi-") + yer.id);
        cip->setSimge(Simge::surukle);
        cip->setSilinebilir(QStringLiteral("Kaldır"));
        connect(cip, &Cip::clicked, this, [this, yer] { _yerDuzenle(std::nullopt, yer); });
        connect(cip, &Cip::silindi, this, [this, id = yer.id] { _yerSil(id); });
        // Dropping on a chip names just the post to go in front of; the block argument stays
        // empty. The callback itself is copied, so the chip does not reach into the card.
        akis->addWidget(new _SurukleCip(
            yer, cip, [tasi = yerTasi_, onune = yer.id](const QString& id) { tasi(id, std::nullopt, onune); },
            satir));
    }
    // The opposite case to the chips: a block and no neighbour, meaning the end of that block. For
    // the group without a block both are empty.
    auto* alan = new BirakmaAlani(
        yerler.isEmpty(), [tasi = yerTasi_, blokId](const QString& id) { tasi(id, blokId, std::nullopt); });
    alan->setObjectName(QStringLiteral("birakmaAlani-") + grup);
    alan->setParent(satir);
    akis->addWidget(alan);
    return satir;
}

QWidget* NobetYerleriKarti::altSatir(bool bloklu) {
    auto* satir = new QWidget(this);
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(8);
    QLabel* ipucu = yaziEtiketi(
        bloklu ? QStringLiteral("Sırayı ya da bloğu değiştirmek için yerleri sürükleyip bırakın. Tevrinedeki "
                                "sütun başlıklarını da sürükleyebilirsiniz.")
               : QStringLiteral(
                     "Sırayı değiştirmek için yerleri ya da tevrinedeki sütun başlıklarını sürükleyip "
                     "bırakın."),
        YaziTuru::kucuk, satir);
    ipucu->setObjectName(QStringLiteral("yerlerIpucu"));
    ipucu->setWordWrap(true);
    duzen->addWidget(ipucu, 1);
    if (!katlarSirali(durum_->okul().nobetYerleri)) {
        QPushButton* sirala =
            dugme(DugmeTuru::metin, QStringLiteral("Katları sıraya diz"), Simge::sirala, satir);
        sirala->setObjectName(QStringLiteral("katlariSirala"));
        connect(sirala, &QPushButton::clicked, this,
                [this] { durum_->degistir([](Okul& o) { katlariSirala(o.nobetYerleri); }); });
        duzen->addWidget(sirala);
    }
    return satir;
}

void NobetYerleriKarti::_yerDuzenle(const std::optional<QString>& blok, const std::optional<NobetYeri>& yer) {
    if (!sayfa_) return;
    // An edited post's own block wins over blok. A tap on a chip passes no blok, so for a post
    // without a block the dialog falls back to the school's first one.
    const std::optional<QString> secili = yer && yer->blok ? yer->blok : blok;
    // The answer captures durum and not this, because the card may be rebuilt while the dialog is
    // open. No value, or an empty list, means there is nothing to write.
    pencereAc<QList<NobetYeri>>(sayfa_, new _YerPenceresi(durum_->okul(), yer, secili),
                                [durum = durum_](std::optional<QList<NobetYeri>> yerler) {
                                    if (!yerler || yerler->isEmpty()) return;
                                    durum->degistir([&](Okul& o) { nobetYerleriniYaz(o, *yerler); });
                                });
}

void NobetYerleriKarti::_blokDuzenle(const std::optional<NobetBlogu>& blok) {
    if (!sayfa_) return;
    // Without an id the answer creates a block; with one it removes or renames it. The block to
    // rename is looked up again at that time, so if it has been deleted meanwhile nothing happens.
    pencereAc<BlokSonucu>(
        sayfa_, new _BlokPenceresi(durum_->okul(), blok),
        [durum = durum_,
         id = blok ? std::optional(blok->id) : std::nullopt](std::optional<BlokSonucu> sonuc) {
            if (!sonuc) return;
            durum->degistir([&](Okul& o) {
                if (!id)
                    nobetBloguEkle(o, NobetBlogu{.id = yeniKimlik(QStringLiteral("b")), .ad = sonuc->ad});
                else if (sonuc->kaldir)
                    nobetBloguKaldir(o, *id);
                else if (NobetBlogu* b = o.nobetBlogu(id))
                    b->ad = sonuc->ad;
            });
        });
}

// Runs at once, with no question asked. The id is copied, because yerId refers into the chip's
// slot and the change can lead to that chip being replaced.
void NobetYerleriKarti::_yerSil(const QString& yerId) {
    durum_->degistir([yerId](Okul& o) { nobetYeriSil(o, yerId); });
}

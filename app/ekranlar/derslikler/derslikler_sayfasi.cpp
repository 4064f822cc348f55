/*
 * Shows the school's shared rooms as a list of cards, each with its weekly use against its
 * capacity, and below them chips for the presets not yet added. A refresh first condenses the
 * school into one KartBilgisi per room kind, whose key decides whether the region at that place in
 * the list builds its card again. Cards, chips and the add button all lead to _duzenle(), which
 * opens the room dialog. The school is only read here; the dialog changes it through the shared
 * state.
 */
#include "ekranlar/derslikler/derslikler_sayfasi.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/basilir_kart.h"
#include "bilesenler/cip.h"
#include "bilesenler/doluluk_cubugu.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "ekranlar/derslikler/derslik_penceresi.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "tema/vurgu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

// A chip's object name carries its index in this list, so inserting or moving an entry renames the
// chips behind it.
const QStringList hazirDerslikAdlari = {
    QStringLiteral("Spor salonu"),          QStringLiteral("Fizik laboratuvarı"),
    QStringLiteral("Kimya laboratuvarı"),   QStringLiteral("Biyoloji laboratuvarı"),
    QStringLiteral("Bilişim laboratuvarı"), QStringLiteral("Resim atölyesi"),
    QStringLiteral("Müzik sınıfı"),         QStringLiteral("Elektrik atölyesi"),
    QStringLiteral("Makine atölyesi"),      QStringLiteral("Motor atölyesi"),
};

namespace {

// What one card shows, gathered once per refresh.
struct KartBilgisi {
    QString id;
    QString ad;
    int adet = 1;
    int ders = 0;      // lessons bound to the room kind
    int saat = 0;      // their weekly hours
    int kapasite = 0;  // hours its rooms can hold in a week

    // Holds each value the card depends on; one left out could change while the old card stayed.
    // The separators keep neighbouring numbers apart: 1 room with 12 lessons and 11 rooms with 2
    // lessons would otherwise both read 112.
    QString anahtar() const {
        return id + anahtarAyraci + ad + anahtarAyraci + QString::number(adet) + anahtarAyraci +
               QString::number(ders) + anahtarAyraci + QString::number(saat) + anahtarAyraci +
               QString::number(kapasite);
    }

    // Over the capacity red, above 85 % of it the warning colour, else the seed colour.
    QColor renk() const {
        // Whole numbers keep the limits exact. With a capacity of 80 hours, 68 hours compare 6800
        // > 6800, which is false, so the seed colour stays; 69 to 80 hours give the warning colour
        // and 81 red. Red is tested first because the second test holds for those hours too.
        if (saat > kapasite) return palet().hata;
        if (100 * saat > 85 * kapasite) return palet().dikkat;
        return tohumVurgusu(VurguTuru::simge);
    }
    // Not capped here: 100 hours against 80 give 1.25. Without capacity the result is 0.0 and
    // nothing is divided by zero.
    double oran() const { return kapasite > 0 ? double(saat) / kapasite : 0.0; }
};

QList<KartBilgisi> kartBilgileri(const Okul& okul) {
    // Lessons are counted by room id in one pass, so the loop over the rooms needs just a lookup.
    // Lessons without a room are left out.
    QHash<QString, int> dersSayisi;
    for (const Ders& d : okul.dersler)
        if (d.derslik) ++dersSayisi[*d.derslik];
    QList<KartBilgisi> liste;
    // Keeps the school's order, since yenile() matches entries to regions by position. A kind
    // without lessons gets 0 from value(). Two rooms in a week of 5 days with 8 hours can hold 2 *
    // 5 * 8 = 80 hours.
    for (const Derslik& d : okul.derslikler)
        liste.append(KartBilgisi{
            .id = d.id,
            .ad = d.ad,
            .adet = d.adet,
            .ders = dersSayisi.value(d.id),
            .saat = okul.derslikSaati(d.id),
            .kapasite = d.adet * okul.gunSayisi * okul.saatSayisi,
        });
    return liste;
}

// A preset is free while no room kind bears exactly its name.
QStringList bosHazirAdlar(const Okul& okul) {
    // The comparison is case-sensitive and uses the rooms' current names, so renaming or deleting
    // a room made from a preset frees that preset again.
    QStringList bos;
    for (const QString& ad : hazirDerslikAdlari)
        if (std::none_of(okul.derslikler.begin(), okul.derslikler.end(),
                         [&ad](const Derslik& d) { return d.ad == ad; }))
            bos << ad;
    return bos;
}

// A round badge with a door.
class KapiRozeti : public QWidget {
public:
    explicit KapiRozeti(QWidget* ebeveyn) : QWidget(ebeveyn) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        // Colours are looked up at each paint and not stored, so a repaint is enough to pick up a
        // changed scheme. A scheme without a valid container colour falls back to the palette's
        // secondary ground.
        const RenkSemasi& s = sema();
        ressam.setBrush(s.birincilKap.isValid() ? s.birincilKap : palet().ikincilZemin);
        ressam.drawEllipse(QRectF(rect()));
        simgeCiz(ressam, QRectF(10, 10, 20, 20), Simge::kapi, s.birincilKapUstu);
    }
};

// Made once by the constructor; yenile() then just shows or hides it.
QFrame* bosKart(QWidget* ebeveyn) {
    QFrame* bos = kart(ebeveyn);
    bos->setObjectName(QStringLiteral("derslikYok"));
    auto* duzen = new QVBoxLayout(bos);
    duzen->setContentsMargins(20, 18, 20, 18);
    QLabel* metin = yaziEtiketi(QStringLiteral("Henüz derslik eklenmedi. Spor salonunuz tek ise ya da "
                                               "laboratuvarınız birden fazla sınıfa yetmiyorsa ekleyin; "
                                               "program aynı saatte oraya fazla sınıf koymaz."),
                                YaziTuru::soluk, bos);
    metin->setWordWrap(true);
    duzen->addWidget(metin);
    return bos;
}

// Only the text column has a stretch factor, so it takes the spare width and pushes the arrow to
// the right edge, while badge and arrow stay centred vertically.
BasilirKart* derslikKarti(const KartBilgisi& k, std::function<void()> basildi, QWidget* ebeveyn) {
    auto* kart = new BasilirKart(std::move(basildi), ebeveyn);
    kart->setObjectName(QStringLiteral("derslikKarti-") + k.id);
    kart->setProperty("kart", true);
    auto* satir = new QHBoxLayout(kart);
    satir->setContentsMargins(16, 12, 12, 12);
    satir->setSpacing(14);
    satir->addWidget(new KapiRozeti(kart), 0, Qt::AlignVCenter);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(4);
    QLabel* ad = kisalanYazi(k.ad, YaziTuru::kalin, kart);
    ad->setObjectName(QStringLiteral("derslikAdi"));
    yazilar->addWidget(ad);
    QLabel* kullanim =
        yaziEtiketi(QStringLiteral("%1 adet · %2 ders · haftada %3 saat kullanılıyor (en fazla %4)")
                        .arg(k.adet)
                        .arg(k.ders)
                        .arg(k.saat)
                        .arg(k.kapasite),
                    YaziTuru::soluk, kart);
    kullanim->setObjectName(QStringLiteral("derslikKullanimi"));
    kullanim->setWordWrap(true);
    yazilar->addWidget(kullanim);
    yazilar->addSpacing(4);
    yazilar->addWidget(new DolulukCubugu(k.oran(), k.renk(), kart));
    satir->addLayout(yazilar, 1);
    satir->addWidget(new SimgeGorunumu(
                         Simge::sagOk, [] { return palet().silikYazi; }, 20, kart),
                     0, Qt::AlignVCenter);
    return kart;
}

}  // namespace

DersliklerSayfasi::DersliklerSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn)
    : BolumSayfasi(Bolum::derslikler, std::move(durum), std::move(git), false, ebeveyn) {
    QPushButton* ekle = dugme(DugmeTuru::dolu, QStringLiteral("Derslik ekle"), Simge::ekle);
    ekle->setObjectName(QStringLiteral("derslikEkle"));
    connect(ekle, &QPushButton::clicked, this, [this] { _duzenle(); });
    govde()->addWidget(new SayfaBasligi(
        QStringLiteral("Derslikler"),
        QStringLiteral("Aynı anda sınırlı sayıda sınıfın kullanabildiği yerler: atölye, laboratuvar, spor "
                       "salonu. Sıradan sınıflar için bir şey eklemenize gerek yok."),
        {ekle}, this));

    // Only this widget scrolls. The heading above and the next step below go straight into govde()
    // and so stay in view.
    auto* icerik = new QWidget;
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);
    bosKart_ = bosKart(icerik);
    duzen->addWidget(bosKart_);
    // A layout of its own for the cards: regions added later land inside it and stay above the
    // quick-add region, which follows it in the outer layout.
    kartDuzeni_ = new QVBoxLayout;
    kartDuzeni_->setSpacing(10);
    duzen->addLayout(kartDuzeni_);
    hizliEkleBolgesi_ = bolgeEkle(duzen);
    duzen->addStretch(1);
    kaydirma_ = kaydirmaAlani(icerik);
    kaydirma_->setObjectName(QStringLiteral("derslikListesi"));
    govde()->addWidget(kaydirma_, 1);

    govde()->addWidget(new SonrakiAdim(
        QStringLiteral("Dersler"), QStringLiteral("Sıradaki adım: her sınıfın derslerini girin."),
        [this] { this->git(Bolum::dersler); }, this));
    // Has to stay last, because yenile() uses the scroll area, the empty card, the card layout and
    // the quick-add region set above.
    ilkYenileme();
}

void DersliklerSayfasi::yenile() {
    const Okul& o = okul();
    QScrollBar* cubuk = kaydirma_->verticalScrollBar();
    // Read before anything is rebuilt, since a shrinking list can move the bar.
    const int konum = cubuk->value();

    const QList<KartBilgisi> bilgiler = kartBilgileri(o);
    bosKart_->setVisible(bilgiler.isEmpty());
    // One region per place in the list, so that a change rebuilds only the cards that differ.
    bool yeni = false;
    // Regions belong to places, not to rooms, so surplus ones go from the end. If A is deleted
    // from A, B, C, the third region goes and the first two get the keys of B and C, which
    // rebuilds both.
    while (kartBolgeleri_.size() > bilgiler.size()) {
        eskiyiBirak(kartBolgeleri_.takeLast());
        yeni = true;
    }
    while (kartBolgeleri_.size() < bilgiler.size()) kartBolgeleri_.append(bolgeEkle(kartDuzeni_));
    for (qsizetype i = 0; i < bilgiler.size(); ++i) {
        const KartBilgisi& k = bilgiler[i];
        // The |= calls yenile() on each region even once yeni is true; a short-circuiting || would
        // skip the rest. The builder borrows k, which lives only as long as bilgiler, so it must
        // not be kept after this call. The tap handler outlives it and therefore copies the id.
        yeni |= kartBolgeleri_[i]->yenile(k.anahtar(), [this, &k] {
            return derslikKarti(
                k, [this, id = k.id] { _duzenle({}, id); }, nullptr);
        });
    }

    const QStringList bosHazirlar = bosHazirAdlar(o);
    yeni |= hizliEkleBolgesi_->yenile(bosHazirlar.join(anahtarAyraci),
                                      [this, &bosHazirlar] { return hizliEkle(bosHazirlar); });

    // Rebuilt cards may be shorter for a moment; the list stays where it was once laid out.
    if (yeni) {
        // setValue() clamps to the bar's current range. Pending layouts are carried out first, or
        // a position of 900 would be cut to 600 while the range still ended there. If the list
        // really became shorter, the bar stops at its new end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        cubuk->setValue(konum);
    }
}

QWidget* DersliklerSayfasi::hizliEkle(const QStringList& bosHazirlar) {
    auto* kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("hizliEkle"));
    // With every preset taken the region keeps an empty box, so its key still spares rebuilding.
    if (bosHazirlar.isEmpty()) {
        kutu->hide();
        return kutu;
    }
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 8, 0, 0);
    duzen->setSpacing(10);
    QLabel* baslik = yaziEtiketi(QStringLiteral("Hızlı ekle"), YaziTuru::kalin, kutu);
    rolVer(baslik, "soluk");
    duzen->addWidget(baslik);
    auto* cipler = new QWidget(kutu);
    auto* akis = new AkisDuzeni(cipler, 8, 8);
    for (const QString& ad : bosHazirlar) {
        auto* c = new Cip(Cip::Tur::eylem, ad, cipler);
        // The index comes from the full preset list, not from the free ones, so a chip keeps its
        // name when presets before it are taken.
        c->setObjectName(QStringLiteral("hazirDerslik-%1").arg(hazirDerslikAdlari.indexOf(ad)));
        c->setSimge(Simge::ekle);
        connect(c, &Cip::clicked, this, [this, ad] { _duzenle(ad); });
        akis->addWidget(c);
    }
    duzen->addWidget(cipler);
    return kutu;
}

// The room is looked up when the dialog opens and handed over as a copy. With an empty or unknown
// id derslik stays empty, and the dialog starts a new room named `ad`. No result handler is
// needed, as the dialog stores its changes through the shared state itself.
void DersliklerSayfasi::_duzenle(const QString& ad, const QString& derslikId) {
    std::optional<Derslik> derslik;
    if (const Derslik* d = derslikId.isEmpty() ? nullptr : okul().derslik(derslikId)) derslik = *d;
    pencereAc<bool>(this, new DerslikPenceresi(ortakDurum(), derslik, ad), nullptr);
}

#include "ekranlar/program/program_gorunumleri.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/program_tablolari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "tema.h"
#include "veri/anahtarlar.h"
#include "veri/metin.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_ogretmenler.h"
#include "veri/sirali_siniflar.h"

namespace {

constexpr int enGenis = 1100;

bool sabitMi(const Okul& okul, const tevrine_motor::Yerlesim& y) {
    const int* hucre = okul.sabitler.bul(sabitAnahtari(y));
    return hucre && *hucre == hucreKodu(y.gun, y.saat);
}

// The item of `kimlikler` whose id is `secili`, else the first; -1 for no items.
int secilen(const QStringList& kimlikler, const std::optional<QString>& secili) {
    if (kimlikler.isEmpty()) return -1;
    const int sira = secili ? int(kimlikler.indexOf(*secili)) : -1;
    return sira < 0 ? 0 : sira;
}

// A view at most `enGenis` wide, centred.
QWidget* ortada(QWidget* icerik) {
    auto* kutu = new QWidget;
    auto* satir = new QHBoxLayout(kutu);
    satir->setContentsMargins(0, 0, 0, 0);
    icerik->setMaximumWidth(enGenis);
    satir->addWidget(icerik, 1);
    return kutu;
}

QFrame* kartIcinde(QWidget* icerik) {
    QFrame* k = kart();
    auto* duzen = new QVBoxLayout(k);
    duzen->setContentsMargins(12, 12, 12, 12);
    duzen->addWidget(icerik);
    return k;
}

}  // namespace

ProgramGorunumleri::ProgramGorunumleri(OkulDurumu& durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(durum) {
    setObjectName(QStringLiteral("programGorunumleri"));
    duzen_ = new QVBoxLayout(this);
    duzen_->setContentsMargins(0, 0, 0, 0);
    yenile();
}

bool ProgramGorunumleri::duzenlemeEtkin() const {
    return elleDuzenleme_ && !durum_.programEski() && !durum_.dagitimBaslangici();
}

void ProgramGorunumleri::yenile() {
    const QString anahtar = QStringLiteral("%1/%2/%3/%4")
                                .arg(durum_.degisiklikSayaci())
                                .arg(secimSayaci_)
                                .arg(durum_.dagitimBaslangici().has_value())
                                .arg(palet().koyu);
    if (anahtar == sonAnahtar_ && icerik_) return;
    sonAnahtar_ = anahtar;
    kur();
}

void ProgramGorunumleri::secimDegisti() {
    ++secimSayaci_;
    yenile();
}

void ProgramGorunumleri::kur() {
    eskiyiBirak(icerik_);
    icerik_ = new QWidget(this);
    auto* sutun = new QVBoxLayout(icerik_);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(12);
    dizin_.reset();
    if (!durum_.okul().program) {
        duzen_->addWidget(icerik_);
        return;
    }
    dizin_.emplace(durum_.okul(), *durum_.okul().program);
    sutun->addWidget(aracCubugu());
    if (duzenlemeEtkin()) sutun->addWidget(duzenlemeCubugu());
    sutun->addWidget(gorunumAlani(), 1);
    duzen_->addWidget(icerik_);
}

QWidget* ProgramGorunumleri::aracCubugu() {
    auto* cubuk = new QWidget;
    cubuk->setObjectName(QStringLiteral("gorunumAraclari"));
    auto* akis = new AkisDuzeni(cubuk, 12, 8);
    auto* secici = new BolumluDugme({QStringLiteral("Sınıf"), QStringLiteral("Öğretmen"),
                                     QStringLiteral("Sınıf çarşafı"), QStringLiteral("Öğretmen çarşafı")},
                                    cubuk);
    secici->setObjectName(QStringLiteral("gorunumSecici"));
    secici->setSecili(static_cast<int>(gorunum_));
    tanitimHedefiYap(secici, QStringLiteral("gorunumler"));
    connect(secici, &BolumluDugme::secildi, this, [this](int sira) {
        gorunum_ = static_cast<Gorunum>(sira);
        secimDegisti();
    });
    akis->addWidget(secici);
    const Okul& okul = durum_.okul();
    if (gorunum_ == Gorunum::sinif || gorunum_ == Gorunum::ogretmen) {
        QStringList adlar, kimlikler;
        if (gorunum_ == Gorunum::sinif) {
            for (const Sinif& s : siraliSiniflar(okul)) adlar << s.ad, kimlikler << s.id;
            akis->addWidget(
                gezgin(adlar, kimlikler, secilen(kimlikler, seciliSinif_), [this](const QString& id) {
                    seciliSinif_ = id;
                    secimDegisti();
                }));
        } else {
            for (const Ogretmen& o : siraliOgretmenler(okul)) adlar << o.ad, kimlikler << o.id;
            akis->addWidget(
                gezgin(adlar, kimlikler, secilen(kimlikler, seciliOgretmen_), [this](const QString& id) {
                    seciliOgretmen_ = id;
                    secimDegisti();
                }));
        }
        auto* cip = new Cip(Cip::Tur::suzgec, QStringLiteral("Elle düzenle"), cubuk);
        cip->setObjectName(QStringLiteral("elleDuzenle"));
        cip->setSimge(Simge::el);
        cip->setCheckable(true);
        cip->setChecked(elleDuzenleme_);
        const bool eski = durum_.programEski();
        cip->setEnabled(!eski && !durum_.dagitimBaslangici());
        cip->setToolTip(eski ? QStringLiteral("Bilgiler değişti; önce yeniden dağıtın")
                             : QStringLiteral("Dersleri sürükleyip başka saate taşıyın"));
        tanitimHedefiYap(cip, QStringLiteral("elleDuzenle"));
        connect(cip, &QAbstractButton::toggled, this, [this](bool acik) {
            elleDuzenleme_ = acik;
            secimDegisti();
        });
        akis->addWidget(cip);
    }
    return cubuk;
}

QWidget* ProgramGorunumleri::gezgin(const QStringList& adlar, const QStringList& kimlikler, int secili,
                                    std::function<void(const QString&)> sec) {
    auto* satir = new QWidget;
    satir->setObjectName(QStringLiteral("gezgin"));
    if (secili < 0) return satir;
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    auto* onceki = simgeDugmesi(Simge::solOk, QStringLiteral("Önceki"), satir);
    onceki->setObjectName(QStringLiteral("onceki"));
    onceki->setEnabled(secili > 0);
    connect(onceki, &QToolButton::clicked, this, [sec, kimlikler, secili] { sec(kimlikler[secili - 1]); });
    auto* liste = new QComboBox(satir);
    liste->setObjectName(QStringLiteral("gezginListesi"));
    for (int i = 0; i < adlar.size(); ++i) liste->addItem(adlar[i], kimlikler[i]);
    liste->setCurrentIndex(secili);
    connect(liste, &QComboBox::activated, this, [sec, liste](int i) {
        if (i >= 0) sec(liste->itemData(i).toString());
    });
    auto* sonraki = simgeDugmesi(Simge::sagOk, QStringLiteral("Sonraki"), satir);
    sonraki->setObjectName(QStringLiteral("sonraki"));
    sonraki->setEnabled(secili < adlar.size() - 1);
    connect(sonraki, &QToolButton::clicked, this, [sec, kimlikler, secili] { sec(kimlikler[secili + 1]); });
    duzen->addWidget(onceki);
    duzen->addWidget(liste);
    duzen->addWidget(sonraki);
    return satir;
}

QWidget* ProgramGorunumleri::duzenlemeCubugu() {
    auto* cubuk = new QFrame;
    cubuk->setObjectName(QStringLiteral("duzenlemeCubugu"));
    cubuk->setStyleSheet(QStringLiteral("QFrame#duzenlemeCubugu { background: %1; border-radius: 12px; }")
                             .arg(palet().basariZemini.name()));
    auto* satir = new QHBoxLayout(cubuk);
    satir->setContentsMargins(12, 8, 12, 8);
    satir->addWidget(new SimgeGorunumu(
                         Simge::bilgi, [] { return palet().basari; }, 20, cubuk),
                     0, Qt::AlignTop);
    auto* ipucu = yaziEtiketi(
        QStringLiteral(
            "Dersi tutup başka bir saate sürükleyin; yeşil yerler uygun. Dolu bir yere bırakırsanız "
            "iki ders yer değiştirir. Taşıdığınız ders kendiliğinden sabitlenir (raptiye); yeniden "
            "dağıtınca yerinde kalır."),
        YaziTuru::govde, cubuk);
    ipucu->setWordWrap(true);
    satir->addWidget(ipucu, 1);
    if (durum_.geriAlinabilir()) {
        auto* geriAl = dugme(DugmeTuru::metin, QStringLiteral("Geri al"), Simge::geriAl, cubuk);
        geriAl->setObjectName(QStringLiteral("duzenlemeGeriAl"));
        connect(geriAl, &QPushButton::clicked, this, [this] { durum_.geriAl(); });
        satir->addWidget(geriAl);
    }
    if (const int sabit = int(durum_.okul().sabitler.boyut()); sabit > 0) {
        auto* kaldir =
            dugme(DugmeTuru::metin, QStringLiteral("Sabitleri kaldır (%1)").arg(sabit), std::nullopt, cubuk);
        kaldir->setObjectName(QStringLiteral("sabitleriKaldir"));
        connect(kaldir, &QPushButton::clicked, this,
                [this] { durum_.degistir([](Okul& o) { o.sabitler.temizle(); }); });
        satir->addWidget(kaldir);
    }
    return cubuk;
}

QWidget* ProgramGorunumleri::gorunumAlani() {
    switch (gorunum_) {
        case Gorunum::sinif:
            return kaydirmaAlani(sinifGorunumu());
        case Gorunum::ogretmen:
            return kaydirmaAlani(ogretmenGorunumu());
        case Gorunum::sinifCarsafi:
            return carsaf(false);
        case Gorunum::ogretmenCarsafi:
            return carsaf(true);
    }
    return new QWidget;
}

// The week of a class or teacher, with the edit hooks while editing is in effect.
HaftalikTablo* ProgramGorunumleri::haftalikTablo(const HucreHaritasi& hucreler, bool sinifAdlariGoster) {
    const Okul& okul = durum_.okul();
    std::optional<TabloDuzeni> duzeni;
    if (duzenlemeEtkin())
        duzeni = TabloDuzeni{std::make_shared<ProgramDuzenleyici>(okul, *okul.program),
                             [this](int s, int g, int h) { tasi(s, g, h); },
                             [this](const tevrine_motor::Yerlesim& y) { sabitle(y); }};
    return new HaftalikTablo(okul, hucreler, sinifAdlariGoster, std::move(duzeni),
                             [okul](const tevrine_motor::Yerlesim& y) { return sabitMi(okul, y); });
}

QWidget* ProgramGorunumleri::sinifGorunumu() {
    const Okul& okul = durum_.okul();
    const QList<Sinif> siniflar = siraliSiniflar(okul);
    auto* alan = new QWidget;
    alan->setObjectName(QStringLiteral("sinifGorunumu"));
    if (siniflar.isEmpty()) return alan;
    QStringList kimlikler;
    for (const Sinif& s : siniflar) kimlikler << s.id;
    const Sinif& sinif = siniflar[secilen(kimlikler, seciliSinif_)];
    const ProgramDizini& dizin = *dizin_;
    auto* sutun = new QVBoxLayout(alan);
    sutun->setContentsMargins(0, 0, 0, 0);
    auto* tablo = haftalikTablo(dizin.sinif(sinif.id), false);
    sutun->addWidget(kartIcinde(tablo));
    QList<Ders> dersler = okul.sinifDersleri(sinif.id);
    std::stable_sort(dersler.begin(), dersler.end(),
                     [](const Ders& a, const Ders& b) { return a.saat() > b.saat(); });
    auto* aciklama = new QWidget;
    aciklama->setObjectName(QStringLiteral("dersAciklamasi"));
    auto* akis = new AkisDuzeni(aciklama, 8, 8);
    for (const Ders& d : dersler) {
        QStringList ogretmenler;
        for (const QString& id : d.ogretmenler) {
            const Ogretmen* o = okul.ogretmen(id);
            ogretmenler << (o ? o->ad : QStringLiteral("?"));
        }
        auto* kutu = yaziEtiketi(QStringLiteral("%1  %2 · %3 · %4 saat")
                                     .arg(d.kisa, d.ad, ogretmenler.join(QStringLiteral(", ")))
                                     .arg(d.saat()),
                                 YaziTuru::kucuk, aciklama);
        kutu->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 4px 8px;")
                                .arg(palet().ders(d.kisa).name(), palet().yazi.name()));
        akis->addWidget(kutu);
    }
    sutun->addWidget(aciklama);
    sutun->addStretch();
    return ortada(alan);
}

QWidget* ProgramGorunumleri::ogretmenGorunumu() {
    const Okul& okul = durum_.okul();
    const QList<Ogretmen> ogretmenler = siraliOgretmenler(okul);
    auto* alan = new QWidget;
    alan->setObjectName(QStringLiteral("ogretmenGorunumu"));
    if (ogretmenler.isEmpty()) return alan;
    QStringList kimlikler;
    for (const Ogretmen& o : ogretmenler) kimlikler << o.id;
    const Ogretmen& ogretmen = ogretmenler[secilen(kimlikler, seciliOgretmen_)];
    const ProgramDizini& dizin = *dizin_;
    const OgretmenOzeti ozet = dizin.ogretmenOzeti(ogretmen.id);
    auto* sutun = new QVBoxLayout(alan);
    sutun->setContentsMargins(0, 0, 0, 0);
    auto* etiketler = new QWidget;
    etiketler->setObjectName(QStringLiteral("ogretmenEtiketleri"));
    auto* akis = new AkisDuzeni(etiketler, 8, 6);
    if (!ogretmen.brans.isEmpty()) akis->addWidget(new Etiket(ogretmen.brans));
    akis->addWidget(new Etiket(QStringLiteral("%1 saat ders").arg(okul.ogretmenSaati(ogretmen.id)),
                               std::nullopt, Simge::kitap));
    akis->addWidget(
        new Etiket(QStringLiteral("haftada %1 gün geliyor").arg(ozet.gun), std::nullopt, Simge::takvim));
    akis->addWidget(new Etiket(QStringLiteral("%1 boş saat").arg(ozet.bosSaat),
                               ozet.bosSaat >= 4 ? std::optional<QColor>(palet().dikkat) : std::nullopt,
                               Simge::kumSaati));
    if (ogretmen.bosGunIster) {
        const bool verildi = ozet.gun < okul.gunSayisi;
        akis->addWidget(new Etiket(
            verildi ? QStringLiteral("boş gün isteği karşılandı") : QStringLiteral("boş gün verilemedi"),
            verildi ? palet().basari : palet().dikkat, Simge::gunes));
    }
    sutun->addWidget(etiketler);
    auto* tablo = haftalikTablo(dizin.ogretmen(ogretmen.id), true);
    sutun->addWidget(kartIcinde(tablo));
    sutun->addStretch();
    return ortada(alan);
}

QWidget* ProgramGorunumleri::carsaf(bool ogretmenMi) {
    const Okul& okul = durum_.okul();
    const ProgramDizini& dizin = *dizin_;
    QList<CarsafSatiri> satirlar;
    if (ogretmenMi) {
        for (const Ogretmen& o : siraliOgretmenler(okul))
            satirlar.append({kisaKisiAdi(o.ad), dizin.ogretmen(o.id)});
    } else {
        for (const Sinif& s : siraliSiniflar(okul)) satirlar.append({s.ad, dizin.sinif(s.id)});
    }
    auto* tablo = new CarsafTablo(okul, std::move(satirlar), ogretmenMi);
    tablo->setMinimumHeight(420);
    QFrame* k = kartIcinde(tablo);
    k->setObjectName(ogretmenMi ? QStringLiteral("ogretmenCarsafi") : QStringLiteral("sinifCarsafi"));
    return k;
}

void ProgramGorunumleri::tasi(int sira, int gun, int saat) {
    const Okul& okul = durum_.okul();
    if (!okul.program) return;
    const KayitliProgram eski = *okul.program;
    const std::optional<KayitliProgram> yeni = ProgramDuzenleyici(okul, eski).uygula(sira, gun, saat);
    if (!yeni) return;
    const tevrine_motor::Yerlesim tasinan = yeni->yerlesim[sira];
    const Ders* ders = okul.ders(QString::fromStdString(tasinan.ders));
    const QString ad = ders ? ders->ad : QStringLiteral("Ders");
    QPointer<ProgramGorunumleri> bu(this);
    durum_.degistir([&](Okul& o) {
        o.program = *yeni;
        o.sabitler.ekle(sabitAnahtari(tasinan), hucreKodu(tasinan.gun, tasinan.saat));
        for (size_t i = 0; i < yeni->yerlesim.size() && i < eski.yerlesim.size(); ++i) {
            if (int(i) == sira || yeni->yerlesim[i] == eski.yerlesim[i]) continue;
            const tevrine_motor::Yerlesim& ortak = yeni->yerlesim[i];
            if (o.sabitler.bul(sabitAnahtari(ortak)))
                o.sabitler.ekle(sabitAnahtari(ortak), hucreKodu(ortak.gun, ortak.saat));
        }
    });
    if (bu) bildir(this, QStringLiteral("%1: %2 %3. saate taşındı.").arg(ad, gunAdi(gun)).arg(saat + 1));
}

void ProgramGorunumleri::sabitle(const tevrine_motor::Yerlesim& yerlesim) {
    const QString anahtar = sabitAnahtari(yerlesim);
    const int hucre = hucreKodu(yerlesim.gun, yerlesim.saat);
    durum_.degistir([&](Okul& o) {
        const int* var = o.sabitler.bul(anahtar);
        if (var && *var == hucre)
            o.sabitler.sil(anahtar);
        else
            o.sabitler.ekle(anahtar, hucre);
    });
}

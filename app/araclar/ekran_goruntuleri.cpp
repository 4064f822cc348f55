// ekran_goruntuleri DIR [SCENE...]: draws every shared component and dialog offscreen, in the light
// and the dark theme, into DIR/<scene>-acik.png and DIR/<scene>-koyu.png; with scene names, only the
// scenes whose names begin with one of them. Each scene builds a window of its own; a later screen adds
// its scene to the table in `sahneler`.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>
#include <memory>

#include "araclar/nobet_sahneleri.h"
#include "bilesenler/acilir_liste.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/cip.h"
#include "bilesenler/duzenleme_penceresi.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/onay.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/tanitim_katmani.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/derslikler/derslik_penceresi.h"
#include "ekranlar/genel/alan_pencereleri.h"
#include "ekranlar/genel/genel_sayfasi.h"
#include "ekranlar/nobet/yerler_karti.h"
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"
#include "ekranlar/okul_ekleme_pencereleri.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/siniflar/sinif_penceresi.h"
#include "ekranlar/siniflar/toplu_sinif_penceresi.h"
#include "ekranlar/tanitim_turu.h"
#include "ekranlar/yedekler_penceresi.h"
#include "kapanis_bekcisi.h"
#include "tema.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/anahtarlar.h"
#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/guncelleme.h"
#include "veri/guncelleme_aktarimi.h"
#include "veri/hata.h"
#include "veri/nobet_dagitimi.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"
#include "veri/sirali_siniflar.h"
#include "veri/surum.h"
#include "vurgu.h"

namespace {

struct Sahne {
    QString ad;
    QSize boyut;
    // Fills the navigator of a fresh window.
    std::function<void(Gezgin&)> kur;
    int beklemeMs = 0;  // for what settles over time, such as the tour's target measurement
};

// Past the first start of this version: the home screen shows neither the tour question nor the
// updated banner.
DosyaDeposu& sorulmus(DosyaDeposu& depo) {
    depo.ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
    depo.ayarYaz(QStringLiteral("sonSurum"), calisanSurum);
    return depo;
}

QWidget* satir(std::initializer_list<QWidget*> ogeler) {
    auto* w = new QWidget;
    auto* akis = new AkisDuzeni(w, 10, 10);
    for (QWidget* oge : ogeler) akis->addWidget(oge);
    return w;
}

QPushButton* pasif(QPushButton* d) {
    d->setEnabled(false);
    return d;
}

Cip* cip(Cip::Tur tur, const QString& yazi, bool secili = false) {
    auto* c = new Cip(tur, yazi);
    c->setChecked(secili);
    return c;
}

// A page made of the parts every section page uses.
QWidget* bilesenSayfasi() {
    auto* icerik = new QWidget;
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(32, 28, 32, 28);
    duzen->setSpacing(20);
    duzen->addWidget(
        new SayfaBasligi(QStringLiteral("Öğretmenler"),
                         QStringLiteral("Okulunuzdaki öğretmenleri, branşlarını ve kapalı saatlerini girin."),
                         {dugme(DugmeTuru::cizgili, QStringLiteral("Liste yapıştır"), Simge::kitap),
                          dugme(DugmeTuru::dolu, QStringLiteral("Öğretmen ekle"), Simge::ekle)}));

    QFrame* dugmeKarti = kart();
    auto* kd = new QVBoxLayout(dugmeKarti);
    kd->setContentsMargins(20, 18, 20, 20);
    kd->setSpacing(14);
    kd->addWidget(yaziEtiketi(QStringLiteral("Düğmeler"), YaziTuru::altBaslik));
    kd->addWidget(satir({dugme(DugmeTuru::dolu, QStringLiteral("Kaydet")),
                         dugme(DugmeTuru::tonlu, QStringLiteral("Okullarımı dosyaya kaydet"), Simge::kaydet),
                         dugme(DugmeTuru::cizgili, QStringLiteral("Dosyadan yükle"), Simge::yukle),
                         dugme(DugmeTuru::metin, QStringLiteral("Şimdi yedek al"), Simge::kaydet),
                         dugme(DugmeTuru::tehlikeli, QStringLiteral("Sil"))}));
    kd->addWidget(satir({pasif(dugme(DugmeTuru::dolu, QStringLiteral("Kaydet"))),
                         pasif(dugme(DugmeTuru::tonlu, QStringLiteral("Tonlu"))),
                         pasif(dugme(DugmeTuru::cizgili, QStringLiteral("Çizgili"))),
                         pasif(dugme(DugmeTuru::metin, QStringLiteral("Metin"))),
                         simgeDugmesi(Simge::geriAl, QStringLiteral("Geri al")),
                         simgeDugmesi(Simge::yinele, QStringLiteral("Yinele"))}));
    duzen->addWidget(dugmeKarti);

    QFrame* cipKarti = kart();
    auto* cd = new QVBoxLayout(cipKarti);
    cd->setContentsMargins(20, 18, 20, 20);
    cd->setSpacing(14);
    cd->addWidget(yaziEtiketi(QStringLiteral("Çipler, bölümlü düğmeler ve etiketler"), YaziTuru::altBaslik));
    auto* silinir = cip(Cip::Tur::girdi, QStringLiteral("Ayşe Demir · 18 saat"));
    silinir->setSimge(Simge::kisi);
    silinir->setSilinebilir(QStringLiteral("Çıkar"));
    auto* alan = cip(Cip::Tur::girdi, QStringLiteral("Bilişim Teknolojileri"));
    alan->setRozet(QStringLiteral("Bİ"));
    alan->setSilinebilir(QStringLiteral("Alanı kaldır"));
    auto* eylem = cip(Cip::Tur::eylem, QStringLiteral("Spor salonu"));
    eylem->setSimge(Simge::ekle);
    auto* onceki = cip(Cip::Tur::eylem, QStringLiteral("Önceki programa dön"));
    onceki->setSimge(Simge::gecmis);
    cd->addWidget(
        satir({cip(Cip::Tur::secim, QStringLiteral("1")), cip(Cip::Tur::secim, QStringLiteral("2"), true),
               cip(Cip::Tur::secim, QStringLiteral("3")), cip(Cip::Tur::suzgec, QStringLiteral("9-A"), true),
               cip(Cip::Tur::suzgec, QStringLiteral("9-B")), silinir, alan, eylem, onceki}));
    auto* gunler = new BolumluDugme({QStringLiteral("5 gün"), QStringLiteral("6 gün")});
    gunler->setSecili(0);
    auto* gorunum =
        new BolumluDugme({QStringLiteral("Sınıflar"), QStringLiteral("Öğretmenler"),
                          QStringLiteral("Sınıf çizelgesi"), QStringLiteral("Öğretmen çizelgesi")});
    gorunum->setSecili(1);
    gorunum->setOnayIsareti(true);
    cd->addWidget(satir({gunler, gorunum}));
    cd->addWidget(
        satir({new Etiket(QStringLiteral("12 saat")),
               new Etiket(QStringLiteral("Hazır"), palet().basari, Simge::onay),
               new Etiket(QStringLiteral("2 çakışma"), palet().hata, Simge::uyari),
               new Etiket(QStringLiteral("Eski program"), palet().dikkat, Simge::bilgi),
               new Etiket(QStringLiteral("Matematik"), tohumVurgusu(VurguTuru::yazi), Simge::kitap)}));
    duzen->addWidget(cipKarti);

    QFrame* formKarti = kart();
    auto* fd = new QVBoxLayout(formKarti);
    fd->setContentsMargins(20, 18, 20, 20);
    fd->setSpacing(formAraligi);
    fd->addWidget(yaziEtiketi(QStringLiteral("Form"), YaziTuru::altBaslik));
    auto* ad = new QLineEdit(QStringLiteral("Atatürk Anadolu Lisesi"));
    auto* bos = new QLineEdit;
    bos->setPlaceholderText(QStringLiteral("Ör. Ayşe Demir"));
    auto* brans = new AcilirListe;
    brans->addItems({QStringLiteral("Matematik"), QStringLiteral("Fizik")});
    auto* saat = new QSpinBox;
    saat->setRange(1, 12);
    saat->setValue(6);
    fd->addWidget(new FormSatiri(QStringLiteral("Okulun adı"), std::nullopt, ad));
    fd->addWidget(new FormSatiri(QStringLiteral("Müdür"),
                                 QStringLiteral("Çıktıların altında imza yerinde görünür."), bos));
    auto* isaretli = new QCheckBox(QStringLiteral("Boş gün istiyor"));
    isaretli->setChecked(true);
    auto* pasifAlan = new QLineEdit(QStringLiteral("Değiştirilemez"));
    pasifAlan->setEnabled(false);
    fd->addWidget(
        satir({brans, saat, isaretli, new QCheckBox(QStringLiteral("Yalnız 12. sınıflar")), pasifAlan}));
    duzen->addWidget(formKarti);
    duzen->addStretch(1);

    auto* sayfa = new QWidget;
    auto* sd = new QVBoxLayout(sayfa);
    sd->setContentsMargins(0, 0, 0, 0);
    sd->setSpacing(0);
    sd->addWidget(kaydirmaAlani(icerik), 1);
    sd->addWidget(new SonrakiAdim(QStringLiteral("Derslikler"),
                                  QStringLiteral("Öğretmenler tamam mı? Sırada özel derslikler var."),
                                  [] {}));
    return sayfa;
}

QWidget* baslikSayfasi(int genislik) {
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    duzen->setContentsMargins(24, 24, 24, 24);
    auto* baslik = new SayfaBasligi(QStringLiteral("Dersler"), QString(),
                                    {dugme(DugmeTuru::cizgili, QStringLiteral("Başka sınıftan kopyala")),
                                     dugme(DugmeTuru::cizgili, QStringLiteral("MEB tevrinesinden ekle")),
                                     dugme(DugmeTuru::dolu, QStringLiteral("Ders ekle"), Simge::ekle)});
    baslik->setFixedWidth(genislik);
    duzen->addWidget(baslik);
    duzen->addStretch(1);
    return sayfa;
}

QWidget* bosSayfa() {
    return new BosDurum(
        Simge::kisiler, QStringLiteral("Henüz sınıf yok"),
        QStringLiteral("Okulunuzdaki şubeleri ekleyin. Bir düzeyin bütün şubelerini tek seferde "
                       "oluşturmak için toplu eklemeyi kullanabilirsiniz."),
        {dugme(DugmeTuru::cizgili, QStringLiteral("Toplu ekle")),
         dugme(DugmeTuru::dolu, QStringLiteral("Sınıf ekle"), Simge::ekle)});
}

QWidget* duzenlemeIcerigi() {
    auto* icerik = new QWidget;
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);
    duzen->addWidget(new FormSatiri(QStringLiteral("Adı soyadı"), std::nullopt,
                                    new QLineEdit(QStringLiteral("Ayşe Demir"))));
    auto* brans = new QLineEdit(QStringLiteral("Matematik"));
    duzen->addWidget(new FormSatiri(QStringLiteral("Branşı"),
                                    QStringLiteral("Ders renkleri branşa göre seçilir."), brans));
    auto* gun = new BolumluDugme({QStringLiteral("Fark etmez"), QStringLiteral("Boş gün istiyor")});
    gun->setSecili(1);
    duzen->addWidget(new FormSatiri(QStringLiteral("Boş gün"), std::nullopt, gun));
    auto* enFazla = new QSpinBox;
    enFazla->setRange(1, 10);
    enFazla->setValue(6);
    duzen->addWidget(new FormSatiri(QStringLiteral("Günde en fazla ders"),
                                    QStringLiteral("Boş bırakılırsa sınır yok."), enFazla));
    return icerik;
}

void duzenlemePenceresiAc(Gezgin& g) {
    g.sayfaAc(bilesenSayfasi());
    QPushButton* sil = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Sil"), Simge::sil);
    g.pencereAc(new DuzenlemePenceresi(
        QStringLiteral("Öğretmeni düzenle"), duzenlemeIcerigi(), [] {}, QStringLiteral("Kaydet"), 520, sil));
}

// A store with three schools and a few backups of different reasons.
DosyaDeposu& ornekDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static const bool hazir = [] {
        const QStringList adlar = {QStringLiteral("Atatürk Anadolu Lisesi"),
                                   QStringLiteral("Cumhuriyet Mesleki ve Teknik Anadolu Lisesi"),
                                   QStringLiteral("Gazi Fen Lisesi")};
        for (int i = 0; i < adlar.size(); ++i) {
            Okul okul;
            okul.id = QStringLiteral("okul%1").arg(i);
            okul.ad = adlar[i];
            depo.kaydet(okul);
        }
        const QDateTime bugun(QDate::currentDate(), QTime(8, 5));
        depo.yedekle(QStringLiteral("gunluk"), Zaman::qDateTimeden(bugun.addDays(-2)));
        depo.yedekle(QStringLiteral("ice-aktarma"), Zaman::qDateTimeden(bugun.addDays(-1).addSecs(4 * 3600)));
        depo.yedekle(QStringLiteral("elle"), Zaman::qDateTimeden(bugun.addSecs(3 * 3600 + 600)));
        sorulmus(depo);
        return true;
    }();
    Q_UNUSED(hazir);
    return depo;
}

// The window asked to close over a change that cannot be written: a folder stands where the store
// writes the school's file first.
void kapanisSorusu(Gezgin& g) {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    auto okul = std::make_shared<Okul>();
    okul->id = QStringLiteral("okul0");
    okul->ad = QStringLiteral("Atatürk Anadolu Lisesi");
    static const bool hazir = [&okul] {
        depo.kaydet(*okul);
        QDir().mkpath(klasor.filePath(QStringLiteral("okullar/okul0.json.yeni")));
        sorulmus(depo);
        return true;
    }();
    Q_UNUSED(hazir);
    auto* ana = new AnaEkran(depo);
    g.sayfaAc(ana);
    static AcikOkullar::Acik acik;
    acik = ana->acikOkullar().ac(okul);
    acik.durum->degistir([](Okul& o) { o.mudur = QStringLiteral("Ayla Demir"); });
    (new KapanisBekcisi(g.window(), ana->acikOkullar(), ana))->kapanabilir();
}

// A store with one school and one school file that is no JSON, as a cut-off copy leaves it.
DosyaDeposu& bozukDosyaliDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static const bool hazir = [] {
        Okul okul;
        okul.id = QStringLiteral("okul0");
        okul.ad = QStringLiteral("Atatürk Anadolu Lisesi");
        depo.kaydet(okul);
        QFile bozuk(klasor.filePath(QStringLiteral("okullar/Gazi Fen Lisesi - yedek.json")));
        if (bozuk.open(QIODevice::WriteOnly)) bozuk.write(R"({"id":"okul1","ad":"Gazi Fen Lisesi","sin)");
        sorulmus(depo);
        return true;
    }();
    Q_UNUSED(hazir);
    return depo;
}

DosyaDeposu& bosDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static DosyaDeposu& hazir = sorulmus(depo);
    return hazir;
}

// A store as on the very first start.
DosyaDeposu& ilkAcilisDeposu() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    return depo;
}

// The home screen with the tour at step `sira` (from 0), its overlay above the window.
void turdakiAnaEkran(Gezgin& g, int sira) {
    auto* ekran = new AnaEkran(ornekDepo());
    g.sayfaAc(ekran);
    new TanitimKatmani(&g);
    ekran->_turuBaslat();
    for (int i = 0; i < sira; ++i) Tanitim::tur().ileri();
}

// The school screen at a tap step of the tour: the section symbol in its hole.
void turdakiOkulEkrani(Gezgin& g) {
    auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
    g.sayfaAc(new OkulEkrani(okul, bosDepo()));
    new TanitimKatmani(&g);
    Tanitim::tur().baslat(tanitimAdimlari({}));
    for (int i = 0; i < 5; ++i) Tanitim::tur().ileri();
}

// Focus that came by the keyboard, as after a press of Tab, on the control named `ad` of the route
// on top.
void klavyeyleOdakla(Gezgin& g, const QString& ad) {
    odakHalkasiniKur();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&g, &sekme);
    if (auto* hedef = g.ustRota()->findChild<QWidget*>(ad)) hedef->setFocus(Qt::TabFocusReason);
}

// Presses and lets go of the keys, each `kez` times, on the control in focus.
void tuslaraBas(std::initializer_list<std::pair<Qt::Key, int>> tuslar) {
    for (const auto& [tus, kez] : tuslar)
        for (int i = 0; i < kez; ++i)
            for (const QEvent::Type tur : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent olay(tur, tus, Qt::NoModifier,
                               tus == Qt::Key_Space ? QStringLiteral(" ") : QString());
                if (QWidget* odak = QApplication::focusWidget()) QApplication::sendEvent(odak, &olay);
                QApplication::processEvents();
            }
}

// A press of `tus` from the keyboard at the control that has the focus.
void tusaBas(Qt::Key tus) {
    QKeyEvent basma(QEvent::KeyPress, tus, Qt::NoModifier);
    if (QWidget* odak = QApplication::focusWidget()) QApplication::sendEvent(odak, &basma);
}

void odakliAnaEkran(Gezgin& g, const QString& ad) {
    g.sayfaAc(new AnaEkran(ornekDepo()));
    klavyeyleOdakla(g, ad);
}

// The school screen with section `bolum` selected.
void bolumuSeciliOkulEkrani(Gezgin& g, int bolum) {
    auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
    auto* ekran = new OkulEkrani(okul, bosDepo());
    g.sayfaAc(ekran);
    ekran->_git(bolumSirada(bolum));
}

// Every symbol, outlined and, below it, in its filled form.
QWidget* simgeSayfasi() {
    auto* sayfa = new QWidget;
    auto* izgara = new QGridLayout(sayfa);
    izgara->setContentsMargins(24, 24, 24, 24);
    izgara->setSpacing(14);
    constexpr int sutun = 16;
    for (int i = 0; i < simgeSayisi; ++i) {
        const int satir = i / sutun * 2, yer = i % sutun;
        const auto s = static_cast<Simge>(i);
        izgara->addWidget(new SimgeGorunumu(
                              s, [] { return palet().yazi; }, 28),
                          satir, yer);
        auto* dolu = new SimgeGorunumu(
            s, [] { return sema().birincil; }, 28);
        dolu->setSimge(s, true);
        izgara->addWidget(dolu, satir + 1, yer);
    }
    izgara->setRowStretch(izgara->rowCount(), 1);
    return sayfa;
}

void guncellemeSunulanAnaEkran(Gezgin& g) {
    guncellemeDurumu().ayarla(Guncelleme{QStringLiteral("1.0.0"),
                                         QUrl(QStringLiteral("https://tevrine.com.tr/indir")),
                                         {QStringLiteral("Nöbet tevrinesinde hafta seçimi."),
                                          QStringLiteral("Çarşaf çıktısında daha okunaklı yazı."),
                                          QStringLiteral("Zil saatlerinde cuma düzeni düzeltildi.")}});
    g.sayfaAc(new AnaEkran(ornekDepo()));
}

// A store whose settings show a user who has just moved from an earlier version.
DosyaDeposu& guncellenmisDepo() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    static const bool hazir = depo.ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
    Q_UNUSED(hazir);
    return depo;
}

// The home screen while a check made on request waits for a service that never answers.
void denetlenenAnaEkran(Gezgin& g) {
    guncellemeAktarimi() = [](const QUrl&, AktarimCevabi) {};
    auto* ekran = new AnaEkran(bosDepo());
    g.sayfaAc(ekran);
    ekran->_guncellemeDenetle();
}

// The smallest sample school with a timetable, distributed once per run.
const Okul& programliOkul() {
    static const Okul okul = [] {
        Okul o = ornekOkul(tevrine_motor::ornekProfiller().front());
        o.id = QStringLiteral("okul_ornek");
        QFuture<DagitimSonucu> is = programiDagit(o, 5, 1);
        is.waitForFinished();
        o.program = is.result().dagitilanProgram;
        return o;
    }();
    return okul;
}

// The preview `buyutme` zoom steps up (or down, below 0) from 100 %.
void onizlemeAc(Gezgin& g, CiktiIstegi istek, int buyutme) {
    auto* sayfa = new CiktiOnizleme(programliOkul(), istek);
    g.sayfaAc(sayfa);
    for (int i = 0; i < std::abs(buyutme); ++i) sayfa->_yakinlastir(buyutme > 0 ? 1 : -1);
}

// The preview of a teacher whose name is longer than the top bar has room for.
void uzunAdliOnizleme(Gezgin& g) {
    Okul okul = programliOkul();
    Ogretmen& ogretmen = okul.ogretmenler.front();
    ogretmen.ad = QStringLiteral("Uzunisimli Öğretmen Adsoyad Deneme Birinciöğretmen Soyadlıoğlu Kaya");
    g.sayfaAc(new CiktiOnizleme(okul, {.tur = CiktiTuru::ogretmenProgrami, .hedef = ogretmen.id}));
}

void ciktiPenceresiAc(Gezgin& g) {
    static DosyaDeposu& depo = bosDepo();
    static OkulDurumu durum(std::make_shared<Okul>(programliOkul()), depo);
    auto* sayfa = new QWidget;
    g.sayfaAc(sayfa);
    ciktiAl(sayfa, durum);
}

// The school screen at one of its sections.
OkulEkrani* bolumEkrani(Gezgin& g, std::shared_ptr<Okul> okul, Bolum bolum) {
    auto* ekran = new OkulEkrani(std::move(okul), bosDepo());
    g.sayfaAc(ekran);
    ekran->_git(bolum);
    return ekran;
}

OkulEkrani* siniflarEkrani(Gezgin& g, std::shared_ptr<Okul> okul) {
    return bolumEkrani(g, std::move(okul), Bolum::siniflar);
}

// The 63-teacher sample school at its teachers section.
OkulEkrani* ogretmenlerEkrani(Gezgin& g) {
    return bolumEkrani(g, std::make_shared<Okul>(ornekOkul(*ornekProfili("anadolu-buyuk"))),
                       Bolum::ogretmenler);
}

void ogretmenAramasi(Gezgin& g) {
    OkulEkrani* ekran = ogretmenlerEkrani(g);
    ekran->findChild<QLineEdit*>(QStringLiteral("ogretmenArama"))->setText(QStringLiteral("mat"));
}

void ogretmenPenceresiAc(Gezgin& g) {
    OkulEkrani* ekran = ogretmenlerEkrani(g);
    Ogretmen o = ekran->durum().okul().ogretmenler.first();
    o.bosGunIster = true;
    o.kapali = {hucreKodu(0, 0), hucreKodu(0, 1), hucreKodu(3, 7)};
    g.pencereAc(new OgretmenPenceresi(ekran->durum(), o));
}

void topluOgretmenAc(Gezgin& g) {
    OkulEkrani* ekran = ogretmenlerEkrani(g);
    auto* pencere = new TopluOgretmenPenceresi(ekran->durum());
    g.pencereAc(pencere);
    pencere->findChild<QPlainTextEdit*>(QStringLiteral("yapistirilan"))
        ->setPlainText(
            QStringLiteral("Selin Arslan\tKimya\r\nBurak Yıldız\tFizik\r\nDeniz Aksoy\r\n"
                           "Elif Şahin; Tarih\r\nMurat Çelik, Müzik\r\nZehra Koç\r\nKaan Demir\r\n"));
    pencere->findChild<QLineEdit*>(QStringLiteral("varsayilanBrans"))->setText(QStringLiteral("Matematik"));
}

// The 32-class vocational sample school, with areas.
std::shared_ptr<Okul> meslekLisesi() {
    return std::make_shared<Okul>(ornekOkul(*ornekProfili("mtal-buyuk")));
}

std::shared_ptr<Okul> bosOkul() {
    auto okul = std::make_shared<Okul>();
    okul->id = QStringLiteral("okul_bos");
    okul->ad = QStringLiteral("Yeni Lise");
    return okul;
}

// The vocational sample school's rooms, the first of them used beyond what it holds.
void dersliklerEkrani(Gezgin& g) {
    auto okul = meslekLisesi();
    okul->derslikler[0].adet = 1;
    bolumEkrani(g, okul, Bolum::derslikler);
}

void derslikPenceresiAc(Gezgin& g) {
    OkulEkrani* ekran = bolumEkrani(g, meslekLisesi(), Bolum::derslikler);
    g.pencereAc(new DerslikPenceresi(ekran->durum(), ekran->durum().okul().derslikler[1]));
}

void sinifPenceresiAc(Gezgin& g) {
    auto okul = meslekLisesi();
    Sinif& sinif = okul->siniflar.last();
    sinif.isletmeGunleri = {2};
    sinif.kapali = {hucreKodu(4, 6), hucreKodu(4, 7), hucreKodu(0, 0)};
    OkulEkrani* ekran = siniflarEkrani(g, okul);
    g.pencereAc(new SinifPenceresi(ekran->durum(), sinif));
}

void topluSinifAc(Gezgin& g) {
    auto okul = bosOkul();
    okul->siniflar << Sinif{.id = QStringLiteral("s1"), .ad = QStringLiteral("9-A")};
    OkulEkrani* ekran = siniflarEkrani(g, okul);
    auto* pencere = new TopluSinifPenceresi(ekran->durum());
    g.pencereAc(pencere);
    for (const auto& [duzey, sayi] : {std::pair(9, 6), std::pair(10, 5), std::pair(12, 1)})
        for (int i = 0; i < sayi; ++i)
            pencere->findChild<QPushButton*>(QStringLiteral("artir-%1").arg(duzey))->click();
}

// The general page of a sample school with a bell schedule: lunch after lesson 5 and, when asked
// for, a long break after lesson 2 and a Friday of its own.
OkulEkrani* genelSayfasi(Gezgin& g, bool cumali) {
    auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
    okul->mudur = QStringLiteral("Ayşe Kaya");
    okul->alanlar = {Alan{QStringLiteral("SAY"), QStringLiteral("Sayısal")},
                     Alan{QStringLiteral("EA"), QStringLiteral("Eşit Ağırlık")},
                     Alan{QStringLiteral("DİL"), QStringLiteral("Dil")}};
    ZilAyari zil;
    zil.ogleSonra = 5;
    if (cumali) {
        zil.uzunTeneffus.ekle(2, 20);
        ZilAyari cuma = zil.kopya();
        cuma.ogleSuresi = 90;
        zil.cuma = cuma;
    }
    okul->zil = zil;
    auto* ekran = new OkulEkrani(okul, bosDepo());
    g.sayfaAc(ekran);
    ekran->_git(Bolum::genel);
    return ekran;
}

// The bell schedule card scrolled into sight.
void zilKartiniGoster(Gezgin& g) {
    OkulEkrani* ekran = genelSayfasi(g, true);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // The page the screen opened on stays a hidden child until it is deleted, so ask for this one.
    auto* sayfa = ekran->findChild<GenelSayfasi*>();
    sayfa->kaydirma()->ensureWidgetVisible(sayfa->findChild<QWidget*>(QStringLiteral("zilKarti")), 0, 16);
}

// The lessons section of the 32-class sample school, showing its fourth class; `hazirla` may change
// the school first.
DerslerSayfasi* derslerEkrani(Gezgin& g, const std::function<void(Okul&)>& hazirla = {}) {
    tevrine_motor::OkulProfili buyuk = tevrine_motor::ornekProfiller().front();
    for (const auto& p : tevrine_motor::ornekProfiller())
        if (p.kimlik == "anadolu-buyuk") buyuk = p;
    auto okul = std::make_shared<Okul>(ornekOkul(buyuk));
    if (hazirla) hazirla(*okul);
    auto* ekran = new OkulEkrani(okul, bosDepo());
    g.sayfaAc(ekran);
    ekran->_git(Bolum::dersler);
    auto* sayfa = g.findChild<DerslerSayfasi*>();
    sayfa->sinifSec(siraliSiniflar(*okul)[3].id);
    return sayfa;
}

// The Ministry dialog over the first 9th-grade class of a sample school, which keeps two of its
// lessons so that their rows show as taken.
void mebPenceresiGoster(Gezgin& g, const char* profil) {
    auto okul = std::make_shared<Okul>(ornekOkul(*ornekProfili(profil)));
    QString sinifId;
    for (const Sinif& s : siraliSiniflar(*okul))
        if (s.duzey == 9) {
            sinifId = s.id;
            break;
        }
    int kalan = 0;
    okul->dersler.removeIf([&](const Ders& d) { return d.siniflar.contains(sinifId) && kalan++ >= 2; });
    auto* sayfa = bolumEkrani(g, okul, Bolum::dersler)->findChild<DerslerSayfasi*>();
    sayfa->sinifSec(sinifId);
    sayfa->_meb(*okul->sinif(sinifId));
}

// The editor over a lesson of 5 hours with two teachers.
void dersPenceresiAc(Gezgin& g) {
    QString sinifId;
    Ders ders;
    DerslerSayfasi* sayfa = derslerEkrani(g, [&](Okul& o) {
        sinifId = siraliSiniflar(o)[3].id;
        Ders& d = o.dersler[o.dersler.indexOf(o.sinifDersleri(sinifId).first())];
        d.bloklar = {2, 2, 1};
        d.ogretmenler = {o.ogretmenler[0].id, o.ogretmenler[1].id};
        ders = d;
    });
    sayfa->_dersPenceresi(sinifId, ders);
}

// Types `metin` into the field `ad` of the top dialog, key by key, as a user opening its suggestions.
void alanaYaz(Gezgin& g, const QString& ad, const QString& metin) {
    auto* alan = g.ustRota()->findChild<QLineEdit*>(ad);
    if (!alan) return;
    alan->setFocus(Qt::OtherFocusReason);
    alan->selectAll();
    for (const QChar c : metin) {
        QKeyEvent basma(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alan, &basma);
    }
}

// The timetable page scenes keep a store of their own: a run that a scene leaves going is stored
// there when it ends, where no other scene looks.
DosyaDeposu& programDeposu() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    return depo;
}

Okul programsizOkul() {
    Okul okul = ornekOkul(tevrine_motor::ornekProfiller().front());
    okul.id = QStringLiteral("okul_program");
    return okul;
}

// The sample school with its timetable, a previous one and one pinned block.
Okul sabitliProgramliOkul() {
    Okul okul = programliOkul();
    okul.id = QStringLiteral("okul_program");
    okul.oncekiProgram = okul.program;
    const tevrine_motor::Yerlesim& ilk = okul.program->yerlesim.front();
    okul.sabitler.ekle(sabitAnahtari(ilk), hucreKodu(ilk.gun, ilk.saat));
    return okul;
}

OkulEkrani* programEkrani(Gezgin& g, Okul okul) {
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(std::move(okul)), programDeposu());
    g.sayfaAc(ekran);
    ekran->_git(Bolum::program);
    return ekran;
}

// Blocked by a lesson longer than the day, with a lesson without a teacher as a warning.
void sorunluProgramSayfasi(Gezgin& g) {
    Okul okul = programsizOkul();
    Ders uzun = okul.dersler.front();
    uzun.id = QStringLiteral("d_uzun");
    uzun.ad = QStringLiteral("Proje Çalışması");
    uzun.bloklar = {10};
    Ders ogretmensiz = okul.dersler.back();
    ogretmensiz.id = QStringLiteral("d_bos");
    ogretmensiz.ogretmenler.clear();
    okul.dersler << uzun << ogretmensiz;
    programEkrani(g, std::move(okul));
}

void sonucProgramSayfasi(Gezgin& g) { programEkrani(g, sabitliProgramliOkul()); }

// The timetable page on one of its views: 0 class, 1 teacher, 2 class sheet, 3 teacher sheet.
void programGorunumu(Gezgin& g, int gorunum) {
    OkulEkrani* ekran = programEkrani(g, sabitliProgramliOkul());
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (auto* secici = ekran->findChild<BolumluDugme*>(QStringLiteral("gorunumSecici")))
        secici->bolum(gorunum)->click();
}

void dagitilanProgramSayfasi(Gezgin& g) { programEkrani(g, programsizOkul())->durum().dagit(60); }

// Stale: a teacher's closed hours changed after the distribution.
void eskiProgramSayfasi(Gezgin& g) {
    Okul okul = sabitliProgramliOkul();
    okul.ogretmenler.front().kapali.insert(hucreKodu(4, 7));
    programEkrani(g, std::move(okul));
}

// A duty page scene over the distributed sample school with its duty data.
template <class Kurucu>
void nobetSahnesi(Gezgin& g, Kurucu kur) {
    kur(g, nobet_sahneleri::nobetliOkul(programliOkul()), bosDepo());
}

// The posts card over the duty scenes' school, with a third block still empty and a block whose
// floor-named posts are out of order.
NobetYerleriKarti* nobetYerleriSayfasi(Gezgin& g) {
    Okul okul = nobet_sahneleri::nobetliOkul(programliOkul());
    const QString b = QStringLiteral("b_b");
    okul.nobetBloklari.append(
        NobetBlogu{.id = QStringLiteral("b_spor"), .ad = QStringLiteral("Spor salonu binası")});
    okul.nobetYerleri.append(
        NobetYeri{.id = QStringLiteral("n_b2"), .ad = QStringLiteral("2. kat"), .blok = b});
    okul.nobetYerleri.append(
        NobetYeri{.id = QStringLiteral("n_bz"), .ad = QStringLiteral("Zemin kat"), .blok = b});
    okul.nobet = nobetDagit(okul, 7).atamalar;
    return nobet_sahneleri::nobetEkrani(g, std::move(okul), bosDepo())->findChild<NobetYerleriKarti*>();
}

void yerPenceresiAc(Gezgin& g) {
    nobetYerleriSayfasi(g)->_yerDuzenle(QStringLiteral("b_b"), std::nullopt);
    for (const char* ad : {"Giriş", "3. kat"})
        if (auto* cip = g.findChild<Cip*>(QStringLiteral("hazirYer-") + QString::fromUtf8(ad))) cip->click();
}

void blokPenceresiAc(Gezgin& g) {
    nobetYerleriSayfasi(g)->_blokDuzenle(
        NobetBlogu{.id = QStringLiteral("b_b"), .ad = QStringLiteral("B Blok")});
}

const QList<Sahne>& sahneler() {
    static const QList<Sahne> liste = {
        {QStringLiteral("bilesenler"), {1100, 1060}, [](Gezgin& g) { g.sayfaAc(bilesenSayfasi()); }},
        {QStringLiteral("sayfa-basligi-genis"), {900, 200}, [](Gezgin& g) { g.sayfaAc(baslikSayfasi(760)); }},
        {QStringLiteral("sayfa-basligi-dar"), {900, 240}, [](Gezgin& g) { g.sayfaAc(baslikSayfasi(759)); }},
        {QStringLiteral("bos-durum"), {900, 600}, [](Gezgin& g) { g.sayfaAc(bosSayfa()); }},
        {QStringLiteral("duzenleme-penceresi"), {1100, 760}, duzenlemePenceresiAc},
        {QStringLiteral("duzenleme-penceresi-bos"),
         {900, 600},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             g.pencereAc(new DuzenlemePenceresi(QStringLiteral("Sınıf ekle"), duzenlemeIcerigi(), nullptr,
                                                QStringLiteral("Ekle"), 460));
         }},
        {QStringLiteral("duzenleme-penceresi-alcak"), {900, 420}, duzenlemePenceresiAc},
        {QStringLiteral("onay-tehlikeli"),
         {900, 600},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             onayIste(g.ustRota(), QStringLiteral("Okul silinsin mi?"),
                      QStringLiteral("\"Atatürk Anadolu Lisesi\" ve bütün bilgileri silinecek."),
                      [](bool) {});
         }},
        {QStringLiteral("onay"),
         {900, 600},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             onayIste(
                 g.ustRota(), QStringLiteral("2 okul yüklensin mi?"),
                 QStringLiteral("Dosyadaki okullar: Atatürk Anadolu Lisesi, Cumhuriyet MTAL.\n\nYüklemeden "
                                "önce şu anki okullarınızın yedeği alınır."),
                 [](bool) {}, {.evet = QStringLiteral("Yükle"), .tehlikeli = false});
         }},
        {QStringLiteral("yedekler"),
         {1100, 820},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), ornekDepo(), *new AcikOkullar(ornekDepo(), &g), [](bool) {});
         }},
        {QStringLiteral("yedekler-bos"),
         {900, 640},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), bosDepo(), *new AcikOkullar(bosDepo(), &g), [](bool) {});
         }},
        {QStringLiteral("yedekler-okunamayan"),
         {1100, 640},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), bozukDosyaliDepo(), *new AcikOkullar(bozukDosyaliDepo(), &g),
                                 [](bool) {});
             if (auto* simdi = g.findChild<QPushButton*>(QStringLiteral("simdiYedekAl"))) simdi->click();
         }},
        {QStringLiteral("yedekler-alcak"),
         {900, 480},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), ornekDepo(), *new AcikOkullar(ornekDepo(), &g), [](bool) {});
             bildir(&g, QStringLiteral("Yedek alındı."));
         }},
        {QStringLiteral("bildirim"),
         {900, 500},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             bildir(&g, QStringLiteral("Yedek alındı."));
         }},
        {QStringLiteral("bildirim-eylemli"),
         {900, 500},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             bildir(&g, QStringLiteral("Matematik silindi."), {QStringLiteral("Geri al"), [] {}});
         }},
        {QStringLiteral("ana-ekran-bos"), {1100, 760}, [](Gezgin& g) { g.sayfaAc(new AnaEkran(bosDepo())); }},
        {QStringLiteral("ana-ekran"), {1100, 760}, [](Gezgin& g) { g.sayfaAc(new AnaEkran(ornekDepo())); }},
        {QStringLiteral("ana-ekran-yedek-hatasi"),
         {1100, 760},
         [](Gezgin& g) {
             auto* ana = new AnaEkran(ornekDepo());
             g.sayfaAc(ana);
             ana->gunlukYedekAlinamadi(
                 QStringLiteral("Günlük yedek alınamadı: Dosya yazılamadı: "
                                "/home/mudur/.local/share/tevrine/yedekler/2026-12-17_08-05-07_gunluk.json: "
                                "diskte yer kalmadı"));
         }},
        {QStringLiteral("ana-ekran-acilamayan"),
         {1100, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(bozukDosyaliDepo())); }},
        {QStringLiteral("ana-ekran-dar-acilamayan"),
         {420, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(bozukDosyaliDepo())); }},
        {QStringLiteral("ana-ekran-dar"),
         {700, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(ornekDepo())); }},
        {QStringLiteral("ana-ekran-420"),
         {420, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(ornekDepo())); }},
        {QStringLiteral("simgeler"), {760, 480}, [](Gezgin& g) { g.sayfaAc(simgeSayfasi()); }},
        {QStringLiteral("odak-dugme"),
         {1100, 760},
         [](Gezgin& g) { odakliAnaEkran(g, QStringLiteral("tanitimDugmesi")); }},
        {QStringLiteral("odak-kart"),
         {1100, 760},
         [](Gezgin& g) { odakliAnaEkran(g, QStringLiteral("yeniOkul")); }},
        {QStringLiteral("odak-alan"),
         {1100, 760},
         [](Gezgin& g) {
             g.sayfaAc(new AnaEkran(ornekDepo()));
             g.pencereAc(new YeniOkulPenceresi);
             klavyeyleOdakla(g, QStringLiteral("okulAdi"));
         }},
        {QStringLiteral("kapanis-sorusu"), {1100, 760}, kapanisSorusu},
        {QStringLiteral("yeni-okul"),
         {1100, 760},
         [](Gezgin& g) {
             g.sayfaAc(new AnaEkran(ornekDepo()));
             g.pencereAc(new YeniOkulPenceresi);
         }},
        {QStringLiteral("ornek-okul"),
         {1100, 900},
         [](Gezgin& g) {
             g.sayfaAc(new AnaEkran(ornekDepo()));
             g.pencereAc(new OrnekPenceresi);
         }},
        {QStringLiteral("okul-ekrani"),
         {1100, 760},
         [](Gezgin& g) {
             auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
             g.sayfaAc(new OkulEkrani(okul, bosDepo()));
         }},
        {QStringLiteral("bolum-0"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 0); }},
        {QStringLiteral("bolum-1"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 1); }},
        {QStringLiteral("bolum-2"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 2); }},
        {QStringLiteral("bolum-3"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 3); }},
        {QStringLiteral("bolum-4"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 4); }},
        {QStringLiteral("bolum-5"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 5); }},
        {QStringLiteral("bolum-6"), {1100, 760}, [](Gezgin& g) { bolumuSeciliOkulEkrani(g, 6); }},
        {QStringLiteral("okul-ekrani-dar"),
         {700, 760},
         [](Gezgin& g) {
             auto okul = std::make_shared<Okul>();
             okul->id = QStringLiteral("okul_yeni");
             okul->ad = QStringLiteral("Yeni Lise");
             g.sayfaAc(new OkulEkrani(okul, bosDepo()));
         }},
        {QStringLiteral("siniflar"), {1280, 900}, [](Gezgin& g) { siniflarEkrani(g, meslekLisesi()); }},
        {QStringLiteral("siniflar-dar"), {700, 900}, [](Gezgin& g) { siniflarEkrani(g, meslekLisesi()); }},
        {QStringLiteral("siniflar-bos"), {1100, 760}, [](Gezgin& g) { siniflarEkrani(g, bosOkul()); }},
        {QStringLiteral("sinif-penceresi"), {1100, 900}, sinifPenceresiAc},
        {QStringLiteral("toplu-sinif"), {1100, 800}, topluSinifAc},
        {QStringLiteral("ogretmenler"), {1280, 900}, [](Gezgin& g) { ogretmenlerEkrani(g); }},
        // The clear button fades in.
        {QStringLiteral("ogretmenler-arama"), {1280, 900}, ogretmenAramasi, 300},
        {QStringLiteral("ogretmenler-dar"), {700, 900}, [](Gezgin& g) { ogretmenlerEkrani(g); }},
        {QStringLiteral("ogretmen-penceresi"), {1100, 900}, ogretmenPenceresiAc},
        {QStringLiteral("ogretmen-penceresi-izgara-odagi"),
         {1100, 900},
         [](Gezgin& g) {
             ogretmenPenceresiAc(g);
             // Once the dialog shows, "Hepsini aç" from the keyboard, then the arrows to the grid's
             // last row and column.
             QTimer::singleShot(700, &g, [&g] {
                 klavyeyleOdakla(g, QStringLiteral("hepsiniAc"));
                 tuslaraBas({{Qt::Key_Space, 1}, {Qt::Key_Down, 8}, {Qt::Key_Right, 10}});
             });
         },
         1200},
        {QStringLiteral("ogretmen-penceresi-brans-onerileri"),
         {1100, 900},
         [](Gezgin& g) {
             ogretmenPenceresiAc(g);
             alanaYaz(g, QStringLiteral("ogretmenBransi"), QStringLiteral("i"));
         }},
        {QStringLiteral("toplu-ogretmen"), {1100, 860}, topluOgretmenAc, 400},
        {QStringLiteral("derslikler"), {1100, 900}, dersliklerEkrani},
        {QStringLiteral("derslikler-dar"), {700, 900}, dersliklerEkrani},
        {QStringLiteral("derslikler-bos"),
         {1100, 760},
         [](Gezgin& g) { bolumEkrani(g, bosOkul(), Bolum::derslikler); }},
        {QStringLiteral("derslik-penceresi"), {1100, 760}, derslikPenceresiAc},
        {QStringLiteral("ana-ekran-guncellendi"),
         {1100, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(guncellenmisDepo())); }},
        {QStringLiteral("ana-ekran-guncellendi-dar"),
         {700, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(guncellenmisDepo())); }},
        {QStringLiteral("ana-ekran-denetleniyor"), {1100, 760}, denetlenenAnaEkran},
        {QStringLiteral("ana-ekran-denetleniyor-dar"), {700, 760}, denetlenenAnaEkran},
        {QStringLiteral("ana-ekran-guncelleme-var"), {1100, 760}, guncellemeSunulanAnaEkran},
        {QStringLiteral("ana-ekran-guncelleme-var-dar"), {700, 860}, guncellemeSunulanAnaEkran},
        {QStringLiteral("dersler"), {1280, 800}, [](Gezgin& g) { derslerEkrani(g); }},
        {QStringLiteral("dersler-dar"), {800, 800}, [](Gezgin& g) { derslerEkrani(g); }},
        {QStringLiteral("dersler-klavye"),
         {1280, 800},
         [](Gezgin& g) {
             DerslerSayfasi* sayfa = derslerEkrani(g);
             // The class list's Tab stop, the class shown, and Down to the next class.
             klavyeyleOdakla(g, QStringLiteral("sinifSatiri-") + sayfa->gosterilenSinif()->id);
             tusaBas(Qt::Key_Down);
         }},
        {QStringLiteral("dersler-satir-klavye"),
         {1280, 800},
         [](Gezgin& g) {
             DerslerSayfasi* sayfa = derslerEkrani(g);
             const Okul& okul = *g.findChild<OkulEkrani*>()->okul();
             const QString id = okul.sinifDersleri(sayfa->gosterilenSinif()->id).first().id;
             klavyeyleOdakla(g, QStringLiteral("ders-") + id);
         }},
        {QStringLiteral("dersler-bos"),
         {1280, 800},
         [](Gezgin& g) {
             derslerEkrani(g, [](Okul& o) {
                 const QString id = siraliSiniflar(o)[3].id;
                 o.dersler.removeIf([&id](const Ders& d) { return d.siniflar.contains(id); });
             });
         }},
        {QStringLiteral("ders-penceresi"), {1280, 860}, dersPenceresiAc},
        {QStringLiteral("ders-penceresi-ad-onerileri"),
         {1280, 860},
         [](Gezgin& g) {
             dersPenceresiAc(g);
             alanaYaz(g, QStringLiteral("dersAdi"), QStringLiteral("bi"));
         }},
        {QStringLiteral("ders-penceresi-ogretmen-secenekleri"),
         {1280, 860},
         [](Gezgin& g) {
             dersPenceresiAc(g);
             alanaYaz(g, QStringLiteral("ogretmenArama"), QStringLiteral("e"));
             if (auto* alan = g.ustRota()->findChild<QLineEdit*>(QStringLiteral("ogretmenArama"))) {
                 QKeyEvent asagi(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                 QApplication::sendEvent(alan, &asagi);
             }
         }},
        {QStringLiteral("ders-kopyala"),
         {1280, 800},
         [](Gezgin& g) {
             DerslerSayfasi* sayfa = derslerEkrani(g);
             sayfa->_kopyala(*sayfa->gosterilenSinif());
             if (auto* duzey = g.findChild<QPushButton*>(QStringLiteral("duzeyiSec"))) duzey->click();
         }},
        {QStringLiteral("meb-dersleri"),
         {1280, 1100},
         [](Gezgin& g) { mebPenceresiGoster(g, "anadolu-buyuk"); }},
        {QStringLiteral("meb-dersleri-dar"),
         {700, 1100},
         [](Gezgin& g) { mebPenceresiGoster(g, "anadolu-buyuk"); }},
        {QStringLiteral("meb-dersleri-meslek"),
         {1280, 1000},
         [](Gezgin& g) { mebPenceresiGoster(g, "mtal-buyuk"); }},
        {QStringLiteral("tanitim-sorusu"),
         {1100, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(ilkAcilisDeposu())); }},
        {QStringLiteral("tanitim-baslangic"), {1100, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 0); }, 400},
        {QStringLiteral("tanitim-yeni-okul"), {1100, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 1); }, 400},
        {QStringLiteral("tanitim-yeni-okul-dar"), {700, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 1); }, 400},
        {QStringLiteral("tanitim-yeni-okul-klavye"),
         {1100, 760},
         [](Gezgin& g) {
             odakHalkasiniKur();
             turdakiAnaEkran(g, 1);
             // Once the balloon shows, Tab from the keyboard: the ring shows on the button it reaches.
             QTimer::singleShot(300, &g, [] {
                 QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                 if (QWidget* odak = QApplication::focusWidget()) QApplication::sendEvent(odak, &sekme);
             });
         },
         400},
        {QStringLiteral("tanitim-bolum-klavye"),
         {1100, 760},
         [](Gezgin& g) {
             odakHalkasiniKur();
             turdakiOkulEkrani(g);
             // The focus waits on the section the step asks for; Tab to "Turu bitir" and back.
             QTimer::singleShot(600, &g, [] {
                 tusaBas(Qt::Key_Tab);
                 tusaBas(Qt::Key_Tab);
             });
         },
         800},
        {QStringLiteral("tanitim-tur-dugmesi"), {1100, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 19); }, 400},
        {QStringLiteral("tanitim-bolum"), {1100, 760}, turdakiOkulEkrani, 400},
        {QStringLiteral("tanitim-bolum-dar"), {700, 760}, turdakiOkulEkrani, 400},
        {QStringLiteral("cikti-penceresi"), {1100, 900}, ciktiPenceresiAc},
        {QStringLiteral("cikti-penceresi-klavye"),
         {1100, 900},
         [](Gezgin& g) {
             ciktiPenceresiAc(g);
             klavyeyleOdakla(g, QStringLiteral("secenek-0"));
             tusaBas(Qt::Key_Down);
         }},
        {QStringLiteral("cikti-onizleme"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, 0); }, 1500},
        {QStringLiteral("cikti-onizleme-yakin"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, 4); }, 1500},
        {QStringLiteral("cikti-onizleme-50"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, -2); }, 1500},
        {QStringLiteral("cikti-onizleme-200"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, 3); }, 1500},
        {QStringLiteral("cikti-onizleme-uzun-ad"), {1100, 800}, uzunAdliOnizleme, 1500},
        {QStringLiteral("cikti-onizleme-uzun-ad-dar"), {700, 800}, uzunAdliOnizleme, 1500},
        {QStringLiteral("cikti-onizleme-mesaj"),
         {1100, 800},
         [](Gezgin& g) { ciktiOnizlemeAc(&g, programsizOkul()); },
         1500},
        {QStringLiteral("cikti-onizleme-hata"),
         {1100, 800},
         [](Gezgin& g) {
             ciktiUretici() = [](const Okul&, const CiktiIstegi&) -> QByteArray {
                 throw VeriHatasi(QStringLiteral("Yazı tipi dosyası okunamadı."));
             };
             onizlemeAc(g, {}, 0);
         },
         600},
        {QStringLiteral("genel"), {1100, 900}, [](Gezgin& g) { genelSayfasi(g, false); }},
        {QStringLiteral("genel-dar"), {700, 1500}, [](Gezgin& g) { genelSayfasi(g, false); }},
        {QStringLiteral("zil-penceresi"), {1100, 1000}, zilKartiniGoster},
        {QStringLiteral("alanlar-penceresi"),
         {1100, 900},
         [](Gezgin& g) {
             OkulEkrani* ekran = genelSayfasi(g, false);
             QSet<QString> mevcut;
             for (const Alan& a : ekran->okul()->alanlar) mevcut.insert(a.kod);
             g.pencereAc(new AlanPenceresi(mevcut));
         }},
        {QStringLiteral("program-bos"), {1100, 760}, sorunluProgramSayfasi},
        {QStringLiteral("program-dagitiliyor"), {1100, 760}, dagitilanProgramSayfasi, 1600},
        {QStringLiteral("program-sonuc"), {1100, 760}, sonucProgramSayfasi},
        {QStringLiteral("program-sonuc-dar"), {700, 760}, sonucProgramSayfasi},
        {QStringLiteral("program-eski"), {1100, 760}, eskiProgramSayfasi},
        {QStringLiteral("program-sinif"), {1280, 1000}, [](Gezgin& g) { programGorunumu(g, 0); }},
        {QStringLiteral("program-sinif-dar"), {700, 1000}, [](Gezgin& g) { programGorunumu(g, 0); }},
        {QStringLiteral("program-ogretmen"), {1280, 1000}, [](Gezgin& g) { programGorunumu(g, 1); }},
        {QStringLiteral("program-carsaf-sinif"), {1280, 900}, [](Gezgin& g) { programGorunumu(g, 2); }},
        {QStringLiteral("program-carsaf-ogretmen"), {1280, 900}, [](Gezgin& g) { programGorunumu(g, 3); }},
        {QStringLiteral("nobet"),
         {1280, 1700},
         [](Gezgin& g) { nobetSahnesi(g, nobet_sahneleri::nobetEkrani); }},
        {QStringLiteral("nobet-bos"),
         {1280, 900},
         [](Gezgin& g) {
             nobet_sahneleri::nobetEkrani(g, nobet_sahneleri::nobetliOkul(programliOkul(), false), bosDepo());
         }},
        {QStringLiteral("nobet-dar"),
         {700, 1900},
         [](Gezgin& g) { nobetSahnesi(g, nobet_sahneleri::nobetEkrani); }},
        {QStringLiteral("nobet-sekiz-yer"),
         {980, 640},
         [](Gezgin& g) {
             nobet_sahneleri::nobetEkrani(g, nobet_sahneleri::sekizYerliOkul(programliOkul()), bosDepo());
         }},
        {QStringLiteral("nobet-sekiz-yer-tevrine"),
         {980, 640},
         [](Gezgin& g) {
             nobet_sahneleri::tevrineyeKaydir(g, nobet_sahneleri::sekizYerliOkul(programliOkul()), bosDepo());
         }},
        {QStringLiteral("nobet-odakli-hucre"),
         {980, 640},
         [](Gezgin& g) {
             nobet_sahneleri::tevrineyeKaydir(g, nobet_sahneleri::sekizYerliOkul(programliOkul()), bosDepo());
             klavyeyleOdakla(g, QStringLiteral("nobetHucresi-0-n_giris"));
             for (const Qt::Key tus : {Qt::Key_Down, Qt::Key_Right}) {
                 QKeyEvent ok(QEvent::KeyPress, tus, Qt::NoModifier);
                 QApplication::sendEvent(QApplication::focusWidget(), &ok);
             }
         }},
        {QStringLiteral("nobet-odakli-son-sutun"),
         {980, 640},
         [](Gezgin& g) {
             nobet_sahneleri::tevrineyeKaydir(g, nobet_sahneleri::sekizYerliOkul(programliOkul()), bosDepo());
             QTimer::singleShot(300, &g, [&g] {
                 klavyeyleOdakla(g, QStringLiteral("nobetHucresi-0-n_giris"));
                 tuslaraBas({{Qt::Key_Right, 10}, {Qt::Key_Down, 2}});
             });
         },
         600},
        {QStringLiteral("nobet-sekiz-yer-dar"),
         {700, 640},
         [](Gezgin& g) {
             nobet_sahneleri::nobetEkrani(g, nobet_sahneleri::sekizYerliOkul(programliOkul()), bosDepo());
         }},
        {QStringLiteral("nobet-cikti-alti-gun"),
         {1100, 800},
         [](Gezgin& g) {
             g.sayfaAc(new CiktiOnizleme(nobet_sahneleri::altiGunluOkul(programliOkul()),
                                         CiktiIstegi{.tur = CiktiTuru::nobetTevrinesi}));
         },
         1500},
        {QStringLiteral("nobet-surukle"),
         {1280, 1000},
         [](Gezgin& g) { nobetSahnesi(g, nobet_sahneleri::surukle); }},
        {QStringLiteral("nobet-hucre"),
         {1280, 1000},
         [](Gezgin& g) { nobetSahnesi(g, nobet_sahneleri::hucreDuzenle); }},
        {QStringLiteral("nobet-hucre-odak"),
         {1280, 1000},
         [](Gezgin& g) {
             nobetSahnesi(g, nobet_sahneleri::hucreDuzenle);
             for (int i = 0; i < 5; ++i) QApplication::processEvents();
             for (QCheckBox* aday : g.ustRota()->findChildren<QCheckBox*>())
                 if (aday->objectName().startsWith(QStringLiteral("aday-")))
                     return klavyeyleOdakla(g, aday->objectName());
         }},
        {QStringLiteral("nobet-istek"),
         {1280, 1000},
         [](Gezgin& g) { nobetSahnesi(g, nobet_sahneleri::istekDuzenle); }},
        {QStringLiteral("nobet-muaf"),
         {1280, 1000},
         [](Gezgin& g) { nobetSahnesi(g, nobet_sahneleri::muafEkle); }},
        {QStringLiteral("nobet-yerleri"), {1100, 1000}, [](Gezgin& g) { nobetYerleriSayfasi(g); }},
        {QStringLiteral("nobet-yerleri-dar"), {700, 1000}, [](Gezgin& g) { nobetYerleriSayfasi(g); }},
        {QStringLiteral("nobet-yer-penceresi"), {1100, 900}, yerPenceresiAc},
        {QStringLiteral("nobet-blok-penceresi"), {1100, 800}, blokPenceresiAc},
    };
    return liste;
}

bool ciz(const Sahne& sahne, bool koyu, const QDir& klasor) {
    temaUygula(koyu);
    auto pencere = std::make_unique<Gezgin>();
    pencere->resize(sahne.boyut);
    pencere->show();
    sahne.kur(*pencere);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // A home screen reads its school files off the UI thread.
    for (const QPointer<AnaEkran> ana : pencere->findChildren<AnaEkran*>())
        while (ana && ana->yukleniyor()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (sahne.beklemeMs > 0) {
        QEventLoop dongu;
        QTimer::singleShot(sahne.beklemeMs, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    const QString yol =
        klasor.filePath(sahne.ad + (koyu ? QStringLiteral("-koyu.png") : QStringLiteral("-acik.png")));
    const bool kaydedildi = pencere->grab().save(yol);
    static const CiktiUretici gercekUretici = ciktiUretici();
    ciktiUretici() = gercekUretici;
    dagitimlariDurdur();  // a run that the scene started ends with its window
    Tanitim::tur().bitir();
    guncellemeDurumu().ayarla(std::nullopt);
    return kaydedildi;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QTextStream hata(stderr);
    if (argc < 2) {
        hata << "kullanım: ekran_goruntuleri KLASÖR [SAHNE...]\n";
        return 2;
    }
    QStringList secilenler;
    for (int i = 2; i < argc; ++i) secilenler << QString::fromLocal8Bit(argv[i]);
    const auto secili = [&secilenler](const Sahne& sahne) {
        return secilenler.isEmpty() || std::any_of(secilenler.begin(), secilenler.end(),
                                                   [&](const QString& s) { return sahne.ad.startsWith(s); });
    };
    const QDir klasor(QString::fromLocal8Bit(argv[1]));
    if (!klasor.mkpath(QStringLiteral("."))) {
        hata << "Klasör oluşturulamadı: " << klasor.path() << '\n';
        return 1;
    }
    int hatali = 0;
    for (const bool koyu : {false, true})
        for (const Sahne& sahne : sahneler())
            if (secili(sahne) && !ciz(sahne, koyu, klasor)) {
                hata << "Kaydedilemedi: " << sahne.ad << '\n';
                ++hatali;
            }
    return hatali == 0 ? 0 : 1;
}

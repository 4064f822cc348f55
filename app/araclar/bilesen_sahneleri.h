/*
 * Assembles the shared widgets into sample pages and dialogs with example school data, so that
 * their look can be seen in pictures. Small helpers build or adjust one widget and return it,
 * which lets calls nest inside one another; ownership passes to Qt once the result goes into a
 * layout. The page functions join those parts, and sahneler() pairs them with names and window
 * sizes for ciz() to draw. Colours are read while a page is being built, so the theme has to be
 * applied first, as ciz() does before it makes the window.
 */
#pragma once

// The shared components' scenes for ekran_goruntuleri: buttons, chips, forms, headings, the empty
// state, dialogs, confirmations, notices and the symbols.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "araclar/sahne.h"
#include "bilesenler/acilir_liste.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/bolum_sayfasi.h"
#include "bilesenler/cip.h"
#include "bilesenler/duzenleme_penceresi.h"
#include "bilesenler/onay.h"
#include "bilesenler/simgeler.h"
#include "tema/stil_sayfasi.h"
#include "tema/vurgu.h"

namespace bilesen_sahneleri {

// The items become children of the returned widget through the layout, so deleting that widget
// deletes them too. The widget itself has no parent until the caller adds it to a card or page.
inline QWidget* satir(std::initializer_list<QWidget*> ogeler) {
    auto* w = new QWidget;
    auto* akis = new AkisDuzeni(w, 10, 10);
    for (QWidget* oge : ogeler) akis->addWidget(oge);
    return w;
}

// Returns the button it was given, so a disabled one can be written straight into the list passed
// to satir().
inline QPushButton* pasif(QPushButton* d) {
    d->setEnabled(false);
    return d;
}

inline Cip* cip(Cip::Tur tur, const QString& yazi, bool secili = false) {
    auto* c = new Cip(tur, yazi);
    c->setChecked(secili);
    return c;
}

// A page made of the parts every section page uses.
inline QWidget* bilesenSayfasi() {
    // Holds everything that scrolls: the heading and three cards. It is wrapped in a scroll area
    // at the end, and the SonrakiAdim bar stays outside it.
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
    // Four of the five kinds from the row above, disabled; the two symbol buttons do not go
    // through pasif().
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
    // These four chips are named because each needs setters after construction; they join the
    // plain ones in the satir() call below.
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
    // Positions count from 0, so this picks "5 gün", and the 1 given to gorunum below picks
    // "Öğretmenler".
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
    // Takes up the spare height below the last card, so the cards stay together at the top when
    // the page is taller than its content.
    duzen->addStretch(1);

    auto* sayfa = new QWidget;
    auto* sd = new QVBoxLayout(sayfa);
    sd->setContentsMargins(0, 0, 0, 0);
    sd->setSpacing(0);
    // Stretch 1 against the bar's 0 gives the scroll area the spare height, and the bar keeps its
    // place at the bottom however long the content is.
    sd->addWidget(kaydirmaAlani(icerik), 1);
    sd->addWidget(new SonrakiAdim(QStringLiteral("Derslikler"),
                                  QStringLiteral("Öğretmenler tamam mı? Sırada özel derslikler var."),
                                  [] {}));
    return sayfa;
}

// The header gets an exact width, independent of the window. The two scenes use 760 and 759, one
// pixel apart, so a layout change at 760 shows up as a difference between their pictures. Both
// windows are 900 wide, and the 24-pixel margins leave 852, enough for either.
inline QWidget* baslikSayfasi(int genislik) {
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

// A widget can sit in only one parent, so each dialog needs its own set of fields, made anew at
// each call. The margins are 0, which adds no space of the form's own inside the dialog.
inline QWidget* duzenlemeIcerigi() {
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

// Serves two scenes that differ only in window size, 1100 by 760 and 900 by 420, so the same
// dialog is also seen where height is short. The callback does nothing, so the form needs no data
// behind it.
inline void duzenlemePenceresiAc(Gezgin& g) {
    g.sayfaAc(bilesenSayfasi());
    QPushButton* sil = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Sil"), Simge::sil);
    g.pencereAc(new DuzenlemePenceresi(
        QStringLiteral("Öğretmeni düzenle"), duzenlemeIcerigi(), [] {}, QStringLiteral("Kaydet"), 520, sil));
}

// Every symbol, outlined and, below it, in its filled form.
inline QWidget* simgeSayfasi() {
    auto* sayfa = new QWidget;
    auto* izgara = new QGridLayout(sayfa);
    izgara->setContentsMargins(24, 24, 24, 24);
    izgara->setSpacing(14);
    constexpr int sutun = 16;
    for (int i = 0; i < simgeSayisi; ++i) {
        // The division comes first, then the doubling: symbol 18 gives 18 / 16 = 1, so row 2, and
        // 18 % 16 = 2, so column 2; its filled form goes to row 3. Written as i * 2 / sutun,
        // symbol 8 would land in row 1, among the filled ones.
        const int satir = i / sutun * 2, yer = i % sutun;
        // Relies on the values of Simge running from 0 to simgeSayisi - 1 without gaps.
        const auto s = static_cast<Simge>(i);
        izgara->addWidget(new SimgeGorunumu(
                              s, [] { return palet().yazi; }, 28),
                          satir, yer);
        auto* dolu = new SimgeGorunumu(
            s, [] { return sema().birincil; }, 28);
        // The view is built with the plain symbol and switched to the filled form by this call.
        dolu->setSimge(s, true);
        izgara->addWidget(dolu, satir + 1, yer);
    }
    // rowCount() is one past the last used row, so this gives an empty row the spare height and
    // keeps the symbols close together. With 40 symbols, rows 0 to 5 are used and row 6 stretches.
    izgara->setRowStretch(izgara->rowCount(), 1);
    return sayfa;
}

inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("bilesenler"), {1100, 1060}, [](Gezgin& g) { g.sayfaAc(bilesenSayfasi()); }},
        {QStringLiteral("sayfa-basligi-genis"), {900, 200}, [](Gezgin& g) { g.sayfaAc(baslikSayfasi(760)); }},
        {QStringLiteral("sayfa-basligi-dar"), {900, 240}, [](Gezgin& g) { g.sayfaAc(baslikSayfasi(759)); }},
        {QStringLiteral("bos-durum"), {900, 600}, [](Gezgin& g) { g.sayfaAc(bosSayfa()); }},
        {QStringLiteral("duzenleme-penceresi"), {1100, 760}, duzenlemePenceresiAc},
        {QStringLiteral("duzenleme-penceresi-bos"),
         {900, 600},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             // Differs from duzenlemePenceresiAc() in passing nullptr for the callback and leaving
             // out the delete button.
             g.pencereAc(new DuzenlemePenceresi(QStringLiteral("Sınıf ekle"), duzenlemeIcerigi(), nullptr,
                                                QStringLiteral("Ekle"), 460));
         }},
        {QStringLiteral("duzenleme-penceresi-alcak"), {900, 420}, duzenlemePenceresiAc},
        {QStringLiteral("onay-tehlikeli"),
         {900, 600},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             // Sets no options, so the confirm label and the tehlikeli flag keep their defaults;
             // the scene below sets both. The answer is ignored.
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
             // The third argument pairs the action's label with its function, which is empty
             // because there is nothing to bring back.
             bildir(&g, QStringLiteral("Matematik silindi."), {QStringLiteral("Geri al"), [] {}});
         }},
        {QStringLiteral("simgeler"), {760, 480}, [](Gezgin& g) { g.sayfaAc(simgeSayfasi()); }},
    };
}

}  // namespace bilesen_sahneleri

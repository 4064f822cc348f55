/*
 * Draws the program's main page and runs what the user starts from it: opening, creating, copying
 * and deleting schools, backups, the theme, the tour and the update check. The page is a picture
 * of its state: a handler changes a flag or the list model, then ciz lets go of the old widgets
 * and builds the page anew. Work on school files goes to the store through arkada and comes back
 * through bitince, so its result arrives after the handler has returned. A school passes through
 * _ac, ekraniAc and okulKapandi, while acikRotalar_ holds the routes of open screens by school id.
 */
#include "ekranlar/ana_ekran.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/ilerleme_cemberi.h"
#include "bilesenler/ilk_kare.h"
#include "bilesenler/onay.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/serit_kutusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/zaman_olcegi.h"
#include "ekranlar/acilis_bildirimleri.h"
#include "ekranlar/guncelleme_seridi.h"
#include "ekranlar/guncellendi_seridi.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/okul_karti.h"
#include "ekranlar/tanitim_turu.h"
#include "ekranlar/yedek_hatasi_seridi.h"
#include "ekranlar/yedekler_penceresi.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"
#include "tema/vurgu.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/bitince.h"
#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/gorunur_bas.h"
#include "veri/guncelleme.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"
#include "veri/surum.h"
#include "veri/toplu_degisim.h"

namespace {

Q_LOGGING_CATEGORY(anaEkranGunlugu, "tevrine.anaekran")

constexpr int kenarBosluk = 24;

const QString okulYokYazisi = QStringLiteral("Okulunuzu göremiyor musunuz?");
const QString yedeklerYazisi = QStringLiteral("Yedekler ve taşıma");
const QString denetleYazisi = QStringLiteral("Güncellemeleri denetle");
// The tour waits this long, passed through olcekli, between opening its school and reporting the
// step done.
constexpr int okulAcilisBeklemesi = 450;  // ms
constexpr int cemberBoyu = 16;
constexpr int cizimAraligiMs = 100;

// A school without a name is named "Okul" to the user; a long name is cut as a line shows it.
QString gorunenAd(const QString& ad) { return ad.isEmpty() ? QStringLiteral("Okul") : gorunurBas(ad); }

// The school whose card `w` is part of, none elsewhere.
QVariant okulunu(const QWidget* w) {
    // The walk starts at the widget itself, so a card finds its own id. Outside the cards the
    // answer is an invalid QVariant; two of those compare equal, which lets odaklan match controls
    // that belong to no school.
    for (; w; w = w->parentWidget())
        if (const QVariant id = w->property("okulId"); id.isValid()) return id;
    return {};
}

// Wraps the content in a row that fills the width on offer. Once the row is wider than enFazla the
// content stops growing, and the layout, given no alignment, leaves equal space on both sides. The
// content becomes a child of the returned widget, which has no parent until the caller places it.
QWidget* enFazlaOrtala(QWidget* icerik, int enFazla) {
    auto* kutu = new QWidget;
    auto* satir = new QHBoxLayout(kutu);
    satir->setContentsMargins(0, 0, 0, 0);
    icerik->setMaximumWidth(enFazla);
    satir->addWidget(icerik, 1);
    return kutu;
}

QWidget* madde(Simge simgesi, const QString& baslik, const QString& metin) {
    auto* kutu = new QWidget;
    auto* satir = new QHBoxLayout(kutu);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(12);
    satir->addWidget(new SimgeGorunumu(
                         simgesi, [] { return tohumVurgusu(VurguTuru::simge); }, 22, kutu),
                     0, Qt::AlignTop);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(yaziEtiketi(baslik, YaziTuru::kalin, kutu));
    auto* aciklama = yaziEtiketi(metin, YaziTuru::govde, kutu);
    aciklama->setWordWrap(true);
    yazilar->addWidget(aciklama);
    satir->addLayout(yazilar, 1);
    return kutu;
}

// Builds the help window for a user whose school is not in the list. Its two buttons close it with
// a bool, and true means that the user wants the backups; _okulYok acts on that answer, so this
// function needs nothing of the page.
PencereKutusu* okulYokPenceresi() {
    auto* govde = new QWidget;
    govde->setMaximumWidth(480);
    auto* duzen = new QVBoxLayout(govde);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(16);
    duzen->addWidget(new SimgeGorunumu(
                         Simge::yardim, [] { return sema().birincil; }, 28, govde),
                     0, Qt::AlignHCenter);
    duzen->addWidget(
        madde(Simge::gecmis, QStringLiteral("Güncellemeden ya da bir sorundan sonra"),
              QStringLiteral("Program her gün ve her güncellemeden önce okullarınızın yedeğini alır. "
                             "\"Yedekler ve taşıma\" bölümünden son yedeğe dönün.")));
    duzen->addWidget(
        madde(Simge::bilgisayar, QStringLiteral("Bilgisayar değiştirdiyseniz"),
              QStringLiteral("Eski bilgisayarda \"Okullarımı dosyaya kaydet\" ile aldığınız dosyayı "
                             "burada \"Dosyadan yükle\" ile açın.")));
    auto* pencere = new PencereKutusu(okulYokYazisi, govde, 520, {});
    pencere->setObjectName(QStringLiteral("okulYokPenceresi"));
    auto* kapat = dugme(DugmeTuru::metin, QStringLiteral("Kapat"), std::nullopt, pencere);
    kapat->setObjectName(QStringLiteral("kapat"));
    auto* yedekler = dugme(DugmeTuru::dolu, yedeklerYazisi, Simge::gecmis, pencere);
    yedekler->setObjectName(QStringLiteral("yedekler"));
    QObject::connect(kapat, &QPushButton::clicked, pencere, [pencere] { rotayiKapat(pencere, false); });
    QObject::connect(yedekler, &QPushButton::clicked, pencere, [pencere] { rotayiKapat(pencere, true); });
    pencere->altSatir()->addStretch();
    pencere->altSatir()->addWidget(kapat);
    pencere->altSatir()->addWidget(yedekler);
    return pencere;
}

}  // namespace

// The strip of updates is made once here and outlives every redraw, unlike the rest of the page.
// The signals are connected before the first drawing, and that drawing happens before any school
// file is asked for.
AnaEkran::AnaEkran(DosyaDeposu& depo, QWidget* ebeveyn)
    : QWidget(ebeveyn),
      depo_(depo),
      acikOkullar_(depo),
      okulListesi_(depo, acikOkullar_),
      seridi_(new GuncellemeSeridi(this)) {
    setObjectName(QStringLiteral("anaEkran"));
    // What a screen reader hears while no control of it has the focus yet.
    setAccessibleName(QStringLiteral("Tevrine"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    connect(&temaModu(), &TemaModu::paletDegisti, this, &AnaEkran::ciz);
    cizimZamanlayicisi_.setSingleShot(true);
    cizimZamanlayicisi_.setInterval(cizimAraligiMs);
    connect(&cizimZamanlayicisi_, &QTimer::timeout, this, &AnaEkran::ciz);
    connect(&okulListesi_, &OkulListesiModeli::degisti, this, &AnaEkran::ciz);
    // Files that arrive while the list is being read go through the timer, whereas degisti above
    // redraws at once.
    connect(&okulListesi_, &OkulListesiModeli::okunanlarGeldi, this, &AnaEkran::cizimIste);
    connect(&acikOkullar_, &AcikOkullar::okulGitti, this, &AnaEkran::okulGitti);
    connect(&acikOkullar_, &AcikOkullar::dosyayaGecti, this, &AnaEkran::dosyayaGecti);
    sonBicim_ = bicim();
    ciz();
    // The first frame shows the page with the list's spinner; the files are read once it is out.
    ilkKaredenSonra(this, [this] {
        okulListesi_.yukle();
        _baslangic();
    });
}

// Reduces the width to the three yes or no choices that the layout depends on. The cards are
// judged by the column without its margins, the other two by the full width: at 700 pixels the
// column is 652, or enFazlaGenislik if that is smaller.
AnaEkran::Bicim AnaEkran::bicim() const {
    const int sutun = std::min(enFazlaGenislik, width() - 2 * kenarBosluk);
    return {sutun >= kartEsigi, width() >= altSatirEsigi, width() >= turYazisiEsigi};
}

void AnaEkran::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    // Dragging the window edge sends many resize events. Between two thresholds the layouts
    // stretch by themselves, and a rebuild comes only when one of the three choices flips.
    if (bicim() == sonBicim_) return;
    ciz();
}

// Rebuilds the whole page from the current state. What the user would miss is carried across: the
// focus, the scroll position and the strip of updates with its visibility. A handler must
// therefore set its flag before calling this, since the new widgets read the flags while they are
// made.
void AnaEkran::ciz() {
    // This drawing already shows what a pending request asked for, so the request is dropped.
    cizimZamanlayicisi_.stop();
    // Held here while the screen is built anew, then given to the control of the same name (on the
    // same school's card).
    const QWidget* odak = QApplication::focusWidget();
    const bool odakta = odak && isAncestorOf(odak);
    const QString odakAdi = odakta ? odak->objectName() : QString();
    const QVariant odakOkulu = odakta ? okulunu(odak) : QVariant();
    if (odakta) setFocus(Qt::OtherFocusReason);
    sonBicim_ = bicim();
    // Asked relative to the parent, so that the answer is the strip's own shown or hidden state
    // even while the page itself is not on screen. It is read before setParent, which hides a
    // widget.
    const bool seritGorunur = seridi_->isVisibleTo(seridi_->parentWidget());
    // The strip sits in the old column and would go with it, so it is moved to the page first.
    seridi_->setParent(this);
    // There is no scroll area yet at the first drawing, which starts at the top.
    const int kaydirmaYeri = kaydirma_ ? kaydirma_->verticalScrollBar()->value() : 0;
    eskiyiBirak(kaydirma_);
    eskiyiBirak(alt_);

    auto* sutun = new QWidget;
    auto* duzen = new QVBoxLayout(sutun);
    duzen->setContentsMargins(kenarBosluk, 24, kenarBosluk, 24);
    duzen->setSpacing(18);
    duzen->addWidget(baslikSatiri());
    if (guncellendi_) {
        auto* guncellendiSeridi = new GuncellendiSeridi(sutun);
        connect(guncellendiSeridi, &GuncellendiSeridi::yedeklereBak, this, &AnaEkran::_yedekler);
        connect(guncellendiSeridi, &GuncellendiSeridi::tamam, this, &AnaEkran::_hatirlatmaTamam);
        duzen->addWidget(guncellendiSeridi);
    }
    if (yedekHatasi_) {
        auto* hataSeridi = new YedekHatasiSeridi(*yedekHatasi_, sutun);
        connect(hataSeridi, &YedekHatasiSeridi::yedeklereBak, this, &AnaEkran::_yedekler);
        // The message is cleared before the redraw; with it still set, the new page would show the
        // strip again.
        connect(hataSeridi, &YedekHatasiSeridi::kapat, this, [this] {
            yedekHatasi_.reset();
            ciz();
        });
        duzen->addWidget(hataSeridi);
    }
    // This strip has no button that merely closes it: it stays on each redraw for as long as the
    // list model reports the problem.
    if (const std::optional<QString>& sorun = okulListesi_.yarimKalanSorunu()) {
        auto* sorunSeridi = new SeritKutusu(
            Simge::uyari, [] { return palet().hata; }, [] { return palet().hataZemini; }, sutun);
        sorunSeridi->setObjectName(QStringLiteral("yarimKalanSeridi"));
        sorunSeridi->yaziEkle(*sorun, YaziTuru::govde, QStringLiteral("yarimKalanMetni"));
        connect(sorunSeridi->dugmeEkle(DugmeTuru::cizgili, QStringLiteral("Değişiklikten önceki hâle dön"),
                                       Simge::gecmis, QStringLiteral("yarimKalaniBirak")),
                &QPushButton::clicked, this, &AnaEkran::_yarimKalaniBirak);
        duzen->addWidget(sorunSeridi);
    }
    // The acknowledgement lives in this object and is not written to the settings, so it holds for
    // this run of the page alone.
    if (!okulListesi_.acilistaSaklananlar().isEmpty() && !saklananlarGoruldu_) {
        auto* saklananSeridi = new SeritKutusu(
            Simge::bilgi, [] { return palet().dikkat; }, [] { return palet().dikkatZemini; }, sutun);
        saklananSeridi->setObjectName(QStringLiteral("saklananlarSeridi"));
        saklananSeridi->yaziEkle(
            QStringLiteral(
                "Yarıda kesilen bir kaydın tek kopyası olan okul dosyaları yedekler klasörüne kondu: ") +
                okulListesi_.acilistaSaklananlar().join(QStringLiteral(", ")) +
                QStringLiteral(". \"Yedekler ve taşıma\" penceresinden okul olarak yükleyebilir ya da "
                               "silebilirsiniz."),
            YaziTuru::govde, QStringLiteral("saklananlarMetni"));
        connect(saklananSeridi->dugmeEkle(DugmeTuru::cizgili, QStringLiteral("Yedeklere git"), Simge::gecmis,
                                          QStringLiteral("saklananlaraGit")),
                &QPushButton::clicked, this, [this] {
                    // The strip counts as seen and is gone from the page before the backups window
                    // opens over it.
                    saklananlarGoruldu_ = true;
                    ciz();
                    _yedekler();
                });
        connect(saklananSeridi->dugmeEkle(DugmeTuru::cizgili, QStringLiteral("Tamam"), Simge::onay,
                                          QStringLiteral("saklananlarTamam")),
                &QPushButton::clicked, this, [this] {
                    saklananlarGoruldu_ = true;
                    ciz();
                });
        duzen->addWidget(saklananSeridi);
    }
    duzen->addWidget(seridi_);
    // The strip gets back the state read above, because moving it between parents has hidden it.
    seridi_->setVisible(seritGorunur);
    duzen->addWidget(eylemKartlari(sonBicim_.kartlarYanYana));
    auto* baslik = yaziEtiketi(QStringLiteral("Okullarım"), YaziTuru::altBaslik, sutun);
    duzen->addWidget(baslik);
    duzen->addWidget(okulBolumu());
    duzen->addStretch();

    // The limit includes both side margins, 48 pixels together, so the contents reach at most
    // enFazlaGenislik. bicim subtracts the same margins; the two have to change together.
    kaydirma_ = kaydirmaAlani(enFazlaOrtala(sutun, enFazlaGenislik + 2 * kenarBosluk), this);
    kaydirma_->setObjectName(QStringLiteral("anaKaydirma"));
    alt_ = _altSatir(sonBicim_.genisAltSatir);
    layout()->addWidget(kaydirma_);
    layout()->addWidget(alt_);
    kaydirma_->verticalScrollBar()->setValue(kaydirmaYeri);
    // When no control matches, for instance because its strip has just been closed, the focus
    // stays on the page itself.
    if (odakta) odaklan(odakAdi, odakOkulu);
}

// Object names repeat from card to card, so the name alone does not tell two controls apart; the
// school id picks the right one. With an invalid id the first control of that name outside the
// cards is taken. A control without a name cannot be found again, and the call then does nothing.
void AnaEkran::odaklan(const QString& ad, const QVariant& okul) {
    if (ad.isEmpty()) return;
    for (QWidget* w : findChildren<QWidget*>(ad))
        if (okulunu(w) == okul) return w->setFocus(Qt::OtherFocusReason);
}

QWidget* AnaEkran::baslikSatiri() {
    auto* satir = new QWidget;
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(14);
    duzen->addWidget(simgeKarosu(
        Simge::takvim, [] { return QColor(Qt::white); }, 28, 52, "logoKaro", satir));
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(0);
    auto* ad = yaziEtiketi(QStringLiteral("Tevrine"), YaziTuru::manset, satir);
    ad->setStyleSheet(QStringLiteral("font-weight: 800;"));
    yazilar->addWidget(ad);
    yazilar->addWidget(
        yaziEtiketi(QStringLiteral("Ders programı ve nöbet tevrinesi"), YaziTuru::soluk, satir));
    duzen->addLayout(yazilar, 1);
    duzen->addWidget(turDugmesi(satir), 0, Qt::AlignVCenter);
    return satir;
}

// On a narrow window the button shows its symbol alone, and the tooltip and accessible name carry
// the words instead. Each drawing makes a new button, so it is marked as a tour target each time.
QPushButton* AnaEkran::turDugmesi(QWidget* ebeveyn) {
    const QString yazi = QStringLiteral("Tanıtım turu");
    QPushButton* d = dugme(DugmeTuru::cizgili, sonBicim_.turYazili ? yazi : QString(), Simge::ampul, ebeveyn);
    d->setObjectName(QStringLiteral("tanitimDugmesi"));
    d->setToolTip(yazi);
    d->setAccessibleName(yazi);
    connect(d, &QPushButton::clicked, this, &AnaEkran::_turuBaslat);
    tanitimHedefiYap(d, QStringLiteral("tanitimDugmesi"));
    return d;
}

QWidget* AnaEkran::eylemKartlari(bool yanYana) {
    auto* kutu = new QWidget;
    // The cast gives both branches of the conditional one pointer type. Both cards have a stretch
    // of 1 and so share the direction of the layout evenly, side by side or stacked.
    QBoxLayout* duzen = yanYana ? static_cast<QBoxLayout*>(new QHBoxLayout(kutu)) : new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(14);
    auto* yeni = new BuyukKart(
        Simge::ekle, QStringLiteral("Yeni okul"),
        QStringLiteral("Kendi okulunuzu adım adım girin: sınıflar, öğretmenler, dersler."),
        [this] { _yeniOkul(); }, true, kutu);
    yeni->setObjectName(QStringLiteral("yeniOkul"));
    tanitimHedefiYap(yeni, QStringLiteral("yeniOkul"));
    auto* ornek = new BuyukKart(
        Simge::isilti, QStringLiteral("Örnek okulla dene"),
        QStringLiteral("Hazır bilgileri girilmiş bir okulla programın nasıl çıktığını görün."),
        [this] { _ornekOkul(); }, false, kutu);
    ornek->setObjectName(QStringLiteral("ornekOkul"));
    tanitimHedefiYap(ornek, QStringLiteral("ornekOkul"));
    duzen->addWidget(yeni, 1);
    duzen->addWidget(ornek, 1);
    return kutu;
}

// Chooses what stands under the heading. A failure to load the list replaces everything else;
// otherwise the cards of unreadable files come first, then the schools, then a spinner while
// reading goes on. Schools already read can thus be used before the rest arrive.
QWidget* AnaEkran::okulBolumu() {
    if (const std::optional<QString>& yuklemeHatasi = okulListesi_.yuklemeHatasi()) {
        auto* hata = yaziEtiketi(QStringLiteral("Kayıtlar okunamadı: ") + *yuklemeHatasi, YaziTuru::normal);
        hata->setObjectName(QStringLiteral("yuklemeHatasi"));
        hata->setWordWrap(true);
        rolVer(hata, "hata");
        return hata;
    }
    auto* kutu = new QWidget;
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(10);
    // A list that does not exist yet is treated as an empty one; okunuyor below keeps the two
    // apart.
    const QList<OkulPayi> okullar = okulListesi_.okullar().value_or(QList<OkulPayi>{});
    const QList<OkunamayanOkul>& okunamayanlar = okulListesi_.okunamayanlar();
    for (const OkunamayanOkul& dosya : okunamayanlar) duzen->addWidget(acilamayanDosyaKarti(dosya, kutu));
    const bool okunuyor = okulListesi_.yukleniyor();
    // The invitation to create a school appears only when the reading has ended and found nothing
    // at all. While files are still being read, or when one could not be read, it would wrongly
    // tell the user that there are no schools.
    if (!okunuyor && okullar.isEmpty() && okunamayanlar.isEmpty()) {
        QFrame* bos = kart(kutu);
        bos->setObjectName(QStringLiteral("bosListe"));
        auto* bosDuzen = new QVBoxLayout(bos);
        bosDuzen->setContentsMargins(20, 18, 20, 12);
        auto* metin =
            yaziEtiketi(QStringLiteral("Henüz okul yok. Yukarıdan yeni bir okul oluşturun ya da örnek "
                                       "okulla deneyin."),
                        YaziTuru::soluk, bos);
        metin->setObjectName(QStringLiteral("bosListeMetni"));
        metin->setWordWrap(true);
        bosDuzen->addWidget(metin);
        auto* yardim = dugme(DugmeTuru::metin, okulYokYazisi, Simge::yardim, bos);
        yardim->setObjectName(QStringLiteral("okulYokDugmesi"));
        connect(yardim, &QPushButton::clicked, this, &AnaEkran::_okulYok);
        bosDuzen->addWidget(yardim, 0, Qt::AlignLeft);
        duzen->addWidget(bos);
        return kutu;
    }
    // Each handler holds its own share of the school, so the object stays alive for a press even
    // if the model has replaced its list meanwhile.
    for (const OkulPayi& okul : okullar) {
        duzen->addWidget(new OkulKarti(
            *okul, [this, okul] { _ac(okul); }, [this, okul] { _kopyala(*okul); },
            [this, okul] { _sil(*okul); }, kutu));
    }
    if (okunuyor) {
        auto* cember = new IlerlemeCemberi(32, kutu);
        cember->setObjectName(QStringLiteral("listeCemberi"));
        cember->setAccessibleName(QStringLiteral("Okullar okunuyor"));
        duzen->addWidget(cember, 0, Qt::AlignHCenter);
    }
    return kutu;
}

// The place of a segment is the number of its TemaSecimi value: 0 follows the system, 1 is light
// and 2 is dark. Both the cast to int and the cast back rely on this, so the symbols, the tooltips
// and the enum must keep one order.
BolumluDugme* AnaEkran::temaAnahtari(QWidget* ebeveyn) {
    auto* anahtar =
        new BolumluDugme(QList<Simge>{Simge::sistemTemasi, Simge::acikTema, Simge::koyuTema}, ebeveyn);
    anahtar->setObjectName(QStringLiteral("temaSecimi"));
    anahtar->setIpucu(0, QStringLiteral("Görünüm: sistemle aynı"));
    anahtar->setIpucu(1, QStringLiteral("Görünüm: açık"));
    anahtar->setIpucu(2, QStringLiteral("Görünüm: koyu"));
    anahtar->setSecili(static_cast<int>(temaModu().deger()));
    // The switch itself is the context of this connection, which therefore ends when a redraw
    // deletes the switch.
    connect(&temaModu(), &TemaModu::degisti, anahtar,
            [anahtar](TemaSecimi secim) { anahtar->setSecili(static_cast<int>(secim)); });
    connect(anahtar, &BolumluDugme::secildi, this,
            [this](int sira) { _temaSec(static_cast<TemaSecimi>(sira)); });
    return anahtar;
}

// Builds the row under the scroll area, which stays in view while the list scrolls. A wide window
// gets buttons with words on the left; a narrow one gets symbols alone, pushed to the right by the
// stretch. While the update banner is due the backups button is emphasised in both forms.
QWidget* AnaEkran::_altSatir(bool genis) {
    auto* serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("altSatir"));
    auto* dikey = new QVBoxLayout(serit);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    dikey->addWidget(ayirici(Qt::Horizontal, serit));
    auto* satir = new QWidget(serit);
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(kenarBosluk, 8, kenarBosluk, 8);
    duzen->setSpacing(8);
    auto* surum = yaziEtiketi(QStringLiteral("Tevrine ") + calisanSurum, YaziTuru::kucuk, satir);
    surum->setObjectName(QStringLiteral("surumYazisi"));
    duzen->addWidget(surum);
    // The two forms come from different factories, so the common base type lets the names and
    // connections below be written once.
    QAbstractButton* yedekler;
    QAbstractButton* yardim;
    if (genis) {
        yedekler =
            dugme(guncellendi_ ? DugmeTuru::tonlu : DugmeTuru::metin, yedeklerYazisi, Simge::gecmis, satir);
        yardim = dugme(DugmeTuru::metin, okulYokYazisi, Simge::yardim, satir);
        duzen->addWidget(yedekler);
        duzen->addWidget(yardim);
        duzen->addWidget(denetimDugmesi(true, satir));
        duzen->addStretch();
    } else {
        duzen->addStretch();
        yedekler = simgeDugmesi(Simge::gecmis, yedeklerYazisi, satir);
        if (guncellendi_) rolVer(yedekler, "tonlu");
        yardim = simgeDugmesi(Simge::yardim, okulYokYazisi, satir);
        duzen->addWidget(yedekler);
        duzen->addWidget(yardim);
        duzen->addWidget(denetimDugmesi(false, satir));
    }
    yedekler->setObjectName(QStringLiteral("yedeklerDugmesi"));
    // The empty list has a button for the same help window under another name. Distinct names let
    // odaklan return the focus to the one that had it.
    yardim->setObjectName(QStringLiteral("altOkulYokDugmesi"));
    connect(yedekler, &QAbstractButton::clicked, this, &AnaEkran::_yedekler);
    connect(yardim, &QAbstractButton::clicked, this, &AnaEkran::_okulYok);
    duzen->addWidget(temaAnahtari(satir));
    dikey->addWidget(enFazlaOrtala(satir, enFazlaGenislik + 2 * kenarBosluk));
    return serit;
}

// While a check runs the button is disabled and a small spinner stands where its symbol was.
QAbstractButton* AnaEkran::denetimDugmesi(bool genis, QWidget* ebeveyn) {
    QAbstractButton* d = genis ? static_cast<QAbstractButton*>(
                                     dugme(DugmeTuru::metin, denetleYazisi, Simge::cihazaIndir, ebeveyn))
                               : simgeDugmesi(Simge::cihazaIndir, denetleYazisi, ebeveyn);
    d->setObjectName(QStringLiteral("denetleDugmesi"));
    connect(d, &QAbstractButton::clicked, this, &AnaEkran::_guncellemeDenetle);
    if (!denetleniyor_) return d;
    d->setEnabled(false);
    // An empty picture of the same size keeps the place of the symbol, so the words do not shift
    // and the button does not shrink when a check starts.
    QPixmap bosluk(d->iconSize());
    bosluk.fill(Qt::transparent);
    d->setIcon(QIcon(bosluk));
    auto* cember = new IlerlemeCemberi(cemberBoyu, d);
    cember->setObjectName(QStringLiteral("denetimCemberi"));
    // The button has not been laid out yet, so its real size is unknown and the size hint stands
    // in for it.
    const QSize boyut = d->sizeHint();
    // With words, the spinner goes near the left edge, over the emptied symbol. Without them it is
    // centred: a button 40 pixels wide puts it at (40 - 16) / 2 = 12.
    const int x = genis ? 12 : (boyut.width() - cemberBoyu) / 2;
    cember->move(x, (boyut.height() - cemberBoyu) / 2);
    return d;
}

void AnaEkran::gunlukYedekAlinamadi(const QString& mesaj) {
    // The message is kept, not just shown, so the strip survives redraws until the user closes it.
    // A later failure replaces the earlier text.
    yedekHatasi_ = mesaj;
    ciz();
}

// Hands one piece of work to the store and returns at once. On success sonra runs, if there is
// one; on failure it does not, and the user sees ne followed by the error text. The work outlives
// the calling handler, so callers pass what it needs by value and not by reference.
void AnaEkran::siradaYaz(const QString& ne, std::function<void(DosyaDeposu& depo)> is,
                         std::function<void()> sonra) {
    bitince(depo_.arkada(std::move(is)), this,
            [this, ne, sonra = std::move(sonra)](const std::exception_ptr& hata) {
                if (!hata) {
                    if (sonra) sonra();
                    return;
                }
                const QString mesaj = ne + hataMetni(hata);
                qCDebug(anaEkranGunlugu).noquote() << mesaj;
                bildir(this, mesaj);
            });
}

// Files read one after another are drawn together: the page is rebuilt at most every few frames while
// they come, not once a file.
void AnaEkran::cizimIste() {
    // A running timer is left alone. Restarting it would let a steady stream of files postpone the
    // drawing again and again; as it is, files arriving at 0, 30 and 90 ms share the drawing at
    // 100 ms.
    if (!cizimZamanlayicisi_.isActive()) cizimZamanlayicisi_.start();
}

// A card whose file changed elsewhere opens what its file holds now; meanwhile no other card opens over
// it.
void AnaEkran::_ac(const OkulPayi& okul) {
    // A press meanwhile is not lost: the last one opens once the read ends.
    if (aciliyor_) {
        // Only one press is remembered. If B and then C are pressed while A is being read, C
        // replaces B, and C is what opens.
        sonrakiAcilis_ = okul;
        return;
    }
    aciliyor_ = true;
    // The name is copied now, since a failed read gives back no school to take it from.
    okulListesi_.guncelHali(okul, [this, ad = okul->ad](OkulPayi guncel, const QString& neden) {
        // Cleared before anything else: the call to _ac on the next line would otherwise find the
        // flag set and merely queue itself.
        aciliyor_ = false;
        // A press made during the read wins over its result, even over its error message. The
        // exchange empties the slot, so the same press is not served twice.
        if (OkulPayi sonraki = std::exchange(sonrakiAcilis_, nullptr)) return _ac(sonraki);
        if (guncel) return ekraniAc(guncel);
        bildir(this, QStringLiteral("\"%1\" açılamadı: ").arg(gorunenAd(ad)) + neden);
    });
}

// Opens the screen on the school and the state that acikOkullar_ hands out for it, together with
// the file version known to the list. The route is stored by id so that okulGitti and dosyayaGecti
// can reach the screen later. Without a navigator above the page nothing is opened or registered.
void AnaEkran::ekraniAc(const OkulPayi& okul) {
    Gezgin* gezgin = Gezgin::bul(this);
    if (!gezgin) return;
    okulListesi_.okumadanYeni(okul->id);
    const AcikOkullar::Acik acik = acikOkullar_.ac(okul, okulListesi_.surum(okul->id));
    Rota* rota = gezgin->sayfaAc(new OkulEkrani(acik.okul, acik.durum));
    acikRotalar_.insert(okul->id, rota);
    // The pair is captured by value, so okulKapandi gets exactly the school and state this screen
    // worked on.
    connect(rota, &Rota::kapandi, this, [this, acik] { okulKapandi(acik); });
}

// The school's file went, or no longer holds a school, while its screen was open: what the screen shows
// has no file to go to.
void AnaEkran::okulGitti(const QString& id, const QString& ad, const QString& neden) {
    // The entry is removed along with being read. No entry means that no screen of this school is
    // open, and then there is nothing to close or to announce.
    const QPointer<Rota> rota = acikRotalar_.take(id);
    Gezgin* gezgin = Gezgin::bul(this);
    // The loop below closes from the top down: windows opened over the school's screen go first
    // and the screen last. The guarded pointer turns null if a route is deleted while closing,
    // which also ends the loop.
    if (!rota || !gezgin) return;
    while (rota && rota->acik() && gezgin->ustRota()) gezgin->ustRota()->kapat();
    bildir(this, QStringLiteral("\"%1\" ekranı kapatıldı: %2.").arg(gorunenAd(ad), neden));
}

// The file changed elsewhere (a restore, an import, a journal finished, a hand edit): the user hears of
// it, and on an open screen one "Geri al" brings back what the screen showed.
void AnaEkran::dosyayaGecti(OkulDurumu* durum, bool yazilanVar) {
    QString metin = QStringLiteral("\"%1\" dosyadaki yeni hâline geçti").arg(gorunenAd(durum->okul().ad));
    if (yazilanVar) metin += QStringLiteral("; bu arada yaptığınız değişiklikler kaydedilmedi");
    // Undo is offered on an open screen alone. When the screen is closed, or there never was one,
    // the plain notice on the page is all that is said.
    const QPointer<Rota> rota = acikRotalar_.value(durum->okul().id);
    if (rota && rota->acik())
        geriAlmaliBildir(rota, metin + QStringLiteral(", \"Geri al\" ile geri gelir."), *durum);
    else
        bildir(this, metin + u'.');
}

// Runs when a school's screen closes, for whatever reason. It removes the route, lets acikOkullar_
// settle the state, then gives the list the school as the screen left it, so that the card shows
// the latest edits without another read.
void AnaEkran::okulKapandi(const AcikOkullar::Acik& acik) {
    acikRotalar_.remove(acik.okul->id);
    // Its file is gone; the list read after the change has left its card out.
    if (acik.durum->birakildi()) return;
    // kapandi has to stand first. With the operands swapped, a screen without a save error would
    // close without acikOkullar_ hearing of it.
    if (acikOkullar_.kapandi(acik) && acik.durum->kayitHatasi()) {
        const AcikOkullar::KayitSorunu sorun{acik.okul->ad, *acik.durum->kayitHatasi()};
        bildir(this,
               sorun.metin() +
                   QStringLiteral(". Değişiklikleriniz kaybolmadı; kaydedilene kadar yeniden denenecek."));
    }
    okulListesi_.kapandi(acik.okul, acik.durum->surum());
    // Back where the user left: the card of the school just closed.
    odaklan(QStringLiteral("okulKarti"), acik.okul->id);
}

void AnaEkran::_kopyala(const Okul& okul) {
    siradaYaz(
        QStringLiteral("Kopya kaydedilemedi: "),
        [kopya = okul.kopyasi()](DosyaDeposu& depo) { depo.kaydet(kopya); });
}

void AnaEkran::_sil(const Okul& okul) {
    // The id is copied because the answer comes later, when the reference to the school may no
    // longer be valid.
    const QString id = okul.id;
    const QString metin = QStringLiteral("\"") + gorunurBas(okul.ad) +
                          QStringLiteral(
                              "\" ve içindeki bütün sınıf, öğretmen, ders ve program bilgileri silinecek. "
                              "Bu işlem geri alınamaz.");
    onayIste(this, QStringLiteral("Okul silinsin mi?"), metin, [this, id](bool evet) {
        if (!evet) return;
        // Nothing is touched until the user agrees. acikOkullar_ then lets go of the school first,
        // and the deletion of its file is queued after that.
        acikOkullar_.birak(id);
        siradaYaz(
            QStringLiteral("Okul silinemedi: "), [id](DosyaDeposu& depo) { depo.sil(id); });
    });
}

void AnaEkran::_yarimKalaniBirak() {
    const QString metin = QStringLiteral(
        "Tamamlanamayan değişikliğin geçici dosyaları yedekler klasörüne kaldırılır; o değişikliğin "
        "dokunduğu okullar, değişiklikten önce alınan yedekteki hâllerine döner, öbür okullar olduğu gibi "
        "kalır. Dönmeden önce şu anki hâlin, kaydedilmeyi bekleyen değişikliklerle birlikte, yedeği "
        "alınır.");
    onayIste(this, QStringLiteral("Değişiklikten önceki hâle dönülsün mü?"), metin,
             [this](bool evet) {
                 if (!evet) return;
                 // This catches a failure to start the work. Failures of the work itself come
                 // later, through the callback in yarimKalaniBirakmayaBasla, with the same opening
                 // words.
                 try {
                     yarimKalaniBirakmayaBasla();
                 } catch (const std::exception& hata) {
                     bildir(this, QStringLiteral("Değişiklikten önceki hâle dönülemedi: ") + hataMetni(hata));
                 }
             },
             {.evet = QStringLiteral("Dön"), .tehlikeli = false});
}

// As a restore: every school may be replaced, and open ones take what their files hold. It runs while
// edits wait for the cut change: what they hold goes into the backup it takes.
void AnaEkran::yarimKalaniBirakmayaBasla() {
    // The page may be gone by the time the result comes, so the callback holds a guarded pointer
    // and checks it before use.
    const QPointer<AnaEkran> yer(this);
    // The filter accepts every id because it is not known beforehand which schools the cut change
    // had touched. The schools with edits still waiting reach the work as bekleyenler.
    topluDegistir<YarimKalanCozumu>(
        acikOkullar_, depo_, [](const QString&) { return true; },
        [](DosyaDeposu& depo, const QList<Okul>& bekleyenler) { return depo.yarimKalaniBirak(bekleyenler); },
        [yer](DepoSonucu<YarimKalanCozumu> sonuc) {
            QString mesaj;
            try {
                // An exception out of al is turned into a message as well, so success and failure
                // leave through the same lines below.
                mesaj = yarimKalanCozumBildirimi(std::move(sonuc).al());
            } catch (const std::exception& hata) {
                mesaj = QStringLiteral("Değişiklikten önceki hâle dönülemedi: ") + hataMetni(hata);
            }
            if (!yer) return;
            // The list is read again after a failure too, since the files may have changed before
            // it happened.
            yer->okulListesi_.yukle();
            bildir(yer, mesaj);
        });
}

void AnaEkran::_okulYok() {
    pencereAc<bool>(this, okulYokPenceresi(), [this](std::optional<bool> evet) {
        // Closing the window without pressing either button gives no value, which counts as a no.
        if (evet.value_or(false)) _yedekler();
    });
}

void AnaEkran::_temaSec(TemaSecimi secim) {
    // The theme changes first, and the page redraws itself through the signals of temaModu; the
    // choice is then stored for later starts.
    temaModu().ayarla(secim);
    depo_.ayarYaz(QStringLiteral("tema"), temaAyarYazisi(secim));
}

void AnaEkran::_yedekler() {
    // The list is read again however the window was left; its bool is ignored.
    yedeklerPenceresiAc(this, depo_, acikOkullar_, [yer = QPointer<AnaEkran>(this)](bool) {
        if (yer) yer->okulListesi_.yukle();
    });
}

// The new school is saved after the store's work before it; a long one (a restore, an import) is said.
void AnaEkran::ardindanAcilir(const Okul& okul) {
    // To be asked before the caller queues its own save, which could otherwise count as the work
    // being waited for.
    if (depoIsiBekleniyor())
        bildir(this,
               QStringLiteral("Süren işlem bitince \"%1\" kaydedilip açılacak.").arg(gorunenAd(okul.ad)));
}

void AnaEkran::_yeniOkul() {
    pencereAc<OkulPayi>(this, new YeniOkulPenceresi, [this](std::optional<OkulPayi> okul) {
        if (!okul) return;
        ardindanAcilir(**okul);
        // The work gets its own copy of the school, while the window's thread keeps the shared
        // one. The screen opens only after a successful save, so there is a file behind it from
        // the beginning.
        siradaYaz(
            QStringLiteral("Yeni okul kaydedilemedi: "),
            [yeni = **okul](DosyaDeposu& depo) { depo.kaydet(yeni); }, [this, okul] { _ac(*okul); });
    });
}

void AnaEkran::_ornekOkul() {
    pencereAc<int>(this, new OrnekPenceresi, [this](std::optional<int> sira) {
        const auto& profiller = tevrine_motor::ornekProfiller();
        // A cancelled window gives no number. The bounds are checked before indexing: with three
        // profiles 0 to 2 pass, while -1 and 3 end here quietly.
        if (!sira || *sira < 0 || *sira >= static_cast<int>(profiller.size())) return;
        OkulPayi okul;
        // Building the school can fail before there is anything to save, and it is reported in the
        // same words as a failed save.
        try {
            okul = std::make_shared<Okul>(ornekOkul(profiller[*sira]));
        } catch (const std::exception& hata) {
            bildir(this, QStringLiteral("Örnek okul kurulamadı: ") + hataMetni(hata));
            return;
        }
        ardindanAcilir(*okul);
        siradaYaz(
            QStringLiteral("Örnek okul kurulamadı: "),
            [yeni = *okul](DosyaDeposu& depo) { depo.kaydet(yeni); }, [this, okul] { _ac(okul); });
    });
}

void AnaEkran::_baslangic() {
    const std::optional<bool> seritGerekli = surumDenetle(depo_);
    // No value means that a setting could not be written; then neither the banner nor the tour
    // question appears.
    if (!seritGerekli) return;
    if (*seritGerekli) {
        // The flag controls both the banner and the emphasis of the backups button, so one redraw
        // brings both.
        guncellendi_ = true;
        ciz();
    }
    // The question waits until the page stands in its navigator.
    QTimer::singleShot(0, this, &AnaEkran::_tanitimiSor);
}

// Asks once whether the user wants the tour. The asking is recorded before the window opens, and
// leaving without an answer is treated as a no, with a hint where the tour can be found later.
void AnaEkran::_tanitimiSor() {
    if (!tanitimSorusuKaydet(depo_)) return;
    Rota* rota = pencereAc<bool>(this, tanitimSorusu(), [this](std::optional<bool> evet) {
        if (evet.value_or(false))
            _turuBaslat();
        else
            bildir(this, QStringLiteral("Tanıtım turuna istediğiniz zaman sağ üstteki \"Tanıtım turu\" "
                                        "düğmesinden girebilirsiniz."));
    });
    // The question does not come back at later starts, so a stray click beside the window must not
    // dismiss it.
    if (rota) rota->setDisaBasincaKapanir(false);
}

void AnaEkran::_turuBaslat() { Tanitim::tur().baslat(_turAdimlari()); }

std::vector<TanitimAdimi> AnaEkran::_turAdimlari() {
    // The tour gets a function that opens its school and must report back through bitti on each
    // path. If the page has gone meanwhile, the step is reported as done without an error, so that
    // the tour is not left waiting.
    return tanitimAdimlari([yer = QPointer<AnaEkran>(this)](std::function<void(std::exception_ptr)> bitti) {
        if (yer)
            yer->_tanitimOkuluAc(std::move(bitti));
        else
            bitti(nullptr);
    });
}

// The tour's school is read on the store's thread, and its timetable made off the window's thread.
void AnaEkran::_tanitimOkuluAc(std::function<void(std::exception_ptr)> bitti) {
    // Runs as a chain of callbacks: read the school, make its timetable if it has none, save it,
    // open it, then call bitti. An error on the way is passed to bitti and ends the chain, so the
    // tour, and not this page, decides what to tell the user.
    bitince(depo_.arkada<Okul>([](DosyaDeposu& depo) { return tanitimOkulu(depo); }, DepoIsi::kesilebilir),
            this, [this, bitti](DepoSonucu<Okul> sonuc) {
                OkulPayi okul;
                QFuture<DagitimSonucu> dagitim;
                try {
                    okul = std::make_shared<Okul>(std::move(sonuc).al());
                    // A school that already has a timetable skips the slow part and goes straight
                    // to saving.
                    if (okul->program) return tanitimOkulunuKaydet(okul, bitti);
                    dagitim = programiDagit(*okul, turOkulSuresi, 1);
                } catch (...) {
                    return bitti(std::current_exception());
                }
                // The watcher brings the end of the computation back to the page's thread. As a
                // child of the page it is deleted with it, and the handler then does not run.
                auto* izleyici = new QFutureWatcher<DagitimSonucu>(this);
                connect(izleyici, &QFutureWatcherBase::finished, this, [this, izleyici, okul, bitti] {
                    izleyici->deleteLater();
                    try {
                        // An exception thrown during the computation is thrown again by result,
                        // which is why this line stands inside the try.
                        okul->program = izleyici->result().dagitilanProgram;
                    } catch (...) {
                        bitti(std::current_exception());
                        return;
                    }
                    tanitimOkulunuKaydet(okul, bitti);
                });
                // Set after the connection, so that a computation which has already finished is
                // not missed.
                izleyici->setFuture(dagitim);
            });
}

void AnaEkran::tanitimOkulunuKaydet(const OkulPayi& okul, std::function<void(std::exception_ptr)> bitti) {
    // The time is stamped before the school is copied into the work, so the file and the card
    // carry the same one.
    okul->guncelleme = Zaman::simdi();
    bitince(depo_.arkada<DosyaSurumu>(
                [yeni = *okul](DosyaDeposu& depo) { return depo.surumluKaydet(yeni, std::nullopt, 0); }),
            this, [this, okul, bitti](DepoSonucu<DosyaSurumu> sonuc) {
                // After a failed save no screen opens; the tour gets the error instead.
                if (sonuc.hata) return bitti(sonuc.hata);
                // The card holds what was just written, so it opens at once.
                okulListesi_.kapandi(okul, *sonuc.deger);
                _ac(okul);
                // The school screen settles before the next step looks for its target.
                QTimer::singleShot(olcekli(okulAcilisBeklemesi), this, [bitti] { bitti(nullptr); });
            });
}

void AnaEkran::_hatirlatmaTamam() {
    guncellendi_ = false;
    ciz();
    // Emptying the setting keeps the banner away at later starts. If that write fails, the setting
    // still holds the running version and the banner comes back next time.
    hatirlatmaTamam(depo_);
}

// Runs one update check at the user's request. The flag set here makes denetimDugmesi draw a
// disabled button with a spinner, so each way out with the page still there has to reach
// denetimBitti, or the button would stay that way.
void AnaEkran::_guncellemeDenetle() {
    if (denetleniyor_) return;
    denetleniyor_ = true;
    ciz();
    QPointer<AnaEkran> yer(this);
    try {
        guncellemeDenetle(
            false,
            [yer](const std::optional<Guncelleme>& yeni) {
                if (!yer) return;
                bildir(yer, denetimBildirimi(yeni));
                yer->denetimBitti();
            },
            [yer](const GuncellemeHatasi& hata) {
                if (!yer) return;
                bildir(yer, hata.mesaj());
                yer->denetimBitti();
            });
    } catch (const std::exception& hata) {
        // A check that could not even start is only logged, but the button still has to be freed.
        qCDebug(anaEkranGunlugu).noquote() << "Güncelleme denetlenemedi:" << hataMetni(hata);
        denetimBitti();
    }
}

void AnaEkran::denetimBitti() {
    // Cleared before drawing, because denetimDugmesi reads the flag while the button is built.
    denetleniyor_ = false;
    ciz();
}

/*
 * Lets the user choose what to print, then previews, prints or shares the resulting PDF. ciktiAl
 * puts a CiktiPenceresi in a dialog; confirming closes it with a CiktiIstegi, which opens a
 * CiktiOnizleme on a copy of the school, while ciktiOnizlemeAc goes straight to the preview with a
 * fixed request. The preview builds its document once, off the interface thread, and the view,
 * printing and sharing all wait on that one future. The chooser redraws all its cards when the
 * kind changes, so its choices live in fields and not in the controls.
 */
#include "ekranlar/cikti_penceresi.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/anahtar_satiri.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/duzenleme_penceresi.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/ilerleme_cemberi.h"
#include "bilesenler/salter.h"
#include "bilesenler/stil.h"
#include "bilesenler/zaman_olcegi.h"
#include "cikti/yazi_tipleri.h"
#include "platform/pdf_onizleme.h"
#include "platform/platform.h"
#include "tema/stil_sayfasi.h"
#include "veri/dagitim.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_ogretmenler.h"
#include "veri/sirali_siniflar.h"

// Lets the request travel in the QVariant that closes the dialog. It has to stand at global scope,
// before the first QVariant::fromValue on the type.
Q_DECLARE_METATYPE(CiktiIstegi)

namespace {

constexpr double a4YatayGenislik = 841.8897637795275;  // points
constexpr int yenilemeGecikmesi = 600;                 // ms after the last zoom step
const QMargins sayfaBoslugu(20, 10, 20, 14);
constexpr int simgeBoyu = 24;  // the icon of an option card

QString pdfsiz(QString ad) { return ad.remove(QStringLiteral(".pdf")); }

// The name is built from the number of the kind, so ciz can find the new card of the chosen kind
// after a redraw.
QString kartAdi(CiktiTuru tur) { return QStringLiteral("secenek-%1").arg(static_cast<int>(tur)); }

// The request of ciktiOnizlemeAc, which asks the user nothing. The duty table covers the whole
// school, so it has no target.
const CiktiIstegi nobetIstegi{
    .tur = CiktiTuru::nobetTevrinesi, .hedef = std::nullopt, .renkli = true, .soz = true};

// `icerik` in the middle of the area; a wrapping text takes the whole width and centres its lines.
QWidget* ortala(QWidget* icerik, bool genis = false) {
    auto* kutu = new QWidget;
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(40, 0, 40, 0);
    duzen->addStretch();
    duzen->addWidget(icerik, 0, genis ? Qt::Alignment() : Qt::AlignHCenter);
    duzen->addStretch();
    return kutu;
}

}  // namespace

CiktiUretici& ciktiUretici() {
    // The default runs on a worker thread, called from _uret. Since the hook is returned by
    // reference, it can be replaced; a preview picks up the replacement only if its build has not
    // started.
    static CiktiUretici uretici = [](const Okul& okul, const CiktiIstegi& istek) {
        return ciktiOlustur(okul, istek, YaziTipleri::yukle());
    };
    return uretici;
}

// Gives the nearest zoom step strictly above or below `yakinlik`, and 3.0 or 0.5 when there is
// none. Both loops need the steps in ascending order: going up the first larger one is returned,
// going down the last smaller one wins. A `yon` of 0 would count as down, so _yakinlastir handles
// it before calling.
double yakinlikAdimi(int yon, double yakinlik) {
    // Keeps a step that differs from the current zoom only by rounding from being taken as the
    // next one, which would make a key press do nothing visible.
    constexpr double pay = 0.000000001;
    if (yon >= 1) {
        for (double adim : yakinlikAdimlari)
            if (adim > yakinlik + pay) return adim;
        return 3.0;
    }
    double sonuc = 0.5;
    for (double adim : yakinlikAdimlari)
        if (adim < yakinlik - pay) sonuc = adim;
    return sonuc;
}

// The file name is computed from the members and not from the parameters, which are already moved
// from at that point. This relies on okul_ and istek_ being declared before dosyaAdi_.
CiktiOnizleme::CiktiOnizleme(Okul okul, CiktiIstegi istek, QWidget* ebeveyn)
    : QWidget(ebeveyn),
      okul_(std::move(okul)),
      istek_(std::move(istek)),
      dosyaAdi_(ciktiDosyaAdi(okul_, istek_)) {
    setObjectName(QStringLiteral("ciktiOnizleme"));
    zamanlayici_.setSingleShot(true);
    // Started by _yakinlastir alone; when it fires, the pages are drawn again at the resolution
    // that fits the zoom reached.
    connect(&zamanlayici_, &QTimer::timeout, this, [this] { yenile(true); });

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(baslikCubugu());
    duzen->addWidget(ayirici());
    auto* ipucu =
        yaziEtiketi(QStringLiteral("PDF olarak kaydetmek için \"Yazdır / PDF kaydet\"e basın; açılan "
                                   "pencerede \"Ad\" listesinden \"Dosyaya Yazdır (PDF)\"i seçip "
                                   "\"Yazdır\"a basın."),
                    YaziTuru::govde, this);
    ipucu->setObjectName(QStringLiteral("pdfIpucu"));
    ipucu->setWordWrap(true);
    ipucu->setContentsMargins(16, 10, 16, 10);
    rolVer(ipucu, "bilgiSeridi");
    duzen->addWidget(ipucu);

    // The three functions supply the document, what is shown while it is being built, and what is
    // shown when the build fails. The first one returns the same future that printing and sharing
    // use.
    onizleme_ = new PdfOnizleme([this] { return _uret(); }, [] { return ortala(new IlerlemeCemberi); },
                                [](const QString& hata) {
                                    auto* yazi = yaziEtiketi(QStringLiteral("Çıktı hazırlanamadı: ") + hata,
                                                             YaziTuru::normal);
                                    yazi->setObjectName(QStringLiteral("onizlemeHatasi"));
                                    yazi->setWordWrap(true);
                                    yazi->setAlignment(Qt::AlignCenter);
                                    return ortala(yazi, true);
                                });
    duzen->addWidget(onizleme_, 1);

    const auto kisayol = [this](QKeyCombination tus, int yon) {
        // Each key is bound twice, with Control and with Meta. The keypad modifier of the given
        // combination is kept, since the keypad's plus and minus are separate sequences from those
        // of the main keys.
        for (Qt::KeyboardModifier ana : {Qt::ControlModifier, Qt::MetaModifier}) {
            auto* k =
                new QShortcut(QKeySequence(QKeyCombination(tus.keyboardModifiers() | ana, tus.key())), this);
            // The shortcut works while the focus is on this page or inside it, so it does not zoom
            // from another window.
            k->setContext(Qt::WidgetWithChildrenShortcut);
            connect(k, &QShortcut::activated, this, [this, yon] { _yakinlastir(yon); });
        }
    };
    // On many layouts plus is the shifted equals key, so the key without Shift zooms in as well.
    kisayol(QKeyCombination(Qt::Key_Equal), 1);
    kisayol(QKeyCombination(Qt::Key_Plus), 1);
    kisayol(QKeyCombination(Qt::KeypadModifier, Qt::Key_Plus), 1);
    kisayol(QKeyCombination(Qt::Key_Minus), -1);
    kisayol(QKeyCombination(Qt::KeypadModifier, Qt::Key_Minus), -1);
    kisayol(QKeyCombination(Qt::Key_0), 0);
    // Escape goes back, as the back button does.
    auto* geri = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    geri->setContext(Qt::WidgetWithChildrenShortcut);
    connect(geri, &QShortcut::activated, this, [this] { rotayiKapat(this); });
}

CiktiOnizleme::~CiktiOnizleme() { zamanlayici_.stop(); }

// Creates the three zoom controls that yenile updates, so it has to run before the first resize or
// show. The percentage button gets no text here: yenile writes it.
QWidget* CiktiOnizleme::baslikCubugu() {
    auto* cubuk = new QWidget(this);
    cubuk->setObjectName(QStringLiteral("baslikCubugu"));
    auto* satir = new QHBoxLayout(cubuk);
    satir->setContentsMargins(8, 6, 16, 6);
    satir->setSpacing(6);
    auto* geri = simgeDugmesi(Simge::geri, QStringLiteral("Geri"), cubuk);
    geri->setObjectName(QStringLiteral("geriDon"));
    connect(geri, &QToolButton::clicked, this, [this] { rotayiKapat(this); });
    satir->addWidget(geri);
    auto* baslik = kisalanYazi(pdfsiz(dosyaAdi_), YaziTuru::baslik, cubuk);
    baslik->setObjectName(QStringLiteral("onizlemeBasligi"));
    satir->addWidget(baslik, 1);
    kucult_ = simgeDugmesi(Simge::kucult, QStringLiteral("Küçült (Ctrl −)"), cubuk);
    kucult_->setObjectName(QStringLiteral("kucult"));
    connect(kucult_, &QToolButton::clicked, this, [this] { _yakinlastir(-1); });
    satir->addWidget(kucult_);
    yuzde_ = new QToolButton(cubuk);
    yuzde_->setObjectName(QStringLiteral("yuzde"));
    yuzde_->setAutoRaise(true);
    yuzde_->setToolTip(QStringLiteral("Sayfa genişliğine sığdır (Ctrl 0)"));
    connect(yuzde_, &QToolButton::clicked, this, [this] { _yakinlastir(0); });
    satir->addWidget(yuzde_);
    buyut_ = simgeDugmesi(Simge::buyut, QStringLiteral("Büyüt (Ctrl +)"), cubuk);
    buyut_->setObjectName(QStringLiteral("buyut"));
    connect(buyut_, &QToolButton::clicked, this, [this] { _yakinlastir(1); });
    satir->addWidget(buyut_);
    auto* paylas = dugme(DugmeTuru::cizgili, QStringLiteral("Paylaş"), Simge::paylas, cubuk);
    paylas->setObjectName(QStringLiteral("paylas"));
    connect(paylas, &QPushButton::clicked, this, &CiktiOnizleme::_paylas);
    satir->addWidget(paylas);
    auto* yazdir = dugme(DugmeTuru::dolu, QStringLiteral("Yazdır / PDF kaydet"), Simge::yazdir, cubuk);
    yazdir->setObjectName(QStringLiteral("yazdir"));
    connect(yazdir, &QPushButton::clicked, this, &CiktiOnizleme::_yazdir);
    satir->addWidget(yazdir);
    // What the preview is opened for; Enter on it prints.
    yazdir->setFocus();
    return cubuk;
}

// Starts the build at the first call and returns the stored future afterwards. A failed build is
// stored too, so later calls report the same error without trying again.
QFuture<QByteArray> CiktiOnizleme::_uret() {
    if (belge_) return *belge_;
    ++uretimSayisi_;
    // The school is copied into the build, so the page may close while it runs.
    const CiktiUretici uretici = ciktiUretici();
    try {
        YaziTipleri::yukle();  // on this thread: it needs the application object
        belge_ = QtConcurrent::run([uretici, okul = okul_, istek = istek_] { return uretici(okul, istek); });
    } catch (...) {
        // A failure before the worker starts, such as fonts that cannot be loaded, becomes a
        // finished future holding the exception. Callers then meet it in the same place as an
        // error thrown inside the build.
        QPromise<QByteArray> hata;
        hata.start();
        hata.setException(std::current_exception());
        hata.finish();
        belge_ = hata.future();
    }
    return *belge_;
}

// Divides the page's width in physical pixels by the width of a landscape A4 sheet in inches. A
// page 1403 wide needs about 120 dpi at a pixel ratio of 1 and about 240 at 2. The lower limit
// also catches a zero or negative width from a very narrow window; the upper one bounds the size
// of the page images.
double CiktiOnizleme::_gerekenDpi(double genislik, double pikselOrani) {
    return std::clamp(genislik * pikselOrani * 72.0 / a4YatayGenislik, 96.0, 400.0);
}

// Brings the buttons, the percentage and the page width in line with yakinlik_. The resolution is
// recomputed only at the first call or when asked for; zooming and resizing otherwise keep the old
// one, which avoids drawing the pages again at each small change.
void CiktiOnizleme::yenile(bool dpiYenilenecek) {
    // The limits are the same as the end values of yakinlikAdimi, so a button is off exactly where
    // a step would lead nowhere.
    kucult_->setEnabled(yakinlik_ > 0.5);
    buyut_->setEnabled(yakinlik_ < 3.0);
    yuzde_->setText(QStringLiteral("%") + QString::number(std::lround(yakinlik_ * 100)));
    // Zoom 1.0 means as wide as the preview: with 1000 pixels, 1.5 gives 1500.
    const double p = yakinlik_ * onizleme_->width();
    bool yeniden = false;
    if (dpiYenilenecek || !dpi_) {
        // The 40 is the left and right page margin of sayfaBoslugu, 20 each, which the sheet
        // itself does not fill.
        dpi_ = _gerekenDpi(p - 40, devicePixelRatioF());
        yeniden = true;
    }
    onizleme_->ayarla({.enFazlaSayfaGenisligi = p,
                       .dpi = *dpi_,
                       .bosluk = sayfaBoslugu,
                       .yenidenCiz = yeniden,
                       .yakinlik = yakinlik_});
}

void CiktiOnizleme::_yakinlastir(int yon) {
    const double hedef = yon == 0 ? 1.0 : yakinlikAdimi(yon, yakinlik_);
    // At either end the step returns the current zoom, and leaving here spares a pointless redraw.
    if (hedef == yakinlik_) return;
    yakinlik_ = hedef;
    yenile();
    // Each step starts the wait afresh, so a quick run of steps ends in one sharp redraw instead
    // of one per step.
    zamanlayici_.start(olcekli(yenilemeGecikmesi));
}

void CiktiOnizleme::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    yenile();
}

void CiktiOnizleme::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    setFocus(Qt::OtherFocusReason);
    yenile();
}

// Runs `devam` with the finished document, or tells the failure after `ne`. The watcher belongs to
// the page, so closing the page during the build drops the pending action with it.
void CiktiOnizleme::belgeyle(const QString& ne, std::function<void(const QByteArray&)> devam) {
    auto* izleyici = new QFutureWatcher<QByteArray>(this);
    connect(izleyici, &QFutureWatcherBase::finished, this, [this, izleyici, ne, devam] {
        // Deferred, because this code runs inside the watcher's own signal and still reads its
        // result below.
        izleyici->deleteLater();
        QByteArray bayt;
        try {
            // Rethrows whatever the build threw, including the exception stored by _uret.
            bayt = izleyici->result();
        } catch (...) {
            bildir(this, ne + QStringLiteral(": ") + hataMetni(std::current_exception()));
            return;
        }
        devam(bayt);
    });
    // Set after the connection, so that a build that is already finished is still announced.
    izleyici->setFuture(_uret());
}

// Prints once the document is ready; pressed during the build, it waits for the same one. The job
// is named after the file without its ending, while _paylas passes the full file name.
void CiktiOnizleme::_yazdir() {
    const QString ne = QStringLiteral("Yazdırma açılamadı");
    belgeyle(ne, [this, ne](const QByteArray& bayt) {
        QPointer<CiktiOnizleme> bu(this);
        korumali(this, ne, [&] {
            // The answer can arrive after the page has closed, so it goes through the guarded
            // pointer `bu` and is dropped when the page is gone.
            yazdirmaServisi().yazdir(this, pdfsiz(dosyaAdi_), bayt, [bu, ne](std::optional<QString> hata) {
                if (bu && hata) bildir(bu, ne + QStringLiteral(": ") + *hata);
            });
        });
    });
}

void CiktiOnizleme::_paylas() {
    const QString ne = QStringLiteral("Paylaşılamadı");
    belgeyle(ne, [this, ne](const QByteArray& bayt) {
        QPointer<CiktiOnizleme> bu(this);
        korumali(this, ne, [&] {
            yazdirmaServisi().paylas(this, bayt, dosyaAdi_, [bu, ne](std::optional<QString> hata) {
                if (bu && hata) bildir(bu, ne + QStringLiteral(": ") + *hata);
            });
        });
    });
}

// Returns null and opens nothing when no Gezgin is found for `yer`.
Rota* ciktiOnizlemeAc(QWidget* yer, const Okul& okul) {
    Gezgin* gezgin = Gezgin::bul(yer);
    return gezgin ? gezgin->sayfaAc(new CiktiOnizleme(okul, nobetIstegi)) : nullptr;
}

CiktiPenceresi::CiktiPenceresi(Okul okul, QWidget* ebeveyn) : QWidget(ebeveyn), okul_(std::move(okul)) {
    setObjectName(QStringLiteral("ciktiPenceresi"));
    // The field table has no row for all fields, so it starts on the first one. Classes and
    // teachers need no such start: there an empty choice means all of them.
    if (!okul_.alanlar.isEmpty()) alan_ = okul_.alanlar.first().kod;
    kartlar_ = new QVBoxLayout(this);
    kartlar_->setContentsMargins(0, 0, 0, 0);
    kartlar_->setSpacing(10);
    ciz();
}

// The target of the chosen kind. Each kind keeps its own field, so going to another card and back
// does not lose the choice. An empty result means all classes or teachers, or a kind that has no
// target.
std::optional<QString> CiktiPenceresi::_secim() const {
    switch (tur_) {
        case CiktiTuru::sinifProgrami:
            return seciliSinif_;
        case CiktiTuru::ogretmenProgrami:
            return seciliOgretmen_;
        case CiktiTuru::alanTablosu:
            return alan_;
        default:
            return std::nullopt;
    }
}

// Rebuilds the whole list from the fields. Only the chosen kind is given its extra controls, and
// the duty and field cards appear only when the school has such data.
void CiktiPenceresi::ciz(Qt::FocusReason neden) {
    // Held here while the cards are replaced: a hidden card would hand the focus on to the next
    // control in the dialog and scroll the body to it. The new card of the kind takes it back.
    const bool kartta = isAncestorOf(QApplication::focusWidget());
    if (kartta) setFocus(Qt::OtherFocusReason);
    // The layout item and its widget are let go separately, as deleting the item leaves the widget
    // alive. The old card may be the very one whose mouse or key handler led here.
    while (QLayoutItem* oge = kartlar_->takeAt(0)) {
        eskiyiBirak(oge->widget());
        delete oge;
    }
    // _secenek fills this again in the order of the cards, which is the order Up and Down follow.
    sunulanlar_.clear();
    kartlar_->addWidget(_secenek(CiktiTuru::sinifProgrami, Simge::kisiler,
                                 QStringLiteral("Sınıf ders programları"),
                                 QStringLiteral("Her sınıf ayrı sayfada; altında dersler ve öğretmenler."),
                                 tur_ == CiktiTuru::sinifProgrami ? sinifKarti() : nullptr));
    QList<std::pair<QString, QString>> ogretmenler;
    for (const Ogretmen& o : siraliOgretmenler(okul_)) ogretmenler.append({o.id, o.ad});
    kartlar_->addWidget(
        _secenek(CiktiTuru::ogretmenProgrami, Simge::kisi, QStringLiteral("Öğretmen el programları"),
                 QStringLiteral("Her öğretmen ayrı sayfada; tebliğ-tebellüğ imza yerleriyle."),
                 tur_ == CiktiTuru::ogretmenProgrami
                     ? _secici(seciliOgretmen_,
                               QStringLiteral("Bütün öğretmenler (%1 sayfa)").arg(okul_.ogretmenler.size()),
                               ogretmenler, [this](std::optional<QString> id) { seciliOgretmen_ = id; })
                     : nullptr));
    kartlar_->addWidget(_secenek(CiktiTuru::sinifCarsafi, Simge::izgara, QStringLiteral("Sınıf çarşafı"),
                                 QStringLiteral("Bütün sınıfların haftası tek tabloda.")));
    kartlar_->addWidget(_secenek(CiktiTuru::ogretmenCarsafi, Simge::karolar,
                                 QStringLiteral("Öğretmen çarşafı"),
                                 QStringLiteral("Bütün öğretmenlerin haftası tek tabloda.")));
    if (!okul_.nobet.bosMu())
        kartlar_->addWidget(_secenek(CiktiTuru::nobetTevrinesi, Simge::kalkan,
                                     QStringLiteral("Nöbet tevrinesi"),
                                     QStringLiteral("Günler ve nöbet yerleri; müdür imza yeriyle.")));
    if (!okul_.alanlar.isEmpty()) {
        QList<std::pair<QString, QString>> alanlar;
        for (const Alan& a : okul_.alanlar) alanlar.append({a.kod, a.ad});
        kartlar_->addWidget(_secenek(
            CiktiTuru::alanTablosu, Simge::makine, QStringLiteral("Alan (bölüm) tablosu"),
            QStringLiteral("Bir alanın (bölümün) sınıfları ve öğretmenleri."),
            tur_ == CiktiTuru::alanTablosu
                ? _secici(alan_, std::nullopt, alanlar, [this](std::optional<QString> kod) { alan_ = kod; })
                : nullptr));
    }
    auto* renkli = new AnahtarSatiri(QStringLiteral("Renkli"),
                                     QStringLiteral("Siyah-beyaz yazıcı için kapatın."), renkli_, this);
    renkli->setObjectName(QStringLiteral("renkli"));
    // No redraw is needed here; the field only has to outlive the row, which the next ciz
    // replaces.
    connect(renkli->dugme(), &QAbstractButton::toggled, this, [this](bool acik) { renkli_ = acik; });
    kartlar_->addWidget(renkli);
    onayiGuncelle();
    // The card of tur_ has to be among those just built, since it is looked up by name and used
    // directly.
    if (kartta) findChild<QWidget*>(kartAdi(tur_))->setFocus(neden);
}

// The kind is stored before ciz, because the cards compare themselves with it. Choosing the
// current kind again changes nothing, so neither the cards are rebuilt nor the dialog told of an
// edit.
void CiktiPenceresi::turSec(CiktiTuru tur, Qt::FocusReason neden) {
    if (tur_ == tur) return;
    tur_ = tur;
    ciz(neden);
    if (DuzenlemePenceresi* pencere = cerceve()) pencere->duzenlendi();
}

// Moves from the chosen kind and stops at the ends instead of wrapping: with four cards and the
// last one chosen, Down gives index 4, which is out of range, and nothing happens.
void CiktiPenceresi::komsuTuruSec(int yon) {
    const qsizetype sira = sunulanlar_.indexOf(tur_) + yon;
    if (sira >= 0 && sira < sunulanlar_.size()) turSec(sunulanlar_[sira], Qt::TabFocusReason);
}

// The extra controls of the class card: which class, and whether a saying is printed. The widget
// has no parent yet; _secenek puts it into the card or deletes it.
QWidget* CiktiPenceresi::sinifKarti() {
    auto* kutu = new QWidget;
    auto* duzen = new QVBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    QList<std::pair<QString, QString>> siniflar;
    for (const Sinif& s : siraliSiniflar(okul_)) siniflar.append({s.id, s.ad});
    duzen->addWidget(_secici(seciliSinif_,
                             QStringLiteral("Bütün sınıflar (%1 sayfa)").arg(okul_.siniflar.size()), siniflar,
                             [this](std::optional<QString> id) { seciliSinif_ = id; }));
    auto* soz = new QCheckBox(QStringLiteral("Sayfanın altına güzel söz yaz"), kutu);
    soz->setObjectName(QStringLiteral("soz"));
    // Restored from the field, since the box is made anew each time the card is drawn.
    soz->setChecked(soz_);
    connect(soz, &QCheckBox::toggled, this, [this](bool yaz) { soz_ = yaz; });
    duzen->addWidget(soz);
    auto* aciklama = yaziEtiketi(
        QStringLiteral(
            "Atatürk, Mevlânâ, Yunus Emre gibi büyüklerin sözlerinden; her sınıfa farklı bir söz."),
        YaziTuru::kucuk, kutu);
    aciklama->setWordWrap(true);
    aciklama->setContentsMargins(26, 0, 0, 0);
    duzen->addWidget(aciklama);
    return kutu;
}

namespace {

// An option card: the whole card selects its kind, and takes the focus, so that Enter then confirms.
// The cards are one Tab stop, the chosen one, and choose as radio buttons do: Up and Down choose the
// card above or below, Space the card that has the focus.
class SecenekKarti : public QFrame {
public:
    SecenekKarti(bool secili, std::function<void()> secildi, std::function<void(int yon)> komsu)
        : secildi_(std::move(secildi)), komsu_(std::move(komsu)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(secili ? Qt::StrongFocus : Qt::ClickFocus);
        setProperty("odakYaricapi", 12);
        setProperty("kendiDuragi", true);
        // The factory is process-wide while cards are made at every redraw, so the static makes
        // the first card install it once.
        static const bool kuruldu = [] {
            QAccessible::installFactory(secenekErisimi);
            return true;
        }();
        Q_UNUSED(kuruldu);
    }

protected:
    // Releasing outside the card cancels the click. Choosing may replace this card, so nothing is
    // done after the call; the same holds for the keys below.
    void mouseReleaseEvent(QMouseEvent* olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) secildi_();
    }

    void keyPressEvent(QKeyEvent* olay) override {
        // Keypad keys carry a modifier of their own, which must not count as a held key.
        // Combinations with Shift, Control or the like are left to the base class.
        const bool yalin = olay->modifiers() == Qt::NoModifier || olay->modifiers() == Qt::KeypadModifier;
        if (yalin && (olay->key() == Qt::Key_Up || olay->key() == Qt::Key_Down)) {
            komsu_(olay->key() == Qt::Key_Up ? -1 : 1);
            return;
        }
        if (yalin && olay->key() == Qt::Key_Space) {
            secildi_();
            return;
        }
        // Enter also ends up here and stays unhandled by the card, so it can reach the dialog
        // around it.
        QFrame::keyPressEvent(olay);
    }

private:
    // A screen reader hears the cards as the radio buttons they act as, the chosen one checked.
    class Erisim : public QAccessibleWidget {
    public:
        explicit Erisim(QWidget* kart) : QAccessibleWidget(kart, QAccessible::RadioButton) {}

        QAccessible::State state() const override {
            QAccessible::State durum = QAccessibleWidget::state();
            durum.checkable = true;
            // Read from the property at each query, because _secenek sets it only after the card
            // has been constructed.
            durum.checked = widget()->property("secili").toBool();
            return durum;
        }
    };

    // Qt asks for objects of other classes too; null leaves those to the other factories. The
    // class has no Q_OBJECT, hence the dynamic_cast.
    static QAccessibleInterface* secenekErisimi(const QString&, QObject* nesne) {
        auto* kart = dynamic_cast<SecenekKarti*>(nesne);
        return kart ? new Erisim(kart) : nullptr;
    }

    std::function<void()> secildi_;
    std::function<void(int)> komsu_;
};

}  // namespace

// Builds one card and records its kind in sunulanlar_, so the calls have to come in display order.
// It takes over `ek` in every case: the control goes into the chosen card or is deleted.
QWidget* CiktiPenceresi::_secenek(CiktiTuru tur, Simge simgesi, const QString& baslik,
                                  const QString& altBaslik, QWidget* ek) {
    const bool secili = tur == tur_;
    sunulanlar_.append(tur);
    auto* kart = new SecenekKarti(
        secili, [this, tur] { turSec(tur, Qt::MouseFocusReason); }, [this](int yon) { komsuTuruSec(yon); });
    kart->setObjectName(kartAdi(tur));
    kart->setProperty("secili", secili);
    kart->setAccessibleName(baslik);
    rolVer(kart, "secenekKarti");
    auto* duzen = new QVBoxLayout(kart);
    duzen->setContentsMargins(14, 12, 14, 12);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    const QColor simgeRengi = secili ? sema().birincil : palet().solukYazi;
    satir->addWidget(new SimgeGorunumu(
                         simgesi, [simgeRengi] { return simgeRengi; }, simgeBoyu, kart),
                     0, Qt::AlignTop);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    auto* b = yaziEtiketi(baslik, YaziTuru::kalin, kart);
    b->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600;"));
    yazilar->addWidget(b);
    auto* a = yaziEtiketi(altBaslik, YaziTuru::soluk, kart);
    a->setWordWrap(true);
    a->setStyleSheet(QStringLiteral("font-size: 13px;"));
    yazilar->addWidget(a);
    satir->addLayout(yazilar, 1);
    if (secili)
        satir->addWidget(new SimgeGorunumu(
                             Simge::onay, [] { return sema().birincil; }, 22, kart),
                         0, Qt::AlignTop);
    duzen->addLayout(satir);
    if (secili && ek) {
        // Under the title, past the icon and its spacing: a bare control such as a drop-down draws
        // over margins of its own, so the indent is its holder's.
        auto* girinti = new QWidget(kart);
        auto* girintiDuzeni = new QVBoxLayout(girinti);
        // With the icon's 24 and the spacing of 12, the indent is 36 and the control lines up with
        // the title.
        girintiDuzeni->setContentsMargins(simgeBoyu + satir->spacing(), 6, 0, 0);
        girintiDuzeni->addWidget(ek);
        duzen->addWidget(girinti);
    } else {
        delete ek;
    }
    return kart;
}

// Builds a drop-down whose rows carry their ids as data. The row `hepsi`, when given, comes first
// and carries none, which is how the handler tells it apart and passes on an empty choice.
QWidget* CiktiPenceresi::_secici(const std::optional<QString>& secili, const std::optional<QString>& hepsi,
                                 const QList<std::pair<QString, QString>>& secenekler,
                                 std::function<void(std::optional<QString>)> secildi) {
    auto* kutu = new AcilirListe;
    kutu->setObjectName(QStringLiteral("secici"));
    // The width follows the fixed minimum length below, so a long name does not widen the dialog.
    kutu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kutu->setMinimumContentsLength(20);
    if (hepsi) kutu->addItem(*hepsi);
    for (const auto& [id, ad] : secenekler) kutu->addItem(ad, id);
    const int sira = secili ? kutu->findData(*secili) : 0;
    // findData gives -1 for an id that is not listed; the first row is shown then.
    kutu->setCurrentIndex(std::max(0, sira));
    // This signal comes only from the user's choice, so setting the row above does not call
    // `secildi`.
    connect(kutu, &QComboBox::activated, this, [kutu, secildi](int i) {
        const QVariant deger = kutu->itemData(i);
        secildi(deger.isValid() ? std::optional<QString>(deger.toString()) : std::nullopt);
    });
    return kutu;
}

// Finds the dialog around the content, first as its window, then among its ancestors in case it is
// embedded in another window. The result is null while the content has not been placed in a
// dialog.
DuzenlemePenceresi* CiktiPenceresi::cerceve() const {
    auto* pencere = qobject_cast<DuzenlemePenceresi*>(parentWidget() ? parentWidget()->window() : nullptr);
    for (QWidget* w = parentWidget(); w && !pencere; w = w->parentWidget())
        pencere = qobject_cast<DuzenlemePenceresi*>(w);
    return pencere;
}

void CiktiPenceresi::onayiGuncelle() {
    DuzenlemePenceresi* pencere = cerceve();
    if (!pencere) return;
    // A field table without a field has nothing to show, so an empty action is set in place of the
    // confirming one.
    if (tur_ == CiktiTuru::alanTablosu && !alan_)
        pencere->setOnayla({});
    else
        pencere->setOnayla([this] { rotayiKapat(this, QVariant::fromValue(istek())); });
}

// Runs the whole path from choice to preview. The dialog and the preview work on copies of the
// school, so `durum` is not used after this function returns.
void ciktiAl(QWidget* yer, OkulDurumu& durum) {
    auto* icerik = new CiktiPenceresi(durum.okul());
    auto* pencere =
        new DuzenlemePenceresi(QStringLiteral("Çıktı al"), icerik, {}, QStringLiteral("Önizle"), 600);
    // Set here because the content was built without a parent, so the onayiGuncelle call in its
    // constructor found no dialog.
    pencere->setOnayla([icerik] { rotayiKapat(icerik, QVariant::fromValue(icerik->istek())); });
    QPointer<QWidget> sayfa(yer);
    const Okul okul = durum.okul();
    pencereAc<CiktiIstegi>(yer, pencere, [sayfa, okul](std::optional<CiktiIstegi> istek) {
        // There is no request when the dialog closes without confirming, and the page that asked
        // may have gone in the meantime.
        if (!istek || !sayfa) return;
        if (Gezgin* gezgin = Gezgin::bul(sayfa)) gezgin->sayfaAc(new CiktiOnizleme(okul, *istek));
    });
}

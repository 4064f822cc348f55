/*
 * Builds a grid of day rows and hour columns from self-painted buttons, with a legend below, and
 * turns clicks into proposed sets of closed cells. A click copies the current set, changes the
 * copy and passes it to the owner's callback; the display changes only when goster brings sets
 * back and guncelle applies them to the widgets. The widget lists filled while building are
 * indexed by day and hour, so their order must match guncelle. A sideways scroll area holds the
 * grid and sets its height from it.
 */
#include "bilesenler/kapali_izgara.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

#include "bilesenler/klavye.h"
#include "bilesenler/stil.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "veri/anahtarlar.h"
#include "veri/nobet_denetimi.h"

namespace {

constexpr int hucreGenisligi = 40;
constexpr int hucreYuksekligi = 34;
constexpr int izgaraGunSutunu = 104;
constexpr int hucreAraligi = 4;
constexpr int gecisMs = 200;

// Mixes two colours channel by channel, alpha included: t = 0 gives a and t = 1 gives b. A channel
// going from 0.8 to 0.2 at t = 0.35 becomes 0.59. t is not clamped, so callers keep it between 0
// and 1.
QColor karisim(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void carpiCiz(QPainter& ressam, const QRectF& alan, const QColor& renk) {
    // Taken from the shorter side so that the cross stays square: an hour cell's 39 × 33 area
    // gives 5.94, a cross about 12 px across.
    const double yari = std::min(alan.width(), alan.height()) * 0.18;
    const QPointF merkez = alan.center();
    QPen kalem(renk, 2, Qt::SolidLine, Qt::RoundCap);
    ressam.setPen(kalem);
    ressam.drawLine(merkez + QPointF(-yari, -yari), merkez + QPointF(yari, yari));
    ressam.drawLine(merkez + QPointF(-yari, yari), merkez + QPointF(yari, -yari));
}

// A button of the grid, drawn anew as the pointer comes and goes.
class IzgaraDugmesi : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    // The subclasses ask underMouse() while painting instead of storing a hover flag, so a repaint
    // on entering and leaving is all they need.
    void enterEvent(QEnterEvent* olay) override {
        update();
        QAbstractButton::enterEvent(olay);
    }
    void leaveEvent(QEvent* olay) override {
        update();
        QAbstractButton::leaveEvent(olay);
    }
};

// One hour of one day; its colours fade between open and closed.
class IzgaraHucresi : public IzgaraDugmesi {
public:
    explicit IzgaraHucresi(QWidget* ebeveyn) : IzgaraDugmesi(ebeveyn) {
        setFixedSize(hucreGenisligi, hucreYuksekligi);
        setCursor(Qt::PointingHandCursor);
        setProperty("kapali", false);
        gecis_.setDuration(gecisMs);
        connect(&gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant& deger) {
            oran_ = deger.toDouble();
            update();
        });
    }

    void setKapali(bool kapali, bool canli) {
        // guncelle calls this for every cell on each refresh; unchanged cells stop here, which
        // also lets a fade already under way run to its end.
        if (kapali == kapali_ && canli) return;
        kapali_ = kapali;
        setProperty("kapali", kapali);
        const double hedef = kapali ? 1.0 : 0.0;
        gecis_.stop();
        // A cell that is not on screen takes its final colour at once, so a grid opens in its
        // right state instead of fading into it.
        if (!canli || !isVisible()) {
            oran_ = hedef;
            update();
            return;
        }
        // Starts from the ratio now shown, not from 0 or 1: a cell reopened when 0.4 closed fades
        // from 0.4 to 0 without a jump.
        gecis_.setStartValue(oran_);
        gecis_.setEndValue(hedef);
        gecis_.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Renkler& p = palet();
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side puts the 1 px outline on whole pixels and keeps it inside
        // the widget.
        const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor dolgu = karisim(p.yuzey, p.hataZemini, oran_);
        QColor kenar = karisim(p.koyuCizgi, saydam(p.hata, 0.5), oran_);
        if (underMouse()) kenar = karisim(kenar, p.yazi, 0.35);
        ressam.setPen(QPen(kenar, 1));
        ressam.setBrush(dolgu);
        ressam.drawRoundedRect(alan, 6, 6);
        // The cross gets its strength from the same ratio as the colours, so it fades with them; a
        // fully open cell skips it.
        if (oran_ > 0) carpiCiz(ressam, alan, saydam(p.hata, oran_));
    }

private:
    bool kapali_ = false;
    double oran_ = 0;  // 0 open, 1 closed
    QVariantAnimation gecis_;
};

// A header cell: an hour number or a day name, the toggle of its group. The arrows reach it; Tab comes
// to the first hour.
class BaslikHucresi : public IzgaraDugmesi {
public:
    BaslikHucresi(const QString& yazi, std::function<void()> eylem, int genislik, Qt::Alignment hiza,
                  QWidget* ebeveyn)
        : IzgaraDugmesi(ebeveyn), hiza_(hiza) {
        setText(yazi);
        setFixedSize(genislik, hucreYuksekligi);
        setFocusPolicy(Qt::ClickFocus);
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, std::move(eylem));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Renkler& p = palet();
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(p.ikincilZemin);
            ressam.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        QFont yazi = font();
        yazi.setWeight(QFont::DemiBold);
        ressam.setFont(yazi);
        ressam.setPen(p.ikincilYazi);
        // Left-aligned names give up 6 px on the left and 4 on the right, so a 104 px day header
        // elides at 94 px. Centred hour numbers use the whole cell.
        const QRect alan = hiza_ & Qt::AlignLeft ? rect().adjusted(6, 0, -4, 0) : rect();
        ressam.drawText(alan, int(hiza_ | Qt::AlignVCenter),
                        fontMetrics().elidedText(text(), Qt::ElideRight, alan.width()));
    }

private:
    Qt::Alignment hiza_;
};

QWidget* baslikHucresi(const QString& yazi, std::function<void()> eylem, QWidget* ebeveyn,
                       int genislik = hucreGenisligi, Qt::Alignment hiza = Qt::AlignHCenter) {
    return new BaslikHucresi(yazi, std::move(eylem), genislik, hiza, ebeveyn);
}

// The row of a locked day: one box over all hour columns.
class KilitKutusu : public QWidget {
public:
    KilitKutusu(const QString& metin, QWidget* ebeveyn) : QWidget(ebeveyn), metin_(metin) {
        setFixedHeight(hucreYuksekligi);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    const QString& metin() const { return metin_; }

protected:
    void paintEvent(QPaintEvent*) override {
        const Renkler& p = palet();
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(p.kapaliZemin);
        ressam.drawRoundedRect(QRectF(rect()), 6, 6);
        ressam.setPen(p.solukYazi);
        ressam.drawText(rect(), Qt::AlignCenter, metin_);
    }

private:
    QString metin_;
};

// A legend swatch.
class Ornek : public QWidget {
public:
    // The colours come as functions called at every paint, so a swatch picks up the palette in
    // force at that moment rather than the one it was built with.
    Ornek(std::function<QColor()> dolgu, std::function<QColor()> kenar, bool carpi, QWidget* ebeveyn)
        : QWidget(ebeveyn), dolgu_(std::move(dolgu)), kenar_(std::move(kenar)), carpi_(carpi) {
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        ressam.setPen(QPen(kenar_(), 1));
        ressam.setBrush(dolgu_());
        ressam.drawRoundedRect(alan, 4, 4);
        if (carpi_) carpiCiz(ressam, alan, palet().hata);
    }

private:
    std::function<QColor()> dolgu_;
    std::function<QColor()> kenar_;
    bool carpi_;
};

// Scrolls sideways only, and is as tall as the grid (with the bar, while one is needed).
class YanKaydirma : public QScrollArea {
public:
    explicit YanKaydirma(QWidget* ebeveyn) : QScrollArea(ebeveyn) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);  // no Tab stop of its own: the grid is
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
    }

    void icerikVer(QWidget* icerik) {
        setWidget(icerik);
        icerik->setAutoFillBackground(false);  // setWidget turns it on
        icerik->installEventFilter(this);
        yuksekligiAyarla();
    }

    // The grid keeps its own height and fills the width it is given, down to its least width.
    void yuksekligiAyarla() {
        if (!widget()) return;
        const QSize enAz = widget()->minimumSizeHint();
        const int yukseklik = widget()->sizeHint().height();
        // Room for the bar is added only when the grid's least width exceeds this area: a least
        // width of 456 in an area 400 wide needs it, in one 500 wide it does not.
        const int cubuk = enAz.width() > width() ? horizontalScrollBar()->sizeHint().height() : 0;
        // A new height leads back here through resizeEvent. That settles, because the height is
        // worked out from the width and the grid's hints, not from the old height.
        setFixedHeight(yukseklik + cubuk);
        // The scroll area is not set to resize its widget, so the grid gets its size here.
        widget()->resize(std::max(enAz.width(), viewport()->width()), yukseklik);
    }

    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        return QSize(widget()->sizeHint().width(), height());
    }
    // A least width of 0 lets the surroundings become narrower than the grid, which then scrolls.
    QSize minimumSizeHint() const override { return QSize(0, height()); }

protected:
    // The grid's height is known only once its fonts and style are in place.
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        // The filter sees these events before the grid has handled them. Queuing the call measures
        // the grid afterwards.
        if (nesne == widget() && (olay->type() == QEvent::LayoutRequest || olay->type() == QEvent::Polish))
            QMetaObject::invokeMethod(this, &YanKaydirma::yuksekligiAyarla, Qt::QueuedConnection);
        return QScrollArea::eventFilter(nesne, olay);
    }

    void resizeEvent(QResizeEvent* olay) override {
        QScrollArea::resizeEvent(olay);
        yuksekligiAyarla();
    }
};

}  // namespace

// The callback is called without a check, and calling an empty std::function throws, so the caller
// must pass a real one.
KapaliIzgara::KapaliIzgara(int gunSayisi, int saatSayisi, std::set<int> kapali, Degisti degisti,
                           std::set<int> isletmeGunleri, QString kilitEtiketi, QWidget* ebeveyn)
    : QWidget(ebeveyn),
      gunSayisi_(gunSayisi),
      saatSayisi_(saatSayisi),
      kapali_(std::move(kapali)),
      degisti_(std::move(degisti)),
      isletmeGunleri_(std::move(isletmeGunleri)),
      kilitEtiketi_(std::move(kilitEtiketi)) {
    setObjectName(QStringLiteral("kapaliIzgara"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(10);
    auto* kaydirma = new YanKaydirma(this);
    kaydirma->setObjectName(QStringLiteral("kapaliIzgaraKaydirma"));
    kaydirma->icerikVer(satirlar());
    kaydirma_ = kaydirma;
    duzen->addWidget(kaydirma_);
    duzen->addWidget(lejant());
    // Has to come last: it indexes the lists filled by satirlar and uses kaydirma_ and the button
    // made by lejant.
    guncelle();
}

// The returned widget has no parent yet; the scroll area takes ownership when icerikVer hands it
// to setWidget.
QWidget* KapaliIzgara::satirlar() {
    auto* izgara = new QWidget;
    izgara->setAutoFillBackground(false);
    auto* duzen = new QGridLayout(izgara);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(hucreAraligi);
    // The corner over the day names is no control: an empty place a screen reader does not list.
    duzen->addItem(new QSpacerItem(izgaraGunSutunu, hucreYuksekligi, QSizePolicy::Fixed, QSizePolicy::Fixed),
                   0, 0);
    for (int saat = 0; saat < saatSayisi_; ++saat) {
        auto* baslik = baslikHucresi(
            QString::number(saat + 1),
            [this, saat] {
                // The group is gathered at the click, not when the header is built, so it follows
                // the days locked at that time. Codes of locked days stay out of it and are left
                // as they are.
                QList<int> grup;
                for (int gun = 0; gun < gunSayisi_; ++gun)
                    if (!isletmeGunleri_.contains(gun)) grup.append(hucreKodu(gun, saat));
                _degistir(grup);
            },
            izgara);
        baslik->setObjectName(QStringLiteral("saatBasligi-%1").arg(saat));
        baslik->setToolTip(QStringLiteral("Her gün %1. saati aç/kapat").arg(saat + 1));
        baslik->setAccessibleName(baslik->toolTip());
        duzen->addWidget(baslik, 0, saat + 1);
    }
    for (int gun = 0; gun < gunSayisi_; ++gun) {
        const int satir = gun + 1;
        auto* ad = baslikHucresi(
            gunAdi(gun),
            [this, gun] {
                // The header of a locked day stays visible and clickable, so the lock is enforced
                // here.
                if (isletmeGunleri_.contains(gun)) return;
                QList<int> grup;
                for (int saat = 0; saat < saatSayisi_; ++saat) grup.append(hucreKodu(gun, saat));
                _degistir(grup);
            },
            izgara, izgaraGunSutunu, Qt::AlignLeft);
        ad->setObjectName(QStringLiteral("gunBasligi-%1").arg(gun));
        gunAdlari_.append(ad);
        duzen->addWidget(ad, satir, 0);
        for (int saat = 0; saat < saatSayisi_; ++saat) duzen->addWidget(_hucre(gun, saat), satir, saat + 1);
        // The lock box shares its grid cells with the day's hour buttons. Both are always created,
        // and guncelle shows one or the other, so locking a day needs no rebuilding.
        auto* kilit = new KilitKutusu(kilitEtiketi_, izgara);
        kilit->setObjectName(QStringLiteral("kilitKutusu-%1").arg(gun));
        kilitler_.append(kilit);
        // A span of 0 columns is not valid in a grid layout, so the box takes at least one even
        // with no hours.
        duzen->addWidget(kilit, satir, 1, 1, std::max(1, saatSayisi_));
    }
    // An empty column after the last hour takes the spare width, which keeps the fixed-size cells
    // together on the left.
    duzen->setColumnStretch(saatSayisi_ + 1, 1);
    // One Tab stop: the arrows go along the rows and down the columns, headers included.
    tekSekmeDuragi(izgara, OkDuzeni::izgara);
    return izgara;
}

// Cells must be created day by day and hour by hour, since guncelle finds them by position: with 8
// hours, day 2 and hour 3 is at index 2 × 8 + 3 = 19. That index differs from the cell's code.
// Adding the cell to the layout moves it from this widget to the grid's.
QWidget* KapaliIzgara::_hucre(int gun, int saat) {
    auto* hucre = new IzgaraHucresi(this);
    hucre->setObjectName(QStringLiteral("kapaliHucre-%1-%2").arg(gun).arg(saat));
    const int kod = hucreKodu(gun, saat);
    connect(hucre, &QAbstractButton::clicked, this, [this, kod] { hucreyiDegistir(kod); });
    hucreler_.append(hucre);
    return hucre;
}

QWidget* KapaliIzgara::_ornek(std::function<QColor()> dolgu, std::function<QColor()> kenar, bool carpi) {
    return new Ornek(std::move(dolgu), std::move(kenar), carpi, this);
}

QWidget* KapaliIzgara::lejant() {
    auto* satir = new QWidget(this);
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(6);
    duzen->addWidget(_ornek([] { return palet().yuzey; }, [] { return palet().koyuCizgi; }, false));
    duzen->addWidget(yaziEtiketi(QStringLiteral("Açık"), YaziTuru::kucuk, satir));
    duzen->addSpacing(12);
    duzen->addWidget(
        _ornek([] { return palet().hataZemini; }, [] { return saydam(palet().hata, 0.5); }, true));
    duzen->addWidget(yaziEtiketi(QStringLiteral("Kapalı (ders konmaz)"), YaziTuru::kucuk, satir));
    duzen->addStretch(1);
    hepsiniAc_ = dugme(DugmeTuru::metin, QStringLiteral("Hepsini aç"), std::nullopt, satir);
    hepsiniAc_->setObjectName(QStringLiteral("hepsiniAc"));
    connect(hepsiniAc_, &QPushButton::clicked, this, &KapaliIzgara::hepsiniAc);
    // Hidden, it keeps its room: the legend's row, and the dialog around the grid, keep their height
    // when the first closed hour brings it.
    yeriniTut(hepsiniAc_);
    duzen->addWidget(hepsiniAc_);
    return satir;
}

// Replaces both sets before refreshing, so cells and locks are never drawn from a mix of old and
// new. It does not call the callback, so an owner may call it from inside that callback.
void KapaliIzgara::goster(std::set<int> kapali, std::set<int> isletmeGunleri) {
    kapali_ = std::move(kapali);
    isletmeGunleri_ = std::move(isletmeGunleri);
    guncelle();
}

void KapaliIzgara::guncelle() {
    for (int gun = 0; gun < gunSayisi_; ++gun) {
        const bool kilitli = isletmeGunleri_.contains(gun);
        gunAdlari_[gun]->setToolTip(kilitli ? kilitEtiketi_ : QStringLiteral("Bütün günü aç/kapat"));
        gunAdlari_[gun]->setCursor(kilitli ? Qt::ArrowCursor : Qt::PointingHandCursor);
        kilitler_[gun]->setVisible(kilitli);
        for (int saat = 0; saat < saatSayisi_; ++saat) {
            auto* hucre = static_cast<IzgaraHucresi*>(hucreler_[gun * saatSayisi_ + saat]);
            // Visibility is set before the state because setKapali fades only visible cells. Cells
            // of a locked day are hidden but still get their state, so they are right once the day
            // is unlocked.
            hucre->setVisible(!kilitli);
            const bool kapali = kapali_.contains(hucreKodu(gun, saat));
            hucre->setKapali(kapali, true);
            // A screen reader tells the cell by its day, hour and state, as the eye reads them.
            hucre->setAccessibleName(QStringLiteral("%1 %2. saat, %3")
                                         .arg(gunAdi(gun))
                                         .arg(saat + 1)
                                         .arg(kapali ? QStringLiteral("kapalı") : QStringLiteral("açık")));
        }
    }
    // A day that became locked may have hidden the grid's stop.
    tekSekmeDuragi(kaydirma_->widget(), OkDuzeni::izgara);
    // The focus is dealt with before the button is hidden, since Qt moves the focus on by itself
    // when a focused widget disappears.
    if (kapali_.empty()) odagiOncekineVer(hepsiniAc_);
    hepsiniAc_->setVisible(!kapali_.empty());
}

// erase returns how many codes it removed, so a 0 means that the cell was open and must be added.
// From {3, 19}, code 19 gives {3} and code 20 gives {3, 19, 20}. The cell keeps its old look until
// the owner calls goster.
void KapaliIzgara::hucreyiDegistir(int kod) {
    std::set<int> yeni = kapali_;
    if (!yeni.erase(kod)) yeni.insert(kod);
    degisti_(std::move(yeni));
}

void KapaliIzgara::_degistir(const QList<int>& kodlar) {
    // Nothing to toggle (every day locked): the header does nothing.
    if (kodlar.isEmpty()) return;
    // A group opens only if all of it is closed; otherwise its open cells are closed too. With 0
    // and 16 closed out of 0, 16 and 32, the first click adds 32 and, once that set is shown, the
    // next removes all three. Other codes in the copy are untouched.
    std::set<int> yeni = kapali_;
    const bool hepsiKapali =
        std::all_of(kodlar.begin(), kodlar.end(), [this](int kod) { return kapali_.contains(kod); });
    for (int kod : kodlar) {
        if (hepsiKapali)
            yeni.erase(kod);
        else
            yeni.insert(kod);
    }
    // The callback may replace kapali_ through goster, so it gets a separate set and nothing is
    // read after it.
    degisti_(std::move(yeni));
}

// Proposes an empty set; like the toggles, it leaves kapali_ alone until the owner answers with
// goster.
void KapaliIzgara::hepsiniAc() { degisti_({}); }

/*
 * Lays the tour over the window: a shade with a rounded hole around the step's target, and a
 * balloon with its text and buttons. The tour's change signal rebuilds the balloon, while a timer
 * measures the target as long as the tour is open. When the measured rectangle changes, one
 * placement routine sets the hole, balloon, mask, watched widgets and key fence together, so that
 * they agree. On steps that advance by touch, the mask lets presses through to the real control,
 * and the layer watches that control's events to move the tour on.
 */
#include "bilesenler/tanitim_katmani.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/ilerleme_cemberi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/zaman_olcegi.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"
#include "tema/vurgu.h"

namespace {

constexpr double balonKenarBoslugu = 16;
constexpr double delikAraligi = 14;
constexpr double gerekenYer = 210;
constexpr double delikYaricapi = 12;
constexpr QRgb golgeRengi = 0x8C000000;
constexpr QRgb cizgiRengi = 0xFFFFC94D;
constexpr double halkaKalinligi = 3;

QLabel* sarilanEtiket(const QString& metin, QWidget* ebeveyn) {
    auto* etiket = yaziEtiketi(metin, YaziTuru::normal, ebeveyn);
    etiket->setWordWrap(true);
    return etiket;
}

// The step's text with its line height; the text is our own but still escaped.
QLabel* govdeEtiketi(const QString& metin, QWidget* ebeveyn) {
    auto* etiket = new QLabel(ebeveyn);
    etiket->setTextFormat(Qt::RichText);
    etiket->setWordWrap(true);
    // Escaped first, then the line breaks: the other way round the <br> tags would be escaped too
    // and appear as text.
    etiket->setText(QStringLiteral("<div style=\"line-height: 140%;\">%1</div>")
                        .arg(metin.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    rolVer(etiket, "ikincil");
    return etiket;
}

// Brings an item to where 30% of the view's spare room lies before it. `bas` is measured from the
// viewport, so the bar's value is added: value 100, bas 500, boy 40 and gorunen 400 give 600 - 108
// = 492, then held within the bar's range.
void kaydir(QScrollBar* cubuk, int bas, int boy, int gorunen) {
    if (cubuk->minimum() == cubuk->maximum()) return;
    const int hedef =
        std::clamp(cubuk->value() + bas - qRound(0.3 * (gorunen - boy)), cubuk->minimum(), cubuk->maximum());
    if (hedef == cubuk->value()) return;
    auto* canlandirma = new QPropertyAnimation(cubuk, "value", cubuk);
    canlandirma->setDuration(olcekli(250));
    canlandirma->setEasingCurve(QEasingCurve::InOutQuad);
    canlandirma->setEndValue(hedef);
    canlandirma->start(QAbstractAnimation::DeleteWhenStopped);
}

bool tusDuragi(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible();
}

// The part of the hole that lets presses through: inside the outline, so the whole outline and the
// shade in the rounded corners stay painted where the layer keeps its mask.
QRegion gecitBolgesi(const QRectF& delik) {
    QPainterPath yol;
    // The outline is 3 wide and centred on the hole's edge, so it reaches 1.5 inwards; 2 clears
    // it. The radius shrinks by the same 2 to keep the corners parallel.
    yol.addRoundedRect(delik.adjusted(2, 2, -2, -2), delikYaricapi - 2, delikYaricapi - 2);
    return QRegion(yol.toFillPolygon().toPolygon());
}

}  // namespace

std::optional<QRectF> tanitimDeligi(const std::optional<QRectF>& hedefKutusu, const QMarginsF& pay,
                                    const QSizeF& alan) {
    if (!hedefKutusu) return std::nullopt;
    // Half the outline's width in from the edges, so the whole outline stays in the window.
    const double k = halkaKalinligi / 2;
    const double W = alan.width() - k, H = alan.height() - k;
    // The upper bound is raised to k for a window smaller than the outline, because std::clamp
    // needs its bounds in order.
    const double sol = std::clamp(hedefKutusu->left() - pay.left(), k, std::max(k, W));
    const double ust = std::clamp(hedefKutusu->top() - pay.top(), k, std::max(k, H));
    const double sag = std::clamp(hedefKutusu->right() + pay.right(), k, std::max(k, W));
    const double alt = std::clamp(hedefKutusu->bottom() + pay.bottom(), k, std::max(k, H));
    // A target outside the window collapses here: in a width of 800 both sides of one at 900 to
    // 950 are clamped to 798.5, leaving no width and so no hole. One that sticks out only partly
    // keeps the part that is visible.
    if (sag - sol <= 4 || alt - ust <= 4) return std::nullopt;
    return QRectF(QPointF(sol, ust), QPointF(sag, alt));
}

// Leaves 16 on both sides of a narrow window: 300 gives 268, while 400 would give 368 and is cut
// to 360. Below 32 the result is 0, not negative.
double balonGenisligi(double genislik) { return std::max(0.0, std::min(360.0, genislik - 32)); }

// Tries below the hole, above it, to its right, then to its left. In a height of 700, a hole
// ending at 450 leaves 250, which is at least 210, so the balloon starts at 464. A hole from 100
// to 600 leaves only 100 above and below, so the sides are tried.
QRectF balonYeri(const std::optional<QRectF>& delik, const QSizeF& alan, const QSizeF& boyut) {
    const double W = alan.width(), H = alan.height(), w = boyut.width(), h = boyut.height();
    if (!delik) return QRectF(QPointF((W - w) / 2, (H - h) / 2), boyut);
    const double x = std::clamp(delik->center().x() - w / 2, balonKenarBoslugu,
                                std::max(balonKenarBoslugu, W - w - balonKenarBoslugu));
    if (H - delik->bottom() >= gerekenYer) return QRectF(QPointF(x, delik->bottom() + delikAraligi), boyut);
    if (delik->top() >= gerekenYer) return QRectF(QPointF(x, delik->top() - delikAraligi - h), boyut);
    const double ust = std::clamp(delik->top(), balonKenarBoslugu, std::max(balonKenarBoslugu, H - 220));
    if (delik->right() + delikAraligi + w + balonKenarBoslugu <= W)
        return QRectF(QPointF(delik->right() + delikAraligi, ust), boyut);
    const double solda = delik->left() - delikAraligi - w;
    if (solda >= balonKenarBoslugu) return QRectF(QPointF(solda, ust), boyut);
    // With no room on any side the balloon goes to the bottom right corner, where it may cover
    // part of the hole.
    return QRectF(QPointF(W - balonKenarBoslugu - w, H - balonKenarBoslugu - h), boyut);
}

// A picture of the tour's state at construction: counter, texts and busy look are read once, so a
// change needs a new balloon. The tour must be open, since the current step is dereferenced
// unchecked.
Balon::Balon(Tanitim& tur, QWidget* ebeveyn) : QFrame(ebeveyn) {
    setObjectName(QStringLiteral("tanitimBalonu"));
    rolVer(this, "tanitimBalonu");
    auto* golge = new QGraphicsDropShadowEffect(this);
    golge->setBlurRadius(28);
    golge->setOffset(0, 6);
    golge->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(golge);

    const TanitimAdimi& adim = *tur.adim();
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(20, 16, 20, 12);
    duzen->setSpacing(8);

    auto* sayac = yaziEtiketi(QStringLiteral("Tanıtım · %1 / %2").arg(tur.sira() + 1).arg(tur.adimSayisi()),
                              YaziTuru::kucuk);
    sayac->setObjectName(QStringLiteral("tanitimSayaci"));
    duzen->addWidget(sayac);

    auto* baslik = sarilanEtiket(adim.adimBasligi, this);
    baslik->setObjectName(QStringLiteral("tanitimBasligi"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPixelSize(16);
    baslik->setFont(kalin);
    duzen->addWidget(baslik);

    auto* metin = govdeEtiketi(adim.adimMetni, this);
    metin->setObjectName(QStringLiteral("tanitimMetni"));
    duzen->addWidget(metin);

    if (adim.dokununcaIlerle) {
        auto* ipucu = new QHBoxLayout;
        ipucu->setSpacing(8);
        ipucu->addWidget(new SimgeGorunumu(
            Simge::dokunma, [] { return tohumVurgusu(VurguTuru::simge); }, 20, this));
        auto* yazi = sarilanEtiket(QStringLiteral("Vurgulanan yere basın"), this);
        yazi->setObjectName(QStringLiteral("tanitimIpucu"));
        rolVer(yazi, "vurgu");
        QFont ipucuYazisi = yazi->font();
        ipucuYazisi.setBold(true);
        yazi->setFont(ipucuYazisi);
        ipucu->addWidget(yazi, 1);
        duzen->addLayout(ipucu);
    }

    auto* dugmeler = new QHBoxLayout;
    auto* bitir = dugme(DugmeTuru::metin, QStringLiteral("Turu bitir"), std::nullopt, this);
    bitir->setObjectName(QStringLiteral("turuBitir"));
    connect(bitir, &QPushButton::clicked, &tur, [&tur] { tur.bitir(); });
    dugmeler->addWidget(bitir);
    dugmeler->addStretch(1);
    // A touch step gets no primary button; pressing the highlighted control takes its place.
    if (!adim.dokununcaIlerle) dugmeler->addWidget(birincilDugme(tur));
    duzen->addSpacing(4);
    duzen->addLayout(dugmeler);
}

QPushButton* Balon::birincilDugme(Tanitim& tur) {
    const TanitimAdimi& adim = *tur.adim();
    const bool son = tur.sira() == tur.adimSayisi() - 1;
    const QString yazi = adim.dugmeYazisi.value_or(son ? QStringLiteral("Bitir") : QStringLiteral("İleri"));
    auto* birincil = dugme(DugmeTuru::dolu, tur.calisiyor() ? QString() : yazi, std::nullopt, this);
    birincil->setObjectName(QStringLiteral("tanitimIleri"));
    if (tur.calisiyor()) {
        birincil->setEnabled(false);
        // The label is empty while the ring is shown, so the width is held from the text that
        // would stand there: a text 40 wide keeps the button at least 88 wide.
        birincil->setMinimumWidth(birincil->fontMetrics().horizontalAdvance(yazi) + 48);
        auto* icerik = new QHBoxLayout(birincil);
        icerik->setContentsMargins(0, 0, 0, 0);
        icerik->addWidget(new IlerlemeCemberi(16, birincil), 0, Qt::AlignCenter);
        return birincil;
    }
    connect(birincil, &QPushButton::clicked, &tur, [&tur] {
        // The handler is called only with a failure set, which std::rethrow_exception requires.
        // The failure is logged, and the step stays open with its button usable again.
        tur.dugmeyeBasildi([](std::exception_ptr hata) {
            try {
                std::rethrow_exception(hata);
            } catch (const std::exception& e) {
                qWarning("Tanıtım adımı tamamlanamadı: %s", e.what());
            } catch (...) {
                qWarning("Tanıtım adımı tamamlanamadı");
            }
        });
    });
    return birincil;
}

// Wrapped labels make the height depend on the width, so it is asked for the width the balloon
// will really get; the plain size hint may assume another one.
int Balon::yukseklik(int genislik) const {
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(genislik)
                                         : layout()->totalSizeHint().height();
}

TanitimKatmani::TanitimKatmani(Gezgin* kapsayan)
    : QWidget(kapsayan), gezgin_(kapsayan), tur_(Tanitim::tur()) {
    setObjectName(QStringLiteral("tanitimKatmani"));
    setGeometry(kapsayan->rect());
    kapsayan->installEventFilter(this);
    kapsayan->ustKatmanEkle(this);
    zamanlayici_.setInterval(olcekli(olcumAraligi));
    connect(&zamanlayici_, &QTimer::timeout, this, &TanitimKatmani::olc);
    connect(&tur_, &Tanitim::degisti, this, &TanitimKatmani::degisti);
    // The balloon bakes the palette's colours in.
    connect(&temaModu(), &TemaModu::paletDegisti, this, &TanitimKatmani::balonuKur);
    // A tour that was opened before this layer existed has already sent its signal, so its state
    // is picked up here.
    if (tur_.acik()) {
        sonSira_ = tur_.sira();
        balon_ = new Balon(tur_, this);
        zamanlayici_.start();
    }
    yerlestir();
}

// The children close after this body, moving the focus; by then the fence is down. A navigator that
// is closing itself, and takes the layer with it, is no navigator any more.
TanitimKatmani::~TanitimKatmani() {
    if (auto* gezgin = qobject_cast<Gezgin*>(parentWidget())) gezgin->tusCitiniKaldir(this);
}

void TanitimKatmani::degisti() {
    if (tur_.acik()) {
        // The signal also comes when only the busy flag changes. The step is then the same, and
        // its measured place, miss count and scrolling are kept, so the hole stays still while the
        // balloon is rebuilt.
        if (tur_.sira() != sonSira_) {
            sonSira_ = tur_.sira();
            kacirma_ = 0;
            kaydirildi_ = false;
            hedefKutusu_.reset();
        }
        if (!zamanlayici_.isActive()) zamanlayici_.start();
    } else {
        zamanlayici_.stop();
        // Makes the first step of the next tour count as a new one, even if the last tour ended on
        // step 0.
        sonSira_ = -1;
    }
    balonuKur();
    olc();
}

void TanitimKatmani::balonuKur() {
    // The balloon may be the sender: its buttons end or advance the tour.
    eskiyiBirak(balon_);
    balon_ = tur_.acik() ? new Balon(tur_, this) : nullptr;
    yerlestir();
}

void TanitimKatmani::olc() {
    const TanitimAdimi* adim = tur_.adim();
    if (!adim || !parentWidget()->isVisible()) return;
    std::optional<QRectF> sonuc;
    bool yeniden = false;
    if (adim->hedefAnahtari) {
        QWidget* hedef = tanitimHedefiBul(*adim->hedefAnahtari);
        sonuc = hedefYeri(hedef);
        // Once per step, at the first sight of the target; repeating it on later measurements
        // would pull the view back whenever the user scrolls.
        if (sonuc && !kaydirildi_) {
            kaydirildi_ = true;
            gorunureGetir(hedef);
        }
        // Misses add up over the step and are not cleared when the target appears. The one that
        // reaches the limit forces a placement, because the rectangle is still none and would not
        // count as a change, yet the balloon must now be shown without a target.
        if (!sonuc && kacirma_ < sabirSiniri) yeniden = ++kacirma_ == sabirSiniri;
    }
    if (sonuc != hedefKutusu_) {
        hedefKutusu_ = sonuc;
        yeniden = true;
    }
    if (yeniden) yerlestir();
}

std::optional<QRectF> TanitimKatmani::hedefYeri(QWidget* hedef) const {
    if (!hedef || !Gezgin::gosteriliyor(hedef)) return std::nullopt;
    if (!hedef->isVisible() || hedef->size().isEmpty() || hedef->window() != window() || size().isEmpty())
        return std::nullopt;
    if (!Gezgin::ondeMi(hedef)) return std::nullopt;
    // A control just shown, or moved to another layout, keeps its old place until the layouts above it
    // have run: a hole there would stand over whatever lands in that place (the rail's buttons, piled
    // up until the rail is laid out).
    for (QWidget* w = hedef; w && w != window(); w = w->parentWidget())
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
    // Asked again because the layouts just run may have hidden the target or left it without a
    // size.
    if (!hedef->isVisible() || hedef->size().isEmpty()) return std::nullopt;
    return QRectF(QPointF(mapFromGlobal(hedef->mapToGlobal(QPoint(0, 0)))), QSizeF(hedef->size()));
}

void TanitimKatmani::gorunureGetir(QWidget* hedef) {
    for (QWidget* ata = hedef->parentWidget(); ata; ata = ata->parentWidget()) {
        auto* alan = qobject_cast<QAbstractScrollArea*>(ata);
        // The viewport must hold the target: a widget that belongs to the area but lies outside
        // its viewport, such as a scroll bar, does not move with the contents. The walk goes on
        // upwards, so nested areas are scrolled too.
        if (!alan || !alan->viewport()->isAncestorOf(hedef)) continue;
        const QRect yer(hedef->mapTo(alan->viewport(), QPoint(0, 0)), hedef->size());
        kaydir(alan->verticalScrollBar(), yer.top(), yer.height(), alan->viewport()->height());
        kaydir(alan->horizontalScrollBar(), yer.left(), yer.width(), alan->viewport()->width());
    }
}

// While this is true the balloon stays hidden; otherwise it would first stand in the centre and
// then jump to the target. Steps without a key do not wait, and after the limit the balloon is
// shown centred.
bool TanitimKatmani::bekliyor() const {
    const TanitimAdimi* adim = tur_.adim();
    return adim && adim->hedefAnahtari && !hedefKutusu_ && kacirma_ < sabirSiniri;
}

void TanitimKatmani::yerlestir() {
    const TanitimAdimi* adim = tur_.adim();
    if (!adim) {
        // Down before the layer hides, which would hand on the focus it may hold.
        gezgin_->tusCitiniKaldir(this);
        hide();
        delik_.reset();
        // Without a step there is no target to press, so this takes the filters off the widgets
        // watched so far.
        basmayiDinle();
        return;
    }
    show();
    raise();
    const std::optional<QRectF> yeniDelik = tanitimDeligi(hedefKutusu_, adim->vurguPayi, QSizeF(size()));
    if (yeniDelik != delik_) {
        delik_ = yeniDelik;
        update();
    }
    const bool gorunsun = balon_ && !bekliyor();
    if (balon_) balon_->setVisible(gorunsun);
    if (gorunsun) {
        // The width comes first, since the wrapped text's height follows from it, and the place is
        // chosen from both.
        const int w = qRound(balonGenisligi(width()));
        const QSizeF boyut(w, balon_->yukseklik(w));
        balon_->setGeometry(balonYeri(delik_, QSizeF(size()), boyut).toRect());
        balon_->raise();
    }
    if (adim->dokununcaIlerle && delik_) {
        // Presses outside the mask go to the widgets beneath, so the hole is cut out of it. The
        // balloon is added back because the mask clips children too: where it overlaps the hole it
        // would otherwise be neither painted nor pressable.
        QRegion engel = QRegion(rect()) - gecitBolgesi(*delik_);
        if (gorunsun) engel += balon_->geometry();
        setMask(engel);
    } else {
        // On other steps the whole layer takes part, so the hole is only drawn and a press in it
        // is stopped.
        clearMask();
    }
    basmayiDinle();
    gezgin_->tusCitiKur(this, [this] { return Gezgin::TusCiti{tusDuraklari(), ilkDurak()}; });
}

// The target the step asks to be pressed, while its hole lets presses through.
QWidget* TanitimKatmani::dokunmaHedefi() const {
    const TanitimAdimi* adim = tur_.adim();
    if (!adim || !adim->dokununcaIlerle || !adim->hedefAnahtari || !delik_) return nullptr;
    return tanitimHedefiBul(*adim->hedefAnahtari);
}

// The widgets whose keys count as pressing the target: the target itself if it takes the focus by
// Tab, else such controls inside it, else the nearest one around it. The search outwards stops at
// the route, so nothing beyond the page is taken.
QList<QWidget*> TanitimKatmani::basilanlar() const {
    QWidget* hedef = dokunmaHedefi();
    if (!hedef) return {};
    if (tusDuragi(hedef)) return {hedef};
    QList<QWidget*> icindekiler;
    for (QWidget* w : hedef->findChildren<QWidget*>())
        if (tusDuragi(w)) icindekiler << w;
    if (!icindekiler.isEmpty()) return icindekiler;
    // A section symbol is the place of its button's symbol.
    for (QWidget* ata = hedef->parentWidget(); ata && !qobject_cast<Rota*>(ata); ata = ata->parentWidget())
        if (tusDuragi(ata)) return {ata};
    return {};
}

QList<QWidget*> TanitimKatmani::tusDuraklari() const {
    QList<QWidget*> duraklar;
    if (balon_ && balon_->isVisible())
        for (QWidget* w : balon_->findChildren<QWidget*>())
            if (tusDuragi(w)) duraklar << w;
    return duraklar + basilanlar();
}

// Never "Turu bitir": a key meant for the step would end the tour.
QWidget* TanitimKatmani::ilkDurak() const {
    if (!balon_ || !balon_->isVisible()) return nullptr;
    auto* birincil = balon_->findChild<QPushButton*>(QStringLiteral("tanitimIleri"));
    if (birincil && tusDuragi(birincil)) return birincil;
    // Reached on touch steps, which have no primary button, and while an action runs, when that
    // button is disabled. In the second case the list is empty and there is no first stop.
    const QList<QWidget*> hedefte = basilanlar();
    return hedefte.isEmpty() ? nullptr : hedefte.first();
}

// The target and what holds it, up to the window: a press in the hole lands on one of them, and a key
// on the target's own controls.
void TanitimKatmani::basmayiDinle() {
    QList<QPointer<QWidget>> yeniler;
    if (QWidget* hedef = dokunmaHedefi()) {
        // Stops short of the navigator, which carries the filter set in the constructor; if it
        // were listed here, a later change of target would remove that filter and resizes would go
        // unnoticed.
        for (QWidget* w = hedef; w && w != gezgin_; w = w->parentWidget()) yeniler << w;
        for (QWidget* w : basilanlar())
            if (!yeniler.contains(w)) yeniler << w;
    }
    // Placement runs often, so filters are touched only when the list differs. A watched widget
    // that has been deleted reads as null, which makes the lists differ and is skipped on removal.
    if (yeniler == dinlenenler_) return;
    for (const QPointer<QWidget>& w : std::as_const(dinlenenler_))
        if (w) w->removeEventFilter(this);
    dinlenenler_ = yeniler;
    for (const QPointer<QWidget>& w : std::as_const(dinlenenler_)) w->installEventFilter(this);
}

void TanitimKatmani::dokunuldu() {
    const int sira = tur_.sira();
    // One press can be reported more than once, as an ignored release passes on to the parents,
    // which are watched too. Two reports at step 3 start two timers: the first moves to step 4,
    // and the second finds 4 instead of 3 and does nothing. The tour may also have ended
    // meanwhile.
    QTimer::singleShot(olcekli(dokunmaBeklemesi), this, [this, sira] {
        if (tur_.acik() && tur_.sira() == sira) tur_.ileri();
    });
}

bool TanitimKatmani::event(QEvent* olay) {
    switch (olay->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Every press that lands on the layer stops here.
            olay->accept();
            return true;
        default:
            return QWidget::event(olay);
    }
}

bool TanitimKatmani::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == parentWidget() && (olay->type() == QEvent::Resize || olay->type() == QEvent::ChildAdded)) {
        if (olay->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            yerlestir();
        }
        // A notice or route added later is raised over the layers once it is in place; this layer
        // then goes back on top of it.
        if (olay->type() == QEvent::ChildAdded)
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
        return false;
    }
    // Past this point the hole exists, since there is no touch target without one; the dereference
    // further down relies on it.
    if (!dokunmaHedefi()) return false;
    if (olay->type() == QEvent::KeyRelease) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        const bool basma =
            tus->key() == Qt::Key_Space || tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
        // Holding a key down sends repeated releases, which are left out so that only letting go
        // counts. The key must also be released on one of the target's own controls, not on a
        // container that is watched only for the mouse.
        if (basma && !tus->isAutoRepeat() && basilanlar().contains(qobject_cast<QWidget*>(nesne)))
            dokunuldu();
    } else if (olay->type() == QEvent::MouseButtonRelease) {
        // The event may belong to any of the watched widgets, so its global position is mapped to
        // the layer. A release outside the hole, after dragging away from the control, does not
        // advance the tour.
        const QPoint yer = mapFromGlobal(static_cast<QMouseEvent*>(olay)->globalPosition().toPoint());
        if (gecitBolgesi(*delik_).contains(yer)) dokunuldu();
    }
    // Not consumed, so the control still does its own work with the event.
    return false;
}

// The keys that reach the layer while it holds the focus go no further.
void TanitimKatmani::keyPressEvent(QKeyEvent* olay) { olay->accept(); }

void TanitimKatmani::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    QPainterPath golge;
    golge.addRect(QRectF(rect()));
    QPainterPath delik;
    if (delik_) {
        delik.addRoundedRect(*delik_, delikYaricapi, delikYaricapi);
        // The hole is left out of the shade rather than painted over, so the target shows in its
        // own colours whether or not presses pass through.
        golge = golge.subtracted(delik);
    }
    ressam.fillPath(golge, QColor::fromRgba(golgeRengi));
    if (delik_) ressam.strokePath(delik, QPen(QColor::fromRgba(cizgiRengi), halkaKalinligi));
}

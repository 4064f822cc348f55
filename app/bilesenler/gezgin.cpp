#include "bilesenler/gezgin.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

#include "bilesenler/klavye.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/stil.h"
#include "tema/stil_sayfasi.h"

namespace {

// The control the focus came back to is scrolled into sight once its screen is laid out: a list
// built anew under a closing dialog may have left it below the fold.
void yerlesinceGorunureKaydir(QWidget* w) {
    if (!w) return;
    QTimer::singleShot(0, w, [w] { gorunureKaydir(w, 8); });
}

// A route that holds the focus itself (a page with no control to give it, or while the control is
// built anew) is heard by what it shows: its content's name, else its dialog's title.
class RotaErisimi : public QAccessibleWidget {
public:
    explicit RotaErisimi(Rota* rota) : QAccessibleWidget(rota) {}

    QString text(QAccessible::Text tur) const override {
        const QString metin = QAccessibleWidget::text(tur);
        if (tur != QAccessible::Name || !metin.isEmpty()) return metin;
        const QWidget* icerik = static_cast<Rota*>(widget())->icerik();
        if (!icerik->accessibleName().isEmpty()) return icerik->accessibleName();
        const auto* baslik = icerik->findChild<QLabel*>(QStringLiteral("pencereBasligi"));
        return baslik ? baslik->text() : QString();
    }
};

QAccessibleInterface* rotaErisimi(const QString&, QObject* nesne) {
    auto* rota = qobject_cast<Rota*>(nesne);
    return rota ? new RotaErisimi(rota) : nullptr;
}

constexpr int yatayPay = 40;
constexpr int dikeyPay = 24;  // above and below: a dialog is at most the window's height less 48

QList<Gezgin*>& gezginler() {
    static QList<Gezgin*> liste;
    return liste;
}

// Each Tab stop of `rota` in reading order, as its name and the count of earlier stops of that name.
AdliDenetimler adliDuraklar(const Rota* rota) { return adlandir(okumaSirasi(rota)); }

}  // namespace

Rota::Rota(Tur tur, QWidget* icerik, Gezgin* gezgin)
    : QWidget(gezgin), tur_(tur), icerik_(icerik), ilkOdak_(icerik->focusWidget()) {
    setObjectName(tur == Tur::sayfa ? QStringLiteral("sayfaRotasi") : QStringLiteral("pencereRotasi"));
    setProperty("okumaBlogu", true);
    icerik_->setParent(this);
    icerik_->installEventFilter(this);
    icerik_->show();
}

void Rota::kapat(const QVariant& sonuc) {
    if (!acik_) return;
    acik_ = false;
    if (auto* gezgin = qobject_cast<Gezgin*>(parentWidget())) gezgin->kaldir(this);
    Q_EMIT kapandi(sonuc);
}

bool Rota::event(QEvent* olay) {
    if (olay->type() == QEvent::LayoutRequest) yerlestir();
    return QWidget::event(olay);
}

// The content's size may change after it was placed (a list finished loading).
bool Rota::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == icerik_ && olay->type() == QEvent::LayoutRequest) {
        QMetaObject::invokeMethod(this, &Rota::yerlestir, Qt::QueuedConnection);
        yerineDon();
    }
    if (nesne == devreden_ && olay->type() == QEvent::EnabledChange && devreden_->isEnabled()) geriVer();
    return QWidget::eventFilter(nesne, olay);
}

void Rota::paintEvent(QPaintEvent*) {
    QPainter r(this);
    if (tur_ == Tur::sayfa) {
        r.fillRect(rect(), palet().zemin);
        return;
    }
    // What the user has seen stays put: from here on the dialog grows and shrinks downward.
    if (!ust_) ust_ = icerik_->y();
    r.fillRect(rect(), QColor(0, 0, 0, palet().koyu ? 140 : 82));
    r.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = icerik_->geometry();
    for (int i = 1; i <= 8; ++i) {
        QPainterPath golge;
        golge.addRoundedRect(kutu.adjusted(-i, -i + 3, i, i + 3), 18 + i, 18 + i);
        r.fillPath(golge, QColor(0, 0, 0, 7));
    }
}

void Rota::mousePressEvent(QMouseEvent* olay) {
    olay->accept();
    if (tur_ == Tur::pencere && disaBasincaKapanir_ &&
        !icerik_->geometry().contains(olay->position().toPoint()))
        kapat();
}

void Rota::keyPressEvent(QKeyEvent* olay) {
    if (tur_ == Tur::pencere && olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        kapat();
        return;
    }
    QWidget::keyPressEvent(olay);
}

// A new window size places the dialog afresh.
void Rota::resizeEvent(QResizeEvent*) {
    ust_.reset();
    enUzun_ = 0;
    yerlestir();
}

// A dialog that gives no control the focus opens on the one its box names (its first, or a question's
// default button); it holds the focus itself only when it has no control at all.
void Rota::odakla() {
    QWidget* odak = ilkOdak_ && icerik_->isAncestorOf(ilkOdak_) ? ilkOdak_.data() : icerik_->focusWidget();
    // A control a job disabled cannot hold it meanwhile.
    if (!odak || !odak->isEnabled() || odak == icerik_) odak = tur_ == Tur::pencere ? acilisKontrolu() : this;
    odak->setFocus(Qt::OtherFocusReason);
}

QWidget* Rota::acilisKontrolu() const {
    auto* kutu = qobject_cast<PencereKutusu*>(icerik_);
    if (!kutu) kutu = icerik_->findChild<PencereKutusu*>();
    QWidget* kontrol = kutu ? kutu->acilisKontrolu() : nullptr;
    return kontrol ? kontrol : icerik_;
}

void Rota::odagiGeriAl() {
    QWidget* son = icerik_->focusWidget();
    if (devreden_ && devreden_->isEnabled() && devreden_->isVisible())
        devreden_->setFocus(Qt::OtherFocusReason);
    else if (son && son->isVisible() && son->isEnabled())
        son->setFocus(Qt::OtherFocusReason);
    else
        odakla();
}

// A job disables the control that started it and Qt hands the focus on; a control disabled in turn
// hands it further, and the first one still gets it back.
void Rota::devret(QWidget* eski, QWidget* yeni) {
    if (!devreden_ || eski != devralan_) {
        if (devreden_) devreden_->removeEventFilter(this);
        devreden_ = eski;
        devreden_->installEventFilter(this);
    }
    devralan_ = yeni;
}

void Rota::devralanDegisti(const QWidget* eski, QWidget* yeni) {
    if (devreden_ && eski == devralan_) devralan_ = yeni;
}

bool Rota::yerineDon() {
    if (!donulecekYer_) return false;
    auto* gezgin = qobject_cast<Gezgin*>(parentWidget());
    if (QApplication::focusWidget() != this || !gezgin || gezgin->ustRota() != this) {
        donulecekYer_.reset();
        return false;
    }
    if (!yerindekineOdakla(adliDuraklar(this), *donulecekYer_, true)) return false;
    donulecekYer_.reset();
    yerlesinceGorunureKaydir(QApplication::focusWidget());
    return true;
}

// Unless the user has moved the focus to another control since: the dialog holding it itself (after a
// file panel or a question over it closed) is no such control.
void Rota::geriVer() {
    QWidget* kontrol = devreden_;
    devreden_->removeEventFilter(this);
    devreden_ = nullptr;
    QWidget* simdiki = window()->focusWidget();
    const bool yerinde =
        !simdiki || simdiki == devralan_ || simdiki == icerik_ || !icerik_->isAncestorOf(simdiki);
    auto* gezgin = qobject_cast<Gezgin*>(parentWidget());
    if (yerinde && acik_ && gezgin && gezgin->ustRota() == this && kontrol->isVisible())
        kontrol->setFocus(Qt::OtherFocusReason);
}

// Tab stays inside a dialog: the route below is still in sight, but not in reach.
bool Rota::focusNextPrevChild(bool ileri) {
    if (tur_ == Tur::sayfa) return QWidget::focusNextPrevChild(ileri);
    QWidget* baslangic = QApplication::focusWidget();
    if (!baslangic || !isAncestorOf(baslangic)) baslangic = this;
    QWidget* aday = baslangic;
    do {
        aday = ileri ? aday->nextInFocusChain() : aday->previousInFocusChain();
        if (aday != this && isAncestorOf(aday) && aday->isVisibleTo(this) && aday->isEnabled() &&
            (aday->focusPolicy() & Qt::TabFocus)) {
            aday->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (aday != baslangic);
    return true;
}

QRect Rota::pencereAlani() const {
    icerik_->ensurePolished();  // the style sheet decides the sizes it is measured by
    const int enGenis = std::max(0, width() - 2 * yatayPay);
    const int genislik = std::min({icerik_->sizeHint().width(), icerik_->maximumWidth(), enGenis});
    int yukseklik = icerik_->hasHeightForWidth() ? icerik_->heightForWidth(genislik) : -1;
    if (yukseklik < 0) yukseklik = icerik_->sizeHint().height();
    // Its buttons stay where the user saw them: it keeps the tallest height it has had, and the room
    // its content no longer takes stays below the content. A dialog whose list grows by the user's
    // hand holds its height ("boyunuTutar"): the list scrolls inside it.
    if (enUzun_ > 0 && icerik_->property("boyunuTutar").toBool()) yukseklik = enUzun_;
    yukseklik = std::min(std::max(yukseklik, enUzun_), std::max(0, height() - 2 * dikeyPay));
    const int ust = ust_ ? std::min(*ust_, height() - dikeyPay - yukseklik) : (height() - yukseklik) / 2;
    return QRect((width() - genislik) / 2, ust, genislik, yukseklik);
}

void Rota::yerlestir() {
    const QRect alan = tur_ == Tur::sayfa ? rect() : pencereAlani();
    if (tur_ == Tur::pencere) enUzun_ = std::max(enUzun_, alan.height());
    if (icerik_->geometry() == alan) return;
    icerik_->setGeometry(alan);
    update();
}

Gezgin::Gezgin(QWidget* ebeveyn) : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("gezgin"));
    gezginler().append(this);
    static const bool kuruldu = [] {
        QAccessible::installFactory(rotaErisimi);
        return true;
    }();
    Q_UNUSED(kuruldu);
    odakBaglantisi_ = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget* eski, QWidget*) { odakDegisti(eski); });
}

// The widgets below close after this body, moving the focus; by then this is no navigator any more.
Gezgin::~Gezgin() {
    disconnect(odakBaglantisi_);
    gezginler().removeOne(this);
}

Gezgin* Gezgin::bul(const QWidget* yer) {
    for (const QWidget* w = yer; w; w = w->parentWidget())
        if (auto* gezgin = qobject_cast<Gezgin*>(const_cast<QWidget*>(w))) return gezgin;
    return gezginler().isEmpty() ? nullptr : gezginler().last();
}

Rota* Gezgin::sayfaAc(QWidget* sayfa) { return ac(Rota::Tur::sayfa, sayfa); }

Rota* Gezgin::pencereAc(QWidget* pencere) { return ac(Rota::Tur::pencere, pencere); }

QList<Rota*> Gezgin::rotalar() const { return rotalar_; }

Rota* Gezgin::ustRota() const { return rotalar_.isEmpty() ? nullptr : rotalar_.last(); }

Rota* Gezgin::rotasi(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* rota = qobject_cast<Rota*>(const_cast<QWidget*>(w))) return rota;
    return nullptr;
}

void Gezgin::odagiTasi(QWidget* yeni) {
    const QWidget* eski = QApplication::focusWidget();
    yeni->setFocus(Qt::OtherFocusReason);
    if (Rota* rota = rotasi(yeni)) rota->devralanDegisti(eski, QApplication::focusWidget());
}

bool Gezgin::ondeMi(const QWidget* w) {
    if (!w || !w->isVisible()) return false;
    Rota* rota = rotasi(w);
    if (!rota) return true;
    auto* gezgin = qobject_cast<Gezgin*>(rota->parentWidget());
    return rota->acik() && gezgin && gezgin->ustRota() == rota;
}

bool Gezgin::gosteriliyor(const QWidget* w) {
    if (!w) return false;
    const Rota* rota = rotasi(w);
    return !rota || rota->acik();
}

void Gezgin::ustKatmanEkle(QWidget* katman, const QWidget* yer) {
    katman->setProperty("okumaBlogu", true);
    Katman k{.katman = katman, .rotaya = yer != nullptr};
    if (yer) {
        Rota* rota = isAncestorOf(yer) ? rotasi(yer) : nullptr;
        k.sahibi = rotalar_.contains(rota) ? rota : ustRota();
    }
    katmanlar_.append(k);
    katmanlariYukselt();
}

Rota* Gezgin::katmanRotasi(const QWidget* katman) const {
    for (const Katman& k : katmanlar_)
        if (k.katman == katman) return k.sahibi;
    return nullptr;
}

void Gezgin::tusCitiKur(QWidget* tutan, std::function<TusCiti()> cit) {
    citTutan_ = tutan;
    cit_ = std::move(cit);
    tusCitiniYenile();
}

// The focus the fence held goes back to the top route, where it was before.
void Gezgin::tusCitiniKaldir(const QWidget* tutan) {
    if (!cit_ || citTutan_ != tutan) return;
    cit_ = {};
    citTutan_.clear();
    QWidget* odak = QApplication::focusWidget();
    if (Rota* ust = ustRota(); ust && (!odak || !ulasilir(odak) || !ust->isAncestorOf(odak)))
        ust->odagiGeriAl();
}

void Gezgin::tusCitiniYenile() {
    QWidget* odak = QApplication::focusWidget();
    if (cit_ && (!odak || (odak->window() == window() && (!ulasilir(odak) || odak == citTutan_))))
        citeOdakla();
}

bool Gezgin::tuslaraAcik(const QWidget* w) {
    if (!ondeMi(w)) return false;
    const Gezgin* gezgin = bul(w);
    return !gezgin || !gezgin->isAncestorOf(w) || gezgin->ulasilir(w);
}

bool Gezgin::citeOdakla() {
    if (!cit_ || !citTutan_) return false;
    QWidget* hedef = cit_().ilk;
    if (!hedef) hedef = citTutan_;
    if (QApplication::focusWidget() != hedef) hedef->setFocus(Qt::OtherFocusReason);
    return true;
}

// Inside a fence Tab goes round its stops; from anywhere else (a control being hidden) the focus goes
// where the fence starts.
bool Gezgin::focusNextPrevChild(bool ileri) {
    if (!cit_ || !citTutan_) return siradakineGec(ileri);
    const QList<QWidget*> duraklar = cit_().duraklar;
    QWidget* odak = QApplication::focusWidget();
    qsizetype sira = -1;
    for (qsizetype i = 0; i < duraklar.size() && odak; ++i)
        if (duraklar[i] == odak || duraklar[i]->isAncestorOf(odak)) sira = i;
    if (sira < 0 && odak != citTutan_) return citeOdakla();
    if (duraklar.isEmpty()) return true;
    const qsizetype n = duraklar.size();
    const qsizetype sonraki = sira < 0 ? (ileri ? 0 : n - 1) : (sira + (ileri ? 1 : n - 1)) % n;
    duraklar[sonraki]->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Tab goes round the top route and the notices over it in reading order, however their parts were
// built: the focus chain, which Qt reorders by its own rules, is not followed.
bool Gezgin::siradakineGec(bool ileri) {
    QList<QWidget*> duraklar = okumaSirasi(this);
    duraklar.removeIf([this](const QWidget* w) { return !ulasilir(w); });
    return sekmeyleGec(this, duraklar, ileri) || QWidget::focusNextPrevChild(ileri);
}

void Gezgin::resizeEvent(QResizeEvent*) {
    for (Rota* rota : std::as_const(rotalar_)) rota->setGeometry(rect());
}

Rota* Gezgin::ac(Rota::Tur tur, QWidget* icerik) {
    auto* rota = new Rota(tur, icerik, this);
    // Between a file panel's closing and the window's return to the front no control has the focus
    // yet; the window's own is the one it gets back.
    rota->oncekiOdak_ = QApplication::focusWidget() ? QApplication::focusWidget() : window()->focusWidget();
    if (Rota* alttaki = ustRota(); alttaki && rota->oncekiOdak_) {
        rota->oncekiRota_ = alttaki;
        rota->oncekiYer_ = odakYeri(adliDuraklar(alttaki), rota->oncekiOdak_);
    }
    rota->setGeometry(rect());
    rotalar_.append(rota);
    rota->show();
    rota->raise();
    gorunurlukGuncelle();
    katmanlariYukselt();
    rota->yerlestir();
    rota->odakla();
    Q_EMIT rotalarDegisti();
    return rota;
}

void Gezgin::kaldir(Rota* rota) {
    const bool ustteydi = ustRota() == rota;
    const qsizetype sira = rotalar_.indexOf(rota);
    for (Katman& k : katmanlar_)
        if (k.rotaya && k.sahibi == rota) k.sahibi = sira > 0 ? rotalar_[sira - 1] : nullptr;
    rotalar_.removeOne(rota);
    gorunurlukGuncelle();
    // The focus goes back before the route hides: hidden with the focus inside, it would hand it to
    // another of its own controls first, and a screen reader would be left on that hidden one.
    if (ustteydi) odagiGeriVer(rota);
    rota->hide();
    rota->deleteLater();
    Q_EMIT rotalarDegisti();
}

// The control may have been built anew meanwhile (a row of what the dialog saved), or gone (what it
// deleted): then the stop of its name and count, else the nearest one after it, else before it. What
// was built anew is shown once the event loop runs; the route holds the focus until then.
void Gezgin::odagiGeriVer(Rota* rota) {
    QWidget* odak = rota->oncekiOdak_;
    if (odak && odak->isVisible() && odak->isEnabled() && ulasilir(odak)) {
        odak->setFocus(Qt::OtherFocusReason);
        yerlesinceGorunureKaydir(odak);
        return;
    }
    Rota* ust = ustRota();
    if (!ust) return;
    const OdakYeri yer = rota->oncekiYer_;
    if (rota->oncekiRota_ != ust || yer.sira < 0) return ust->odagiGeriAl();
    ust->setFocus(Qt::OtherFocusReason);
    ust->donulecekYer_ = yer;
    QMetaObject::invokeMethod(
        ust,
        [ust] {
            if (!ust->yerineDon() && QApplication::focusWidget() == ust) ust->odagiGeriAl();
        },
        Qt::QueuedConnection);
}

// Routes under the top page route are out of sight; dialogs leave the route below them shown.
void Gezgin::gorunurlukGuncelle() {
    bool ortuldu = false;
    for (auto it = rotalar_.rbegin(); it != rotalar_.rend(); ++it) {
        (*it)->setVisible(!ortuldu);
        if ((*it)->tur() == Rota::Tur::sayfa) ortuldu = true;
    }
}

// A route's layers lie right above it and under the next route; the others above everything.
void Gezgin::katmanlariYukselt() {
    katmanlar_.removeIf([](const Katman& k) { return !k.katman; });
    for (const Katman& k : std::as_const(katmanlar_)) {
        if (!k.rotaya) continue;
        const qsizetype sonraki = (k.sahibi ? rotalar_.indexOf(k.sahibi.data()) : -1) + 1;
        if (sonraki < rotalar_.size())
            k.katman->stackUnder(rotalar_[sonraki]);
        else
            k.katman->raise();
    }
    for (const Katman& k : std::as_const(katmanlar_))
        if (!k.rotaya) k.katman->raise();
}

// Keys go where the focus is; focus that Qt hands to a control behind the top route (a window made
// active again after a file panel or the print dialog starts at the first control of its chain)
// goes back into that route.
void Gezgin::odakDegisti(QWidget* eski) {
    Rota* ust = ustRota();
    if (!ust) return;
    if (eski && ust->isAncestorOf(eski) && !eski->isEnabled()) ust->devret(eski, QApplication::focusWidget());
    QWidget* odak = QApplication::focusWidget();
    if (cit_ && citTutan_ && (!odak || (odak->window() == window() && !ulasilir(odak)))) {
        citeOdakla();
        return;
    }
    if (odak && isAncestorOf(odak) && !ulasilir(odak)) ust->odagiGeriAl();
}

bool Gezgin::ulasilir(const QWidget* w) const {
    if (cit_ && citTutan_) {
        if (w == citTutan_) return true;
        const QList<QWidget*> duraklar = cit_().duraklar;
        return std::any_of(duraklar.begin(), duraklar.end(),
                           [w](const QWidget* d) { return d == w || d->isAncestorOf(w); });
    }
    Rota* ust = ustRota();
    if (!ust || ust == w || ust->isAncestorOf(w)) return true;
    if (rotasi(w)) return false;
    for (const Katman& k : katmanlar_)
        if (k.katman && (k.katman == w || k.katman->isAncestorOf(w))) return !k.rotaya || k.sahibi == ust;
    return true;
}

void rotayiKapat(const QWidget* icindeki, const QVariant& sonuc) {
    if (Rota* rota = Gezgin::rotasi(icindeki)) rota->kapat(sonuc);
}

#include "bilesenler/bolum_sayfasi.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "bilesenler/klavye.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "tema/tema_modu.h"
#include "veri/okul_durumu.h"

YenilenenBolge::YenilenenBolge(QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
}

namespace {

bool odakAlabilir(const QWidget* w, const QWidget* kapsam) {
    // New content is shown once the event loop runs: until then only a hide of its own counts.
    const bool gorunur = w == kapsam ? !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                                     : w->isVisibleTo(kapsam);
    return w->focusPolicy() != Qt::NoFocus && w->isEnabled() && gorunur;
}

// The focusable controls of `icerik` in build order, each with its name and the count of earlier ones
// of that name.
AdliDenetimler odakAdaylari(QWidget* icerik) {
    QList<QWidget*> adaylar;
    QList<QWidget*> hepsi{icerik};
    hepsi += icerik->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(hepsi))
        if (odakAlabilir(w, icerik)) adaylar << w;
    return adlandir(adaylar);
}

}  // namespace

std::optional<OdakYeri> icindekiOdak(QWidget* icerik) {
    QWidget* odak = QApplication::focusWidget();
    if (!icerik || !odak || (odak != icerik && !icerik->isAncestorOf(odak))) return std::nullopt;
    return odakYeri(odakAdaylari(icerik), odak);
}

bool odagiYerineKoy(QWidget* icerik, const OdakYeri& yer) {
    return icerik && yerindekineOdakla(odakAdaylari(icerik), yer, false);
}

bool YenilenenBolge::yenile(const QString& anahtar, const Kurucu& kur) {
    if (anahtar_ == anahtar && icerik_) return false;
    anahtar_ = anahtar;
    std::optional<OdakYeri> odak = icindekiOdak(icerik_);
    // Held since a build that had no place for it (a job had disabled every control): it goes back now.
    if (!odak && hasFocus()) odak = bekleyenOdak_;
    bekleyenOdak_.reset();
    // Held here while the content goes, so that Qt does not hand it on to the next control of the window;
    // a screen reader hears the region by the name of the control whose place it holds.
    if (odak) {
        if (QWidget* tutan = QApplication::focusWidget(); tutan != this)
            if (QAccessibleInterface* arayuz = QAccessible::queryAccessibleInterface(tutan))
                setAccessibleName(arayuz->text(QAccessible::Name));
        setFocus(Qt::OtherFocusReason);
    }
    emekliEt();
    icerik_ = kur();
    if (icerik_) layout()->addWidget(icerik_);
    if (odak && !odagiYerineKoy(icerik_, *odak)) bekleyenOdak_ = odak;
    if (!bekleyenOdak_ && !accessibleName().isEmpty()) setAccessibleName(QString());
    return true;
}

// The old content stays the region's child until it is deleted: taken out of the tree, all of it would
// be styled again on its way out.
void YenilenenBolge::emekliEt() {
    if (!icerik_) return;
    icerik_->hide();
    layout()->removeWidget(icerik_);
    icerik_->deleteLater();
    icerik_.clear();
}

BolumSayfasi::BolumSayfasi(Bolum bolum, std::shared_ptr<OkulDurumu> durum, BolumGecisi git, bool kaydirmali,
                           QWidget* ebeveyn)
    : QWidget(ebeveyn), bolum_(bolum), durum_(std::move(durum)), git_(std::move(git)) {
    setObjectName(QStringLiteral("bolumSayfasi-%1").arg(bolumSirasi(bolum)));
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto* icerik = kaydirmali ? new QWidget : this;
    auto* duzen = kaydirmali ? new QVBoxLayout(icerik) : new QVBoxLayout;
    duzen->setContentsMargins(24, 20, 24, 20);
    duzen->setSpacing(formAraligi);
    govde_ = duzen;
    if (kaydirmali) {
        kaydirma_ = kaydirmaAlani(icerik, this);
        dis->addWidget(kaydirma_);
    } else {
        dis->addLayout(duzen);
    }
    // Tab reads the page as a whole, beside the section rail.
    setProperty("okumaBlogu", true);
    connect(durum_.get(), &OkulDurumu::degisti, this, &BolumSayfasi::yenilemeyiCalistir);
    connect(&temaModu(), &TemaModu::paletDegisti, this, &BolumSayfasi::paletDegisti);
}

const Okul& BolumSayfasi::okul() const { return durum_->okul(); }

void BolumSayfasi::ilkYenileme() { yenile(); }

YenilenenBolge* BolumSayfasi::bolgeEkle(QVBoxLayout* yer, int esneme) {
    auto* bolge = new YenilenenBolge(this);
    (yer ? yer : govde_)->addWidget(bolge, esneme);
    bolgeler_.append(bolge);
    return bolge;
}

void BolumSayfasi::yenilemeyiCalistir() {
    // A rebuilt region may be shorter for a moment; the scroll position is put back once laid out.
    QScrollBar* cubuk = kaydirma_ ? kaydirma_->verticalScrollBar() : nullptr;
    const int konum = cubuk ? cubuk->value() : 0;
    yenile();
    if (!cubuk) return;
    duzenleriBitir();
    cubuk->setValue(konum);
}

// The layouts waiting on the page's own widgets, each once, the page first; what waits elsewhere in
// the window is laid out by the event loop as usual.
void BolumSayfasi::duzenleriBitir() {
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    for (QWidget* w : findChildren<QWidget*>()) QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
}

void BolumSayfasi::paletDegisti() {
    for (const auto& bolge : bolgeler_)
        if (bolge) bolge->gecersizKil();
    yenilemeyiCalistir();
}

void metinEsitle(QLineEdit* alan, const QString& metin) {
    if (alan->text() != metin) alan->setText(metin);
}

void metinEsitle(QLabel* etiket, const QString& metin) {
    if (etiket->text() != metin) etiket->setText(metin);
}

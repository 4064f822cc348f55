/*
 * Builds the recurring parts of a page: its header, empty state, next-step strip, pills and form
 * rows. The constructors put the child widgets into layouts, and the header and the empty state
 * share one helper for their row of actions. After construction the header still moves its actions
 * when its width crosses a threshold. The pill has no children: it hands its font, text and symbol
 * to shared label functions for measuring, shortening and drawing, so these must be given matching
 * arguments.
 */
#include "bilesenler/sayfa_parcalari.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/etiket_cizimi.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/stil.h"
#include "tema/stil_sayfasi.h"

namespace {

// Puts the actions into a flow layout with gaps of 8. The header passes false for `ortali` and the
// empty state true, to match its centred texts.
QWidget* eylemSatiri(const QList<QWidget*>& eylemler, bool ortali, QWidget* ebeveyn) {
    auto* satir = new QWidget(ebeveyn);
    satir->setObjectName(QStringLiteral("eylemler"));
    auto* akis = new AkisDuzeni(satir, 8, 8);
    akis->setOrtali(ortali);
    for (QWidget* eylem : eylemler) akis->addWidget(eylem);
    return satir;
}

// The symbol of an empty state in its disc.
class SimgeDairesi : public QWidget {
public:
    SimgeDairesi(Simge ikon, QWidget* ebeveyn) : QWidget(ebeveyn), ikon_(ikon) { setFixedSize(72, 72); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(Qt::NoPen);
        r.setBrush(sema().birincilKap.isValid() ? sema().birincilKap : sema().birincil);
        r.drawEllipse(rect());
        // The 28-wide symbol is centred in the 72-wide disc: (72 - 28) / 2 = 22 on each side.
        simgeCiz(r, QRectF(22, 22, 28, 28), ikon_, sema().birincil);
    }

private:
    Simge ikon_;
};

}  // namespace

// Without actions `eylemler_` stays null, and the grid holds nothing but the title block. The
// actions start beside the title because the final width is not known yet; the first resize event
// corrects this when the header turns out narrow.
SayfaBasligi::SayfaBasligi(const QString& baslik, const std::optional<QString>& aciklama,
                           const QList<QWidget*>& eylemler, QWidget* ebeveyn)
    : QWidget(ebeveyn), duzen_(new QGridLayout(this)), baslikBlogu_(new QWidget(this)) {
    setObjectName(QStringLiteral("sayfaBasligi"));
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setHorizontalSpacing(16);
    duzen_->setVerticalSpacing(12);
    auto* blok = new QVBoxLayout(baslikBlogu_);
    blok->setContentsMargins(0, 0, 0, 0);
    blok->setSpacing(4);
    QLabel* baslikYazisi = yaziEtiketi(baslik, YaziTuru::manset, baslikBlogu_);
    baslikYazisi->setObjectName(QStringLiteral("baslikMetni"));
    baslikYazisi->setWordWrap(true);
    blok->addWidget(baslikYazisi);
    if (aciklama) {
        QLabel* aciklamaYazisi = yaziEtiketi(*aciklama, YaziTuru::soluk, baslikBlogu_);
        aciklamaYazisi->setObjectName(QStringLiteral("aciklamaMetni"));
        aciklamaYazisi->setWordWrap(true);
        blok->addWidget(aciklamaYazisi);
    }
    duzen_->addWidget(baslikBlogu_, 0, 0, Qt::AlignTop);
    duzen_->setColumnStretch(0, 1);
    if (!eylemler.isEmpty()) eylemler_ = eylemSatiri(eylemler, false, this);
    duzenle(true);
}

// Rearranges the grid when the width crosses the threshold, not on every resize: going from 760 to
// 759 moves the actions under the title, while going from 900 to 800 changes nothing.
void SayfaBasligi::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    const bool genis = olay->size().width() >= genisEsik;
    if (genis != yanYana_) duzenle(genis);
}

// Records the arrangement before the early return, so yanYana() follows the width even in a header
// without actions.
void SayfaBasligi::duzenle(bool yanYana) {
    yanYana_ = yanYana;
    if (!eylemler_) return;
    // The row must leave its old cell before it is added to another one. On the call from the
    // constructor it is in no cell yet, and this does nothing.
    duzen_->removeWidget(eylemler_);
    if (yanYana) {
        duzen_->addWidget(eylemler_, 0, 1, Qt::AlignTop | Qt::AlignRight);
        duzen_->setColumnStretch(1, 0);
    } else {
        // Spans both columns, so the wrapping row can use the full width of the header.
        duzen_->addWidget(eylemler_, 1, 0, 1, 2);
    }
}

// Nests a column of limited width in a row that centres it across. For a page, that row goes into
// a further column that centres it vertically inside a scroll area. The inner widgets are created
// without a parent and get one when they are added to a layout or handed to the scroll area.
BosDurum::BosDurum(Simge ikon, const QString& baslik, const QString& metin, const QList<QWidget*>& eylemler,
                   BosDurumYeri yer, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("bosDurum"));
    auto* sutun = new QWidget;
    sutun->setMaximumWidth(enFazlaGenislik);
    auto* sutunDuzeni = new QVBoxLayout(sutun);
    sutunDuzeni->setContentsMargins(0, 24, 0, 24);
    sutunDuzeni->setSpacing(0);
    sutunDuzeni->addWidget(new SimgeDairesi(ikon, sutun), 0, Qt::AlignHCenter);
    sutunDuzeni->addSpacing(20);
    QLabel* baslikYazisi = yaziEtiketi(baslik, YaziTuru::baslik, sutun);
    baslikYazisi->setObjectName(QStringLiteral("bosDurumBasligi"));
    QLabel* metinYazisi = yaziEtiketi(metin, YaziTuru::soluk, sutun);
    metinYazisi->setObjectName(QStringLiteral("bosDurumMetni"));
    for (QLabel* yazi : {baslikYazisi, metinYazisi}) {
        yazi->setAlignment(Qt::AlignHCenter);
        yazi->setWordWrap(true);
    }
    sutunDuzeni->addWidget(baslikYazisi);
    sutunDuzeni->addSpacing(8);
    sutunDuzeni->addWidget(metinYazisi);
    if (!eylemler.isEmpty()) {
        sutunDuzeni->addSpacing(20);
        sutunDuzeni->addWidget(eylemSatiri(eylemler, true, sutun));
    }

    auto* ortala = new QWidget;
    auto* yatay = new QHBoxLayout(ortala);
    yatay->setContentsMargins(24, 0, 24, 0);
    yatay->addStretch(1);
    // The large stretch gives the column nearly all the width until it reaches its maximum; the
    // side stretches share the rest. With 752 between the margins, the column takes 460 and each
    // side 146.
    yatay->addWidget(sutun, 100);
    yatay->addStretch(1);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    // A list scrolls already, so the content goes in directly, without a scroll area nested in
    // another.
    if (yer == BosDurumYeri::liste) {
        duzen->addWidget(ortala);
        return;
    }
    auto* dikey = new QWidget;
    auto* dikeyDuzen = new QVBoxLayout(dikey);
    dikeyDuzen->setContentsMargins(0, 0, 0, 0);
    dikeyDuzen->addStretch(1);
    dikeyDuzen->addWidget(ortala);
    dikeyDuzen->addStretch(1);
    QScrollArea* alan = kaydirmaAlani(dikey, this);
    alan->setObjectName(QStringLiteral("bosDurumKaydirma"));
    duzen->addWidget(alan);
}

// The leading `::` picks the free function that makes buttons; inside the class the plain name
// means the member dugme().
SonrakiAdim::SonrakiAdim(const QString& etiket, const QString& metin, std::function<void()> basildi,
                         QWidget* ebeveyn)
    : QFrame(ebeveyn), dugme_(::dugme(DugmeTuru::tonlu, etiket, Simge::ileri, this)) {
    setObjectName(QStringLiteral("sonrakiAdim"));
    setProperty("serit", true);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(24, 12, 24, 12);
    duzen->setSpacing(16);
    QLabel* ipucu = yaziEtiketi(metin, YaziTuru::soluk, this);
    ipucu->setObjectName(QStringLiteral("sonrakiAdimMetni"));
    ipucu->setWordWrap(true);
    duzen->addWidget(ipucu, 1);
    dugme_->setObjectName(QStringLiteral("sonrakiAdimDugmesi"));
    dugme_->setLayoutDirection(Qt::RightToLeft);  // the arrow follows the label
    // The connection owns the callback from here on and ends with this widget. An empty
    // std::function would throw when called, hence the check.
    connect(dugme_, &QPushButton::clicked, this, [basildi = std::move(basildi)] {
        if (basildi) basildi();
    });
    duzen->addWidget(dugme_);
}

// The accessible name is the full text, so a screen reader gets it even when the drawn text is
// shortened. The Maximum policy lets a layout squeeze the pill below its size hint, down to the
// minimum hint, but not stretch it.
Etiket::Etiket(const QString& metin, std::optional<QColor> renk, std::optional<Simge> ikon, QWidget* ebeveyn)
    : QWidget(ebeveyn), metin_(metin), renk_(renk), ikon_(ikon) {
    setObjectName(QStringLiteral("etiket"));
    setAccessibleName(metin);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// Looked up on every call, so a pill without its own colour takes the palette's current one at its
// next paint.
QColor Etiket::renk() const { return renk_ ? *renk_ : palet().solukYazi; }

QSize Etiket::sizeHint() const { return etiketBoyutu(font(), metin_, ikon_.has_value()); }

QSize Etiket::minimumSizeHint() const { return etiketEnKucukBoyutu(font(), ikon_.has_value()); }

QRect Etiket::metinAlani() const { return rect(); }

// Uses the same rectangle, font and text as paintEvent, so the answer matches what is drawn at the
// present width.
QString Etiket::gorunenMetin() const {
    return etiketGorunenMetni(metinAlani(), font(), metin_, ikon_.has_value());
}

void Etiket::paintEvent(QPaintEvent*) {
    QPainter r(this);
    etiketCiz(r, rect(), font(), metin_, renk(), ikon_);
}

void Etiket::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    // How much of the text fits depends on the width, so the full and the shown text are compared
    // again after every resize.
    kesikIpucu(this, metin_, gorunenMetin());
}

// Adding `icerik` to the layout makes this row its parent. Without help text, its label and the
// gap of 2 above it are left out, and the control follows the label after a gap of 8.
FormSatiri::FormSatiri(const QString& etiket, const std::optional<QString>& yardim, QWidget* icerik,
                       QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("formSatiri"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    QLabel* etiketYazisi = yaziEtiketi(etiket, YaziTuru::kalin, this);
    etiketYazisi->setObjectName(QStringLiteral("formEtiketi"));
    etiketYazisi->setWordWrap(true);
    duzen->addWidget(etiketYazisi);
    if (yardim) {
        QLabel* yardimYazisi = yaziEtiketi(*yardim, YaziTuru::kucuk, this);
        yardimYazisi->setObjectName(QStringLiteral("formYardimi"));
        yardimYazisi->setWordWrap(true);
        duzen->addSpacing(2);
        duzen->addWidget(yardimYazisi);
    }
    duzen->addSpacing(8);
    duzen->addWidget(icerik);
    // A screen reader names the field by its label; a field wrapped in another widget is named too.
    QWidget* alan = icerik;
    // A control that does not take Tab focus is treated as a wrapper. If it holds exactly one line
    // edit, that one gets the name; with none or several the choice would be unclear, and the
    // wrapper itself is named.
    if (!(alan->focusPolicy() & Qt::TabFocus)) {
        const QList<QLineEdit*> alanlar = icerik->findChildren<QLineEdit*>();
        if (alanlar.size() == 1) alan = alanlar.first();
    }
    // A name the caller has already set is kept.
    if (alan->accessibleName().isEmpty()) alan->setAccessibleName(etiket);
}

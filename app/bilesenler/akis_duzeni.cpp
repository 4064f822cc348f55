/*
 * Measures and places items with the same code: `yerlestir` and `tekSatiraYerlestir` walk the
 * items for a given rectangle, return the height they take, and move the items only when `uygula`
 * is true. heightForWidth() asks for the measure alone and setGeometry() for the placing, so the
 * height promised to the parent matches the rows laid out. The layout owns its items until
 * takeAt() hands them out.
 */
#include "bilesenler/akis_duzeni.h"

#include <QWidget>
#include <algorithm>

AkisDuzeni::AkisDuzeni(QWidget* ebeveyn, int yatayAralik, int dikeyAralik)
    : QLayout(ebeveyn), yatayAralik_(yatayAralik), dikeyAralik_(dikeyAralik) {
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni() {
    while (QLayoutItem* oge = takeAt(0)) delete oge;
}

void AkisDuzeni::setOrtali(bool ortali) {
    ortali_ = ortali;
    invalidate();
}

void AkisDuzeni::addItem(QLayoutItem* oge) { ogeler_.append(oge); }

int AkisDuzeni::count() const { return static_cast<int>(ogeler_.size()); }

// `value` gives null past the end, which is how Qt's walks over a layout know to stop.
QLayoutItem* AkisDuzeni::itemAt(int sira) const { return ogeler_.value(sira); }

QLayoutItem* AkisDuzeni::takeAt(int sira) {
    if (sira < 0 || sira >= ogeler_.size()) return nullptr;
    return ogeler_.takeAt(sira);
}

void AkisDuzeni::setTekSatir(bool tekSatir) {
    tekSatir_ = tekSatir;
    invalidate();
}

Qt::Orientations AkisDuzeni::expandingDirections() const { return {}; }

bool AkisDuzeni::hasHeightForWidth() const { return true; }

int AkisDuzeni::heightForWidth(int genislik) const {
    const QRect alan(0, 0, genislik, 0);
    return tekSatir_ ? tekSatiraYerlestir(alan, false) : yerlestir(alan, false);
}

// One row asks for no width: the room it is given decides how many of its items show.
QSize AkisDuzeni::minimumSize() const {
    if (tekSatir_) return {0, heightForWidth(0)};
    QSize boyut;
    // Rows can wrap down to one item each, so the widest single item sets the least width.
    for (const QLayoutItem* oge : ogeler_)
        if (!oge->isEmpty()) boyut = boyut.expandedTo(oge->minimumSize());
    const QMargins k = contentsMargins();
    return boyut + QSize(k.left() + k.right(), k.top() + k.bottom());
}

// One row holding every item.
QSize AkisDuzeni::sizeHint() const {
    if (tekSatir_) return {0, heightForWidth(0)};
    int genislik = 0, yukseklik = 0, adet = 0;
    for (const QLayoutItem* oge : ogeler_) {
        if (oge->isEmpty()) continue;
        genislik += oge->sizeHint().width();
        yukseklik = std::max(yukseklik, oge->sizeHint().height());
        ++adet;
    }
    // The gaps are one fewer than the items; the bound keeps an empty layout from counting -1
    // gaps.
    genislik += std::max(0, adet - 1) * yatayAralik_;
    const QMargins k = contentsMargins();
    return QSize(genislik + k.left() + k.right(), yukseklik + k.top() + k.bottom());
}

void AkisDuzeni::setGeometry(const QRect& alan) {
    QLayout::setGeometry(alan);
    if (tekSatir_)
        tekSatiraYerlestir(alan, true);
    else
        yerlestir(alan, true);
}

namespace {

// The size an item asks for whether shown or not: a hidden widget's item asks for none.
QSize istenen(const QLayoutItem* oge) {
    const QWidget* w = oge->widget();
    if (!w) return oge->sizeHint();
    return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

}  // namespace

// Every widget counts, those this layout hid included: a wider row shows them again.
int AkisDuzeni::tekSatiraYerlestir(const QRect& alan, bool uygula) const {
    const QRect ic = alan.marginsRemoved(contentsMargins());
    int yukseklik = 0;
    for (const QLayoutItem* oge : ogeler_) yukseklik = std::max(yukseklik, istenen(oge).height());
    int x = ic.x();
    bool sigiyor = true;
    for (QLayoutItem* oge : ogeler_) {
        const QSize boyut = istenen(oge);
        // Once an item fails to fit, later ones stay out even if narrower. The + 1 is there
        // because QRect::right() is the last pixel inside: in a width of 100 with gaps of 8, items
        // of 40 and 52 end exactly at 100 and both show.
        sigiyor = sigiyor && x + boyut.width() <= ic.right() + 1;
        if (!uygula) continue;
        QWidget* w = oge->widget();
        // isHidden() also holds for a new widget nobody has shown or hidden yet, which Qt may
        // still show by itself. Such a widget needs an explicit hide when it does not fit.
        // Visibility is set only on a change, as each change asks for another layout pass.
        const bool gizlendi = w && w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (w && (sigiyor ? w->isHidden() : !gizlendi)) w->setVisible(sigiyor);
        if (sigiyor) oge->setGeometry(QRect(QPoint(x, ic.y() + (yukseklik - boyut.height()) / 2), boyut));
        x += boyut.width() + yatayAralik_;
    }
    const QMargins k = contentsMargins();
    return yukseklik + k.top() + k.bottom();
}

int AkisDuzeni::yerlestir(const QRect& alan, bool uygula) const {
    const QRect ic = alan.marginsRemoved(contentsMargins());
    QList<QLayoutItem*> satir;
    int satirGenisligi = 0, satirYuksekligi = 0, y = ic.y();
    // Items wait in `satir` until their row is complete: only then are its height, for centring
    // them vertically, and its free width, for `ortali_`, known.
    const auto satiriBitir = [&] {
        if (uygula) {
            const int bosluk = std::max(0, ic.width() - satirGenisligi);
            int x = ic.x() + (ortali_ ? bosluk / 2 : 0);
            for (QLayoutItem* oge : satir) {
                const QSize boyut = oge->sizeHint().boundedTo(QSize(ic.width(), QWIDGETSIZE_MAX));
                oge->setGeometry(QRect(QPoint(x, y + (satirYuksekligi - boyut.height()) / 2), boyut));
                x += boyut.width() + yatayAralik_;
            }
        }
        y += satirYuksekligi;
        satir.clear();
        satirGenisligi = 0;
        satirYuksekligi = 0;
    };
    for (QLayoutItem* oge : ogeler_) {
        if (oge->isEmpty()) continue;
        const QSize boyut = oge->sizeHint().boundedTo(QSize(std::max(ic.width(), 1), QWIDGETSIZE_MAX));
        // A row's first item is accepted at any width, so no empty row comes before it. In a width
        // of 100 with gaps of 8, items of 40 and 52 share a row (100), and a third of 30 would
        // need 138 and wraps.
        if (!satir.isEmpty() && satirGenisligi + yatayAralik_ + boyut.width() > ic.width()) {
            satiriBitir();
            y += dikeyAralik_;
        }
        satirGenisligi += (satir.isEmpty() ? 0 : yatayAralik_) + boyut.width();
        satirYuksekligi = std::max(satirYuksekligi, boyut.height());
        satir.append(oge);
    }
    // The last row has no successor to close it. Without items, only the margins are returned.
    if (!satir.isEmpty()) satiriBitir();
    return y - ic.y() + contentsMargins().top() + contentsMargins().bottom();
}

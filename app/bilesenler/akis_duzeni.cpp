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

QLayoutItem* AkisDuzeni::itemAt(int sira) const { return ogeler_.value(sira); }

QLayoutItem* AkisDuzeni::takeAt(int sira) {
    if (sira < 0 || sira >= ogeler_.size()) return nullptr;
    return ogeler_.takeAt(sira);
}

Qt::Orientations AkisDuzeni::expandingDirections() const { return {}; }

bool AkisDuzeni::hasHeightForWidth() const { return true; }

int AkisDuzeni::heightForWidth(int genislik) const { return yerlestir(QRect(0, 0, genislik, 0), false); }

QSize AkisDuzeni::minimumSize() const {
    QSize boyut;
    for (const QLayoutItem* oge : ogeler_)
        if (!oge->isEmpty()) boyut = boyut.expandedTo(oge->minimumSize());
    const QMargins k = contentsMargins();
    return boyut + QSize(k.left() + k.right(), k.top() + k.bottom());
}

// One row holding every item.
QSize AkisDuzeni::sizeHint() const {
    int genislik = 0, yukseklik = 0, adet = 0;
    for (const QLayoutItem* oge : ogeler_) {
        if (oge->isEmpty()) continue;
        genislik += oge->sizeHint().width();
        yukseklik = std::max(yukseklik, oge->sizeHint().height());
        ++adet;
    }
    genislik += std::max(0, adet - 1) * yatayAralik_;
    const QMargins k = contentsMargins();
    return QSize(genislik + k.left() + k.right(), yukseklik + k.top() + k.bottom());
}

void AkisDuzeni::setGeometry(const QRect& alan) {
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

int AkisDuzeni::yerlestir(const QRect& alan, bool uygula) const {
    const QRect ic = alan.marginsRemoved(contentsMargins());
    QList<QLayoutItem*> satir;
    int satirGenisligi = 0, satirYuksekligi = 0, y = ic.y();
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
        if (!satir.isEmpty() && satirGenisligi + yatayAralik_ + boyut.width() > ic.width()) {
            satiriBitir();
            y += dikeyAralik_;
        }
        satirGenisligi += (satir.isEmpty() ? 0 : yatayAralik_) + boyut.width();
        satirYuksekligi = std::max(satirYuksekligi, boyut.height());
        satir.append(oge);
    }
    if (!satir.isEmpty()) satiriBitir();
    return y - ic.y() + contentsMargins().top() + contentsMargins().bottom();
}

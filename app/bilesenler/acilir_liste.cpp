#include "bilesenler/acilir_liste.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QIdentityProxyModel>
#include <QScreen>
#include <QStylePainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>

#include "bilesenler/kisaltma.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/stil.h"

namespace {

// Where the text of the closed drop-down goes: its edit field, less the icon and the style's own
// margin of a pixel at each side.
QRect listeYaziAlani(const QComboBox* liste, const QStyleOptionComboBox& secenek) {
    QRect alan =
        liste->style()->subControlRect(QStyle::CC_ComboBox, &secenek, QStyle::SC_ComboBoxEditField, liste);
    if (!secenek.currentIcon.isNull()) alan.setLeft(alan.left() + secenek.iconSize.width() + 4);
    return alan.adjusted(1, 0, -1, 0);
}

// The room Fusion leaves an entry's text in the open list: its row less the margins and the right
// border it keeps.
constexpr int satirKenari = 20;

// What the list's entry in `satir` shows of `metin`: a row laid out before the list was narrowed runs
// past its edge, and only what is in view counts.
QString satirMetni(const QComboBox* liste, const QString& metin, const QRect& satir) {
    const int genislik = std::min(satir.right(), liste->view()->viewport()->width() - 1) - satir.left() + 1;
    return kisalt(liste->fontMetrics(), metin, genislik - satirKenari);
}

// The entries as the list's own painter reads them, but for the one being painted, whose text is
// given cut.
class KesikModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.row() == kesikSatir) return kesikMetin;
        return QIdentityProxyModel::data(index, role);
    }

    int kesikSatir = -1;
    QString kesikMetin;
};

// `yer` made no larger than `sinir` and moved inside it.
QRect icineAl(QRect yer, const QRect& sinir) {
    yer.setSize(yer.size().boundedTo(sinir.size()));
    yer.moveLeft(std::clamp(yer.left(), sinir.left(), sinir.right() - yer.width() + 1));
    yer.moveTop(std::clamp(yer.top(), sinir.top(), sinir.bottom() - yer.height() + 1));
    return yer;
}

// Fusion cuts a long entry of the open list in its middle, where a name's end is what tells two
// apart least: the entry is cut at its end beforehand, its look left to the list's own painter, and
// its whole is the tooltip.
class SonuKesilenCizici : public QAbstractItemDelegate {
public:
    SonuKesilenCizici(const QComboBox* liste, QAbstractItemDelegate* ic, QObject* ebeveyn)
        : QAbstractItemDelegate(ebeveyn), liste_(liste), ic_(ic) {
        ic_->setParent(this);
        kesik_.setSourceModel(liste->model());
    }

    void paint(QPainter* ressam, const QStyleOptionViewItem& secenek,
               const QModelIndex& index) const override {
        const QString tam = index.data(Qt::DisplayRole).toString();
        const QString gorunen = satirMetni(liste_, tam, secenek.rect);
        if (gorunen == tam) return ic_->paint(ressam, secenek, index);
        kesik_.kesikSatir = index.row();
        kesik_.kesikMetin = gorunen;
        ic_->paint(ressam, secenek, kesik_.mapFromSource(index));
        kesik_.kesikSatir = -1;
    }

    QSize sizeHint(const QStyleOptionViewItem& secenek, const QModelIndex& index) const override {
        return ic_->sizeHint(secenek, index);
    }

    bool editorEvent(QEvent* olay, QAbstractItemModel* model, const QStyleOptionViewItem& secenek,
                     const QModelIndex& index) override {
        return ic_->editorEvent(olay, model, secenek, index);
    }

    bool helpEvent(QHelpEvent* olay, QAbstractItemView* gorunum, const QStyleOptionViewItem& secenek,
                   const QModelIndex& index) override {
        const QString tam = index.data(Qt::DisplayRole).toString();
        if (olay->type() != QEvent::ToolTip || satirMetni(liste_, tam, secenek.rect) == tam)
            return ic_->helpEvent(olay, gorunum, secenek, index);
        QToolTip::showText(olay->globalPos(), duzIpucu(tam), gorunum, secenek.rect);
        return true;
    }

private:
    const QComboBox* liste_;
    QAbstractItemDelegate* ic_;
    mutable KesikModel kesik_;
};

}  // namespace

AcilirListe::AcilirListe(QWidget* ebeveyn) : QComboBox(ebeveyn) {
    // Not focused by the wheel either: turning it over the list belongs to the page.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(enFazlaGorunen);
    view()->setItemDelegate(new SonuKesilenCizici(this, view()->itemDelegate(), view()));
    connect(this, &QComboBox::currentTextChanged, this, &AcilirListe::ipucunuGuncelle);
}

// Qt measures the popup without the padding the style sheet gives its list, which then hides part
// of the last entry behind a scroll bar, and under some styles shows every entry of a long list:
// the popup is sized to the first ten entries, and a longer list scrolls.
void AcilirListe::showPopup() {
    QComboBox::showPopup();
    QAbstractItemView* gorunum = view();
    QWidget* kap = gorunum->window();
    if (kap == window()) return;
    // Fusion scrolls a long list while the pointer rests on the strip under its last row, so the entry
    // under the pointer changes by itself: the strip takes no room and the list has a scroll bar.
    for (QWidget* w : kap->findChildren<QWidget*>())
        if (w->inherits("QComboBoxPrivateScroller")) w->setMaximumHeight(0);
    gorunum->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QRect sinir = acikSinir(kap);
    kap->setGeometry(icineAl(kap->geometry(), sinir));
    int gerek = 0;
    for (int i = 0; i < std::min(count(), enFazlaGorunen); ++i) gerek += gorunum->sizeHintForRow(i);
    // Twice: a list that no longer fits gains a scroll bar, which the rows' room may change with.
    for (int tur = 0; tur < 2; ++tur) {
        const int eksik = gerek - gorunum->viewport()->height();
        if (eksik == 0) break;
        kap->setGeometry(icineAl(kap->geometry().adjusted(0, 0, 0, eksik), sinir));
    }
    gorunum->scrollTo(gorunum->currentIndex());
}

// Qt widens the list to its longest entry and lays it so that its current entry covers the field,
// which lifts it above the field by as many rows as that entry stands below the first, bounded by the
// screen alone. The open list stays within the dialog it stands in (the window, outside one) and the
// screen; its entries are then cut to fit, and it scrolls.
QRect AcilirListe::acikSinir(const QWidget* kap) const {
    const QWidget* pencere = window();
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const PencereKutusu*>(w)) {
            pencere = w;
            break;
        }
    QRect sinir(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
    if (const QScreen* ekran = kap->screen()) sinir &= ekran->availableGeometry();
    return sinir;
}

// Qt measures the entries in whole pixels, rounded, and the text is cut against its exact width: the
// longest entry is given the pixel it may lack in the text field.
QSize AcilirListe::sizeHint() const {
    QSize boyut = QComboBox::sizeHint();
    if (sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon) return boyut;
    const QFontMetricsF olcu(font());
    qreal enGenis = placeholderText().isEmpty() ? 0 : olcu.horizontalAdvance(placeholderText());
    for (int i = 0; i < count(); ++i) enGenis = std::max(enGenis, olcu.horizontalAdvance(itemText(i)));
    QStyleOptionComboBox secenek;
    initStyleOption(&secenek);
    secenek.rect = QRect(QPoint(0, 0), boyut);
    boyut.rwidth() += std::max(0, qCeil(enGenis) - listeYaziAlani(this, secenek).width());
    return boyut;
}

// Closed, it asks for its longest entry's width while the row has room, and gives way down to a
// name's least width.
QSize AcilirListe::minimumSizeHint() const {
    QSize boyut = QComboBox::minimumSizeHint();
    QStyleOptionComboBox secenek;
    initStyleOption(&secenek);
    const int cerceve = style()->sizeFromContents(QStyle::CT_ComboBox, &secenek, QSize(0, 0), this).width();
    boyut.setWidth(std::min(boyut.width(), cerceve + adEnAzGenisligi));
    return boyut;
}

QString AcilirListe::tamMetin() const {
    return currentIndex() < 0 && !placeholderText().isEmpty() ? placeholderText() : currentText();
}

QString AcilirListe::gorunenMetin() const {
    QStyleOptionComboBox secenek;
    initStyleOption(&secenek);
    return kisalt(fontMetrics(), tamMetin(), listeYaziAlani(this, secenek).width());
}

QString AcilirListe::acikMetin(int satir) const {
    const QModelIndex index = model()->index(satir, modelColumn(), rootModelIndex());
    return satirMetni(this, itemText(satir), view()->visualRect(index));
}

void AcilirListe::ipucunuGuncelle() { kesikIpucu(this, tamMetin(), gorunenMetin()); }

void AcilirListe::wheelEvent(QWheelEvent* olay) { olay->ignore(); }

// As Qt paints it, with the text cut to the field.
void AcilirListe::paintEvent(QPaintEvent*) {
    QStylePainter ressam(this);
    ressam.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox secenek;
    initStyleOption(&secenek);
    ressam.drawComplexControl(QStyle::CC_ComboBox, secenek);
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        secenek.palette.setBrush(QPalette::ButtonText, secenek.palette.placeholderText());
    secenek.currentText = gorunenMetin();
    ressam.drawControl(QStyle::CE_ComboBoxLabel, secenek);
}

void AcilirListe::resizeEvent(QResizeEvent* olay) {
    QComboBox::resizeEvent(olay);
    ipucunuGuncelle();
}

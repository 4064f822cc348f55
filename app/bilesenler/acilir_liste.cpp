#include "bilesenler/acilir_liste.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>

#include "bilesenler/kisaltma.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/stil.h"

namespace {

// Where the text of the closed drop-down goes: its edit field, less the icon and the style's own
// margin of a pixel at each side.
QRect listeYaziAlani(const QComboBox* liste, const QStyleOptionComboBox& secenek) {
    QRect alan = liste->style()->subControlRect(QStyle::CC_ComboBox, &secenek, QStyle::SC_ComboBoxEditField, liste);
    if (!secenek.currentIcon.isNull()) alan.setLeft(alan.left() + secenek.iconSize.width() + 4);
    return alan.adjusted(1, 0, -1, 0);
}

}  // namespace

AcilirListe::AcilirListe(QWidget* ebeveyn) : QComboBox(ebeveyn) {
    // Not focused by the wheel either: turning it over the list belongs to the page.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(enFazlaGorunen);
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
    genisligiSinirla(kap);
    int gerek = 0;
    for (int i = 0; i < std::min(count(), enFazlaGorunen); ++i) gerek += gorunum->sizeHintForRow(i);
    // Twice: a list that no longer fits gains scroll arrows, which take room of their own.
    for (int tur = 0; tur < 2; ++tur) {
        const int eksik = gerek - gorunum->viewport()->height();
        if (eksik == 0) break;
        QRect yer = kap->geometry().adjusted(0, 0, 0, eksik);
        if (const QScreen* ekran = kap->screen(); ekran && yer.bottom() > ekran->availableGeometry().bottom())
            yer.moveBottom(ekran->availableGeometry().bottom());
        kap->setGeometry(yer);
    }
    gorunum->scrollTo(gorunum->currentIndex());
}

// Qt widens the list to its longest entry: no wider than the dialog (the window, outside one) and the
// screen, and within both, its entries cut to fit.
void AcilirListe::genisligiSinirla(QWidget* kap) const {
    const QWidget* pencere = window();
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const PencereKutusu*>(w)) {
            pencere = w;
            break;
        }
    QRect sinir(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
    if (const QScreen* ekran = kap->screen()) sinir &= ekran->availableGeometry();
    QRect yer = kap->geometry();
    yer.setWidth(std::min(yer.width(), sinir.width()));
    if (yer.right() > sinir.right()) yer.moveRight(sinir.right());
    if (yer.left() < sinir.left()) yer.moveLeft(sinir.left());
    kap->setGeometry(yer);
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
    secenek.currentText = kisalt(fontMetrics(), tamMetin(), listeYaziAlani(this, secenek).width());
    ressam.drawControl(QStyle::CE_ComboBoxLabel, secenek);
}

void AcilirListe::resizeEvent(QResizeEvent* olay) {
    QComboBox::resizeEvent(olay);
    ipucunuGuncelle();
}

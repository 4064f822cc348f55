#include "bilesenler/acilir_liste.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

AcilirListe::AcilirListe(QWidget* ebeveyn) : QComboBox(ebeveyn) {
    // Not focused by the wheel either: turning it over the list belongs to the page.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(enFazlaGorunen);
}

// Qt measures the popup without the padding the style sheet gives its list, which then hides part
// of the last entry behind a scroll bar, and under some styles shows every entry of a long list:
// the popup is sized to the first ten entries, and a longer list scrolls.
void AcilirListe::showPopup() {
    QComboBox::showPopup();
    QAbstractItemView* gorunum = view();
    QWidget* kap = gorunum->window();
    if (kap == window()) return;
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

void AcilirListe::wheelEvent(QWheelEvent* olay) { olay->ignore(); }

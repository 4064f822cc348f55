// Every screen the screenshot tool draws, pages and dialogs in the states it builds them in: a screen
// reader can name each control that takes the focus there, and the one that has it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "araclar/ana_ekran_sahneleri.h"
#include "araclar/cikti_sahneleri.h"
#include "araclar/nobet_sahneleri.h"
#include "araclar/okul_sahneleri.h"
#include "araclar/program_sahneleri.h"
#include "araclar/tanitim_sahneleri.h"
#include "araclar/yedek_sahneleri.h"
#include "arayuz_yardimci.h"
#include "bilesenler/tanitim.h"

namespace {

QString adi(QWidget* w) {
    QAccessibleInterface* arayuz = QAccessible::queryAccessibleInterface(w);
    return arayuz ? arayuz->text(QAccessible::Name).trimmed() : QString();
}

// The shown widgets in `pencere` that a screen reader lists as focusable, or that hold the focus, and
// cannot name; each as its class, object name and tooltip.
QStringList adsizlar(const QWidget* pencere) {
    QStringList sonuc;
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        const bool odakta = w == QApplication::focusWidget();
        if (!w->isVisible() || (w->focusPolicy() == Qt::NoFocus && !odakta)) continue;
        if (adi(w).isEmpty())
            sonuc << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u' ' +
                         w->toolTip();
    }
    return sonuc;
}

// The scene built as the screenshot tool builds it, in a window of its own, settled.
std::unique_ptr<Gezgin> kur(const Sahne& sahne) {
    auto pencere = std::make_unique<Gezgin>();
    pencere->resize(sahne.boyut);
    pencere->show();
    pencere->activateWindow();
    sahne.kur(*pencere);
    olaylariIsle();
    if (sahne.beklemeMs > 0) {
        QEventLoop dongu;
        QTimer::singleShot(sahne.beklemeMs, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    return pencere;
}

// The shared components' gallery is left out: it shows sample controls, not the program's screens.
TEST(SahneAdlari, HicbirSahnedeAdsizOdaklanabilirDenetimYok) {
    const QList<Sahne> sahneler = yedek_sahneleri::sahneler() + ana_ekran_sahneleri::sahneler() +
                                  okul_sahneleri::sahneler() + tanitim_sahneleri::sahneler() +
                                  cikti_sahneleri::sahneler() + program_sahneleri::sahneler() +
                                  nobet_sahneleri::sahneler();
    ASSERT_GT(sahneler.size(), 50);
    for (const Sahne& sahne : sahneler) {
        SCOPED_TRACE(sahne.ad.toStdString());
        {
            const std::unique_ptr<Gezgin> pencere = kur(sahne);
            EXPECT_EQ(adsizlar(pencere.get()).join(u'\n').toStdString(), "");
            // A run that the scene started ends with its window.
            dagitimlariDurdur();
        }
        Tanitim::tur().bitir();
        olaylariIsle();
    }
}

}  // namespace

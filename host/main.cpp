#include <QApplication>
#include <QIcon>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>

#include "main_window.h"
#include "sonlandirma.h"
#include "uygulama.h"
#include "veri/dosya_deposu.h"
#include "veri/guncelleme_aktarimi.h"

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    // The window system matches the window with the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TEVRINE_UYGULAMA_KIMLIGI));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tevrine.svg")));
    int kod = 0;
    {
        MainWindow pencere;
        if (!tevrineyiBaslat(pencere)) return 0;
        sonlandirmadaKapat(pencere);
        pencere.show();
        kod = uygulama.exec();
    }
    // A document still being built for a closed preview needs the fonts of the application object;
    // distributions stopped when quitting began.
    QThreadPool::globalInstance()->waitForDone();
    // A restore, import, export or backup the user asked for is finished. A read, or the day's backup,
    // is cut: the one writes nothing, the other goes to a temporary file that the next start removes
    // before it takes the backup again, and one large school file could hold the end for seconds.
    if (depoIsiBekleniyor()) okumaHavuzu().waitForDone();
    if (okumaHavuzu().activeThreadCount() > 0) {
        std::fflush(nullptr);
        std::_Exit(kod);
    }
    // The window has gone, and every screen in it has saved. The name lookup of an update request that
    // quitting cut short cannot be stopped, and the toolkit would wait for it when the application
    // object goes; nothing of ours is left, so the program ends here instead.
    if (cikistaAktarimKesildi()) {
        std::fflush(nullptr);
        std::_Exit(kod);
    }
    return kod;
}

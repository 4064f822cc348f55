#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>

#include "main_window.h"
#include "sonlandirma.h"
#include "uygulama.h"
#include "veri/guncelleme_aktarimi.h"

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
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
    // The window has gone, and every screen in it has saved. The name lookup of an update request that
    // quitting cut short cannot be stopped, and the toolkit would wait for it when the application
    // object goes; nothing of ours is left, so the program ends here instead.
    if (cikistaAktarimKesildi()) {
        std::fflush(nullptr);
        std::_Exit(kod);
    }
    return kod;
}

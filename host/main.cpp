#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cikis.h"
#include "main_window.h"
#include "sonlandirma.h"
#include "tek_kopya.h"
#include "uygulama.h"
#include "veri/guncelleme_aktarimi.h"

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    // The window system matches the window with the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TEVRINE_UYGULAMA_KIMLIGI));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tevrine.svg")));
    int kod = 0;
    std::unique_ptr<TekKopya> kopya;
    {
        MainWindow pencere;
        const QString veriKlasoru = tevrineyiHazirla();
        // Another copy has the folder: this one touches nothing and ends without showing its window.
        kopya = tekKopyaOl(pencere, veriKlasoru);
        if (!kopya) return 0;
        tevrineyiKur(pencere, veriKlasoru);
        sonlandirmadaKapat(pencere);
        pencere.show();
        kod = uygulama.exec();
    }
    // The window has gone, and every screen in it has handed its changes to the store. The name lookup
    // of an update request that quitting cut short cannot be stopped, and the toolkit would wait for it
    // when the application object goes; nothing of ours is left then, so the program ends here instead.
    if (yazmalarBitinceBirak(kopya) == CikisYolu::hemenSonlan || cikistaAktarimKesildi()) {
        std::fflush(nullptr);
        std::_Exit(kod);
    }
    return kod;
}

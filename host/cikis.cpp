#include "cikis.h"

#include <QThreadPool>

#include "tek_kopya.h"
#include "veri/dosya_deposu.h"

CikisYolu yazmalarBitinceBirak(std::unique_ptr<TekKopya>& kopya) {
    kopya->kapanmayaBasla();
    // A document still being built for a closed preview needs the fonts of the application object;
    // distributions stopped when quitting began.
    QThreadPool::globalInstance()->waitForDone();
    if (depoIsiBekleniyor()) depoIsParcacigi().waitForDone();
    if (depoIsParcacigi().activeThreadCount() > 0) return CikisYolu::hemenSonlan;
    kopya.reset();
    return CikisYolu::olagan;
}

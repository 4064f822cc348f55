// Runs one restore or import over a data folder, for the data tests that kill it partway:
//   toplu_yazma_deneyi KLASÖR don YEDEK_ADI
//   toplu_yazma_deneyi KLASÖR yukle AKTARIM_DOSYASI
// Prints "basla" when the change begins; exits 0 when it is done.
#include <QCoreApplication>
#include <cstdio>

#include "veri/dosya_deposu.h"
#include "veri/yedek.h"

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const QStringList argumanlar = uygulama.arguments();
    if (argumanlar.size() != 4) return 2;
    DosyaDeposu depo(argumanlar[1]);
    try {
        if (argumanlar[2] == u"don") {
            const Yedek yedek{argumanlar[3], {}, {}, {}};
            std::puts("basla");
            std::fflush(stdout);
            depo.yedektenDon(yedek);
        } else {
            const QList<Okul> okullar = aktarimDosyasiOku(argumanlar[3]).okullar;
            std::puts("basla");
            std::fflush(stdout);
            depo.iceAktar(okullar);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

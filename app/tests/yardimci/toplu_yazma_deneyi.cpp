// Runs one change of a data folder, for the data tests that kill it partway:
//   toplu_yazma_deneyi KLASÖR don YEDEK_ADI          a restore
//   toplu_yazma_deneyi KLASÖR yukle AKTARIM_DOSYASI  an import
//   toplu_yazma_deneyi KLASÖR birak -                the way out of a journal that cannot be finished
//   toplu_yazma_deneyi KLASÖR kaydet OKUL_ID         a single save, which first finishes a standing journal
// Prints "basla" when the change begins; exits 0 when it is done.
#include <QCoreApplication>
#include <cstdio>

#include "veri/dosya_deposu.h"
#include "veri/yedek.h"

namespace {

void basladi() {
    std::puts("basla");
    std::fflush(stdout);
}

void calistir(DosyaDeposu& depo, const QString& is, const QString& deger) {
    if (is == u"don") {
        const Yedek yedek{deger, {}, {}, {}};
        basladi();
        depo.yedektenDon(yedek);
    } else if (is == u"yukle") {
        const QList<Okul> okullar = aktarimDosyasiOku(deger).okullar;
        basladi();
        depo.iceAktar(okullar);
    } else if (is == u"birak") {
        basladi();
        if (!depo.yarimKalaniBirak().donulen) throw VeriHatasi(QStringLiteral("dönülecek yedek yok"));
    } else {
        Okul okul;
        okul.id = deger;
        okul.ad = QStringLiteral("Kaydedilen");
        basladi();
        depo.kaydet(okul);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const QStringList argumanlar = uygulama.arguments();
    if (argumanlar.size() != 4) return 2;
    DosyaDeposu depo(argumanlar[1]);
    try {
        calistir(depo, argumanlar[2], argumanlar[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// The classes page of the largest sample school after one change to one class's lessons: from the
// change to a page that shows it. It must stay well within a frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bilesenler/gezgin.h"
#include "ekranlar/siniflar/siniflar_sayfasi.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

void siniflarSayfasiYenileme(benchmark::State& durum) {
    QTemporaryDir klasor;
    DosyaDeposu depo(klasor.path());
    Gezgin gezgin;
    gezgin.resize(1440, 900);
    gezgin.show();
    Okul okul = ornekOkul(*ornekProfili("anadolu-buyuk"));
    OkulDurumu okulDurumu(okul, depo);
    gezgin.sayfaAc(new SiniflarSayfasi(okulDurumu, [](Bolum) {}));
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        // One more or one less hour for the first lesson: one card of one level changes.
        const int saat = 1 + (++n % 2);
        okulDurumu.degistir([saat](Okul& o) { o.dersler[0].bloklar = {saat}; });
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    okulDurumu.dispose();
}
BENCHMARK(siniflarSayfasiYenileme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

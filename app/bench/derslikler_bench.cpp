// The rooms page of the largest sample school after one change to one room kind: from the change to
// a page that shows it. It must stay well within a frame (16 ms).
#include "bench/qt_bench.h"
#include "ekranlar/derslikler/derslikler_sayfasi.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

void dersliklerSayfasiYenileme(benchmark::State& durum) {
    BenchPenceresi pencere;
    Okul okul = ornekOkul(*ornekProfili("anadolu-buyuk"));
    OkulDurumu okulDurumu(okul, pencere.depo);
    pencere.gezgin.sayfaAc(new DersliklerSayfasi(okulDurumu, [](Bolum) {}));
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        // One more or one less room of the first kind: its card's capacity and bar change.
        const int adet = 1 + (++n % 2);
        okulDurumu.degistir([adet](Okul& o) { o.derslikler[0].adet = adet; });
        olaylariIsle();
    }
    okulDurumu.dispose();
}
BENCHMARK(dersliklerSayfasiYenileme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

// The rooms page of the largest sample school after one change to one room kind: from the change to
// a page that shows it. It must stay well within a frame (16 ms).
#include "ekran_bench.h"

namespace {

void dersliklerSayfasiYenileme(benchmark::State& durum) {
    // One more or one less room of the first kind: its card's capacity and bar change.
    ekranDegisikligi(
        durum, ornekOkul(ornekProfil("anadolu-buyuk")), Bolum::derslikler,
        [](OkulDurumu& d, int n) { d.degistir([n](Okul& o) { o.derslikler[0].adet = 1 + n % 2; }); });
}
BENCHMARK(dersliklerSayfasiYenileme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

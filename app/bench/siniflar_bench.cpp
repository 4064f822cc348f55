// The classes page of the largest sample school after one change to one class's lessons: from the
// change to a page that shows it. It must stay well within a frame (16 ms).
#include "bench/ekran_bench.h"
#include "ekranlar/siniflar/siniflar_sayfasi.h"

namespace {

void siniflarSayfasiYenileme(benchmark::State& durum) {
    BuyukOkulSayfasi<SiniflarSayfasi> sayfa;
    int n = 0;
    for (auto _ : durum) {
        // One more or one less hour for the first lesson: one card of one level changes.
        const int saat = 1 + (++n % 2);
        sayfa.durum->degistir([saat](Okul& o) { o.dersler[0].bloklar = {saat}; });
        olaylariIsle();
    }
}
BENCHMARK(siniflarSayfasiYenileme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

// The classes page of the largest sample school after one change to one class's lessons: from the
// change to a page that shows it. It must stay well within a frame (16 ms).
#include "bench/ornek_profil.h"
#include "bench/qt_bench.h"
#include "ekranlar/siniflar/siniflar_sayfasi.h"
#include "veri/okul_durumu.h"

namespace {

void siniflarSayfasiYenileme(benchmark::State& durum) {
    BenchPenceresi pencere;
    Okul okul = ornekOkul(ornekProfil("anadolu-buyuk"));
    OkulDurumu okulDurumu(okul, pencere.depo);
    pencere.gezgin.sayfaAc(new SiniflarSayfasi(okulDurumu, [](Bolum) {}));
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        // One more or one less hour for the first lesson: one card of one level changes.
        const int saat = 1 + (++n % 2);
        okulDurumu.degistir([saat](Okul& o) { o.dersler[0].bloklar = {saat}; });
        olaylariIsle();
    }
    okulDurumu.dispose();
}
BENCHMARK(siniflarSayfasiYenileme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

// The teachers page of the largest sample school (63 teachers): from one change to one teacher to a
// page that shows it, and from a keystroke in the search field to the filtered list. Both must stay
// well within a frame (16 ms).
#include <QLineEdit>

#include "bench/ekran_bench.h"
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"

namespace {

void ogretmenlerSayfasiYenileme(benchmark::State& durum) {
    BuyukOkulSayfasi<OgretmenlerSayfasi> sayfa;
    int n = 0;
    for (auto _ : durum) {
        // The free-day wish of one teacher on and off: one row's labels change.
        const bool ister = ++n % 2 == 1;
        sayfa.durum->degistir([ister](Okul& o) { o.ogretmenler[0].bosGunIster = ister; });
        olaylariIsle();
    }
}
BENCHMARK(ogretmenlerSayfasiYenileme)->Unit(benchmark::kMillisecond);

void ogretmenAramasiYazma(benchmark::State& durum) {
    BuyukOkulSayfasi<OgretmenlerSayfasi> sayfa;
    auto* arama = sayfa.sayfa->findChild<QLineEdit*>(QStringLiteral("ogretmenArama"));
    int n = 0;
    for (auto _ : durum) {
        // One letter typed, then taken back: the list narrows and widens again.
        arama->setText(++n % 2 == 1 ? QStringLiteral("m") : QString());
        olaylariIsle();
    }
}
BENCHMARK(ogretmenAramasiYazma)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

// One keystroke into the school's name on the largest sample school: from the change to a school
// screen that shows it. It must stay well within a frame (16 ms).
#include "bench/ekran_benchi.h"

namespace {

void yaziDegisikligi(benchmark::State& durum) {
    ekranDegisikligiOlc(durum, ornekOkul(ornekProfil("anadolu-buyuk")), std::nullopt,
                        [](OkulDurumu& d, int n) {
                            const QString ad = QStringLiteral("Lise %1").arg(n);
                            d.degistir([&ad](Okul& o) { o.ad = ad; }, QStringLiteral("ad"));
                        });
}
BENCHMARK(yaziDegisikligi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

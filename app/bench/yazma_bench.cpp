// One keystroke into the school's name on the largest sample school: from the change to a school
// screen that shows it. It must stay well within a frame (16 ms).
#include "ekran_bench.h"

namespace {

void yaziDegisikligi(benchmark::State& durum) {
    ekranDegisikligi(durum, ornekOkul(ornekProfil("anadolu-buyuk")), std::nullopt, [](OkulDurumu& d, int n) {
        d.degistir([n](Okul& o) { o.ad = QStringLiteral("Lise %1").arg(n); }, QStringLiteral("ad"));
    });
}
BENCHMARK(yaziDegisikligi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

// One keystroke into the school's name on the largest sample school: from the change to a school
// screen that shows it. It must stay well within a frame (16 ms).
#include "bench/qt_bench.h"
#include "ekranlar/okul_ekrani.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

void yaziDegisikligi(benchmark::State& durum) {
    BenchPenceresi pencere;
    auto okul = std::make_shared<Okul>(ornekOkul(*ornekProfili("anadolu-buyuk")));
    auto* ekran = new OkulEkrani(okul, pencere.depo);
    pencere.gezgin.sayfaAc(ekran);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        const QString ad = QStringLiteral("Lise %1").arg(++n);
        ekran->durum().degistir([&ad](Okul& o) { o.ad = ad; }, QStringLiteral("ad"));
        olaylariIsle();
    }
    ekran->durum().dispose();
}
BENCHMARK(yaziDegisikligi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

// The timetable page on the largest sample school: the pre-check alone, and one change of the school
// up to a timetable page that shows it. The page runs the pre-check at every refresh, so both must stay
// well within a frame (16 ms).
#include "bench/ekran_bench.h"
#include "veri/on_denetim.h"

namespace {

// The largest sample school with a timetable of the first placement.
const Okul& buyukOkul() {
    static const Okul okul = dagitilmisOrnekOkul("anadolu-buyuk", 0);
    return okul;
}

void onDenetimi(benchmark::State& durum) {
    const Okul& okul = buyukOkul();
    for (auto _ : durum) benchmark::DoNotOptimize(onDenetim(okul));
}
BENCHMARK(onDenetimi)->Unit(benchmark::kMillisecond);

// A lesson's short name is typed (one undo step for the series; the timetable goes stale) and the
// page refreshes.
void programSayfasiYenilemesi(benchmark::State& durum) {
    ekranDegisikligi(durum, buyukOkul(), Bolum::program, [](OkulDurumu& d, int n) {
        const QString kisa = QStringLiteral("K%1").arg(n % 2);
        d.degistir([&kisa](Okul& o) { o.dersler.front().kisa = kisa; }, QStringLiteral("kisa"));
    });
}
BENCHMARK(programSayfasiYenilemesi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

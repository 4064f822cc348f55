// Building the timetable index of the largest sample school, as every redraw of the timetable views
// and every PDF document does.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/ornek_profil.h"
#include "veri/program_dizini.h"

namespace {

// The sample school with a timetable from a short distribution under a fixed seed.
const Okul& dagitilmisOkul() {
    static const Okul okul = dagitilmisOrnekOkul("anadolu-buyuk", 2);
    return okul;
}

void programDizini(benchmark::State& state) {
    const Okul& okul = dagitilmisOkul();
    if (!okul.program) {
        state.SkipWithError("the distribution made no timetable");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ProgramDizini(okul, *okul.program));
    state.SetLabel(QStringLiteral("%1 yerlesim, %2 sinif, %3 ogretmen")
                       .arg(okul.program->yerlesim.size())
                       .arg(okul.siniflar.size())
                       .arg(okul.ogretmenler.size())
                       .toStdString());
}

void ogretmenOzetleri(benchmark::State& state) {
    const Okul& okul = dagitilmisOkul();
    if (!okul.program) {
        state.SkipWithError("the distribution made no timetable");
        return;
    }
    const ProgramDizini dizin(okul, *okul.program);
    for (auto _ : state)
        for (const Ogretmen& o : okul.ogretmenler) benchmark::DoNotOptimize(dizin.ogretmenOzeti(o.id));
}

}  // namespace

BENCHMARK(programDizini)->Unit(benchmark::kMicrosecond);
BENCHMARK(ogretmenOzetleri)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

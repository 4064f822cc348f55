// One annealing iteration on the sample school with the most blocks, in the clean second phase
// where a run spends most of its time, at the start, middle and end temperatures of a pass.
#include <benchmark/benchmark.h>

#include "motor_cozucu.h"
#include "tevrine_motor/senaryolar.h"

using namespace tevrine_motor;

namespace {

const OkulProfili& enBuyukProfil() {
    const OkulProfili* enBuyuk = nullptr;
    std::size_t enCok = 0;
    for (const OkulProfili& p : ornekProfiller()) {
        std::size_t blok = 0;
        for (const Ders& d : okulUret(p).dersler) blok += d.bloklar.size();
        if (blok > enCok) enCok = blok, enBuyuk = &p;
    }
    return *enBuyuk;
}

void tavlamaAdimi(benchmark::State& state) {
    const OkulProfili& profil = enBuyukProfil();
    const OkulVerisi veri = okulUret(profil);
    Cozucu z(veri, 1, {});
    z.ilkYerlesim();
    z.tercihleriHesapla();
    z.enIyiyiKaydet();
    z.ara(3000);  // on to a clean state and the second phase
    const double sicaklik = state.range(0) / 100.0;
    for (auto _ : state) benchmark::DoNotOptimize(z.tavlamaAdimi(sicaklik));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(profil.kimlik + (z.evre == 2 ? " evre 2" : " evre 1"));
}

}  // namespace

BENCHMARK(tavlamaAdimi)->Arg(300)->Arg(30)->Arg(5)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();

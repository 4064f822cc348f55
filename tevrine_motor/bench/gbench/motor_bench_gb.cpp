// One annealing iteration on the large sample schools, at the start, middle and end temperatures of
// a pass: on anadolu-buyuk in the clean second phase where a run spends most of its time, on
// mtal-buyuk in the first phase, which it hardly leaves. The run before the loop is driven by a
// counting clock, so every build measures from the same state.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "motor_cozucu.h"
#include "tevrine_motor/senaryolar.h"

using namespace tevrine_motor;

namespace {

const OkulVerisi& okul(const std::string& kimlik) {
    static std::map<std::string, OkulVerisi> okullar;
    auto it = okullar.find(kimlik);
    if (it == okullar.end())
        for (const OkulProfili& p : ornekProfiller())
            if (p.kimlik == kimlik) it = okullar.emplace(kimlik, okulUret(p)).first;
    return it->second;
}

void tavlamaAdimi(benchmark::State& state, const std::string& kimlik) {
    std::int64_t simdi = 0;
    CozumKancalari kancalar;
    kancalar.saat = [&simdi] { return simdi += 25; };
    Cozucu z(okul(kimlik), 1, kancalar);
    z.ilkYerlesim();
    z.tercihleriHesapla();
    z.enIyiyiKaydet();
    z.ara(400);
    const double sicaklik = state.range(0) / 100.0;
    for (auto _ : state) benchmark::DoNotOptimize(z.tavlamaAdimi(sicaklik));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kimlik + (z.evre == 2 ? " evre 2" : " evre 1"));
}

}  // namespace

BENCHMARK_CAPTURE(tavlamaAdimi, anadolu_buyuk, std::string("anadolu-buyuk"))
    ->Arg(300)
    ->Arg(30)
    ->Arg(5)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(tavlamaAdimi, mtal_buyuk, std::string("mtal-buyuk"))
    ->Arg(800)
    ->Arg(100)
    ->Arg(5)
    ->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();

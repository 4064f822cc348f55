// Reading a school file's text as the store lists it: decoding the JSON and building the school, for
// schools of 1, 10 and 100 MB of lessons. The time per MB should not grow with the size.
#include <benchmark/benchmark.h>

#include <QString>
#include <nlohmann/json.hpp>
#include <string>

#include "veri/json_okuma.h"
#include "veri/okul.h"

namespace {

// A school whose lessons fill about `mb` MB of compact JSON.
std::string dersliOkulMetni(int mb) {
    Okul okul;
    okul.id = QStringLiteral("buyuk");
    okul.ad = QStringLiteral("Büyük Okul");
    for (int i = 0; i < 40; ++i) {
        okul.siniflar << Sinif{QStringLiteral("s%1").arg(i), QStringLiteral("9-%1").arg(i), 9};
        okul.ogretmenler << Ogretmen{QStringLiteral("o%1").arg(i), QStringLiteral("Öğretmen %1").arg(i)};
    }
    const std::size_t hedef = std::size_t(mb) << 20;
    std::size_t boyut = okul.toJson().dump().size();
    for (int i = 0; boyut < hedef; ++i) {
        Ders ders{QStringLiteral("d%1").arg(i),
                  QStringLiteral("Türk Dili ve Edebiyatı"),
                  QStringLiteral("TDE"),
                  {QStringLiteral("s%1").arg(i % 40), QStringLiteral("s%1").arg((i + 1) % 40)},
                  {QStringLiteral("o%1").arg(i % 40)},
                  std::nullopt,
                  {2, 2, 1}};
        boyut += ders.toJson().dump().size() + 1;
        okul.dersler << std::move(ders);
    }
    return okul.toJson().dump();
}

void okulOku(benchmark::State& state) {
    const std::string metin = dersliOkulMetni(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Okul::fromJson(jsonOku(metin)));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(metin.size()));
}

void jsonCozumu(benchmark::State& state) {
    const std::string metin = dersliOkulMetni(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(jsonOku(metin));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(metin.size()));
}

}  // namespace

BENCHMARK(okulOku)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(jsonCozumu)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(1);

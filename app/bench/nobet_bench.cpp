// The duty page on the largest sample school with twelve posts: distributing the roster, and one
// hand move, one exemption or one post changing blocks up to a duty page that shows it (within a
// frame, 16 ms).
#include "bench/ekran_bench.h"
#include "veri/anahtarlar.h"
#include "veri/dagitim.h"
#include "veri/nobet_dagitimi.h"
#include "veri/nobet_istekleri.h"

namespace {

void nobetDagitimi(benchmark::State& durum) {
    const Okul& okul = nobetliBuyukOkul();
    qint64 tohum = 0;
    for (auto _ : durum) benchmark::DoNotOptimize(nobetDagit(okul, ++tohum));
}
BENCHMARK(nobetDagitimi)->Unit(benchmark::kMillisecond);

// The first teacher of Monday's first post and of Tuesday's first post change places, back and forth.
void nobetSayfasiYenilemesi(benchmark::State& durum) {
    ekranDegisikligi(durum, nobetliBuyukOkul(), Bolum::nobet, [](OkulDurumu& d, int) {
        d.degistir([](Okul& o) {
            const QString a = nobetAnahtari(0, QStringLiteral("y0"));
            const QString b = nobetAnahtari(1, QStringLiteral("y0"));
            const QStringList ilk = o.nobetciler(0, QStringLiteral("y0"));
            o.nobet.ekle(a, o.nobetciler(1, QStringLiteral("y0")));
            o.nobet.ekle(b, ilk);
        });
    });
}
BENCHMARK(nobetSayfasiYenilemesi)->Unit(benchmark::kMillisecond);

// A teacher on duty is exempted, which takes the teacher off the roster, and then given the duty back.
void nobetMuafiyetiYenilemesi(benchmark::State& durum) {
    const QString ogretmen = nobetliBuyukOkul().nobetciler(0, QStringLiteral("y0")).value(0);
    ekranDegisikligi(durum, nobetliBuyukOkul(), Bolum::nobet, [&](OkulDurumu& d, int n) {
        d.degistir([&](Okul& o) {
            if (n % 2 == 1) {
                nobettenMuafTut(o, ogretmen, QStringLiteral("Diğer"));
                return;
            }
            o.nobetMuaf.sil(ogretmen);
            o.nobet = nobetliBuyukOkul().nobet;
        });
    });
}
BENCHMARK(nobetMuafiyetiYenilemesi)->Unit(benchmark::kMillisecond);

// The first post goes over to the other block and back: the posts card and the roster tables regroup.
void nobetYeriTasimasi(benchmark::State& durum) {
    ekranDegisikligi(durum, nobetliBuyukOkul(), Bolum::nobet, [](OkulDurumu& d, int i) {
        d.degistir([i](Okul& o) {
            o.nobetYerleri.first().blok = i % 2 ? QStringLiteral("a") : QStringLiteral("b");
        });
    });
}
BENCHMARK(nobetYeriTasimasi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

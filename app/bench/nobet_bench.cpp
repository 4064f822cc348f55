// The duty page on the largest sample school with twelve posts: distributing the roster, and one
// hand move or one exemption up to a duty page that shows it (within a frame, 16 ms).
#include "bench/ekran_bench.h"
#include "veri/anahtarlar.h"
#include "veri/dagitim.h"
#include "veri/nobet_dagitimi.h"
#include "veri/nobet_istekleri.h"

namespace {

// The largest sample school with a timetable of the first placement, twelve posts in two blocks and
// a distributed roster.
const Okul& buyukOkul() {
    static const Okul okul = [] {
        Okul o = dagitilmisOrnekOkul("anadolu-buyuk", 0);
        o.nobetBloklari = {NobetBlogu{.id = QStringLiteral("a"), .ad = QStringLiteral("A Blok")},
                           NobetBlogu{.id = QStringLiteral("b"), .ad = QStringLiteral("B Blok")}};
        for (int i = 0; i < 12; ++i)
            o.nobetYerleri.append(NobetYeri{.id = QStringLiteral("y%1").arg(i),
                                            .ad = QStringLiteral("Yer %1").arg(i),
                                            .kisi = 1 + i % 2,
                                            .blok = i < 6 ? QStringLiteral("a") : QStringLiteral("b")});
        o.nobet = nobetDagit(o, 1).atamalar;
        return o;
    }();
    return okul;
}

void nobetDagitimi(benchmark::State& durum) {
    const Okul& okul = buyukOkul();
    qint64 tohum = 0;
    for (auto _ : durum) benchmark::DoNotOptimize(nobetDagit(okul, ++tohum));
}
BENCHMARK(nobetDagitimi)->Unit(benchmark::kMillisecond);

// The first teacher of Monday's first post and of Tuesday's first post change places, back and forth.
void nobetSayfasiYenilemesi(benchmark::State& durum) {
    ekranDegisikligi(durum, buyukOkul(), Bolum::nobet, [](OkulDurumu& d, int) {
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
    const QString ogretmen = buyukOkul().nobetciler(0, QStringLiteral("y0")).value(0);
    ekranDegisikligi(durum, buyukOkul(), Bolum::nobet, [&](OkulDurumu& d, int n) {
        d.degistir([&](Okul& o) {
            if (n % 2 == 1) {
                nobettenMuafTut(o, ogretmen, QStringLiteral("Diğer"));
                return;
            }
            o.nobetMuaf.sil(ogretmen);
            o.nobet = buyukOkul().nobet;
        });
    });
}
BENCHMARK(nobetMuafiyetiYenilemesi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

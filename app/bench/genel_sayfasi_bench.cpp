// The general page of the largest sample school, its bell schedule on with a Friday variant: from one
// change to the page that shows it. It must stay well within a frame (16 ms).
#include "ekran_bench.h"

namespace {

Okul zilliOkul() {
    Okul okul = ornekOkul(ornekProfil("anadolu-buyuk"));
    ZilAyari zil;
    zil.ogleSonra = 5;
    zil.uzunTeneffus.ekle(2, 20);
    zil.cuma = zil.kopya();
    okul.zil = zil;
    return okul;
}

void olc(benchmark::State& durum, const std::function<void(OkulDurumu&, int)>& degistir) {
    ekranDegisikligi(durum, zilliOkul(), Bolum::genel, degistir);
}

void adYazimi(benchmark::State& durum) {
    olc(durum, [](OkulDurumu& d, int n) {
        d.degistir([n](Okul& o) { o.ad = QStringLiteral("Lise %1").arg(n); }, QStringLiteral("okul-ad"));
    });
}
BENCHMARK(adYazimi)->Unit(benchmark::kMillisecond);

// Every lesson time moves, on both days.
void dersSuresi(benchmark::State& durum) {
    olc(durum, [](OkulDurumu& d, int n) {
        d.degistir([n](Okul& o) { o.zil->dersSuresi = 30 + n % 40; }, QStringLiteral("zil-sure"));
    });
}
BENCHMARK(dersSuresi)->Unit(benchmark::kMillisecond);

// A class more: the counts line is built again, nothing else of the page.
void sinifEkleme(benchmark::State& durum) {
    olc(durum, [](OkulDurumu& d, int n) {
        d.degistir([n](Okul& o) {
            Sinif s;
            s.id = QStringLiteral("yeni%1").arg(n);
            s.ad = s.id;
            s.duzey = 9;
            o.siniflar << s;
        });
    });
}
BENCHMARK(sinifEkleme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

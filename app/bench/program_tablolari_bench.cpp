// The weekly table's verdicts at the start of a drag, and scrolling the sheet of every teacher, on the
// largest sample school with a timetable.
#include <QScrollBar>

#include "bench/ekran_bench.h"
#include "bilesenler/program_tablolari.h"
#include "veri/anahtarlar.h"
#include "veri/metin.h"
#include "veri/sirali_ogretmenler.h"

namespace {

const Okul& dagitilmisOkul() {
    static const Okul okul = dagitilmisOrnekOkul("anadolu-buyuk", 2);
    return okul;
}

// What a drag start asks: the move rules for every cell of the week, for one block.
void suruklemeBaslangici(benchmark::State& durum) {
    const Okul& okul = dagitilmisOkul();
    if (!okul.program) return durum.SkipWithError("the distribution made no timetable");
    const ProgramDuzenleyici duzenleyici(okul, *okul.program);
    for (auto _ : durum)
        for (int gun = 0; gun < okul.gunSayisi; ++gun)
            for (int saat = 0; saat < okul.saatSayisi; ++saat)
                benchmark::DoNotOptimize(duzenleyici.birakma(0, gun, saat));
}

// One scroll step of the 63-teacher sheet, painted.
void ogretmenCarsafiKaydirma(benchmark::State& durum) {
    const Okul& okul = dagitilmisOkul();
    if (!okul.program) return durum.SkipWithError("the distribution made no timetable");
    const ProgramDizini dizin(okul, *okul.program);
    QList<CarsafSatiri> satirlar;
    for (const Ogretmen& o : siraliOgretmenler(okul))
        satirlar.append({kisaKisiAdi(o.ad), dizin.ogretmen(o.id)});
    BenchPenceresi pencere;
    auto* tablo = new CarsafTablo(okul, satirlar, true);
    pencere.gezgin.sayfaAc(tablo);
    olaylariIsle();
    QScrollBar* cubuk = tablo->verticalScrollBar();
    int yon = 1;
    for (auto _ : durum) {
        if (cubuk->value() >= cubuk->maximum()) yon = -1;
        if (cubuk->value() <= cubuk->minimum()) yon = 1;
        cubuk->setValue(cubuk->value() + yon * CarsafTablo::satirYuksekligi);
        tablo->viewport()->repaint();
    }
}

}  // namespace

BENCHMARK(suruklemeBaslangici)->Unit(benchmark::kMicrosecond);
BENCHMARK(ogretmenCarsafiKaydirma)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

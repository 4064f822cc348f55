// The timetable page on the largest sample school: the pre-check alone, and one change of the school
// up to a timetable page that shows it. The page runs the pre-check at every refresh, so both must stay
// well within a frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bilesenler/gezgin.h"
#include "ekranlar/okul_ekrani.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
#include "veri/on_denetim.h"
#include "veri/ornek_okul.h"

namespace {

// The largest sample school with a timetable of the first placement.
const Okul& buyukOkul() {
    static const Okul okul = [] {
        for (const auto& p : tevrine_motor::ornekProfiller()) {
            if (p.kimlik != "anadolu-buyuk") continue;
            Okul o = ornekOkul(p);
            QFuture<DagitimSonucu> is = programiDagit(o, 0, 1);
            is.waitForFinished();
            o.program = is.result().dagitilanProgram;
            return o;
        }
        throw std::invalid_argument("anadolu-buyuk");
    }();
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
    QTemporaryDir klasor;
    DosyaDeposu depo(klasor.path());
    Gezgin gezgin;
    gezgin.resize(1440, 900);
    gezgin.show();
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(buyukOkul()), depo);
    gezgin.sayfaAc(ekran);
    ekran->_git(Bolum::program);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        const QString kisa = QStringLiteral("K%1").arg(++n % 2);
        ekran->durum().degistir([&kisa](Okul& o) { o.dersler.front().kisa = kisa; }, QStringLiteral("kisa"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    ekran->durum().dispose();
}
BENCHMARK(programSayfasiYenilemesi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// One keystroke into the school's name on the largest sample school: from the change to a school
// screen that shows it. It must stay well within a frame (16 ms).
#include <QTemporaryDir>

#include "bilesenler/gezgin.h"
#include "ekranlar/okul_ekrani.h"
#include "ornek_profil.h"
#include "qt_bench.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

void yaziDegisikligi(benchmark::State& durum) {
    QTemporaryDir klasor;
    DosyaDeposu depo(klasor.path());
    Gezgin gezgin;
    gezgin.resize(1440, 900);
    gezgin.show();
    auto okul = std::make_shared<Okul>(ornekOkul(ornekProfil("anadolu-buyuk")));
    auto* ekran = new OkulEkrani(okul, depo);
    gezgin.sayfaAc(ekran);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        const QString ad = QStringLiteral("Lise %1").arg(++n);
        ekran->durum().degistir([&ad](Okul& o) { o.ad = ad; }, QStringLiteral("ad"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    ekran->durum().dispose();
}
BENCHMARK(yaziDegisikligi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

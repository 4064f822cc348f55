// The general page of the largest sample school, its bell schedule on with a Friday variant: from one
// change to the page that shows it. It must stay well within a frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bilesenler/gezgin.h"
#include "ekranlar/okul_ekrani.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

tevrine_motor::OkulProfili profil(const std::string& kimlik) {
    for (const auto& p : tevrine_motor::ornekProfiller())
        if (p.kimlik == kimlik) return p;
    throw std::invalid_argument(kimlik);
}

// Runs `degistir` with a running number and lets the page refresh, once per iteration.
void olc(benchmark::State& durum, const std::function<void(OkulDurumu&, int)>& degistir) {
    QTemporaryDir klasor;
    DosyaDeposu depo(klasor.path());
    Gezgin gezgin;
    gezgin.resize(1440, 900);
    gezgin.show();
    auto okul = std::make_shared<Okul>(ornekOkul(profil("anadolu-buyuk")));
    ZilAyari zil;
    zil.ogleSonra = 5;
    zil.uzunTeneffus.ekle(2, 20);
    zil.cuma = zil.kopya();
    okul->zil = zil;
    auto* ekran = new OkulEkrani(okul, depo);
    gezgin.sayfaAc(ekran);
    ekran->_git(Bolum::genel);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        degistir(ekran->durum(), ++n);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    ekran->durum().dispose();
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

// A class more: the counts line is built again, nothing else.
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

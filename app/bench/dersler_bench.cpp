// The lessons page on the largest sample school: a refresh after one change to a lesson of the
// shown class, a switch to another class, and the Ministry lessons dialog opened and switched. Both must stay
// within a frame (16 ms); a change costs the undo snapshot of the whole school as well, measured apart on
// another section.
#include <QPushButton>
#include <QTemporaryDir>

#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "ekran_bench.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/dersler/meb_penceresi.h"
#include "ekranlar/okul_ekrani.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"
#include "veri/sirali_siniflar.h"

namespace {

// The school screen on the lessons section of anadolu-buyuk, for what is asked of the page itself.
struct DerslerEkrani {
    QTemporaryDir klasor;
    DosyaDeposu depo{klasor.path()};
    Gezgin gezgin;
    OkulEkrani* ekran = nullptr;
    DerslerSayfasi* sayfa = nullptr;

    DerslerEkrani() {
        gezgin.resize(1440, 900);
        gezgin.show();
        ekran = new OkulEkrani(std::make_shared<Okul>(ornekOkul(ornekProfil("anadolu-buyuk"))), depo);
        gezgin.sayfaAc(ekran);
        ekran->_git(Bolum::dersler);
        QCoreApplication::processEvents();
        sayfa = gezgin.findChild<DerslerSayfasi*>();
    }
    ~DerslerEkrani() { ekran->durum().dispose(); }
};

// Renames the first lesson of the first class, the one the lessons page shows at first.
void dersAdiDegisikligi(benchmark::State& durum, Bolum bolum) {
    Okul okul = ornekOkul(ornekProfil("anadolu-buyuk"));
    const QString dersId = okul.sinifDersleri(siraliSiniflar(okul).first().id).first().id;
    ekranDegisikligi(durum, std::move(okul), bolum, [&dersId](OkulDurumu& d, int n) {
        d.degistir([&](Okul& o) { o.ders(dersId)->ad = QStringLiteral("Ders %1").arg(n); });
    });
}

void birDegisiklik(benchmark::State& durum) { dersAdiDegisikligi(durum, Bolum::dersler); }
BENCHMARK(birDegisiklik)->Unit(benchmark::kMillisecond);

// The same change while the general section is shown: what the change itself and the school screen
// cost, without the lessons page.
void baskaBolumdeBirDegisiklik(benchmark::State& durum) { dersAdiDegisikligi(durum, Bolum::genel); }
BENCHMARK(baskaBolumdeBirDegisiklik)->Unit(benchmark::kMillisecond);

void sinifDegistir(benchmark::State& durum) {
    DerslerEkrani e;
    const QList<Sinif> siniflar = siraliSiniflar(*e.ekran->okul());
    int n = 0;
    for (auto _ : durum) {
        e.sayfa->sinifSec(siniflar[++n % siniflar.size()].id);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(sinifDegistir)->Unit(benchmark::kMillisecond);

// Opening the Ministry lessons dialog over the shown class (and closing it), then switching the table
// it shows: each within a frame.
void mebPenceresiAcilisi(benchmark::State& durum) {
    DerslerEkrani e;
    const Sinif sinif = *e.sayfa->gosterilenSinif();
    for (auto _ : durum) {
        e.sayfa->_meb(sinif);
        olaylariIsle();
        e.gezgin.ustRota()->kapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        olaylariIsle();
    }
}
BENCHMARK(mebPenceresiAcilisi)->Unit(benchmark::kMillisecond);

void mebTuruDegistir(benchmark::State& durum) {
    DerslerEkrani e;
    e.sayfa->_meb(*e.sayfa->gosterilenSinif());
    olaylariIsle();
    auto* turler = e.gezgin.findChild<MebPenceresi*>()->findChild<BolumluDugme*>(QStringLiteral("okulTuru"));
    int n = 0;
    for (auto _ : durum) {
        turler->bolum(++n % turler->bolumSayisi())->click();
        olaylariIsle();
    }
}
BENCHMARK(mebTuruDegistir)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

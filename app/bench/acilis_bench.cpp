// Start-up over a store of 10 and of 100 schools: from setting up the root view in the main window to
// its first frame on screen, and on to the home screen's full list. A warm measurement: the process,
// Qt and the fonts are up already; the first iteration also takes the day's backup.
#include <QMainWindow>
#include <QPaintEvent>
#include <QTemporaryDir>

#include "ekranlar/okul_karti.h"
#include "qt_bench.h"
#include "tevrine_motor/senaryolar.h"
#include "uygulama.h"
#include "veri/dosya_deposu.h"
#include "veri/ornek_okul.h"
#include "veri/surum.h"

namespace {

// Notes the first paint of the window's content.
class IlkKare : public QObject {
public:
    bool boyandi = false;

protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        if (olay->type() == QEvent::Paint) boyandi = true;
        return false;
    }
};

// A store of `sayi` generated schools, past the first start (no tour question).
void depoyuHazirla(const QString& klasor, int sayi) {
    DosyaDeposu depo(klasor);
    const auto& profiller = tevrine_motor::ornekProfiller();
    for (int i = 0; i < sayi; ++i) {
        Okul okul = ornekOkul(profiller[i % profiller.size()]);
        okul.id = QStringLiteral("okul%1").arg(i);
        depo.kaydet(okul);
    }
    depo.ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
    depo.ayarYaz(QStringLiteral("sonSurum"), calisanSurum);
}

// Until `bitti` holds of the window, from setting the root view up in it.
template <class Kosul>
void acilis(benchmark::State& durum, Kosul bitti) {
    QTemporaryDir klasor;
    depoyuHazirla(klasor.path(), static_cast<int>(durum.range(0)));
    for (auto _ : durum) {
        QMainWindow pencere;
        pencere.resize(1360, 880);
        uygulamayiKur(pencere, std::make_unique<DosyaDeposu>(klasor.path()));
        IlkKare kare;
        pencere.centralWidget()->installEventFilter(&kare);
        pencere.show();
        while (!bitti(pencere, kare)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        durum.PauseTiming();
        pencere.centralWidget()->removeEventFilter(&kare);
        QCoreApplication::processEvents();
        durum.ResumeTiming();
    }
}

void ilkPencere(benchmark::State& durum) {
    acilis(durum, [](QMainWindow&, const IlkKare& kare) { return kare.boyandi; });
}
BENCHMARK(ilkPencere)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Further, until the home screen lists every stored school.
void okulListesi(benchmark::State& durum) {
    const auto sayi = durum.range(0);
    acilis(durum, [sayi](QMainWindow& pencere, const IlkKare&) {
        return pencere.findChildren<OkulKarti*>().size() == sayi;
    });
}
BENCHMARK(okulListesi)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

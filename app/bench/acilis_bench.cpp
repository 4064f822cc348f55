// Start-up over a store of 10 and of 100 schools: from setting up the root view in the main window to
// its first frame on screen, with the school list loaded. A warm measurement: the process, Qt and the
// fonts are already up, as the first start of a day also finds them after the first iteration.
#include <QMainWindow>
#include <QPaintEvent>
#include <QTemporaryDir>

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

void ilkPencere(benchmark::State& durum) {
    QTemporaryDir klasor;
    depoyuHazirla(klasor.path(), static_cast<int>(durum.range(0)));
    for (auto _ : durum) {
        QMainWindow pencere;
        pencere.resize(1360, 880);
        uygulamayiKur(pencere, std::make_unique<DosyaDeposu>(klasor.path()));
        IlkKare kare;
        pencere.centralWidget()->installEventFilter(&kare);
        pencere.show();
        while (!kare.boyandi) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        durum.PauseTiming();
        pencere.centralWidget()->removeEventFilter(&kare);
        QCoreApplication::processEvents();
        durum.ResumeTiming();
    }
}
BENCHMARK(ilkPencere)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

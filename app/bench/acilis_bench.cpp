// Start-up over a store of 10 and of 100 schools: from setting up the root view in the main window to
// its first frame on screen, and on to the home screen's full list. A warm measurement: the process,
// Qt and the fonts are up already; the first iteration also takes the day's backup. Then a store where
// one school's name is 20 MB long: how soon the home screen answers once its cards are there, on the
// first start of a day with its backup too, a change of theme over them, a restore beside it, and beside
// it too the autosave of that school, the tour's school and a late distribution's save.
#include <QBasicTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "bilesenler/gezgin.h"
#include "bilesenler/onay.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/okul_karti.h"
#include "ekranlar/yedekler_penceresi.h"
#include "qt_bench.h"
#include "tema/tema_modu.h"
#include "tevrine_motor/senaryolar.h"
#include "uygulama.h"
#include "veri/acik_okullar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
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

// One sample school and one whose name a damaged or hand-edited file made 20 MB long, with the day's
// backup taken unless `yedekli` is false, so that only the home screen is measured.
void uzunAdliDepoyuHazirla(const QString& klasor, bool yedekli = true) {
    depoyuHazirla(klasor, 1);
    Okul uzun;
    uzun.id = QStringLiteral("uzun");
    uzun.ad = QStringLiteral("Uzun Adli Lise ").repeated(20'000'000 / 15);
    DosyaDeposu depo(klasor);
    depo.kaydet(uzun);
    if (yedekli) depo.gunlukYedekle();
}

// Until the event loop has run what was waiting in it, such as laying out and painting new cards.
void yanitlayinca() {
    bool yanitladi = false;
    QTimer::singleShot(0, [&yanitladi] { yanitladi = true; });
    while (!yanitladi) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The longest the event loop went without a turn while this lived: the longest the window could not
// answer the user.
class DurmaOlcer : public QObject {
public:
    DurmaOlcer() {
        saat_.start();
        zamanlayici_.start(5, this);
    }
    qint64 enUzunMs() const { return enUzun_; }

protected:
    void timerEvent(QTimerEvent*) override { enUzun_ = std::max(enUzun_, saat_.restart()); }

private:
    QElapsedTimer saat_;
    QBasicTimer zamanlayici_;
    qint64 enUzun_ = 0;
};

// Runs `is`, then the event loop until `bitti` and the window has answered: the longest the window stood.
double enUzunDurma(const std::function<void()>& is, const std::function<bool()>& bitti) {
    DurmaOlcer olcer;
    is();
    while (!bitti()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    yanitlayinca();
    return static_cast<double>(olcer.enUzunMs());
}

// Sets the root view up over the store and runs until both cards are there and the window has answered.
void kartlarGelinceye(QMainWindow& pencere, const QString& klasor) {
    pencere.resize(1360, 880);
    uygulamayiKur(pencere, std::make_unique<DosyaDeposu>(klasor));
    pencere.show();
    while (pencere.findChildren<OkulKarti*>().size() < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    yanitlayinca();
}

// The home screen over that store, from setting the root view up until both cards are there and it
// has answered; the long file is read off the UI thread. "durmaMs" is the longest the window stood.
void uzunAdliKartlar(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path());
    double durma = 0;
    for (auto _ : durum) {
        {
            DurmaOlcer olcer;
            QMainWindow pencere;
            kartlarGelinceye(pencere, klasor.path());
            durma += static_cast<double>(olcer.enUzunMs());
            durum.PauseTiming();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        durum.ResumeTiming();
    }
    durum.counters["durmaMs"] = benchmark::Counter(durma, benchmark::Counter::kAvgIterations);
}
BENCHMARK(uzunAdliKartlar)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first start of a day over that store: until both cards are there and the day's backup of the 20 MB
// school has been taken, off the UI thread. "durmaMs" is the longest the window stood.
void uzunAdliIlkAcilis(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path(), false);
    double durma = 0;
    for (auto _ : durum) {
        {
            DurmaOlcer olcer;
            QMainWindow pencere;
            kartlarGelinceye(pencere, klasor.path());
            while (QDir(klasor.filePath(QStringLiteral("yedekler"))).isEmpty(QDir::Files) ||
                   depoIsParcacigi().activeThreadCount() > 0)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            yanitlayinca();
            durma += static_cast<double>(olcer.enUzunMs());
            durum.PauseTiming();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(klasor.filePath(QStringLiteral("yedekler"))).removeRecursively();
        durum.ResumeTiming();
    }
    durum.counters["durmaMs"] = benchmark::Counter(durma, benchmark::Counter::kAvgIterations);
}
BENCHMARK(uzunAdliIlkAcilis)->Unit(benchmark::kMillisecond)->Iterations(3);

// A restore in the backups window beside that school: from "Bu yedeğe dön" until the window has listed
// the backups anew. "durmaMs" is the longest the window stood meanwhile.
void uzunAdliYedegeDonus(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path());
    DosyaDeposu depo(klasor.path());
    AcikOkullar acikOkullar(depo);
    const OnayKancasi eskiKanca = onayKancasi();
    onayKancasi() = [](QWidget*, const OnayIstegi&, OnayCevabi cevap) { cevap(true); };
    Gezgin gezgin;
    gezgin.resize(1360, 880);
    gezgin.show();
    gezgin.sayfaAc(new QWidget);
    yedeklerPenceresiAc(gezgin.ustRota(), depo, acikOkullar, {});
    auto* pencere = gezgin.findChild<YedeklerPenceresi*>(QStringLiteral("yedeklerPenceresi"));
    const auto satirlarGelinceye = [&] {
        while (!pencere->findChild<QPushButton*>(QStringLiteral("yedegeDon")) || pencere->mesgul() ||
               depoIsParcacigi().activeThreadCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        yanitlayinca();
    };
    satirlarGelinceye();
    double durma = 0;
    for (auto _ : durum) {
        DurmaOlcer olcer;
        pencere->findChildren<QPushButton*>(QStringLiteral("yedegeDon")).last()->click();
        satirlarGelinceye();
        durma += static_cast<double>(olcer.enUzunMs());
    }
    onayKancasi() = eskiKanca;
    durum.counters["durmaMs"] = benchmark::Counter(durma, benchmark::Counter::kAvgIterations);
}
BENCHMARK(uzunAdliYedegeDonus)->Unit(benchmark::kMillisecond)->Iterations(3);

// The school whose name is 20 MB long, open for editing: one change and its autosave, until the save has
// landed. "durmaMs" is the longest the window stood meanwhile.
void uzunAdliOtomatikKayit(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path());
    DosyaDeposu depo(klasor.path());
    auto okul = std::make_shared<Okul>(okulDosyasiOku(klasor.filePath(QStringLiteral("okullar/uzun.json"))));
    OkulDurumu okulDurumu(okul, depo);
    double durma = 0;
    int sira = 0;
    for (auto _ : durum) {
        durma += enUzunDurma(
            [&] {
                okulDurumu.degistir([&sira](Okul& o) { o.mudur = QString::number(++sira); });
                okulDurumu.kaydet();
            },
            [&] { return !okulDurumu.kaydedilmemis(); });
    }
    durum.counters["durmaMs"] = benchmark::Counter(durma, benchmark::Counter::kAvgIterations);
}
BENCHMARK(uzunAdliOtomatikKayit)->Unit(benchmark::kMillisecond)->Iterations(3);

// The guided tour's school beside that school: from asking for it until its screen is open.
void uzunAdliTanitimOkulu(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path());
    QMainWindow pencere;
    kartlarGelinceye(pencere, klasor.path());
    auto* ana = pencere.findChild<AnaEkran*>();
    double durma = 0;
    for (auto _ : durum) {
        bool acildi = false;
        durma += enUzunDurma(
            [&] { ana->_tanitimOkuluAc([&acildi](const std::exception_ptr&) { acildi = true; }); },
            [&] { return acildi; });
        durum.PauseTiming();
        Gezgin::bul(ana)->ustRota()->kapat();
        while (depoIsiSuruyor()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        durum.ResumeTiming();
    }
    durum.counters["durmaMs"] = benchmark::Counter(durma, benchmark::Counter::kAvgIterations);
}
BENCHMARK(uzunAdliTanitimOkulu)->Unit(benchmark::kMillisecond)->Iterations(2);

// A distribution of the sample school whose screen closed before it ended, beside that school: from its
// end until its timetable is in the school's file. "durmaMs" is the longest the window stood.
void uzunAdliGecKalanDagitim(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path());
    DosyaDeposu depo(klasor.path());
    double durma = 0;
    for (auto _ : durum) {
        durum.PauseTiming();
        auto okul =
            std::make_shared<Okul>(okulDosyasiOku(klasor.filePath(QStringLiteral("okullar/okul0.json"))));
        auto okulDurumu = std::make_shared<OkulDurumu>(okul, depo);
        QFuture<void> dagitim = okulDurumu->dagit(1);
        okulDurumu.reset();
        durum.ResumeTiming();
        durma += enUzunDurma([] {}, [&] { return dagitim.isFinished(); });
    }
    durum.counters["durmaMs"] = benchmark::Counter(durma, benchmark::Counter::kAvgIterations);
}
BENCHMARK(uzunAdliGecKalanDagitim)->Unit(benchmark::kMillisecond)->Iterations(3);

// A change between light and dark over those cards, until the home screen answers again.
void uzunAdliTemaDegisimi(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path());
    QMainWindow pencere;
    kartlarGelinceye(pencere, klasor.path());
    bool koyu = false;
    for (auto _ : durum) {
        koyu = !koyu;
        temaModu().ayarla(koyu ? TemaSecimi::koyu : TemaSecimi::acik);
        yanitlayinca();
    }
    temaModu().ayarla(TemaSecimi::sistem);
}
BENCHMARK(uzunAdliTemaDegisimi)->Unit(benchmark::kMillisecond)->Iterations(2);

// A press on the 20 MB school's card, until its screen is shown and the window has answered; then back
// home. "durmaMs" is the longest the window stood.
void uzunAdliKartiAcma(benchmark::State& durum) {
    QTemporaryDir klasor;
    uzunAdliDepoyuHazirla(klasor.path());
    QMainWindow pencere;
    kartlarGelinceye(pencere, klasor.path());
    // A screen closed is deleted later: only one shown counts.
    const auto okulEkrani = [&pencere] {
        const QList<OkulEkrani*> ekranlar = pencere.findChildren<OkulEkrani*>();
        return std::any_of(ekranlar.cbegin(), ekranlar.cend(),
                           [](const OkulEkrani* e) { return e->isVisible(); });
    };
    double durma = 0;
    for (auto _ : durum) {
        OkulKarti* kart = nullptr;
        for (OkulKarti* k : pencere.findChildren<OkulKarti*>())
            if (k->property("okulId").toString() == QStringLiteral("uzun")) kart = k;
        durma = std::max(durma, enUzunDurma(
                                    [kart] {
                                        QKeyEvent basis(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                                        QCoreApplication::sendEvent(kart, &basis);
                                    },
                                    okulEkrani));
        durum.PauseTiming();
        pencere.findChild<Gezgin*>()->ustRota()->kapat();
        while (okulEkrani() || pencere.findChildren<OkulKarti*>().size() < 2)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        yanitlayinca();
        durum.ResumeTiming();
    }
    durum.counters["durmaMs"] = durma;
}
BENCHMARK(uzunAdliKartiAcma)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return qtBenchmarklariniCalistir(argc, argv); }

// What a user of the largest sample school (32 classes, 63 teachers, 468 lessons, with a timetable, duty
// posts and a roster) waits for: the start up to the home screen that lists it, opening its school
// screen, switching to each section, each page's refresh after one edit made on it, and the PDF of every
// class timetable. A refresh should stay within a frame (16 ms), opening a section within 300 ms.
#include <QMainWindow>
#include <array>

#include "bench/ekran_bench.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti/yazi_tipleri.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_karti.h"
#include "uygulama.h"
#include "veri/anahtarlar.h"
#include "veri/guncelleme_aktarimi.h"
#include "veri/sirali_siniflar.h"
#include "veri/surum.h"

namespace {

// A store holding only that school, past the first start (no tour question).
struct KayitliDepo {
    KayitliDepo() {
        DosyaDeposu depo(klasor.path());
        depo.kaydet(nobetliBuyukOkul());
        depo.ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
        depo.ayarYaz(QStringLiteral("sonSurum"), calisanSurum);
    }
    QTemporaryDir klasor;
};

// From setting the root view up in the main window until the home screen lists the school.
void acilis(benchmark::State& durum) {
    KayitliDepo kayitli;
    for (auto _ : durum) {
        auto pencere = std::make_unique<QMainWindow>();
        pencere->resize(1440, 900);
        uygulamayiKur(*pencere, std::make_unique<DosyaDeposu>(kayitli.klasor.path()));
        pencere->show();
        while (pencere->findChildren<OkulKarti*>().isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        durum.PauseTiming();
        pencere.reset();
        QCoreApplication::processEvents();
        durum.ResumeTiming();
    }
}
BENCHMARK(acilis)->Unit(benchmark::kMillisecond);

// From the school's card on the home screen to its school screen drawn on its first section (the
// timetable, which the school has).
void okulEkraniniAcma(benchmark::State& durum) {
    KayitliDepo kayitli;
    BenchPenceresi pencere;
    DosyaDeposu depo(kayitli.klasor.path());
    auto* ana = new AnaEkran(depo);
    pencere.gezgin.sayfaAc(ana);
    while (!ana->okulListesi()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (auto _ : durum) {
        ana->_ac(ana->okulListesi()->front());
        olaylariIsle();
        durum.PauseTiming();
        pencere.gezgin.ustRota()->kapat();
        olaylariIsle();
        durum.ResumeTiming();
    }
}
BENCHMARK(okulEkraniniAcma)->Unit(benchmark::kMillisecond);

constexpr std::array<const char*, bolumSayisi> bolumAdlari = {
    "genel", "siniflar", "ogretmenler", "derslikler", "dersler", "program", "nobet"};

// From another section to `bolum`, drawn; the way back is not timed.
void bolumeGecis(benchmark::State& durum, Bolum bolum) {
    BenchPenceresi pencere;
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(nobetliBuyukOkul()), pencere.depo);
    pencere.gezgin.sayfaAc(ekran);
    const Bolum onceki = bolum == Bolum::genel ? Bolum::siniflar : Bolum::genel;
    ekran->_git(onceki);
    olaylariIsle();
    for (auto _ : durum) {
        ekran->_git(bolum);
        olaylariIsle();
        durum.PauseTiming();
        ekran->_git(onceki);
        olaylariIsle();
        durum.ResumeTiming();
    }
    ekran->durum().dispose();
}

// One edit a user makes on a page, handed a running number from 1; every other call puts it back.
struct SayfaDuzenlemesi {
    Bolum bolum;
    std::function<void(OkulDurumu&, int)> degistir;
};

const QString& ilkSinifinIlkDersi() {
    static const QString id =
        nobetliBuyukOkul().sinifDersleri(siraliSiniflar(nobetliBuyukOkul()).first().id).first().id;
    return id;
}

const std::array<SayfaDuzenlemesi, bolumSayisi> duzenlemeler = {{
    // A letter of the school's name typed.
    {Bolum::genel,
     [](OkulDurumu& d, int n) {
         d.degistir([n](Okul& o) { o.ad = QStringLiteral("Lise %1").arg(n % 2); }, QStringLiteral("okul-ad"));
     }},
    // One more or one less hour for a lesson of a class.
    {Bolum::siniflar,
     [](OkulDurumu& d, int n) { d.degistir([n](Okul& o) { o.dersler[0].bloklar = {1 + n % 2}; }); }},
    // A teacher's free-day wish on and off.
    {Bolum::ogretmenler,
     [](OkulDurumu& d, int n) { d.degistir([n](Okul& o) { o.ogretmenler[0].bosGunIster = n % 2 == 1; }); }},
    // One more or one less room of the first kind.
    {Bolum::derslikler,
     [](OkulDurumu& d, int n) { d.degistir([n](Okul& o) { o.derslikler[0].adet = 1 + n % 2; }); }},
    // The shown class's first lesson renamed.
    {Bolum::dersler,
     [](OkulDurumu& d, int n) {
         d.degistir(
             [n](Okul& o) { o.ders(ilkSinifinIlkDersi())->ad = QStringLiteral("Ders %1").arg(n % 2); });
     }},
    // A block pinned and unpinned.
    {Bolum::program,
     [](OkulDurumu& d, int n) {
         d.degistir([n](Okul& o) {
             const tevrine_motor::Yerlesim& y = o.program->yerlesim.front();
             if (n % 2 == 1)
                 o.sabitler.ekle(sabitAnahtari(y), hucreKodu(y.gun, y.saat));
             else
                 o.sabitler.sil(sabitAnahtari(y));
         });
     }},
    // Monday's and Tuesday's teachers of the first post change places.
    {Bolum::nobet,
     [](OkulDurumu& d, int) {
         d.degistir([](Okul& o) {
             const QString yer = QStringLiteral("y0");
             const QStringList pazartesi = o.nobetciler(0, yer);
             o.nobet.ekle(nobetAnahtari(0, yer), o.nobetciler(1, yer));
             o.nobet.ekle(nobetAnahtari(1, yer), pazartesi);
         });
     }},
}};

void yenileme(benchmark::State& durum, const SayfaDuzenlemesi& duzenleme) {
    ekranDegisikligi(durum, nobetliBuyukOkul(), duzenleme.bolum, duzenleme.degistir);
}

// The PDF of every class timetable, as the output dialog's default asks for it.
void sinifProgramlariPdf(benchmark::State& durum) {
    const YaziTipleri& yazi = YaziTipleri::yukle();
    qint64 bayt = 0;
    for (auto _ : durum)
        bayt = ciktiOlustur(nobetliBuyukOkul(), {.tur = CiktiTuru::sinifProgrami}, yazi).size();
    durum.counters["sayfa"] = double(nobetliBuyukOkul().siniflar.size());
    durum.counters["kB"] = double(bayt) / 1024;
}
BENCHMARK(sinifProgramlariPdf)->Unit(benchmark::kMillisecond);

void bolumBenchmarklariniKaydet() {
    for (int i = 0; i < bolumSayisi; ++i)
        benchmark::RegisterBenchmark((std::string("bolumeGecis/") + bolumAdlari[i]).c_str(), bolumeGecis,
                                     bolumSirada(i))
            ->Unit(benchmark::kMillisecond);
    for (const SayfaDuzenlemesi& d : duzenlemeler)
        benchmark::RegisterBenchmark((std::string("yenileme/") + bolumAdlari[bolumSirasi(d.bolum)]).c_str(),
                                     yenileme, d)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    // The start-up's update check meets a closed line: a benchmark reaches no network.
    guncellemeAktarimi() = [](const QUrl&, AktarimCevabi cevap) {
        QMetaObject::invokeMethod(
            qApp, [cevap] { cevap(AktarimSonucu{.hata = QStringLiteral("ağ yok")}); }, Qt::QueuedConnection);
    };
    bolumBenchmarklariniKaydet();
    return qtBenchmarklariniCalistir(argc, argv);
}

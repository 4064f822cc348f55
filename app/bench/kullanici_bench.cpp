// What a user of the largest sample school (32 classes, 63 teachers, 468 lessons, with a timetable, duty
// posts and a roster) waits for: the start up to the home screen that lists it, opening its school
// screen, switching to each section, each page's refresh after one edit made on it, and the PDF of every
// class timetable. A refresh should stay within a frame (16 ms), opening a section within 300 ms.
// Then the same school with 300 and with 1 000 teachers: a pasted list, "Ekle", the teachers page's
// refresh and the switch to it, within a frame for 300 and within 100 ms for 1 000; and with as many
// classes and teachers, each new class with a lesson: the classes' and the lessons' pages, switched to
// and refreshed, with the same limits. Last, names of 10 000 characters: the switch to the timetable and
// the teachers' sheet PDF.
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "bench/ekran_bench.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti/yazi_tipleri.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"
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
    while (!ana->okulListesi().okullar() || ana->okulListesi().yukleniyor())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (auto _ : durum) {
        ana->_ac(ana->okulListesi().okullar()->front());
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
void okuldaBolumeGecis(benchmark::State& durum, const Okul& okul, Bolum bolum) {
    BenchPenceresi pencere;
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(okul), pencere.depo);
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

void bolumeGecis(benchmark::State& durum, Bolum bolum) {
    okuldaBolumeGecis(durum, nobetliBuyukOkul(), bolum);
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

// The pasted list of `n` teachers, name and branch a line, as copied from a spreadsheet.
QString ogretmenListesi(int n) {
    static const QStringList branslar = {"Matematik",     "Fizik",    "Kimya",     "Biyoloji",
                                         "Tarih",         "Coğrafya", "İngilizce", "Almanca",
                                         "Beden Eğitimi", "Müzik",    "Felsefe"};
    QString liste;
    for (int i = 0; i < n; ++i)
        liste += QStringLiteral("Öğretmen %1 Yılmaz\t%2\r\n").arg(i + 1).arg(branslar[i % branslar.size()]);
    return liste;
}

// The largest sample school without its teachers.
Okul ogretmensizOkul() {
    Okul okul = nobetliBuyukOkul();
    const QList<Ogretmen> ogretmenler = okul.ogretmenler;
    for (const Ogretmen& o : ogretmenler) okul.ogretmenSil(o.id);
    return okul;
}

// The largest sample school grown to `n` teachers (those it has teach its lessons).
Okul ogretmenliOkul(int n) {
    Okul okul = nobetliBuyukOkul();
    const auto satirlar = ogretmenListesiCoz(ogretmenListesi(n), {});
    for (qsizetype i = okul.ogretmenler.size(); i < n; ++i) {
        Ogretmen o;
        o.id = QStringLiteral("yeni%1").arg(i);
        o.ad = satirlar[i].first;
        o.brans = satirlar[i].second;
        okul.ogretmenler.append(o);
    }
    return okul;
}

struct OgretmenSayfasi {
    explicit OgretmenSayfasi(Okul okul)
        : ekran(new OkulEkrani(std::make_shared<Okul>(std::move(okul)), pencere.depo)) {
        pencere.gezgin.sayfaAc(ekran);
        ekran->_git(Bolum::ogretmenler);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    ~OgretmenSayfasi() { ekran->durum().dispose(); }

    // Opens the bulk dialog from the page and puts `liste` on the clipboard; the paste is left to the caller.
    QPlainTextEdit* topluPencereyiAc(const QString& liste) {
        pencere.gezgin.findChild<OgretmenlerSayfasi*>()->_topluEkle();
        olaylariIsle();
        // The one just opened; a closed one may still be on its way out.
        toplu = pencere.gezgin.findChildren<TopluOgretmenPenceresi*>().last();
        QGuiApplication::clipboard()->setText(liste);
        return toplu->findChild<QPlainTextEdit*>(QStringLiteral("yapistirilan"));
    }

    BenchPenceresi pencere;
    OkulEkrani* ekran;
    TopluOgretmenPenceresi* toplu = nullptr;
};

// From Ctrl+V of `n` lines in the bulk dialog to the dialog showing what it will add.
void ogretmenYapistirma(benchmark::State& durum, int n) {
    OgretmenSayfasi sayfa(ogretmensizOkul());
    const QString liste = ogretmenListesi(n);
    for (auto _ : durum) {
        durum.PauseTiming();
        QPlainTextEdit* alan = sayfa.topluPencereyiAc(liste);
        durum.ResumeTiming();
        alan->paste();
        olaylariIsle();
        durum.PauseTiming();
        sayfa.toplu->vazgecDugmesi()->click();
        olaylariIsle();
        durum.ResumeTiming();
    }
}

// From "Ekle" with `n` pasted lines to the teachers page that lists them; the undo is not timed.
void ogretmenEkleme(benchmark::State& durum, int n) {
    OgretmenSayfasi sayfa(ogretmensizOkul());
    const QString liste = ogretmenListesi(n);
    for (auto _ : durum) {
        durum.PauseTiming();
        sayfa.topluPencereyiAc(liste)->paste();
        olaylariIsle();
        durum.ResumeTiming();
        sayfa.toplu->onayDugmesi()->click();
        olaylariIsle();
        durum.PauseTiming();
        if (sayfa.ekran->durum().okul().ogretmenler.size() != n) {
            durum.SkipWithError("the list was not added");
            break;
        }
        sayfa.ekran->durum().geriAl();
        olaylariIsle();
        durum.ResumeTiming();
    }
}

// One teacher's free-day wish on and off with `n` teachers on the page.
void kalabalikOgretmenYenileme(benchmark::State& durum, int n) {
    ekranDegisikligi(durum, ogretmenliOkul(n), Bolum::ogretmenler, duzenlemeler[2].degistir);
}

void kalabalikOgretmenlereGecis(benchmark::State& durum, int n) {
    okuldaBolumeGecis(durum, ogretmenliOkul(n), Bolum::ogretmenler);
}

// The largest sample school grown to `n` classes, each new one with a lesson of its own by a teacher
// of its own, so that it has `n` teachers too.
Okul kalabalikOkul(int n) {
    Okul okul = ogretmenliOkul(n);
    for (qsizetype i = okul.siniflar.size(); i < n; ++i) {
        const int duzey = 9 + int(i % 4);
        const QString id = QStringLiteral("yeniSinif%1").arg(i);
        okul.siniflar.append(
            Sinif{.id = id, .ad = QStringLiteral("%1-Y%2").arg(duzey).arg(i), .duzey = duzey});
        Ders d;
        d.id = QStringLiteral("yeniDers%1").arg(i);
        d.ad = QStringLiteral("Matematik");
        d.siniflar = {id};
        d.ogretmenler = {okul.ogretmenler[i].id};
        d.bloklar = {2, 2};
        okul.dersler.append(d);
    }
    return okul;
}

void kalabalikOkuldaGecis(benchmark::State& durum, int n, Bolum bolum) {
    okuldaBolumeGecis(durum, kalabalikOkul(n), bolum);
}

void kalabalikOkuldaYenileme(benchmark::State& durum, int n, Bolum bolum) {
    ekranDegisikligi(durum, kalabalikOkul(n), bolum, duzenlemeler[bolumSirasi(bolum)].degistir);
}

// The largest sample school whose teachers, classes and lessons carry names of 10 000 characters, as
// a school stored before names had a limit may.
const Okul& uzunAdliOkul() {
    static const Okul okul = [] {
        Okul o = nobetliBuyukOkul();
        const QString uzun(10000, u'k');
        for (Ogretmen& x : o.ogretmenler) x.ad = x.ad + uzun;
        for (Sinif& x : o.siniflar) x.ad = x.ad + uzun;
        for (Ders& x : o.dersler) x.ad = x.ad + uzun;
        return o;
    }();
    return okul;
}

void uzunAdlardaProgramaGecis(benchmark::State& durum) {
    okuldaBolumeGecis(durum, uzunAdliOkul(), Bolum::program);
}

void uzunAdlardaOgretmenCarsafi(benchmark::State& durum) {
    const YaziTipleri& yazi = YaziTipleri::yukle();
    for (auto _ : durum)
        benchmark::DoNotOptimize(ciktiOlustur(uzunAdliOkul(), {.tur = CiktiTuru::ogretmenCarsafi}, yazi));
}

void bolumBenchmarklariniKaydet() {
    benchmark::RegisterBenchmark("bolumeGecis/program/uzunAdlar", uzunAdlardaProgramaGecis)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ogretmenCarsafiPdf/uzunAdlar", uzunAdlardaOgretmenCarsafi)
        ->Unit(benchmark::kMillisecond);
    for (int i = 0; i < bolumSayisi; ++i)
        benchmark::RegisterBenchmark((std::string("bolumeGecis/") + bolumAdlari[i]).c_str(), bolumeGecis,
                                     bolumSirada(i))
            ->Unit(benchmark::kMillisecond);
    for (const SayfaDuzenlemesi& d : duzenlemeler)
        benchmark::RegisterBenchmark((std::string("yenileme/") + bolumAdlari[bolumSirasi(d.bolum)]).c_str(),
                                     yenileme, d)
            ->Unit(benchmark::kMillisecond);
    for (int n : {300, 1000}) {
        const std::string sayi = "/" + std::to_string(n);
        benchmark::RegisterBenchmark(("ogretmenYapistirma" + sayi).c_str(), ogretmenYapistirma, n)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ogretmenEkleme" + sayi).c_str(), ogretmenEkleme, n)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("yenileme/ogretmenler" + sayi).c_str(), kalabalikOgretmenYenileme, n)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bolumeGecis/ogretmenler" + sayi).c_str(), kalabalikOgretmenlereGecis,
                                     n)
            ->Unit(benchmark::kMillisecond);
        for (Bolum b : {Bolum::siniflar, Bolum::dersler}) {
            const std::string ad = std::string(bolumAdlari[bolumSirasi(b)]) + "/kalabalik" + sayi;
            benchmark::RegisterBenchmark(("bolumeGecis/" + ad).c_str(), kalabalikOkuldaGecis, n, b)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("yenileme/" + ad).c_str(), kalabalikOkuldaYenileme, n, b)
                ->Unit(benchmark::kMillisecond);
        }
    }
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

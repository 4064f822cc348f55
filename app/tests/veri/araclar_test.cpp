// The command-line programs over the data layer, run as the user runs them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "depo_test_yardimcilari.h"
#include "veri/json_okuma.h"

using namespace Qt::StringLiterals;

namespace {

struct Calisma {
    // Stays -1 when the program did not start, ran out of time or crashed, so it cannot be
    // confused with the exit codes 0 and 1 that the tests expect.
    int cikis = -1;
    QString hata;  // what it wrote to standard error
};

// Runs the program to its end; `stdoutDosyasi` takes its standard output, and `boyutSiniri` bounds the
// size of every file it writes (as "ulimit -f" does).
Calisma calistir(const QString& program, const QStringList& secenekler, const QString& stdoutDosyasi = {},
                 std::optional<rlim_t> boyutSiniri = std::nullopt) {
    QProcess surec;
    if (!stdoutDosyasi.isEmpty()) surec.setStandardOutputFile(stdoutDosyasi, QIODevice::Truncate);
    if (boyutSiniri) {
        // Runs in the child process just before the program starts, so the limit binds that
        // program and not the test itself.
        surec.setChildProcessModifier([sinir = *boyutSiniri] {
            const rlimit limit{sinir, sinir};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    surec.start(program, secenekler);
    // A run over 60 seconds gives the default result, and the process is killed when surec goes
    // out of scope.
    if (!surec.waitForFinished(60'000)) return {};
    // The exit code means something only after a normal exit. A program killed by the signal for
    // passing the size limit gives -1, so an expected 1 shows that it survived and reported the
    // failed write.
    return {surec.exitStatus() == QProcess::NormalExit ? surec.exitCode() : -1,
            QString::fromUtf8(surec.readAllStandardError())};
}

Calisma ornekOkul(const QStringList& secenekler, const QString& stdoutDosyasi = {},
                  std::optional<rlim_t> boyutSiniri = std::nullopt) {
    // The profile is fixed for these runs, which is why a test can expect exactly 12 classes.
    return calistir(QStringLiteral(ORNEK_OKUL_PROGRAMI),
                    QStringList{u"--profil"_s, u"anadolu-kucuk"_s} + secenekler, stdoutDosyasi, boyutSiniri);
}

TEST(OrnekOkulProgrami, DosyayaVeCiktiyaOkulBelgesiYazar) {
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"okul.json"_s);
    const QString cikti = klasor.filePath(u"cikti.json"_s);
    EXPECT_EQ(ornekOkul({u"--cikti"_s, dosya}).cikis, 0);
    EXPECT_EQ(ornekOkul({}, cikti).cikis, 0);
    const Json belge = jsonOku(dosyaOku(dosya).toStdString());
    EXPECT_EQ(belge["siniflar"].size(), 12u);
    EXPECT_EQ(jsonOku(dosyaOku(cikti).toStdString())["siniflar"], belge["siniflar"]);
}

TEST(OrnekOkulProgrami, YazilamayanCiktiBildirilirSifirdanFarkliBiter) {
    QTemporaryDir klasor;
    // Linux lets /dev/full be opened but fails writes to it with "no space left", so the error
    // appears while writing and not while opening.
    const Calisma dolu = ornekOkul({}, u"/dev/full"_s);
    EXPECT_EQ(dolu.cikis, 1);
    EXPECT_TRUE(dolu.hata.startsWith(u"Standart çıktıya yazılamadı: "_s)) << dolu.hata.toStdString();

    // The second way to fail: an ordinary file that stops growing at 1024 bytes, which is less
    // than the document needs.
    const Calisma sinirli = ornekOkul({}, klasor.filePath(u"cikti.json"_s), 1024);
    EXPECT_EQ(sinirli.cikis, 1);
    EXPECT_TRUE(sinirli.hata.startsWith(u"Standart çıktıya yazılamadı: "_s)) << sinirli.hata.toStdString();
}

TEST(OrnekOkulProgrami, DuzenliDosyaOlmayanHedefiReddeder) {
    QTemporaryDir klasor;
    const QString boru = klasor.filePath(u"boru"_s);
    // Opening a pipe for writing blocks while nobody reads it. A program that opened the target
    // before checking its kind would hang here until the time limit and give -1.
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    for (const QString& hedef : {u"/dev/null"_s, boru, klasor.path()}) {
        const Calisma calisma = ornekOkul({u"--cikti"_s, hedef});
        EXPECT_EQ(calisma.cikis, 1) << hedef.toStdString();
        EXPECT_EQ(calisma.hata, u"Düzenli bir dosya değil: "_s + hedef + u'\n');
    }
    EXPECT_FALSE(QFileInfo(u"/dev/null"_s).isFile());
    // The pipe is still there and no half-made file was left beside it.
    EXPECT_EQ(klasordekiler(klasor.path()), QStringList{u"boru"_s});
}

TEST(OrnekOkulProgrami, YarimKalanYazimEskiDosyayiKorur) {
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"okul.json"_s);
    dosyaYaz(dosya, "eski");
    // The output breaks off after 1024 bytes. The old content must survive this, and the folder
    // must hold no leftover of the attempt.
    const Calisma calisma = ornekOkul({u"--cikti"_s, dosya}, {}, 1024);
    EXPECT_EQ(calisma.cikis, 1);
    EXPECT_TRUE(calisma.hata.startsWith(u"Dosya yazılamadı: "_s + dosya + u": "_s))
        << calisma.hata.toStdString();
    EXPECT_EQ(dosyaOku(dosya), "eski");
    EXPECT_EQ(klasordekiler(klasor.path()), QStringList{u"okul.json"_s});
}

TEST(DagitimBenchProgrami, SinirDisindakiSureyiAdiylaSoyler) {
    // The first value does not fit in 32 bits and the second is one above the bound; both must be
    // called too large rather than not a number. The same holds below zero, where the huge
    // negative value gets the same message as -1.
    const std::pair<QString, QString> ornekler[] = {
        {u"99999999999"_s, u"Hata: --sure çok büyük, en çok 2147483 olabilir: \"99999999999\"\n"_s},
        {u"2147484"_s, u"Hata: --sure çok büyük, en çok 2147483 olabilir: \"2147484\"\n"_s},
        {u"-1"_s, u"Hata: --sure en az 0 olmalı: \"-1\"\n"_s},
        {u"-99999999999"_s, u"Hata: --sure en az 0 olmalı: \"-99999999999\"\n"_s},
        {u"on"_s, u"Hata: --sure bir tamsayı olmalı: \"on\"\n"_s},
    };
    for (const auto& [sure, beklenen] : ornekler) {
        // The school path is one the test never creates, yet the message is about --sure, so the
        // option is checked before the school is read.
        const Calisma calisma = calistir(QStringLiteral(DAGITIM_BENCH_PROGRAMI),
                                         {u"--okul"_s, u"/yok/okul.json"_s, u"--sure"_s, sure});
        EXPECT_EQ(calisma.cikis, 1) << sure.toStdString();
        EXPECT_EQ(calisma.hata, beklenen);
    }
}

TEST(DagitimBenchProgrami, KaydetOkuluYeniProgramiylaYazar) {
    QTemporaryDir klasor;
    const QString ilk = klasor.filePath(u"ilk.json"_s);
    const QString ikinci = klasor.filePath(u"ikinci.json"_s);
    const QString ucuncu = klasor.filePath(u"ucuncu.json"_s);
    ASSERT_EQ(ornekOkul({u"--cikti"_s, ilk}).cikis, 0);
    const auto dagit = [](const QString& okul, const QString& hedef) {
        return calistir(QStringLiteral(DAGITIM_BENCH_PROGRAMI),
                        {u"--okul"_s, okul, u"--sure"_s, u"0"_s, u"--tohum"_s, u"1"_s, u"--kaydet"_s, hedef});
    };
    // The first run adds a timetable to a school that has none, so its result has no "onceki". The
    // second starts from that result and moves the timetable there.
    ASSERT_EQ(dagit(ilk, ikinci).cikis, 0);
    ASSERT_EQ(dagit(ikinci, ucuncu).cikis, 0) << "what it writes it reads back";

    const Json once = jsonOku(dosyaOku(ikinci).toStdString());
    const Json sonra = jsonOku(dosyaOku(ucuncu).toStdString());
    EXPECT_TRUE(once.contains("program"));
    EXPECT_FALSE(once.contains("onceki"));
    EXPECT_EQ(sonra["onceki"], once["program"]) << "the old timetable becomes the previous one";
    // The lessons are compared with the first file, so two rounds of reading and writing must
    // leave them unchanged.
    EXPECT_EQ(sonra["dersler"], jsonOku(dosyaOku(ilk).toStdString())["dersler"]);

    // A target that is no file is refused, and nothing is put in its place.
    const Calisma klasore = dagit(ikinci, klasor.path());
    EXPECT_EQ(klasore.cikis, 1);
    EXPECT_EQ(klasore.hata, u"Hata: Düzenli bir dosya değil: "_s + klasor.path() + u"\n"_s);
    EXPECT_TRUE(QFileInfo(klasor.path()).isDir());
}

}  // namespace

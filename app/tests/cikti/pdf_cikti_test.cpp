// The pdf_cikti program, run as a user runs it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <climits>
#include <nlohmann/json.hpp>
#include <tuple>

#include "pdf_okuyucu.h"
#include "test_okulu.h"

using namespace Qt::StringLiterals;

namespace {

// Starts the built program as a child process and judges it by what a user can observe: exit code,
// both output streams and the files left on disk. Before each test the fixture writes the small
// sample school into a fresh temporary directory, so tests share no files. A test passes arguments
// to the blocking runner, gets the three results back as one value, then opens the written PDF
// with PdfOkuyucu to compare pages, text and colours with what the program reported.
struct Sonuc {
    int cikis;
    QString cikti;
    QString hata;
};

class PdfCikti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        yaz(okulDosyasi(), QByteArray::fromStdString(kucukOkul().toJson().dump()));
    }

    QString yol(const QString& ad) const { return klasor.filePath(ad); }
    QString okulDosyasi() const { return yol(u"okul.json"_s); }

    // ASSERT_TRUE needs a void function, and its failure leaves only this helper, not the calling
    // test. The file closes when `dosya` goes out of scope, so the bytes are on disk before a
    // child process reads them.
    static void yaz(const QString& dosyaYolu, const QByteArray& bayt) {
        QFile dosya(dosyaYolu);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(bayt);
    }

    // A file that can't be opened and an empty one both give an empty array.
    static QByteArray oku(const QString& dosyaYolu) {
        QFile dosya(dosyaYolu);
        return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
    }

    // Blocks for up to 60 seconds. The check is an EXPECT because ASSERT can't be used in a
    // function that returns a value, so a result is built even after a timeout.
    static Sonuc calistir(const QStringList& argumanlar) {
        QProcess surec;
        surec.start(QStringLiteral(PDF_CIKTI_PROGRAMI), argumanlar);
        EXPECT_TRUE(surec.waitForFinished(60000));
        // Trimming drops the final line break, which would otherwise defeat the EndsWith checks on
        // the output.
        return {surec.exitCode(), QString::fromUtf8(surec.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(surec.readAllStandardError())};
    }

    QTemporaryDir klasor;
};

TEST_F(PdfCikti, YazarVeRakamlariniSoyler) {
    const QString hedef = yol(u"çıktı.pdf"_s);
    const Sonuc s =
        calistir({u"--okul"_s, okulDosyasi(), u"--tur"_s, u"ogretmenProgrami"_s, u"--cikti"_s, hedef});
    ASSERT_EQ(s.cikis, 0) << s.hata.toStdString();
    // The duration varies from run to run, so only its digits are required; the byte count is
    // captured and compared with the file's real size. `dosyaAdi` is the proposed name for this
    // kind of output, not the path given with --cikti.
    static const QRegularExpression satir(
        uR"(^tur=ogretmenProgrami sayfa=2 sureMs=\d+ bayt=(\d+) dosyaAdi=Öğretmen el programları\.pdf$)"_s);
    const QRegularExpressionMatch eslesme = satir.match(s.cikti);
    ASSERT_TRUE(eslesme.hasMatch()) << s.cikti.toStdString();
    const QByteArray pdf = oku(hedef);
    EXPECT_EQ(pdf.size(), eslesme.captured(1).toLongLong());
    PdfOkuyucu okuyucu(pdf);
    EXPECT_EQ(okuyucu.sayfaSayisi(), 2);
    // Exactly these two names: a temporary file left beside the target would fail here.
    EXPECT_THAT(QDir(klasor.path()).entryList(QDir::Files),
                ::testing::UnorderedElementsAre(u"okul.json"_s, u"çıktı.pdf"_s));
}

TEST_F(PdfCikti, SecenekleriIstegeGecer) {
    const QString hedef = yol(u"9a.pdf"_s);
    const Sonuc s = calistir({u"--okul"_s, okulDosyasi(), u"--tur"_s, u"sinifProgrami"_s, u"--hedef"_s,
                              u"s1"_s, u"--sozsuz"_s, u"--renksiz"_s, u"--cikti"_s, hedef});
    ASSERT_EQ(s.cikis, 0) << s.hata.toStdString();
    EXPECT_THAT(s.cikti.toStdString(), ::testing::StartsWith("tur=sinifProgrami sayfa=1 "));
    EXPECT_THAT(s.cikti.toStdString(), ::testing::EndsWith(" dosyaAdi=9-A ders programı.pdf"));
    PdfOkuyucu pdf(oku(hedef));
    ASSERT_EQ(pdf.sayfaSayisi(), 1);
    EXPECT_TRUE(pdf.icerir(0, u"9/A Sınıfı"_s));
    EXPECT_FALSE(pdf.icerir(0, u"Mustafa Kemal Atatürk"_s));  // the first quotation's author
    // Five points left of the word lies on the cell's fill, not on a letter; --renksiz must leave
    // it white.
    const QRectF ders = pdf.yeri(0, u"Matematik"_s);
    EXPECT_EQ(pdf.renk(0, QPointF(ders.left() - 5, ders.center().y())), QColor(Qt::white));
}

TEST_F(PdfCikti, HerTuruYazar) {
    const std::vector<std::tuple<QString, QStringList, int, QString>> durumlar = {
        {u"sinifCarsafi"_s, {}, 1, u"Sınıf Çarşafı"_s},
        {u"ogretmenCarsafi"_s, {}, 1, u"Öğretmen Çarşafı"_s},
        {u"alanTablosu"_s, {u"--hedef"_s, u"BT"_s}, 1, u"Bilişim Teknolojileri — Sınıflar"_s},
        {u"nobetTevrinesi"_s, {}, 1, u"Nöbet Tevrinesi"_s},
    };
    for (const auto& [tur, ek, sayfa, baslik] : durumlar) {
        const QString hedef = yol(tur + u".pdf"_s);
        const Sonuc s =
            calistir(QStringList{u"--okul"_s, okulDosyasi(), u"--tur"_s, tur, u"--cikti"_s, hedef} + ek);
        ASSERT_EQ(s.cikis, 0) << s.hata.toStdString();
        // The space after the page count matters: without it "sayfa=1" would also accept
        // "sayfa=10".
        EXPECT_THAT(s.cikti.toStdString(),
                    ::testing::StartsWith(u"tur=%1 sayfa=%2 "_s.arg(tur).arg(sayfa).toStdString()));
        PdfOkuyucu pdf(oku(hedef));
        ASSERT_EQ(pdf.sayfaSayisi(), sayfa) << tur.toStdString();
        EXPECT_TRUE(pdf.icerir(0, baslik)) << tur.toStdString();
    }
}

// The one-hour lesson "Eksik Öğretmenli Ders" (EKS) of 9/A, stored on Thursday at hour 1 in the
// sample, at places a damaged file may hold: only a placement inside the week is drawn. The class
// page names the lesson in its list of lessons and in each cell it fills, the sheet only in cells.
TEST_F(PdfCikti, HaftayaSigmayanYerlesimCizilmez) {
    // Days and hours count from 0, so hour 8 and day 5 are the first ones outside the week. Three
    // INT_MAX values would overflow if start and length were added as int. The last row fits the
    // day, but its length of 2 doesn't match the one-hour lesson, so it isn't drawn either.
    const struct {
        qint64 gun, saat, uzunluk;
        bool cizilir;
    } ornekler[] = {
        {3, 0, 1, true},  {3, 0, 100, false}, {3, 0, 1000000000, false}, {INT_MAX, INT_MAX, INT_MAX, false},
        {3, 8, 1, false}, {5, 0, 1, false},   {-1, 0, 1, false},         {3, 0, 2, false},
    };
    const QString hedef = yol(u"cikti.pdf"_s);
    // PdfOkuyucu holds Qt objects that can't be copied or moved; returning it works only because
    // the temporary is built directly in the caller's variable. Keep the return expression
    // unnamed.
    const auto yazdir = [&](const QStringList& istek) {
        const Sonuc s = calistir(QStringList{u"--okul"_s, okulDosyasi(), u"--cikti"_s, hedef} + istek);
        EXPECT_EQ(s.cikis, 0) << s.hata.toStdString();
        return PdfOkuyucu(oku(hedef));
    };
    for (const auto& ornek : ornekler) {
        const std::string ne = u"%1/%2/%3"_s.arg(ornek.gun).arg(ornek.saat).arg(ornek.uzunluk).toStdString();
        // Each case starts from a fresh sample, so changes don't add up.
        Json belge = kucukOkul().toJson();
        Json& yerlesim = belge["program"]["yerlesim"][4];
        // Guards the fixed index 4: if the sample's order changes, the test stops here instead of
        // moving another lesson.
        ASSERT_EQ(yerlesim["d"], "d4");
        yerlesim["g"] = ornek.gun;
        yerlesim["s"] = ornek.saat;
        yerlesim["u"] = ornek.uzunluk;
        yaz(okulDosyasi(), QByteArray::fromStdString(belge.dump()));

        // Without the quotation, none of its words can enter the count below.
        PdfOkuyucu sinif = yazdir({u"--tur"_s, u"sinifProgrami"_s, u"--hedef"_s, u"s1"_s, u"--sozsuz"_s});
        ASSERT_EQ(sinif.sayfaSayisi(), 1) << ne;
        EXPECT_EQ(sinif.metin(0).count(u"Eksik"_s), ornek.cizilir ? 2 : 1) << ne;
        PdfOkuyucu carsaf = yazdir({u"--tur"_s, u"sinifCarsafi"_s});
        ASSERT_EQ(carsaf.sayfaSayisi(), 1) << ne;
        EXPECT_EQ(carsaf.icerir(0, u"EKS"_s), ornek.cizilir) << ne;
    }
}

TEST_F(PdfCikti, HataliGirdiHataYazarVeDosyayaDokunmaz) {
    const QString hedef = yol(u"eski.pdf"_s);
    yaz(hedef, "eski");
    yaz(yol(u"bozuk.json"_s), "{bozuk");
    QDir().mkdir(yol(u"klasor.pdf"_s));
    // Each expected text is only a part of the error output, so several stop at the colon, before
    // the path or details. The first case leaves out --tur; the directory and /dev/null cases are
    // targets that exist but aren't regular files.
    const std::vector<std::pair<QStringList, QString>> durumlar = {
        {{u"--okul"_s, okulDosyasi(), u"--cikti"_s, hedef}, u"Hata: --okul, --tur ve --cikti verilmeli."_s},
        {{u"--okul"_s, okulDosyasi(), u"--tur"_s, u"haftalik"_s, u"--cikti"_s, hedef},
         u"Hata: Bilinmeyen çıktı türü \"haftalik\""_s},
        {{u"--okul"_s, yol(u"yok.json"_s), u"--tur"_s, u"sinifProgrami"_s, u"--cikti"_s, hedef},
         u"Hata: Dosya okunamadı: "_s},
        {{u"--okul"_s, yol(u"bozuk.json"_s), u"--tur"_s, u"sinifProgrami"_s, u"--cikti"_s, hedef},
         u"Hata: Dosya okunamadı: "_s + yol(u"bozuk.json"_s)},
        {{u"--okul"_s, okulDosyasi(), u"--tur"_s, u"sinifProgrami"_s, u"--cikti"_s, yol(u"klasor.pdf"_s)},
         u"Hata: Düzenli bir dosya değil: "_s},
        {{u"--okul"_s, okulDosyasi(), u"--tur"_s, u"sinifProgrami"_s, u"--cikti"_s, u"/dev/null"_s},
         u"Hata: Düzenli bir dosya değil: /dev/null"_s},
        {{u"--okul"_s, okulDosyasi(), u"--tur"_s, u"sinifProgrami"_s, u"--cikti"_s, yol(u"yok/a.pdf"_s)},
         u"Hata: Dosya yazılamadı: "_s},
        {{u"--bilinmeyen"_s}, u"Hata: "_s},
    };
    for (const auto& [argumanlar, beklenen] : durumlar) {
        const Sonuc s = calistir(argumanlar);
        EXPECT_EQ(s.cikis, 1) << beklenen.toStdString();
        EXPECT_TRUE(s.hata.contains(beklenen)) << s.hata.toStdString();
        EXPECT_TRUE(s.cikti.isEmpty()) << s.cikti.toStdString();
    }
    // Several failing runs named this existing file as their target, and its old content must
    // survive them all.
    EXPECT_EQ(oku(hedef), "eski");
    // QDir::Files skips the directory klasor.pdf, so only the three files written above may be
    // listed.
    EXPECT_THAT(QDir(klasor.path()).entryList(QDir::Files),
                ::testing::UnorderedElementsAre(u"okul.json"_s, u"eski.pdf"_s, u"bozuk.json"_s));
}

}  // namespace

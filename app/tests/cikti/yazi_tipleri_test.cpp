#include "cikti/yazi_tipleri.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "cikti/pdf_ciktilari.h"
#include "test_okulu.h"

using namespace Qt::StringLiterals;

namespace {

// The fonts come from the application's own resources, whatever the system has installed, and the
// pages embed them.
TEST(YaziTipleri, KaynaklardanOkunurVeSayfalaraGomulur) {
    for (const QString& varlik :
         {u":/assets/fonts/Roboto-Regular.ttf"_s, u":/assets/fonts/Roboto-Bold.ttf"_s})
        EXPECT_GT(QFile(varlik).size(), 100000) << varlik.toStdString();
    const YaziTipleri& tipler = YaziTipleri::yukle();
    EXPECT_EQ(&tipler, &YaziTipleri::yukle());
    EXPECT_TRUE(QFontInfo(tipler.kalin(10)).bold());
    EXPECT_FALSE(QFontInfo(tipler.normal(10)).bold());
    const QByteArray pdf =
        ciktiOlustur(kucukOkul(), {.tur = CiktiTuru::sinifProgrami, .hedef = u"s1"_s}, tipler);
    EXPECT_TRUE(pdf.contains("/BaseFont /Roboto-Regular"));
    EXPECT_TRUE(pdf.contains("/BaseFont /Roboto-Bold"));
}

// A viewer finds the words a page shows: "fi" and "fl" stand in the file as their two letters, not
// as the ligature characters "ﬁ" and "ﬂ". Read back by poppler, which keeps ligatures as they are.
TEST(YaziTipleri, MetinlerBagliHarfsizYazilir) {
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed to read the text back";
    Okul okul = kucukOkul();
    okul.ogretmenler.append(
        Ogretmen{.id = u"o9"_s, .ad = u"Arif Şefik"_s, .brans = u"Bilişim Teknolojileri"_s});
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    QFile dosya(klasor.filePath(u"alan.pdf"_s));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write(ciktiOlustur(okul, {.tur = CiktiTuru::alanTablosu, .hedef = u"BT"_s}, YaziTipleri::yukle()));
    dosya.close();
    QProcess okuyucu;
    okuyucu.start(pdftotext, {u"-enc"_s, u"UTF-8"_s, dosya.fileName(), u"-"_s});
    ASSERT_TRUE(okuyucu.waitForFinished(30000));
    const QString metin = QString::fromUtf8(okuyucu.readAllStandardOutput());
    EXPECT_TRUE(metin.contains(u"Sınıflar"_s)) << "a bold heading";
    EXPECT_TRUE(metin.contains(u"Şefik"_s)) << "a regular name";
    EXPECT_FALSE(metin.contains(QChar(0xFB01)) || metin.contains(QChar(0xFB02))) << metin.toStdString();
}
}  // namespace

/*
 * Checks how baskiyiBitir finishes a print whose target is a PDF file. Each test builds a small
 * PDF in memory, loads it as a document and passes the bytes, the loaded document and the printer.
 * An empty result means success; a failure comes back as text.
 */
#include "baski.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

QByteArray ikiSayfalikPdf() {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    QPainter ressam(&yazici);
    ressam.drawText(QPointF(100, 100), QStringLiteral("Birinci sayfa"));
    yazici.newPage();
    ressam.drawText(QPointF(100, 100), QStringLiteral("İkinci sayfa"));
    // Ending the painter makes the writer finish the PDF, so bayt is complete before it is
    // returned.
    ressam.end();
    return bayt;
}

struct YuklenmisBelge {
    explicit YuklenmisBelge(const QByteArray& pdf) : bayt(pdf), tampon(&bayt) {
        tampon.open(QIODevice::ReadOnly);
        belge.load(&tampon);
    }
    // The order matters: tampon reads from bayt and belge from tampon, so each is destroyed before
    // what it reads.
    QByteArray bayt;
    QBuffer tampon;
    QPdfDocument belge;
};

}  // namespace

TEST(BaskiTesti, PdfDosyasinaBelgeninKendiBaytlariYazilir) {
    const QByteArray pdf = ikiSayfalikPdf();
    YuklenmisBelge yuklu(pdf);
    ASSERT_EQ(yuklu.belge.pageCount(), 2);
    QTemporaryDir klasor;
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(klasor.filePath(QStringLiteral("çıktı.pdf")));

    EXPECT_EQ(baskiyiBitir(pdf, yuklu.belge, yazici), std::nullopt);
    QFile dosya(yazici.outputFileName());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    // Byte equality rules out a PDF drawn anew from the document.
    EXPECT_EQ(dosya.readAll(), pdf);
}

TEST(BaskiTesti, YazilamayanPdfDosyasiHataVerir) {
    const QByteArray pdf = ikiSayfalikPdf();
    YuklenmisBelge yuklu(pdf);
    QTemporaryDir klasor;
    QPrinter yazici;
    yazici.setOutputFormat(QPrinter::PdfFormat);
    // The folder yok is never made, so the file cannot be created.
    yazici.setOutputFileName(klasor.filePath(QStringLiteral("yok/çıktı.pdf")));

    const std::optional<QString> hata = baskiyiBitir(pdf, yuklu.belge, yazici);
    ASSERT_TRUE(hata.has_value());
    EXPECT_TRUE(hata->startsWith(QStringLiteral("Dosya yazılamadı: "))) << hata->toStdString();
}

/*
 * Carries out a print job after the dialog, in one of two ways: the PDF bytes go unchanged to a
 * file, or the pages are rendered and painted on the printer. Either way the answer is an error
 * text, or none on success.
 */
#include "baski.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

namespace {

// QSaveFile replaces the target only at commit, so a failed write leaves a file already there as
// it was.
std::optional<QString> dosyayaYaz(const QByteArray& pdf, const QString& yol) {
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(pdf) != pdf.size() || !dosya.commit())
        return QStringLiteral("Dosya yazılamadı: ") + dosya.errorString();
    return std::nullopt;
}

// Draws the chosen pages scaled into the printable area, keeping their proportions.
std::optional<QString> sayfalariBas(QPdfDocument& belge, QPrinter& yazici) {
    // Page numbers here count from 1, while QPdfDocument counts from 0, hence the "sayfa - 1"
    // below.
    const int ilk = yazici.printRange() == QPrinter::PageRange ? std::max(1, yazici.fromPage()) : 1;
    const int son = yazici.printRange() == QPrinter::PageRange ? std::min(belge.pageCount(), yazici.toPage())
                                                               : belge.pageCount();
    QPainter ressam;
    if (!ressam.begin(&yazici)) return QStringLiteral("Yazıcı başlatılamadı.");
    const QRectF alan = yazici.pageLayout().paintRectPixels(yazici.resolution());
    // A PDF point is 1/72 inch. At 1200 dpi the factor is 300 / 72, so an A4 page of 595 x 842
    // points renders at about 2479 x 3508 pixels.
    const double olcek = double(std::min(yazici.resolution(), enFazlaDpi)) / 72.0;
    for (int sayfa = ilk; sayfa <= son; ++sayfa) {
        // Beginning the painter already opens the first page.
        if (sayfa > ilk && !yazici.newPage()) return QStringLiteral("Sayfa yazıcıya gönderilemedi.");
        const QSizeF nokta = belge.pagePointSize(sayfa - 1);
        const QImage resim = belge.render(sayfa - 1, (nokta * olcek).toSize());
        if (resim.isNull()) return QStringLiteral("Sayfa hazırlanamadı.");
        QSizeF hedef = nokta;
        // The target is in the printer's own pixels, so drawImage stretches the capped image to
        // fill the area.
        hedef.scale(alan.size(), Qt::KeepAspectRatio);
        ressam.drawImage(QRectF(QPointF(0, 0), hedef), resim);
    }
    ressam.end();
    return std::nullopt;
}

}  // namespace

std::optional<QString> baskiyiBitir(const QByteArray& pdf, QPdfDocument& belge, QPrinter& yazici) {
    if (yazici.outputFormat() == QPrinter::PdfFormat && !yazici.outputFileName().isEmpty())
        return dosyayaYaz(pdf, yazici.outputFileName());
    return sayfalariBas(belge, yazici);
}

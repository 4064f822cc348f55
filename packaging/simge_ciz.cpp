/*
 * Loads an SVG, renders it onto an in-memory square and saves that as PNG, returning 2 for bad
 * arguments and 1 when reading or writing fails.
 */
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Draws the program's SVG icon as a square PNG of one size: simge_ciz SVG BOYUT PNG.
int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const QStringList argumanlar = uygulama.arguments();
    bool sayi = false;
    const int boyut = argumanlar.size() == 4 ? argumanlar[2].toInt(&sayi) : 0;
    if (!sayi || boyut <= 0) {
        std::fputs("kullanım: simge_ciz SVG BOYUT PNG\n", stderr);
        return 2;
    }
    QSvgRenderer svg(argumanlar[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "SVG okunamadı: %s\n", qPrintable(argumanlar[1]));
        return 1;
    }
    QImage resim(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this fill the areas the SVG leaves
    // unpainted would hold garbage.
    resim.fill(Qt::transparent);
    {
        // The inner scope destroys the painter, which ends painting on resim before it is
        // converted.
        QPainter ressam(&resim);
        svg.render(&ressam);
    }
    if (!resim.convertToFormat(QImage::Format_ARGB32).save(argumanlar[3], "PNG")) {
        std::fprintf(stderr, "PNG yazılamadı: %s\n", qPrintable(argumanlar[3]));
        return 1;
    }
    return 0;
}

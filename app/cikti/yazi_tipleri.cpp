#include "cikti/yazi_tipleri.h"

#include <QFile>
#include <QFontDatabase>

#include "veri/hata.h"

namespace {

// The font of one asset, as the font database knows it once the file is added.
QFont yaziTipiOku(const QString& varlik, QFont::Weight agirlik) {
    QFile dosya(QStringLiteral(":/") + varlik);
    if (!dosya.open(QIODevice::ReadOnly))
        throw VeriHatasi(QStringLiteral("Yazı tipi okunamadı: %1: %2").arg(varlik, dosya.errorString()));
    const int kimlik = QFontDatabase::addApplicationFontFromData(dosya.readAll());
    const QStringList aileler = QFontDatabase::applicationFontFamilies(kimlik);
    if (aileler.isEmpty())
        throw VeriHatasi(QStringLiteral("Yazı tipi okunamadı: %1: TrueType değil").arg(varlik));
    QFont yazi(aileler.front());
    yazi.setWeight(agirlik);
    return yazi;
}

}  // namespace

const YaziTipleri& YaziTipleri::yukle() {
    static const YaziTipleri tipler(
        yaziTipiOku(QStringLiteral("assets/fonts/Roboto-Regular.ttf"), QFont::Normal),
        yaziTipiOku(QStringLiteral("assets/fonts/Roboto-Bold.ttf"), QFont::Bold));
    return tipler;
}

QFont YaziTipleri::yazi(QFont yazi, double boyut) {
    yazi.setPointSizeF(boyut);
    yazi.setHintingPreference(QFont::PreferNoHinting);
    // Qt joins "fi" and "fl" into ligature glyphs, whose text in the file is "ﬁ" and "ﬂ": a search for
    // "Sınıflar" in a viewer would not find "Sınıﬂar". A letter spacing, even one of 100 %, which
    // moves no letter, makes it shape without ligatures and keeps the kerning.
    yazi.setLetterSpacing(QFont::PercentageSpacing, 100);
    return yazi;
}

#include "cikti/yazi_tipleri.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>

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

}  // namespace

/*
 * Tests the building blocks of the PDF pages: text, boxes, rows and tables. Some tests ask a block
 * directly for its height or natural width at a given width. The others put blocks into the body
 * of a page set, write one or more sets with belge, and read text, positions, page sizes or
 * colours back through PdfOkuyucu. Most expected page counts follow from block heights set against
 * the room that a4Yatay leaves.
 */
#include "cikti/pdf_bloklari.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cikti/pdf_belgesi.h"
#include "cikti/yazi_tipleri.h"
#include "pdf_okuyucu.h"

using namespace Qt::StringLiterals;

namespace {

YaziStili stil(double boyut = 10) { return YaziStili{YaziTipleri::yukle().normal(boyut)}; }

// Landscape A4 is 595.28 points high; the margins of 22 above and 18 below leave 555.28, from
// which header and footer still take their part. The tests choose block heights against this
// limit.
SayfaKumesi a4Yatay() {
    return SayfaKumesi{.boyut = QPageSize(QPageSize::A4),
                       .yon = QPageLayout::Landscape,
                       .kenar = QMarginsF(28, 22, 28, 18),
                       .ust = [](const SayfaBilgisi&) { return yazi(u"Üst bilgi"_s, stil(16)); },
                       .alt =
                           [](const SayfaBilgisi& s) {
                               // The page number and the total are handed in for each page, which
                               // is why the footer is a function and not a finished block.
                               return yazi(u"Sayfa %1 / %2"_s.arg(s.no).arg(s.toplam), stil(7), Yatay::sag);
                           }};
}

QByteArray belge(const std::vector<SayfaKumesi>& kumeler) {
    return pdfYaz({.baslik = u"Deneme"_s,
                   .yazar = u"Işık Lisesi"_s,
                   .olusturan = u"Tevrine"_s,
                   .tarih = QDateTime::currentDateTime()},
                  kumeler);
}

// The full stop after the number matters: without it a search for row 1 would also find row 10.
// The fixed height of 20 makes the number of pages predictable.
BlokPtr uzunTablo(int satirSayisi) {
    std::vector<std::vector<Hucre>> satirlar{
        {yazi(u"Başlık satırı"_s, stil()), yazi(u"İkinci sütun"_s, stil())}};
    for (int i = 1; i <= satirSayisi; ++i)
        satirlar.push_back({kutu(yazi(u"Satır %1."_s.arg(i), stil()), {.yukseklik = 20}), Hucre()});
    return tablo(TabloAyari{.sutunlar = {Genislik::sabit(120), Genislik::esnek()},
                            .cizgiler = TabloCizgileri::hepsi({0.6, Qt::gray}),
                            .basSatir = 1},
                 std::move(satirlar));
}

TEST(PdfBloklari, SayfadanUzunTabloBaslikSatiriniHerSayfadaTekrarlar) {
    // 60 rows of 20 points need 1200, and at most 27 fit in 555.28, so two pages cannot hold them.
    SayfaKumesi kume = a4Yatay();
    kume.govde = {yazi(u"Tablodan önce"_s, stil()), uzunTablo(60)};
    PdfOkuyucu pdf(belge({kume}));
    ASSERT_TRUE(pdf.okundu());
    ASSERT_EQ(pdf.sayfaSayisi(), 3);
    // The next row number to look for, carried over from page to page. A missing row stops it for
    // good, so it reaches 61 only when all 60 were found in order.
    int sonraki = 1;
    for (int s = 0; s < pdf.sayfaSayisi(); ++s) {
        EXPECT_TRUE(pdf.icerir(s, u"Başlık satırı"_s)) << s;
        EXPECT_TRUE(pdf.icerir(s, u"Üst bilgi"_s)) << s;
        // Every row once, in order, on the page where it fits.
        while (pdf.icerir(s, u"Satır %1."_s.arg(sonraki))) ++sonraki;
        EXPECT_GT(sonraki, 1) << s;
    }
    EXPECT_EQ(sonraki, 61);
    EXPECT_FALSE(pdf.icerir(1, u"Tablodan önce"_s));
}

TEST(PdfBloklari, SayfaNumaralariButunBelgeyiSayar) {
    // Two boxes of 400 points do not fit on one page, so the three take a page each. The portrait
    // set adds the fourth, and both sets must show the total of the whole document.
    SayfaKumesi uc = a4Yatay();
    for (int i = 0; i < 3; ++i)
        uc.govde.push_back(kutu(yazi(u"Blok %1"_s.arg(i), stil()), {.yukseklik = 400}));
    SayfaKumesi tek = a4Yatay();
    tek.yon = QPageLayout::Portrait;
    tek.govde = {yazi(u"Dikey sayfa"_s, stil())};
    PdfOkuyucu pdf(belge({uc, tek}));
    ASSERT_EQ(pdf.sayfaSayisi(), 4);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(pdf.icerir(s, u"Sayfa %1 / 4"_s.arg(s + 1))) << s;
    EXPECT_TRUE(pdf.icerir(2, u"Blok 2"_s));
    EXPECT_NEAR(pdf.boyut(0).width(), 841.89, 0.5);
    EXPECT_NEAR(pdf.boyut(0).height(), 595.28, 0.5);
    EXPECT_NEAR(pdf.boyut(3).width(), 595.28, 0.5);
    EXPECT_NEAR(pdf.boyut(3).height(), 841.89, 0.5);
}

// Together the boxes need 600 points, more than the page has. The second one moves on whole and is
// not split.
TEST(PdfBloklari, SigmayanBlokSonrakiSayfadaBaslar) {
    SayfaKumesi kume = a4Yatay();
    kume.govde = {kutu(yazi(u"Birinci"_s, stil()), {.yukseklik = 300}),
                  kutu(yazi(u"İkinci"_s, stil()), {.yukseklik = 300})};
    PdfOkuyucu pdf(belge({kume}));
    ASSERT_EQ(pdf.sayfaSayisi(), 2);
    EXPECT_FALSE(pdf.icerir(0, u"İkinci"_s));
    EXPECT_TRUE(pdf.icerir(1, u"İkinci"_s));
}

TEST(PdfBloklari, TasanYaziKesilirKucultulurYaDaSarilir) {
    const QString uzun = u"Türk Dili ve Edebiyatı Çalışmaları Şubesi"_s;
    // Measured at a width where the text fits on one line, as the yardstick for the three ways of
    // handling text that is too long.
    const double tekSatir = yazi(uzun, stil())->yukseklik(1000);
    // Cutting keeps the font, so the height stays exactly one line; the words that do not fit are
    // lost and an ellipsis takes their place.
    const BlokPtr kesik = yazi(uzun, stil(), Yatay::sol, Tasma::kes);
    EXPECT_DOUBLE_EQ(kesik->yukseklik(60), tekSatir);
    EXPECT_LE(kesik->dogalGenislik(60), 60);
    // Shrinking keeps all the words on one line by making the font smaller, which shows in the
    // lower height. The small tolerance below allows for rounding in the font size.
    const BlokPtr kucuk = yazi(uzun, stil(), Yatay::sol, Tasma::kucult);
    EXPECT_LT(kucuk->yukseklik(60), tekSatir);
    EXPECT_LE(kucuk->dogalGenislik(60), 60.01);
    const BlokPtr sarili = yazi(uzun, stil(), Yatay::sol, Tasma::sar);
    EXPECT_GE(sarili->yukseklik(60), 3 * tekSatir);
    EXPECT_DOUBLE_EQ(sarili->yukseklik(1000), tekSatir);
    // A line break is a new line in every mode.
    EXPECT_DOUBLE_EQ(yazi(u"08:30\n09:10"_s, stil())->yukseklik(1000), 2 * tekSatir);

    SayfaKumesi kume = a4Yatay();
    // The flexible column beside the cut text shows that it keeps to its 60 points and does not
    // push its neighbour away.
    kume.govde = {satir({{kesik, Genislik::sabit(60)}, {yazi(u"Yanında"_s, stil()), Genislik::esnek()}})};
    PdfOkuyucu pdf(belge({kume}));
    EXPECT_TRUE(pdf.icerir(0, u"…"_s));
    EXPECT_FALSE(pdf.icerir(0, u"Şubesi"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Yanında"_s));
}

// A wrapped line never begins or ends with the separator " · ": the words on both sides of it stay on
// one line, whatever width the text wraps at.
TEST(PdfBloklari, SarilanSatirAyiracylaBaslamazBitmez) {
    const QStringList ciftler = {u"Pazartesi · Bahçe"_s, u"Salı · Kantin"_s, u"Çarşamba · Giriş"_s,
                                 u"Perşembe · Otopark"_s, u"Cuma · Spor"_s};
    const QString metin = u"Nöbet: "_s + ciftler.join(u", "_s) + u" salonu"_s;
    std::vector<SayfaKumesi> kumeler;
    std::vector<int> genislikler;
    // Tries 41 widths, so that the line ends fall at many different places in the text. Each width
    // has its own page set, and the page count checked below keeps page s matched to
    // genislikler[s].
    for (int en = 90; en <= 330; en += 6) {
        SayfaKumesi kume = a4Yatay();
        kume.govde = {satir({{yazi(metin, stil(), Yatay::sol, Tasma::sar), Genislik::sabit(en)},
                             {nullptr, Genislik::esnek()}})};
        kumeler.push_back(std::move(kume));
        genislikler.push_back(en);
    }
    PdfOkuyucu pdf(belge(kumeler));
    ASSERT_EQ(pdf.sayfaSayisi(), static_cast<int>(kumeler.size()));
    const double satirBoyu = yazi(u"Ağ"_s, stil())->yukseklik(1000);
    for (int s = 0; s < pdf.sayfaSayisi(); ++s) {
        for (const QString& cift : ciftler) {
            const QRectF yer = pdf.yeri(s, cift);
            ASSERT_FALSE(yer.isEmpty()) << genislikler[s];
            // A pair broken over two lines would be about two line heights tall, so a limit of one
            // and a half tells the cases apart and leaves room for rounding.
            EXPECT_LT(yer.height(), 1.5 * satirBoyu) << genislikler[s] << " " << cift.toStdString();
        }
    }
}

// A flexible column takes whatever is left, so a row that has one is as wide as the space offered,
// here 500. Without it the row is only as wide as its columns together. The height is that of the
// tallest cell.
TEST(PdfBloklari, SatirGenislikleriSabitDogalVeEsnek) {
    const BlokPtr sabit = kutu(nullptr, {.genislik = 100, .yukseklik = 10});
    const BlokPtr ad = yazi(u"Ad"_s, stil());
    const BlokPtr s =
        satir({{sabit, Genislik::sabit(100)}, {ad, Genislik::dogal()}, {nullptr, Genislik::esnek()}});
    EXPECT_DOUBLE_EQ(s->dogalGenislik(500), 500);
    EXPECT_DOUBLE_EQ(satir({{sabit, Genislik::sabit(100)}, {ad, Genislik::dogal()}})->dogalGenislik(500),
                     100 + ad->dogalGenislik(500));
    EXPECT_DOUBLE_EQ(s->yukseklik(500), std::max(10.0, ad->yukseklik(500)));
}

}  // namespace

namespace {

// The table's lines and a cell's own line over them, read from the painted page.
TEST(PdfBloklari, TabloCizgileriVeHucreKenari) {
    const Cizgi kalin{2, QColor(0x3A, 0x43, 0x52)};
    std::vector<std::vector<Hucre>> satirlar{
        {kutu(nullptr, {.yukseklik = 40}),
         Hucre(kutu(nullptr, {.yukseklik = 40}), QColor(0xFB, 0xE3, 0xE1), {.sol = kalin})},
    };
    // No header is set, so the table begins right at the margins, at (100, 100). Its columns reach
    // from 100 to 200 and from 200 to 300 across, and the row is 40 high, so the points at y = 120
    // lie in the middle of the row.
    SayfaKumesi kume{.kenar = QMarginsF(100, 100, 100, 100)};
    kume.govde = {tablo(TabloAyari{.sutunlar = {Genislik::sabit(100), Genislik::sabit(100)},
                                   .cizgiler = {.ust = {4, Qt::red}, .yatay = {1, Qt::blue}}},
                        std::move(satirlar))};
    PdfOkuyucu pdf(belge({kume}));
    EXPECT_EQ(pdf.renk(0, {150, 100.5}), QColor(Qt::red));         // around: the top only
    EXPECT_EQ(pdf.renk(0, {100.2, 120}), QColor(Qt::white));       // no left line
    EXPECT_EQ(pdf.renk(0, {200.5, 120}), kalin.renk);              // the cell's own line
    EXPECT_EQ(pdf.renk(0, {250, 120}), QColor(0xFB, 0xE3, 0xE1));  // its fill
    EXPECT_EQ(pdf.renk(0, {150, 120}), QColor(Qt::white));
}

}  // namespace

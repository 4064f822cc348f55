// The overview sheets and the area table, read back from the finished PDF.
#include <gtest/gtest.h>

#include <tuple>

#include "cikti/cizici.h"
#include "cikti_yardimi.h"
#include "tema/renk_semasi.h"
#include "test_okulu.h"

using namespace Qt::StringLiterals;

namespace {

// `sayi` more classes without lessons, for sheets of many rows.
Okul kalabalikOkul(int sayi) {
    // The names run from 12-000 upwards, padded to three digits, so each is distinct and the last
    // row can be looked for: with 90 classes it is 12-089.
    Okul okul = kucukOkul();
    for (int i = 0; i < sayi; ++i)
        okul.siniflar.append(
            Sinif{.id = u"k%1"_s.arg(i), .ad = u"12-%1"_s.arg(i, 3, 10, QChar(u'0')), .duzey = 12});
    return okul;
}

// The short name serves as the full name too. The single block of one hour matches what yerlestir
// places, which is block 0 with length 1.
Ders ders(const QString& id, const QString& kisa, QStringList siniflar, QStringList ogretmenler) {
    return Ders{.id = id,
                .ad = kisa,
                .kisa = kisa,
                .siniflar = std::move(siniflar),
                .ogretmenler = std::move(ogretmenler),
                .bloklar = {1}};
}

// Day and hour count from zero: 4 and 7 mean Friday's eighth hour. The school must already have a
// program, because the optional is dereferenced unchecked.
void yerlestir(Okul& okul, const char* dersId, int gun, int saat) {
    okul.program->yerlesim.push_back(
        tevrine_motor::Yerlesim{.ders = dersId, .blok = 0, .gun = gun, .saat = saat, .uzunluk = 1});
}

TEST(CarsafSayfalari, KirkBesSaateKadarA4SonrasiA3) {
    // Days, hours, and the expected width and height in points. 5 × 9 = 45 hours still fit on
    // landscape A4, while 6 × 8 = 48 and 5 × 10 = 50 go to landscape A3.
    const std::vector<std::tuple<int, int, double, double>> durumlar = {
        {5, 8, 841.89, 595.28},
        {5, 9, 841.89, 595.28},
        {6, 8, 1190.55, 841.89},
        {5, 10, 1190.55, 841.89},
    };
    for (const auto& [gun, saat, en, boy] : durumlar) {
        Okul okul = kucukOkul();
        okul.gunSayisi = gun;
        okul.saatSayisi = saat;
        for (const CiktiTuru tur : {CiktiTuru::sinifCarsafi, CiktiTuru::ogretmenCarsafi}) {
            PdfOkuyucu pdf(cikti(okul, {.tur = tur}));
            ASSERT_EQ(pdf.sayfaSayisi(), 1) << gun << "x" << saat;
            EXPECT_NEAR(pdf.boyut(0).width(), en, 0.5) << gun << "x" << saat;
            EXPECT_NEAR(pdf.boyut(0).height(), boy, 0.5) << gun << "x" << saat;
            // A sheet of one page carries no page number.
            EXPECT_FALSE(pdf.icerir(0, u"Sayfa"_s));
        }
    }
}

TEST(CarsafSayfalari, SinifCarsafiSatirlariVeBasligi) {
    PdfOkuyucu pdf(cikti(kucukOkul(), {.tur = CiktiTuru::sinifCarsafi}));
    ASSERT_EQ(pdf.sayfaSayisi(), 1);
    EXPECT_TRUE(pdf.icerir(0, u"Işık Anadolu Lisesi Sınıf Çarşafı"_s));
    // Reading the page as running text joins neighbouring cells, and empty cells leave no trace,
    // so one phrase can check the order of a whole row.
    EXPECT_TRUE(pdf.icerir(0, u"Sınıf Pzt 1 2 3 4 5 6 7 8 Sal 1 2"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Cum 1 2 3 4 5 6 7 8"_s));
    EXPECT_FALSE(pdf.icerir(0, u"Cmt"_s));
    // In class order; the conflict at Monday's second hour shows only the first lesson.
    EXPECT_TRUE(pdf.icerir(0, u"9/A MAT MAT MAT MAT EKS"_s));
    EXPECT_TRUE(pdf.icerir(0, u"10-B BİL BİL"_s));
    // Sorting the names as plain text would put 10-B before 9-B, so this tells the school's class
    // order from an alphabetical one.
    EXPECT_LT(pdf.yeri(0, u"9-B"_s).top(), pdf.yeri(0, u"10-B"_s).top());
    EXPECT_FALSE(pdf.icerir(0, u"FİZ"_s));
}

// The conflict colour marks a mistake in the program and must survive printing without colours,
// while the ordinary lesson colours turn white.
TEST(CarsafSayfalari, CakismaHerRenkKipindeCakismaZemini) {
    for (const bool renkli : {true, false}) {
        PdfOkuyucu pdf(cikti(kucukOkul(), {.tur = CiktiTuru::sinifCarsafi, .renkli = renkli}));
        const QRectF ilk = pdf.yeri(0, u"MAT"_s);
        ASSERT_FALSE(ilk.isEmpty());
        const QRectF bil = pdf.yeri(0, u"BİL"_s);
        ASSERT_FALSE(bil.isEmpty());
        // The cell right of Monday's first hour holds the conflict.
        const double hucre = (841.89 - 44 - 40) / 40;
        // Three points above the top of the text the background is read and not a letter.
        const QPointF cakisma(ilk.center().x() + hucre, ilk.top() - 3);
        EXPECT_EQ(pdf.renk(0, cakisma), QColor(0xFB, 0xE3, 0xE1)) << renkli;
        EXPECT_EQ(pdf.renk(0, QPointF(bil.center().x(), bil.top() - 3)),
                  renkli ? dersRengi(u"BİL"_s) : QColor(Qt::white))
            << renkli;
    }
}

// A cell has room for one class: with several it shows the first one listed and a plus sign, here
// s3 as 9-B+. A class that no longer exists becomes a question mark. Hour 7 is placed before hour
// 6, yet the row reads in hour order.
TEST(CarsafSayfalari, OgretmenCarsafiIlkSinifVeArti) {
    Okul okul = kucukOkul();
    okul.dersler.append(ders(u"d5"_s, u"ORT"_s, {u"s3"_s, u"s1"_s, u"s2"_s}, {u"o2"_s}));
    okul.dersler.append(ders(u"d6"_s, u"YOK"_s, {u"s-silinmis"_s}, {u"o2"_s}));
    yerlestir(okul, "d5", 4, 7);
    yerlestir(okul, "d6", 4, 6);
    PdfOkuyucu pdf(cikti(okul, {.tur = CiktiTuru::ogretmenCarsafi}));
    ASSERT_EQ(pdf.sayfaSayisi(), 1);
    EXPECT_TRUE(pdf.icerir(0, u"Öğretmen Çarşafı"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Öğretmen Pzt 1 2"_s));
    EXPECT_TRUE(pdf.icerir(0, u"A. Demir 9/A 9/A 9/A 9/A 10-B 10-B Ş. Ünal 9/A 10-B 10-B ? 9-B+"_s));
}

TEST(CarsafSayfalari, UzunCarsafSayfalaraAkarBaslikYinelenir) {
    PdfOkuyucu pdf(cikti(kalabalikOkul(90), {.tur = CiktiTuru::sinifCarsafi}));
    // The many rows do not move the sheet to larger paper; its size follows the hours of the week,
    // and the rows run on over A4 pages.
    ASSERT_EQ(pdf.sayfaSayisi(), 3);
    for (int i = 0; i < 3; ++i) {
        a4Yatay(pdf, i);
        EXPECT_TRUE(pdf.icerir(i, u"Sınıf Çarşafı"_s)) << i;
        EXPECT_TRUE(pdf.icerir(i, u"Sınıf Pzt 1 2 3"_s)) << i;
        EXPECT_TRUE(pdf.icerir(i, u"Sayfa %1 / 3"_s.arg(i + 1))) << i;
    }
    EXPECT_TRUE(pdf.icerir(0, u"9/A"_s));
    EXPECT_TRUE(pdf.icerir(2, u"12-089"_s));
}

// Zeki Alp belongs to the area because the branch is compared without outer spaces and letter
// case, but Berk Su does not, as s is not taken for ş. Can Er gets in by teaching only 10-B. Ali
// Demir and Şule Ünal teach 10-B too, but also 9/A, and stay out.
TEST(CarsafSayfalari, AlanTablosuYalnizAlaninSiniflariVeOgretmenleri) {
    Okul okul = kucukOkul();
    okul.ogretmenler.append(
        Ogretmen{.id = u"o3"_s, .ad = u"Zeki Alp"_s, .brans = u"  BİLİŞİM TEKNOLOJİLERİ "_s});
    okul.ogretmenler.append(Ogretmen{.id = u"o4"_s, .ad = u"Can Er"_s, .brans = u"Fizik"_s});
    okul.ogretmenler.append(Ogretmen{.id = u"o5"_s, .ad = u"Berk Su"_s, .brans = u"Bilisim Teknolojileri"_s});
    okul.dersler.append(ders(u"d5"_s, u"AĞ"_s, {u"s2"_s}, {u"o4"_s}));
    yerlestir(okul, "d5", 4, 0);
    PdfOkuyucu pdf(cikti(okul, {.tur = CiktiTuru::alanTablosu, .hedef = u"BT"_s}));
    ASSERT_EQ(pdf.sayfaSayisi(), 2);
    EXPECT_TRUE(pdf.icerir(0, u"Bilişim Teknolojileri — Sınıflar"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Sınıf Pzt"_s));
    EXPECT_TRUE(pdf.icerir(0, u"10-B BİL BİL AĞ"_s));
    EXPECT_FALSE(pdf.icerir(0, u"9/A"_s));
    EXPECT_FALSE(pdf.icerir(0, u"9-B"_s));
    // By the branch (lessons or none), or by teaching only the area's classes; in name order.
    EXPECT_TRUE(pdf.icerir(1, u"Bilişim Teknolojileri — Öğretmenler"_s));
    EXPECT_TRUE(pdf.icerir(1, u"Öğretmen Pzt"_s));
    // Can stands before Zeki although Alp comes before Er, so the order goes by the full name and
    // not by the surname. Zeki Alp's row is empty and still printed.
    EXPECT_TRUE(pdf.icerir(1, u"C. Er 10-B Z. Alp"_s));
    for (const QString& disarida : {u"A. Demir"_s, u"Ş. Ünal"_s, u"B. Su"_s})
        EXPECT_FALSE(pdf.icerir(1, disarida)) << disarida.toStdString();
}

TEST(CarsafSayfalari, AlanOgretmenleri) {
    Okul okul = kucukOkul();
    okul.alanlar.append(Alan{u"BOS"_s, QString()});
    okul.ogretmenler.append(Ogretmen{.id = u"o3"_s, .ad = u"Ece Işık"_s, .brans = u"  "_s});
    const auto adlar = [&](const QString& kod) {
        QStringList sonuc;
        for (const Ogretmen& o : alanOgretmenleri(okul, kod)) sonuc << o.ad;
        return sonuc;
    };
    // An area without a name takes the teachers without a branch; its classes are none.
    EXPECT_EQ(adlar(u"BOS"_s), (QStringList{u"Ece Işık"_s, u"Şule Ünal"_s}));
    // An unknown code gives an empty list, and does not fall back to the teachers without a
    // branch.
    EXPECT_EQ(adlar(u"YOK"_s), QStringList());
}

// An area that exists but has no classes still gets its titled table, and the check on the end of
// the text shows that no row follows the header. With no teachers either, the second page is left
// out.
TEST(CarsafSayfalari, SinifsizAlanYalnizBaslikSatiri) {
    Okul okul = kucukOkul();
    okul.alanlar.append(Alan{u"EL"_s, u"Elektrik"_s});
    PdfOkuyucu pdf(cikti(okul, {.tur = CiktiTuru::alanTablosu, .hedef = u"EL"_s}));
    ASSERT_EQ(pdf.sayfaSayisi(), 1);
    EXPECT_TRUE(pdf.icerir(0, u"Elektrik — Sınıflar"_s));
    EXPECT_TRUE(pdf.metin(0).endsWith(PdfOkuyucu::duz(
        u"Sınıf Pzt 1 2 3 4 5 6 7 8 Sal 1 2 3 4 5 6 7 8 Çar 1 2 3 4 5 6 7 8 Per 1 2 3 4 5 6 7 8 Cum 1 2 3 4 5 6 7 8"_s)))
        << pdf.metin(0).toStdString();

    // An unknown area and a missing one are handled alike: a single page that says there is
    // nothing to print, not an empty document.
    for (const std::optional<QString>& hedef : {std::optional<QString>(u"XX"_s), std::optional<QString>()}) {
        PdfOkuyucu yok(cikti(okul, {.tur = CiktiTuru::alanTablosu, .hedef = hedef}));
        ASSERT_EQ(yok.sayfaSayisi(), 1);
        EXPECT_EQ(yok.metin(0), PdfOkuyucu::duz(u"Yazdırılacak bir şey yok."_s));
    }
}

}  // namespace

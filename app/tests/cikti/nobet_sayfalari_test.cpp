// The duty roster pages, read back from the finished PDF.
#include <gtest/gtest.h>

#include "cikti_yardimi.h"
#include "test_okulu.h"
#include "veri/anahtarlar.h"
#include "veri/nobet_denetimi.h"

using namespace Qt::StringLiterals;

namespace {

const CiktiIstegi nobetIstegi{.tur = CiktiTuru::nobetTevrinesi};

TEST(NobetSayfalari, YerYoksaYazdirilacakBirSeyYok) {
    Okul okul = kucukOkul();
    // Comparing the whole page text afterwards shows that title, table and signature are left out
    // too.
    okul.nobetYerleri.clear();
    PdfOkuyucu pdf(cikti(okul, nobetIstegi));
    ASSERT_EQ(pdf.sayfaSayisi(), 1);
    EXPECT_EQ(pdf.metin(0), PdfOkuyucu::duz(u"Yazdırılacak bir şey yok."_s));
}

TEST(NobetSayfalari, BloksuzOkulTekSayfaGunlerVeYerler) {
    Okul okul = kucukOkul();
    okul.nobetYerleri.append(NobetYeri{.id = u"n2"_s, .ad = u"Kantin"_s, .kisi = 2});
    // The key joins the day, counted from zero, and the post: 2#n2 is Wednesday in the Kantin.
    // Three teachers stand on a post meant for two, and all are printed in stored order, the
    // deleted one as a question mark.
    okul.nobet[u"2#n2"_s] = {u"o2"_s, u"o-silinmis"_s, u"o1"_s};
    PdfOkuyucu pdf(cikti(okul, nobetIstegi));
    ASSERT_EQ(pdf.sayfaSayisi(), 1);
    a4Yatay(pdf, 0);
    EXPECT_TRUE(pdf.icerir(0,
                           u"Işık Anadolu Lisesi Nöbet Tevrinesi Nöbet, ilk dersten önce başlar ve son "
                           u"dersten sonra sona erer."_s));
    // Without blocks the title has no dash and no block name after it.
    EXPECT_FALSE(pdf.icerir(0, u"Nöbet Tevrinesi —"_s));
    EXPECT_TRUE(pdf.icerir(0,
                           u"Gün Bahçe Kantin Pazartesi Ali Demir Salı Çarşamba Şule Ünal ? Ali Demir "
                           u"Perşembe Cuma"_s));
    EXPECT_FALSE(pdf.icerir(0, u"Cumartesi"_s));
    EXPECT_TRUE(pdf.icerir(0, u"Okul Müdürü Ayşe Çelik İmza"_s));
    EXPECT_FALSE(pdf.icerir(0, u"Sayfa"_s));
}

// Pages follow the order of the blocks and not of the posts, so A Blok comes first although Bahçe,
// in B Blok, is the first post. A block without posts gets no page. Posts with no block or a
// deleted one are gathered on a last page, so none is lost.
TEST(NobetSayfalari, BlokBasinaBirSayfaKalanlarDigerYerler) {
    Okul okul = kucukOkul();
    okul.nobetBloklari = {NobetBlogu{u"b1"_s, u"A Blok"_s}, NobetBlogu{u"b2"_s, u"Boş Blok"_s},
                          NobetBlogu{u"b3"_s, u"B Blok"_s}};
    okul.nobetYerleri = {
        NobetYeri{.id = u"n1"_s, .ad = u"Bahçe"_s, .blok = u"b3"_s},
        NobetYeri{.id = u"n2"_s, .ad = u"Giriş"_s, .blok = u"b1"_s},
        NobetYeri{.id = u"n3"_s, .ad = u"Koridor"_s, .blok = u"b-silinmis"_s},
        NobetYeri{.id = u"n4"_s, .ad = u"Kantin"_s},
    };
    PdfOkuyucu pdf(cikti(okul, nobetIstegi));
    ASSERT_EQ(pdf.sayfaSayisi(), 3);
    const std::vector<std::pair<QString, QString>> beklenen = {
        {u"Nöbet Tevrinesi — A Blok"_s, u"Gün Giriş Pazartesi"_s},
        {u"Nöbet Tevrinesi — B Blok"_s, u"Gün Bahçe Pazartesi Ali Demir"_s},
        {u"Nöbet Tevrinesi — Diğer yerler"_s, u"Gün Koridor Kantin Pazartesi"_s},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pdf.icerir(i, beklenen[std::size_t(i)].first)) << i;
        EXPECT_TRUE(pdf.icerir(i, beklenen[std::size_t(i)].second)) << pdf.metin(i).toStdString();
        EXPECT_TRUE(pdf.icerir(i, u"Okul Müdürü"_s)) << i;
    }
    EXPECT_FALSE(pdf.metinler().join(QString()).contains(u"Boş Blok"_s));
}

// The distance between two days' rows.
double satirYuksekligi(int gunSayisi, int kisi) {
    // Measures between the tops of two neighbouring day names, which equals the row height as long
    // as both rows are equally high and place the name alike.
    Okul okul = kucukOkul();
    okul.gunSayisi = gunSayisi;
    okul.nobetYerleri[0].kisi = kisi;
    PdfOkuyucu pdf(cikti(okul, nobetIstegi));
    return pdf.yeri(0, u"Çarşamba"_s).top() - pdf.yeri(0, u"Salı"_s).top();
}

TEST(NobetSayfalari, SatirYuksekligiGunVeKisiSayisindan) {
    // Days, teachers per post and the expected height. The values fit the smaller of 70 and 380
    // divided by the days: 380 / 5 is 76, so 70 holds, while 380 / 6 gives 63.33. The number of
    // teachers does not change them.
    const std::vector<std::tuple<int, int, double>> durumlar = {
        {5, 1, 70},
        {5, 6, 70},
        {6, 1, 380.0 / 6},
        {6, 4, 380.0 / 6},
    };
    for (const auto& [gun, kisi, yukseklik] : durumlar)
        EXPECT_NEAR(satirYuksekligi(gun, kisi), yukseklik, 0.6) << gun << " gün, " << kisi << " kişi";
}

// A school of `gunSayisi` days whose one post holds `kisi` teachers with names of their own every day.
Okul kalabalikNobet(int gunSayisi, int kisi) {
    Okul okul = kucukOkul();
    okul.gunSayisi = gunSayisi;
    // The second post stays empty, so the crowded column does not have the page width to itself.
    okul.nobetYerleri = {NobetYeri{.id = u"n1"_s, .ad = u"Bahçe"_s, .kisi = kisi},
                         NobetYeri{.id = u"n2"_s, .ad = u"Kantin"_s}};
    // The small school's own duties must go first, or its teachers would appear among the
    // generated ones.
    okul.nobet.temizle();
    for (int gun = 0; gun < gunSayisi; ++gun) {
        QStringList ids;
        for (int i = 0; i < kisi; ++i) {
            const QString id = u"k%1-%2"_s.arg(gun).arg(i);
            // The name has no space at which it could wrap and is different for every day and
            // place, so a search finds exactly the cell meant. This holds for up to ten teachers;
            // beyond that Nöbetçi0x1 would also match Nöbetçi0x10.
            okul.ogretmenler.append(Ogretmen{.id = id, .ad = u"Nöbetçi%1x%2"_s.arg(gun).arg(i)});
            ids << id;
        }
        okul.nobet[nobetAnahtari(gun, u"n1"_s)] = ids;
    }
    return okul;
}

// Six days of posts that need five or six teachers: the table and the principal's signature share one
// page, and every name stands between its cell's lines.
TEST(NobetSayfalari, KalabalikYerlerImzaylaTekSayfadaAdlarHucrede) {
    const std::vector<std::pair<int, int>> durumlar = {{6, 5}, {6, 6}, {5, 6}};
    for (const auto& [gunSayisi, kisi] : durumlar) {
        SCOPED_TRACE(std::to_string(gunSayisi) + " gün, " + std::to_string(kisi) + " kişi");
        PdfOkuyucu pdf(cikti(kalabalikNobet(gunSayisi, kisi), nobetIstegi));
        ASSERT_EQ(pdf.sayfaSayisi(), 1);
        EXPECT_TRUE(pdf.icerir(0, u"Okul Müdürü Ayşe Çelik İmza"_s));
        const QRectF imza = pdf.yeri(0, u"İmza"_s);
        // The signature has to end above the lowest 18 points of the landscape A4 page.
        EXPECT_LE(imza.bottom(), 595.28 - 18);

        // The distance between the centres of two day names is taken as the row height. Each day's
        // cell then reaches half of it up and down from its own name: with 70 points, 35 each way.
        // This relies on rows of equal height with the day name centred.
        const double r = pdf.yeri(0, u"Salı"_s).center().y() - pdf.yeri(0, u"Pazartesi"_s).center().y();
        EXPECT_LE(r, 70.1);
        for (int gun = 0; gun < gunSayisi; ++gun) {
            const double orta = pdf.yeri(0, gunAdi(gun)).center().y();
            // The names stand below one another in order, so checking the first and the last
            // covers those between.
            const QRectF ilk = pdf.yeri(0, u"Nöbetçi%1x0"_s.arg(gun));
            const QRectF son = pdf.yeri(0, u"Nöbetçi%1x%2"_s.arg(gun).arg(kisi - 1));
            ASSERT_FALSE(ilk.isEmpty()) << gun;
            ASSERT_FALSE(son.isEmpty()) << gun;
            EXPECT_GE(ilk.top(), orta - r / 2) << gunAdi(gun).toStdString();
            EXPECT_LE(son.bottom(), orta + r / 2) << gunAdi(gun).toStdString();
        }
        // The signature must begin below the lower edge of the last day's row, or it would run
        // into the table.
        EXPECT_GT(imza.top(), pdf.yeri(0, gunAdi(gunSayisi - 1)).center().y() + r / 2);
    }
}

// The line for the name keeps its height when the name is empty, leaving room to write it by hand;
// otherwise the word below it would move up.
TEST(NobetSayfalari, BosMudurAdiImzaBlogunuKorur) {
    Okul bos = kucukOkul();
    bos.mudur.clear();
    PdfOkuyucu dolu(cikti(kucukOkul(), nobetIstegi)), bosMudur(cikti(bos, nobetIstegi));
    const QRectF a = dolu.yeri(0, u"İmza"_s), b = bosMudur.yeri(0, u"İmza"_s);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(a.top(), b.top(), 0.1);
    EXPECT_NEAR(dolu.yeri(0, u"Okul Müdürü"_s).top(), bosMudur.yeri(0, u"Okul Müdürü"_s).top(), 0.1);
}

}  // namespace

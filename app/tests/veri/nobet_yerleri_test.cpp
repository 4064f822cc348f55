#include "veri/nobet_yerleri.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using ::testing::ElementsAreArray;

namespace {

constexpr qint64 enBuyuk = std::numeric_limits<qint64>::max();

struct Sira {
    const char16_t* ad;
    qint64 sira;
};

class NobetYeriSirasi : public ::testing::TestWithParam<Sira> {};

TEST_P(NobetYeriSirasi, AdaGoreKatSirasi) {
    EXPECT_EQ(nobetYeriSirasi(QString::fromUtf16(GetParam().ad)), GetParam().sira);
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, NobetYeriSirasi,
    ::testing::Values(Sira{u"Ana Giriş", 0}, Sira{u"GİRİŞ KAPISI", 0}, Sira{u"Bodrum kat", 1},
                      Sira{u"Zemin kat", 2}, Sira{u"2. kat", 12}, Sira{u"2.kat", 12},
                      Sira{u"2 . Kat koridoru", 12}, Sira{u"10 kat", 20}, Sira{u"kat 3", 13},
                      Sira{u"KAT3", 13}, Sira{u"B Blok 1. kat", 11}, Sira{u"Çatı", 500}, Sira{u"TERAS", 500},
                      Sira{u"Bahçe", 1000}, Sira{u"İkinci kat", 1000}, Sira{u"", 1000},
                      Sira{u"Giriş 2. kat", 0}, Sira{u"3. kat terası", 13}, Sira{u"985. kat", 995},
                      Sira{u"990. kat", 1000}, Sira{u"9223372036854775797. kat", enBuyuk},
                      Sira{u"9223372036854775798. kat", enBuyuk},
                      Sira{u"99999999999999999999999. kat", enBuyuk}));

NobetYeri yer(const char16_t* ad, std::optional<QString> blok = std::nullopt) {
    return NobetYeri{.id = QString::fromUtf16(ad), .ad = QString::fromUtf16(ad), .blok = blok};
}

QStringList adlar(const QList<NobetYeri>& yerler) {
    QStringList sonuc;
    for (const NobetYeri& y : yerler) sonuc << y.ad;
    return sonuc;
}

TEST(KatlarSirali, HerBlokAyriVeSirasizYerlerSayilmaz) {
    EXPECT_TRUE(katlarSirali({}));
    EXPECT_TRUE(katlarSirali({yer(u"Giriş"), yer(u"Bahçe"), yer(u"Zemin"), yer(u"Kantin"), yer(u"2. kat")}));
    EXPECT_FALSE(katlarSirali({yer(u"Zemin"), yer(u"Bahçe"), yer(u"Giriş")}));
    EXPECT_TRUE(katlarSirali({yer(u"2. kat", u"a"_s), yer(u"Giriş", u"b"_s), yer(u"3. kat", u"a"_s)}));
    EXPECT_FALSE(katlarSirali({yer(u"2. kat", u"a"_s), yer(u"Giriş", u"b"_s), yer(u"1. kat", u"a"_s)}));
    EXPECT_TRUE(katlarSirali({yer(u"1. kat"), yer(u"1. kat koridor")}));
}

TEST(KatlariSirala, SirasizYerYerindeKalirKatlilarKendiYerlerindeSiralanir) {
    QList<NobetYeri> yerler = {yer(u"Bodrum", u"a"_s), yer(u"2. kat", u"a"_s), yer(u"Bahçe", u"a"_s),
                               yer(u"Giriş", u"a"_s)};
    katlariSirala(yerler);
    EXPECT_THAT(adlar(yerler), ElementsAreArray({u"Giriş"_s, u"Bodrum"_s, u"Bahçe"_s, u"2. kat"_s}));
    EXPECT_TRUE(katlarSirali(yerler));
}

TEST(KatlariSirala, BloklarKarismazEsitlerSirasiniKorur) {
    QList<NobetYeri> yerler = {yer(u"3. kat", u"a"_s),     yer(u"Çatı"),
                               yer(u"1. kat sol", u"a"_s), yer(u"Giriş"),
                               yer(u"1. kat sağ", u"a"_s), yer(u"Kantin", u"a"_s)};
    katlariSirala(yerler);
    EXPECT_THAT(adlar(yerler), ElementsAreArray({u"1. kat sol"_s, u"Giriş"_s, u"1. kat sağ"_s, u"Çatı"_s,
                                                 u"3. kat"_s, u"Kantin"_s}));
}

struct Ekleme {
    const char* durum;
    QList<NobetYeri> once;
    NobetYeri yeni;
    QStringList sonra;
};

class NobetYeriEkle : public ::testing::TestWithParam<Ekleme> {};

TEST_P(NobetYeriEkle, KatYerineEklenir) {
    QList<NobetYeri> yerler = GetParam().once;
    nobetYeriEkle(yerler, GetParam().yeni);
    EXPECT_EQ(adlar(yerler), GetParam().sonra) << GetParam().durum;
}

const QString a = u"a"_s;  // two blocks
const QString b = u"b"_s;

INSTANTIATE_TEST_SUITE_P(
    Tablo, NobetYeriEkle,
    ::testing::Values(Ekleme{"arada",
                             {yer(u"Giriş", a), yer(u"2. kat", a)},
                             yer(u"1. kat", a),
                             {u"Giriş"_s, u"1. kat"_s, u"2. kat"_s}},
                      Ekleme{"sirasiz blok sonuna",
                             {yer(u"Giriş", a), yer(u"Kantin", b), yer(u"2. kat", a), yer(u"Bahçe", b)},
                             yer(u"Otopark", a),
                             {u"Giriş"_s, u"Kantin"_s, u"2. kat"_s, u"Otopark"_s, u"Bahçe"_s}},
                      Ekleme{"bos blok sona",
                             {yer(u"Giriş", a), yer(u"Bahçe")},
                             yer(u"Zemin", b),
                             {u"Giriş"_s, u"Bahçe"_s, u"Zemin"_s}},
                      Ekleme{"bos liste", {}, yer(u"Giriş"), {u"Giriş"_s}},
                      Ekleme{"esit siradan sonra",
                             {yer(u"1. kat sol"), yer(u"2. kat")},
                             yer(u"1. kat sağ"),
                             {u"1. kat sol"_s, u"1. kat sağ"_s, u"2. kat"_s}},
                      Ekleme{"en alt ilk katlidan once",
                             {yer(u"Bahçe"), yer(u"Bodrum"), yer(u"Çatı")},
                             yer(u"Giriş"),
                             {u"Bahçe"_s, u"Giriş"_s, u"Bodrum"_s, u"Çatı"_s}},
                      Ekleme{"katlisi yok ilk yerden once",
                             {yer(u"Kantin", b), yer(u"Bahçe", a), yer(u"Otopark", a)},
                             yer(u"Çatı", a),
                             {u"Kantin"_s, u"Çatı"_s, u"Bahçe"_s, u"Otopark"_s}},
                      Ekleme{"sira ustu kat kaybolmaz",
                             {yer(u"Giriş"), yer(u"Bahçe")},
                             yer(u"1500. kat"),
                             {u"Giriş"_s, u"Bahçe"_s, u"1500. kat"_s}},
                      Ekleme{"sigmayan kat kaybolmaz",
                             {yer(u"Giriş", a), yer(u"Kantin", b)},
                             yer(u"99999999999999999999. kat", a),
                             {u"Giriş"_s, u"99999999999999999999. kat"_s, u"Kantin"_s}}));

}  // namespace

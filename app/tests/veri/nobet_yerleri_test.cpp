/*
 * Checks how duty places are kept in floor order, from the rank read out of a place's name up to
 * the school-wide edits built on it. The rank decides whether a list is in order, how it is sorted
 * and where a new place is inserted, each time within one block. The last tests edit a whole
 * school: they write places, add and remove blocks and delete a place together with its duty cells
 * and requests. Places are compared by name, so every expected list reads as the order on screen.
 */
#include "veri/nobet_yerleri.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "veri/anahtarlar.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAreArray;

namespace {

// The highest rank a floor can get; a floor number too large for the type ends here instead of
// wrapping around to a low rank.
constexpr qint64 enBuyuk = std::numeric_limits<qint64>::max();

struct Sira {
    const char16_t* ad;
    qint64 sira;
};

class NobetYeriSirasi : public ::testing::TestWithParam<Sira> {};

TEST_P(NobetYeriSirasi, AdaGoreKatSirasi) {
    EXPECT_EQ(nobetYeriSirasi(QString::fromUtf16(GetParam().ad)), GetParam().sira);
}

// An entrance ranks 0, a basement 1, the ground floor 2, a numbered floor its number plus 10, a
// roof or terrace 500 and any other name here 1000. An entrance beats a number ("Giriş 2. kat" is
// 0), while a number beats a terrace ("3. kat terası" is 13). Floor 990 also reaches 1000, the
// value of a name without a floor. At the top, 9223372036854775797 + 10 is exactly the maximum;
// one floor more would overflow and is held there.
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

// The name doubles as the id, so the places of one list need different names here.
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
    // The ranks are 0, 1000, 2, 1000 and 12; with the two places without a floor skipped, 0, 2, 12
    // rises.
    EXPECT_TRUE(katlarSirali({yer(u"Giriş"), yer(u"Bahçe"), yer(u"Zemin"), yer(u"Kantin"), yer(u"2. kat")}));
    EXPECT_FALSE(katlarSirali({yer(u"Zemin"), yer(u"Bahçe"), yer(u"Giriş")}));
    // Block a holds 12 then 13 and block b only 0. Read as one list, 12, 0, 13 would count as out
    // of order.
    EXPECT_TRUE(katlarSirali({yer(u"2. kat", u"a"_s), yer(u"Giriş", u"b"_s), yer(u"3. kat", u"a"_s)}));
    EXPECT_FALSE(katlarSirali({yer(u"2. kat", u"a"_s), yer(u"Giriş", u"b"_s), yer(u"1. kat", u"a"_s)}));
    // Both names rank 11; equal neighbours are in order.
    EXPECT_TRUE(katlarSirali({yer(u"1. kat"), yer(u"1. kat koridor")}));
}

TEST(KatlariSirala, SirasizYerYerindeKalirKatlilarKendiYerlerindeSiralanir) {
    QList<NobetYeri> yerler = {yer(u"Bodrum", u"a"_s), yer(u"2. kat", u"a"_s), yer(u"Bahçe", u"a"_s),
                               yer(u"Giriş", u"a"_s)};
    // The places with a floor sit at positions 0, 1 and 3 with ranks 1, 12 and 0. Sorted to 0, 1,
    // 12 they fill the same three positions, and the garden stays at position 2.
    katlariSirala(yerler);
    EXPECT_THAT(adlar(yerler), ElementsAreArray({u"Giriş"_s, u"Bodrum"_s, u"Bahçe"_s, u"2. kat"_s}));
    EXPECT_TRUE(katlarSirali(yerler));
}

TEST(KatlariSirala, BloklarKarismazEsitlerSirasiniKorur) {
    QList<NobetYeri> yerler = {yer(u"3. kat", u"a"_s),     yer(u"Çatı"),
                               yer(u"1. kat sol", u"a"_s), yer(u"Giriş"),
                               yer(u"1. kat sağ", u"a"_s), yer(u"Kantin", u"a"_s)};
    // Block a owns positions 0, 2 and 4 with ranks 13, 11, 11, and the places without a block own
    // 1 and 3 with ranks 500 and 0. Each group is sorted into its own positions. The sort has to
    // be stable, or the two first-floor places could swap.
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
    // A copy, because the parameter is const and the insertion changes the list in place.
    QList<NobetYeri> yerler = GetParam().once;
    nobetYeriEkle(yerler, GetParam().yeni);
    EXPECT_EQ(adlar(yerler), GetParam().sonra) << GetParam().durum;
}

const QString a = u"a"_s;  // two blocks
const QString b = u"b"_s;

// A place with a floor goes after the last one of equal or lower rank in its block: 11 lands
// between 0 and 12, and a second 11 after the first. If it is the lowest, it goes before the first
// place with a floor, and in a block without floors before the block's first place. A place
// without a floor goes after the last place of its block, not of the list. A block that has no
// places yet starts at the end of the list.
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

Okul yerliOkul(QList<NobetYeri> yerler, QList<NobetBlogu> bloklar = {}) {
    Okul okul;
    okul.nobetYerleri = std::move(yerler);
    okul.nobetBloklari = std::move(bloklar);
    return okul;
}

TEST(NobetYerleriniYaz, YeniYerlerKatSirasinaGirer) {
    Okul okul = yerliOkul({yer(u"Kantin")});
    // The result is the same as inserting one by one: the ground floor goes before the canteen,
    // which has no floor, then floor 1 after it, the entrance before both, and the garden at the
    // end.
    nobetYerleriniYaz(okul, {yer(u"Zemin kat"), yer(u"1. kat"), yer(u"Giriş"), yer(u"Bahçe")});
    EXPECT_THAT(adlar(okul.nobetYerleri),
                ElementsAreArray({u"Giriş"_s, u"Zemin kat"_s, u"1. kat"_s, u"Kantin"_s, u"Bahçe"_s}));
}

TEST(NobetYerleriniYaz, AyniBloktaDuzenlenenYerindeKalirBlokDegisinceKatinaGider) {
    Okul okul = yerliOkul({yer(u"Giriş", a), yer(u"Kantin", a), yer(u"Zemin", b), yer(u"2. kat", b)});
    // An edited copy that keeps its id "Kantin" while its name changes; the id is what ties it to
    // the stored place.
    NobetYeri kantin = okul.nobetYerleri[1];
    kantin.ad = u"1. kat"_s;  // a floor name, but the block stays: the place stays
    kantin.kisi = 3;
    nobetYerleriniYaz(okul, {kantin});
    EXPECT_THAT(adlar(okul.nobetYerleri),
                ElementsAreArray({u"Giriş"_s, u"1. kat"_s, u"Zemin"_s, u"2. kat"_s}));
    EXPECT_EQ(okul.nobetYerleri[1], kantin);

    // With the block changed, the place leaves its position and is ranked anew in block b: 11 goes
    // between the ground floor at 2 and the second floor at 12.
    kantin.blok = b;
    nobetYerleriniYaz(okul, {kantin});
    EXPECT_THAT(adlar(okul.nobetYerleri),
                ElementsAreArray({u"Giriş"_s, u"Zemin"_s, u"1. kat"_s, u"2. kat"_s}));
    EXPECT_EQ(okul.nobetYerleri[2].blok, std::optional(b));
}

TEST(NobetYerleriniYaz, ArtikOlmayanYerYeniYerGibiEklenir) {
    Okul okul = yerliOkul({yer(u"Giriş"), yer(u"Bahçe")});
    // No stored place has this id, as when a place was deleted while its form was open, so it is
    // inserted by rank instead of being dropped.
    nobetYerleriniYaz(okul, {NobetYeri{.id = u"silinmis"_s, .ad = u"Zemin"_s}});
    EXPECT_THAT(adlar(okul.nobetYerleri), ElementsAreArray({u"Giriş"_s, u"Zemin"_s, u"Bahçe"_s}));
}

TEST(NobetBloguEkle, IlkBlokButunYerleriAlirSonrakilerAlmaz) {
    Okul okul = yerliOkul({yer(u"Giriş"), yer(u"Bahçe")});
    // The school has no block yet, so its existing places all move into this first one; a second
    // block must leave them where they are.
    nobetBloguEkle(okul, NobetBlogu{.id = a, .ad = u"A Blok"_s});
    for (const NobetYeri& y : okul.nobetYerleri) EXPECT_EQ(y.blok, std::optional(a)) << y.ad.toStdString();
    nobetBloguEkle(okul, NobetBlogu{.id = b, .ad = u"B Blok"_s});
    for (const NobetYeri& y : okul.nobetYerleri) EXPECT_EQ(y.blok, std::optional(a)) << y.ad.toStdString();
    ASSERT_EQ(okul.nobetBloklari.size(), 2);
    EXPECT_EQ(okul.nobetBloklari.last().ad, u"B Blok"_s);
}

TEST(NobetBloguKaldir, YerlerKalirSonBloklaHicbirYerBlokAnmaz) {
    // The third place names a block that does not exist. Removing one of two blocks leaves this
    // stray id alone, but removing the last block clears it too.
    Okul okul = yerliOkul({yer(u"Giriş", a), yer(u"Bahçe", b), yer(u"Kantin", u"yok"_s)},
                          {NobetBlogu{.id = a, .ad = u"A"_s}, NobetBlogu{.id = b, .ad = u"B"_s}});
    nobetBloguKaldir(okul, a);
    ASSERT_EQ(okul.nobetYerleri.size(), 3);
    EXPECT_EQ(okul.nobetYerleri[0].blok, std::nullopt);
    EXPECT_EQ(okul.nobetYerleri[1].blok, std::optional(b));
    EXPECT_EQ(okul.nobetYerleri[2].blok, std::optional(u"yok"_s)) << "another block is still there";

    nobetBloguKaldir(okul, b);
    EXPECT_TRUE(okul.nobetBloklari.isEmpty());
    for (const NobetYeri& y : okul.nobetYerleri) EXPECT_EQ(y.blok, std::nullopt) << y.ad.toStdString();
}

TEST(NobetYeriSil, HucreleriHerGundenGiderIstekGunuyleKalir) {
    Okul okul = yerliOkul({yer(u"a"), yer(u"ba")});
    for (int gun : {0, 3, 6}) okul.nobet.ekle(nobetAnahtari(gun, a), {u"o1"_s});  // 6: beyond the week
    // The key "0#ba" also ends in the letter of the deleted id, so matching by the end of the key
    // without the "#" would wrongly remove this cell.
    okul.nobet.ekle(nobetAnahtari(0, u"ba"_s), {u"o2"_s});
    okul.nobetIstekli.ekle(u"o1"_s, NobetIstegi{.gun = 2, .yer = a});
    okul.nobetIstekli.ekle(u"o2"_s, NobetIstegi{.gun = std::nullopt, .yer = u"ba"_s});

    nobetYeriSil(okul, a);
    EXPECT_THAT(adlar(okul.nobetYerleri), ElementsAreArray({u"ba"_s}));
    EXPECT_THAT(okul.nobet.anahtarlar(), ElementsAreArray({nobetAnahtari(0, u"ba"_s)}));
    // Only the place is cleared; the teacher's wish for day 2 still holds without it.
    EXPECT_EQ(*okul.nobetIstekli.bul(u"o1"_s), (NobetIstegi{.gun = 2, .yer = std::nullopt}));
    EXPECT_EQ(okul.nobetIstekli.bul(u"o2"_s)->yer, std::optional(u"ba"_s));
}

}  // namespace

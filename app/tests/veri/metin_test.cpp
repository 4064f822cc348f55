/*
 * Pins the exact output of the Turkish text functions: case mapping, comparison, hashing, date and
 * number formatting, name shortening and list filtering. The expectations hang together: equality
 * in trKarsilastir and matches in uyanlar follow the same İ/i and I/ı pairs as trKucuk, and
 * dersKisaAdi gives a generated code, by the rules tested for kisaAdUret, when the dictionary has
 * no entry. Results are compared as whole strings, so a changed separator or a lost leading zero
 * is enough to fail a test.
 */
#include "veri/metin.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <algorithm>

#include "veri/sozluk.h"

using namespace Qt::StringLiterals;

namespace {

TEST(TrKucukBuyuk, NoktaliVeNoktasizIEslesir) {
    EXPECT_EQ(trKucuk(u"İ"_s), u"i"_s);
    EXPECT_EQ(trKucuk(u"I"_s), u"ı"_s);
    EXPECT_EQ(trKucuk(u"ISPARTA ŞİŞLİ ÇĞÖÜ"_s), u"ısparta şişli çğöü"_s);
    EXPECT_EQ(trBuyuk(u"i"_s), u"İ"_s);
    EXPECT_EQ(trBuyuk(u"ı"_s), u"I"_s);
    EXPECT_EQ(trBuyuk(u"ılık şiir çğöü"_s), u"ILIK ŞİİR ÇĞÖÜ"_s);
}

TEST(TrKucukBuyuk, BuyukYazilanKelimeKucuguyleEsit) {
    EXPECT_EQ(trKucuk(u"KIŞ"_s), u"kış"_s);
    EXPECT_EQ(trKarsilastir(u"KIŞ"_s, u"kış"_s), 0);
    EXPECT_EQ(trKarsilastir(u"İZMİR"_s, u"izmir"_s), 0);
    EXPECT_NE(trKarsilastir(u"IZMIR"_s, u"izmir"_s), 0);
}

// A pair in which the first text must sort strictly before the second.
struct Siralama {
    const char16_t* once;
    const char16_t* sonra;
};

class TrKarsilastirSirasi : public ::testing::TestWithParam<Siralama> {};

TEST_P(TrKarsilastirSirasi, IlkiOnceGelir) {
    const QString a = QString::fromUtf16(GetParam().once);
    const QString b = QString::fromUtf16(GetParam().sonra);
    EXPECT_LT(trKarsilastir(a, b), 0) << a.toStdString() << " / " << b.toStdString();
    // The reverse call must give the opposite sign; a comparison that answered negative both ways
    // would break std::sort.
    EXPECT_GT(trKarsilastir(b, a), 0) << a.toStdString() << " / " << b.toStdString();
}

// The rows fix these rules: q, w and x come after z; ä goes just before a, while â and û follow
// their base letters; a space and digits precede letters; a prefix precedes the longer text. Digit
// runs compare by value, so "Sınıf 2" is before "Sınıf 10". The last three rows use numbers around
// and above the 64-bit limits, such as 2^64 against 2^64 + 1, which parsing into a 64-bit integer
// could not tell apart reliably.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, TrKarsilastirSirasi,
    ::testing::Values(Siralama{u"ı", u"i"}, Siralama{u"c", u"ç"}, Siralama{u"z", u"q"}, Siralama{u"q", u"w"},
                      Siralama{u"w", u"x"}, Siralama{u"ä", u"a"}, Siralama{u"a", u"â"}, Siralama{u"â", u"b"},
                      Siralama{u"u", u"û"}, Siralama{u"û", u"ü"}, Siralama{u"ö", u"p"}, Siralama{u"ş", u"t"},
                      Siralama{u"g", u"ğ"}, Siralama{u"ğ", u"h"}, Siralama{u"Ali Can", u"Alican"},
                      Siralama{u"9-I", u"9-İ"}, Siralama{u"Sınıf 2", u"Sınıf 10"}, Siralama{u"9-A", u"10-A"},
                      Siralama{u"ab", u"abc"}, Siralama{u"", u"a"}, Siralama{u"1", u"a"},
                      Siralama{u"x9", u"x10"}, Siralama{u"Çınar", u"Dalga"}, Siralama{u"Işık", u"İnci"},
                      Siralama{u"v99999999999999999999", u"v100000000000000000000"},
                      Siralama{u"v18446744073709551616", u"v18446744073709551617"},
                      Siralama{u"v0009223372036854775807", u"v9223372036854775808"}));

// Leading zeros do not count, so "007" and "7" compare as 0. A result of 0 therefore does not mean
// that the two strings are identical, and code that needs identity must compare with ==.
TEST(TrKarsilastir, BasindakiSifirlarBeraberlikVerir) {
    EXPECT_EQ(trKarsilastir(u"x01"_s, u"x1"_s), 0);
    EXPECT_EQ(trKarsilastir(u"007"_s, u"7"_s), 0);
    EXPECT_EQ(trKarsilastir(u"a000000000000000000000000012b"_s, u"a12b"_s), 0);
    EXPECT_EQ(trKarsilastir(u""_s, u""_s), 0);
}

TEST(TrKarsilastir, SiralamadaKullanilir) {
    QStringList adlar = {u"Zeynep"_s, u"ısıl"_s, u"İlker"_s, u"Çağla"_s, u"Cem"_s, u"10-B"_s, u"9-B"_s};
    // The three-way result must be turned into "less than" with < 0. Passing <= 0 would report
    // equal items as less than each other, which std::sort does not allow.
    std::sort(adlar.begin(), adlar.end(),
              [](const QString& a, const QString& b) { return trKarsilastir(a, b) < 0; });
    const QStringList beklenen = {u"9-B"_s,  u"10-B"_s,  u"Cem"_s,   u"Çağla"_s,
                                  u"ısıl"_s, u"İlker"_s, u"Zeynep"_s};
    EXPECT_EQ(adlar, beklenen);
}

// 32-bit FNV-1a: start from the offset basis, then for each UTF-16 unit xor it in and multiply by
// the prime. Empty text leaves the basis as it is. For ASCII text the units equal the bytes, so
// the usual byte-wise results hold.
TEST(Ozet, FnvBirAUtf16BirimleriUzerinde) {
    EXPECT_EQ(ozet(QString()), u"811c9dc5"_s);
    EXPECT_EQ(ozet(u"a"_s), u"e40c292c"_s);
    EXPECT_EQ(ozet(u"foobar"_s), u"bf9cf968"_s);
    // "ş" is mixed in as the single unit 0x015f, not as its two UTF-8 bytes.
    quint32 h = 0x811c9dc5u;
    // One round by hand. The unsigned 32-bit product wraps modulo 2^32, which the algorithm relies
    // on.
    h = (h ^ 0x015fu) * 0x01000193u;
    EXPECT_EQ(ozet(u"ş"_s), QStringLiteral("%1").arg(h, 8, 16, QChar(u'0')));
}

TEST(Ozet, HerZamanSekizHane) {
    bool sifirlaBaslayanGoruldu = false;
    for (int i = 0; i < 2000; ++i) {
        const QString o = ozet(QString::number(i));
        ASSERT_EQ(o.size(), 8);
        ASSERT_EQ(o, o.toLower());
        // About one hash in sixteen starts with a zero digit, so 2000 inputs should give plenty.
        // The flag proves that zero padding was really exercised and that the length check did not
        // pass by luck.
        if (o.startsWith(u'0')) sifirlaBaslayanGoruldu = true;
    }
    EXPECT_TRUE(sifirlaBaslayanGoruldu);
}

// The hour is written without padding and the minute with two digits, so 9 hours 7 minutes reads
// 9:07 and midnight reads 0:00.
TEST(TarihMetni, UzunTurkceTarih) {
    const auto metin = [](int y, int a, int g, int s, int d) {
        return tarihMetni(Zaman::qDateTimeden(QDateTime(QDate(y, a, g), QTime(s, d))));
    };
    EXPECT_EQ(metin(2025, 3, 5, 9, 7), u"5 Mart 2025, 9:07"_s);
    EXPECT_EQ(metin(2024, 12, 31, 0, 0), u"31 Aralık 2024, 0:00"_s);
    EXPECT_EQ(metin(2026, 2, 1, 23, 59), u"1 Şubat 2026, 23:59"_s);
    EXPECT_EQ(metin(2025, 8, 10, 14, 30), u"10 Ağustos 2025, 14:30"_s);
}

// Input and expected output, shared by the two name-shortening suites below.
struct Donusum {
    const char16_t* girdi;
    const char16_t* beklenen;
};

class KisaKisiAdi : public ::testing::TestWithParam<Donusum> {};

// Words before the last shrink to an initial with a dot, and the last stays whole. Runs of spaces
// and tabs separate words, a single word is kept in full, and blank input gives an empty text.
TEST_P(KisaKisiAdi, Ornek) {
    EXPECT_EQ(kisaKisiAdi(QString::fromUtf16(GetParam().girdi)), QString::fromUtf16(GetParam().beklenen));
}

INSTANTIATE_TEST_SUITE_P(Ornekler, KisaKisiAdi,
                         ::testing::Values(Donusum{u"Ayşe Nur Yılmaz", u"A. N. Yılmaz"},
                                           Donusum{u"  Mehmet   Öz  ", u"M. Öz"}, Donusum{u"  Tek  ", u"Tek"},
                                           Donusum{u"İsmail\tKaya", u"İ. Kaya"}, Donusum{u"", u""},
                                           Donusum{u"   ", u""}));

class KisaAdUret : public ::testing::TestWithParam<Donusum> {};

// One word gives its first three letters in Turkish upper case, or fewer if it is shorter. Several
// words give their initials, at most four, with "ve" skipped in either case: five words "bir iki
// üç dört beş" give BİÜD. Input made of nothing but "ve" or spaces gives an empty code.
TEST_P(KisaAdUret, Ornek) {
    EXPECT_EQ(kisaAdUret(QString::fromUtf16(GetParam().girdi)), QString::fromUtf16(GetParam().beklenen));
}

INSTANTIATE_TEST_SUITE_P(Ornekler, KisaAdUret,
                         ::testing::Values(Donusum{u"Fizik", u"FİZ"},
                                           Donusum{u"Türk Dili ve Edebiyatı", u"TDE"},
                                           Donusum{u"Din Kültürü ve Ahlak Bilgisi", u"DKAB"},
                                           Donusum{u"bir iki üç dört beş", u"BİÜD"}, Donusum{u"", u""},
                                           Donusum{u"   ", u""}, Donusum{u"ve", u""}, Donusum{u"VE", u""},
                                           Donusum{u"Ve  ve", u""}, Donusum{u"ıi", u"Iİ"},
                                           Donusum{u"saz", u"SAZ"}, Donusum{u"  iş   ve  ılık ", u"İI"}));

// One decimal after a comma, written even when it is zero, and no thousands separator.
TEST(Ondalik, BirHaneVirgulle) {
    EXPECT_EQ(ondalik(2.25), u"2,3"_s);  // 2.25 is exact in binary; rounds half up here
    EXPECT_EQ(ondalik(0), u"0,0"_s);
    EXPECT_EQ(ondalik(12.04), u"12,0"_s);
    EXPECT_EQ(ondalik(1234.56), u"1234,6"_s);
    EXPECT_EQ(ondalik(-3.14), u"-3,1"_s);
}

TEST(DersKisaAdi, SozlukVeUretilenKod) {
    EXPECT_EQ(dersKisaAdi(u"  Fizik \t"_s), u"FİZ"_s);
    EXPECT_EQ(dersKisaAdi(u"fizik"_s), u"FİZ"_s);  // misses the dictionary, generated
    // This row shows that the dictionary wins, since generating from the initials would give İYD.
    EXPECT_EQ(dersKisaAdi(u"İkinci Yabancı Dil"_s), u"YD2"_s);
    EXPECT_EQ(dersKisaAdi(u"Seçmeli Kur'an-ı Kerim"_s), u"KUR"_s);
    EXPECT_EQ(dersKisaAdi(u"Seçmeli Coğrafya"_s), u"SCOĞ"_s);
    EXPECT_EQ(dersKisaAdi(inkilapTarihiAdi), u"İNK"_s);
    EXPECT_EQ(dersKisaAdi(u"Türk  Dili ve Edebiyatı"_s), u"TDE"_s);  // generated: inner spacing matters
    EXPECT_EQ(dersKisaAdi(u"Robotik Kodlama"_s), u"RK"_s);
}

TEST(DersKisaAdi, SozlukAdlariSirali) {
    const QStringList adlar = sozluktekiDersAdlari();
    // Must stop here on failure, because the indexed reads below need a list that is long enough.
    // The order is the dictionary's own, not alphabetical.
    ASSERT_EQ(adlar.size(), 35);
    EXPECT_EQ(adlar.first(), u"Türk Dili ve Edebiyatı"_s);
    EXPECT_EQ(adlar[6], inkilapTarihiAdi);
    EXPECT_EQ(adlar.last(), u"Seçmeli Coğrafya"_s);
    EXPECT_EQ(QSet<QString>(adlar.begin(), adlar.end()).size(), 35);
}

// A blank search filters nothing out: order and repeated entries survive.
TEST(Uyanlar, BosAramaListeninKendisi) {
    const QStringList liste = {u"İngilizce"_s, u"Fizik"_s, u"Fizik"_s, u"Kimya"_s};
    EXPECT_EQ(uyanlar(liste, u"   "_s).liste(), liste);
    EXPECT_EQ(uyanlar(liste, QString()).liste(), liste);
}

TEST(Uyanlar, IkiTarafDaKucukHarfeCevrilir) {
    const QStringList liste = {u"Fizik"_s, u"İngilizce"_s, u"Seçmeli Fizik"_s, u"Işık"_s};
    EXPECT_EQ(uyanlar(liste, u"İNG"_s).liste(), QStringList{u"İngilizce"_s});
    EXPECT_EQ(uyanlar(liste, u" fiz "_s).liste(), (QStringList{u"Fizik"_s, u"Seçmeli Fizik"_s}));
    EXPECT_EQ(uyanlar(liste, u"ışı"_s).liste(), QStringList{u"Işık"_s});
    EXPECT_TRUE(uyanlar(liste, u"yok"_s).liste().isEmpty());
}

TEST(Uyanlar, HerDolasimdaYenidenSuzulur) {
    // The list argument is a temporary that is gone after this statement, so the result has to
    // hold its own list for the loops below.
    const auto sonuc = uyanlar({u"Müzik"_s, u"Matematik"_s, u"Fizik"_s}, u"ik"_s);
    QStringList ilk;
    for (const QString& s : sonuc) ilk << s;
    // A second walk from begin() must give the same items as the first, so iterating may not use
    // the result up.
    QStringList ikinci(sonuc.begin(), sonuc.end());
    EXPECT_EQ(ilk, (QStringList{u"Müzik"_s, u"Matematik"_s, u"Fizik"_s}));
    EXPECT_EQ(ikinci, ilk);
    EXPECT_EQ(std::distance(sonuc.begin(), sonuc.end()), 3);
}

}  // namespace

/*
 * Checks the constant weekly lesson tables for three school types and grades 9 to 12, and the rule
 * that guesses a school's type from its data. The table tests read the map returned by
 * mebTevrineleri() through two lookup helpers and compare row counts, hour sums and lesson names
 * with fixed expectations. Lesson names are also looked up in the dictionary, so a name changed in
 * one place and not in the other fails here. The guess tests build a small Okul per case and hand
 * it to okulTuruTahmini. No test writes shared state, so their order does not matter.
 */
#include "veri/meb_tevrineleri.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "tests/metin_yardimci.h"
#include "veri/okul.h"
#include "veri/sozluk.h"

namespace {

// A reference into the constant itself (operator[] of a const map answers copies).
const MebTevrinesi& tablo(OkulTuru tur, int duzey) { return *mebTevrineleri().find(tur)->find(duzey); }
// Like tablo, this dereferences the result of find() without comparing it to end(), so the type
// must be present in the map.
const QMap<int, MebTevrinesi>& turun(OkulTuru tur) { return *mebTevrineleri().find(tur); }

// Expected measures of one table. The hour sum and the elective hours are kept apart because the
// test compares them separately before adding them.
struct TabloOlcusu {
    OkulTuru tur;
    int duzey;
    int satir;
    int saat;  // the listed rows
    int secmeli;
};

class MebTevrinesiOlcusu : public ::testing::TestWithParam<TabloOlcusu> {};

TEST_P(MebTevrinesiOlcusu, SatirlarVeSecmeliSaatlerTutar) {
    const TabloOlcusu& o = GetParam();
    const MebTevrinesi& t = tablo(o.tur, o.duzey);
    int toplam = 0;
    for (const MebDersi& d : t.dersler) toplam += d.saat;
    EXPECT_EQ(t.dersler.size(), o.satir);
    EXPECT_EQ(toplam, o.saat);
    EXPECT_EQ(t.secmeliSaat, o.secmeli);
    // A full week is 40 hours, such as 33 listed plus 7 elective for Anadolu grade 9. The
    // vocational tables do not reach it: grade 9 lists 30 hours with 0 elective, so the sum is not
    // checked there.
    if (o.tur != OkulTuru::meslek) {
        EXPECT_EQ(toplam + t.secmeliSaat, 40);
    }
}

// Three types times four grades. The row counts add up to 42, 50 and 35, which is the 127 that the
// next test expects, so a row added to a table changes both places.
INSTANTIATE_TEST_SUITE_P(
    OnIkiTablo, MebTevrinesiOlcusu,
    ::testing::Values(
        TabloOlcusu{OkulTuru::anadolu, 9, 13, 33, 7}, TabloOlcusu{OkulTuru::anadolu, 10, 13, 34, 6},
        TabloOlcusu{OkulTuru::anadolu, 11, 8, 20, 20}, TabloOlcusu{OkulTuru::anadolu, 12, 8, 20, 20},
        TabloOlcusu{OkulTuru::fen, 9, 14, 35, 5}, TabloOlcusu{OkulTuru::fen, 10, 14, 36, 4},
        TabloOlcusu{OkulTuru::fen, 11, 11, 36, 4}, TabloOlcusu{OkulTuru::fen, 12, 11, 36, 4},
        TabloOlcusu{OkulTuru::meslek, 9, 11, 30, 0}, TabloOlcusu{OkulTuru::meslek, 10, 12, 28, 0},
        TabloOlcusu{OkulTuru::meslek, 11, 8, 16, 0}, TabloOlcusu{OkulTuru::meslek, 12, 4, 10, 0}));

TEST(MebTevrineleri, HerTurunDortDuzeyiVarToplam127Satir) {
    int satir = 0;
    for (OkulTuru tur : okulTurleri) {
        // Must stop the test on failure, because turun() would otherwise dereference end().
        ASSERT_TRUE(mebTevrineleri().contains(tur));
        EXPECT_EQ(turun(tur).keys(), (QList<int>{9, 10, 11, 12}));
        for (const MebTevrinesi& t : turun(tur)) satir += t.dersler.size();
    }
    EXPECT_EQ(satir, 127);
}

TEST(MebTevrineleri, SecenekliSatirinSabitAdiBosVarsayilaniIlkSecenek) {
    QMap<OkulTuru, QSet<QString>> varsayilanlar;
    for (OkulTuru tur : okulTurleri)
        for (const MebTevrinesi& t : turun(tur))
            for (const MebDersi& d : t.dersler) {
                // A row is either fixed or a choice. A fixed row carries its name in sabitAd; a
                // choice row leaves sabitAd empty and ad() answers its first option.
                if (d.secenekler.isEmpty()) {
                    EXPECT_FALSE(d.sabitAd.isEmpty());
                    EXPECT_EQ(d.ad(), d.sabitAd);
                    continue;
                }
                EXPECT_TRUE(d.sabitAd.isEmpty());
                EXPECT_EQ(d.ad(), d.secenekler.first());
                // The set merges the four grades of a type, so a default that returns in several
                // grades counts once and the comparison below is about distinct names.
                varsayilanlar[tur].insert(d.ad());
            }
    const QSet<QString> lise{q("İngilizce"), q("Almanca"), q("Görsel Sanatlar")};
    EXPECT_EQ(varsayilanlar[OkulTuru::anadolu], lise);
    EXPECT_EQ(varsayilanlar[OkulTuru::fen], lise);
    EXPECT_EQ(varsayilanlar[OkulTuru::meslek], (QSet<QString>{q("İngilizce"), q("Beden Eğitimi ve Spor")}));
}

TEST(MebTevrineleri, FeninUstDuzeylerindeSanatYok) {
    for (int duzey : {11, 12})
        for (const MebDersi& d : tablo(OkulTuru::fen, duzey).dersler)
            EXPECT_FALSE(d.secenekler.contains(q("Müzik"))) << duzey;
    // Counterpart of the loop above: grade 10 must hold exactly one such row. If the option were
    // spelled differently in the table, the loop above would pass without testing anything, but
    // this count would drop to 0.
    int sanat = 0;
    for (const MebDersi& d : tablo(OkulTuru::fen, 10).dersler)
        if (d.secenekler.contains(q("Müzik"))) ++sanat;
    EXPECT_EQ(sanat, 1);
}

// Every name a row may add finds its short code in the dictionary, the revolution-history lesson of
// grade 12 included, and a table never lists one default name twice.
TEST(MebTevrineleri, HerAdSozluktedirVeBirTablodaTekrarlanmaz) {
    const QStringList sozluk = sozluktekiDersAdlari();
    for (OkulTuru tur : okulTurleri)
        for (const MebTevrinesi& t : turun(tur)) {
            // Starts empty for each table, so the same lesson may appear in several grades but not
            // twice in one.
            QSet<QString> adlar;
            for (const MebDersi& d : t.dersler) {
                EXPECT_FALSE(adlar.contains(d.ad())) << d.ad().toStdString();
                adlar.insert(d.ad());
                // Looks up all options of a choice row, not just the default, since a user may
                // pick another one. The conditional yields a temporary list that lives until the
                // loop ends.
                for (const QString& ad : d.secenekler.isEmpty() ? QStringList{d.sabitAd} : d.secenekler)
                    EXPECT_TRUE(sozluk.contains(ad)) << ad.toStdString();
            }
        }
    for (OkulTuru tur : okulTurleri) {
        const QList<MebDersi>& satirlar = tablo(tur, 12).dersler;
        EXPECT_TRUE(std::any_of(satirlar.begin(), satirlar.end(),
                                [](const MebDersi& d) { return d.ad() == inkilapTarihiAdi && d.saat == 2; }));
    }
    EXPECT_EQ(dersKisaAdi(inkilapTarihiAdi), q("İNK"));
}

TEST(MebTevrineleri, TurEtiketleri) {
    EXPECT_EQ(etiket(OkulTuru::anadolu), q("Anadolu Lisesi"));
    EXPECT_EQ(etiket(OkulTuru::fen), q("Fen Lisesi"));
    EXPECT_EQ(etiket(OkulTuru::meslek), q("Meslek Lisesi (MTAL)"));
}

// One school for the guess: its name, whether it has a list of fields, and whether one of its
// classes carries a field.
struct TahminDurumu {
    const char* ad;
    bool alanVar;
    bool sinifAlanli;
    OkulTuru beklenen;
};

class OkulTuruTahmini : public ::testing::TestWithParam<TahminDurumu> {};

// The cases fix the precedence. A field on the school or on a class gives meslek even when the
// name says Fen Lisesi, vocational words in the name also beat Fen, and a name without a hint, or
// an empty one, falls to anadolu.
TEST_P(OkulTuruTahmini, IlkUyanKuralKarar) {
    const TahminDurumu& d = GetParam();
    Okul okul{.ad = q(d.ad)};
    if (d.alanVar) okul.alanlar = {Alan{q("BİL"), q("Bilişim Teknolojileri")}};
    okul.siniflar = {Sinif{.id = q("a"), .ad = q("9-A"), .duzey = 9}};
    // One class with a field is enough, even next to 9-A without one and with no matching entry in
    // okul.alanlar.
    if (d.sinifAlanli)
        okul.siniflar.append(Sinif{.id = q("b"), .ad = q("10-B"), .duzey = 10, .alan = q("ELK")});
    EXPECT_EQ(okulTuruTahmini(okul), d.beklenen) << d.ad;
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, OkulTuruTahmini,
    ::testing::Values(
        TahminDurumu{"Ankara Fen Lisesi", false, false, OkulTuru::fen},
        TahminDurumu{"ANKARA FEN LİSESİ", false, false, OkulTuru::fen},
        TahminDurumu{"Ankara Fen Lisesi", true, false, OkulTuru::meslek},
        TahminDurumu{"Ankara Fen Lisesi", false, true, OkulTuru::meslek},
        TahminDurumu{"Kadıköy Anadolu Lisesi", true, false, OkulTuru::meslek},
        TahminDurumu{"Kadıköy Anadolu Lisesi", false, true, OkulTuru::meslek},
        TahminDurumu{"Kadıköy Anadolu Lisesi", false, false, OkulTuru::anadolu},
        TahminDurumu{"", false, false, OkulTuru::anadolu},
        TahminDurumu{"ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ", false, false, OkulTuru::meslek},
        TahminDurumu{"Atatürk Mesleki ve Teknik Anadolu Lisesi", false, false, OkulTuru::meslek},
        TahminDurumu{"İSTANBUL TEKNİK LİSESİ", false, false, OkulTuru::meslek},
        TahminDurumu{"Fen Lisesi Meslek Kampüsü", false, false, OkulTuru::meslek}));

}  // namespace

/*
 * Checks an index that turns a school's placement list into two maps, one by class and one by
 * teacher, leading from a cell code to the lessons held in that cell. A cell code is day * 16 +
 * hour, both from 0, so day 1 hour 2 is 18. The tests build a small school with ders(), yerlesim()
 * and okul(), index it with dizin() and compare codes and records. They also check a teacher's
 * summary of free hours and school days, and that the records outlive the school they came from.
 */
#include "veri/program_dizini.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

using tevrine_motor::Yerlesim;

// The defaults make one hour of block 0, so a test spells out length and block where they matter:
// yerlesim("d1", 1, 2, 3, 1) is block 1 on day 1, hours 2 to 4.
Yerlesim yerlesim(const char* ders, int gun, int saat, int uzunluk = 1, int blok = 0) {
    return Yerlesim{.ders = ders, .blok = blok, .gun = gun, .saat = saat, .uzunluk = uzunluk};
}

Ders ders(const QString& id, const QString& kisa, QStringList siniflar, QStringList ogretmenler) {
    return Ders{.id = id,
                .ad = kisa + u" dersi"_s,
                .kisa = kisa,
                .siniflar = std::move(siniflar),
                .ogretmenler = std::move(ogretmenler),
                .bloklar = {1}};
}

// The program is set even for an empty list, as dizin() dereferences it unchecked. The week is 5
// days of 8 hours, so day 5 and hour 8 are the first values outside it.
Okul okul(QList<Ders> dersler, std::vector<Yerlesim> yerlesimler) {
    Okul o{.id = u"okul-1"_s, .ad = u"Deneme Lisesi"_s, .gunSayisi = 5, .saatSayisi = 8};
    o.dersler = std::move(dersler);
    o.program = KayitliProgram{.yerlesim = std::move(yerlesimler)};
    return o;
}

// Most callers pass a temporary school that dies at the end of the statement, so these tests rely
// on the index holding its own data.
ProgramDizini dizin(const Okul& o) { return ProgramDizini(o, *o.program); }

// (lesson id, index in the placement list) of each record of a cell.
std::vector<std::pair<QString, int>> hucre(const HucreHaritasi& harita, int kod) {
    std::vector<std::pair<QString, int>> sonuc;
    for (const HucreDersi& k : harita.value(kod)) sonuc.emplace_back(k.ders->id, k.sira);
    return sonuc;
}

TEST(ProgramDizini, BosProgramBosHaritalar) {
    const ProgramDizini d = dizin(okul({ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s})}, {}));
    EXPECT_THAT(d.siniflar(), IsEmpty());
    EXPECT_THAT(d.ogretmenler(), IsEmpty());
    EXPECT_THAT(d.sinif(u"s1"_s), IsEmpty());
    EXPECT_EQ(d.ogretmenOzeti(u"o1"_s), OgretmenOzeti{});
}

TEST(ProgramDizini, UcSaatlikBlokUcHucreyiAyniKayitlaDoldurur) {
    const ProgramDizini d = dizin(okul({ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s})},
                                       {yerlesim("d1", 0, 0), yerlesim("d1", 1, 2, 3, 1)}));
    // Block 1 starts on day 1 at hour 2 and lasts 3 hours: 1 * 16 + 2 = 18, then 19 and 20. The
    // other placement gives cell 0.
    EXPECT_THAT(d.sinif(u"s1"_s).keys(), UnorderedElementsAre(0, 18, 19, 20));
    EXPECT_THAT(d.ogretmen(u"o1"_s).keys(), UnorderedElementsAre(0, 18, 19, 20));
    for (const int kod : {18, 19, 20}) {
        ASSERT_EQ(d.sinif(u"s1"_s).value(kod).size(), 1);
        const HucreDersi k = d.sinif(u"s1"_s).value(kod).at(0);
        EXPECT_EQ(k.sira, 1);
        EXPECT_EQ(k.yerlesim->blok, 1);
        EXPECT_EQ(k.yerlesim->uzunluk, 3);
        EXPECT_EQ(k.ders->kisa, u"MAT"_s);
        EXPECT_EQ(d.ogretmen(u"o1"_s).value(kod).at(0).yerlesim, k.yerlesim);
    }
}

TEST(ProgramDizini, SilinmisDersinYerlesimiAtlanirSiralarKaymaz) {
    const ProgramDizini d = dizin(
        okul({ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s})}, {yerlesim("yok", 0, 0), yerlesim("d1", 0, 1)}));
    // The placement of "yok" matches no lesson and is skipped, yet it still uses up index 0: the
    // record of "d1" keeps sira 1, its place in the full list. Renumbering after the skip would
    // make sira name the wrong placement.
    EXPECT_THAT(d.sinif(u"s1"_s).keys(), ElementsAre(1));
    EXPECT_THAT(hucre(d.sinif(u"s1"_s), 1), ElementsAre(std::pair{u"d1"_s, 1}));
}

// A block of no hours covers no cell, so its class and teacher get no (empty) map.
TEST(ProgramDizini, SaatsizBlokAnahtarAcmaz) {
    const ProgramDizini d =
        dizin(okul({ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s})}, {yerlesim("d1", 0, 0, 0)}));
    EXPECT_THAT(d.siniflar(), IsEmpty());
    EXPECT_THAT(d.ogretmenler(), IsEmpty());
}

TEST(ProgramDizini, AyniSaatteIkiDersCakismadirYerlesimSirasiyla) {
    const ProgramDizini d = dizin(okul({ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s}),
                                        ders(u"d2"_s, u"FİZ"_s, {u"s1"_s, u"s2"_s}, {u"o1"_s})},
                                       {yerlesim("d2", 2, 3), yerlesim("d1", 2, 2, 2)}));
    // Day 2 hour 3 is 35. The block of d1 starts at hour 2 and lasts 2 hours, so it covers 34 and
    // 35 and meets d2 in the second. d2 comes first because it is placed first, though d1 leads
    // the lesson list.
    const int kod = 2 * 16 + 3;
    EXPECT_THAT(hucre(d.sinif(u"s1"_s), kod), ElementsAre(std::pair{u"d2"_s, 0}, std::pair{u"d1"_s, 1}));
    EXPECT_THAT(hucre(d.ogretmen(u"o1"_s), kod), ElementsAre(std::pair{u"d2"_s, 0}, std::pair{u"d1"_s, 1}));
    EXPECT_THAT(hucre(d.sinif(u"s2"_s), kod), ElementsAre(std::pair{u"d2"_s, 0}));
}

TEST(ProgramDizini, OrtakDersHerSinifaVeHerOgretmeneGirer) {
    const ProgramDizini d =
        dizin(okul({ders(u"d1"_s, u"YDL"_s, {u"s1"_s, u"s2"_s, u"s3"_s}, {u"o1"_s, u"o2"_s}),
                    ders(u"d2"_s, u"REH"_s, {u"s1"_s}, {})},
                   {yerlesim("d1", 4, 5), yerlesim("d2", 0, 0)}));
    // Both sides are summed over cell 4 * 16 + 5 = 69: d1 enters three class maps and two teacher
    // maps, which makes 5. d2 sits in cell 0 and adds nothing.
    int kayit = 0;
    for (const auto& taraf : {d.siniflar(), d.ogretmenler()})
        for (const HucreHaritasi& harita : taraf) kayit += int(harita.value(4 * 16 + 5).size());
    EXPECT_EQ(kayit, 5);
    EXPECT_THAT(d.siniflar().keys(), UnorderedElementsAre(u"s1"_s, u"s2"_s, u"s3"_s));
    // A lesson without teachers is on the class side only.
    EXPECT_THAT(d.ogretmenler().keys(), UnorderedElementsAre(u"o1"_s, u"o2"_s));
    EXPECT_THAT(hucre(d.sinif(u"s1"_s), 0), ElementsAre(std::pair{u"d2"_s, 1}));
}

struct OzetDurumu {
    const char* ad;
    std::vector<Yerlesim> yerlesimler;
    OgretmenOzeti beklenen;
};

TEST(ProgramDizini, OgretmenOzetiBosSaatVeGunler) {
    // Free hours are the empty ones between the first and last lesson of a day. In the first row
    // day 0 has hours 1, 2 and 5, so 3 and 4 are free; day 3 adds a day but no free hour. In the
    // last row hours 8 and 9 and day 5 fall outside the week, which leaves 5 and 7 with 6 free, on
    // one day.
    const std::vector<OzetDurumu> durumlar = {
        {"Monday 1, 2, 5 and Thursday 3",
         {yerlesim("d1", 0, 1, 2), yerlesim("d1", 0, 5), yerlesim("d1", 3, 3)},
         {.bosSaat = 2, .gun = 2}},
        {"first and last hour of a day",
         {yerlesim("d1", 2, 0), yerlesim("d1", 2, 7)},
         {.bosSaat = 6, .gun = 1}},
        {"a single lesson is a school day", {yerlesim("d1", 1, 4)}, {.bosSaat = 0, .gun = 1}},
        {"a conflict hour counts once",
         {yerlesim("d1", 0, 0), yerlesim("d2", 0, 0), yerlesim("d1", 0, 2)},
         {.bosSaat = 1, .gun = 1}},
        {"hours and days outside the week",
         {yerlesim("d1", 0, 7, 3), yerlesim("d1", 0, 5), yerlesim("d1", 5, 0)},
         {.bosSaat = 1, .gun = 1}},
    };
    for (const OzetDurumu& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        const ProgramDizini d = dizin(okul(
            {ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s}), ders(u"d2"_s, u"FİZ"_s, {u"s2"_s}, {u"o1"_s})},
            durum.yerlesimler));
        EXPECT_EQ(d.ogretmenOzeti(u"o1"_s), durum.beklenen);
    }
    EXPECT_EQ(dizin(okul({}, {})).ogretmenOzeti(u"yok"_s), OgretmenOzeti{});
}

TEST(ProgramDizini, HaftaDisiHucrelerHaritadaKalir) {
    // The maps keep what the summary leaves out: 5 * 16 + 9 = 89 lies beyond the last day, and the
    // block from hour 7 runs on into 8, past the last hour.
    const ProgramDizini d = dizin(okul({ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s})},
                                       {yerlesim("d1", 5, 9), yerlesim("d1", 0, 7, 2)}));
    EXPECT_THAT(d.ogretmen(u"o1"_s).keys(), UnorderedElementsAre(5 * 16 + 9, 7, 8));
}

// The index owns what it points into: neither the school going away nor a copy of the index
// leaves a record dangling.
TEST(ProgramDizini, OkulGidinceVeKopyalanincaKayitlarGecerli) {
    // The optionals let the test destroy the school and the first index at a chosen point. The
    // short name is changed before that, so a record still tied to the school's lesson would show
    // the new one. Cell 17 is 1 * 16 + 1.
    std::optional<Okul> o = okul({ders(u"d1"_s, u"MAT"_s, {u"s1"_s}, {u"o1"_s})}, {yerlesim("d1", 1, 1)});
    std::optional<ProgramDizini> ilk(std::in_place, *o, *o->program);
    o->dersler[0].kisa = u"DEĞİŞTİ"_s;
    o.reset();
    const ProgramDizini kopya = *ilk;
    ilk.reset();
    const HucreDersi k = kopya.sinif(u"s1"_s).value(17).at(0);
    EXPECT_EQ(k.ders->kisa, u"MAT"_s);
    EXPECT_EQ(k.yerlesim->gun, 1);
    EXPECT_EQ(&kopya.okul().dersler[0], k.ders);
    EXPECT_EQ(kopya.okul().ad, u"Deneme Lisesi"_s);
}

}  // namespace

/*
 * Checks the two outputs derived from an Okul: the signature text with its hash, and the cleaned
 * copy that motorVerisi builds for the engine. Tests usually change one part of ornek() and look
 * at the result. The signature writes the records raw, while motorVerisi drops what the engine
 * cannot take, such as codes outside the week, blocks under one hour, unknown references and
 * repeated ids. An Okul stores a cell as 16 * day + hour, but the engine counts slots as day *
 * saatSayisi + hour, so code 17 becomes slot 9 in an eight-hour week.
 */
#include "veri/motor_verisi.h"

#include <gtest/gtest.h>

#include <QSet>
#include <climits>
#include <functional>
#include <set>

#include "tests/metin_yardimci.h"
#include "veri/anahtarlar.h"
#include "veri/imza.h"
#include "veri/metin.h"
#include "veri/okul.h"

namespace {

namespace motor = tevrine_motor;

// The id doubles as the name. Closed cells sit in a std::set, so they come out sorted however a
// test lists them.
Sinif sinif(const char* id, std::set<int> kapali = {}, std::set<int> isletme = {}) {
    return Sinif{.id = q(id),
                 .ad = q(id),
                 .duzey = 9,
                 .alan = std::nullopt,
                 .kapali = kapali,
                 .isletmeGunleri = isletme};
}

Ogretmen ogretmen(const char* id, std::set<int> kapali = {}) {
    return Ogretmen{
        .id = q(id), .ad = q(id), .brans = {}, .kapali = kapali, .bosGunIster = false, .gunlukEnFazla = {}};
}

// The full name is the id in upper case and the short one is the id itself, so a conversion that
// swaps the two fields is noticed.
Ders ders(const char* id, QStringList siniflar, QStringList ogretmenler, QList<int> bloklar,
          std::optional<QString> derslik = std::nullopt) {
    return Ders{.id = q(id),
                .ad = q(id).toUpper(),
                .kisa = q(id),
                .siniflar = siniflar,
                .ogretmenler = ogretmenler,
                .derslik = derslik,
                .bloklar = bloklar};
}

// The school of the signature example: 5 days of 8 hours, one of everything.
Okul ornek() {
    Okul okul;
    okul.id = q("okul1");
    okul.ad = q("Örnek");
    okul.siniflar = {sinif("s1", {17, 1}, {4})};
    okul.ogretmenler = {ogretmen("o1")};
    okul.derslikler = {Derslik{.id = q("m1"), .ad = q("Lab"), .adet = 2}};
    okul.dersler = {ders("d1", {q("s1")}, {q("o1")}, {2, 2, 1}, q("m1"))};
    return okul;
}

// Points into veri, so the result must not outlive it. It is null when the lesson was dropped;
// callers dereference it directly and so must ask for a lesson that is kept.
const motor::Ders* motorDersi(const motor::OkulVerisi& veri, const std::string& id) {
    for (const motor::Ders& d : veri.dersler)
        if (d.id == id) return &d;
    return nullptr;
}

// What the engine relies on: unique ids, known references, classes and blocks present, slots in the week.
void degismezlerSaglanir(const motor::OkulVerisi& v) {
    // Number of slots in the week, 5 * 8 = 40 for the sample school, so valid slots run from 0 to
    // 39.
    const int hucre = v.gunSayisi * v.saatSayisi;
    // Returns the ids for the reference checks below and fails on a repeat, since insert() reports
    // false in its second member when the id is already there.
    const auto tekil = [](const auto& liste) {
        std::set<std::string> idler;
        for (const auto& kayit : liste) EXPECT_TRUE(idler.insert(kayit.id).second) << kayit.id;
        return idler;
    };
    const std::set<std::string> siniflar = tekil(v.siniflar);
    const std::set<std::string> ogretmenler = tekil(v.ogretmenler);
    const std::set<std::string> mekanlar = tekil(v.mekanGruplari);
    tekil(v.dersler);
    // Slots must lie inside the week and be in ascending order.
    const auto haftada = [&](const std::vector<int>& slotlar) {
        for (int s : slotlar) EXPECT_TRUE(s >= 0 && s < hucre) << s;
        EXPECT_TRUE(std::is_sorted(slotlar.begin(), slotlar.end()));
    };
    for (const motor::Sinif& s : v.siniflar) haftada(s.kapali);
    for (const motor::Ogretmen& o : v.ogretmenler) haftada(o.kapali);
    for (const motor::MekanGrubu& m : v.mekanGruplari) {
        EXPECT_GE(m.adet, 1);
        EXPECT_EQ(m.odaAdlari.size(), std::size_t(m.adet));
    }
    for (const motor::Ders& d : v.dersler) {
        EXPECT_FALSE(d.siniflar.empty()) << d.id;
        EXPECT_FALSE(d.bloklar.empty()) << d.id;
        for (const std::string& id : d.siniflar) EXPECT_TRUE(siniflar.contains(id)) << id;
        for (const std::string& id : d.ogretmenler) EXPECT_TRUE(ogretmenler.contains(id)) << id;
        if (d.derslik) {
            EXPECT_TRUE(mekanlar.contains(*d.derslik)) << *d.derslik;
        }
        for (int b : d.bloklar) EXPECT_GE(b, 1);
        // Pins are matched to blocks by position, so a list that is present must be as long as the
        // block list, with empty entries for the unpinned blocks.
        if (d.sabitler) {
            EXPECT_EQ(d.sabitler->size(), d.bloklar.size());
        }
    }
}

// The text is compact JSON with a fixed field order, and the signature is its hash. Closed cells
// appear sorted and as raw codes, so {17, 1} is written as [1,17] and not as engine slots. A
// teacher without a daily limit gets null.
TEST(ProgramImzasi, OrnekOkulunMetniVeOzeti) {
    const QString beklenen =
        q(R"({"g":5,"p":8,"s":[["s1",[1,17],[4]]],"o":[["o1",[],false,null]],"m":[["m1",2]],)"
          R"("d":[["d1",["s1"],["o1"],"m1",[2,2,1]]]})");
    EXPECT_EQ(imzaMetni(ornek()), beklenen);
    EXPECT_EQ(programImzasi(ornek()), ozet(beklenen));
    EXPECT_EQ(programImzasi(ornek()).size(), 8);
}

// Nothing is cleaned before signing: an unknown class, a repeated one, blocks of 0 and -1 hours
// and codes outside the week are all written as stored. A missing room becomes null.
TEST(ProgramImzasi, KayitlarOlduguGibiYazilir) {
    Okul okul = ornek();
    okul.ogretmenler[0].bosGunIster = true;
    okul.ogretmenler[0].gunlukEnFazla = 6;
    okul.dersler[0].derslik.reset();
    okul.dersler[0].siniflar = {q("s9"), q("s1"), q("s1")};
    okul.dersler[0].bloklar = {0, -1, 3};
    okul.siniflar[0].kapali = {-3, 200};
    EXPECT_EQ(imzaMetni(okul), q(R"({"g":5,"p":8,"s":[["s1",[-3,200],[4]]],"o":[["o1",[],true,6]],)"
                                 R"("m":[["m1",2]],"d":[["d1",["s9","s1","s1"],["o1"],null,[0,-1,3]]]})"));
}

// One edit to the school, and whether the signature must differ after it.
struct ImzaDegisimi {
    const char* ne;
    std::function<void(Okul&)> degistir;
    bool degisir;
};

class ImzaDegisimiTesti : public ::testing::TestWithParam<ImzaDegisimi> {};

TEST_P(ImzaDegisimiTesti, YalnizcaProgramiBelirleyenVeriImzayiDegistirir) {
    Okul okul = ornek();
    // The second lesson gives the reordering case something to swap.
    okul.dersler.append(ders("d2", {q("s1")}, {}, {1}));
    const QString once = programImzasi(okul);
    GetParam().degistir(okul);
    EXPECT_EQ(programImzasi(okul) != once, GetParam().degisir) << GetParam().ne;
}

// Names, subject, field, pins and a saved program leave the signature alone. Closed times, work
// days, block lengths, lesson order, room count, daily limit and week size change it. A new field
// of Okul deserves a row here on whichever side it belongs.
INSTANTIATE_TEST_SUITE_P(
    Degisimler, ImzaDegisimiTesti,
    ::testing::Values(
        ImzaDegisimi{"öğretmen adı", [](Okul& o) { o.ogretmenler[0].ad = q("Yeni Ad"); }, false},
        ImzaDegisimi{"okul adı ve müdür",
                     [](Okul& o) {
                         o.ad = q("X");
                         o.mudur = q("Y");
                     },
                     false},
        ImzaDegisimi{"ders adları",
                     [](Okul& o) {
                         o.dersler[0].ad = q("Z");
                         o.dersler[0].kisa = q("Z");
                     },
                     false},
        ImzaDegisimi{"branş ve sınıf alanı",
                     [](Okul& o) {
                         o.ogretmenler[0].brans = q("Fizik");
                         o.siniflar[0].alan = q("A");
                     },
                     false},
        ImzaDegisimi{"sabitler", [](Okul& o) { o.sabitler.ekle(q("d1#0"), 3); }, false},
        ImzaDegisimi{"kayıtlı program", [](Okul& o) { o.program = KayitliProgram{}; }, false},
        ImzaDegisimi{"öğretmen kapalı saati", [](Okul& o) { o.ogretmenler[0].kapali.insert(5); }, true},
        ImzaDegisimi{"sınıf işletme günü", [](Okul& o) { o.siniflar[0].isletmeGunleri.insert(1); }, true},
        ImzaDegisimi{"blok uzunlukları",
                     [](Okul& o) {
                         // The same lengths with the same total of 5 hours in another order. The
                         // signature still changes, because blocks are written in their stored
                         // order.
                         o.dersler[0].bloklar = {2, 1, 2};
                     },
                     true},
        ImzaDegisimi{"derslerin sırası", [](Okul& o) { o.dersler.swapItemsAt(0, 1); }, true},
        ImzaDegisimi{"derslik adedi", [](Okul& o) { o.derslikler[0].adet = 3; }, true},
        ImzaDegisimi{"günlük en fazla", [](Okul& o) { o.ogretmenler[0].gunlukEnFazla = 4; }, true},
        ImzaDegisimi{"gün sayısı", [](Okul& o) { o.gunSayisi = 6; }, true}));

TEST(SikiYazici, KacislarKodBirimiKodBirimi) {
    // The two halves of one surrogate pair. Together they are a valid character and stay as they
    // are; alone each half must be escaped, because it has no valid UTF-8 form.
    const QString yuksek(QChar(0xD83D));
    const QString dusuk(QChar(0xDE00));
    // Covers the short escapes, two control characters without one, 0x7F and a non-ASCII letter
    // that pass unescaped, then a full pair followed by two stray halves.
    const QString metin = q("a\"b\\c\b\t\n\f\r") + QChar(0x01) + QChar(0x1F) + QChar(0x7F) + q("ş") + yuksek +
                          dusuk + q("x") + yuksek + q("y") + dusuk;
    SikiYazici y;
    // The calls chain, and the writer places the commas itself, also after an empty array or
    // object has been closed.
    y.diziAc()
        .metin(metin)
        .sayi(-12)
        .mantiksal(false)
        .bos()
        .diziAc()
        .diziKapat()
        .nesneAc()
        .nesneKapat()
        .diziKapat();
    const QString beklenen = q(R"(["a\"b\\c\b\t\n\f\r\u0001\u001f)") + QChar(0x7F) + q("ş") + yuksek + dusuk +
                             q(R"(x\ud83dy\ude00",-12,false,null,[],{}])");
    EXPECT_EQ(y.yazi(), beklenen);
}

TEST(MotorVerisi, OrnekOkulAlanAlanaDonusur) {
    Okul okul = ornek();
    okul.alanlar = {Alan{.kod = q("BT"), .ad = q("Bilişim")}};
    // A field code without an entry in okul.alanlar. It is passed on unchanged, unlike unknown
    // class, teacher or room ids on a lesson.
    okul.siniflar[0].alan = q("YOK");
    okul.ogretmenler[0].gunlukEnFazla = 6;
    okul.ogretmenler[0].bosGunIster = true;
    const motor::OkulVerisi v = motorVerisi(okul);
    EXPECT_EQ(v.gunSayisi, 5);
    EXPECT_EQ(v.saatSayisi, 8);
    EXPECT_EQ(v.alanlar, (std::vector<motor::Alan>{{.kod = "BT", .ad = "Bilişim"}}));
    ASSERT_EQ(v.siniflar.size(), 1u);
    EXPECT_EQ(v.siniflar[0].alan, "YOK");
    // Code 1 stays slot 1, code 17 is day 1 hour 1 and so slot 9, and work day 4 closes 4 * 8 = 32
    // up to 39.
    EXPECT_EQ(v.siniflar[0].kapali, (std::vector<int>{1, 9, 32, 33, 34, 35, 36, 37, 38, 39}));
    // The conversion leaves these engine fields unset, and the teacher's load below at 0.
    EXPECT_FALSE(v.siniflar[0].program);
    EXPECT_FALSE(v.siniflar[0].okulGunleri);
    ASSERT_EQ(v.ogretmenler.size(), 1u);
    EXPECT_EQ(v.ogretmenler[0].gunlukEnFazla, 6);
    EXPECT_TRUE(v.ogretmenler[0].bosGunIster);
    EXPECT_EQ(v.ogretmenler[0].yuk, 0);
    EXPECT_FALSE(v.ogretmenler[0].gunKapatildi);
    ASSERT_EQ(v.mekanGruplari.size(), 1u);
    // A group of two rooms gets one numbered name per room.
    EXPECT_EQ(v.mekanGruplari[0],
              (motor::MekanGrubu{.id = "m1", .ad = "Lab", .adet = 2, .odaAdlari = {"Lab 1", "Lab 2"}}));
    ASSERT_EQ(v.dersler.size(), 1u);
    EXPECT_EQ(v.dersler[0], (motor::Ders{.id = "d1",
                                         .kisa = "d1",
                                         .ad = "D1",
                                         .siniflar = {"s1"},
                                         .ogretmenler = {"o1"},
                                         .derslik = "m1",
                                         .bloklar = {2, 2, 1},
                                         .sabitler = std::nullopt}));
}

// Day and hour must be checked before the conversion. Code 9 is hour 9 of day 0, which an
// eight-hour day does not have; converted blindly it would become slot 9 and close hour 1 of day 1
// instead.
TEST(MotorVerisi, HaftaDisindakiKodlarDusulurImzadaKalir) {
    Okul okul = ornek();
    // day 6 of a five-day week, hour 9 of an eight-hour day, negative codes
    okul.ogretmenler[0].kapali = {-1, -16, hucreKodu(6, 0), hucreKodu(0, 9), hucreKodu(1, 8), hucreKodu(4, 7),
                                  3};
    okul.siniflar[0].kapali = {hucreKodu(5, 2)};
    // None of these days lies in 0 to 4, so no slot is closed for them.
    okul.siniflar[0].isletmeGunleri = {-1, 5, 9};
    const motor::OkulVerisi v = motorVerisi(okul);
    // Code 3 stays 3, and day 4 hour 7 becomes 4 * 8 + 7 = 39, the last slot of the week.
    EXPECT_EQ(v.ogretmenler[0].kapali, (std::vector<int>{3, 39}));
    EXPECT_TRUE(v.siniflar[0].kapali.empty());
    // The signature still lists all seven codes, so removing one that the engine never sees
    // changes the signature too.
    EXPECT_TRUE(imzaMetni(okul).contains(q("[-16,-1,3,9,24,71,96]")));
    degismezlerSaglanir(v);
}

// Work day 1 covers slots 8 to 15, and the closed cell at day 1 hour 3 is slot 11, already among
// them. It must appear once, with slots 2 and 16 merged in order.
TEST(MotorVerisi, IsletmeGunuKapaliSaatlerleBirlesir) {
    Okul okul = ornek();
    okul.siniflar[0].kapali = {hucreKodu(1, 3), hucreKodu(0, 2), hucreKodu(2, 0)};
    okul.siniflar[0].isletmeGunleri = {1};
    EXPECT_EQ(motorVerisi(okul).siniflar[0].kapali, (std::vector<int>{2, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(MotorVerisi, SifirVeEksiBloklarDusulurSabitKalanBloklariSayar) {
    Okul okul = ornek();
    // The first lesson loses its middle block. The second is left without a block and the third
    // without a known class, so both disappear.
    okul.dersler = {ders("d1", {q("s1")}, {}, {2, 0, 1}), ders("bos", {q("s1")}, {}, {0, -2}),
                    ders("sinifsiz", {q("yok")}, {}, {1})};
    // The number after # counts the blocks that remain. Here 1 means the one-hour block, although
    // the stored list has the zero block at that index.
    okul.sabitler.ekle(q("d1#1"), hucreKodu(2, 7));
    const motor::OkulVerisi v = motorVerisi(okul);
    ASSERT_EQ(v.dersler.size(), 1u);
    EXPECT_EQ(v.dersler[0].bloklar, (std::vector<int>{2, 1}));
    EXPECT_EQ(v.dersler[0].sabitler, (std::vector<std::optional<int>>{std::nullopt, 2 * 8 + 7}));
}

// A pin holds only if its block exists, its day is in the week and the whole block ends within
// that day. One bad pin does not disturb the others of the same lesson.
TEST(MotorVerisi, GecersizSabitlerSabitSayilmaz) {
    Okul okul = ornek();
    okul.dersler.append(ders("d2", {q("s1")}, {}, {3}));
    okul.dersler.append(ders("d3", {q("s1")}, {}, {1, 1}));
    okul.sabitler.ekle(q("d1#0"), hucreKodu(0, 7));  // a 2-hour block from the last hour runs past the day
    okul.sabitler.ekle(q("d1#1"), hucreKodu(0, 6));  // ends with the day: kept
    okul.sabitler.ekle(q("d1#2"), -5);
    okul.sabitler.ekle(q("d1#7"), 0);                // no such block
    okul.sabitler.ekle(q("d2#0"), hucreKodu(3, 6));  // past the day
    okul.sabitler.ekle(q("d3#1"), hucreKodu(5, 0));  // day outside the week
    // Hour 1 plus a length of INT_MAX does not fit in an int, so an end-of-day test that adds the
    // two would overflow. The pin must be refused all the same.
    okul.dersler.append(ders("d4", {q("s1")}, {}, {INT_MAX}));
    okul.sabitler.ekle(q("d4#0"), hucreKodu(0, 1));
    const motor::OkulVerisi v = motorVerisi(okul);
    EXPECT_EQ(motorDersi(v, "d1")->sabitler,
              (std::vector<std::optional<int>>{std::nullopt, 6, std::nullopt}));
    // With no valid pin left, the lesson gets no list at all rather than a list of empty entries.
    EXPECT_FALSE(motorDersi(v, "d2")->sabitler);
    EXPECT_FALSE(motorDersi(v, "d3")->sabitler);
    EXPECT_FALSE(motorDersi(v, "d4")->sabitler);
}

TEST(MotorVerisi, SabitsizOkuldaHicbirDersSabitListesiAlmaz) {
    const motor::OkulVerisi v = motorVerisi(ornek());
    for (const motor::Ders& d : v.dersler) EXPECT_FALSE(d.sabitler) << d.id;
}

// Unknown ids go and repeats collapse onto their first position, so the teachers o2, hayalet, o2,
// o1 become o2, o1. An unknown room merely leaves the lesson without one, while a lesson left with
// no class would be dropped.
TEST(MotorVerisi, BaglantilarBilinenKayitlaraIndirgenir) {
    Okul okul = ornek();
    okul.ogretmenler.append(ogretmen("o2"));
    okul.dersler = {
        ders("d1", {q("yok"), q("s1"), q("s1")}, {q("o2"), q("hayalet"), q("o2"), q("o1")}, {1}, q("yok"))};
    const motor::OkulVerisi v = motorVerisi(okul);
    ASSERT_EQ(v.dersler.size(), 1u);
    EXPECT_EQ(v.dersler[0].siniflar, (std::vector<std::string>{"s1"}));
    EXPECT_EQ(v.dersler[0].ogretmenler, (std::vector<std::string>{"o2", "o1"}));
    EXPECT_FALSE(v.dersler[0].derslik);
}

// A count below 1 is raised to 1, which the engine's rule of at least one room per group needs. A
// single room keeps the plain name without a number.
TEST(MotorVerisi, AdetiSifirOlanDerslikTekOdaOlur) {
    Okul okul = ornek();
    okul.derslikler = {Derslik{.id = q("m1"), .ad = q("Spor"), .adet = 0},
                       Derslik{.id = q("m2"), .ad = q("Atölye"), .adet = -4}};
    const motor::OkulVerisi v = motorVerisi(okul);
    EXPECT_EQ(v.mekanGruplari[0],
              (motor::MekanGrubu{.id = "m1", .ad = "Spor", .adet = 1, .odaAdlari = {"Spor"}}));
    EXPECT_EQ(v.mekanGruplari[1].adet, 1);
    EXPECT_EQ(v.mekanGruplari[1].odaAdlari, (std::vector<std::string>{"Atölye"}));
}

TEST(MotorVerisi, TekrarlananKimliktenIlkKayitKalir) {
    Okul okul = ornek();
    okul.alanlar = {Alan{.kod = q("A"), .ad = q("Bir")}, Alan{.kod = q("A"), .ad = q("İki")}};
    // The copies below differ from the originals in name, closed cells, count or blocks, so the
    // checks can tell which record survived.
    Sinif ikinciSinif = sinif("s1", {0});
    ikinciSinif.ad = q("kopya");
    okul.siniflar.append(ikinciSinif);
    okul.ogretmenler.append(ogretmen("o1", {0}));
    okul.derslikler.append(Derslik{.id = q("m1"), .ad = q("Kopya"), .adet = 9});
    okul.dersler.append(ders("d1", {q("s1")}, {}, {4}));
    const motor::OkulVerisi v = motorVerisi(okul);
    ASSERT_EQ(v.alanlar.size(), 1u);
    EXPECT_EQ(v.alanlar[0].ad, "Bir");
    ASSERT_EQ(v.siniflar.size(), 1u);
    EXPECT_EQ(v.siniflar[0].ad, "s1");
    ASSERT_EQ(v.ogretmenler.size(), 1u);
    // The copy had cell 0 closed, so an empty list shows that the first record was kept and the
    // two were not merged.
    EXPECT_TRUE(v.ogretmenler[0].kapali.empty());
    ASSERT_EQ(v.mekanGruplari.size(), 1u);
    EXPECT_EQ(v.mekanGruplari[0].adet, 2);
    ASSERT_EQ(v.dersler.size(), 1u);
    EXPECT_EQ(v.dersler[0].bloklar, (std::vector<int>{2, 2, 1}));
    degismezlerSaglanir(v);
}

// Combines the faults of the earlier tests in a week of 6 days by 10 hours, 60 slots, to show that
// the cleaning steps also work together.
TEST(MotorVerisi, KarisikOkulMotorunDegismezleriniBozmaz) {
    Okul okul;
    okul.gunSayisi = 6;
    okul.saatSayisi = 10;
    okul.siniflar = {sinif("a", {-7, 0, 95, 96, 200}, {-2, 0, 5, 6}), sinif("b"), sinif("a")};
    // Code 10 is hour 10 of day 0 and falls outside, since hours run from 0 to 9. Code 16 is day 1
    // hour 0 and becomes slot 10.
    okul.ogretmenler = {ogretmen("x", {-1, 10, 15, 16, 9999}), ogretmen("x"), ogretmen("y")};
    okul.derslikler = {Derslik{.id = q("r"), .ad = q("R"), .adet = -1},
                       Derslik{.id = q("r"), .ad = q("R2"), .adet = 3}};
    // Two lessons survive: the first "d", with blocks 3, 10 and 1, and "g", with its class listed
    // once and no room. The second "d" is a repeat, "e" has no class and "f" has no block.
    okul.dersler = {ders("d", {q("a"), q("zz")}, {q("x"), q("qq"), q("x")}, {-1, 0, 3, 10, 1}, q("r")),
                    ders("d", {q("b")}, {q("y")}, {1}), ders("e", {}, {q("y")}, {1}),
                    ders("f", {q("b")}, {}, {}), ders("g", {q("b"), q("b")}, {}, {2}, q("none"))};
    okul.sabitler.ekle(q("d#0"), -1);
    okul.sabitler.ekle(q("d#1"), hucreKodu(5, 0));
    okul.sabitler.ekle(q("d#2"), hucreKodu(1, 0));
    okul.sabitler.ekle(q("g#0"), hucreKodu(6, 0));
    const motor::OkulVerisi v = motorVerisi(okul);
    degismezlerSaglanir(v);
    ASSERT_EQ(v.dersler.size(), 2u);
    // The ten-hour block just fills day 5, from slot 50 to 59, and the last block starts at slot
    // 10. Both pins stay although class "a" is closed on day 5 and teacher "x" at slot 10, so
    // motorVerisi does not weigh pins against closed times.
    EXPECT_EQ(motorDersi(v, "d")->sabitler, (std::vector<std::optional<int>>{std::nullopt, 50, 10}));
}

}  // namespace

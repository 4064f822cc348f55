/*
 * Checks denetle by giving it a small school and hand-written placements, then comparing its
 * messages and statistics with fixed expectations. Most tests start from kucukOkul, which returns
 * a fresh value, so a test may add lessons or lengthen the week without touching the others; yer
 * keeps the placements short. ElementsAre compares the messages in order and in full, so a changed
 * wording, an extra message or a different order of the checks fails here. Days, hours and blocks
 * count from 0 in the data and from 1 in the messages.
 */
#include "tevrine_motor/kontrol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tevrine_motor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Two classes, two teachers, one lab with two rooms; 5 days of 8 hours.
OkulVerisi kucukOkul() {
    OkulVerisi v;
    v.gunSayisi = 5;
    v.saatSayisi = 8;
    // Closed hours are numbered through the week as day * 8 + hour, so 7 is Monday's last hour and
    // the 15 of O1 below is Tuesday's (1 * 8 + 7).
    v.siniflar = {Sinif{.id = "9-A", .ad = "9-A", .duzey = 9, .kapali = {7}},
                  Sinif{.id = "9-B", .ad = "9-B", .duzey = 9}};
    v.ogretmenler = {Ogretmen{.id = "O1", .ad = "Ali", .brans = "MAT", .kapali = {15}},
                     Ogretmen{.id = "O2", .ad = "Ayşe", .brans = "FİZ", .bosGunIster = true}};
    v.mekanGruplari = {MekanGrubu{.id = "lab", .ad = "Lab", .adet = 2, .odaAdlari = {"Lab 1", "Lab 2"}}};
    // Some tests change the physics lesson as dersler[1], so the order of these two must stay, and
    // further lessons belong at the end.
    v.dersler = {
        Ders{.id = "MAT", .kisa = "MAT", .ad = "Matematik", .siniflar = {"9-A"}, .ogretmenler = {"O1"},
             .bloklar = {2, 2}},
        Ders{.id = "FIZ", .kisa = "FİZ", .ad = "Fizik", .siniflar = {"9-A", "9-B"}, .ogretmenler = {"O2"},
             .derslik = "lab", .bloklar = {2}},
    };
    return v;
}

Yerlesim yer(std::string ders, int blok, int gun, int saat, int uzunluk,
             std::optional<std::string> oda = std::nullopt) {
    // Leaving oda out means that no room is assigned, which is right for MAT but an error for a
    // lesson with a derslik.
    return Yerlesim{std::move(ders), blok, gun, saat, uzunluk, std::move(oda)};
}

}  // namespace

// The baseline for the tests below: O1 teaches two adjacent hours on two days, O2 two adjacent
// hours on one, so there is neither an idle hour nor a single-hour day to count.
TEST(Denetle, TemizProgramMesajsizVeIstatistikli) {
    // O2 wants a free day and teaches only on Monday.
    const auto s = denetle(kucukOkul(), {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 4, 2),
                                         yer("FIZ", 0, 0, 2, 2, "Lab 2")});
    EXPECT_THAT(s.hatalar, IsEmpty());
    EXPECT_EQ(s.enCokBosluk, 0);
    EXPECT_EQ(s.tekSaatlikGun, 0);
    EXPECT_EQ(s.bosGunIsteyen, 1);
    EXPECT_EQ(s.bosGunVerilen, 1);
}

TEST(Denetle, BosYerlesimHerDersIcinEksikBlok) {
    const auto s = denetle(kucukOkul(), {});
    // One message per lesson, although MAT lacks two blocks. The text uses the id: "FIZ", not the
    // short name "FİZ".
    EXPECT_THAT(s.hatalar, ElementsAre("MAT eksik blok", "FIZ eksik blok"));
    EXPECT_EQ(s.ogretmenBasinaBosluk, 0);
    EXPECT_EQ(s.enCokBosluk, 0);
    EXPECT_EQ(s.tekSaatlikGun, 0);
    EXPECT_EQ(s.bosGunIsteyen, 1);
    // O2 has no lesson at all here, and that counts as getting the free day.
    EXPECT_EQ(s.bosGunVerilen, 1);
}

// MAT has two blocks but three placements. The count is off, which gives the first message, and
// block index 1 appears twice, which gives the second, where it's called block 2.
TEST(Denetle, FazlaYerlesimDeEksikBlokSayilir) {
    const auto s = denetle(kucukOkul(), {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2),
                                         yer("MAT", 1, 2, 0, 2), yer("FIZ", 0, 3, 0, 2, "Lab 1")});
    EXPECT_THAT(s.hatalar, ElementsAre("MAT eksik blok", "MAT blok 2 iki kez yerleşmiş"));
}

// Hour 7 with length 2 would end at 9 in a day of 8 hours, and day 5 lies past the last day, 4.
// Both placements still count as present, so no missing block is reported.
TEST(Denetle, HaftaDisiSadeceKendiMesajiniAlir) {
    // The outside placement occupies nothing, so the same-day test and the clash test stay quiet.
    const auto s = denetle(kucukOkul(), {yer("MAT", 0, 0, 7, 2), yer("MAT", 1, 0, 0, 2),
                                         yer("FIZ", 0, 5, 0, 2, "Lab 1")});
    EXPECT_THAT(s.hatalar, ElementsAre("MAT gün dışına taşıyor", "FIZ gün dışına taşıyor"));
}

TEST(Denetle, AyniGunIkiBlokVeKapaliSaatler) {
    // MAT block 1 on Monday hours 6-7: slot 7 is closed for 9-A; O1's slot 15 is Tuesday's last hour.
    const auto s = denetle(kucukOkul(), {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 0, 6, 2),
                                         yer("FIZ", 0, 1, 0, 2, "Lab 1")});
    EXPECT_THAT(s.hatalar, ElementsAre("Matematik (9-A) aynı gün iki blok: Pzt",
                                       "Sınıf 9-A kapalı saatte ders: Pzt 8. saat"));
    // Tuesday's hours 6 and 7 are slots 14 and 15. Only O1 is closed at 15, so the message names
    // the teacher and not the class.
    const auto t = denetle(kucukOkul(), {yer("MAT", 0, 1, 6, 2), yer("MAT", 1, 2, 0, 2),
                                         yer("FIZ", 0, 3, 0, 2, "Lab 1")});
    EXPECT_THAT(t.hatalar, ElementsAre("Öğretmen O1 kapalı saatte ders: Sal 8. saat"));
}

// On Wednesday hour 1 class 9-A has three lessons: MAT covers hours 0 and 1, FIZ hours 1 and 2,
// TDE hour 1. The later two are each reported against the first one found, so there's no message
// for the pair Fizik and Türkçe.
TEST(Denetle, UcYerlesimBirSaatteIkiCakismaIlkiniAnar) {
    OkulVerisi v = kucukOkul();
    v.dersler.push_back(Ders{.id = "TDE", .kisa = "TDE", .ad = "Türkçe", .siniflar = {"9-A"}, .bloklar = {1}});
    const auto s = denetle(v, {yer("MAT", 0, 2, 0, 2), yer("MAT", 1, 3, 0, 2),
                               yer("FIZ", 0, 2, 1, 2, "Lab 1"), yer("TDE", 0, 2, 1, 1)});
    EXPECT_THAT(s.hatalar, ElementsAre("Sınıf 9-A: Çar 2. saat çakışma (Matematik / Fizik)",
                                       "Sınıf 9-A: Çar 2. saat çakışma (Matematik / Türkçe)"));
}

// FIZ lasts two hours and the room check works hour by hour, so the same text is expected twice.
// Removing duplicates from the messages would break this.
TEST(Denetle, OdaMesajlariHerSaatIcinAyri) {
    const auto s = denetle(kucukOkul(), {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2),
                                         yer("FIZ", 0, 2, 0, 2)});
    EXPECT_THAT(s.hatalar, ElementsAre("Fizik 9-A,9-B için oda atanmamış", "Fizik 9-A,9-B için oda atanmamış"));
    const auto t = denetle(kucukOkul(), {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2),
                                         yer("FIZ", 0, 2, 0, 2, "Spor")});
    EXPECT_THAT(t.hatalar, ElementsAre("Spor yanlış grupta", "Spor yanlış grupta"));
}

TEST(Denetle, OgretmenVeOdaCakismalari) {
    OkulVerisi v = kucukOkul();
    v.dersler.push_back(Ders{.id = "FIZB", .kisa = "FİZ", .ad = "Fizik Lab", .siniflar = {"9-B"},
                             .ogretmenler = {"O2"}, .derslik = "lab", .bloklar = {1}});
    // FIZ normally includes 9-B, which FIZB also teaches. Taking 9-B out leaves only the teacher
    // and the room in conflict; otherwise a class clash would join the list.
    v.dersler[1].siniflar = {"9-A"};
    const auto s = denetle(v, {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2), yer("FIZ", 0, 2, 0, 2, "Lab 1"),
                               yer("FIZB", 0, 2, 1, 1, "Lab 1")});
    EXPECT_THAT(s.hatalar, ElementsAre("Öğretmen O2: Çar 2. saat çakışma (Fizik 9-A / Fizik Lab 9-B)",
                                       "Oda Lab 1: Çar 2. saat çakışma (Fizik 9-A / Fizik Lab 9-B)"));
}

TEST(Denetle, IkiGrubunAyniAdliOdasiCakisir) {
    // "Lab" has the rooms "Lab 1" and "Lab 2"; a second kind named "Lab 1" has its one room, also
    // "Lab 1": one room, whichever kind booked it.
    OkulVerisi v = kucukOkul();
    v.mekanGruplari.push_back(MekanGrubu{.id = "lab1", .ad = "Lab 1", .adet = 1, .odaAdlari = {"Lab 1"}});
    // O1 is free on Wednesday, and FIZ loses 9-B just below, so neither teacher nor class overlaps
    // and the room is the only possible clash.
    v.dersler.push_back(Ders{.id = "KIM", .kisa = "KİM", .ad = "Kimya", .siniflar = {"9-B"},
                             .ogretmenler = {"O1"}, .derslik = "lab1", .bloklar = {1}});
    v.dersler[1].siniflar = {"9-A"};
    const auto s = denetle(v, {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2), yer("FIZ", 0, 2, 0, 2, "Lab 1"),
                               yer("KIM", 0, 2, 1, 1, "Lab 1")});
    EXPECT_THAT(s.hatalar, ElementsAre("Oda Lab 1: Çar 2. saat çakışma (Fizik 9-A / Kimya 9-B)"));
    // The other room of "Lab" is another room.
    EXPECT_THAT(denetle(v, {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2), yer("FIZ", 0, 2, 0, 2, "Lab 2"),
                            yer("KIM", 0, 2, 1, 1, "Lab 1")})
                    .hatalar,
                IsEmpty());
}

// The second MAT block (index 1) is never placed, yet no missing block is expected: MAT has two
// placements for its two blocks, and that test goes by the count. The wrong block shows up through
// its own message, index 5 as block 6.
TEST(Denetle, BozukProgramTemizGecmez) {
    const auto s = denetle(kucukOkul(), {yer("MAT", 0, 0, 0, 3), yer("MAT", 5, 1, 0, 2), yer("YOK", 0, 0, 0, 1),
                                         yer("FIZ", 0, 2, 0, 2, "Lab 1")});
    EXPECT_THAT(s.hatalar, ElementsAre("MAT blok 1 uzunluğu yanlış", "MAT blok 6 derste yok", "YOK bilinmeyen ders"));
}

TEST(Denetle, YediGundenUzunHaftadaNumaraliGunAdi) {
    OkulVerisi v = kucukOkul();
    // With nine days, day index 8 lies beyond the seven named weekdays and must be printed as a
    // number, 8 + 1 = 9.
    v.gunSayisi = 9;
    const auto s = denetle(v, {yer("MAT", 0, 8, 0, 2), yer("MAT", 1, 8, 2, 2), yer("FIZ", 0, 2, 0, 2, "Lab 1")});
    EXPECT_THAT(s.hatalar, ElementsAre("Matematik (9-A) aynı gün iki blok: 9. gün"));
}

TEST(Denetle, BoslukOrtalamasiIkiBasamak) {
    // Seven idle hours over three teachers: O1 has 3 + 1, O2 has 3, O3 teaches nothing.
    OkulVerisi v;
    v.gunSayisi = 5;
    v.saatSayisi = 8;
    v.siniflar = {Sinif{.id = "A", .ad = "A", .duzey = 9}, Sinif{.id = "B", .ad = "B", .duzey = 9}};
    v.ogretmenler = {Ogretmen{.id = "O1", .ad = "x", .brans = "x"}, Ogretmen{.id = "O2", .ad = "y", .brans = "y"},
                     Ogretmen{.id = "O3", .ad = "z", .brans = "z", .bosGunIster = true}};
    std::vector<Yerlesim> yerlesimler;
    const struct {
        const char* id;
        const char* sinif;
        const char* ogretmen;
        int gun, saat;
    } saatler[] = {{"a1", "A", "O1", 0, 0}, {"a2", "A", "O1", 0, 4}, {"a3", "A", "O1", 1, 0},
                   {"a4", "A", "O1", 1, 2}, {"b1", "B", "O2", 0, 0}, {"b2", "B", "O2", 0, 4}};
    // Each row becomes a lesson with a single one-hour block plus its placement, so a row fully
    // describes one taught hour.
    for (const auto& s : saatler) {
        v.dersler.push_back(Ders{.id = s.id, .ad = s.id, .siniflar = {s.sinif}, .ogretmenler = {s.ogretmen},
                                 .bloklar = {1}});
        yerlesimler.push_back(yer(s.id, 0, s.gun, s.saat, 1));
    }
    const auto s = denetle(v, yerlesimler);
    EXPECT_THAT(s.hatalar, IsEmpty());
    // 7 / 3 = 2.333..., rounded to two places. O3 has no lessons but still counts in the divisor.
    EXPECT_DOUBLE_EQ(s.ogretmenBasinaBosluk, 2.33);
    // This is a teacher's total over the week: O1 has 3 idle hours on Monday and 1 on Tuesday. The
    // longest single day would give 3.
    EXPECT_EQ(s.enCokBosluk, 4);
    EXPECT_EQ(s.tekSaatlikGun, 0);
    EXPECT_EQ(s.bosGunIsteyen, 1);
    EXPECT_EQ(s.bosGunVerilen, 1);
}

TEST(Denetle, TekSaatlikGunVeCiftYerlesimBirKezSayilir) {
    // Two lessons of O1 in the same hour count as one hour: a single-hour day without idle time.
    OkulVerisi v = kucukOkul();
    v.dersler.push_back(Ders{.id = "EK", .ad = "Ek", .siniflar = {"9-B"}, .ogretmenler = {"O1"}, .bloklar = {1}});
    // On Monday O1 has MAT in hours 0 and 1 and EK in hour 1 as well. That makes two different
    // hours, so the day isn't a single-hour one. The clash itself isn't examined here.
    const auto s = denetle(v, {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2), yer("FIZ", 0, 2, 0, 2, "Lab 1"),
                               yer("EK", 0, 0, 1, 1)});
    EXPECT_EQ(s.tekSaatlikGun, 0);
    EXPECT_EQ(s.enCokBosluk, 0);
    // With EK moved to Thursday hour 5, that day has exactly one taught hour for O1.
    const auto t = denetle(v, {yer("MAT", 0, 0, 0, 2), yer("MAT", 1, 1, 0, 2), yer("FIZ", 0, 2, 0, 2, "Lab 1"),
                               yer("EK", 0, 3, 5, 1)});
    EXPECT_EQ(t.tekSaatlikGun, 1);
}

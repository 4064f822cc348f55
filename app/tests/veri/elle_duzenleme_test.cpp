/*
 * Checks what happens when a placed lesson block is moved by hand to another day and hour. The
 * tests start from a small school with a saved timetable, change it where a case needs it, and
 * then build a ProgramDuzenleyici from the two. tasimaEngeli gives the sentence of the first rule
 * that a move breaks, birakma turns this into a free move, a swap with a partner block or a
 * refusal, and uygula returns the changed timetable, or nothing on a refusal. Blocks are addressed
 * by their index in yerlesim, so the order of the placements in the fixture matters to the
 * expected values.
 */
#include "veri/elle_duzenleme.h"

#include <gtest/gtest.h>

#include <functional>

#include "tevrine_motor/kontrol.h"
#include "veri/motor_verisi.h"

using namespace Qt::StringLiterals;

namespace {

using tevrine_motor::Yerlesim;

// Day and hour count from zero, so gun 4, saat 7 is Friday's eighth hour. blok tells apart the
// blocks of one lesson, and an absent oda means that no room is given.
Yerlesim yer(const char* ders, int blok, int gun, int saat, int uzunluk,
             std::optional<std::string> oda = std::nullopt) {
    return Yerlesim{.ders = ders, .blok = blok, .gun = gun, .saat = saat, .uzunluk = uzunluk, .oda = oda};
}

// bloklar holds the length of each block: {2, 2} gives d1 two blocks of two hours, placed as blok
// 0 and blok 1. A test that changes a length normally changes both this list and the placement's
// uzunluk, so that they agree.
Ders ders(const QString& id, const QString& ad, QStringList siniflar, QStringList ogretmenler,
          QList<int> bloklar, std::optional<QString> derslik = std::nullopt) {
    return Ders{.id = id,
                .ad = ad,
                .siniflar = siniflar,
                .ogretmenler = ogretmenler,
                .derslik = derslik,
                .bloklar = bloklar};
}

// A week of 5 days of 8 hours. Placement indexes:
// 0, 1 Matematik (9-A, Ali Can) on Monday and Wednesday 1-2; 2 Fizik (9-A, Ece Su) Tuesday 1-2;
// 3 Kimya (9-B, Ece Su, Lab) Monday 4; 4 Biyoloji (9-A, Ali Can, Lab) Tuesday 4;
// 5 Beden (9-A and 9-B, Can Er) Friday 8; 6 Müzik (10-A, Can Er) Thursday 8; 7 Atölye (10-A) Monday 1-3.
struct Kurulum {
    // Positions in dersler and in yerlesim drift apart after the first lesson, because Matematik
    // has two placements: Fizik is dersler[1] but yerlesim[2], Kimya dersler[2] but yerlesim[3].
    Okul okul{.id = u"okul"_s,
              .gunSayisi = 5,
              .saatSayisi = 8,
              .siniflar = {Sinif{.id = u"s1"_s, .ad = u"9-A"_s}, Sinif{.id = u"s2"_s, .ad = u"9-B"_s},
                           Sinif{.id = u"s3"_s, .ad = u"10-A"_s}},
              .ogretmenler = {Ogretmen{.id = u"o1"_s, .ad = u"Ali Can"_s},
                              Ogretmen{.id = u"o2"_s, .ad = u"Ece Su"_s},
                              Ogretmen{.id = u"o3"_s, .ad = u"Can Er"_s}},
              .derslikler = {Derslik{.id = u"m1"_s, .ad = u"Lab"_s, .adet = 2}},
              .dersler = {ders(u"d1"_s, u"Matematik"_s, {u"s1"_s}, {u"o1"_s}, {2, 2}),
                          ders(u"d2"_s, u"Fizik"_s, {u"s1"_s}, {u"o2"_s}, {2}),
                          ders(u"d3"_s, u"Kimya"_s, {u"s2"_s}, {u"o2"_s}, {1}, u"m1"_s),
                          ders(u"d4"_s, u"Biyoloji"_s, {u"s1"_s}, {u"o1"_s}, {1}, u"m1"_s),
                          ders(u"d5"_s, u"Beden"_s, {u"s1"_s, u"s2"_s}, {u"o3"_s}, {1}),
                          ders(u"d6"_s, u"Müzik"_s, {u"s3"_s}, {u"o3"_s}, {1}),
                          ders(u"d7"_s, u"Atölye"_s, {u"s3"_s}, {}, {3})}};
    KayitliProgram program{.tarih = Zaman::coz(u"2025-09-01T08:30:00.123456"_s).value(),
                           .imza = u"abcd1234"_s,
                           .tohum = 7,
                           .sureMs = 1234,
                           .yerlesim = {yer("d1", 0, 0, 0, 2), yer("d1", 1, 2, 0, 2), yer("d2", 0, 1, 0, 2),
                                        yer("d3", 0, 0, 3, 1, "Lab 1"), yer("d4", 0, 1, 3, 1, "Lab 1"),
                                        yer("d5", 0, 4, 7, 1), yer("d6", 0, 3, 7, 1), yer("d7", 0, 0, 0, 3)}};

    Sinif& sinif(int k) { return okul.siniflar[k]; }
    Ogretmen& ogretmen(int k) { return okul.ogretmenler[k]; }
    // Builds the editor from the present state of the fixture, so a test makes its changes before
    // calling this.
    ProgramDuzenleyici duzenleyici() const { return ProgramDuzenleyici(okul, program); }
};

TEST(ProgramDuzenleyici, DolulukHaritalariGuncelDersKayitlarindan) {
    Kurulum k;
    k.okul.dersler.removeAt(1);  // Fizik deleted after the distribution
    const ProgramDuzenleyici d = k.duzenleyici();
    // The listed numbers are placement indexes, not lesson indexes. Deleting Fizik from the school
    // leaves its placement in the list, so the later blocks keep their numbers and Beden is still
    // 5.
    EXPECT_EQ(d.sinifDolulugu()[u"s1"_s][hucreKodu(0, 1)], QList<int>({0}));
    EXPECT_FALSE(d.sinifDolulugu()[u"s1"_s].contains(hucreKodu(1, 0)));
    EXPECT_EQ(d.sinifDolulugu()[u"s2"_s][hucreKodu(4, 7)], QList<int>({5}));
    EXPECT_EQ(d.sinifDolulugu()[u"s3"_s][hucreKodu(0, 2)], QList<int>({7}));
    // Ece Su is left with Kimya's Monday 4 only; the two Tuesday hours of the deleted Fizik no
    // longer count as taken.
    EXPECT_EQ(d.ogretmenDolulugu()[u"o2"_s].keys(), QList<int>({hucreKodu(0, 3)}));
    EXPECT_EQ(d.derslikDolulugu()[u"m1"_s][hucreKodu(0, 3)], QList<int>({3}));
    EXPECT_EQ(d.derslikDolulugu()[u"m1"_s][hucreKodu(1, 3)], QList<int>({4}));
}

// One row of the table below. The rows are filled by position, so the order of the fields matters.
// blok is an index into yerlesim, not the block number within a lesson, and an empty beklenen
// means that the move is allowed.
struct EngelDurumu {
    const char* ad;
    std::function<void(Kurulum&)> degistir;
    int blok, gun, saat;
    std::optional<QString> beklenen;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EngelDurumu. It makes a failed case show its name.
void PrintTo(const EngelDurumu& d, std::ostream* akis) { *akis << d.ad; }

class TasimaEngeli : public ::testing::TestWithParam<EngelDurumu> {};

TEST_P(TasimaEngeli, IlkTutmayanKuralinCumlesi) {
    Kurulum k;
    // Rows with nullptr use the fixture as built; calling an empty std::function would throw
    // std::bad_function_call.
    if (GetParam().degistir) GetParam().degistir(k);
    EXPECT_EQ(k.duzenleyici().tasimaEngeli(GetParam().blok, GetParam().gun, GetParam().saat),
              GetParam().beklenen);
}

// Hours count from zero in the arguments but from one in the sentences: Matematik moved to
// Thursday at 3 covers hours 3 and 4, and the closed cell 4 is reported as the 5th hour. Atölye at
// 6 would end at 6 + 3 = 9, past the 8 hours of the day. Where two rules fail at once, the
// expected sentence fixes their order, as when Fizik is given to 9-B and both the class and Ece Su
// are busy: the class is named.
const EngelDurumu engelDurumlari[] = {
    {"serbest", nullptr, 0, 3, 0, std::nullopt},
    {"dersSilinmis", [](Kurulum& k) { k.okul.dersler.removeAt(1); }, 2, 3, 0,
     u"Bu ders artık yok; programı yeniden dağıtın."_s},
    {"gununSonunuAsar", nullptr, 7, 1, 6, u"3 saatlik ders buraya sığmıyor."_s},
    {"ilkSaattenOnce", nullptr, 7, 1, -1, u"3 saatlik ders buraya sığmıyor."_s},
    {"haftaninDisinda", nullptr, 0, 5, 0, u"2 saatlik ders buraya sığmıyor."_s},
    {"eksiGun", nullptr, 0, -1, 0, u"2 saatlik ders buraya sığmıyor."_s},
    {"ayniGunOrtusmeden", nullptr, 0, 2, 4,
     u"Matematik o gün zaten var; aynı ders bir güne iki kez konmaz."_s},
    {"isletmeGunu", [](Kurulum& k) { k.sinif(0).isletmeGunleri = {3}; }, 0, 3, 0, u"9-A o gün işletmede."_s},
    {"sinifKapali", [](Kurulum& k) { k.sinif(0).kapali = {hucreKodu(3, 4)}; }, 0, 3, 3,
     u"9-A için 5. saat kapalı."_s},
    {"sinifDolu", nullptr, 0, 1, 1, u"9-A sınıfının o saatte Fizik dersi var."_s},
    {"ogretmenKapali", [](Kurulum& k) { k.ogretmen(0).kapali = {hucreKodu(3, 0)}; }, 0, 3, 0,
     u"Ali Can 1. saatte gelemiyor."_s},
    {"ogretmenDerste", nullptr, 3, 1, 0, u"Ece Su o saatte 9-A sınıfında derste."_s},
    {"ogretmenOrtakDerste", nullptr, 6, 4, 7, u"Can Er o saatte 9-A, 9-B sınıfında derste."_s},
    {"ogretmeninDersiSilinmis", [](Kurulum& k) { k.okul.dersler.removeAt(1); }, 3, 1, 0, std::nullopt},
    {"sinifSorunuOgretmendenOnce", [](Kurulum& k) { k.okul.dersler[1].siniflar = {u"s2"_s}; }, 3, 1, 0,
     u"9-B sınıfının o saatte Fizik dersi var."_s},
    {"ikiOdaliDerslikteBiriBos", nullptr, 4, 0, 3, std::nullopt},
    {"ikiOdaliDerslikDolu",
     [](Kurulum& k) {
         // Becomes placement 8. Kimya holds Lab 1 at the same hour, so both rooms of the Lab are
         // taken. Robotik has no teacher and another class than Biyoloji, which leaves the room as
         // the only obstacle.
         k.program.yerlesim.push_back(yer("d8", 0, 0, 3, 1, "Lab 2"));
         k.okul.dersler.append(ders(u"d8"_s, u"Robotik"_s, {u"s3"_s}, {}, {1}, u"m1"_s));
     },
     4, 0, 3, u"Lab o saatte dolu: Lab 1 odasında Kimya dersi, Lab 2 odasında Robotik dersi var."_s},
    // Robotik was left without a room at Monday 4: it still takes one of the Lab's two.
    {"odasizBlokDerslikteSayilir",
     [](Kurulum& k) {
         k.program.yerlesim.push_back(yer("d8", 0, 0, 3, 1));
         k.okul.dersler.append(ders(u"d8"_s, u"Robotik"_s, {u"s3"_s}, {}, {1}, u"m1"_s));
     },
     4, 0, 3, u"Lab o saatte dolu: Lab 1 odasında Kimya dersi, odası verilmemiş Robotik dersi var."_s},
    // Robotik holds Lab 1 at Thursday 3, Resim Lab 2 at Thursday 4: a room is free at each hour, but
    // none for both hours of the two-hour Kimya.
    {"ikiSaatteAyniOdaBosDegil",
     [](Kurulum& k) {
         // The lesson and its placement are lengthened together, so Kimya asks for Thursday hours
         // 3 and 4 as one block of two.
         k.okul.dersler[2].bloklar = {2};
         k.program.yerlesim[3].uzunluk = 2;
         k.okul.dersler.append(ders(u"d8"_s, u"Robotik"_s, {u"s3"_s}, {}, {1}, u"m1"_s));
         k.okul.dersler.append(ders(u"d9"_s, u"Resim"_s, {u"s3"_s}, {}, {1}, u"m1"_s));
         k.program.yerlesim.push_back(yer("d8", 0, 3, 2, 1, "Lab 1"));
         k.program.yerlesim.push_back(yer("d9", 0, 3, 3, 1, "Lab 2"));
     },
     3, 3, 2, u"Lab: her saatte boş bir oda var, ama dersin bütün saatlerinde boş olan tek bir oda yok."_s},
    {"tekOdaliDerslikDolu", [](Kurulum& k) { k.okul.derslikler[0].adet = 1; }, 4, 0, 3,
     u"Lab o saatte dolu: Lab 1 odasında Kimya dersi var."_s},
    {"silinmisSinifVeOgretmenAtlanir",
     [](Kurulum& k) {
         // No class or teacher has this id. Being put first, it is met before the real one, so the
         // lookup has to pass over it and go on.
         k.okul.dersler[0].siniflar.prepend(u"yok"_s);
         k.okul.dersler[0].ogretmenler.prepend(u"yok"_s);
     },
     0, 3, 0, std::nullopt},
    // A workplace day is tested inside the hour loop, class by class.
    {"ortakDersteIlkSinifinCakismasiOnce",
     [](Kurulum& k) {
         // Both classes of Beden have an obstacle on Thursday. The sentence about 9-A is expected
         // because s1 comes first in the lesson's siniflar.
         k.sinif(1).isletmeGunleri = {3};
         k.sinif(0).kapali = {hucreKodu(3, 5)};
     },
     5, 3, 5, u"9-A için 6. saat kapalı."_s},
    {"ortakDersteIkinciSinifIsletmede", [](Kurulum& k) { k.sinif(1).isletmeGunleri = {3}; }, 5, 3, 5,
     u"9-B o gün işletmede."_s},
    // Like the engine and the room names, a kind counted below one has one room.
    {"odasizDerslikBosSaatteKabul", [](Kurulum& k) { k.okul.derslikler[0].adet = 0; }, 4, 3, 3, std::nullopt},
    {"odasizDerslikDolu", [](Kurulum& k) { k.okul.derslikler[0].adet = 0; }, 4, 0, 3,
     u"Lab o saatte dolu: Lab 1 odasında Kimya dersi var."_s},
    {"olmayanBlok", nullptr, 99, 0, 0, u"Bu ders artık yok; programı yeniden dağıtın."_s},
    {"eksiBlok", nullptr, -1, 0, 0, u"Bu ders artık yok; programı yeniden dağıtın."_s},
};

// GoogleTest accepts only unique test names made of letters, digits and underscores, so each ad in
// the table has to keep to that.
INSTANTIATE_TEST_SUITE_P(Durumlar, TasimaEngeli, ::testing::ValuesIn(engelDurumlari),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(TasimaEngeliHaric, SayilmayanBloklarEngellemez) {
    // The temporary fixture is gone after this statement, so the calls below rely on the editor
    // not referring back to it.
    const ProgramDuzenleyici d = Kurulum().duzenleyici();
    // The last argument lists placements to leave out of the check. Without Fizik (2), Tuesday 1-2
    // is free for Matematik; without its own other block (1), the rule of one block a day no
    // longer stops it on Wednesday.
    EXPECT_EQ(d.tasimaEngeli(0, 1, 0, {2}), std::nullopt);
    EXPECT_EQ(d.tasimaEngeli(0, 2, 4, {1}), std::nullopt);
}

TEST(Birakma, KendiYerineBirakmaReddedilir) {
    const ProgramDuzenleyici d = Kurulum().duzenleyici();
    // The first field of Birakma is the index of the swap partner, the second the reason for a
    // refusal.
    EXPECT_EQ(d.birakma(0, 0, 0), (Birakma{std::nullopt, u"Ders zaten burada."_s}));
    EXPECT_EQ(d.uygula(0, 0, 0), std::nullopt);
}

TEST(Birakma, SerbestVeReddedilen) {
    const ProgramDuzenleyici d = Kurulum().duzenleyici();
    // Both fields empty means a plain move with no partner.
    EXPECT_EQ(d.birakma(0, 3, 0), Birakma{});
    EXPECT_EQ(d.birakma(7, 1, 6), (Birakma{std::nullopt, u"3 saatlik ders buraya sığmıyor."_s}));
    EXPECT_EQ(d.birakma(99, 0, 0),
              (Birakma{std::nullopt, u"Bu ders artık yok; programı yeniden dağıtın."_s}));
    EXPECT_EQ(d.uygula(99, 0, 0), std::nullopt);
}

TEST(Birakma, AyniSiniftaIkiBlokYerDegistirir) {
    const ProgramDuzenleyici d = Kurulum().duzenleyici();
    // Fizik fills exactly the two target hours, has the same class and the same length, and can go
    // back to Monday 1-2, so it is offered as the partner.
    EXPECT_EQ(d.birakma(0, 1, 0), (Birakma{2, std::nullopt}));
    const std::optional<KayitliProgram> yeni = d.uygula(0, 1, 0);
    ASSERT_TRUE(yeni);
    // Starts from a fresh fixture and replaces only the two swapped entries, so the comparison
    // also shows that the other placements stay put and that the indexes do not change.
    std::vector<Yerlesim> beklenen = Kurulum().program.yerlesim;
    beklenen[0] = yer("d1", 0, 1, 0, 2);
    beklenen[2] = yer("d2", 0, 0, 0, 2);
    EXPECT_EQ(yeni->yerlesim, beklenen);
    EXPECT_EQ(yeni->kesinIhlal, 0);
}

TEST(Birakma, OrtakGeriDonemezseYerDegistirilemez) {
    Kurulum k;
    // Fizik would have to return to Monday 1-2, and its teacher is away in the second of these
    // hours. The reason then concerns the partner, which the prefix of the sentence tells.
    k.ogretmen(1).kapali = {hucreKodu(0, 1)};
    const ProgramDuzenleyici d = k.duzenleyici();
    EXPECT_EQ(d.birakma(0, 1, 0),
              (Birakma{std::nullopt, u"Yer değiştirilemez: Ece Su 2. saatte gelemiyor."_s}));
    EXPECT_EQ(d.uygula(0, 1, 0), std::nullopt);
}

TEST(Birakma, TasinanSigmazsaKendiEngeliDoner) {
    Kurulum k;
    // Both directions of the swap are blocked here. The moved block's own obstacle is reported,
    // without the swap prefix.
    k.ogretmen(0).kapali = {hucreKodu(1, 0)};
    k.ogretmen(1).kapali = {hucreKodu(0, 1)};
    EXPECT_EQ(k.duzenleyici().birakma(0, 1, 0), (Birakma{std::nullopt, u"Ali Can 1. saatte gelemiyor."_s}));
}

TEST(Birakma, FarkliUzunluktakiBlokOrtakOlmaz) {
    Kurulum k;
    // With one hour, Fizik cannot trade places with the two-hour Matematik, so the ordinary
    // sentence about the busy class comes back instead of a swap.
    k.okul.dersler[1].bloklar = {1};
    k.program.yerlesim[2].uzunluk = 1;
    EXPECT_EQ(k.duzenleyici().birakma(0, 1, 0),
              (Birakma{std::nullopt, u"9-A sınıfının o saatte Fizik dersi var."_s}));
}

TEST(Uygula, OdaDigerBloginKullanmadigiOdadan) {
    // Biyoloji leaves Lab 1 on Tuesday, but Kimya holds that room on Monday 4, so the room is
    // chosen anew and not carried along.
    const std::optional<KayitliProgram> yeni = Kurulum().duzenleyici().uygula(4, 0, 3);
    ASSERT_TRUE(yeni);
    EXPECT_EQ(yeni->yerlesim[4], yer("d4", 0, 0, 3, 1, "Lab 2"));

    Kurulum k;
    k.program.yerlesim[3].oda = "Lab 2";
    EXPECT_EQ(k.duzenleyici().uygula(4, 0, 3)->yerlesim[4].oda, "Lab 1");
}

// Fizik takes the Lab and Matematik's Monday 1-2; 9-B has the Lab at Monday 1 in Lab 1 and at
// Monday 2 in `ikinciOda`.
Kurulum laboratuvarliTakas(const char* ikinciOda) {
    Kurulum k;
    // Fizik is the block that the swap sends to Monday 1-2, so the two Monday lessons added below
    // decide whether it finds a room there. With "Lab 2" each hour has one free room, but not the
    // same one; with "Lab 1" the second room is free in both.
    k.okul.dersler[1].derslik = u"m1"_s;
    k.program.yerlesim[2].oda = "Lab 1";
    k.okul.dersler.append(ders(u"d8"_s, u"Robotik"_s, {u"s2"_s}, {}, {1}, u"m1"_s));
    k.okul.dersler.append(ders(u"d9"_s, u"Resim"_s, {u"s2"_s}, {}, {1}, u"m1"_s));
    k.program.yerlesim.push_back(yer("d8", 0, 0, 0, 1, "Lab 1"));
    k.program.yerlesim.push_back(yer("d9", 0, 0, 1, 1, ikinciOda));
    return k;
}

TEST(Birakma, TakastaGidenBlogaIkiSaatBoyuncaBirOdaGerekir) {
    const Kurulum k = laboratuvarliTakas("Lab 2");
    // The starting timetable has to pass the engine's check, so that the refusal below comes from
    // the swap and not from a clash that was there before.
    ASSERT_TRUE(tevrine_motor::denetle(motorVerisi(k.okul), k.program.yerlesim).hatalar.empty());
    const ProgramDuzenleyici d = k.duzenleyici();
    EXPECT_EQ(d.birakma(0, 1, 0),
              (Birakma{std::nullopt,
                       u"Yer değiştirilemez: Lab: her saatte boş bir oda var, ama dersin bütün "
                       u"saatlerinde boş olan tek bir oda yok."_s}));
    EXPECT_EQ(d.uygula(0, 1, 0), std::nullopt);
}

TEST(Birakma, TakastaIkiSaatBoyuncaBosOdaVarsaDenetimTemiz) {
    const Kurulum k = laboratuvarliTakas("Lab 1");
    const ProgramDuzenleyici d = k.duzenleyici();
    EXPECT_EQ(d.birakma(0, 1, 0), (Birakma{2, std::nullopt}));
    const std::optional<KayitliProgram> yeni = d.uygula(0, 1, 0);
    ASSERT_TRUE(yeni);
    // Fizik had Lab 1 on Tuesday and gets Lab 2, the one room free in both Monday hours.
    EXPECT_EQ(yeni->yerlesim[2], yer("d2", 0, 0, 0, 2, "Lab 2"));
    EXPECT_EQ(yeni->hatalar, QStringList());
}

// A second kind "Lab 1" names the Lab's first room: Kimya's room at Monday 4 is taken for it too.
TEST(Birakma, BaskaDersliginAyniAdliOdasiDoluysaReddedilir) {
    Kurulum k;
    k.okul.derslikler.append(Derslik{.id = u"m2"_s, .ad = u"Lab 1"_s, .adet = 1});
    k.okul.dersler.append(ders(u"d10"_s, u"Robotik"_s, {u"s3"_s}, {}, {1}, u"m2"_s));
    k.program.yerlesim.push_back(yer("d10", 0, 3, 0, 1, "Lab 1"));
    const ProgramDuzenleyici d = k.duzenleyici();
    // Index 8 is the Robotik placement just added. The clash is found by the room's name, although
    // Kimya's room belongs to another kind.
    EXPECT_EQ(d.birakma(8, 0, 3),
              (Birakma{std::nullopt, u"Lab 1 o saatte dolu: Lab 1 odasında Kimya dersi var."_s}));
    EXPECT_EQ(d.uygula(8, 0, 3), std::nullopt);

    // Biyoloji beside Robotik's room takes the Lab's other one.
    const std::optional<KayitliProgram> yeni = d.uygula(4, 3, 0);
    ASSERT_TRUE(yeni);
    EXPECT_EQ(yeni->yerlesim[4], yer("d4", 0, 3, 0, 1, "Lab 2"));
    EXPECT_EQ(yeni->hatalar, QStringList());
}

TEST(Uygula, TekOdaliDerslikAdiylaDerssizOdasiz) {
    Kurulum k;
    // A kind with a count below one is treated as having a single room, and a single room carries
    // the name of the kind with no number.
    k.okul.derslikler[0].adet = 0;
    EXPECT_EQ(k.duzenleyici().uygula(4, 3, 3)->yerlesim[4].oda, "Lab");
    EXPECT_EQ(k.duzenleyici().uygula(0, 3, 0)->yerlesim[0].oda, std::nullopt);
}

TEST(Uygula, ImzaVeTarihKalirEllePuanlanir) {
    Kurulum k;
    // A missing block gives the check something to report; with no errors, the comparisons of the
    // error list below would prove little. Index 0, used for the move, is not shifted by the
    // erase.
    k.program.yerlesim.erase(k.program.yerlesim.begin() + 6);  // Müzik left unplaced
    const ProgramDuzenleyici d = k.duzenleyici();
    const std::optional<KayitliProgram> yeni = d.uygula(0, 3, 0);
    ASSERT_TRUE(yeni);
    EXPECT_TRUE(yeni->elle);
    EXPECT_EQ(yeni->tarih, k.program.tarih);
    EXPECT_EQ(yeni->imza, k.program.imza);
    EXPECT_EQ(yeni->tohum, 7);
    EXPECT_EQ(yeni->sureMs, 1234);
    // Runs the engine's check separately on the returned placements, to compare its errors and gap
    // figures with those stored in the new timetable.
    const tevrine_motor::DenetimSonucu denetim = tevrine_motor::denetle(motorVerisi(k.okul), yeni->yerlesim);
    ASSERT_FALSE(denetim.hatalar.empty());
    EXPECT_EQ(yeni->kesinIhlal, yeni->hatalar.size());
    EXPECT_EQ(yeni->hatalar.size(), qsizetype(denetim.hatalar.size()));
    EXPECT_EQ(yeni->hatalar.first(), QString::fromStdString(denetim.hatalar.front()));
    EXPECT_EQ(yeni->enCokBosluk, denetim.enCokBosluk);
    EXPECT_EQ(yeni->ogretmenBasinaBosluk, denetim.ogretmenBasinaBosluk);
    // The snapshot and its timetable stay as they were.
    EXPECT_EQ(d.program(), k.program);
}

TEST(ProgramDuzenleyici, BozukUzunlukDonmaz) {
    Kurulum k;
    // Only the placement is changed; the lesson still says 3 hours. The refusal names the
    // placement's length.
    k.program.yerlesim[7].uzunluk = 1'000'000'000;
    const ProgramDuzenleyici d = k.duzenleyici();
    EXPECT_EQ(d.tasimaEngeli(7, 1, 0), u"1000000000 saatlik ders buraya sığmıyor."_s);
    // Filling the map hour by hour for the whole length would insert a billion cells, so the size
    // has to stay bounded. Müzik, also of 10-A, adds one cell of its own.
    EXPECT_LE(d.sinifDolulugu()[u"s3"_s].size(), 16 + 1);
}

// The key joins the lesson id and the block number; day, hour and length do not appear in it.
TEST(SabitAnahtari, DersVeBlokSirasi) { EXPECT_EQ(sabitAnahtari(yer("d1", 3, 0, 0, 1)), u"d1#3"_s); }

}  // namespace

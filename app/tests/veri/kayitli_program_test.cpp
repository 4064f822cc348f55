/*
 * Checks how a saved timetable travels between JSON and memory: what is written, what a read fills
 * in, cuts down or refuses, and which placements are set aside. Tests of the fields read a
 * timetable on its own through oku. Tests of the limits embed it in a whole school and read that,
 * because the days, the hours and the lesson's blocks come from the school. The last test carries
 * the cleaned timetable on into the index and the editor, which work from the placements that were
 * kept.
 */
#include "veri/kayitli_program.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "veri/elle_duzenleme.h"
#include "veri/okul.h"
#include "veri/program_dizini.h"

using namespace Qt::StringLiterals;

namespace {

KayitliProgram oku(const std::string& metin) { return KayitliProgram::fromJson(Json::parse(metin)); }

// Lesson, block, hour and length are fixed, so placements made here differ in their day and room
// alone.
tevrine_motor::Yerlesim yerlesim(int gun, std::optional<std::string> oda = std::nullopt) {
    return {.ders = "d1", .blok = 0, .gun = gun, .saat = 2, .uzunluk = 2, .oda = std::move(oda)};
}

TEST(KayitliProgram, AnahtarlarSiraylaYazilir) {
    const KayitliProgram program{.tarih = *Zaman::coz(QStringLiteral("2025-09-01T08:30:00.000")),
                                 .imza = QStringLiteral("abc"),
                                 .yerlesim = {yerlesim(1, "Atölye 1"), yerlesim(2)}};

    // Comparing the dumped text rather than the parsed value pins the order of the keys as well.
    // It also pins the defaults of the fields left unset, such as a tohum of 1, and shows that "o"
    // is written for the placement with a room and left out for the other.
    EXPECT_EQ(
        program.toJson().dump(),
        R"({"tarih":"2025-09-01T08:30:00.000","imza":"abc","tohum":1,"sureMs":0,"kesinIhlal":0,)"
        R"("hatalar":[],"ogretmenBasinaBosluk":0.0,"enCokBosluk":0,"tekSaatlikGun":0,"bosGunIsteyen":0,)"
        R"("bosGunVerilen":0,"yerlesim":[{"d":"d1","b":0,"g":1,"s":2,"u":2,"o":"Atölye 1"},)"
        R"({"d":"d1","b":0,"g":2,"s":2,"u":2}]})");
}

TEST(KayitliProgram, ElleYalnizDogruykenYazilir) {
    KayitliProgram program;
    // A false flag leaves no key at all, so a reader has to take a missing "elle" as false.
    EXPECT_FALSE(program.toJson().contains("elle"));

    program.elle = true;
    const Json yazilan = program.toJson();
    EXPECT_EQ(yazilan["elle"], true);
    EXPECT_TRUE(KayitliProgram::fromJson(yazilan).elle);
}

TEST(KayitliProgram, OdasizYerlesimOdasizKalir) {
    const KayitliProgram okunan =
        KayitliProgram::fromJson(KayitliProgram{.yerlesim = {yerlesim(3)}}.toJson());

    ASSERT_EQ(okunan.yerlesim.size(), 1u);
    EXPECT_EQ(okunan.yerlesim[0], yerlesim(3));
}

TEST(KayitliProgram, VarsayilanlarlaOkunur) {
    // Taken before the reads: an empty, unreadable or missing date falls back to the moment of
    // reading, which cannot be earlier than this.
    const Zaman once = Zaman::simdi();
    const KayitliProgram program = oku(R"({"tarih": "", "ogretmenBasinaBosluk": 2})");

    EXPECT_GE(program.tarih, once);
    EXPECT_EQ(program.tohum, 1);
    EXPECT_EQ(program.imza, QString());
    EXPECT_DOUBLE_EQ(program.ogretmenBasinaBosluk, 2.0);
    EXPECT_TRUE(program.hatalar.isEmpty() && program.yerlesim.empty());
    EXPECT_FALSE(program.elle);
    EXPECT_GE(oku(R"({"tarih": "bozuk"})").tarih, once);
    EXPECT_GE(oku("{}").tarih, once);
}

TEST(KayitliProgram, TamamIhlalVeHatalaraBakar) {
    // Either sign of trouble is enough: a message with a count of 0, or a count of 2 with no
    // message, makes the timetable incomplete.
    const struct {
        int kesinIhlal;
        QStringList hatalar;
        bool tamam;
    } ornekler[] = {
        {0, {}, true},
        {0, {QStringLiteral("çakışma")}, false},
        {2, {}, false},
    };
    // The inner parentheses around the braced value are needed: the preprocessor does not treat
    // braces as grouping, so its commas would split the macro's arguments.
    for (const auto& ornek : ornekler)
        EXPECT_EQ((KayitliProgram{.kesinIhlal = ornek.kesinIhlal, .hatalar = ornek.hatalar}.tamam()),
                  ornek.tamam)
            << ornek.kesinIhlal;
}

TEST(KayitliProgram, EksikYaDaYanlisYerlesimOkunamaz) {
    // A null counts as missing, not as a wrong type, and the position in the message is counted
    // from 1. The room may be left out, but when it is there it must be text.
    const struct {
        const char* yerlesim;
        const char* hata;
    } ornekler[] = {
        {R"({"d": "d1", "b": 0, "g": 0, "s": 0})", "\"yerlesim\" listesinin 1. öğesi: \"u\" eksik."},
        {R"({"b": 0, "g": 0, "s": 0, "u": 1})", "\"yerlesim\" listesinin 1. öğesi: \"d\" eksik."},
        {R"({"d": "d1", "b": 0, "g": null, "s": 0, "u": 1})",
         "\"yerlesim\" listesinin 1. öğesi: \"g\" eksik."},
        {R"({"d": "d1", "b": "0", "g": 0, "s": 0, "u": 1})",
         "\"yerlesim\" listesinin 1. öğesi: \"b\" bir sayı olmalı."},
        {R"({"d": "d1", "b": 0, "g": 0, "s": 0, "u": 1, "o": 5})",
         "\"yerlesim\" listesinin 1. öğesi: \"o\" bir metin olmalı."},
        {R"(7)", "\"yerlesim\" listesinin 1. öğesi bir nesne olmalı."},
    };
    for (const auto& ornek : ornekler) {
        // Read through a school, so that the expected message also carries the "program" prefix
        // put before the placement's own error.
        const std::string belge =
            std::string(R"({"id": "x", "program": {"yerlesim": [)") + ornek.yerlesim + "]}}";
        try {
            Okul::fromJson(Json::parse(belge));
            ADD_FAILURE() << ornek.yerlesim;
        } catch (const VeriHatasi& hata) {
            EXPECT_EQ(hata.mesaj(), QStringLiteral("\"program\": ") + QString::fromUtf8(ornek.hata))
                << ornek.yerlesim;
        }
    }
}

// A missing field takes its default, but one of the wrong type is refused. The date shows the
// border: the text "bozuk" falls back to now, while the number 20250901 throws.
TEST(KayitliProgram, YanlisTurOkunamaz) {
    for (const char* metin : {R"({"hatalar": "yok"})", R"({"elle": 1})", R"({"ogretmenBasinaBosluk": "2"})",
                              R"({"tarih": 20250901})", R"({"yerlesim": {}})", R"({"imza": 5})"})
        EXPECT_THROW(oku(metin), VeriHatasi) << metin;
}

// Fractions are cut towards zero, not rounded: 7.9 becomes 7 and 3.99 becomes 3. The -0.5 tells
// this apart from rounding down, which would give -1 and not hour 0.
TEST(KayitliProgram, KesirliSayilarKesilir) {
    const KayitliProgram program =
        oku(R"({"tohum": 7.9, "yerlesim": [{"d": "d", "b": 1.2, "g": 2.9, "s": -0.5, "u": 3.99}]})");

    EXPECT_EQ(program.tohum, 7);
    EXPECT_EQ(program.yerlesim[0],
              (tevrine_motor::Yerlesim{.ders = "d", .blok = 1, .gun = 2, .saat = 0, .uzunluk = 3}));
}

// A week of 5 days of 8 hours; Matematik (9-A) has the blocks 2, 0 and 1, of which the engine
// numbers only the positive ones: block 0 of 2 hours, block 1 of 1 hour.
Json sigmaOkulu(const Json& yerlesimler) {
    Json belge = Json::parse(R"({"id": "x", "gunSayisi": 5, "saatSayisi": 8,
        "siniflar": [{"id": "s1", "ad": "9-A"}],
        "ogretmenler": [{"id": "o1", "ad": "Ali Can"}],
        "dersler": [{"id": "d1", "ad": "Matematik", "kisa": "MAT", "siniflar": ["s1"],
                     "ogretmenler": ["o1"], "bloklar": [2, 0, 1]}]})");
    // The same placements go in as the current and the previous timetable, so one document shows
    // that both are held to the same limits.
    belge["program"] = {{"yerlesim", yerlesimler}};
    belge["onceki"] = {{"yerlesim", yerlesimler}};
    return belge;
}

Json yerlesimJson(const char* ders, qint64 blok, qint64 gun, qint64 saat, qint64 uzunluk) {
    return {{"d", ders}, {"b", blok}, {"g", gun}, {"s", saat}, {"u", uzunluk}};
}

TEST(KayitliProgram, HaftayaYaDaBlokunaSigmayanYerlesimYerlesmemisSayilir) {
    // Days and hours count from 0, and a block must end within its day: hour 6 with length 2 ends
    // at 8 and fits, hour 7 with length 2 ends at 9 and does not. A length above the lesson's own
    // block is refused too, but a block or lesson the school does not know is held to the week
    // alone. The INT_MAX rows matter because adding hour and length as int would overflow.
    const struct {
        Json yerlesim;
        bool sigar;
    } ornekler[] = {
        {yerlesimJson("d1", 0, 0, 0, 2), true},
        {yerlesimJson("d1", 0, 4, 6, 2), true},
        {yerlesimJson("d1", 1, 1, 7, 1), true},
        {yerlesimJson("d1", 0, 0, 0, 1), true},     // shorter than its block: a stale timetable
        {yerlesimJson("d1", 5, 0, 0, 1), true},     // a block the lesson no longer has
        {yerlesimJson("yok", 0, 0, 0, 3), true},    // a lesson deleted since
        {yerlesimJson("d1", 1, 1, 0, 2), false},    // longer than its block
        {yerlesimJson("d1", 0, 0, 0, 100), false},  // would run on over every day of the week
        {yerlesimJson("d1", 0, 0, 0, 1000000000), false},
        {yerlesimJson("d1", INT_MAX, INT_MAX, INT_MAX, INT_MAX), false},
        {yerlesimJson("d1", 0, 1, 7, 2), false},  // past the day's end
        {yerlesimJson("d1", 0, 1, 8, 1), false},
        {yerlesimJson("d1", 0, 5, 0, 2), false},  // outside the days
        {yerlesimJson("d1", 0, -1, 0, 2), false},
        {yerlesimJson("d1", 0, 0, -1, 2), false},
        {yerlesimJson("d1", 0, 0, 0, 0), false},
        {yerlesimJson("d1", 0, 0, 0, -3), false},
        {yerlesimJson("d1", 0, INT_MIN, INT_MIN, INT_MIN), false},
        {yerlesimJson("yok", 0, 0, 5, 1000000000), false},
    };
    for (const auto& ornek : ornekler) {
        const Okul okul = Okul::fromJson(sigmaOkulu(Json::array({ornek.yerlesim})));
        // The message names the lesson, or gives the bare id when the school has no such lesson.
        const QString ad = QString::fromUtf8(ornek.yerlesim["d"] == "yok" ? "yok" : "Matematik");
        for (const KayitliProgram& program : {*okul.program, *okul.oncekiProgram}) {
            EXPECT_EQ(program.yerlesim.size(), ornek.sigar ? 1u : 0u) << ornek.yerlesim.dump();
            // A placement set aside leaves a message in hatalar, and that alone keeps the
            // timetable from counting as complete.
            EXPECT_EQ(program.tamam(), ornek.sigar) << ornek.yerlesim.dump();
            const QStringList hatalar{ad +
                                      u" dersinin bir bloğu haftaya sığmadığı için yerleşmemiş sayıldı."_s};
            EXPECT_EQ(program.hatalar, ornek.sigar ? QStringList() : hatalar) << ornek.yerlesim.dump();
        }
    }
}

TEST(KayitliProgram, HaftaninSinirlariKendiOkulununkudur) {
    // Day 5, hour 8 is outside a week of 5 days and 8 hours. With 6 days and 10 hours, day 5 is
    // the last one and 8 + 2 = 10 just reaches the day's end, so the same placement is kept.
    Json belge = sigmaOkulu(Json::array({yerlesimJson("d1", 0, 5, 8, 2)}));
    EXPECT_TRUE(Okul::fromJson(belge).program->yerlesim.empty());
    belge["gunSayisi"] = 6;
    belge["saatSayisi"] = 10;
    EXPECT_EQ(Okul::fromJson(belge).program->yerlesim.size(), 1u);
}

// Each block set aside is one more problem in the figures the page and the home card show.
TEST(KayitliProgram, SigmayanYerlesimRakamlaraEklenir) {
    // Two of the three placements below do not fit, one being 100 hours long and one on day 9. A
    // stored count of 3 therefore becomes 5, while 0 stays 0 and INT_MAX stays where it is instead
    // of overflowing.
    const struct {
        int kesinIhlal;
        int beklenenIhlal;
    } ornekler[] = {{0, 0}, {3, 5}, {INT_MAX, INT_MAX}};
    for (const auto& ornek : ornekler) {
        Json belge = sigmaOkulu(Json::array({yerlesimJson("d1", 0, 0, 0, 100), yerlesimJson("d1", 1, 1, 0, 1),
                                             yerlesimJson("d1", 0, 9, 0, 2)}));
        belge["program"]["kesinIhlal"] = ornek.kesinIhlal;
        belge["program"]["hatalar"] = Json::array({"Sınıf s1: Pzt 1. saat çakışma"});
        const KayitliProgram program = *Okul::fromJson(belge).program;
        EXPECT_EQ(program.kesinIhlal, ornek.beklenenIhlal);
        // The stored message stays first, and the two placements set aside add one each.
        EXPECT_EQ(program.hatalar.size(), 3);
        EXPECT_EQ(program.hatalar.first(), QStringLiteral("Sınıf s1: Pzt 1. saat çakışma"));
    }
}

TEST(KayitliProgram, SigmayanYerlesimDiziniVeElleDuzenlemeyiEtkilemez) {
    // The placement that fits stands between two that do not, so it moves from index 1 to index 0
    // when they are dropped.
    const Okul okul = Okul::fromJson(sigmaOkulu(Json::array({
        yerlesimJson("d1", 0, 0, 0, 1000000000),
        yerlesimJson("d1", 1, 2, 3, 1),
        yerlesimJson("d1", INT_MAX, INT_MAX, INT_MAX, INT_MAX),
    })));
    ASSERT_EQ(okul.program->yerlesim.size(), 1u);

    const ProgramDizini dizin(okul, *okul.program);
    // One occupied cell is expected: a block of 1000000000 hours left in the list would have
    // filled others as well.
    EXPECT_EQ(dizin.sinif(QStringLiteral("s1")).keys(), QList<int>{hucreKodu(2, 3)});
    EXPECT_EQ(dizin.ogretmenOzeti(QStringLiteral("o1")), (OgretmenOzeti{.bosSaat = 0, .gun = 1}));

    // Moves the placement at index 0 to day 4, hour 7, the last hour of the week, where a block of
    // 1 hour still fits.
    const std::optional<KayitliProgram> tasinan = ProgramDuzenleyici(okul, *okul.program).uygula(0, 4, 7);
    ASSERT_TRUE(tasinan.has_value());
    EXPECT_EQ(tasinan->yerlesim.at(0).gun, 4);
    EXPECT_EQ(tasinan->yerlesim.at(0).saat, 7);
    // The block that was never placed is missing from the timetable made by hand.
    EXPECT_TRUE(tasinan->hatalar.contains(QStringLiteral("d1 eksik blok")));
    EXPECT_FALSE(tasinan->tamam());
}

}  // namespace

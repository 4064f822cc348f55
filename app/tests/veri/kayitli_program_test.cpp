#include "veri/kayitli_program.h"

#include <gtest/gtest.h>

#include "veri/okul.h"

namespace {

KayitliProgram oku(const std::string& metin) { return KayitliProgram::fromJson(Json::parse(metin)); }

tevrine_motor::Yerlesim yerlesim(int gun, std::optional<std::string> oda = std::nullopt) {
    return {.ders = "d1", .blok = 0, .gun = gun, .saat = 2, .uzunluk = 2, .oda = std::move(oda)};
}

TEST(KayitliProgram, AnahtarlarSiraylaYazilir) {
    const KayitliProgram program{.tarih = *Zaman::coz(QStringLiteral("2025-09-01T08:30:00.000")),
                                 .imza = QStringLiteral("abc"),
                                 .yerlesim = {yerlesim(1, "Atölye 1"), yerlesim(2)}};

    EXPECT_EQ(
        program.toJson().dump(),
        R"({"tarih":"2025-09-01T08:30:00.000","imza":"abc","tohum":1,"sureMs":0,"kesinIhlal":0,)"
        R"("hatalar":[],"ogretmenBasinaBosluk":0.0,"enCokBosluk":0,"tekSaatlikGun":0,"bosGunIsteyen":0,)"
        R"("bosGunVerilen":0,"yerlesim":[{"d":"d1","b":0,"g":1,"s":2,"u":2,"o":"Atölye 1"},)"
        R"({"d":"d1","b":0,"g":2,"s":2,"u":2}]})");
}

TEST(KayitliProgram, ElleYalnizDogruykenYazilir) {
    KayitliProgram program;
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
    const struct {
        int kesinIhlal;
        QStringList hatalar;
        bool tamam;
    } ornekler[] = {
        {0, {}, true},
        {0, {QStringLiteral("çakışma")}, false},
        {2, {}, false},
    };
    for (const auto& ornek : ornekler)
        EXPECT_EQ((KayitliProgram{.kesinIhlal = ornek.kesinIhlal, .hatalar = ornek.hatalar}.tamam()),
                  ornek.tamam)
            << ornek.kesinIhlal;
}

TEST(KayitliProgram, EksikYaDaYanlisYerlesimOkunamaz) {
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

TEST(KayitliProgram, YanlisTurOkunamaz) {
    for (const char* metin : {R"({"hatalar": "yok"})", R"({"elle": 1})", R"({"ogretmenBasinaBosluk": "2"})",
                              R"({"tarih": 20250901})", R"({"yerlesim": {}})", R"({"imza": 5})"})
        EXPECT_THROW(oku(metin), VeriHatasi) << metin;
}

TEST(KayitliProgram, KesirliSayilarKesilir) {
    const KayitliProgram program =
        oku(R"({"tohum": 7.9, "yerlesim": [{"d": "d", "b": 1.2, "g": 2.9, "s": -0.5, "u": 3.99}]})");

    EXPECT_EQ(program.tohum, 7);
    EXPECT_EQ(program.yerlesim[0],
              (tevrine_motor::Yerlesim{.ders = "d", .blok = 1, .gun = 2, .saat = 0, .uzunluk = 3}));
}

}  // namespace

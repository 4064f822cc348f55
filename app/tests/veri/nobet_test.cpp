/*
 * Checks the duty data as small round trips between JSON and value types. A request or a place is
 * parsed, compared as a whole struct and dumped again, so the exact text pins key order and the
 * keys left out at their defaults. The later tests pin the strings and numbers by which duty
 * cells, fixed lessons and timetable cells are looked up, since stored maps find their entries
 * only by these exact keys.
 */
#include "veri/nobet.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "veri/anahtarlar.h"
#include "veri/okul.h"

namespace {

TEST(NobetIstegi, GunVeYerSecimlidir) {
    const NobetIstegi gunlu = NobetIstegi::fromJson(Json::parse(R"({"gun": 2})"));
    const NobetIstegi herhangi = NobetIstegi::fromJson(Json::parse("{}"));

    EXPECT_EQ(gunlu, (NobetIstegi{.gun = 2, .yer = std::nullopt}));
    EXPECT_EQ(gunlu.toJson().dump(), R"({"gun":2})");
    EXPECT_EQ(herhangi, NobetIstegi{});
    EXPECT_EQ(herhangi.toJson().dump(), "{}");
    EXPECT_EQ((NobetIstegi{.gun = 1, .yer = QStringLiteral("n1")}.toJson().dump()),
              R"({"gun":1,"yer":"n1"})");
    // The fraction is cut, so 3.7 gives day 3, and a null place reads like an absent one.
    EXPECT_EQ(NobetIstegi::fromJson(Json::parse(R"({"gun": 3.7, "yer": null})")), (NobetIstegi{.gun = 3}));
}

TEST(NobetYeri, KisiVeBlokVarsayilanlari) {
    const NobetYeri yer = NobetYeri::fromJson(Json::parse(R"({"id": "n1", "ad": "Giriş"})"));

    EXPECT_EQ(yer.kisi, 1);
    EXPECT_FALSE(yer.blok);
    EXPECT_EQ(yer.toJson().dump(), R"({"id":"n1","ad":"Giriş","kisi":1})");
    EXPECT_EQ((NobetYeri{.id = QStringLiteral("n2"),
                         .ad = QStringLiteral("Bahçe"),
                         .kisi = 3,
                         .blok = QStringLiteral("b1")}
                   .toJson()
                   .dump()),
              R"({"id":"n2","ad":"Bahçe","kisi":3,"blok":"b1"})");
}

TEST(NobetKurali, AdlariVeEtiketleri) {
    const struct {
        NobetKurali kural;
        const char* ad;
        const char* etiket;
    } ornekler[] = {
        {NobetKurali::enAz, "enAz", "Dersinin en az olduğu güne"},
        {NobetKurali::enCok, "enCok", "Dersinin en çok olduğu güne"},
        {NobetKurali::bos, "bos", "Dersinin olmadığı güne"},
    };
    for (const auto& ornek : ornekler) {
        EXPECT_EQ(adi(ornek.kural), QString::fromUtf8(ornek.ad));
        EXPECT_EQ(etiket(ornek.kural), QString::fromUtf8(ornek.etiket));
        const Json ad = ornek.ad;
        EXPECT_EQ(nobetKuraliOku(&ad), ornek.kural);
    }
    // A missing key arrives as a null pointer and a null value as this JSON null; both fall back
    // to enAz.
    const Json null;
    EXPECT_EQ(nobetKuraliOku(nullptr), NobetKurali::enAz);
    EXPECT_EQ(nobetKuraliOku(&null), NobetKurali::enAz);
}

TEST(NobetCizelgesi, HucreGunVeYerAnahtarindadir) {
    const Okul okul = Okul::fromJson(Json::parse(R"({"id": "x",
        "nobetYerleri": [{"id": "n1", "ad": "Bahçe", "kisi": 3}],
        "nobet": {"3#n1": ["o2", "o1"]}})"));

    EXPECT_EQ(nobetAnahtari(3, QStringLiteral("n1")), QStringLiteral("3#n1"));
    EXPECT_EQ(okul.nobetciler(3, QStringLiteral("n1")),
              (QStringList{QStringLiteral("o2"), QStringLiteral("o1")}));
    // The place needs 3 people and the cell holds 2, so 3 - 2 leaves 1 still to find.
    EXPECT_EQ(okul.nobetYerleri[0].kisi - okul.nobetciler(3, QStringLiteral("n1")).size(), 1);
}

TEST(SabitAnahtari, DersVeBlokNumarasi) {
    const tevrine_motor::Yerlesim yerlesim{.ders = "d-ç1", .blok = 12, .gun = 1, .saat = 3, .uzunluk = 2};

    EXPECT_EQ(sabitAnahtari(yerlesim), QStringLiteral("d-ç1#12"));
    EXPECT_EQ(sabitAnahtari(QStringLiteral("d7"), 0), QStringLiteral("d7#0"));
    // Both values fit day * 16 + hour: 1 * 16 + 3 = 19 and 5 * 16 + 15 = 95.
    EXPECT_EQ(hucreKodu(1, 3), 19);
    EXPECT_EQ(hucreKodu(5, 15), 95);
}

}  // namespace

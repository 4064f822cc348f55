#include "veri/zil_ayari.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "veri/okul.h"

namespace {

QStringList saatYazilari(const QList<std::pair<int, int>>& saatler) {
    QStringList yazilar;
    for (const auto& [baslangic, bitis] : saatler)
        yazilar.append(saatYazisi(baslangic) + QChar(0x2013) + saatYazisi(bitis));
    return yazilar;
}

Okul zilliOkul(const ZilAyari& zil, int gunSayisi = 5, int saatSayisi = 8) {
    return Okul{.id = QStringLiteral("x"),
                .ad = QStringLiteral("A"),
                .gunSayisi = gunSayisi,
                .saatSayisi = saatSayisi,
                .zil = zil};
}

ZilAyari oku(const char* metin) { return ZilAyari::fromJson(Json::parse(metin)); }

TEST(ZilAyari, VarsayilanSekizDers) {
    EXPECT_EQ(saatYazilari(ZilAyari{}.saatler(8)),
              (QStringList{"08:30–09:10", "09:20–10:00", "10:10–10:50", "11:00–11:40", "11:50–12:30",
                           "12:40–13:20", "13:30–14:10", "14:20–15:00"}));
}

TEST(ZilAyari, OgleArasiVeUzunTeneffus) {
    const ZilAyari ogleli{.ogleSonra = 4, .ogleSuresi = 45};
    const ZilAyari uzunlu{.uzunTeneffus = {{2, 20}}};
    const ZilAyari ikisiBirden{.ogleSonra = 4, .ogleSuresi = 45, .uzunTeneffus = {{4, 20}}};

    EXPECT_EQ(saatYazisi(ogleli.saatler(5)[4].first), QStringLiteral("12:25"));
    EXPECT_EQ(saatYazisi(uzunlu.saatler(3)[2].first), QStringLiteral("10:20"));
    EXPECT_EQ(ikisiBirden.saatler(5)[4], ogleli.saatler(5)[4]);
}

TEST(ZilAyari, CumaSaatleriKendiAyarindan) {
    const ZilAyari zil{.cuma = ZilAyari{.ilkDers = 480}};

    EXPECT_EQ(zil.gunSaatleri(2), zil.cuma->saatler(2));
    EXPECT_EQ(ZilAyari{}.gunSaatleri(3), ZilAyari{}.saatler(3));
}

TEST(ZilAyari, CokBuyukSurelerTasmaz) {
    const ZilAyari zil{.ilkDers = INT_MAX, .dersSuresi = INT_MAX, .teneffus = INT_MAX};

    const QList<std::pair<int, int>> saatler = zil.saatler(16);

    EXPECT_EQ(saatler.size(), 16);
    EXPECT_EQ(saatler.last(), std::make_pair(INT_MAX, INT_MAX));
}

TEST(SaatYazisi, DakikalarSaateCevrilir) {
    const struct {
        int dakika;
        const char* yazi;
    } ornekler[] = {
        {510, "08:30"},
        {1500, "01:00"},
        {65, "01:05"},
        {0, "00:00"},
        {1439, "23:59"},
        {1440, "00:00"},
        {INT_MAX, "02:07"},
        // A negative time keeps its sign instead of turning into a time of the day before.
        {-5, "-00:05"},
        {-65, "-01:05"},
        {INT_MIN, "-02:08"},
    };
    for (const auto& ornek : ornekler)
        EXPECT_EQ(saatYazisi(ornek.dakika), QString::fromUtf8(ornek.yazi)) << ornek.dakika;
}

TEST(DersSaati, ZilAyarindanYazilir) {
    const Okul okul = zilliOkul(ZilAyari{.cuma = ZilAyari{.ilkDers = 480}});

    EXPECT_EQ(okul.dersSaati(0), QStringLiteral("08:30–09:10"));
    EXPECT_EQ(okul.dersSaati(7), QStringLiteral("14:20–15:00"));
    EXPECT_EQ(okul.dersSaati(0, 4), QStringLiteral("08:00–08:40"));
    EXPECT_FALSE(okul.dersSaati(8));
    EXPECT_FALSE(okul.dersSaati(-1));
    EXPECT_FALSE((Okul{.id = QStringLiteral("x"), .ad = QStringLiteral("A")}.dersSaati(0)));
}

TEST(CumaSaatleriYazisi, FarkliSaatleriSayar) {
    const ZilAyari zil{.ogleSonra = 4, .ogleSuresi = 45, .cuma = ZilAyari{.ogleSonra = 4, .ogleSuresi = 75}};

    EXPECT_EQ(zilliOkul(zil).cumaSaatleriYazisi(),
              QStringLiteral(
                  "5. ders 12:55–13:35 · 6. ders 13:45–14:25 · 7. ders 14:35–15:15 · 8. ders 15:25–16:05"));
    EXPECT_FALSE(zilliOkul(zil, 4).cumaSaatleriYazisi());
}

TEST(CumaSaatleriYazisi, FarkYoksaYazilmaz) {
    const ZilAyari ayni{.ogleSonra = 4, .cuma = ZilAyari{.ogleSonra = 4}};

    EXPECT_FALSE(zilliOkul(ayni).cumaSaatleriYazisi());
    EXPECT_FALSE(zilliOkul(ZilAyari{}).cumaSaatleriYazisi());
    EXPECT_FALSE((Okul{.id = QStringLiteral("x"), .ad = QStringLiteral("A")}.cumaSaatleriYazisi()));
}

TEST(ZilAyariJson, AnahtarlarSiraylaYazilir) {
    const ZilAyari zil{.uzunTeneffus = {{5, 15}, {2, 20}}, .cuma = ZilAyari{.ilkDers = 480}};

    EXPECT_EQ(zil.toJson().dump(),
              R"({"ilk":510,"sure":40,"teneffus":10,"ogleSonra":0,"ogleSure":45,"uzun":{"5":15,"2":20},)"
              R"("cuma":{"ilk":480,"sure":40,"teneffus":10,"ogleSonra":0,"ogleSure":45}})");
    EXPECT_EQ(ZilAyari{}.toJson().dump(),
              R"({"ilk":510,"sure":40,"teneffus":10,"ogleSonra":0,"ogleSure":45})");
    EXPECT_EQ(ZilAyari::fromJson(zil.toJson()), zil);
}

TEST(ZilAyariJson, BosNesneVarsayilanlarlaOkunur) {
    EXPECT_EQ(oku("{}"), ZilAyari{});
    EXPECT_EQ(oku(R"({"ilk": null, "uzun": null, "cuma": null})"), ZilAyari{});
}

TEST(ZilAyariJson, SayiOlmayanUzunTeneffusAnahtariAtlanir) {
    const ZilAyari zil =
        oku(R"({"uzun": {"3": 20, "x": 15, "-1": 5, " 4": 5, "6.5": 5, "99999999999": 5, "y": null}})");

    EXPECT_EQ(zil.uzunTeneffus, (SiraliHarita<int, int>{{3, 20}}));
    EXPECT_EQ(zil.toJson()["uzun"].dump(), R"({"3":20})");
}

TEST(ZilAyariJson, YanlisTurOkunamaz) {
    const struct {
        const char* metin;
        const char* hata;
    } ornekler[] = {
        {R"({"sure": "40"})", "\"sure\" bir sayı olmalı."},
        {R"({"uzun": []})", "\"uzun\" bir nesne olmalı."},
        {R"({"uzun": {"3": null}})", "\"uzun\" içindeki \"3\" bir sayı olmalı."},
        {R"({"cuma": []})", "\"cuma\": Zil ayarı bir nesne olmalı."},
        {R"({"cuma": {"ogleSure": true}})", "\"cuma\": \"ogleSure\" bir sayı olmalı."},
    };
    for (const auto& ornek : ornekler) {
        try {
            oku(ornek.metin);
            ADD_FAILURE() << ornek.metin;
        } catch (const VeriHatasi& hata) {
            EXPECT_EQ(hata.mesaj(), QString::fromUtf8(ornek.hata)) << ornek.metin;
        }
    }
}

TEST(ZilAyariJson, CumaninCumasiOkunupGeriYazilir) {
    const ZilAyari zil = oku(R"({"cuma": {"ilk": 480, "cuma": {"ilk": 470, "cuma": {"ilk": 460}}}})");

    ASSERT_TRUE(zil.cuma && zil.cuma->cuma);
    EXPECT_EQ(zil.cuma->cuma->ilkDers, 470);
    // A third level is dropped, so no file can nest schedules deeper than this.
    EXPECT_FALSE(zil.cuma->cuma->cuma);
    EXPECT_EQ(zil.toJson()["cuma"]["cuma"].dump(),
              R"({"ilk":470,"sure":40,"teneffus":10,"ogleSonra":0,"ogleSure":45})");
    EXPECT_EQ(zil.gunSaatleri(1)[0].first, 480);
}

TEST(ZilAyariJson, DerinIcIceCumaYigitiTuketmez) {
    std::string metin;
    constexpr int derinlik = 200000;
    for (int i = 0; i < derinlik; ++i) metin += R"({"cuma":)";
    metin += "{}";
    metin += std::string(derinlik, '}');

    const ZilAyari zil = oku(metin.c_str());

    EXPECT_TRUE(zil.cuma && zil.cuma->cuma && !zil.cuma->cuma->cuma);
}

TEST(ZilAyari, KopyaKaynagiPaylasmaz) {
    const ZilAyari kaynak{.uzunTeneffus = {{2, 20}}, .cuma = ZilAyari{.ilkDers = 480}};

    ZilAyari kopya = kaynak.kopya();
    kopya.uzunTeneffus.ekle(3, 30);
    kopya.cuma->ilkDers = 400;

    EXPECT_EQ(kaynak.uzunTeneffus, (SiraliHarita<int, int>{{2, 20}}));
    EXPECT_EQ(kaynak.cuma->ilkDers, 480);
}

}  // namespace

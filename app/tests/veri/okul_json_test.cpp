/*
 * Checks how a whole school is written to JSON and read back, including what happens to missing,
 * odd and wrong values. The first tests compare documents key by key and as text, then two tables
 * feed single documents to the reader: one holds input that is accepted after defaults or limits
 * are applied, the other input that must fail with an exact message. The fromJson and toJson calls
 * of the nested records are mostly exercised through the school, so error messages also show the
 * path down to the faulty field. The last tests cover room names and clashes between them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

#include "tam_okul.h"
#include "veri/okul.h"

namespace {

Okul oku(const std::string& metin) { return Okul::fromJson(Json::parse(metin)); }

// Returns the reader's message, or an empty string when the document is accepted, so a missing
// error fails the comparison too. Only VeriHatasi is caught; text that is not valid JSON at all
// would escape and fail the test.
QString okumaHatasi(const std::string& metin) {
    try {
        oku(metin);
    } catch (const VeriHatasi& hata) {
        return hata.mesaj();
    }
    return {};
}

// Gives the keys in the order the object holds them. The expected lists are not alphabetical, so
// comparing with them pins the order of writing as well as the names.
std::vector<std::string> anahtarlar(const Json& nesne) {
    std::vector<std::string> sonuc;
    for (const auto& [anahtar, deger] : nesne.items()) sonuc.push_back(anahtar);
    return sonuc;
}

using Anahtarlar = std::vector<std::string>;

TEST(OkulJson, TamOkulYazilipOkununcaAyniKalir) {
    const Okul okul = tamOkul();
    const std::string metin = okul.toJson().dump();

    const Okul okunan = oku(metin);

    EXPECT_EQ(okunan, okul);
    // Compared in microseconds as well, so a loss in the fraction of a second shows up on its own.
    EXPECT_EQ(okunan.guncelleme.mikrosaniye(), okul.guncelleme.mikrosaniye());
    EXPECT_EQ(okunan.program->tarih.yazi(), QStringLiteral("2025-09-01T08:30:00.123456"));
    // "d2#0" before "d1#1" shows that the map keeps the order of insertion; a sorting map would
    // swap them. The bell map below does the same with 6 and 2.
    EXPECT_EQ(okunan.sabitler.anahtarlar(), (QStringList{QStringLiteral("d2#0"), QStringLiteral("d1#1")}));
    EXPECT_EQ(okunan.zil->uzunTeneffus.anahtarlar(), (QList<int>{6, 2}));
    // Writing the read school again must give the same text, which would also reveal a changed key
    // order.
    EXPECT_EQ(okunan.toJson().dump(), metin);
}

TEST(OkulJson, BelgeAnahtarlariSiraylaYazilir) {
    const Json belge = tamOkul().toJson();

    // This school has every optional part filled in, so the list is the full set of keys. Moving a
    // key in toJson breaks this test even if reading still works.
    EXPECT_EQ(
        anahtarlar(belge),
        (Anahtarlar{"surum",   "id",          "ad",          "mudur",        "gunSayisi",     "saatSayisi",
                    "alanlar", "siniflar",    "ogretmenler", "derslikler",   "dersler",       "program",
                    "onceki",  "sabitler",    "zil",         "nobetYerleri", "nobetBloklari", "nobetMuaf",
                    "nobet",   "nobetKurali", "nobetIstek",  "guncelleme"}));
    EXPECT_EQ(belge["surum"], 1);
    // Written because it differs from the default rule enAz, which is left out.
    EXPECT_EQ(belge["nobetKurali"], "bos");
    // The fraction is padded to six digits, so one microsecond is written as .000001 and reads
    // back as the same value.
    EXPECT_EQ(belge["guncelleme"], "2026-03-04T09:05:07.000001");
    EXPECT_EQ(anahtarlar(belge["siniflar"][0]),
              (Anahtarlar{"id", "ad", "duzey", "alan", "kapali", "isletmeGunleri"}));
    // The closed hours are a set and come out in rising order, whatever the order of insertion.
    EXPECT_EQ(belge["siniflar"][0]["kapali"], Json::parse("[2, 35]"));
    EXPECT_EQ(belge["siniflar"][0]["isletmeGunleri"], Json::parse("[3, 4]"));
    EXPECT_EQ(anahtarlar(belge["ogretmenler"][0]),
              (Anahtarlar{"id", "ad", "brans", "kapali", "bosGunIster", "gunlukEnFazla"}));
    EXPECT_EQ(anahtarlar(belge["dersler"][0]),
              (Anahtarlar{"id", "ad", "kisa", "siniflar", "ogretmenler", "derslik", "bloklar"}));
    // Lists of ids keep the order given, here "s2" before "s1", since they are not sets.
    EXPECT_EQ(belge["dersler"][0]["siniflar"], Json::parse(R"(["s2", "s1"])"));
    EXPECT_EQ(belge["dersler"][0]["bloklar"], Json::parse("[2, 3, 1]"));
    EXPECT_EQ(anahtarlar(belge["derslikler"][0]), (Anahtarlar{"id", "ad", "adet"}));
    // A field of study is identified by "kod"; the other records in this test use "id".
    EXPECT_EQ(anahtarlar(belge["alanlar"][0]), (Anahtarlar{"kod", "ad"}));
    EXPECT_EQ(anahtarlar(belge["nobetBloklari"][0]), (Anahtarlar{"id", "ad"}));
    EXPECT_EQ(anahtarlar(belge["sabitler"]), (Anahtarlar{"d2#0", "d1#1"}));
    EXPECT_EQ(anahtarlar(belge["nobet"]), (Anahtarlar{"3#n2", "0#n1"}));
    EXPECT_EQ(belge["nobet"]["3#n2"], Json::parse(R"(["o2", "o1"])"));
    EXPECT_EQ(anahtarlar(belge["nobetMuaf"]), (Anahtarlar{"o2", "o1"}));
    // The request of "o1" has neither day nor place and is still written as an empty object,
    // because the entry itself says that the teacher asked for duty.
    EXPECT_EQ(belge["nobetIstek"], Json::parse(R"({"o2": {"gun": 2, "yer": "n1"}, "o1": {}})"));
}

TEST(OkulJson, YalnizIdTutanBelgeVarsayilanlarlaOkunur) {
    // A document without a modification time gets the time of reading. It cannot be known exactly,
    // so it is held between a moment taken before and one taken after.
    const Zaman once = Zaman::simdi();
    const Okul okul = oku(R"({"id": "okul1"})");
    const Zaman sonra = Zaman::simdi();

    EXPECT_EQ(okul.id, QStringLiteral("okul1"));
    // A missing name becomes "Okul", whereas a missing head teacher stays empty.
    EXPECT_EQ(okul.ad, QStringLiteral("Okul"));
    EXPECT_TRUE(okul.mudur.isEmpty());
    EXPECT_EQ(okul.gunSayisi, 5);
    EXPECT_EQ(okul.saatSayisi, 8);
    EXPECT_TRUE(okul.alanlar.isEmpty() && okul.siniflar.isEmpty() && okul.ogretmenler.isEmpty() &&
                okul.derslikler.isEmpty() && okul.dersler.isEmpty());
    EXPECT_FALSE(okul.program || okul.oncekiProgram || okul.zil);
    EXPECT_TRUE(okul.sabitler.bosMu() && okul.nobet.bosMu() && okul.nobetMuaf.bosMu() &&
                okul.nobetIstekli.bosMu());
    EXPECT_TRUE(okul.nobetYerleri.isEmpty() && okul.nobetBloklari.isEmpty());
    EXPECT_EQ(okul.nobetKurali, NobetKurali::enAz);
    EXPECT_GE(okul.guncelleme, once);
    EXPECT_LE(okul.guncelleme, sonra);
}

TEST(OkulJson, BosOkulIstegeBagliAnahtarlarOlmadanYazilir) {
    const Okul okul{.id = QStringLiteral("x"), .ad = QStringLiteral("Yeni"), .gunSayisi = 5, .saatSayisi = 8};

    const Json belge = okul.toJson();

    // Optional parts are left out while empty, among them "mudur", "zil" and the duty keys. The
    // five basic lists are written even when empty.
    EXPECT_EQ(anahtarlar(belge),
              (Anahtarlar{"surum", "id", "ad", "gunSayisi", "saatSayisi", "alanlar", "siniflar",
                          "ogretmenler", "derslikler", "dersler", "guncelleme"}));
    for (const char* liste : {"alanlar", "siniflar", "ogretmenler", "derslikler", "dersler"})
        EXPECT_EQ(belge[liste], Json::array()) << liste;
}

TEST(OkulJson, SecimliAlanlarYalnizVarkenYazilir) {
    const Json sinif = Sinif{.id = QStringLiteral("s"), .ad = QStringLiteral("9-A")}.toJson();
    const Json ogretmen = Ogretmen{.id = QStringLiteral("o"), .ad = QStringLiteral("Ali")}.toJson();
    const Json ders = Ders{.id = QStringLiteral("d"), .ad = QStringLiteral("Tarih")}.toJson();

    // "alan" and "gunlukEnFazla" are absent because they have no value, while "duzey", "brans" and
    // "bosGunIster" are written even at their defaults. The same goes for "derslik" and "kisa" of
    // a lesson.
    EXPECT_EQ(sinif.dump(), R"({"id":"s","ad":"9-A","duzey":9,"kapali":[],"isletmeGunleri":[]})");
    EXPECT_EQ(ogretmen.dump(), R"({"id":"o","ad":"Ali","brans":"","kapali":[],"bosGunIster":false})");
    EXPECT_EQ(ders.dump(),
              R"({"id":"d","ad":"Tarih","kisa":"","siniflar":[],"ogretmenler":[],"bloklar":[]})");
}

TEST(OkulJson, KayitlarVarsayilanlarlaOkunur) {
    const Okul okul = oku(R"({"id": "k", "siniflar": [{"id": "s"}], "ogretmenler": [{"id": "o"}],
        "derslikler": [{"id": "m"}], "dersler": [{"id": "d"}], "alanlar": [{"kod": "A"}],
        "nobetBloklari": [{"id": "b"}]})");

    // Each record needs only its identifying key. A class then gets grade 9 and a room kind one
    // room, while missing names stay empty.
    EXPECT_EQ(okul.siniflar[0], (Sinif{.id = QStringLiteral("s"), .ad = {}, .duzey = 9}));
    EXPECT_EQ(okul.ogretmenler[0], (Ogretmen{.id = QStringLiteral("o")}));
    EXPECT_EQ(okul.derslikler[0], (Derslik{.id = QStringLiteral("m"), .ad = {}, .adet = 1}));
    EXPECT_EQ(okul.dersler[0], (Ders{.id = QStringLiteral("d")}));
    EXPECT_EQ(okul.alanlar[0], (Alan{.kod = QStringLiteral("A"), .ad = {}}));
    EXPECT_EQ(okul.nobetBloklari[0], (NobetBlogu{.id = QStringLiteral("b"), .ad = {}}));
}

// One accepted document and the check to run on the school read from it. The name also becomes
// part of the test's name, so it must be unique and hold only letters and digits.
struct OkumaOrnegi {
    const char* ad;
    std::string belge;
    std::function<void(const Okul&)> dogrula;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const OkumaOrnegi& ornek, std::ostream* akis) { *akis << ornek.ad; }

class OkulOkuma : public testing::TestWithParam<OkumaOrnegi> {};

TEST_P(OkulOkuma, BelgeKuralaGoreOkunur) {
    const OkumaOrnegi& ornek = GetParam();
    // An error while reading is not caught here, so a document that is refused fails its case as
    // well.
    ornek.dogrula(oku(ornek.belge));
}

// Fractions are cut toward zero: 6.9 gives 6 and -1.5 gives -1. An empty name stays empty, but
// null takes the default. Unknown keys are dropped, and the version is not taken from the
// document, since 7 is written back as 1. The duty rule must match exactly; other case, a number
// or an object falls back to enAz instead of failing. A date that cannot be read becomes the
// current time, checked only as later than a fixed moment. References to missing records and
// repeated ids are let through.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, OkulOkuma,
    testing::Values(
        OkumaOrnegi{"kesirliSayiSifiraDogruKesilir", R"({"id": "x", "saatSayisi": 6.9})",
                    [](const Okul& o) { EXPECT_EQ(o.saatSayisi, 6); }},
        OkumaOrnegi{"negatifKesirSifiraDogruKesilir",
                    R"({"id": "x", "siniflar": [{"id": "s", "duzey": -1.5}]})",
                    [](const Okul& o) { EXPECT_EQ(o.siniflar[0].duzey, -1); }},
        OkumaOrnegi{"bosAdBosKalir", R"({"id": "x", "ad": ""})",
                    [](const Okul& o) { EXPECT_EQ(o.ad, QString()); }},
        OkumaOrnegi{"nullAdVarsayilanAlir", R"({"id": "x", "ad": null})",
                    [](const Okul& o) { EXPECT_EQ(o.ad, QStringLiteral("Okul")); }},
        OkumaOrnegi{"surumOkunmaz", R"({"id": "x", "surum": 7})",
                    [](const Okul& o) { EXPECT_EQ(o.toJson()["surum"], 1); }},
        OkumaOrnegi{"bilinmeyenAnahtarDuser", R"({"id": "x", "renk": "mavi"})",
                    [](const Okul& o) { EXPECT_FALSE(o.toJson().contains("renk")); }},
        OkumaOrnegi{"nullProgramYok", R"({"id": "x", "program": null, "onceki": null, "zil": null})",
                    [](const Okul& o) { EXPECT_FALSE(o.program || o.oncekiProgram || o.zil); }},
        OkumaOrnegi{"kumeTekrarlariAtar", R"({"id": "x", "siniflar": [{"id": "s", "kapali": [17, 3, 17]}]})",
                    [](const Okul& o) {
                        // The input 17, 3, 17 loses its repeated 17, and both the set and the
                        // written list come out sorted.
                        EXPECT_EQ(o.siniflar[0].kapali, (std::set<int>{3, 17}));
                        EXPECT_EQ(o.toJson()["siniflar"][0]["kapali"], Json::parse("[3, 17]"));
                    }},
        OkumaOrnegi{"kuralBuyukHarfleEnAz", R"({"id": "x", "nobetKurali": "ENCOK"})",
                    [](const Okul& o) { EXPECT_EQ(o.nobetKurali, NobetKurali::enAz); }},
        OkumaOrnegi{"kuralSayiylaEnAz", R"({"id": "x", "nobetKurali": 1})",
                    [](const Okul& o) { EXPECT_EQ(o.nobetKurali, NobetKurali::enAz); }},
        OkumaOrnegi{"kuralNesneyleEnAz", R"({"id": "x", "nobetKurali": {"ad": "bos"}})",
                    [](const Okul& o) { EXPECT_EQ(o.nobetKurali, NobetKurali::enAz); }},
        OkumaOrnegi{"kuralEnCok", R"({"id": "x", "nobetKurali": "enCok"})",
                    [](const Okul& o) {
                        EXPECT_EQ(o.nobetKurali, NobetKurali::enCok);
                        // A rule other than the default is written back, unlike enAz in the next
                        // case.
                        EXPECT_EQ(o.toJson()["nobetKurali"], "enCok");
                    }},
        OkumaOrnegi{"kuralEnAzYazilmaz", R"({"id": "x", "nobetKurali": "enAz"})",
                    [](const Okul& o) { EXPECT_FALSE(o.toJson().contains("nobetKurali")); }},
        OkumaOrnegi{"sabitKesirliHucre", R"({"id": "x", "sabitler": {"d#0": 17.8}})",
                    [](const Okul& o) { EXPECT_EQ(*o.sabitler.bul(QStringLiteral("d#0")), 17); }},
        OkumaOrnegi{"bozukGuncellemeSimdiOlur", R"({"id": "x", "guncelleme": "dun"})",
                    [](const Okul& o) { EXPECT_GT(o.guncelleme.mikrosaniye(), 1'700'000'000'000'000); }},
        OkumaOrnegi{"bosGuncellemeSimdiOlur", R"({"id": "x", "guncelleme": ""})",
                    [](const Okul& o) { EXPECT_GT(o.guncelleme.mikrosaniye(), 1'700'000'000'000'000); }},
        OkumaOrnegi{"referanslarDenetlenmez",
                    R"({"id": "x", "dersler": [{"id": "d", "siniflar": ["yok"]}, {"id": "d"}]})",
                    [](const Okul& o) { EXPECT_EQ(o.dersler.size(), 2); }},
        // Sound limits: a count outside the week's range would break every grid.
        OkumaOrnegi{"sifirGunBireCekilir", R"({"id": "x", "gunSayisi": 0, "saatSayisi": 0})",
                    [](const Okul& o) {
                        // Zero is raised to the lower limit 1, so the grid keeps at least one
                        // cell.
                        EXPECT_EQ(o.gunSayisi, 1);
                        EXPECT_EQ(o.saatSayisi, 1);
                    }},
        OkumaOrnegi{"negatifSayilarBireCekilir", R"({"id": "x", "gunSayisi": -3, "saatSayisi": -1e9})",
                    [](const Okul& o) {
                        // -1e9 is parsed as a real number and still ends at 1, so the limit holds
                        // for both number forms.
                        EXPECT_EQ(o.gunSayisi, 1);
                        EXPECT_EQ(o.saatSayisi, 1);
                    }},
        OkumaOrnegi{"buyukSayilarSinirdaKalir", R"({"id": "x", "gunSayisi": 9, "saatSayisi": 17})",
                    [](const Okul& o) {
                        // Days stop at 7 and hours at 16: 9 becomes 7 and 17 becomes 16.
                        EXPECT_EQ(o.gunSayisi, 7);
                        EXPECT_EQ(o.saatSayisi, 16);
                    }},
        OkumaOrnegi{"sinirDegerleriKorunur", R"({"id": "x", "gunSayisi": 7, "saatSayisi": 16})",
                    [](const Okul& o) {
                        // Both upper limits are themselves allowed and pass unchanged.
                        EXPECT_EQ(o.gunSayisi, 7);
                        EXPECT_EQ(o.saatSayisi, 16);
                    }},
        // Sound limits: a number beyond int is held at the edge of the range instead of overflowing.
        OkumaOrnegi{"cokBuyukGercekSayi", R"({"id": "x", "siniflar": [{"id": "s", "duzey": 1e30}]})",
                    [](const Okul& o) { EXPECT_EQ(o.siniflar[0].duzey, INT_MAX); }},
        OkumaOrnegi{"cokKucukGercekSayi", R"({"id": "x", "siniflar": [{"id": "s", "duzey": -1e30}]})",
                    [](const Okul& o) { EXPECT_EQ(o.siniflar[0].duzey, INT_MIN); }},
        OkumaOrnegi{"isaretsizEnBuyuk",
                    R"({"id": "x", "siniflar": [{"id": "s", "duzey": 18446744073709551615}]})",
                    [](const Okul& o) { EXPECT_EQ(o.siniflar[0].duzey, INT_MAX); }},
        // A crafted room count would otherwise make the room names exhaust memory.
        OkumaOrnegi{"odaSayisiSinirli",
                    R"({"id": "x", "derslikler": [{"id": "m", "adet": 2000000000}, {"id": "n", "adet": 999}]})",
                    [](const Okul& o) {
                        // Only the excessive count is cut to the limit; 999 in the next record is
                        // below it and stays.
                        EXPECT_EQ(o.derslikler[0].adet, Derslik::enFazlaAdet);
                        EXPECT_EQ(o.derslikler[1].adet, 999);
                    }},
        OkumaOrnegi{"isaretliEnKucuk",
                    R"({"id": "x", "dersler": [{"id": "d", "bloklar": [-9223372036854775808, 2147483648]}]})",
                    [](const Okul& o) {
                        // The first number is the smallest 64-bit value and the second is one more
                        // than INT_MAX. Each is held at the nearer end of int, where a plain cast
                        // would wrap 2147483648 to a negative number.
                        EXPECT_EQ(o.dersler[0].bloklar, (QList<int>{INT_MIN, INT_MAX}));
                    }}),
    [](const testing::TestParamInfo<OkumaOrnegi>& bilgi) { return std::string(bilgi.param.ad); });

// One document that must be refused, with the complete message, since the reader's wording is part
// of what is checked.
struct HataOrnegi {
    const char* ad;
    std::string belge;
    QString beklenen;
};

void PrintTo(const HataOrnegi& ornek, std::ostream* akis) { *akis << ornek.ad; }

class OkulOkumaHatasi : public testing::TestWithParam<HataOrnegi> {};

TEST_P(OkulOkumaHatasi, BelgeninTamamiOkunamaz) {
    const HataOrnegi& ornek = GetParam();
    // Compares the whole text. A document that is read without an error gives an empty message and
    // fails here too.
    EXPECT_EQ(okumaHatasi(ornek.belge), ornek.beklenen);
}

// A missing or null "id" is reported as missing, but one of the wrong type as not being text.
// Inside lists and maps null is an error, although a null optional field takes its default.
// Messages grow from the outside in: each level puts its key and position in front, counted from
// 1, so a null in second place of a teacher's "kapali" names the teacher list, item 1, then
// "kapali", item 2. One bad field refuses the whole document; nothing is read in part.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, OkulOkumaHatasi,
    testing::Values(
        HataOrnegi{"belgeNesneDegil", "[]", QStringLiteral("Okul belgesi bir nesne olmalı.")},
        HataOrnegi{"idYok", R"({"ad": "A"})", QStringLiteral("\"id\" eksik.")},
        HataOrnegi{"idNull", R"({"id": null})", QStringLiteral("\"id\" eksik.")},
        HataOrnegi{"idSayi", R"({"id": 5})", QStringLiteral("\"id\" bir metin olmalı.")},
        HataOrnegi{"gunSayisiMetin", R"({"id": "x", "gunSayisi": "5"})",
                   QStringLiteral("\"gunSayisi\" bir sayı olmalı.")},
        HataOrnegi{"mudurSayi", R"({"id": "x", "mudur": 1})", QStringLiteral("\"mudur\" bir metin olmalı.")},
        HataOrnegi{"guncellemeSayi", R"({"id": "x", "guncelleme": 5})",
                   QStringLiteral("\"guncelleme\" bir metin olmalı.")},
        HataOrnegi{"listeYerineNesne", R"({"id": "x", "siniflar": {}})",
                   QStringLiteral("\"siniflar\" bir liste olmalı.")},
        HataOrnegi{"nullKayit", R"({"id": "x", "ogretmenler": [null]})",
                   QStringLiteral("\"ogretmenler\" listesinin 1. öğesi bir nesne olmalı.")},
        HataOrnegi{"kayitIdsiz", R"({"id": "x", "siniflar": [{"id": "s"}, {"ad": "9-B"}]})",
                   QStringLiteral("\"siniflar\" listesinin 2. öğesi: \"id\" eksik.")},
        HataOrnegi{"alanKodsuz", R"({"id": "x", "alanlar": [{"ad": "Sayısal"}]})",
                   QStringLiteral("\"alanlar\" listesinin 1. öğesi: \"kod\" eksik.")},
        HataOrnegi{
            "kumedeNull", R"({"id": "x", "ogretmenler": [{"id": "o", "kapali": [1, null]}]})",
            QStringLiteral("\"ogretmenler\" listesinin 1. öğesi: \"kapali\" listesinin 2. öğesi bir sayı "
                           "olmalı.")},
        HataOrnegi{"kumeYerineSayi", R"({"id": "x", "siniflar": [{"id": "s", "isletmeGunleri": 4}]})",
                   QStringLiteral("\"siniflar\" listesinin 1. öğesi: \"isletmeGunleri\" bir liste olmalı.")},
        HataOrnegi{
            "idListesindeSayi", R"({"id": "x", "dersler": [{"id": "d", "siniflar": [1]}]})",
            QStringLiteral("\"dersler\" listesinin 1. öğesi: \"siniflar\" listesinin 1. öğesi bir metin "
                           "olmalı.")},
        HataOrnegi{"mantiksalYerineMetin",
                   R"({"id": "x", "ogretmenler": [{"id": "o", "bosGunIster": "true"}]})",
                   QStringLiteral("\"ogretmenler\" listesinin 1. öğesi: \"bosGunIster\" true ya da false "
                                  "olmalı.")},
        HataOrnegi{"programDizi", R"({"id": "x", "program": []})",
                   QStringLiteral("\"program\": Program bir nesne olmalı.")},
        HataOrnegi{"oncekiMetin", R"({"id": "x", "onceki": "yok"})",
                   QStringLiteral("\"onceki\": Program bir nesne olmalı.")},
        HataOrnegi{"sabitMetin", R"({"id": "x", "sabitler": {"d#0": "3"}})",
                   QStringLiteral("\"sabitler\" içindeki \"d#0\" bir sayı olmalı.")},
        HataOrnegi{"sabitNull", R"({"id": "x", "sabitler": {"d#0": null}})",
                   QStringLiteral("\"sabitler\" içindeki \"d#0\" bir sayı olmalı.")},
        HataOrnegi{"sabitlerDizi", R"({"id": "x", "sabitler": []})",
                   QStringLiteral("\"sabitler\" bir nesne olmalı.")},
        HataOrnegi{"muafSayi", R"({"id": "x", "nobetMuaf": {"o1": 3}})",
                   QStringLiteral("\"nobetMuaf\" içindeki \"o1\" bir metin olmalı.")},
        HataOrnegi{"nobetHucresiMetin", R"({"id": "x", "nobet": {"0#n": "o1"}})",
                   QStringLiteral("\"nobet\" içindeki \"0#n\" bir liste olmalı.")},
        HataOrnegi{"nobetHucresindeNull", R"({"id": "x", "nobet": {"0#n": [null]}})",
                   QStringLiteral("\"nobet\" içindeki \"0#n\" listesinin 1. öğesi bir "
                                  "metin olmalı.")},
        HataOrnegi{"istekDizi", R"({"id": "x", "nobetIstek": {"o1": []}})",
                   QStringLiteral("\"nobetIstek\" içindeki \"o1\" bir nesne "
                                  "olmalı.")},
        HataOrnegi{"istekGunuMetin", R"({"id": "x", "nobetIstek": {"o1": {"gun": "Salı"}}})",
                   QStringLiteral("\"nobetIstek\" içindeki \"o1\": \"gun\" bir sayı olmalı.")},
        HataOrnegi{"blokIdsiz", R"({"id": "x", "nobetBloklari": [{"ad": "A"}]})",
                   QStringLiteral("\"nobetBloklari\" listesinin 1. öğesi: \"id\" eksik.")},
        HataOrnegi{"yerKisiMetin", R"({"id": "x", "nobetYerleri": [{"id": "n", "kisi": "2"}]})",
                   QStringLiteral("\"nobetYerleri\" listesinin 1. öğesi: \"kisi\" bir sayı olmalı.")},
        HataOrnegi{"zilDizi", R"({"id": "x", "zil": []})",
                   QStringLiteral("\"zil\": Zil ayarı bir nesne olmalı.")}),
    [](const testing::TestParamInfo<HataOrnegi>& bilgi) { return std::string(bilgi.param.ad); });

TEST(Derslik, OdaAdlariAdediIzler) {
    // Up to one room the kind's own name is used, also for 0 and negative counts, so the list is
    // never empty. From the larger count tested here, numbers from 1 to the count are added.
    const struct {
        int adet;
        QStringList adlar;
    } ornekler[] = {
        {-2, {QStringLiteral("Atölye")}},
        {0, {QStringLiteral("Atölye")}},
        {1, {QStringLiteral("Atölye")}},
        {3, {QStringLiteral("Atölye 1"), QStringLiteral("Atölye 2"), QStringLiteral("Atölye 3")}},
    };
    for (const auto& ornek : ornekler) {
        const Derslik derslik{.id = QStringLiteral("m"), .ad = QStringLiteral("Atölye"), .adet = ornek.adet};
        EXPECT_EQ(derslik.odaAdlari(), ornek.adlar) << ornek.adet;
    }
}

// The kind "Lab" of two rooms, "Lab 1" and "Lab 2", against a kind being saved.
TEST(Derslik, OdaAdiCakismasiVerilenVeUretilenAdlariKarsilastirir) {
    const QList<Derslik> okulda = {
        Derslik{.id = QStringLiteral("m1"), .ad = QStringLiteral("Lab"), .adet = 2},
        Derslik{.id = QStringLiteral("m2"), .ad = QStringLiteral("Spor")}};
    // Generated names are compared, not just the names of the kinds. "Lab" with 3 rooms clashes
    // first at "Lab 1", while "Lab 1" with 2 rooms becomes "Lab 1 1" and "Lab 1 2" and is free.
    // Case counts, so "lab 1" is free as well. A kind with the same id is skipped; otherwise
    // raising the room count of "Lab" would clash with its own stored rooms. A count of 0 still
    // stands for one room and can clash.
    const struct {
        const char* ad;
        Derslik derslik;
        // The clashing room name comes first, then the name of the stored kind that owns it; no
        // value means that the new names are free.
        std::optional<OdaAdiCakismasi> beklenen;
    } ornekler[] = {
        {"verilenAd",
         {.id = QStringLiteral("m3"), .ad = QStringLiteral("Lab 2")},
         OdaAdiCakismasi{QStringLiteral("Lab 2"), QStringLiteral("Lab")}},
        {"uretilenAd",
         {.id = QStringLiteral("m3"), .ad = QStringLiteral("Lab"), .adet = 3},
         OdaAdiCakismasi{QStringLiteral("Lab 1"), QStringLiteral("Lab")}},
        {"ayniAdliTekOda",
         {.id = QStringLiteral("m3"), .ad = QStringLiteral("Spor")},
         OdaAdiCakismasi{QStringLiteral("Spor"), QStringLiteral("Spor")}},
        {"sayiAdlariAyirir",
         {.id = QStringLiteral("m3"), .ad = QStringLiteral("Lab 1"), .adet = 2},
         std::nullopt},
        {"buyukKucukAyri", {.id = QStringLiteral("m3"), .ad = QStringLiteral("lab 1")}, std::nullopt},
        {"kendisiRakipDegil",
         {.id = QStringLiteral("m1"), .ad = QStringLiteral("Lab"), .adet = 3},
         std::nullopt},
        {"adetSifirTekOda",
         {.id = QStringLiteral("m3"), .ad = QStringLiteral("Spor"), .adet = 0},
         OdaAdiCakismasi{QStringLiteral("Spor"), QStringLiteral("Spor")}},
    };
    for (const auto& ornek : ornekler)
        EXPECT_EQ(odaAdiCakismasi(ornek.derslik, okulda), ornek.beklenen) << ornek.ad;
}

}  // namespace

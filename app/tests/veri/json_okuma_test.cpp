// The reader builds the same tree as the library's own, in time linear in the text.
#include "veri/json_okuma.h"

#include <gtest/gtest.h>
#include <time.h>

#include <nlohmann/json.hpp>
#include <string>

#include "veri/okul.h"

using namespace Qt::StringLiterals;

namespace {

// This thread's processor time, which a loaded machine does not stretch as it does the wall clock.
double islemciSaniyesi() {
    timespec an{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &an);
    return double(an.tv_sec) + double(an.tv_nsec) / 1e9;
}

TEST(JsonOku, KutuphaneninAgaciylaAyniAgaciKurar) {
    const char* metinler[] = {
        R"({"b":1,"a":-2,"c":1.5,"d":18446744073709551615,"e":-9223372036854775808,"f":"\u00e7\ud83d\ude00",)"
        R"("g":[true,false,null,{},[]],"h":2.0,"i":1e2,"b":3})",
        "  [ 1 , [ { \"x\" : [ ] } ] ]\n",
        "\"yalnız metin\"",
        "0",
        "-0.0",
    };
    for (const char* metin : metinler) {
        SCOPED_TRACE(metin);
        const Json okunan = jsonOku(metin);
        const Json beklenen = Json::parse(metin);
        EXPECT_EQ(okunan, beklenen);
        EXPECT_EQ(okunan.dump(), beklenen.dump());
    }
    const Json belge = jsonOku(metinler[0]);
    EXPECT_TRUE(belge["a"].is_number_integer());
    EXPECT_TRUE(belge["d"].is_number_unsigned());
    EXPECT_TRUE(belge["h"].is_number_float());
    EXPECT_EQ(belge.dump().substr(0, 7), R"({"b":3,)") << "a key given twice keeps its first place";
}

// Past a few dozen keys an object finds its keys through an index; the order and the rule for a key given
// twice stay those of a small object.
TEST(JsonOku, CokAnahtarliNesneSirasiniVeTekrarKuraliniKorur) {
    std::string metin = "{";
    for (int i = 0; i < 100; ++i)
        metin += "\"k" + std::to_string((i * 37) % 100) + "\":" + std::to_string(i) + ",";
    metin += R"("k37":"son","k0":null})";
    const Json okunan = jsonOku(metin);
    EXPECT_EQ(okunan.dump(), Json::parse(metin).dump());
    EXPECT_EQ(okunan.size(), 100u);
    EXPECT_EQ(okunan["k37"], "son");
    EXPECT_EQ(okunan.begin().key(), "k0");
}

TEST(JsonOku, SinirDisiSayiNedeniyleReddedilir) {
    const std::pair<std::string, QString> ornekler[] = {
        {R"({"a":[1e400]})", u"sayı okunabilecek sınırların dışında: 1e400"_s},
        {"-1E+999", u"sayı okunabilecek sınırların dışında: -1E+999"_s},
        {std::string(400, '9'), u"sayı okunabilecek sınırların dışında: "_s + QString(40, u'9') + u'…'},
    };
    for (const auto& [metin, mesaj] : ornekler) {
        SCOPED_TRACE(metin);
        EXPECT_FALSE(jsonCoz(metin));
        try {
            jsonOku(metin);
            ADD_FAILURE() << "a number out of range was read";
        } catch (const VeriHatasi& e) {
            EXPECT_EQ(e.mesaj(), mesaj);
        }
    }
    EXPECT_EQ(jsonOku("1e308").get<double>(), 1e308);
}

// A million empty objects took the old reader more than half a minute, each object's end scanning the
// whole array again; an object of many keys was scanned once per key. Read once per element, each takes a
// fraction of a second; the bound leaves room for a slow, loaded or instrumented build.
TEST(JsonOku, UzunDiziVeGenisNesneDogrusalSuredeOkunur) {
    constexpr int ogeSayisi = 1'000'000;
    std::string dizi = "[";
    for (int i = 0; i < ogeSayisi; ++i) dizi += i ? ",{}" : "{}";
    dizi += "]";
    constexpr int anahtarSayisi = 300'000;
    std::string nesne = "{";
    for (int i = 0; i < anahtarSayisi; ++i) nesne += (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
    nesne += "}";
    for (const auto& [metin, boyut] : {std::pair{&dizi, ogeSayisi}, std::pair{&nesne, anahtarSayisi}}) {
        const double bas = islemciSaniyesi();
        const Json okunan = jsonOku(*metin);
        const double sure = islemciSaniyesi() - bas;
        EXPECT_EQ(okunan.size(), std::size_t(boyut));
        EXPECT_LT(sure, 15.0) << "seconds of processor time for " << metin->size() << " bytes";
    }
}

// A school's maps read as the document lists them: its keys are its own, so none is searched for.
TEST(JsonOku, GenisHaritaliOkulDogrusalSuredeOkunur) {
    constexpr int sabitSayisi = 300'000;
    std::string metin = R"({"id":"genis","sabitler":{)";
    for (int i = 0; i < sabitSayisi; ++i)
        metin += (i ? ",\"d" : "\"d") + std::to_string(i) + "#0\":" + std::to_string(i % 90);
    metin += "}}";
    const double bas = islemciSaniyesi();
    const Okul okul = Okul::fromJson(jsonOku(metin));
    const double sure = islemciSaniyesi() - bas;
    ASSERT_EQ(okul.sabitler.boyut(), sabitSayisi);
    EXPECT_EQ(okul.sabitler.anahtarlar()[1], u"d1#0"_s);
    EXPECT_EQ(*okul.sabitler.bul(u"d91#0"_s), 1);
    EXPECT_LT(sure, 15.0) << "seconds of processor time for " << metin.size() << " bytes";
}

}  // namespace

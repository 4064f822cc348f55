/*
 * Tests the update check from version text to published offer. surumKarsilastir ranks a version
 * against the running one, guncellemeSec turns the server's JSON into an offer or nothing,
 * surumAdresi builds the address to ask, and guncellemeDenetle joins these steps. For the last,
 * the fixture swaps the transport behind guncellemeAktarimi() for one that only stores the address
 * and the callback, so each test decides when and what the network answers. Outcomes are read from
 * the callbacks, from guncellemeDurumu() with its degisti signal, and from the log. Transport and
 * offer are process-wide, so both are reset around each test.
 */
#include "veri/guncelleme.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "gunluk_yakalayici.h"
#include "veri/guncelleme_aktarimi.h"
#include "veri/surum.h"

namespace {

std::string s(const QString& metin) { return metin.toStdString(); }

// The one message an asked-for check gives for transport errors and unreadable bodies alike; the
// precise reason goes to the log.
const QString baglanilamadi =
    QStringLiteral("Güncelleme sunucusuna bağlanılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.");

// The inner pair starts with a string, so nlohmann/json builds an object with the key linux here
// and not an array.
Json bilgi(const Json& giris) { return Json{{"linux", giris}}; }

Guncelleme ornekTeklif(const QString& surum) {
    return Guncelleme{surum, QUrl(QStringLiteral("https://indir.example.org/tevrine.tar.gz")), {}};
}

// --- version comparison ---

struct SurumOrnegi {
    const char* surum;
    // 1 when the version is newer than the running one, 0 when equal, -1 when older or not
    // readable as a version.
    int beklenen;
};

class SurumKarsilastirma : public ::testing::TestWithParam<SurumOrnegi> {};

TEST_P(SurumKarsilastirma, CalisanSurumleKarsilastirir) {
    EXPECT_EQ(surumKarsilastir(QString::fromUtf8(GetParam().surum)), GetParam().beklenen) << GetParam().surum;
}

// Parts compare as numbers: in 0.10.0 the 10 beats the running 9, where a text comparison would
// put it lower. A missing third part counts as 0, while a fourth part and anything after a plus
// sign do not count. Text that cannot be read, such as v1.0, ranks as older, and so does
// 99999999999999999999, which does not fit in 64 bits, so a malformed version is never taken for
// an update.
INSTANTIATE_TEST_SUITE_P(Ornekler, SurumKarsilastirma,
                         ::testing::Values(SurumOrnegi{"0.9.0", 0}, SurumOrnegi{"0.9", 0},
                                           SurumOrnegi{"0.9.0.7", 0}, SurumOrnegi{"0.9.0+99.1", 0},
                                           SurumOrnegi{" 0 . 9 . 0 ", 0}, SurumOrnegi{"0.10.0", 1},
                                           SurumOrnegi{"1.0.0-beta", 1}, SurumOrnegi{"1.0.0+5", 1},
                                           SurumOrnegi{"0.9.1", 1}, SurumOrnegi{"v1.0", -1},
                                           SurumOrnegi{"0.8.99", -1}, SurumOrnegi{"0.9.-1", -1},
                                           SurumOrnegi{"", -1}, SurumOrnegi{"99999999999999999999.0", -1}));

// The expected values above and the versions used in the offers below hold only against 0.9.0;
// raising calisanSurum means going through them again.
TEST(CalisanSurum, SurumSifirDokuzSifir) { EXPECT_EQ(QString(calisanSurum), QStringLiteral("0.9.0")); }

// --- picking the offer ---

TEST(GuncellemeSec, YeniSurumuDegistirmedenNotlarVeIlkAdresleSunar) {
    // The version keeps its spaces although the comparison ignores them, while the address is
    // trimmed. Notes pass through with their markup as plain characters, tasinabilir goes before
    // indir, and unknown keys do no harm.
    const auto teklif = guncellemeSec(bilgi({{"surum", " 1.2.0 "},
                                             {"notlar", {"Hızlı dağıtım", "<b>kalın</b>"}},
                                             {"tasinabilir", " https://indir.example.org/t.tar.gz "},
                                             {"indir", "https://indir.example.org/ikinci"},
                                             {"sha256", "abc"},
                                             {"bilinmeyen", 1}}));
    ASSERT_TRUE(teklif);
    EXPECT_EQ(s(teklif->surum), " 1.2.0 ");
    EXPECT_EQ(s(teklif->adres.toString()), "https://indir.example.org/t.tar.gz");
    EXPECT_EQ(teklif->notlar, QStringList({QStringLiteral("Hızlı dağıtım"), QStringLiteral("<b>kalın</b>")}));
}

TEST(GuncellemeSec, BosVeMetinOlmayanAdresleriAtlar) {
    // A blank text or a value of another type counts as not filled in, so the search moves on:
    // three spaces, then the number 7, then the kurulum address.
    const auto teklif = guncellemeSec(bilgi(
        {{"surum", "1.0.0"}, {"tasinabilir", "   "}, {"indir", 7}, {"kurulum", "https://k.example.org/k"}}));
    ASSERT_TRUE(teklif);
    EXPECT_EQ(s(teklif->adres.toString()), "https://k.example.org/k");

    const auto ikinci = guncellemeSec(
        bilgi({{"surum", "1.0.0"}, {"tasinabilir", " \t "}, {"indir", "https://i.example.org/i"}}));
    ASSERT_TRUE(ikinci);
    EXPECT_EQ(s(ikinci->adres.toString()), "https://i.example.org/i");
}

TEST(GuncellemeSec, MetinOlmayanNotlariMetinBicimiyleGosterir) {
    // A note that is not a string is shown as its compact JSON text, so six entries in give six
    // texts out and none is dropped.
    const auto teklif = guncellemeSec(
        bilgi({{"surum", "1.0.0"},
               {"notlar", Json::array({5, true, nullptr, 1.5, Json{{"a", 1}}, Json::array({1, 2})})},
               {"indir", "https://i.example.org/i"}}));
    ASSERT_TRUE(teklif);
    EXPECT_EQ(teklif->notlar, QStringList({"5", "true", "null", "1.5", "{\"a\":1}", "[1,2]"}));

    // A notlar value that is not a list costs only the notes; the offer itself stands.
    const auto listeDegil = guncellemeSec(
        bilgi({{"surum", "1.0.0"}, {"notlar", "tek not"}, {"indir", "https://i.example.org/i"}}));
    ASSERT_TRUE(listeDegil);
    EXPECT_TRUE(listeDegil->notlar.isEmpty());
}

struct TeklifYokOrnegi {
    const char* ad;
    Json bilgi;
};

// GoogleTest finds this through argument-dependent lookup and uses it to describe the parameter;
// otherwise it would print the struct as raw bytes.
void PrintTo(const TeklifYokOrnegi& ornek, std::ostream* akis) { *akis << ornek.ad; }

class TeklifYok : public ::testing::TestWithParam<TeklifYokOrnegi> {};

TEST_P(TeklifYok, HicbirSeySunmaz) { EXPECT_FALSE(guncellemeSec(GetParam().bilgi)); }

// Valid in itself, so a row that uses it is refused for the cause it names and not for this
// address.
const Json gecerliAdres = "https://i.example.org/i";

// Wrong types and missing keys must end in no offer, not in an exception. The version has to rank
// strictly above the running one: 0.9 equals 0.9.0, and v1.0 counts as older because of its first
// letter. In the http row the usable indir address does not rescue the entry.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, TeklifYok,
    ::testing::Values(
        TeklifYokOrnegi{"baska platform", Json{{"macos", {{"surum", "2.0.0"}, {"indir", gecerliAdres}}}}},
        TeklifYokOrnegi{"giris nesne degil", Json{{"linux", Json::array({"2.0.0"})}}},
        TeklifYokOrnegi{"surum metin degil", bilgi({{"surum", 2}, {"indir", gecerliAdres}})},
        TeklifYokOrnegi{"surum yok", bilgi({{"indir", gecerliAdres}})},
        TeklifYokOrnegi{"ayni surum", bilgi({{"surum", "0.9"}, {"indir", gecerliAdres}})},
        TeklifYokOrnegi{"eski surum", bilgi({{"surum", "v1.0"}, {"indir", gecerliAdres}})},
        TeklifYokOrnegi{"adres yok", bilgi({{"surum", "2.0.0"}, {"kurulum", "  "}})},
        // Only an https address with a host is offered; the first filled address decides.
        TeklifYokOrnegi{
            "http adresi",
            bilgi({{"surum", "2.0.0"}, {"tasinabilir", "http://i.example.org/i"}, {"indir", gecerliAdres}})},
        TeklifYokOrnegi{"dosya adresi", bilgi({{"surum", "2.0.0"}, {"indir", "file:///etc/passwd"}})},
        TeklifYokOrnegi{"betik adresi", bilgi({{"surum", "2.0.0"}, {"indir", "javascript:alert(1)"}})},
        TeklifYokOrnegi{"sunucusuz adres", bilgi({{"surum", "2.0.0"}, {"indir", "https:///tevrine.tar.gz"}})},
        TeklifYokOrnegi{"bozuk adres", bilgi({{"surum", "2.0.0"}, {"indir", "https://[::1/t"}})},
        TeklifYokOrnegi{"goreli adres", bilgi({{"surum", "2.0.0"}, {"indir", "indir/tevrine.tar.gz"}})}));

// --- the address asked ---

struct AdresOrnegi {
    const char* hizmet;
    const char* beklenen;  // nullptr: no address
};

class HizmetAdresi : public ::testing::TestWithParam<AdresOrnegi> {};

TEST_P(HizmetAdresi, YalnizcaHttpsUzerindeSurumYolunuSorar) {
    const std::optional<QUrl> adres = surumAdresi(QString::fromUtf8(GetParam().hizmet));
    if (!GetParam().beklenen) {
        // The address is turned into text only if the expectation fails, which is when there is
        // one.
        EXPECT_FALSE(adres) << s(adres->toString());
        // Leaves before the comparison below, which would read a null beklenen as text.
        return;
    }
    ASSERT_TRUE(adres);
    EXPECT_EQ(s(adres->toString()), GetParam().beklenen);
}

// The second row keeps scheme, host and port 8443, while its old path, query and fragment give way
// to /surum. Any scheme but https yields no address, and neither does an https address without a
// host.
INSTANTIATE_TEST_SUITE_P(Ornekler, HizmetAdresi,
                         ::testing::Values(AdresOrnegi{"https://guncelleme.example.org",
                                                       "https://guncelleme.example.org/surum"},
                                           AdresOrnegi{"https://g.example.org:8443/eski/yol?x=1#son",
                                                       "https://g.example.org:8443/surum"},
                                           AdresOrnegi{"http://guncelleme.example.org", nullptr},
                                           AdresOrnegi{"ftp://guncelleme.example.org", nullptr},
                                           AdresOrnegi{"https://", nullptr}, AdresOrnegi{"", nullptr}));

TEST(HizmetAdresi, BuDerlemeninAdresiHttpsSurumYolu) {
    // Only the scheme, the presence of a host and the path are pinned, so the host can change
    // without touching this test.
    const std::optional<QUrl> adres = guncellemeBilgisiAdresi();
    ASSERT_TRUE(adres);
    EXPECT_EQ(s(adres->scheme()), "https");
    EXPECT_FALSE(adres->host().isEmpty());
    EXPECT_EQ(s(adres->path()), "/surum");
}

// --- the observable ---

TEST(GuncellemeDurumuTesti, HerTeklifDegisiklikYoktanYokaDegil) {
    GuncellemeDurumu durum;
    QSignalSpy degisti(&durum, &GuncellemeDurumu::degisti);
    // Nothing over nothing is silent, but the same offer set twice signals twice: the signal
    // reports that an offer was found or withdrawn, not that the value differs.
    durum.ayarla(std::nullopt);
    EXPECT_EQ(degisti.count(), 0);
    durum.ayarla(ornekTeklif(QStringLiteral("1.0.0")));
    durum.ayarla(ornekTeklif(QStringLiteral("1.0.0")));
    EXPECT_EQ(degisti.count(), 2);
    durum.ayarla(std::nullopt);
    EXPECT_EQ(degisti.count(), 3);
    EXPECT_FALSE(durum.deger());
}

// --- the check, over a fake transport ---

class GuncellemeDenetimi : public ::testing::Test {
protected:
    void SetUp() override {
        guncellemeDurumu().ayarla(std::nullopt);
        onceki = guncellemeAktarimi();
        // Nothing is fetched: the callback is parked until the test calls it with a reply of its
        // choice. The lambda captures this fixture, so TearDown has to put the old transport back
        // before the fixture goes away.
        guncellemeAktarimi() = [this](const QUrl& adres, AktarimCevabi cevap) {
            istenenler.append(adres);
            bekleyenler.append(std::move(cevap));
        };
    }

    void TearDown() override {
        guncellemeAktarimi() = onceki;
        guncellemeDurumu().ayarla(std::nullopt);
    }

    struct Sonuc {
        bool geldi = false;
        std::optional<Guncelleme> guncelleme;
        std::optional<QString> hata;
    };

    // Starts a check and returns where its answer will land.
    std::shared_ptr<Sonuc> baslat(bool sessiz) {
        // Both callbacks share ownership, so an answer that comes after the test has stopped
        // waiting still writes to a living object.
        auto sonuc = std::make_shared<Sonuc>();
        guncellemeDenetle(
            sessiz,
            [sonuc](const std::optional<Guncelleme>& yeni) {
                // Together with the same check in the other callback this holds a check to one
                // answer, success or error but not both.
                EXPECT_FALSE(sonuc->geldi);
                sonuc->geldi = true;
                sonuc->guncelleme = yeni;
            },
            [sonuc](const GuncellemeHatasi& hata) {
                EXPECT_FALSE(sonuc->geldi);
                sonuc->geldi = true;
                sonuc->hata = hata.mesaj();
            });
        return sonuc;
    }

    // Runs a check whose fetch answers `yanit`, and waits for its answer.
    Sonuc denetle(bool sessiz, const AktarimSonucu& yanit) {
        auto sonuc = baslat(sessiz);
        istekBekle();
        // Taking the callback out of the list lets a second check in the same test wait for its
        // own request.
        bekleyenler.takeFirst()(yanit);
        bekle([&] { return sonuc->geldi; });
        return *sonuc;
    }

    void istekBekle() {
        bekle([&] { return !bekleyenler.isEmpty(); });
        ASSERT_FALSE(bekleyenler.isEmpty());
    }

    template <class Kosul>
    static void bekle(Kosul kosul) {
        // Running out of time does not fail the test here; the caller's next assertion shows what
        // did not arrive.
        QDeadlineTimer sinir(5000);
        while (!kosul() && !sinir.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    static AktarimSonucu yanit(int durum, const QByteArray& govde) { return {std::nullopt, durum, govde}; }

    // The smallest reply that can become an offer; whether it does depends only on the version
    // passed in.
    static AktarimSonucu teklifYaniti(const char* surum) {
        return yanit(200, QByteArray::fromStdString(
                              bilgi({{"surum", surum}, {"indir", "https://i.example.org/i"}}).dump()));
    }

    GuncellemeAktarimi onceki;
    QList<QUrl> istenenler;
    QList<AktarimCevabi> bekleyenler;
};

TEST_F(GuncellemeDenetimi, SurumYolunuSorarCevabiSonraVerirVeYayinlar) {
    QSignalSpy degisti(&guncellemeDurumu(), &GuncellemeDurumu::degisti);
    auto sonuc = baslat(false);
    EXPECT_TRUE(istenenler.isEmpty());  // nothing happens before the caller returns
    istekBekle();
    ASSERT_EQ(istenenler.size(), 1);
    // The transport receives exactly the built-in address, whose https scheme and path are tested
    // above.
    EXPECT_EQ(istenenler[0], *guncellemeBilgisiAdresi());
    bekleyenler.takeFirst()(teklifYaniti("1.0.0"));
    bekle([&] { return sonuc->geldi; });
    ASSERT_TRUE(sonuc->guncelleme);
    EXPECT_EQ(s(sonuc->guncelleme->surum), "1.0.0");
    ASSERT_TRUE(guncellemeDurumu().deger());
    EXPECT_EQ(s(guncellemeDurumu().deger()->adres.toString()), "https://i.example.org/i");
    EXPECT_EQ(degisti.count(), 1);
}

TEST_F(GuncellemeDenetimi, YeniSurumYoksaOncekiTeklifiGeriCeker) {
    guncellemeDurumu().ayarla(ornekTeklif(QStringLiteral("1.0.0")));
    QSignalSpy degisti(&guncellemeDurumu(), &GuncellemeDurumu::degisti);
    // 0.9.0 equals the running version, so this successful check finds nothing and clears the
    // stored offer, which gives the single signal. A failed check, by contrast, leaves the offer
    // alone.
    const Sonuc sonuc = denetle(true, teklifYaniti("0.9.0"));
    EXPECT_TRUE(sonuc.geldi);
    EXPECT_FALSE(sonuc.guncelleme);
    EXPECT_FALSE(guncellemeDurumu().deger());
    EXPECT_EQ(degisti.count(), 1);
}

TEST_F(GuncellemeDenetimi, AyniSurumTekrarBulununcaYineDegisiklikSayilir) {
    QSignalSpy degisti(&guncellemeDurumu(), &GuncellemeDurumu::degisti);
    denetle(true, teklifYaniti("1.0.0"));
    denetle(false, teklifYaniti("1.0.0"));
    // One signal for each check, silent or not, although the second finds the same version.
    EXPECT_EQ(degisti.count(), 2);
}

TEST_F(GuncellemeDenetimi, Durum404IstenenDenetimdeKoduSoyler) {
    guncellemeDurumu().ayarla(ornekTeklif(QStringLiteral("1.0.0")));
    GunlukYakalayici gunluk;
    const Sonuc sonuc = denetle(false, yanit(404, "Bulunamadı"));
    ASSERT_TRUE(sonuc.hata);
    // An HTTP error status is the failure whose code reaches the user; the other failures share
    // the general connection message.
    EXPECT_EQ(s(*sonuc.hata), "Güncelleme bilgisi alınamadı (404).");
    EXPECT_TRUE(
        gunluk.iceren(QStringLiteral("Güncelleme denetlenemedi: Güncelleme bilgisi alınamadı (404).")));
    // The offer set before the check outlives the failure.
    ASSERT_TRUE(guncellemeDurumu().deger());
}

TEST_F(GuncellemeDenetimi, SessizDenetimHatadaSusarVeTeklifiKorur) {
    guncellemeDurumu().ayarla(ornekTeklif(QStringLiteral("1.0.0")));
    QSignalSpy degisti(&guncellemeDurumu(), &GuncellemeDurumu::degisti);
    // One failure from each layer: the HTTP status, a body that is JSON but not an object, and the
    // transport itself.
    for (const AktarimSonucu& yanitlar :
         {yanit(404, "{}"), yanit(200, "[]"), AktarimSonucu{QStringLiteral("Bağlantı reddedildi"), 0, {}}}) {
        // Created anew in each round because its constructor clears the collected lines; otherwise
        // the first round's line would satisfy the later ones.
        GunlukYakalayici gunluk;
        const Sonuc sonuc = denetle(true, yanitlar);
        EXPECT_TRUE(sonuc.geldi);
        // A silent check reports failure through the success callback with no offer, so its caller
        // still learns that the check has ended.
        EXPECT_FALSE(sonuc.hata);
        EXPECT_FALSE(sonuc.guncelleme);
        EXPECT_TRUE(gunluk.iceren(QStringLiteral("Güncelleme denetlenemedi: ")));
    }
    ASSERT_TRUE(guncellemeDurumu().deger());
    EXPECT_EQ(s(guncellemeDurumu().deger()->surum), "1.0.0");
    EXPECT_EQ(degisti.count(), 0);
}

struct BaglantiHatasiOrnegi {
    const char* ad;
    AktarimSonucu yanit;
    const char* gunlukte;
};

void PrintTo(const BaglantiHatasiOrnegi& ornek, std::ostream* akis) { *akis << ornek.ad; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BaglantiHatasi : public GuncellemeDenetimi,
                       public ::testing::WithParamInterface<BaglantiHatasiOrnegi> {};

TEST_P(BaglantiHatasi, IstenenDenetimBaglanamadiDer) {
    GunlukYakalayici gunluk;
    const Sonuc sonuc = denetle(false, GetParam().yanit);
    ASSERT_TRUE(sonuc.hata);
    EXPECT_EQ(s(*sonuc.hata), s(baglanilamadi));
    EXPECT_TRUE(
        gunluk.iceren(QStringLiteral("Güncelleme denetlenemedi: ") + QString::fromUtf8(GetParam().gunlukte)))
        << s(gunluk.liste().join(u'\n'));
    // Some of these bodies name version 2.0.0, yet nothing may be published from a reply that was
    // refused.
    EXPECT_FALSE(guncellemeDurumu().deger());
}

// The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte sequence that ends there, so
// the 404 row reports the decoding error and not its code. The deep row nests 2 objects and 50,000
// arrays, 50,002 levels against the 128 allowed.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, BaglantiHatasi,
    ::testing::Values(
        BaglantiHatasiOrnegi{"json listesi",
                             {std::nullopt, 200, R"([{"linux": {"surum": "2.0.0"}}])"},
                             "Yanıt bir JSON nesnesi değil."},
        BaglantiHatasiOrnegi{"json degil", {std::nullopt, 200, "<html>"}, ""},
        BaglantiHatasiOrnegi{"bos govde", {std::nullopt, 200, ""}, ""},
        BaglantiHatasiOrnegi{
            "utf8 degil", {std::nullopt, 200, "{\"a\": \"\xff\xfe\"}"}, "Yanıt geçerli UTF-8 değil."},
        // The body is decoded before the status is looked at.
        BaglantiHatasiOrnegi{"utf8 degil 404", {std::nullopt, 404, "\xc3"}, "Yanıt geçerli UTF-8 değil."},
        // Nested too deeply to be turned into note texts: refused at reading.
        BaglantiHatasiOrnegi{"derin notlar",
                             {std::nullopt, 200,
                              R"({"linux":{"surum":"2.0.0","indir":"https://i.example.org/i","notlar":)" +
                                  QByteArray(50'000, '[') + QByteArray(50'000, ']') + "}}"},
                             "JSON 128 düzeyden derin iç içe"},
        BaglantiHatasiOrnegi{"aktarim",
                             {QStringLiteral("Sunucu 20 saniyede yanıt vermedi."), 0, {}},
                             "Sunucu 20 saniyede yanıt vermedi."}));

TEST_F(GuncellemeDenetimi, AktarimHemenHataVerirseDeCevapSonraGelir) {
    // Replaces the fixture's transport with one that throws during the call. The exception must
    // come out as the ordinary connection error, and only after baslat has returned.
    guncellemeAktarimi() = [](const QUrl&, AktarimCevabi) { throw std::runtime_error("ağ yok"); };
    auto sonuc = baslat(false);
    EXPECT_FALSE(sonuc->geldi);
    bekle([&] { return sonuc->geldi; });
    ASSERT_TRUE(sonuc->hata);
    EXPECT_EQ(s(*sonuc->hata), s(baglanilamadi));
}

TEST_F(GuncellemeDenetimi, UstUsteDenetimlerdeSonBitenYayinlar) {
    auto sessiz = baslat(true);
    auto istenen = baslat(false);
    bekle([&] { return bekleyenler.size() == 2; });
    ASSERT_EQ(bekleyenler.size(), 2);
    // Index 0 belongs to the silent check, which started first, and index 1 to the asked-for one.
    // Answering them in reverse lets the earlier check finish last, and its 2.0.0 is what stays
    // published: the order of finishing decides, not the order of starting.
    bekleyenler[1](teklifYaniti("1.0.0"));
    bekleyenler[0](teklifYaniti("2.0.0"));
    bekle([&] { return sessiz->geldi && istenen->geldi; });
    ASSERT_TRUE(guncellemeDurumu().deger());
    EXPECT_EQ(s(guncellemeDurumu().deger()->surum), "2.0.0");
}

}  // namespace

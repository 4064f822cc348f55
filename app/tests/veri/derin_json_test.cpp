// Files nested far too deeply are refused where they are read, so nothing that copies, writes or
// compares their tree later recurses through them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "depo_test_yardimcilari.h"
#include "gunluk_yakalayici.h"
#include "veri/json_okuma.h"
#include "veri/yedek.h"

using namespace Qt::StringLiterals;

namespace {

TEST(JsonOku, SinirdakiDerinlikOkunurBirFazlasiReddedilir) {
    // Writing the tree out again and comparing the text shows that the document at the limit was
    // read whole, not cut off.
    EXPECT_EQ(jsonOku(icIceDiziler(enDerinJson).toStdString()).dump(),
              icIceDiziler(enDerinJson).toStdString());
    // One level more is refused by both readers, each in its own way: jsonCoz returns nothing,
    // jsonOku throws with the reason.
    const std::string fazla = icIceDiziler(enDerinJson + 1).toStdString();
    EXPECT_FALSE(jsonCoz(fazla));
    try {
        jsonOku(fazla);
        FAIL() << "a document one level too deep was read";
    } catch (const VeriHatasi& e) {
        EXPECT_EQ(e.mesaj(), u"JSON 128 düzeyden derin iç içe"_s);
    }
    EXPECT_TRUE(jsonCoz(R"({"a":[1,{"b":2}]})"));
}

TEST(JsonOku, GecersizMetinVeCokDerinBelgeAyriAyriSoylenir) {
    EXPECT_FALSE(jsonCoz("{"));
    // The inner handler checks the message and throws again, so the outer check still sees the
    // type. If nothing were thrown, the inner check would be skipped and the outer one would fail.
    EXPECT_THROW(
        {
            try {
                jsonOku("{");
            } catch (const VeriHatasi& e) {
                EXPECT_EQ(e.mesaj(), u"geçerli JSON değil"_s);
                throw;
            }
        },
        VeriHatasi);
    EXPECT_FALSE(jsonCoz(icIceDiziler(50'000).toStdString()));
    // The same depth below an object key, so the limit cannot depend on the outermost value being
    // an array.
    EXPECT_FALSE(jsonCoz(("{\"a\":" + icIceDiziler(50'000) + "}").toStdString()));
}

class DerinDosya : public DepoTesti {
protected:
    void SetUp() override {
        // Saving through the store comes first because it creates the schools folder; dosyaYaz
        // only opens a file and would fail without it.
        depo.kaydet(denemeOkulu(u"iyi"_s, u"İyi Lisesi"_s));
        dosyaYaz(okulDosyasi(u"derin"_s), derinOkulBelgesi("derin"));
    }

    // The deep file is never rewritten or removed: only refused.
    void TearDown() override { EXPECT_EQ(dosyaOku(okulDosyasi(u"derin"_s)), derinOkulBelgesi("derin")); }
};

TEST_F(DerinDosya, OkulListesindeOkunamayanKayitSayilir) {
    // Must exist before the schools are read, or the message about the deep file would be missed.
    GunlukYakalayici gunluk;
    const QList<Okul> okullar = depo.okullar();
    ASSERT_EQ(okullar.size(), 1);
    EXPECT_EQ(okullar[0].id, u"iyi"_s);
    EXPECT_TRUE(gunluk.iceren(u"Dosya okunamadı: "_s + okulDosyasi(u"derin"_s) +
                              u" (JSON 128 düzeyden derin iç içe)"_s));
}

TEST_F(DerinDosya, GunlukYedekVeDisaAktarmaOnuDisaridaBirakir) {
    const std::optional<Yedek> yedek = depo.gunlukYedekle();
    ASSERT_TRUE(yedek);
    EXPECT_EQ(yedek->okulAdlari, QStringList{u"İyi Lisesi"_s});
    // The backup succeeds without the deep file but names it, so the gap can be seen in the
    // result.
    EXPECT_EQ(yedek->okunamayanlar, QStringList{u"derin.json"_s});
    ASSERT_EQ(depo.yedekler().size(), 1);

    const DisaAktarim aktarim = depo.disaAktar();
    EXPECT_EQ(aktarim.okunamayanlar, QStringList{u"derin.json"_s});
    // Reads the exported text back, which shows that the export is a complete school file holding
    // just the readable school.
    EXPECT_EQ(okulDosyasiniCoz(aktarim.metin).okullar.size(), 1);
}

// The deep school is named where the backup is listed, and a restore writes it back as its bytes.
TEST_F(DerinDosya, DerinOkulluYedekListelenirDonusOnuOlduguGibiYazar) {
    // The deep school is pasted in as text, since building the backup as a JSON tree would need
    // the very recursion these tests rule out.
    depo.yedekYaz(u"2025-01-09_08-05-07_elle"_s,
                  QString::fromUtf8(R"({"surum":1,"tarih":"2025-01-09T08:05:07.123","neden":"elle",)"
                                    R"("okullar":{"derin":)" +
                                    derinOkulBelgesi("derin") + "}}"));
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekler.size(), 1);
    EXPECT_TRUE(yedekler[0].okulAdlari.isEmpty());
    EXPECT_EQ(yedekler[0].okunamayanOkullar,
              (QList<OkunamayanKayit>{{u"derin"_s, u"JSON 128 düzeyden derin iç içe"_s}}));
    depo.yedektenDon(yedekler[0]);
    // The restore replaces the whole folder: the readable school is gone and only the one from the
    // backup is left. TearDown then checks that its bytes are unchanged.
    EXPECT_EQ(klasordekiler(okullarKlasoru()), QStringList{u"derin.json"_s});
    const QList<Yedek> sonra = depo.yedekler();
    // Restoring first backs up the current schools, and the newest backup is listed first.
    ASSERT_EQ(sonra.size(), 2);
    EXPECT_EQ(sonra[0].okulAdlari, QStringList{u"İyi Lisesi"_s})
        << "the safety backup holds the school replaced";
}

TEST_F(DepoTesti, AdiDerinOkulYedekteOkunamayanOkulOlarakListelenir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    ASSERT_TRUE(depo.yedekle(u"elle"_s));
    // Here the depth sits in the name itself, a field the listing needs, and not under an unknown
    // key.
    depo.yedekYaz(u"2025-01-09_08-05-07_elle"_s,
                  QString::fromUtf8(R"({"surum":1,"tarih":"2025-01-09T08:05:07.123","neden":"elle",)"
                                    R"("okullar":{"a":{"id":"a","ad":)" +
                                    icIceDiziler(50'000) + "}}}"));
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekler.size(), 2);
    // One damaged backup does not disturb the other: the one just made still lists its school by
    // name.
    EXPECT_EQ(yedekler[0].okulAdlari, QStringList{u"A"_s});
    EXPECT_TRUE(yedekler[1].okulAdlari.isEmpty());
    EXPECT_EQ(yedekler[1].okunamayanOkullar,
              (QList<OkunamayanKayit>{{u"a"_s, u"JSON 128 düzeyden derin iç içe"_s}}));
}

// A file too deep is none; a school too deep is named with its reason.
TEST(OkulDosyasi, DerinDosyaOkulDosyasiSayilmazDerinOkulAdiylaSoylenir) {
    const std::pair<QByteArray, QString> ornekler[] = {
        {icIceDiziler(50'000), u"Bu dosya bir Tevrine okul dosyası değil."_s},
        {R"({"okullar":{"a":)" + derinOkulBelgesi("a") + "}}",
         u"Bu dosyadaki okulların hiçbiri okunamadı:\n• a: JSON 128 düzeyden derin iç içe"_s},
    };
    for (const auto& [metin, mesaj] : ornekler) {
        try {
            okulDosyasiniCoz(QString::fromUtf8(metin));
            // Records the failure without leaving the loop, so the second example is still tried.
            ADD_FAILURE() << "a deep file was read";
        } catch (const BicimHatasi& e) {
            EXPECT_EQ(e.mesaj(), mesaj);
        }
    }
}

TEST_F(DepoTesti, DerinAyarDosyasiBosSayilirYazimTekAnahtarBirakir) {
    // The data folder does not exist yet, and dosyaYaz does not create it.
    ASSERT_TRUE(QDir().mkpath(veri()));
    dosyaYaz(veri() + u"/ayarlar.json"_s, R"({"tema":"koyu","x":)" + icIceDiziler(50'000) + "}");
    GunlukYakalayici gunluk;
    // The theme stands before the deep value, yet it is not returned: the file is refused as a
    // whole, not read up to the bad part.
    EXPECT_EQ(depo.ayar(u"tema"_s), std::nullopt);
    EXPECT_TRUE(gunluk.iceren(u"Ayarlar okunamadı: JSON 128 düzeyden derin iç içe"_s));
    ASSERT_TRUE(depo.ayarYaz(u"tema"_s, u"acik"_s));
    // The write starts from empty settings, so the old theme and the deep value are both gone.
    EXPECT_EQ(dosyaOku(veri() + u"/ayarlar.json"_s), R"({"tema":"acik"})");
}

}  // namespace

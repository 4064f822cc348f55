/*
 * Checks that ornekOkul turns the schools of the scheduling engine's sample profiles into complete
 * schools of the application. Most tests work on a school cached by okulu; several also generate
 * the engine's own data again with okulUret and compare the two by index. That relies on the
 * generator giving the same result for the same profile and on the conversion keeping the order.
 * Exact counts and names are fixed for a few profiles, while general rules such as the JSON round
 * trip run over all of them.
 */
#include "veri/ornek_okul.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "tevrine_motor/senaryolar.h"
#include "veri/anahtarlar.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace motor = tevrine_motor;

// Looks a profile up by its exact id. The result is const, so a test that needs a changed profile
// works on a copy.
const motor::OkulProfili& profil(const std::string& kimlik) {
    const auto& profiller = motor::ornekProfiller();
    const auto bulunan = std::find_if(profiller.begin(), profiller.end(),
                                      [&](const motor::OkulProfili& p) { return p.kimlik == kimlik; });
    EXPECT_NE(bulunan, profiller.end()) << kimlik;
    return *bulunan;
}

// Generating a school takes a moment; each profile is made once per test run.
const Okul& okulu(const std::string& kimlik) {
    // References into a std::map stay valid when other entries are added, so a test may hold one
    // school while another is generated. The schools are shared between tests and therefore handed
    // out as const.
    static std::map<std::string, Okul> okullar;
    auto bulunan = okullar.find(kimlik);
    if (bulunan == okullar.end()) bulunan = okullar.emplace(kimlik, ornekOkul(profil(kimlik))).first;
    return bulunan->second;
}

// Fixes the exact size of the smallest case, so a change in the generator shows up here. It also
// requires everything the generator has no data for, such as bells, programmes, pins and duty
// lists, to start out empty.
TEST(OrnekOkul, KucukAnadoluLisesi) {
    const Okul& okul = okulu("anadolu-kucuk");
    EXPECT_EQ(okul.ad, u"Küçük Anadolu Lisesi (12 şube) — örnek"_s);
    EXPECT_TRUE(okul.id.startsWith(u"okul"_s));
    EXPECT_EQ(okul.gunSayisi, 5);
    EXPECT_EQ(okul.saatSayisi, 8);
    EXPECT_EQ(okul.siniflar.size(), 12);
    EXPECT_EQ(okul.ogretmenler.size(), 28);
    EXPECT_EQ(okul.dersler.size(), 179);
    EXPECT_THAT(okul.alanlar, IsEmpty());
    EXPECT_EQ(okul.mudur, QString());
    EXPECT_FALSE(okul.zil || okul.program || okul.oncekiProgram);
    EXPECT_TRUE(okul.sabitler.bosMu() && okul.nobetYerleri.isEmpty() && okul.nobetBloklari.isEmpty() &&
                okul.nobetMuaf.bosMu() && okul.nobetIstekli.bosMu() && okul.nobet.bosMu());
    EXPECT_EQ(okul.nobetKurali, NobetKurali::enAz);
    for (const Sinif& s : okul.siniflar) {
        // Class ids equal their names here, which lets other tests look a class up as 12-A.
        EXPECT_EQ(s.id, s.ad);
        EXPECT_FALSE(s.alan);
        EXPECT_TRUE(s.kapali.empty() && s.isletmeGunleri.empty()) << s.ad.toStdString();
    }
}

TEST(OrnekOkul, IkiCagriYalnizKimlikVeZamandaAyrilir) {
    const Okul ilk = ornekOkul(profil("anadolu-kucuk"));
    Okul ikinci = ornekOkul(profil("anadolu-kucuk"));
    EXPECT_NE(ilk.id, ikinci.id);
    // Levels the two fields that may differ between calls. The comparison of the whole school then
    // fails if anything else varies.
    ikinci.id = ilk.id;
    ikinci.guncelleme = ilk.guncelleme;
    EXPECT_EQ(ikinci, ilk);
}

TEST(OrnekOkul, MeslekLisesiIsletmeGunleriAlanlarVeAtolyeler) {
    const Okul& okul = okulu("mtal-kucuk");
    // Days count from 0 for Monday, so 12-A is away from Wednesday to Friday. Classes not listed
    // here must have no workplace days at all.
    const std::map<QString, std::set<int>> isletme = {
        {u"12-A"_s, {2, 3, 4}}, {u"12-B"_s, {0, 3, 4}}, {u"12-C"_s, {0, 1, 2}}};
    for (const Sinif& s : okul.siniflar) {
        const auto beklenen = isletme.find(s.id);
        EXPECT_EQ(s.isletmeGunleri, beklenen == isletme.end() ? std::set<int>() : beklenen->second)
            << s.id.toStdString();
        // Workplace days stay in their own field and are not also entered as closed cells.
        EXPECT_TRUE(s.kapali.empty()) << s.id.toStdString();
    }
    EXPECT_THAT(okul.alanlar, ElementsAre(Alan{u"EE"_s, u"Elektrik-Elektronik Teknolojisi"_s},
                                          Alan{u"MT"_s, QString::fromStdString(*motor::alanAdi("MT"))},
                                          Alan{u"MA"_s, QString::fromStdString(*motor::alanAdi("MA"))}));
    EXPECT_EQ(okul.sinif(u"12-A"_s)->alan, u"EE"_s);
    QStringList derslikler;
    // Joins id and room count into one text, so the list below checks order, ids and counts
    // together.
    for (const Derslik& d : okul.derslikler) derslikler << u"%1 %2"_s.arg(d.id).arg(d.adet);
    EXPECT_THAT(derslikler, ElementsAre(u"spor 1"_s, u"atolye_EE 2"_s, u"atolye_MT 2"_s, u"atolye_MA 2"_s));
    EXPECT_EQ(okul.derslik(u"spor"_s)->ad, u"Spor alanı"_s);
}

// A whole closed day d (engine slots d × H … d × H + H − 1) becomes the cells d × 16 … d × 16 + H − 1, e.g.
// Wednesday's 32 … 39 with 8 hours and 32 … 40 with 9.
TEST(OrnekOkul, KapaliGunlerHucreKodunaDoner) {
    // Two day lengths are needed because the engine numbers its slots without gaps while cells
    // step by 16. Wednesday starts at slot 2 × 8 = 16 or 2 × 9 = 18, but at cell 32 in both. A
    // conversion with a fixed 8 would pass the first profile and fail the second.
    for (const auto& [kimlik, saat] : {std::pair{"anadolu-kucuk", 8}, std::pair{"anadolu-9saat", 9}}) {
        const motor::OkulVerisi veri = motor::okulUret(profil(kimlik));
        const Okul& okul = okulu(kimlik);
        ASSERT_EQ(okul.saatSayisi, saat);
        // Counts the closed days found, so that the test cannot pass merely because no teacher had
        // one.
        int kapaliGun = 0;
        for (std::size_t j = 0; j < veri.ogretmenler.size(); ++j) {
            const std::set<int> slotlar(veri.ogretmenler[j].kapali.begin(), veri.ogretmenler[j].kapali.end());
            const std::set<int>& hucreler = okul.ogretmenler[qsizetype(j)].kapali;
            // Equal sizes rule out lost or added cells, also on days that are only partly closed
            // and skipped below.
            EXPECT_EQ(hucreler.size(), slotlar.size());
            for (int gun = 0; gun < 5; ++gun) {
                // The init capture gives the lambda a plain int, since not every compiler accepts
                // capturing a structured binding directly.
                const auto gunSlotlari = [&, saat = saat](int h) { return slotlar.contains(gun * saat + h); };
                std::vector<int> saatler(static_cast<std::size_t>(saat));
                std::iota(saatler.begin(), saatler.end(), 0);
                if (!std::all_of(saatler.begin(), saatler.end(), gunSlotlari)) continue;
                ++kapaliGun;
                for (int h = 0; h < saat; ++h)
                    EXPECT_TRUE(hucreler.contains(hucreKodu(gun, h))) << kimlik << " " << gun;
            }
        }
        EXPECT_GT(kapaliGun, 0) << kimlik << ": no teacher with a closed day";
    }
}

TEST(OrnekOkul, BransAdlari) {
    // Maps the engine's branch codes to the names teachers must show. A code starting with ALAN_
    // takes the name of the vocational field behind it.
    const std::map<std::string, QString> beklenen = {{"ALAN_EE", u"Elektrik-Elektronik Teknolojisi"_s},
                                                     {"TDE", u"Türk Dili ve Edebiyatı"_s},
                                                     {"BED", u"Beden Eğitimi"_s},
                                                     {"FRA", u"Fransızca"_s},
                                                     {"ALM", u"Almanca"_s}};
    std::set<std::string> gorulen;
    // Neither profile is expected to contain every code; the set gorulen collects the codes over
    // both.
    for (const char* kimlik : {"mtal-kucuk", "anadolu-buyuk"}) {
        const motor::OkulVerisi veri = motor::okulUret(profil(kimlik));
        const Okul& okul = okulu(kimlik);
        for (std::size_t j = 0; j < veri.ogretmenler.size(); ++j) {
            const auto bulunan = beklenen.find(veri.ogretmenler[j].brans);
            if (bulunan == beklenen.end()) continue;
            gorulen.insert(bulunan->first);
            EXPECT_EQ(okul.ogretmenler[qsizetype(j)].brans, bulunan->second);
        }
    }
    // Fails if a listed code occurs in neither school, as its name would then have gone unchecked.
    EXPECT_EQ(gorulen.size(), beklenen.size());
}

TEST(OrnekOkul, HerProfilTamVeOkunabilirOkul) {
    for (const motor::OkulProfili& p : motor::ornekProfiller()) {
        SCOPED_TRACE(p.kimlik);
        const motor::OkulVerisi veri = motor::okulUret(p);
        const Okul& okul = okulu(p.kimlik);
        // These stop the test at once on a mismatch, because the loops below index the converted
        // lists with the engine's positions.
        ASSERT_EQ(std::size_t(okul.ogretmenler.size()), veri.ogretmenler.size());
        ASSERT_EQ(std::size_t(okul.dersler.size()), veri.dersler.size());
        ASSERT_EQ(std::size_t(okul.siniflar.size()), veri.siniflar.size());
        QSet<QString> adlar;
        for (const Ogretmen& o : okul.ogretmenler) {
            adlar.insert(o.ad);
            EXPECT_FALSE(o.gunlukEnFazla) << o.id.toStdString();
            // The prefix is an engine code and must not reach the branch name a user sees.
            EXPECT_FALSE(o.brans.startsWith(u"ALAN_"_s)) << o.id.toStdString();
        }
        EXPECT_EQ(adlar.size(), okul.ogretmenler.size()) << "teacher names repeat";
        for (std::size_t i = 0; i < veri.dersler.size(); ++i) {
            const motor::Ders& kaynak = veri.dersler[i];
            const Ders& ders = okul.dersler[qsizetype(i)];
            EXPECT_EQ(ders.id.toStdString(), kaynak.id);
            EXPECT_EQ(ders.kisa.toStdString(), kaynak.kisa);
            EXPECT_EQ(ders.bloklar, QList<int>(kaynak.bloklar.begin(), kaynak.bloklar.end()));
            // Teachers and room kind are compared by number and presence only; ids, short names
            // and blocks by value.
            EXPECT_EQ(ders.ogretmenler.size(), qsizetype(kaynak.ogretmenler.size()));
            EXPECT_EQ(ders.derslik.has_value(), kaynak.derslik.has_value());
        }
        // Writing to JSON and reading back must give an equal school, so a field lost on either
        // way shows here, provided the sample fills it.
        EXPECT_EQ(Okul::fromJson(okul.toJson()), okul);
    }
}

TEST(OrnekOkul, SinirDisiProfilVeriHatasiVerir) {
    // A copy, so that the out-of-range value does not touch the profile list other tests read.
    motor::OkulProfili profil5 = profil("anadolu-kucuk");
    profil5.sporSayisi = 5;
    // Catches the error by hand instead of using EXPECT_THROW, because the start of its message is
    // checked as well.
    try {
        ornekOkul(profil5);
        FAIL() << "no error";
    } catch (const VeriHatasi& e) {
        EXPECT_TRUE(e.mesaj().startsWith(u"Örnek okul üretilemedi: "_s)) << e.mesaj().toStdString();
    }
}

TEST(OrnekOkul, KirkBirinciOgretmeninAdiIlkinkiSoyadiFarkli) {
    const Okul& okul = okulu("anadolu-buyuk");
    // Index 40 is the 41st teacher, so the school needs more than 40 before the lines below may
    // read it.
    ASSERT_GT(okul.ogretmenler.size(), 40);
    const QStringList ilk = okul.ogretmenler[0].ad.split(u' ');
    const QStringList kirkBirinci = okul.ogretmenler[40].ad.split(u' ');
    // Names are one first name and one surname; the split at the space depends on that.
    ASSERT_EQ(ilk.size(), 2);
    ASSERT_EQ(kirkBirinci.size(), 2);
    // First names start again after 40 teachers, but paired with another surname, which keeps full
    // names distinct.
    EXPECT_EQ(kirkBirinci[0], ilk[0]);
    EXPECT_NE(kirkBirinci[1], ilk[1]);
    QSet<QString> adlar, soyadlar;
    // Within the first 40 neither a first name nor a surname repeats, so the repetition begins
    // exactly at the 41st.
    for (qsizetype j = 0; j < 40; ++j) {
        const QStringList parca = okul.ogretmenler[j].ad.split(u' ');
        adlar.insert(parca[0]);
        soyadlar.insert(parca[1]);
    }
    EXPECT_EQ(adlar.size(), 40);
    EXPECT_EQ(soyadlar.size(), 40);
}

TEST(OrnekOkul, ProfilKimligindenBulunur) {
    const motor::OkulProfili* buyuk = ornekProfili("anadolu-buyuk");
    ASSERT_NE(buyuk, nullptr);
    EXPECT_EQ(buyuk->kimlik, "anadolu-buyuk");
    // Only the complete id matches; the beginning shared by several profiles finds none and gives
    // a null pointer.
    EXPECT_EQ(ornekProfili("anadolu"), nullptr);
    EXPECT_EQ(ornekProfili(""), nullptr);
}

}  // namespace

/*
 * Checks the sample-school generator from its parts up to whole schools: first the splitting of
 * weekly hours into blocks and the lesson tables, then the built-in profiles, then the output of
 * okulUret. The ProfilUretimi fixture builds one school per profile and tests rules that hold for
 * each of them, while the later cases fix exact names, assignments and error texts. Expected
 * closed days depend on the order of draws from one seeded generator, so adding, dropping or
 * moving a draw in okulUret changes the results. The lookup helpers throw on an unknown id, which
 * lets a test use them both to fetch a record and to prove that it exists.
 */
#include "tevrine_motor/senaryolar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "senaryolar_sablonlar.h"
#include "tevrine_motor/rastgele.h"

namespace tevrine_motor {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Returns a reference into the list that ornekProfiller() hands out, so a test that wants to alter
// a profile must take a copy first. An unknown kimlik throws with that name as the message.
const OkulProfili& profil(const std::string& kimlik) {
    const auto& hepsi = ornekProfiller();
    const auto bulunan =
        std::find_if(hepsi.begin(), hepsi.end(), [&](const auto& p) { return p.kimlik == kimlik; });
    if (bulunan == hepsi.end()) throw std::out_of_range(kimlik);
    return *bulunan;
}

int toplam(const std::vector<int>& bloklar) { return std::accumulate(bloklar.begin(), bloklar.end(), 0); }

int toplamSaat(const std::vector<ic::Sablon>& sablonlar) {
    int saat = 0;
    for (const auto& s : sablonlar) saat += toplam(s.bloklar);
    return saat;
}

// Finds a lesson by its full id, such as "9-A:TDE". Because a miss throws,
// EXPECT_NO_THROW(ders(...)) serves elsewhere as a check that the lesson was generated.
const Ders& ders(const OkulVerisi& veri, const std::string& id) {
    const auto bulunan =
        std::find_if(veri.dersler.begin(), veri.dersler.end(), [&](const Ders& d) { return d.id == id; });
    if (bulunan == veri.dersler.end()) throw std::out_of_range(id);
    return *bulunan;
}

const Ogretmen& ogretmen(const OkulVerisi& veri, const std::string& id) {
    const auto bulunan = std::find_if(veri.ogretmenler.begin(), veri.ogretmenler.end(),
                                      [&](const Ogretmen& o) { return o.id == id; });
    if (bulunan == veri.ogretmenler.end()) throw std::out_of_range(id);
    return *bulunan;
}

// Throws on an unknown class id, which DersOgretmenleriVeYukler uses to verify that lessons refer
// to existing classes.
const Sinif& sinif(const OkulVerisi& veri, const std::string& id) {
    const auto bulunan =
        std::find_if(veri.siniflar.begin(), veri.siniflar.end(), [&](const Sinif& s) { return s.id == id; });
    if (bulunan == veri.siniflar.end()) throw std::out_of_range(id);
    return *bulunan;
}

bool derslikGrubuVar(const OkulVerisi& veri, const std::string& id) {
    return std::any_of(veri.mekanGruplari.begin(), veri.mekanGruplari.end(),
                       [&](const MekanGrubu& g) { return g.id == id; });
}

// Lists the slots of one day from ilkSaat to the end of that day, numbering the week as gun *
// saatSayisi + saat. Day 2 from hour 4 in an 8-hour day gives 20, 21, 22, 23. The list is empty
// when ilkSaat is not below saatSayisi.
std::vector<int> gunSlotlari(int gun, int ilkSaat, int saatSayisi) {
    std::vector<int> slotlar;
    for (int saat = ilkSaat; saat < saatSayisi; ++saat) slotlar.push_back(gun * saatSayisi + saat);
    return slotlar;
}

// Teachers of any lesson of a class that spends days at a workplace.
std::set<std::string> isletmeSinifiOgretmenleriniBul(const OkulVerisi& veri) {
    std::set<std::string> ogretmenler;
    for (const auto& d : veri.dersler) {
        for (const auto& s : d.siniflar) {
            // A class counts as a workplace class when it has closed slots of its own, so one that
            // is at school all week adds nobody. Both teachers of a shared lesson are added, and
            // the set drops repeats.
            if (!sinif(veri, s).kapali.empty())
                ogretmenler.insert(d.ogretmenler.begin(), d.ogretmenler.end());
        }
    }
    return ogretmenler;
}

// --- block splits and templates ---

TEST(Bol, HaftalikSaatiIkiliBloklaraBoler) {
    const std::map<int, std::vector<int>> beklenen = {
        {-3, {}},
        {0, {}},
        {1, {1}},
        {2, {2}},
        {3, {2, 1}},
        {4, {2, 2}},
        {5, {2, 2, 1}},
        {6, {2, 2, 2}},
        {7, {2, 2, 2, 1}},
        {8, {2, 2, 2, 2}},
        {9, {2, 2, 2, 2, 1}},
    };
    // Hours split into twos with a single 1 at the end when the count is odd: 5 becomes 2, 2, 1.
    // Zero and negative counts give no blocks at all.
    for (const auto& [n, bloklar] : beklenen) EXPECT_EQ(ic::_bol(n), bloklar) << n;
}

TEST(SablonKurucu, SaatBolunurBlokListesiOlduguGibiAlinir) {
    // A plain number of hours goes through the same splitting as above, so 5 becomes 2, 2, 1.
    // Without the last two arguments the lesson needs no special room and has one teacher.
    const auto saatli = ic::_s("X", "Ders X", "MAT", 5);
    EXPECT_THAT(saatli.bloklar, ElementsAre(2, 2, 1));
    EXPECT_FALSE(saatli.derslik);
    EXPECT_EQ(saatli.ogretmenSayisi, 1);

    // A block list is kept whole: the single block of 4 must not turn into 2, 2, as the number 4
    // would.
    const auto bloklu = ic::_s("Y", "Ders Y", "ALAN", std::vector<int>{4}, "atolye", 2);
    EXPECT_THAT(bloklu.bloklar, ElementsAre(4));
    EXPECT_EQ(bloklu.derslik, "atolye");
    EXPECT_EQ(bloklu.ogretmenSayisi, 2);
}

// One expected weekly total. parcalar points at the tables whose hours are added together, so a
// common part and a branch part can be checked both alone and combined.
struct ProgramSaati {
    const char* ad;
    std::vector<const std::vector<ic::Sablon>*> parcalar;
    int saat;
};

TEST(SablonTablolari, HerProgramSaatineTamamlanir) {
    const auto& a = ic::_anadolu();
    const auto& f = ic::_fen();
    const auto& m = ic::_mtal();
    // The upper grades are made of two tables that must fill 40 hours together: 22 + 18 in grade
    // 11 and 17 + 23 in grade 12. Changing the hours in one part therefore needs a matching change
    // in its partner. mtal12 stops at 16, which is two school days of 8 hours; the other days are
    // spent at the workplace.
    const std::vector<ProgramSaati> programlar = {
        {"ortak9", {&a.at("ortak9")}, 40},
        {"ortak10", {&a.at("ortak10")}, 40},
        {"ortak11", {&a.at("ortak11")}, 22},
        {"sayisal11", {&a.at("sayisal11")}, 18},
        {"ea11", {&a.at("ea11")}, 18},
        {"ortak12", {&a.at("ortak12")}, 17},
        {"sayisal12", {&a.at("sayisal12")}, 23},
        {"ea12", {&a.at("ea12")}, 23},
        {"ortak11+sayisal11", {&a.at("ortak11"), &a.at("sayisal11")}, 40},
        {"ortak11+ea11", {&a.at("ortak11"), &a.at("ea11")}, 40},
        {"ortak12+sayisal12", {&a.at("ortak12"), &a.at("sayisal12")}, 40},
        {"ortak12+ea12", {&a.at("ortak12"), &a.at("ea12")}, 40},
        {"fen9", {&f.at(9)}, 40},
        {"fen10", {&f.at(10)}, 40},
        {"fen11", {&f.at(11)}, 40},
        {"fen12", {&f.at(12)}, 40},
        {"mtal9", {&m.at(9)}, 40},
        {"mtal10", {&m.at(10)}, 40},
        {"mtal11", {&m.at(11)}, 40},
        {"mtal12", {&m.at(12)}, 16},
    };
    for (const auto& p : programlar) {
        int saat = 0;
        for (const auto* parca : p.parcalar) saat += toplamSaat(*parca);
        EXPECT_EQ(saat, p.saat) << p.ad;
    }
    // The rows above name eight keys of this map, so a table added without a row of its own fails
    // here.
    EXPECT_EQ(a.size(), 8u);
}

TEST(SablonTablolari, AyniKodHerYerdeAyniDers) {
    // Holds pointers into the tables, not copies, so the tables must stay alive across all three
    // loops below.
    std::map<std::string, const ic::Sablon*> ilkGorulen;
    const auto denetle = [&](const std::vector<ic::Sablon>& liste) {
        for (const auto& s : liste) {
            // emplace leaves an existing entry alone, so the first template seen for a code
            // becomes the reference and later ones are compared with it. Blocks are not compared,
            // since the same lesson may have different hours in different grades.
            const auto [yer, yeni] = ilkGorulen.emplace(s.kod, &s);
            if (yeni) continue;
            const auto& ilk = *yer->second;
            EXPECT_EQ(s.ad, ilk.ad) << s.kod;
            EXPECT_EQ(s.brans, ilk.brans) << s.kod;
            EXPECT_EQ(s.derslik, ilk.derslik) << s.kod;
            EXPECT_EQ(s.ogretmenSayisi, ilk.ogretmenSayisi) << s.kod;
        }
    };
    for (const auto& [_, liste] : ic::_anadolu()) denetle(liste);
    for (const auto& [_, liste] : ic::_fen()) denetle(liste);
    for (const auto& [_, liste] : ic::_mtal()) denetle(liste);
    // Guards the number of distinct codes, so a mistyped code that would otherwise pass as a new
    // lesson is noticed.
    EXPECT_EQ(ilkGorulen.size(), 42u);
}

// Finds the first template with the given code in one table and throws the code when there is
// none.
const ic::Sablon& sablon(const std::vector<ic::Sablon>& liste, const std::string& kod) {
    const auto bulunan =
        std::find_if(liste.begin(), liste.end(), [&](const auto& s) { return s.kod == kod; });
    if (bulunan == liste.end()) throw std::out_of_range(kod);
    return *bulunan;
}

TEST(SablonTablolari, AtolyeBloklariBolunmez) {
    const auto& m = ic::_mtal();
    // Workshop lessons keep their long blocks: 4 hours stay one block, and 8 hours may be 4, 4 or
    // a single 8, depending on the lesson. These come from explicit block lists, because splitting
    // by hours would give only twos and ones.
    EXPECT_THAT(sablon(m.at(9), "MGA").bloklar, ElementsAre(4));
    EXPECT_THAT(sablon(m.at(9), "TAA").bloklar, ElementsAre(4, 4));
    EXPECT_THAT(sablon(m.at(10), "TDE").bloklar, ElementsAre(2, 1));
    EXPECT_THAT(sablon(m.at(10), "AA2").bloklar, ElementsAre(6));
    EXPECT_THAT(sablon(m.at(11), "DAB").bloklar, ElementsAre(8));
    EXPECT_THAT(sablon(m.at(11), "PRJ").bloklar, ElementsAre(3, 3));
    const auto& daa = sablon(m.at(11), "DAA");
    EXPECT_THAT(daa.bloklar, ElementsAre(8));
    // Two teachers share this lesson. Its branch and room are general here; okulUret adds the
    // class's field to them, so ALAN becomes for example ALAN_EE.
    EXPECT_EQ(daa.ogretmenSayisi, 2);
    EXPECT_EQ(daa.brans, "ALAN");
    EXPECT_EQ(daa.derslik, "atolye");
    const auto& flb = sablon(ic::_fen().at(9), "FLB");
    EXPECT_EQ(flb.brans, "FİZ");
    EXPECT_EQ(flb.derslik, "lab_fizik");
    EXPECT_EQ(sablon(ic::_anadolu().at("ortak9"), "SSP").derslik, "spor");
    EXPECT_EQ(sablon(ic::_anadolu().at("ortak12"), "İNK").ad, "T.C. İnkılap Tarihi");
}

// --- profiles ---

TEST(OrnekProfiller, SekizProfilSirasiyla) {
    std::vector<std::string> kimlikler;
    for (const auto& p : ornekProfiller()) kimlikler.push_back(p.kimlik);
    // The order matters as well as the content, because other tests here reach profiles by index.
    EXPECT_THAT(kimlikler, ElementsAre("anadolu-kucuk", "anadolu-buyuk", "anadolu-9saat", "fen-lisesi",
                                       "mtal-buyuk", "mtal-kucuk", "mtal-9saat", "cok-programli"));
    EXPECT_EQ(ornekProfiller()[7].ad, "Çok Programlı Anadolu Lisesi (Anadolu + meslek, 16 şube)");
    EXPECT_EQ(ornekProfiller()[1].ad, "Büyük Anadolu Lisesi (32 şube, karma 2. yabancı dil)");
}

TEST(OrnekProfiller, KucukMeslekLisesiAltinciProfil) {
    const auto& p = profil("mtal-kucuk");
    // Compares addresses, not values: repeated calls must hand out the same list, which is what
    // makes the references returned by profil usable.
    EXPECT_EQ(&p, &ornekProfiller()[5]);
    EXPECT_EQ(p.ad, "Küçük Meslek Lisesi (12 şube, atölye ikişer)");
    EXPECT_EQ(p.saatSayisi, 8);
    EXPECT_FALSE(p.anadolu);
    EXPECT_FALSE(p.fen);
    ASSERT_TRUE(p.mtal);
    EXPECT_THAT(p.mtal->alanlar, ElementsAre("EE", "MT", "MA"));
    EXPECT_EQ(p.mtal->sinifSayisi, 1);
    EXPECT_EQ(p.mtal->atolyeSayisi, 2);
    // One pair of school days for each of the three fields, in the order of alanlar.
    // OnikinciSinifMeslekIsletmeGunleri checks that the classes receive them in this way.
    EXPECT_THAT(p.mtal->okulGunleri, ElementsAre(ElementsAre(0, 1), ElementsAre(1, 2), ElementsAre(3, 4)));
    EXPECT_EQ(p.sporSayisi, 1);
    EXPECT_EQ(p.labSayisi, 1);
    EXPECT_DOUBLE_EQ(p.bosGunOrani, 0.4);
    EXPECT_EQ(p.ikiGunKapali, 3);
    EXPECT_EQ(p.yarimGunKapali, 2);
}

TEST(OrnekProfiller, KarmaDilYalnizBuyukAnadoluFenYalnizFenLisesi) {
    for (const auto& p : ornekProfiller()) {
        EXPECT_EQ(p.karmaYabanciDil, p.kimlik == "anadolu-buyuk") << p.kimlik;
        EXPECT_EQ(p.fen.has_value(), p.kimlik == "fen-lisesi") << p.kimlik;
        if (p.mtal) {
            // alanAdi gives an empty optional for an unknown code, so this proves that each field
            // used by a profile has a name.
            for (const auto& kod : p.mtal->alanlar) EXPECT_TRUE(alanAdi(kod)) << kod;
        }
    }
}

TEST(AlanAdi, KoddanAd) {
    EXPECT_EQ(alanAdi("EE"), "Elektrik-Elektronik Teknolojisi");
    EXPECT_EQ(alanAdi("BT"), "Bilişim Teknolojileri");
    EXPECT_EQ(alanAdi("MT"), "Makine ve Tasarım Teknolojisi");
    EXPECT_EQ(alanAdi("MA"), "Motorlu Araçlar Teknolojisi");
    EXPECT_FALSE(alanAdi("XX"));
    // The lookup is case-sensitive: "ee" is not accepted for "EE".
    EXPECT_FALSE(alanAdi("ee"));
}

// --- the generator, per profile ---

struct ProfilSayilari {
    const char* kimlik;
    std::size_t sinif;
    std::size_t ders;
    std::size_t ogretmen;
};

// GoogleTest finds this overload by its name and uses it to show the parameter as the profile's
// kimlik instead of a dump of its bytes.
void PrintTo(const ProfilSayilari& sayilar, std::ostream* os) { *os << sayilar.kimlik; }

// Builds the school afresh before each test from the profile named by the parameter. H repeats the
// profile's hours per day because the slot arithmetic in the tests needs it all the time; p points
// into the shared profile list and must not outlive it.
class ProfilUretimi : public ::testing::TestWithParam<ProfilSayilari> {
protected:
    void SetUp() override {
        p = &profil(GetParam().kimlik);
        veri = okulUret(*p);
        H = p->saatSayisi;
    }

    bool rehberlikMi(const Ders& d) const { return d.kisa == "REH"; }

    const OkulProfili* p = nullptr;
    OkulVerisi veri;
    int H = 0;
};

TEST_P(ProfilUretimi, SinifDersOgretmenSayilari) {
    EXPECT_EQ(veri.siniflar.size(), GetParam().sinif);
    EXPECT_EQ(veri.dersler.size(), GetParam().ders);
    EXPECT_EQ(veri.ogretmenler.size(), GetParam().ogretmen);
    EXPECT_EQ(veri.gunSayisi, 5);
    EXPECT_EQ(veri.saatSayisi, p->saatSayisi);
}

// Compares a second run with the school built in SetUp, field by field through operator==, so the
// generator must start from the same seed on each call and keep no state between calls.
TEST_P(ProfilUretimi, IkiCagriAyniOkulu) { EXPECT_EQ(okulUret(*p), veri); }

// Every teacher comes from the branch pools; the assignment never had to add one.
TEST_P(ProfilUretimi, OgretmenSayisiHavuzlarinToplami) {
    std::vector<std::pair<std::string, int>> bransSaatleri;
    for (const auto& d : veri.dersler) {
        // Guidance lessons are left out because they do not count towards the size of a branch's
        // pool.
        if (rehberlikMi(d)) continue;
        // A lesson with two teachers adds its hours once for each of them, so an 8-hour DAA puts
        // 16 hours on its branch.
        for (const auto& id : d.ogretmenler) {
            const auto& brans = ogretmen(veri, id).brans;
            auto yer = std::find_if(bransSaatleri.begin(), bransSaatleri.end(),
                                    [&](const auto& bs) { return bs.first == brans; });
            // insert may move the vector's storage, so the iterator it returns replaces the old
            // one before it is used.
            if (yer == bransSaatleri.end()) yer = bransSaatleri.insert(yer, {brans, 0});
            yer->second += toplam(d.bloklar);
        }
    }
    std::size_t havuzToplami = 0;
    // Rounds up to one teacher per 22 hours, with at least one for each branch: 22 hours need 1,
    // 23 need 2 and 45 need 3.
    for (const auto& [_, saat] : bransSaatleri) havuzToplami += std::max(1, (saat + 21) / 22);
    EXPECT_EQ(veri.ogretmenler.size(), havuzToplami);
}

TEST_P(ProfilUretimi, HerSinifHaftasiniDoldurur) {
    std::map<std::string, int> saatler;
    for (const auto& d : veri.dersler) {
        // A lesson shared by several classes counts in full for each of them, since each class
        // spends those hours in it.
        for (const auto& s : d.siniflar) saatler[s] += toplam(d.bloklar);
    }
    for (const auto& s : veri.siniflar) {
        EXPECT_EQ(s.id, s.ad);
        // Only twelfth-grade vocational classes go to a workplace. They have 16 lesson hours,
        // closed slots and a list of school days, while the other classes fill 40 hours and have
        // neither.
        const bool isletmeli = s.duzey == 12 && s.program == "MTAL";
        EXPECT_EQ(saatler[s.id], isletmeli ? 16 : 40) << s.id;
        EXPECT_EQ(s.kapali.empty(), !isletmeli) << s.id;
        EXPECT_EQ(s.okulGunleri.has_value(), isletmeli) << s.id;
        EXPECT_EQ(s.alan.has_value(), s.program == "MTAL") << s.id;
    }
}

TEST_P(ProfilUretimi, DersOgretmenleriVeYukler) {
    std::map<std::string, int> yukler;
    std::map<std::string, int> rehberlikler;
    for (const auto& d : veri.dersler) {
        // Putting the ids into a set exposes a teacher entered twice in the same lesson, because
        // the set would then be smaller than the list.
        const std::set<std::string> farkli(d.ogretmenler.begin(), d.ogretmenler.end());
        EXPECT_EQ(farkli.size(), d.ogretmenler.size()) << d.id;
        // DAA is taught by two teachers of one field, and YD2 by one teacher for each of its two
        // languages; other lessons have a single teacher.
        EXPECT_EQ(d.ogretmenler.size(), d.kisa == "DAA" || d.kisa == "YD2" ? 2u : 1u) << d.id;
        EXPECT_FALSE(d.sabitler);
        for (const auto& s : d.siniflar) EXPECT_NO_THROW(sinif(veri, s)) << d.id;
        if (d.derslik) {
            EXPECT_TRUE(derslikGrubuVar(veri, *d.derslik)) << d.id;
        }
        for (const auto& id : d.ogretmenler) {
            // Guidance adds a flat 1 to the load whatever its blocks say, and is counted
            // separately so that the limit of 28 below applies to ordinary lessons alone.
            yukler[id] += rehberlikMi(d) ? 1 : toplam(d.bloklar);
            if (rehberlikMi(d)) ++rehberlikler[id];
        }
    }
    for (const auto& o : veri.ogretmenler) {
        EXPECT_EQ(o.yuk, yukler[o.id]) << o.id;
        EXPECT_LE(o.yuk - rehberlikler[o.id], 28) << o.id;
        EXPECT_EQ(o.gunlukEnFazla, H) << o.id;
    }
}

TEST_P(ProfilUretimi, KapaliGunKurallari) {
    const auto isletmeSinifiOgretmenleri = isletmeSinifiOgretmenleriniBul(veri);
    int ikiGunluk = 0;
    int yarimGunluk = 0;
    for (const auto& o : veri.ogretmenler) {
        const bool isletmeli = isletmeSinifiOgretmenleri.contains(o.id);
        // The branches keep the kinds of closed time apart: two full days, one workplace day, or
        // one afternoon. A teacher of a workplace class can get only the workplace day, and
        // workshop teachers never get the two full days.
        if (o.gunKapatildi) {
            ++ikiGunluk;
            EXPECT_FALSE(o.brans.starts_with("ALAN_")) << o.id;
            EXPECT_FALSE(isletmeli) << o.id;
            // This must stop the test on a mismatch, because the lines below read the first slot
            // and the slot at index H.
            ASSERT_EQ(o.kapali.size(), 2u * H) << o.id;
            const int ilk = o.kapali.front() / H;
            // The two days stand in the order they were drawn, not sorted. With H = 8, days 3 and
            // 1 give 24 to 31 followed by 8 to 15, so index 8 holds the first slot of the second
            // day.
            const int ikinci = o.kapali[H] / H;
            EXPECT_NE(ilk, ikinci) << o.id;
            auto beklenen = gunSlotlari(ilk, 0, H);
            const auto ikinciGun = gunSlotlari(ikinci, 0, H);
            beklenen.insert(beklenen.end(), ikinciGun.begin(), ikinciGun.end());
            EXPECT_EQ(o.kapali, beklenen) << o.id;
        } else if (isletmeli) {
            // At most the one workplace day of a theory teacher.
            if (!o.kapali.empty()) {
                EXPECT_EQ(o.kapali, gunSlotlari(o.kapali.front() / H, 0, H)) << o.id;
            }
            EXPECT_EQ(o.isletmeGunuKapatildi, !o.kapali.empty()) << o.id;
        } else if (!o.kapali.empty()) {
            ++yarimGunluk;
            // The afternoon starts at (H + 1) / 2, rounded up: hour 4 of an 8-hour day and hour 5
            // of a 9-hour day, so either way four hours are closed.
            EXPECT_EQ(o.kapali, gunSlotlari(o.kapali.front() / H, (H + 1) / 2, H)) << o.id;
        }
    }
    // The counts must match the profile exactly, so each profile must leave enough eligible
    // teachers to choose from.
    EXPECT_EQ(ikiGunluk, p->ikiGunKapali);
    EXPECT_EQ(yarimGunluk, p->yarimGunKapali);
}

// Replays the generator's seeded draws from the finished school: wishes, two closed days, a closed
// afternoon, then the theory teachers' workplace days, in exactly this order.
TEST_P(ProfilUretimi, RastgeleCekimSirasi) {
    // Must be the seed okulUret itself uses, and r has to be shared by all steps below, as each
    // one continues where the previous step stopped.
    Rastgele r(1);
    // Each teacher takes one draw in list order, whether or not the wish is granted.
    for (const auto& o : veri.ogretmenler) EXPECT_EQ(o.bosGunIster, r.sonraki() < p->bosGunOrani) << o.id;

    // Picks kac entries at random by giving each one a drawn key and sorting by it. It uses one
    // draw per entry of liste, not per entry picked, so the length of the candidate list affects
    // all later draws. The sort is stable, so equal keys would keep list order, and a kac above
    // the list size returns the whole list.
    const auto karistirIlkleri = [&](const std::vector<std::size_t>& liste, int kac) {
        std::vector<std::pair<double, std::size_t>> cekilen;
        for (const auto o : liste) cekilen.emplace_back(r.sonraki(), o);
        std::stable_sort(cekilen.begin(), cekilen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::size_t> ilkler;
        for (std::size_t i = 0; i < cekilen.size() && i < static_cast<std::size_t>(kac); ++i) {
            ilkler.push_back(cekilen[i].second);
        }
        return ilkler;
    };
    const auto isletmeli = isletmeSinifiOgretmenleriniBul(veri);
    const auto& ogretmenler = veri.ogretmenler;

    std::vector<std::size_t> adaylar;
    for (std::size_t o = 0; o < ogretmenler.size(); ++o) {
        // Two closed days leave three, and the limit keeps 4 hours spare in them: at most 20
        // lessons with 8-hour days and 23 with 9-hour days.
        if (ogretmenler[o].yuk <= 3 * H - 4 && !ogretmenler[o].brans.starts_with("ALAN_") &&
            !isletmeli.contains(ogretmenler[o].id)) {
            adaylar.push_back(o);
        }
    }
    std::set<std::size_t> ikiGunluler;
    // The selection is finished before the loop body runs, so all its keys are drawn first and the
    // days are then drawn teacher by teacher.
    for (const auto o : karistirIlkleri(adaylar, p->ikiGunKapali)) {
        const int ilk = r.tamsayi(5);
        // The offset runs from 1 to 4, so the second day can never equal the first. A first day of
        // 3 and a draw of 2 give (3 + 1 + 2) % 5 = 1.
        const int ikinci = (ilk + 1 + r.tamsayi(4)) % 5;
        auto beklenen = gunSlotlari(ilk, 0, H);
        const auto ikinciGun = gunSlotlari(ikinci, 0, H);
        beklenen.insert(beklenen.end(), ikinciGun.begin(), ikinciGun.end());
        EXPECT_EQ(ogretmenler[o].kapali, beklenen) << ogretmenler[o].id;
        ikiGunluler.insert(o);
    }

    adaylar.clear();
    for (std::size_t o = 0; o < ogretmenler.size(); ++o) {
        EXPECT_EQ(ogretmenler[o].gunKapatildi, ikiGunluler.contains(o)) << ogretmenler[o].id;
        // For the afternoon there is no load limit and workshop teachers may be chosen too; only
        // those with two closed days and those of workplace classes are left out.
        if (!ikiGunluler.contains(o) && !isletmeli.contains(ogretmenler[o].id)) adaylar.push_back(o);
    }
    for (const auto o : karistirIlkleri(adaylar, p->yarimGunKapali)) {
        EXPECT_EQ(ogretmenler[o].kapali, gunSlotlari(r.tamsayi(5), (H + 1) / 2, H)) << ogretmenler[o].id;
    }

    std::set<std::string> isletmeGunuAlanlar;
    for (const auto& s : veri.siniflar) {
        if (s.duzey != 12 || s.program != "MTAL") continue;
        const auto& teori = ogretmen(veri, ders(veri, s.id + ":MTE").ogretmenler.front());
        // A theory teacher of several twelfth-grade classes gets a day from the first class alone.
        // Later classes are skipped before the draw and therefore use none.
        if (!isletmeGunuAlanlar.insert(teori.id).second) continue;
        std::vector<int> isletmeGunleri;
        for (int gun = 0; gun < 5; ++gun) {
            if (std::find(s.okulGunleri->begin(), s.okulGunleri->end(), gun) == s.okulGunleri->end()) {
                isletmeGunleri.push_back(gun);
            }
        }
        // Draws from the days the class is away: school days 0 and 1 leave 2, 3 and 4, so a draw
        // of 1 picks day 3.
        const int gun = isletmeGunleri[r.tamsayi(static_cast<int>(isletmeGunleri.size()))];
        EXPECT_EQ(teori.kapali, gunSlotlari(gun, 0, H)) << teori.id;
    }
    // The flag must be set for exactly the teachers met in the loop above and for no one else.
    for (const auto& o : ogretmenler) EXPECT_EQ(o.isletmeGunuKapatildi, isletmeGunuAlanlar.contains(o.id));
}

TEST_P(ProfilUretimi, DerslikGruplariVeAlanlar) {
    const auto& spor = veri.mekanGruplari.front();
    EXPECT_EQ(spor.id, "spor");
    EXPECT_EQ(spor.ad, "Spor alanı");
    EXPECT_EQ(spor.adet, p->sporSayisi);
    const std::vector<std::string> sporAdlari = {"Spor Salonu", "Bahçe", "Salon 2", "Salon 3"};
    // Room names are taken from the front of a fixed list of four, so sporSayisi must not go above
    // 4 here.
    EXPECT_EQ(spor.odaAdlari,
              std::vector<std::string>(sporAdlari.begin(), sporAdlari.begin() + p->sporSayisi));

    // Groups come in a fixed order: sports first, then the three laboratories if there is a
    // science section, then one workshop group per field in profile order.
    std::vector<std::string> beklenenGruplar = {"spor"};
    if (p->fen) beklenenGruplar.insert(beklenenGruplar.end(), {"lab_fizik", "lab_kimya", "lab_biyoloji"});
    std::vector<std::string> beklenenAlanlar;
    if (p->mtal) {
        for (const auto& kod : p->mtal->alanlar) {
            beklenenGruplar.push_back("atolye_" + kod);
            beklenenAlanlar.push_back(kod);
        }
    }
    std::vector<std::string> gruplar;
    for (const auto& g : veri.mekanGruplari) gruplar.push_back(g.id);
    EXPECT_EQ(gruplar, beklenenGruplar);
    std::vector<std::string> alanlar;
    for (const auto& a : veri.alanlar) {
        alanlar.push_back(a.kod);
        EXPECT_EQ(a.ad, alanAdi(a.kod));
    }
    EXPECT_EQ(alanlar, beklenenAlanlar);
}

TEST_P(ProfilUretimi, IkinciYabanciDilYalnizKarmaProfilde) {
    std::map<std::string, int> almancaDersi;
    for (const auto& d : veri.dersler) {
        if (d.kisa == "ALM") {
            ASSERT_EQ(d.siniflar.size(), 1u);
            ++almancaDersi[d.siniflar.front()];
        }
    }
    for (const auto& s : veri.siniflar) {
        const bool anadolu = s.program->starts_with("Anadolu");
        // In the mixed profile, Anadolu classes of grades 11 and 12 take the shared YD2 lesson in
        // place of their own German, so they must have no ALM. The prefix test also matches
        // "Anadolu (Sayısal)" and "Anadolu (EA)".
        const bool karma = p->karmaYabanciDil && s.duzey >= 11 && anadolu;
        const bool almancali = (anadolu || s.program == "Fen") && !karma;
        EXPECT_EQ(almancaDersi[s.id], almancali ? 1 : 0) << s.id;
    }
}

// Classes, lessons and teachers expected for each profile. A change in the lesson tables or in the
// pool size shifts these numbers, so they need to be worked out again together.
const ProfilSayilari profilSayilari[] = {
    {"anadolu-kucuk", 12, 179, 28}, {"anadolu-buyuk", 32, 468, 63}, {"anadolu-9saat", 20, 299, 41},
    {"fen-lisesi", 16, 252, 34},    {"mtal-buyuk", 32, 368, 60},    {"mtal-kucuk", 12, 138, 27},
    {"mtal-9saat", 24, 276, 46},    {"cok-programli", 16, 212, 33},
};

INSTANTIATE_TEST_SUITE_P(Sekiz, ProfilUretimi, ::testing::ValuesIn(profilSayilari), [](const auto& bilgi) {
    std::string ad = bilgi.param.kimlik;
    // GoogleTest allows only letters, digits and underscores in parameter names, so the hyphens of
    // the kimlik are replaced.
    std::replace(ad.begin(), ad.end(), '-', '_');
    return ad;
});

// --- the generator, specific schools ---

TEST(OkulUret, KucukMeslekOgretmenleriBransSirasiyla) {
    const auto veri = okulUret(profil("mtal-kucuk"));
    // Teachers per branch, in the order of their ids. They add up to 27, the number given for this
    // profile in profilSayilari.
    const std::vector<std::pair<std::string, int>> beklenen = {
        {"TDE", 2}, {"DİN", 1}, {"TAR", 2}, {"COĞ", 1}, {"MAT", 2},     {"FİZ", 1},     {"KİM", 1},
        {"BİY", 1}, {"İNG", 2}, {"BED", 1}, {"GÖR", 1}, {"ALAN_EE", 4}, {"ALAN_MT", 4}, {"ALAN_MA", 4},
    };
    std::vector<std::pair<std::string, int>> gercek;
    for (const auto& o : veri.ogretmenler) {
        // Counts runs of neighbouring teachers with the same branch. A branch split into two
        // places would appear twice and fail, so the grouping is tested along with the counts.
        if (gercek.empty() || gercek.back().first != o.brans) gercek.emplace_back(o.brans, 0);
        ++gercek.back().second;
    }
    EXPECT_EQ(gercek, beklenen);
    for (std::size_t i = 0; i < veri.ogretmenler.size(); ++i) {
        // Ids run through the whole school from O1, while the number in a name starts again for
        // each branch: O24 is "MA Alan-1".
        EXPECT_EQ(veri.ogretmenler[i].id, "O" + std::to_string(i + 1));
    }
    EXPECT_EQ(veri.ogretmenler[0].ad, "Türk Dili-1");
    EXPECT_EQ(veri.ogretmenler[1].ad, "Türk Dili-2");
    EXPECT_EQ(veri.ogretmenler[2].ad, "Din Kültürü-1");
    EXPECT_EQ(veri.ogretmenler[14].ad, "Görsel Sanatlar-1");
    EXPECT_EQ(veri.ogretmenler[15].ad, "EE Alan-1");
    EXPECT_EQ(veri.ogretmenler[23].id, "O24");
    EXPECT_EQ(veri.ogretmenler[23].ad, "MA Alan-1");
    EXPECT_EQ(veri.ogretmenler[26].ad, "MA Alan-4");
}

// Worked by hand: longest lessons first, the least loaded teacher, +3 for one already in the class.
TEST(OkulUret, KucukMeslekAlanDersleriAtamasi) {
    const auto veri = okulUret(profil("mtal-kucuk"));
    // For 11-A:PRJ, O18 has 8 + 6 = 14 hours from DAA and AA2 but already teaches 11-A, so counts
    // as 17. O17 stands at 16, takes the 6 hours and ends at 22.
    const std::vector<std::pair<std::string, std::vector<std::string>>> beklenen = {
        {"9-A:TAA", {"O16"}},  {"10-A:AA1", {"O17"}}, {"11-A:DAA", {"O18", "O19"}}, {"11-A:DAB", {"O16"}},
        {"12-A:MTE", {"O17"}}, {"10-A:AA2", {"O18"}}, {"11-A:DTE", {"O19"}},        {"11-A:PRJ", {"O17"}},
        {"9-A:MGA", {"O18"}},  {"10-A:ATE", {"O19"}}, {"10-A:TÇZ", {"O16"}},        {"9-A:REH", {"O15"}},
        {"9-B:REH", {"O15"}},  {"9-C:REH", {"O15"}},
    };
    for (const auto& [id, ogretmenler] : beklenen) EXPECT_EQ(ders(veri, id).ogretmenler, ogretmenler) << id;
    // Three of these six come from the guidance lessons listed above, which weigh 1 each.
    EXPECT_EQ(ogretmen(veri, "O15").yuk, 6);
    EXPECT_EQ(ogretmen(veri, "O16").yuk, 20);
    EXPECT_EQ(ogretmen(veri, "O17").yuk, 22);
}

TEST(OkulUret, BuyukAnadoluOnbirdeOrtakIkinciDil) {
    const auto veri = okulUret(profil("anadolu-buyuk"));
    std::vector<std::string> yd2;
    for (const auto& d : veri.dersler) {
        if (d.kisa == "YD2" && d.id.starts_with("11-")) yd2.push_back(d.id);
        // The shared lesson replaces the class's own German instead of being added to it.
        EXPECT_NE(d.id, "11-A:ALM");
    }
    // Neighbouring classes are joined in pairs, and the id lists both of them, so each pair has
    // one lesson and not two.
    EXPECT_THAT(yd2, ElementsAre("11-A+11-B:YD2", "11-C+11-D:YD2", "11-E+11-F:YD2", "11-G+11-H:YD2"));

    const auto& ortak = ders(veri, "11-C+11-D:YD2");
    EXPECT_EQ(ortak.ad, "2. Yabancı Dil (Almanca / Fransızca)");
    EXPECT_THAT(ortak.siniflar, ElementsAre("11-C", "11-D"));
    EXPECT_THAT(ortak.bloklar, ElementsAre(2));
    EXPECT_FALSE(ortak.derslik);
    // Stops here on a wrong count, because both entries are read by index below. The German
    // teacher comes first and the French one second, as in the lesson's name.
    ASSERT_EQ(ortak.ogretmenler.size(), 2u);
    EXPECT_EQ(ogretmen(veri, ortak.ogretmenler[0]).brans, "ALM");
    EXPECT_EQ(ogretmen(veri, ortak.ogretmenler[1]).brans, "FRA");
    // A result of 0 from rfind with start 0 means that the name begins with this text.
    EXPECT_EQ(ogretmen(veri, ortak.ogretmenler[1]).ad.rfind("Fransızca-", 0), 0u);

    for (const char* id : {"11-A", "11-B", "11-C", "11-D", "11-E", "11-F"}) {
        EXPECT_EQ(sinif(veri, id).program, "Anadolu (Sayısal)") << id;
        EXPECT_NO_THROW(ders(veri, std::string(id) + ":SFİ"));
    }
    for (const char* id : {"11-G", "11-H"}) {
        EXPECT_EQ(sinif(veri, id).program, "Anadolu (EA)") << id;
        EXPECT_NO_THROW(ders(veri, std::string(id) + ":PSİ"));
    }
    EXPECT_EQ(sinif(veri, "9-H").program, "Anadolu");
    EXPECT_EQ(sinif(veri, "12-H").program, "Anadolu (EA)");
    EXPECT_NO_THROW(ders(veri, "12-G+12-H:YD2"));
}

TEST(OkulUret, DersKimligiSiniflarVeKod) {
    const auto veri = okulUret(profil("cok-programli"));
    // A lesson id is the class ids joined by "+", then ":" and the lesson code. Lessons follow
    // class order, so the first one belongs to 9-A.
    EXPECT_EQ(veri.dersler.front().id, "9-A:TDE");
    const auto& mga = ders(veri, "9-C:MGA");
    EXPECT_EQ(mga.kisa, "MGA");
    EXPECT_EQ(mga.ad, "Mesleki Gelişim Atölyesi");
    // The room group carries the class's field, so BT classes share the BT workshops. Sports needs
    // no such ending and stays plain "spor".
    EXPECT_EQ(mga.derslik, "atolye_BT");
    EXPECT_THAT(mga.bloklar, ElementsAre(4));
    EXPECT_EQ(ogretmen(veri, mga.ogretmenler.front()).brans, "ALAN_BT");
    EXPECT_EQ(ders(veri, "9-A:BED").derslik, "spor");
    EXPECT_EQ(sinif(veri, "9-C").alan, "BT");
    EXPECT_FALSE(sinif(veri, "9-A").alan);
}

TEST(OkulUret, DalAtolyesiIkiFarkliOgretmen) {
    const auto veri = okulUret(profil("mtal-buyuk"));
    int daaSayisi = 0;
    for (const auto& d : veri.dersler) {
        if (d.kisa != "DAA") continue;
        // Counted so that the test cannot pass by finding no such lesson at all.
        ++daaSayisi;
        ASSERT_EQ(d.ogretmenler.size(), 2u) << d.id;
        EXPECT_NE(d.ogretmenler[0], d.ogretmenler[1]) << d.id;
        const auto alan = "ALAN_" + *sinif(veri, d.siniflar.front()).alan;
        EXPECT_EQ(ogretmen(veri, d.ogretmenler[0]).brans, alan);
        EXPECT_EQ(ogretmen(veri, d.ogretmenler[1]).brans, alan);
    }
    EXPECT_EQ(daaSayisi, 8);
}

TEST(OkulUret, OnikinciSinifMeslekIsletmeGunleri) {
    const auto veri = okulUret(profil("mtal-kucuk"));
    struct Beklenen {
        const char* id;
        const char* alan;
        std::vector<int> okulGunleri;
    };
    // The class letters follow the order of the fields in the profile, and each class gets the
    // pair of school days in the same position.
    const Beklenen beklenenler[] = {{"12-A", "EE", {0, 1}}, {"12-B", "MT", {1, 2}}, {"12-C", "MA", {3, 4}}};
    for (const auto& b : beklenenler) {
        const auto& s = sinif(veri, b.id);
        EXPECT_EQ(s.program, "MTAL");
        EXPECT_EQ(s.alan, b.alan);
        EXPECT_EQ(s.okulGunleri, b.okulGunleri);
        std::vector<int> beklenenKapali;
        for (int gun = 0; gun < 5; ++gun) {
            if (std::find(b.okulGunleri.begin(), b.okulGunleri.end(), gun) != b.okulGunleri.end()) continue;
            const auto slotlar = gunSlotlari(gun, 0, 8);
            beklenenKapali.insert(beklenenKapali.end(), slotlar.begin(), slotlar.end());
        }
        EXPECT_EQ(s.kapali, beklenenKapali) << b.id;
        // Three days away times 8 hours make 24 closed slots, which leaves 16 open slots for the
        // 16 lesson hours.
        EXPECT_EQ(s.kapali.size(), 24u) << b.id;

        // The theory teacher gets one of the class's workplace days off.
        const auto& teori = ogretmen(veri, ders(veri, std::string(b.id) + ":MTE").ogretmenler.front());
        EXPECT_TRUE(teori.isletmeGunuKapatildi);
        ASSERT_EQ(teori.kapali.size(), 8u);
        // Dividing the first slot by 8 gives the closed day, which must not be one of the days the
        // class is at school.
        EXPECT_EQ(std::find(b.okulGunleri.begin(), b.okulGunleri.end(), teori.kapali.front() / 8),
                  b.okulGunleri.end());
    }
}

TEST(OkulUret, DokuzSaatteOgledenSonraBesSekiz) {
    const auto veri = okulUret(profil("mtal-9saat"));
    int yarimGunluk = 0;
    for (const auto& o : veri.ogretmenler) {
        // Leaves only closed afternoons, as both kinds of full-day closure carry a flag of their
        // own.
        if (o.gunKapatildi || o.isletmeGunuKapatildi || o.kapali.empty()) continue;
        ++yarimGunluk;
        const int gun = o.kapali.front() / 9;
        // With 9 hours the afternoon is hours 5 to 8; on day 2 that gives slots 23 to 26.
        EXPECT_THAT(o.kapali, ElementsAre(gun * 9 + 5, gun * 9 + 6, gun * 9 + 7, gun * 9 + 8)) << o.id;
    }
    EXPECT_EQ(yarimGunluk, 2);
}

// --- limits of a profile ---

TEST(OkulUret, YirmiUcSubeyeKadarHarfVerilir) {
    auto p = profil("anadolu-kucuk");
    // Sections of one grade share a single run of letters across programmes, so 20 Anadolu and 3
    // science classes use up all 23.
    p.anadolu = std::map<int, int>{{9, 20}};
    p.fen = std::map<int, int>{{9, 3}};
    const auto veri = okulUret(p);
    EXPECT_EQ(veri.siniflar.back().id, "9-Z");
    EXPECT_EQ(veri.siniflar[15].id, "9-P");
    // Position 15 is P and position 16 is R, so Q is not given out.
    EXPECT_EQ(veri.siniflar[16].id, "9-R");

    // One field with one class adds a 24th section to grade 9, one more than there are letters.
    p.mtal = MtalProfili{{"EE"}, 1, 1, {{0, 1}}};
    try {
        okulUret(p);
        FAIL() << "24 şube kabul edildi";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("9. sınıf düzeyinde en fazla 23 şube"));
    }
}

// One way to break a valid profile, with a part of the error text it must cause. boz is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct GecersizProfil {
    const char* ad;
    void (*boz)(OkulProfili&);
    const char* mesaj;
};

const GecersizProfil gecersizProfiller[] = {
    {"bilinmeyen alan", [](OkulProfili& p) { p.mtal->alanlar.push_back("XX"); },
     "\"XX\" kodlu bir meslek alanı yok"},
    {"beş spor alanı", [](OkulProfili& p) { p.sporSayisi = 5; }, "spor alanı sayısı 1 ile 4 arasında"},
    {"spor alanı yok", [](OkulProfili& p) { p.sporSayisi = 0; }, "spor alanı sayısı 1 ile 4 arasında"},
    {"okul günü yok", [](OkulProfili& p) { p.mtal->okulGunleri.clear(); }, "okul günleri verilmemiş"},
};

TEST(OkulUret, SinirDisiProfilAnlasilirHata) {
    for (const auto& g : gecersizProfiller) {
        // A fresh copy for each row, so one row's damage reaches neither the next row nor the
        // shared list. The base profile must have a vocational section, because some rows write
        // through p.mtal.
        auto p = profil("mtal-kucuk");
        g.boz(p);
        try {
            okulUret(p);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << g.ad;
        } catch (const std::invalid_argument& e) {
            // The common opening and the specific reason are checked separately, which allows
            // other text to stand between them.
            EXPECT_THAT(e.what(), HasSubstr("Örnek okul üretilemedi: ")) << g.ad;
            EXPECT_THAT(e.what(), HasSubstr(g.mesaj)) << g.ad;
        }
    }
}

TEST(OkulUret, HaftaBoyuOkuldaOlanSinifinIsletmeGunuYok) {
    auto p = profil("cok-programli");
    // With all five days at school there is no workplace day to draw from, so the class stays open
    // and no theory teacher gets the flag.
    p.mtal->okulGunleri = {{0, 1, 2, 3, 4}};
    const auto veri = okulUret(p);
    EXPECT_THAT(sinif(veri, "12-C").kapali, IsEmpty());
    for (const auto& o : veri.ogretmenler) EXPECT_FALSE(o.isletmeGunuKapatildi) << o.id;
}

TEST(OkulUret, DortSporAlaniAdlari) {
    auto p = profil("anadolu-kucuk");
    // Four is the highest number accepted, so this covers the full list of names.
    p.sporSayisi = 4;
    const auto veri = okulUret(p);
    EXPECT_THAT(veri.mekanGruplari.front().odaAdlari,
                ElementsAre("Spor Salonu", "Bahçe", "Salon 2", "Salon 3"));
}

TEST(OkulUret, LaboratuvarlarTekOdali) {
    const auto veri = okulUret(profil("fen-lisesi"));
    ASSERT_EQ(veri.mekanGruplari.size(), 4u);
    // Index 0 holds the sports group, so the laboratories start at 1. Each has a single room, and
    // it is numbered all the same.
    EXPECT_EQ(veri.mekanGruplari[1], (MekanGrubu{"lab_fizik", "Fizik Lab", 1, {"Fizik Lab 1"}}));
    EXPECT_EQ(veri.mekanGruplari[2], (MekanGrubu{"lab_kimya", "Kimya Lab", 1, {"Kimya Lab 1"}}));
    EXPECT_EQ(veri.mekanGruplari[3], (MekanGrubu{"lab_biyoloji", "Biyoloji Lab", 1, {"Biyoloji Lab 1"}}));
    const auto meslek = okulUret(profil("mtal-kucuk"));
    // The number of rooms comes from atolyeSayisi, which is 2 in this profile, and the rooms are
    // numbered from 1.
    EXPECT_EQ(meslek.mekanGruplari[1],
              (MekanGrubu{"atolye_EE", "EE Atölyesi", 2, {"EE Atölye 1", "EE Atölye 2"}}));
}

}  // namespace
}  // namespace tevrine_motor

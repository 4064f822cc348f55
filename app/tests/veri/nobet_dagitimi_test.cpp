/*
 * Checks the duty planner from the bottom up: the cost of one day under a rule, then the cost of a
 * teacher, day and post, then the matrix assignment, and last nobetDagit, which returns a plan
 * together with its warnings. The cost tables hold exact numbers, so a changed weight fails them
 * directly, while the assignment is compared with an exhaustive search. The plan tests build an
 * Okul with the helpers of nobet_test_okulu.h, pass a seed and read the returned map back through
 * nobetciler and gununNobetcileri.
 */
#include "veri/nobet_dagitimi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <numeric>

#include "nobet_test_okulu.h"
#include "tevrine_motor/rastgele.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Cost of a day that the rule excludes. The tables compare with it exactly, so it has to equal
// what kuralMaliyeti and maliyet return. The costs expected for allowed days stay at or below 301,
// so one excluded day outweighs many poor ones.
constexpr double olanaksiz = 1000000;
const QString yokMetni = u"Nöbet verilebilecek öğretmen yok (dersi olan ve muaf olmayan)."_s;

struct KuralDurumu {
    NobetKurali kural;
    int gun;
    double beklenen;
};

class KuralMaliyeti : public ::testing::TestWithParam<KuralDurumu> {};

// Lessons per day: 2, none, 5, 3, none.
TEST_P(KuralMaliyeti, GunMaliyeti) {
    // The least and the most are taken over days with lessons, here 2 and 5. enAz costs the hours
    // above the least, so day 2 gives 5 - 2 = 3; enCok costs the hours below the most, so day 0
    // gives 5 - 2 = 3. Both exclude a day without lessons. For bos a free day costs 0 and a
    // teaching day 300 plus the hours above the least, so day 3 gives 300 + (3 - 2) = 301.
    EXPECT_DOUBLE_EQ(kuralMaliyeti({2, 0, 5, 3, 0}, GetParam().gun, GetParam().kural), GetParam().beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, KuralMaliyeti,
    ::testing::Values(KuralDurumu{NobetKurali::enAz, 0, 0}, KuralDurumu{NobetKurali::enAz, 2, 3},
                      KuralDurumu{NobetKurali::enAz, 1, olanaksiz}, KuralDurumu{NobetKurali::enCok, 2, 0},
                      KuralDurumu{NobetKurali::enCok, 0, 3}, KuralDurumu{NobetKurali::enCok, 4, olanaksiz},
                      KuralDurumu{NobetKurali::bos, 1, 0}, KuralDurumu{NobetKurali::bos, 3, 301},
                      KuralDurumu{NobetKurali::bos, 0, 300},
                      // Days outside the list have no lessons and never index it.
                      KuralDurumu{NobetKurali::enAz, 5, olanaksiz},
                      KuralDurumu{NobetKurali::enCok, -1, olanaksiz},
                      KuralDurumu{NobetKurali::bos, 1000, 0}));

// Without a teaching day there is no least or most to measure from, so enAz and enCok exclude the
// days tried here, while bos finds them free, even with an empty hour list.
TEST(KuralMaliyeti, DersiOlmayanOgretmen) {
    for (const int gun : {0, 2}) {
        EXPECT_DOUBLE_EQ(kuralMaliyeti({0, 0, 0}, gun, NobetKurali::enAz), olanaksiz);
        EXPECT_DOUBLE_EQ(kuralMaliyeti({0, 0, 0}, gun, NobetKurali::enCok), olanaksiz);
        EXPECT_DOUBLE_EQ(kuralMaliyeti({0, 0, 0}, gun, NobetKurali::bos), 0);
        EXPECT_DOUBLE_EQ(kuralMaliyeti({}, gun, NobetKurali::bos), 0);
    }
}

// An istek without a value is a teacher who did not ask for duty. That differs from a request with
// neither day nor post: the first adds 100 to the cost, the second adds nothing.
struct MaliyetDurumu {
    const char* durum;
    QList<int> saatler;
    std::optional<NobetIstegi> istek;
    NobetKurali kural;
    int gun;
    const char* yer;
    double beklenen;
};

class Maliyet : public ::testing::TestWithParam<MaliyetDurumu> {};

TEST_P(Maliyet, OgretmenGunYer) {
    const MaliyetDurumu& d = GetParam();
    EXPECT_DOUBLE_EQ(
        maliyet(d.saatler, d.istek ? &*d.istek : nullptr, d.kural, d.gun, QString::fromUtf8(d.yer)),
        d.beklenen)
        << d.durum;
}

const NobetIstegi saliBahce{.gun = 1, .yer = u"bahce"_s};

// Without a request the cost is 100 plus the rule cost: 100 + (3 - 1) = 102 on day 1. With one, a
// missed day and a missed post add 40 each: under enCok, day 0 of {2, 3, 0} gives 40 + 40 + (3 -
// 2) = 81. Getting the wanted day drops the rule cost, so day 1 at another post is 40 and not 42,
// and a teacher without lessons can serve then. An excluded day that was not asked for is exactly
// olanaksiz, with no 80 on top.
INSTANTIATE_TEST_SUITE_P(
    Tablo, Maliyet,
    ::testing::Values(
        MaliyetDurumu{"isteksiz", {1, 3, 0}, std::nullopt, NobetKurali::enAz, 1, "bahce", 102},
        MaliyetDurumu{"isteksiz, kuralin disladigi gun",
                      {1, 3, 0},
                      std::nullopt,
                      NobetKurali::enAz,
                      2,
                      "bahce",
                      olanaksiz + 100},
        MaliyetDurumu{"istenen gun ve yer", {1, 3, 0}, saliBahce, NobetKurali::enAz, 1, "bahce", 0},
        MaliyetDurumu{"istenen gun, baska yer", {1, 3, 0}, saliBahce, NobetKurali::enAz, 1, "giris", 40},
        MaliyetDurumu{"baska gun, istenen yer", {1, 3, 0}, saliBahce, NobetKurali::enAz, 0, "bahce", 40},
        MaliyetDurumu{"baska gun ve yer", {2, 3, 0}, saliBahce, NobetKurali::enCok, 0, "giris", 81},
        MaliyetDurumu{"kuralin disladigi gun tam olanaksiz",
                      {1, 3, 0},
                      saliBahce,
                      NobetKurali::enAz,
                      2,
                      "giris",
                      olanaksiz},
        MaliyetDurumu{"ne gun ne yer", {1, 3, 0}, NobetIstegi{}, NobetKurali::enAz, 1, "giris", 2},
        MaliyetDurumu{
            "dersi yok, istenen gun", {0, 0, 0}, NobetIstegi{.gun = 2}, NobetKurali::enAz, 2, "x", 0},
        MaliyetDurumu{
            "dersi yok, baska gun", {0, 0, 0}, NobetIstegi{.gun = 2}, NobetKurali::enCok, 1, "x", olanaksiz},
        MaliyetDurumu{
            "dersi yok, gunsuz istek", {0, 0, 0}, NobetIstegi{}, NobetKurali::enAz, 1, "x", olanaksiz},
        MaliyetDurumu{"dersi yok, bos kurali",
                      {0, 0, 0},
                      NobetIstegi{.yer = u"bahce"_s},
                      NobetKurali::bos,
                      1,
                      "giris",
                      40}));

double toplam(const std::vector<std::vector<double>>& a, const std::vector<int>& atama) {
    double t = 0;
    for (std::size_t i = 0; i < a.size(); ++i) t += a[i][std::size_t(atama[i])];
    return t;
}

// The least total over every way of giving each row its own column.
double kabaKuvvet(const std::vector<std::vector<double>>& a) {
    std::vector<int> sutunlar(a[0].size());
    // The start must be sorted: next_permutation steps upwards and stops after the last order, so
    // another start would skip permutations.
    std::iota(sutunlar.begin(), sutunlar.end(), 0);
    double enIyi = std::numeric_limits<double>::infinity();
    do {
        // The first a.size() entries are the columns of the rows and the rest are spare. With two
        // or more spare columns the same choice comes up repeatedly, which costs time but leaves
        // the minimum unchanged.
        enIyi =
            std::min(enIyi, toplam(a, std::vector<int>(sutunlar.begin(), sutunlar.begin() + long(a.size()))));
    } while (std::next_permutation(sutunlar.begin(), sutunlar.end()));
    return enIyi;
}

TEST(MacarYontemi, KucukRastgeleMatrislerdeEnAzToplam) {
    tevrine_motor::Rastgele rastgele(2024);
    for (int deneme = 0; deneme < 300; ++deneme) {
        // The 1 + gives kabaKuvvet the first row it reads its width from, and m starts at n so
        // that the rows can have different columns. The sizes stay small because the search walks
        // m! permutations.
        const std::size_t n = 1 + std::size_t(rastgele.tamsayi(5));
        const std::size_t m = n + std::size_t(rastgele.tamsayi(3));
        const bool tamsayili = deneme % 2 == 0;  // small whole costs make many ties
        std::vector<std::vector<double>> a(n, std::vector<double>(m));
        for (auto& satir : a)
            for (double& h : satir) h = tamsayili ? rastgele.tamsayi(4) : rastgele.sonraki() * 100;
        const std::vector<int> atama = macarYontemi(a);
        // Must stop the test on failure, because toplam reads atama[i] for each row. The range
        // check below guards the column index in the same way.
        ASSERT_EQ(atama.size(), n);
        EXPECT_EQ(QSet<int>(atama.begin(), atama.end()).size(), qsizetype(n)) << "deneme " << deneme;
        for (const int j : atama) ASSERT_TRUE(j >= 0 && std::size_t(j) < m);
        // Compares totals and not assignments, since with ties several assignments can reach the
        // minimum.
        EXPECT_NEAR(toplam(a, atama), kabaKuvvet(a), 1e-9) << "deneme " << deneme;
    }
}

// Ties go to the lower column. {{3, 1, 1}, {1, 4, 4}} has two best answers with total 2, columns
// (1, 0) and (2, 0), and the first is expected. In the last matrix the excluded column must lose
// even to very high allowed costs.
TEST(MacarYontemi, BosMatrisVeEsitlikteKucukSutun) {
    EXPECT_THAT(macarYontemi({}), IsEmpty());
    EXPECT_THAT(macarYontemi({{5, 5, 5}, {5, 5, 5}}), ElementsAre(0, 1));
    EXPECT_THAT(macarYontemi({{7, 7, 7, 7}}), ElementsAre(0));
    EXPECT_THAT(macarYontemi({{3, 1, 1}, {1, 4, 4}}), ElementsAre(1, 0));
    EXPECT_THAT(macarYontemi({{olanaksiz, 500000, 500000}}), ElementsAre(1));
}

// A cell without an entry and a cell with an empty list both come back empty, so this helper
// cannot tell them apart.
QStringList nobetciler(const NobetHaritasi& atamalar, int gun, const QString& yerId) {
    const QStringList* liste = atamalar.bul(nobetAnahtari(gun, yerId));
    return liste ? *liste : QStringList();
}

// Everyone on duty on the day, over all posts; a teacher twice means two duties on one day.
QStringList gununNobetcileri(const Okul& okul, const NobetHaritasi& atamalar, int gun) {
    QStringList sonuc;
    for (const NobetYeri& yer : okul.nobetYerleri) sonuc << nobetciler(atamalar, gun, yer.id);
    return sonuc;
}

bool gundeIkiNobetVar(const Okul& okul, const NobetHaritasi& atamalar) {
    for (int gun = 0; gun < okul.gunSayisi; ++gun) {
        const QStringList gunun = gununNobetcileri(okul, atamalar, gun);
        // The set drops repeats, so a smaller set means that a teacher stands twice in the day, at
        // one post or at two.
        if (QSet<QString>(gunun.begin(), gunun.end()).size() != gunun.size()) return true;
    }
    return false;
}

// Both teachers are added without lessons, so nobody is a candidate. That gives one general
// warning instead of a shortage per day, and it remains after the posts are cleared. It goes away
// once a teacher has lessons.
TEST(NobetDagit, AdayYoksaTekUyariYerYoksaUyariYok) {
    Okul okul = nobetOkulu();
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s);
    ogretmenEkle(okul, u"o2"_s, u"Ayşe"_s);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    NobetSonucu sonuc = nobetDagit(okul, 7);
    EXPECT_TRUE(sonuc.atamalar.bosMu());
    EXPECT_THAT(sonuc.uyarilar, ElementsAre(yokMetni));

    okul.nobetYerleri.clear();
    sonuc = nobetDagit(okul, 7);
    EXPECT_TRUE(sonuc.atamalar.bosMu());
    EXPECT_THAT(sonuc.uyarilar, ElementsAre(yokMetni));

    // With lessons there are candidates; posts that need nobody give no slot.
    ogretmenEkle(okul, u"o3"_s, u"Can"_s, {1, 1, 1, 1, 1});
    for (const int kisi : {0, -2}) {
        okul.nobetYerleri = {NobetYeri{.id = u"bahce"_s, .ad = u"Bahçe"_s, .kisi = kisi}};
        sonuc = nobetDagit(okul, 7);
        EXPECT_TRUE(sonuc.atamalar.bosMu());
        EXPECT_THAT(sonuc.uyarilar, IsEmpty());
    }
    okul.nobetYerleri.clear();
    EXPECT_THAT(nobetDagit(okul, 7).uyarilar, IsEmpty());
}

TEST(NobetDagit, HerOgretmenDersininEnAzOlduguGune) {
    Okul okul = nobetOkulu(5, NobetKurali::enAz);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
    // Teacher i teaches least on day 4 - i.
    for (int i = 0; i < 5; ++i) {
        QList<int> saatler(5, 6);
        saatler[4 - i] = 1;
        ogretmenEkle(okul, u"o%1"_s.arg(i), u"Öğretmen %1"_s.arg(i), saatler);
    }
    // A teacher costs 100 on the light day and 100 + (6 - 1) = 105 on the others. Five duties can
    // therefore total 500 in one way alone, with o4 on day 0 down to o0 on day 4, and the seed has
    // no tie to decide.
    const NobetSonucu sonuc = nobetDagit(okul, 1);
    EXPECT_TRUE(okul.nobet.bosMu());
    for (int gun = 0; gun < 5; ++gun)
        EXPECT_EQ(nobetciler(sonuc.atamalar, gun, u"bahce"_s), QStringList({u"o%1"_s.arg(4 - gun)}));
    EXPECT_THAT(sonuc.uyarilar, IsEmpty());
}

TEST(NobetDagit, IkiKisilikYereIkiFarkliOgretmenGunBasinaTekNobet) {
    Okul okul = nobetOkulu(5);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    yerEkle(okul, u"giris"_s, u"Giriş"_s, 1);
    for (int i = 0; i < 6; ++i) ogretmenEkle(okul, u"o%1"_s.arg(i), u"Ö%1"_s.arg(i), {2, 2, 2, 2, 2});
    const NobetSonucu sonuc = nobetDagit(okul, 99);
    for (int gun = 0; gun < 5; ++gun) {
        const QStringList bahce = nobetciler(sonuc.atamalar, gun, u"bahce"_s);
        ASSERT_EQ(bahce.size(), 2);
        EXPECT_NE(bahce[0], bahce[1]);
        EXPECT_EQ(nobetciler(sonuc.atamalar, gun, u"giris"_s).size(), 1);
    }
    EXPECT_FALSE(gundeIkiNobetVar(okul, sonuc.atamalar));
    // The planner must report what the checker reports for the same plan. The plan is passed in
    // because nobetDagit returns it and leaves okul.nobet as it was.
    EXPECT_EQ(sonuc.uyarilar, nobetDenetle(okul, sonuc.atamalar));
}

// The exemption wins over the request, and the unmet request brings no warning. One candidate is
// left for 2 slots a day and can take one of them, so both days are one short and o1 ends with 2
// duties.
TEST(NobetDagit, MuafIstekliHicAtanmaz) {
    Okul okul = nobetOkulu(2);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {1, 1});
    ogretmenEkle(okul, u"muaf"_s, u"Ayşe"_s, {1, 1});
    okul.nobetMuaf.ekle(u"muaf"_s, u"Yönetici"_s);
    okul.nobetIstekli.ekle(u"muaf"_s, NobetIstegi{.gun = 0, .yer = u"bahce"_s});
    const NobetSonucu sonuc = nobetDagit(okul, 3);
    EXPECT_EQ(nobetciler(sonuc.atamalar, 0, u"bahce"_s), QStringList({u"o1"_s}));
    EXPECT_EQ(nobetciler(sonuc.atamalar, 1, u"bahce"_s), QStringList({u"o1"_s}));
    EXPECT_THAT(sonuc.uyarilar, ElementsAre(u"Pazartesi Bahçe: 1 nöbetçi eksik."_s,
                                            u"Salı Bahçe: 1 nöbetçi eksik."_s, u"Ali: haftada 2 nöbet."_s));
}

TEST(NobetDagit, IstekliIstedigiGunVeYereDersiOlmasaBile) {
    Okul okul = nobetOkulu(3, NobetKurali::enAz);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
    yerEkle(okul, u"giris"_s, u"Giriş"_s);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {1, 1, 1});
    ogretmenEkle(okul, u"o2"_s, u"Ayşe"_s, {1, 1, 1});
    ogretmenEkle(okul, u"dersiz"_s, u"Can"_s);
    ogretmenEkle(okul, u"gunsuz"_s, u"Efe"_s);
    okul.nobetIstekli.ekle(u"dersiz"_s, NobetIstegi{.gun = 2, .yer = u"giris"_s});
    okul.nobetIstekli.ekle(u"gunsuz"_s, NobetIstegi{.yer = u"bahce"_s});
    // dersiz costs 0 at the slot asked for, where o1 and o2 cost 100, and is excluded on the other
    // days. gunsuz names a post but no day, so without lessons each day is excluded.
    const NobetSonucu sonuc = nobetDagit(okul, 5);
    for (int gun = 0; gun < 3; ++gun) {
        for (const QString& yer : {u"bahce"_s, u"giris"_s}) {
            const QStringList liste = nobetciler(sonuc.atamalar, gun, yer);
            EXPECT_EQ(liste.contains(u"dersiz"_s), gun == 2 && yer == u"giris"_s) << gun << yer.toStdString();
            // Under this rule a day must be asked for by a teacher without lessons.
            EXPECT_FALSE(liste.contains(u"gunsuz"_s));
        }
    }
}

// Five days with 4 slots make 20 slots for 3 teachers, so one duty each cannot fill them. With one
// duty a day at most and o3 excluded after Monday, the week holds 3 + 4 * 2 = 11 duties. The other
// 9 slots must stay open rather than be filled at the price of olanaksiz.
TEST(NobetDagit, AdaydanCokYuvaSonrakiTurlardaDolarKalaniBosKalir) {
    Okul okul = nobetOkulu(5);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    yerEkle(okul, u"giris"_s, u"Giriş"_s, 2);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {1, 1, 1, 1, 1});
    ogretmenEkle(okul, u"o2"_s, u"Ayşe"_s, {1, 1, 1, 1, 1});
    ogretmenEkle(okul, u"o3"_s, u"Can"_s, {1, 0, 0, 0, 0});
    const NobetSonucu sonuc = nobetDagit(okul, 11);
    // Monday takes all three, every other day the two who teach then; the rest stays open.
    const QList<qsizetype> beklenen = {3, 2, 2, 2, 2};
    for (int gun = 0; gun < 5; ++gun)
        EXPECT_EQ(gununNobetcileri(okul, sonuc.atamalar, gun).size(), beklenen[gun]);
    EXPECT_FALSE(gundeIkiNobetVar(okul, sonuc.atamalar));
    EXPECT_EQ(sonuc.uyarilar, nobetDenetle(okul, sonuc.atamalar));
}

TEST(NobetDagit, AyniOkulVeTohumAyniCizelge) {
    Okul okul = nobetOkulu(5);
    okul.nobetBloklari.append(NobetBlogu{u"a"_s, u"A Blok"_s});
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    yerEkle(okul, u"giris"_s, u"Giriş"_s, 1, u"a"_s);
    for (int i = 0; i < 12; ++i) ogretmenEkle(okul, u"o%1"_s.arg(i), u"Ö%1"_s.arg(i), {2, 2, 2, 2, 2});
    const NobetSonucu ilk = nobetDagit(okul, 42);
    const NobetSonucu ikinci = nobetDagit(okul, 42);
    EXPECT_EQ(ilk.atamalar, ikinci.atamalar);
    EXPECT_EQ(ilk.uyarilar, ikinci.uyarilar);
    // Equal teachers: the seed alone decides between them.
    bool farkli = false;
    // Another seed may happen to give the same plan, so up to 19 are tried and the loop ends at
    // the first difference.
    for (qint64 tohum = 1; tohum < 20 && !farkli; ++tohum)
        farkli = nobetDagit(okul, tohum).atamalar != ilk.atamalar;
    EXPECT_TRUE(farkli);
    // Seeds equal modulo 2^32 give the same random source.
    EXPECT_EQ(nobetDagit(okul, 42 + (qint64(1) << 32)).atamalar, ilk.atamalar);
}

// Matches a fragment of each text, which notices swapped rules but leaves the rest of the wording
// free to change.
TEST(NobetKuraliAciklamasi, HerKuralinKendiAciklamasi) {
    EXPECT_TRUE(nobetKuraliAciklamasi(NobetKurali::enAz).endsWith(u"MEB yönetmeliğindeki kural budur."_s));
    EXPECT_TRUE(nobetKuraliAciklamasi(NobetKurali::enCok).contains(u"en çok"_s));
    EXPECT_TRUE(
        nobetKuraliAciklamasi(NobetKurali::bos).startsWith(u"Nöbet, öğretmenin dersinin olmadığı güne"_s));
}

}  // namespace

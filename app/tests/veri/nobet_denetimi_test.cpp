/*
 * Pins down how a school's duty plan is read and checked: lesson hours per teacher and day, the
 * wording of days and requests, whether a day suits a teacher, the warnings of nobetDenetle, and
 * the grouping and listing of duties. The tests fill an Okul through the helpers of
 * nobet_test_okulu.h and mostly compare whole lists, so the order of the results counts as much as
 * their text. Entries that refer to a deleted lesson, block, post or teacher, or to a day outside
 * the week, are a recurring case and must not disturb the rest.
 */
#include "veri/nobet_denetimi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "nobet_test_okulu.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Dereferences okul.program, so a program has to exist: the callers first add a teacher with
// lesson hours. The day and length are not checked, which lets tests store corrupt values.
void yerlesimEkle(Okul& okul, const char* ders, int gun, int uzunluk) {
    okul.program->yerlesim.push_back(
        tevrine_motor::Yerlesim{.ders = ders, .blok = 0, .gun = gun, .saat = 0, .uzunluk = uzunluk});
}

TEST(GunlukDersSaatleri, ProgramYokkenHerkesSifir) {
    Okul okul = nobetOkulu(3);
    ogretmenEkle(okul, u"o1"_s, u"A"_s);
    ogretmenEkle(okul, u"o2"_s, u"B"_s);
    const GunlukSaatler saatler = gunlukDersSaatleri(okul);
    EXPECT_EQ(saatler.size(), 2);
    EXPECT_EQ(saatler.value(u"o1"_s), QList<int>({0, 0, 0}));
    EXPECT_EQ(saatler.value(u"o2"_s), QList<int>({0, 0, 0}));
}

// The shared lesson adds its 2 hours on day 2 to both teachers, so o1 goes from {1, 2, 0} to {1,
// 2, 2}. The 5 hours of the unknown lesson and the placements on days 3 and -1 count for nobody,
// and a teacher id that the school does not know gets no entry.
TEST(GunlukDersSaatleri, YerlesimlerToplanirHaftaDisiVeSilinmisDersAtlanir) {
    Okul okul = nobetOkulu(3);
    ogretmenEkle(okul, u"o1"_s, u"A"_s, {1, 2, 0});
    ogretmenEkle(okul, u"o2"_s, u"B"_s);
    okul.dersler.append(Ders{.id = u"ortak"_s, .ogretmenler = {u"o1"_s, u"o2"_s, u"yok"_s}, .bloklar = {2}});
    yerlesimEkle(okul, "ortak", 2, 2);
    yerlesimEkle(okul, "silinmis", 0, 5);
    yerlesimEkle(okul, "ortak", 3, 1);   // day == gunSayisi
    yerlesimEkle(okul, "ortak", -1, 1);  // corrupt day
    const GunlukSaatler saatler = gunlukDersSaatleri(okul);
    EXPECT_EQ(saatler.value(u"o1"_s), QList<int>({1, 2, 2}));
    EXPECT_EQ(saatler.value(u"o2"_s), QList<int>({0, 0, 2}));
    EXPECT_FALSE(saatler.contains(u"yok"_s));
}

// The day already holds INT_MAX hours when a placement of the same length is added. The sum has to
// stop at INT_MAX, because signed overflow is undefined behaviour.
TEST(GunlukDersSaatleri, DevUzunluklarTasmaz) {
    Okul okul = nobetOkulu(1);
    ogretmenEkle(okul, u"o1"_s, u"A"_s, {INT_MAX});
    yerlesimEkle(okul, "ders-o1", 0, INT_MAX);
    EXPECT_EQ(gunlukDersSaatleri(okul).value(u"o1"_s), QList<int>({INT_MAX}));
}

// Days count from 0, while the fallback text counts from 1, so day 6 is "7. gün". For INT_MAX that
// addition needs a type wider than int.
TEST(GunAdi, HaftaninGunleriVeTabloDisi) {
    const QStringList adlar = {u"Pazartesi"_s, u"Salı"_s, u"Çarşamba"_s,
                               u"Perşembe"_s,  u"Cuma"_s, u"Cumartesi"_s};
    for (int gun = 0; gun < adlar.size(); ++gun) EXPECT_EQ(gunAdi(gun), adlar[gun]);
    EXPECT_EQ(gunAdi(6), u"7. gün"_s);
    EXPECT_EQ(gunAdi(-1), u"0. gün"_s);
    EXPECT_EQ(gunAdi(INT_MAX), u"2147483648. gün"_s);
}

struct IstekYazisi {
    std::optional<int> gun;
    std::optional<QString> yer;
    QString beklenen;
};

class NobetIstegiYazisi : public ::testing::TestWithParam<IstekYazisi> {};

TEST_P(NobetIstegiYazisi, GunVeYerAdlari) {
    Okul okul = nobetOkulu(5);
    okul.nobetBloklari.append(NobetBlogu{u"a"_s, u"A Blok"_s});
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
    yerEkle(okul, u"giris"_s, u"Giriş"_s, 1, u"a"_s);
    yerEkle(okul, u"kayip"_s, u"Kantin"_s, 1, u"silinen-blok"_s);
    EXPECT_EQ(nobetIstegiYazisi(okul, NobetIstegi{GetParam().gun, GetParam().yer}), GetParam().beklenen);
}

// The week has 5 days, so day 5 is dropped although gunAdi has a name for it. An unknown post is
// dropped too, while a post whose block is gone keeps its own name. If nothing is left, as with
// INT_MAX and "silinmis", the text is the one for a request with neither part.
INSTANTIATE_TEST_SUITE_P(
    Tablo, NobetIstegiYazisi,
    ::testing::Values(IstekYazisi{1, u"bahce"_s, u"Salı · Bahçe"_s},
                      IstekYazisi{4, u"giris"_s, u"Cuma · A Blok · Giriş"_s},
                      IstekYazisi{std::nullopt, u"kayip"_s, u"Kantin"_s},
                      IstekYazisi{0, std::nullopt, u"Pazartesi"_s},
                      IstekYazisi{std::nullopt, std::nullopt, u"Gün ve yer fark etmez"_s},
                      IstekYazisi{5, std::nullopt, u"Gün ve yer fark etmez"_s},
                      IstekYazisi{-1, u"bahce"_s, u"Bahçe"_s}, IstekYazisi{2, u"silinmis"_s, u"Çarşamba"_s},
                      IstekYazisi{INT_MAX, u"silinmis"_s, u"Gün ve yer fark etmez"_s}));

// istekGunu means that the teacher asks for exactly the day being tested.
struct GunUygunlugu {
    NobetKurali kural;
    int gun;
    bool istekGunu;
    bool beklenen;
};

class NobetGunuUygun : public ::testing::TestWithParam<GunUygunlugu> {};

// The teacher teaches on Monday only; Tuesday is free.
TEST_P(NobetGunuUygun, KuralaVeIstegeGore) {
    const GunUygunlugu& durum = GetParam();
    Okul okul = nobetOkulu(2, durum.kural);
    ogretmenEkle(okul, u"o1"_s, u"A"_s, {3, 0});
    if (durum.istekGunu) okul.nobetIstekli.ekle(u"o1"_s, NobetIstegi{.gun = durum.gun});
    EXPECT_EQ(nobetGunuUygun(okul, gunlukDersSaatleri(okul), u"o1"_s, durum.gun), durum.beklenen);
}

// With a single teaching day, enAz and enCok agree: Monday suits and Tuesday does not, and bos is
// the reverse. A request for the day overrides the rule, so enAz accepts the free Tuesday and bos
// the busy Monday. Days 9 and -3 count as days without lessons, which enAz refuses and bos
// accepts.
INSTANTIATE_TEST_SUITE_P(Tablo, NobetGunuUygun,
                         ::testing::Values(GunUygunlugu{NobetKurali::enAz, 0, false, true},
                                           GunUygunlugu{NobetKurali::enAz, 1, false, false},
                                           GunUygunlugu{NobetKurali::enCok, 0, false, true},
                                           GunUygunlugu{NobetKurali::enCok, 1, false, false},
                                           GunUygunlugu{NobetKurali::bos, 0, false, false},
                                           GunUygunlugu{NobetKurali::bos, 1, false, true},
                                           GunUygunlugu{NobetKurali::enAz, 1, true, true},
                                           GunUygunlugu{NobetKurali::bos, 0, true, true},
                                           GunUygunlugu{NobetKurali::enAz, 9, false, false},
                                           GunUygunlugu{NobetKurali::bos, -3, false, true}));

TEST(NobetDenetle, AltiTurUyariSirasiyla) {
    Okul okul = nobetOkulu(2, NobetKurali::enAz);
    okul.nobetBloklari.append(NobetBlogu{u"a"_s, u"A Blok"_s});
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    yerEkle(okul, u"giris"_s, u"Giriş"_s, 1, u"a"_s);
    ogretmenEkle(okul, u"o1"_s, u"Zeki Kaya"_s, {2, 0});
    ogretmenEkle(okul, u"o2"_s, u"Ali Demir"_s, {3, 4});
    ogretmenEkle(okul, u"o3"_s, u"Cem Uçar"_s, {1, 1});
    ogretmenEkle(okul, u"o4"_s, u"Nur Ak"_s, {1, 1});
    okul.nobetMuaf.ekle(u"o3"_s, u"Sağlık"_s);
    okul.nobetIstekli.ekle(u"o3"_s, NobetIstegi{});
    okul.nobetIstekli.ekle(u"o4"_s, NobetIstegi{.gun = 1, .yer = u"giris"_s});
    nobetVer(okul, 0, u"bahce"_s, {u"o1"_s, u"o2"_s});
    nobetVer(okul, 0, u"giris"_s, {u"o2"_s});
    nobetVer(okul, 1, u"bahce"_s, {u"o1"_s, u"o3"_s});

    // Warnings come by day and post first. Monday is full and within the rule; Tuesday has o1
    // without lessons, the exempt o3 and the empty giris. The checks over the whole plan follow:
    // o2 at two posts on Monday, the weekly counts by name, then the unmet request of o4. The
    // count is of duties and not days, since both duties of o2 fall on Monday. The request of o3
    // brings no warning because of the exemption.
    EXPECT_THAT(
        nobetDenetle(okul),
        ElementsAre(u"Zeki Kaya: Salı dersi yok ama nöbetçi."_s,
                    u"Cem Uçar nöbetten muaf ama Salı nöbetçi."_s, u"Salı A Blok · Giriş: 1 nöbetçi eksik."_s,
                    u"Ali Demir: Pazartesi birden çok yerde nöbetçi."_s, u"Ali Demir: haftada 2 nöbet."_s,
                    u"Zeki Kaya: haftada 2 nöbet."_s, u"Nur Ak nöbet istiyor ama nöbeti yok."_s));
}

// The second argument replaces okul.nobet for the check. Its empty list counts as nobody on duty,
// so 2 are missing, where the school's own plan lacks 1.
TEST(NobetDenetle, VerilenCizelgeOkulunkiniDegilOnuDenetler) {
    Okul okul = nobetOkulu(1);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {1});
    nobetVer(okul, 0, u"bahce"_s, {u"o1"_s});
    NobetHaritasi baska;
    baska.ekle(nobetAnahtari(0, u"bahce"_s), {});
    EXPECT_THAT(nobetDenetle(okul), ElementsAre(u"Pazartesi Bahçe: 1 nöbetçi eksik."_s));
    EXPECT_THAT(nobetDenetle(okul, baska), ElementsAre(u"Pazartesi Bahçe: 2 nöbetçi eksik."_s));
}

// The outer order is the day and the inner one the post list. A post that needs nobody gives no
// warning, and one with a deleted block is named without it.
TEST(NobetDenetle, BosCizelgeHerYerVeGunIcinEksikVerir) {
    Okul okul = nobetOkulu(2);
    okul.nobetBloklari.append(NobetBlogu{u"a"_s, u"A Blok"_s});
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    yerEkle(okul, u"kantin"_s, u"Kantin"_s, 1, u"silinen-blok"_s);
    yerEkle(okul, u"bos"_s, u"Boş yer"_s, 0);
    EXPECT_THAT(nobetDenetle(okul),
                ElementsAre(u"Pazartesi Bahçe: 2 nöbetçi eksik."_s, u"Pazartesi Kantin: 1 nöbetçi eksik."_s,
                            u"Salı Bahçe: 2 nöbetçi eksik."_s, u"Salı Kantin: 1 nöbetçi eksik."_s));
}

// Without a program nobody has lessons, so the rule would flag everyone on duty; it is not applied
// then. Once o2 brings lessons, o1 is reported for having none. In the first pass o2 is an unknown
// id, yet it still fills the Tuesday post, so no shortage appears.
TEST(NobetDenetle, ProgramYokkenKuralUyarisiYok) {
    for (const bool programVar : {false, true}) {
        Okul okul = nobetOkulu(2);
        yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
        ogretmenEkle(okul, u"o1"_s, u"Ali"_s);
        if (programVar) ogretmenEkle(okul, u"o2"_s, u"Ayşe"_s, {1, 1});
        nobetVer(okul, 0, u"bahce"_s, {u"o1"_s});
        nobetVer(okul, 1, u"bahce"_s, {u"o2"_s});
        const QStringList uyarilar = nobetDenetle(okul);
        if (programVar)
            EXPECT_THAT(uyarilar, ElementsAre(u"Ali: Pazartesi dersi yok ama nöbetçi."_s));
        else
            EXPECT_THAT(uyarilar, IsEmpty());
    }
}

class DersliGunKurali : public ::testing::TestWithParam<NobetKurali> {};

// Both teachers serve on a day without lessons. o2 asked for that day, which lifts the rule, so
// the warning is for o1 alone.
TEST_P(DersliGunKurali, DersiOlmayanGunUyarirIstenenGunUyarmaz) {
    Okul okul = nobetOkulu(2, GetParam());
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {0, 6});
    ogretmenEkle(okul, u"o2"_s, u"Ayşe"_s, {1, 0});
    okul.nobetIstekli.ekle(u"o2"_s, NobetIstegi{.gun = 1});
    nobetVer(okul, 0, u"bahce"_s, {u"o1"_s});
    nobetVer(okul, 1, u"bahce"_s, {u"o2"_s});
    EXPECT_THAT(nobetDenetle(okul), ElementsAre(u"Ali: Pazartesi dersi yok ama nöbetçi."_s));
}

INSTANTIATE_TEST_SUITE_P(EnAzEnCok, DersliGunKurali,
                         ::testing::Values(NobetKurali::enAz, NobetKurali::enCok));

// The text depends on whether a better day existed: o1 has Tuesday free, while o2 teaches on both
// days and gets the milder wording. o3 serves on a free day, and the unknown id beside it is
// passed over without a warning.
TEST(NobetDenetle, BosKuralindaDersliGunUyarisi) {
    Okul okul = nobetOkulu(2, NobetKurali::bos);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {2, 0});
    ogretmenEkle(okul, u"o2"_s, u"Ayşe"_s, {1, 1});
    ogretmenEkle(okul, u"o3"_s, u"Can"_s, {3, 0});
    nobetVer(okul, 0, u"bahce"_s, {u"o1"_s, u"o2"_s});
    nobetVer(okul, 1, u"bahce"_s, {u"o3"_s, u"hayalet"_s});
    EXPECT_THAT(nobetDenetle(okul), ElementsAre(u"Ali: Pazartesi dersi var ama nöbetçi."_s,
                                                u"Ayşe: boş günü yok; Pazartesi nöbetçi."_s));
}

// Being in the exemption map is what counts, so a null reason still exempts. The request names an
// unknown post and could not be met, but it is not mentioned. The weekly count still includes
// duties of an exempt teacher.
TEST(NobetDenetle, MuafIstekliHerNobetiIcinUyarilirIstegiIcinUyarilmaz) {
    Okul okul = nobetOkulu(2);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {1, 1});
    okul.nobetMuaf.ekle(u"o1"_s, QString());
    okul.nobetIstekli.ekle(u"o1"_s, NobetIstegi{.gun = 0, .yer = u"yok"_s});
    nobetVer(okul, 0, u"bahce"_s, {u"o1"_s});
    nobetVer(okul, 1, u"bahce"_s, {u"o1"_s});
    EXPECT_THAT(nobetDenetle(okul),
                ElementsAre(u"Ali nöbetten muaf ama Pazartesi nöbetçi."_s,
                            u"Ali nöbetten muaf ama Salı nöbetçi."_s, u"Ali: haftada 2 nöbet."_s));
}

// The names tell Turkish order from two others. By code point "Çağla" would follow "Osman", and
// with Ç treated as C it would precede "Cem". The post takes 4 people, so no shortage mixes into
// the list.
TEST(NobetDenetle, HaftalikUyarilarTurkceAdSirasinda) {
    Okul okul = nobetOkulu(2);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 4);
    const QStringList adlar = {u"Ömer Su"_s, u"Çağla Er"_s, u"Osman Ay"_s, u"Cem Ak"_s};
    QStringList idler;
    for (int i = 0; i < adlar.size(); ++i) {
        idler << u"o%1"_s.arg(i);
        ogretmenEkle(okul, idler.last(), adlar[i], {1, 1});
    }
    nobetVer(okul, 0, u"bahce"_s, idler);
    nobetVer(okul, 1, u"bahce"_s, idler);
    EXPECT_THAT(nobetDenetle(okul),
                ElementsAre(u"Cem Ak: haftada 2 nöbet."_s, u"Çağla Er: haftada 2 nöbet."_s,
                            u"Osman Ay: haftada 2 nöbet."_s, u"Ömer Su: haftada 2 nöbet."_s));
}

// The unknown teacher fills both places, so there is no shortage, and the repeat is not reported.
// Duties at an unknown post or on day 3 of a one-day week do not count for o1, whose request
// therefore still finds no duty. The request of the unknown teacher is ignored.
TEST(NobetDenetle, BilinmeyenKimliklerAtlanir) {
    Okul okul = nobetOkulu(1);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 2);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {1});
    nobetVer(okul, 0, u"bahce"_s, {u"hayalet"_s, u"hayalet"_s});
    nobetVer(okul, 0, u"eski-yer"_s, {u"o1"_s, u"o1"_s});
    nobetVer(okul, 3, u"bahce"_s, {u"o1"_s});
    okul.nobetIstekli.ekle(u"hayalet"_s, NobetIstegi{});
    okul.nobetIstekli.ekle(u"o1"_s, NobetIstegi{});
    EXPECT_THAT(nobetDenetle(okul), ElementsAre(u"Ali nöbet istiyor ama nöbeti yok."_s));
}

TEST(NobetDenetle, TabloDisiGunlerAdlaAnilir) {
    Okul okul = nobetOkulu(8);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
    const QStringList uyarilar = nobetDenetle(okul);
    // One post gives one warning per day, so the index is the day. Must stop on failure because
    // the next lines index the list.
    ASSERT_EQ(uyarilar.size(), 8);
    EXPECT_EQ(uyarilar[5], u"Cumartesi Bahçe: 1 nöbetçi eksik."_s);
    EXPECT_EQ(uyarilar[7], u"8. gün Bahçe: 1 nöbetçi eksik."_s);
}

struct IstekDurumu {
    NobetIstegi istek;
    int nobetGunu;  // -1: no duty
    const char* nobetYeri;
    QString beklenen;  // empty: no warning
};

class IstekKarsilanmasi : public ::testing::TestWithParam<IstekDurumu> {};

TEST_P(IstekKarsilanmasi, IstekUyarisi) {
    const IstekDurumu& durum = GetParam();
    Okul okul = nobetOkulu(2);
    // Both posts need nobody, which keeps shortage warnings out and leaves the request warning
    // alone in the list.
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s, 0);
    yerEkle(okul, u"giris"_s, u"Giriş"_s, 0);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s, {1, 1});
    okul.nobetIstekli.ekle(u"o1"_s, durum.istek);
    if (durum.nobetGunu >= 0) nobetVer(okul, durum.nobetGunu, QString::fromUtf8(durum.nobetYeri), {u"o1"_s});
    const QStringList uyarilar = nobetDenetle(okul);
    if (durum.beklenen.isEmpty())
        EXPECT_THAT(uyarilar, IsEmpty());
    else
        EXPECT_THAT(uyarilar, ElementsAre(durum.beklenen));
}

// Each part that is set must match the same duty: the right post on the wrong day fails, and so
// does the right day at the wrong post. An empty request is met by a duty anywhere. Having no duty
// at all gives its own text, even when a day was asked for.
INSTANTIATE_TEST_SUITE_P(
    Tablo, IstekKarsilanmasi,
    ::testing::Values(IstekDurumu{{.yer = u"bahce"_s}, 1, "bahce", {}},
                      IstekDurumu{
                          {.yer = u"bahce"_s}, 0, "giris", u"Ali: istediği nöbet (Bahçe) verilemedi."_s},
                      IstekDurumu{{.gun = 1}, 1, "giris", {}},
                      IstekDurumu{{.gun = 1}, 0, "giris", u"Ali: istediği nöbet (Salı) verilemedi."_s},
                      IstekDurumu{{.gun = 0, .yer = u"bahce"_s}, 0, "bahce", {}},
                      IstekDurumu{{.gun = 0, .yer = u"bahce"_s},
                                  0,
                                  "giris",
                                  u"Ali: istediği nöbet (Pazartesi · Bahçe) verilemedi."_s},
                      IstekDurumu{{.gun = 0, .yer = u"bahce"_s},
                                  1,
                                  "bahce",
                                  u"Ali: istediği nöbet (Pazartesi · Bahçe) verilemedi."_s},
                      IstekDurumu{{}, 1, "giris", {}},
                      IstekDurumu{{}, -1, "", u"Ali nöbet istiyor ama nöbeti yok."_s},
                      IstekDurumu{{.gun = 0}, -1, "", u"Ali nöbet istiyor ama nöbeti yok."_s}));

// A school without blocks gives exactly one group, even with no posts and whatever the second
// argument is. A post with a deleted block stays in it.
TEST(NobetGruplari, BloksuzOkuldaTekGrupListeninKendisi) {
    Okul okul = nobetOkulu();
    EXPECT_THAT(nobetGruplari(okul), ElementsAre(NobetGrubu{std::nullopt, {}}));
    yerEkle(okul, u"y1"_s, u"Bahçe"_s);
    yerEkle(okul, u"y2"_s, u"Giriş"_s, 1, u"silinen"_s);
    EXPECT_THAT(nobetGruplari(okul, true), ElementsAre(NobetGrubu{std::nullopt, okul.nobetYerleri}));
}

// Groups follow the block list, here b, a, c, and posts keep their own order inside a group. The
// empty c appears when the second argument is true. Posts without a block and posts of a deleted
// block share the last group.
TEST(NobetGruplari, BlokSirasiBosBloklarVeBlokDisiYerler) {
    Okul okul = nobetOkulu();
    const NobetBlogu a{u"a"_s, u"A Blok"_s}, b{u"b"_s, u"B Blok"_s}, c{u"c"_s, u"C Blok"_s};
    okul.nobetBloklari = {b, a, c};
    yerEkle(okul, u"y1"_s, u"Giriş"_s, 1, u"a"_s);
    yerEkle(okul, u"y2"_s, u"Bahçe"_s);
    yerEkle(okul, u"y3"_s, u"Kantin"_s, 1, u"b"_s);
    yerEkle(okul, u"y4"_s, u"Zemin"_s, 1, u"a"_s);
    yerEkle(okul, u"y5"_s, u"Eski"_s, 1, u"silinen"_s);
    const QList<NobetYeri>& y = okul.nobetYerleri;
    EXPECT_THAT(nobetGruplari(okul), ElementsAre(NobetGrubu{b, {y[2]}}, NobetGrubu{a, {y[0], y[3]}},
                                                 NobetGrubu{std::nullopt, {y[1], y[4]}}));
    EXPECT_THAT(nobetGruplari(okul, true),
                ElementsAre(NobetGrubu{b, {y[2]}}, NobetGrubu{a, {y[0], y[3]}}, NobetGrubu{c, {}},
                            NobetGrubu{std::nullopt, {y[1], y[4]}}));
}

// The text is ordered by day and then by the post list, not by the order in which duties were
// given, so giris comes before bahce on Monday. Day 5 lies outside the three-day week and is left
// out. An id without duties gives nullopt, not an empty text.
TEST(OgretmenNobeti, GunVeYerSirasindaTumNobetler) {
    Okul okul = nobetOkulu(3);
    okul.nobetBloklari.append(NobetBlogu{u"a"_s, u"A Blok"_s});
    yerEkle(okul, u"giris"_s, u"Giriş"_s, 1, u"a"_s);
    yerEkle(okul, u"bahce"_s, u"Bahçe"_s);
    ogretmenEkle(okul, u"o1"_s, u"Ali"_s);
    ogretmenEkle(okul, u"o2"_s, u"Ayşe"_s);
    nobetVer(okul, 2, u"giris"_s, {u"o1"_s});
    nobetVer(okul, 0, u"bahce"_s, {u"o2"_s, u"o1"_s});
    nobetVer(okul, 0, u"giris"_s, {u"o1"_s});
    nobetVer(okul, 5, u"bahce"_s, {u"o1"_s});
    EXPECT_EQ(ogretmenNobeti(okul, u"o1"_s),
              u"Pazartesi · A Blok · Giriş, Pazartesi · Bahçe, Çarşamba · A Blok · Giriş"_s);
    EXPECT_EQ(ogretmenNobeti(okul, u"o2"_s), u"Pazartesi · Bahçe"_s);
    EXPECT_EQ(ogretmenNobeti(okul, u"o3"_s), std::nullopt);
}

}  // namespace

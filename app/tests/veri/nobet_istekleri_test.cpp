/*
 * Tests the two edits that keep requests and exemptions from contradicting each other: saving a
 * request lifts the teacher's exemption, and exempting a teacher removes the request and the
 * teacher's first entry in each duty cell. Both change the Okul in place, so each case starts from
 * a new ogretmenli school.
 */
#include "veri/nobet_istekleri.h"

#include <gtest/gtest.h>

#include "nobet_test_okulu.h"

using namespace Qt::StringLiterals;

namespace {

Okul ogretmenli() {
    Okul okul = nobetOkulu();
    for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) ogretmenEkle(okul, id, id.toUpper());
    yerEkle(okul, u"y1"_s, u"Bahçe"_s, 2);
    yerEkle(okul, u"y2"_s, u"Kantin"_s);
    return okul;
}

TEST(NobetIstegiKaydet, IstekMuafiyetiKaldirirVeDuzenlenenBaskasinaTasinir) {
    const NobetIstegi sali{.gun = 1, .yer = u"y2"_s};
    const NobetIstegi herhangi{};
    const struct {
        const char* ad;
        std::optional<QString> duzenlenen;
        QString ogretmen;
        QStringList istekliler;  // in map order after the change
    } ornekler[] = {
        {"yeni istek", std::nullopt, u"c"_s, {u"a"_s, u"c"_s}},
        {"aynı öğretmenin isteği değişir", u"a"_s, u"a"_s, {u"a"_s}},
        {"başka öğretmene taşınır", u"a"_s, u"b"_s, {u"b"_s}},
    };
    // With nullopt, a keeps the old request beside the new one of c. From a to a the value is
    // replaced under the same key. From a to b the entry of a has to go, or the edited request
    // would exist twice.
    for (const auto& o : ornekler) {
        SCOPED_TRACE(o.ad);
        Okul okul = ogretmenli();
        okul.nobetIstekli.ekle(u"a"_s, herhangi);
        okul.nobetMuaf.ekle(o.ogretmen, u"Diğer"_s);
        okul.nobetMuaf.ekle(u"x"_s, u"Diğer"_s);

        nobetIstegiKaydet(okul, o.duzenlenen, o.ogretmen, sali);
        EXPECT_EQ(okul.nobetIstekli.anahtarlar(), o.istekliler);
        // Must stop on failure, because the next line dereferences the pointer.
        ASSERT_NE(okul.nobetIstekli.bul(o.ogretmen), nullptr);
        EXPECT_EQ(*okul.nobetIstekli.bul(o.ogretmen), sali);
        EXPECT_EQ(okul.nobetMuaf.anahtarlar(), QStringList{u"x"_s}) << "only the teacher's exemption goes";
    }
}

TEST(NobettenMuafTut, IstegiVeHerHucredekiIlkKaydiKaldirir) {
    Okul okul = ogretmenli();
    okul.nobetIstekli.ekle(u"a"_s, NobetIstegi{.gun = 0, .yer = std::nullopt});
    okul.nobetIstekli.ekle(u"b"_s, NobetIstegi{});
    okul.nobetMuaf.ekle(u"a"_s, u"Diğer"_s);
    // The four cells hold a beside another teacher, alone, twice, and not at all. Emptying the
    // second one must not erase its key, so the map still has 4 entries at the end.
    nobetVer(okul, 0, u"y1"_s, {u"b"_s, u"a"_s});
    nobetVer(okul, 1, u"y1"_s, {u"a"_s});
    nobetVer(okul, 2, u"y1"_s, {u"a"_s, u"c"_s, u"a"_s});
    nobetVer(okul, 0, u"y2"_s, {u"c"_s});

    nobettenMuafTut(okul, u"a"_s, u"Başka okulda nöbet tutuyor"_s);
    ASSERT_NE(okul.nobetMuaf.bul(u"a"_s), nullptr);
    EXPECT_EQ(*okul.nobetMuaf.bul(u"a"_s), u"Başka okulda nöbet tutuyor"_s) << "the reason is replaced";
    EXPECT_EQ(okul.nobetIstekli.anahtarlar(), QStringList{u"b"_s});
    EXPECT_EQ(okul.nobetciler(0, u"y1"_s), QStringList{u"b"_s});
    ASSERT_TRUE(okul.nobet.icerir(nobetAnahtari(1, u"y1"_s))) << "an emptied cell keeps its entry";
    EXPECT_TRUE(okul.nobetciler(1, u"y1"_s).isEmpty());
    EXPECT_EQ(okul.nobetciler(2, u"y1"_s), (QStringList{u"c"_s, u"a"_s})) << "the first occurrence only";
    EXPECT_EQ(okul.nobetciler(0, u"y2"_s), QStringList{u"c"_s});
    EXPECT_EQ(okul.nobet.boyut(), 4);
}

}  // namespace

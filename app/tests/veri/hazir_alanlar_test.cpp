/*
 * Checks the ready-made list of fields and eklenecekAlanlar, which turns chosen codes and a typed
 * name into the fields to add, with codes that clash with none already there.
 */
#include "veri/hazir_alanlar.h"

#include <gtest/gtest.h>

#include "tests/metin_yardimci.h"

namespace {

TEST(HazirAlanlar, OtuzBirAlanUcGruptaKodlarBenzersiz) {
    const auto& gruplar = hazirAlanGruplari();
    ASSERT_EQ(gruplar.size(), 3);
    QSet<QString> kodlar;
    int sayi = 0;
    for (const HazirAlanGrubu& g : gruplar)
        for (const Alan& a : g.alanlar) {
            kodlar.insert(a.kod);
            ++sayi;
        }
    EXPECT_EQ(sayi, 31);
    // The set drops repeats, so equal counts prove the codes unique across all groups.
    EXPECT_EQ(kodlar.size(), 31);
    EXPECT_EQ(hazirAlan(q("UÇK"))->ad, q("Uçak Bakım"));
    // Lookup is case-sensitive, and an unknown code gives null.
    EXPECT_EQ(hazirAlan(q("uçk")), nullptr);
}

TEST(HazirAlanlar, EklenecekAlanlarinKodlari) {
    struct Durum {
        QStringList secili;
        const char* ad;
        QSet<QString> mevcut;
        QStringList kodlar;
    };
    // One word gives its first three letters, several words their initials without "ve", and "ve"
    // alone falls back to AL. A taken code gets a 1 appended until it is free: DEN, DEN1, then
    // DEN11.
    const Durum durumlar[] = {
        {{q("SAY"), q("DİL")}, " Denizcilik ", {}, {q("SAY"), q("DİL"), q("DEN")}},
        {{q("DİL"), q("SAY")}, "", {}, {q("DİL"), q("SAY")}},
        {{}, "Sayısal", {q("SAY")}, {q("SAY1")}},
        {{}, "Denizcilik", {q("DEN"), q("DEN1")}, {q("DEN11")}},
        {{q("SAY")}, "Sayısal", {}, {q("SAY"), q("SAY1")}},  // the clash may be within the same addition
        {{}, "ve", {}, {q("AL")}},
        {{}, "   ", {}, {}},
        {{}, "Fen ve Sosyal Bilimler", {}, {q("FSB")}},
    };
    for (const Durum& d : durumlar) {
        QStringList kodlar;
        for (const Alan& a : eklenecekAlanlar(d.secili, q(d.ad), d.mevcut)) kodlar << a.kod;
        EXPECT_EQ(kodlar, d.kodlar) << d.ad;
    }
}

TEST(HazirAlanlar, AdlarHazirListedenYaDaKirpilmisYazidan) {
    const QList<Alan> alanlar = eklenecekAlanlar({q("EE")}, q("  Denizcilik  "), {});
    EXPECT_EQ(alanlar,
              (QList<Alan>{{q("EE"), q("Elektrik-Elektronik Teknolojisi")}, {q("DEN"), q("Denizcilik")}}));
}

}  // namespace

#include "veri/hazir_alanlar.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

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
    EXPECT_EQ(kodlar.size(), 31);
    EXPECT_EQ(hazirAlan(u("UÇK"))->ad, u("Uçak Bakım"));
    EXPECT_EQ(hazirAlan(u("uçk")), nullptr);
}

TEST(HazirAlanlar, EklenecekAlanlarinKodlari) {
    struct Durum {
        QStringList secili;
        const char* ad;
        QSet<QString> mevcut;
        QStringList kodlar;
    };
    const Durum durumlar[] = {
        {{u("SAY"), u("DİL")}, " Denizcilik ", {}, {u("SAY"), u("DİL"), u("DEN")}},
        {{u("DİL"), u("SAY")}, "", {}, {u("DİL"), u("SAY")}},
        {{}, "Sayısal", {u("SAY")}, {u("SAY1")}},
        {{}, "Denizcilik", {u("DEN"), u("DEN1")}, {u("DEN11")}},
        {{u("SAY")}, "Sayısal", {}, {u("SAY"), u("SAY1")}},  // the clash may be within the same addition
        {{}, "ve", {}, {u("AL")}},
        {{}, "   ", {}, {}},
        {{}, "Fen ve Sosyal Bilimler", {}, {u("FSB")}},
    };
    for (const Durum& d : durumlar) {
        QStringList kodlar;
        for (const Alan& a : eklenecekAlanlar(d.secili, u(d.ad), d.mevcut)) kodlar << a.kod;
        EXPECT_EQ(kodlar, d.kodlar) << d.ad;
    }
}

TEST(HazirAlanlar, AdlarHazirListedenYaDaKirpilmisYazidan) {
    const QList<Alan> alanlar = eklenecekAlanlar({u("EE")}, u("  Denizcilik  "), {});
    EXPECT_EQ(alanlar,
              (QList<Alan>{{u("EE"), u("Elektrik-Elektronik Teknolojisi")}, {u("DEN"), u("Denizcilik")}}));
}

}  // namespace

#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "genel_sayfasi_yardimci.h"
#include "sinif_yardimci.h"

namespace {

class TopluOgretmenTesti : public OkulluPencereTesti {
public:
    TopluOgretmenPenceresi* ac() {
        durumuKur();
        pencere = pencereyiAc(new TopluOgretmenPenceresi(*durum));
        return pencere;
    }

    void yapistir(const QString& metin) {
        auto* alan = pencere->findChild<QPlainTextEdit*>(QStringLiteral("yapistirilan"));
        alan->setPlainText(metin);
        bekle();
    }
    QLabel* onizleme() const { return pencere->findChild<QLabel*>(QStringLiteral("eklenecekler")); }
    QStringList adlar() const {
        QStringList a;
        for (const Ogretmen& o : okul.ogretmenler) a << o.ad + u'|' + o.brans;
        return a;
    }
    static Ogretmen ogretmen(const QString& id, const QString& ad) {
        Ogretmen o;
        o.id = id;
        o.ad = ad;
        return o;
    }

    QPointer<TopluOgretmenPenceresi> pencere;
};

TEST_F(TopluOgretmenTesti, VarOlanlarAtlanirGerisiSiraylaTekAdimdaEklenir) {
    okul.ogretmenler << ogretmen("o1", "ismail kaya") << ogretmen("o2", "Irmak Su");
    ac();
    EXPECT_TRUE(pencere->findChild<QPlainTextEdit*>(QStringLiteral("yapistirilan"))->hasFocus());
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("Ekle"));
    tuslaYaz(pencere->findChild<QLineEdit*>(QStringLiteral("varsayilanBrans")), QStringLiteral(" Tarih "));
    yapistir(
        QStringLiteral("İSMAİL KAYA\r\nırmak su\r\nismail  kaya\tFizik\r\nAli Can\r\nAli Can;Kimya\r\n"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("3 öğretmen ekle"));
    EXPECT_EQ(onizleme()->text(),
              QStringLiteral("Eklenecek: ismail  kaya (Fizik), Ali Can (Tarih), Ali Can (Kimya)"));
    QTest::mouseClick(pencere->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    EXPECT_EQ(adlar(), (QStringList{"ismail kaya|", "Irmak Su|", "ismail  kaya|Fizik", "Ali Can|Tarih",
                                    "Ali Can|Kimya"}));
    EXPECT_TRUE(okul.ogretmenler[2].id.startsWith(u'o'));
    EXPECT_NE(okul.ogretmenler[3].id, okul.ogretmenler[4].id);
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.ogretmenler.size(), 2);
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(TopluOgretmenTesti, OnizlemeAltiKisiyiGosterirFazlasindaUcNokta) {
    ac();
    yapistir(QStringLiteral("A\nB\nC\nD\nE\nF"));
    EXPECT_EQ(onizleme()->text(), QStringLiteral("Eklenecek: A, B, C, D, E, F"));
    yapistir(QStringLiteral("A\nB\nC\nD\nE\nF\nG"));
    EXPECT_EQ(onizleme()->text(), QStringLiteral("Eklenecek: A, B, C, D, E, F …"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("7 öğretmen ekle"));
}

TEST_F(TopluOgretmenTesti, HepsiVarsaEkleKapaliOnizlemeYok) {
    okul.ogretmenler << ogretmen("o1", "Ali Can");
    const Okul once = okul;
    ac();
    yapistir(QStringLiteral("ALİ CAN\n\n  ali can  "));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("Ekle"));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    EXPECT_FALSE(onizleme()->isVisible());
    QTest::mouseClick(pencere->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(okul, once);
}

}  // namespace

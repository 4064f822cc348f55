/*
 * Tests the dialog that creates several classes at once, from a count for each of the levels 9 to
 * 12 and a choice of how the names are written. A test fills `okul.siniflar` with the classes that
 * already exist, opens the dialog with `ac()`, then clicks the plus and minus buttons and the
 * spelling choice as a user would. The range labels, the button text and finally `okul.siniflar`
 * show what was offered and what was added. `ac()` must run before the other dialog helpers, since
 * they work on the open dialog.
 */
#include "ekranlar/siniflar/toplu_sinif_penceresi.h"

#include <QLabel>
#include <QSet>

#include "bilesenler/cip.h"
#include "sinif_yardimci.h"

namespace {

class TopluSinifTesti : public OkulluPencereTesti {
public:
    TopluSinifPenceresi* ac() {
        durumAc();
        pencere = pencereyiAc(new TopluSinifPenceresi(durum));
        return pencere;
    }

    // Adds to the count instead of setting it, one click for each step: `sayiVer(10, 1)` followed
    // by `sayiVer(10, 22)` leaves 23.
    void sayiVer(int duzey, int sayi) {
        for (int i = 0; i < sayi; ++i) tikla(QStringLiteral("artir-%1").arg(duzey));
    }
    // `sira` picks the spelling by position: 0 gives "9-A", 1 gives "9/A" and 2 gives "9A".
    void yazilis(int sira) {
        QTest::mouseClick(pencere->findChild<BolumluDugme*>(QStringLiteral("yazilis"))->bolum(sira),
                          Qt::LeftButton);
        bekle();
    }
    QString aralik(int duzey) const {
        return pencere->findChild<QLabel*>(QStringLiteral("aralik-%1").arg(duzey))->text();
    }
    QPushButton* dugmesi(const QString& ad) const { return pencere->findChild<QPushButton*>(ad); }
    QStringList adlar() const {
        QStringList a;
        for (const Sinif& s : okul.siniflar) a << s.ad;
        return a;
    }

    QPointer<TopluSinifPenceresi> pencere;
};

struct YazilisDurumu {
    int sira;
    QStringList eklenen;
    QString aralik;
};

TEST_F(TopluSinifTesti, DokuzuncuSinifDortSubeHerYazilistaVarOlaniAtlar) {
    // Four sections are asked for while "9-A" exists. With the hyphen that name is taken and three
    // are added; "9/A" and "9A" are different names, so the other spellings add all four. The
    // range label still begins at the first section, even when that one is skipped.
    const QList<YazilisDurumu> durumlar = {
        {0, {"9-B", "9-C", "9-D"}, "9-A … 9-D"},
        {1, {"9/A", "9/B", "9/C", "9/D"}, "9/A … 9/D"},
        {2, {"9A", "9B", "9C", "9D"}, "9A … 9D"},
    };
    for (const YazilisDurumu& d : durumlar) {
        SCOPED_TRACE(d.sira);
        // Assigned, not appended, so each round starts from the one old class, whatever the round
        // before left behind.
        okul.siniflar = {sinif(QStringLiteral("s-eski"), QStringLiteral("9-A"))};
        ac();
        yazilis(d.sira);
        sayiVer(9, 4);
        EXPECT_EQ(aralik(9), d.aralik);
        EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("%1 sınıf ekle").arg(d.eklenen.size()));
        QTest::mouseClick(pencere->onayDugmesi(), Qt::LeftButton);
        bekle();
        EXPECT_FALSE(acikMi(pencere));
        EXPECT_EQ(adlar(), QStringList{QStringLiteral("9-A")} + d.eklenen);
        QSet<QString> kimlikler;
        // Skips the old class at index 0, leaving the ones the dialog added.
        for (const Sinif& s : okul.siniflar.mid(1)) {
            EXPECT_EQ(s.duzey, 9);
            EXPECT_TRUE(s.id.startsWith(u's'));
            EXPECT_TRUE(s.kapali.empty() && s.isletmeGunleri.empty() && !s.alan);
            kimlikler.insert(s.id);
        }
        EXPECT_EQ(kimlikler.size(), d.eklenen.size()) << "every class has its own id";
        ASSERT_TRUE(durum->geriAl()) << "all of them are one undo step";
        EXPECT_EQ(adlar(), QStringList{QStringLiteral("9-A")});
        EXPECT_FALSE(durum->geriAlinabilir());
        // Ends this round's `durum`, since the next `ac()` calls `durumAc()` again for the newly
        // set school.
        durum->dispose();
        durum.reset();
    }
}

TEST_F(TopluSinifTesti, SifirkenEkleKapaliVeSinirlarda) {
    ac();
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("Ekle"));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    for (int duzey : {9, 10, 11, 12}) {
        EXPECT_EQ(aralik(duzey), QString());
        EXPECT_FALSE(dugmesi(QStringLiteral("azalt-%1").arg(duzey))->isEnabled());
        EXPECT_EQ(dugmesi(QStringLiteral("azalt-%1").arg(duzey))->toolTip(), QStringLiteral("Azalt"));
        EXPECT_EQ(dugmesi(QStringLiteral("artir-%1").arg(duzey))->toolTip(), QStringLiteral("Artır"));
    }
    sayiVer(10, 1);
    EXPECT_EQ(aralik(10), QStringLiteral("10-A"));
    // 1 + 22 = 23 is the upper limit: the plus button turns off and the range ends at Z. One step
    // back gives 22, ending at Y, and the button works again.
    sayiVer(10, 22);
    EXPECT_FALSE(dugmesi(QStringLiteral("artir-10"))->isEnabled());
    EXPECT_EQ(pencere->findChild<QLabel*>(QStringLiteral("sayi-10"))->text(), QStringLiteral("23"));
    EXPECT_EQ(aralik(10), QStringLiteral("10-A … 10-Z"));
    tikla(QStringLiteral("azalt-10"));
    EXPECT_EQ(aralik(10), QStringLiteral("10-A … 10-Y"));
    EXPECT_TRUE(dugmesi(QStringLiteral("artir-10"))->isEnabled());
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("22 sınıf ekle"));
}

TEST_F(TopluSinifTesti, VarOlanAdlarTurkceKucukHarfleKarsilastirilir) {
    okul.siniflar << sinif(QStringLiteral("a"), QStringLiteral("9-a"))
                  << sinif(QStringLiteral("b"), QStringLiteral("9-ı"))
                  << sinif(QStringLiteral("c"), QStringLiteral("9-B"));
    ac();
    sayiVer(9, 9);  // 9-A … 9-I
    EXPECT_EQ(aralik(9), QStringLiteral("9-A … 9-I"));
    QStringList teklif;
    for (const auto& [duzey, ad] : pencere->_yeniler()) teklif << ad;
    EXPECT_EQ(teklif, (QStringList{"9-C", "9-D", "9-E", "9-F", "9-G", "9-H"}));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("6 sınıf ekle"));
}

TEST_F(TopluSinifTesti, DuzeylerSirasiylaVeVarOlanlarinArdinaEklenir) {
    okul.siniflar << sinif(QStringLiteral("x"), QStringLiteral("10-A"), 10);
    ac();
    yazilis(2);
    // Level 10 stays at zero and adds nothing; its existing class keeps the first place and the
    // new ones follow by level.
    sayiVer(9, 2);
    sayiVer(11, 1);
    sayiVer(12, 3);
    QTest::mouseClick(pencere->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(adlar(), (QStringList{"10-A", "9A", "9B", "11A", "12A", "12B", "12C"}));
    QList<int> duzeyler;
    for (const Sinif& s : okul.siniflar) duzeyler << s.duzey;
    EXPECT_EQ(duzeyler, (QList<int>{10, 9, 9, 11, 12, 12, 12}));
}

TEST_F(TopluSinifTesti, VazgecmekHicbirSeyEklemez) {
    ac();
    sayiVer(9, 3);
    QTest::mouseClick(pencere->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_TRUE(okul.siniflar.isEmpty());
    EXPECT_FALSE(durum->geriAlinabilir());
}

}  // namespace

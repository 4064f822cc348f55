/*
 * Tests the card of the school's fields of study and its two dialogs, one that adds fields and one
 * that renames them. A test hands a school to ac(), works the chips and dialogs with mouse and
 * keys, and then compares okul() and the undo steps of durum(). Widgets are found by object name
 * with the field's code at the end, "hazirAlan-" for the ready ones offered in the dialog and
 * "alan-" for those on the card. The helpers that mark and confirm need the dialog opened by
 * ekleAc().
 */
#include <QLabel>
#include <QPushButton>

#include "bilesenler/cip.h"
#include "ekranlar/genel/alan_pencereleri.h"
#include "genel_sayfasi_yardimci.h"

namespace {

// A class of grade 11 whose id is also its name. `alan` is the code of a field, not its name, and
// is the one link between the two.
Sinif sinif(const QString& id, const QString& alan) {
    Sinif s;
    s.id = id;
    s.ad = id;
    s.duzey = 11;
    s.alan = alan;
    return s;
}

class AlanKartiTesti : public GenelSayfaTesti {
protected:
    AlanPenceresi* ekleAc() {
        QTest::mouseClick(ogesi<QPushButton>(QStringLiteral("alanEkle")), Qt::LeftButton);
        bekle();
        return bul<AlanPenceresi>(QStringLiteral("alanPenceresi"));
    }

    // Null when the dialog does not offer that code, which the tests use as a check.
    Cip* hazir(const QString& kod) const { return bul<Cip>(QStringLiteral("hazirAlan-") + kod); }
    Cip* alanCipi(const QString& kod) const { return ogesi<Cip>(QStringLiteral("alan-") + kod); }

    // A click turns the mark over, so a second call with the same code takes it off again. The
    // code must be on offer.
    void isaretle(const QString& kod) {
        QTest::mouseClick(hazir(kod), Qt::LeftButton);
        bekle();
    }

    // Reads the button through the open dialog; without one there is nothing to call it on.
    QPushButton* onay() const { return bul<AlanPenceresi>(QStringLiteral("alanPenceresi"))->onayDugmesi(); }

    void onayla() {
        QTest::mouseClick(onay(), Qt::LeftButton);
        bekle();
    }

    QStringList kodlar() const {
        QStringList k;
        for (const Alan& a : okul().alanlar) k << a.kod;
        return k;
    }

    // Opens the rename dialog from the chip, types over the old name and confirms with Return. The
    // press lands near the chip's left end, away from its cross, which would delete the field.
    void adDegistir(const QString& kod, const QString& yeni) {
        QTest::mouseClick(alanCipi(kod), Qt::LeftButton, {}, QPoint(12, 16));
        bekle();
        auto* yazi = bul<QLineEdit>(QStringLiteral("alanAdi"));
        ASSERT_NE(yazi, nullptr);
        ASSERT_TRUE(yazi->hasFocus());
        yazi->selectAll();
        // Typing an empty text would send no key and leave the selected old name in place, so
        // Backspace clears it.
        if (yeni.isEmpty())
            QTest::keyClick(yazi, Qt::Key_Backspace);
        else
            tuslaYaz(yazi, yeni);
        QTest::keyClick(yazi, Qt::Key_Return);
        bekle();
    }
};

TEST_F(AlanKartiTesti, AlanYokkenBilgiYazisiGorunur) {
    ac(Okul{});
    auto* bolge = ogesi<YenilenenBolge>(QStringLiteral("alanlar"));
    auto* yazi = qobject_cast<QLabel*>(bolge->icerik());
    ASSERT_NE(yazi, nullptr);
    EXPECT_EQ(yazi->text(), QStringLiteral("Alan eklenmedi."));
}

// What the school has is told by code alone: "X" bears the name of the ready field EA, yet EA is
// still offered, while SAY and DİL are gone. EA and SÖZ are then the two chips left in their
// group.
TEST_F(AlanKartiTesti, PencereOkuldakiKodlariGostermezAyniAdliBaskaKoduGosterir) {
    Okul o;
    o.alanlar = {Alan{QStringLiteral("SAY"), QStringLiteral("Sayısal")},
                 Alan{QStringLiteral("DİL"), QStringLiteral("Dil")},
                 Alan{QStringLiteral("X"), QStringLiteral("Eşit Ağırlık")}};
    ac(o);
    ekleAc();
    EXPECT_FALSE(hazir(QStringLiteral("SAY")));
    EXPECT_FALSE(hazir(QStringLiteral("DİL")));
    ASSERT_TRUE(hazir(QStringLiteral("EA")));
    ASSERT_TRUE(hazir(QStringLiteral("SÖZ")));
    EXPECT_EQ(hazir(QStringLiteral("EA"))->text(), QStringLiteral("Eşit Ağırlık"));
    EXPECT_EQ(hazir(QStringLiteral("EA"))->parentWidget(), hazir(QStringLiteral("SÖZ"))->parentWidget());
    EXPECT_EQ(hazir(QStringLiteral("EA"))->parentWidget()->findChildren<Cip*>().size(), 2);
}

// Two marked chips and one typed name make "3 alanı ekle"; with one choice or none the button says
// plain "Ekle". The typed field comes last, its name trimmed and its code, DEN, made from the
// name.
TEST_F(AlanKartiTesti, SecilenlerVeYazilanAdSirasiylaTekAdimdaEklenir) {
    ac(Okul{});
    ekleAc();
    EXPECT_FALSE(onay()->isEnabled());
    EXPECT_EQ(onay()->text(), QStringLiteral("Ekle"));
    isaretle(QStringLiteral("SAY"));
    EXPECT_TRUE(onay()->isEnabled());
    EXPECT_EQ(onay()->text(), QStringLiteral("Ekle"));
    isaretle(QStringLiteral("DİL"));
    tuslaYaz(bul<QLineEdit>(QStringLiteral("yeniAlanAdi")), QStringLiteral(" Denizcilik "));
    EXPECT_EQ(onay()->text(), QStringLiteral("3 alanı ekle"));
    onayla();
    EXPECT_FALSE(bul<AlanPenceresi>(QStringLiteral("alanPenceresi")));
    EXPECT_EQ(okul().alanlar, (QList<Alan>{{QStringLiteral("SAY"), QStringLiteral("Sayısal")},
                                           {QStringLiteral("DİL"), QStringLiteral("Dil")},
                                           {QStringLiteral("DEN"), QStringLiteral("Denizcilik")}}));
    ASSERT_TRUE(alanCipi(QStringLiteral("DEN")));
    EXPECT_EQ(alanCipi(QStringLiteral("DEN"))->text(), QStringLiteral("Denizcilik"));
    // One undo takes back all three and leaves nothing further to undo, so they went in as a
    // single step.
    ASSERT_TRUE(durum().geriAl());
    EXPECT_FALSE(durum().geriAlinabilir());
    EXPECT_TRUE(okul().alanlar.isEmpty());
}

// Marking again puts a field at the end: DİL; DİL, SAY; SAY after the second press on DİL; SAY,
// DİL after the third.
TEST_F(AlanKartiTesti, IsaretlemeSirasiEklemeSirasidir) {
    ac(Okul{});
    ekleAc();
    for (const char* kod : {"DİL", "SAY", "DİL", "DİL"}) isaretle(QString::fromUtf8(kod));
    EXPECT_EQ(onay()->text(), QStringLiteral("2 alanı ekle"));
    onayla();
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("SAY"), QStringLiteral("DİL")}));
}

// Blanks count as no name. A mark made before cancelling must leave neither a field nor an undo
// step.
TEST_F(AlanKartiTesti, BosAdlaOnayKapaliVazgecHicbirSeyDegistirmez) {
    ac(Okul{});
    ekleAc();
    tuslaYaz(bul<QLineEdit>(QStringLiteral("yeniAlanAdi")), QStringLiteral("   "));
    EXPECT_FALSE(onay()->isEnabled());
    EXPECT_EQ(onay()->text(), QStringLiteral("Ekle"));
    isaretle(QStringLiteral("BT"));
    QTest::mouseClick(bul<QPushButton>(QStringLiteral("vazgec")), Qt::LeftButton);
    bekle();
    EXPECT_FALSE(durum().geriAlinabilir());
    EXPECT_TRUE(okul().alanlar.isEmpty());
}

// The name would give SAY, which is taken, so a number is added. The same name twice is allowed;
// codes must differ, since classes refer to them.
TEST_F(AlanKartiTesti, YeniAdinKoduOkuldakiKoddanKacar) {
    Okul o;
    o.alanlar = {Alan{QStringLiteral("SAY"), QStringLiteral("Sayısal")}};
    ac(o);
    ekleAc();
    tuslaYaz(bul<QLineEdit>(QStringLiteral("yeniAlanAdi")), QStringLiteral("Sayısal"));
    onayla();
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("SAY"), QStringLiteral("SAY1")}));
}

// Renaming changes the name and not the code, so the class keeps its field without being touched.
TEST_F(AlanKartiTesti, AdDegisirKodVeBagliSiniflarKalir) {
    Okul o;
    o.alanlar = {Alan{QStringLiteral("BT"), QStringLiteral("Bilişim")}};
    o.siniflar = {sinif(QStringLiteral("11-A"), QStringLiteral("BT"))};
    ac(o);
    adDegistir(QStringLiteral("BT"), QStringLiteral("  Bilişim Teknolojileri "));
    EXPECT_EQ(okul().alanlar, (QList<Alan>{{QStringLiteral("BT"), QStringLiteral("Bilişim Teknolojileri")}}));
    EXPECT_EQ(okul().siniflar[0].alan, QStringLiteral("BT"));
    EXPECT_EQ(alanCipi(QStringLiteral("BT"))->text(), QStringLiteral("Bilişim Teknolojileri"));
}

// The same name, the same with blanks around it, nothing, and blanks only. The dialog closes for
// all four, but the name stays and there is no step to undo.
TEST_F(AlanKartiTesti, AyniYaDaBosAdHicbirAdimYapmaz) {
    Okul o;
    o.alanlar = {Alan{QStringLiteral("BT"), QStringLiteral("Bilişim")}};
    ac(o);
    for (const QString& yeni :
         {QStringLiteral("Bilişim"), QStringLiteral(" Bilişim "), QString(), QStringLiteral("  ")}) {
        adDegistir(QStringLiteral("BT"), yeni);
        EXPECT_FALSE(bul<AlanAdiPenceresi>(QStringLiteral("alanAdiPenceresi"))) << yeni.toStdString();
        EXPECT_FALSE(durum().geriAlinabilir()) << yeni.toStdString();
        EXPECT_EQ(okul().alanlar[0].ad, QStringLiteral("Bilişim"));
    }
}

TEST_F(AlanKartiTesti, AlanSilmekSiniflarinBaginiKoparirGeriAlmaIkisiniDeGetirir) {
    Okul o;
    o.alanlar = {Alan{QStringLiteral("EE"), QStringLiteral("Elektrik-Elektronik Teknolojisi")},
                 Alan{QStringLiteral("BT"), QStringLiteral("Bilişim Teknolojileri")}};
    o.siniflar = {sinif(QStringLiteral("11-A"), QStringLiteral("EE")),
                  sinif(QStringLiteral("11-B"), QStringLiteral("EE")),
                  sinif(QStringLiteral("11-C"), QStringLiteral("BT"))};
    ac(o);
    // Taken before the deletion, to be compared with what undo brings back.
    const Okul once = okul();
    Cip* cip = alanCipi(QStringLiteral("EE"));
    QTest::mouseClick(cip, Qt::LeftButton, {}, cip->silmeAlani().center());
    bekle();
    EXPECT_FALSE(bul<AlanAdiPenceresi>(QStringLiteral("alanAdiPenceresi"))) << "the cross does not rename";
    EXPECT_EQ(kodlar(), QStringList{QStringLiteral("BT")});
    // Both classes of the deleted field lose their link; 11-C, in another field, keeps its own.
    EXPECT_EQ(okul().siniflar[0].alan, std::nullopt);
    EXPECT_EQ(okul().siniflar[1].alan, std::nullopt);
    EXPECT_EQ(okul().siniflar[2].alan, QStringLiteral("BT"));
    // The chip is looked up again and not read through `cip`, which may not outlive the redrawing
    // of the card.
    EXPECT_FALSE(alanCipi(QStringLiteral("EE")));

    // One undo must restore the field in its old place and the links of the classes, hence the
    // comparison of both whole lists.
    ASSERT_TRUE(durum().geriAl());
    bekle();
    EXPECT_EQ(okul().alanlar, once.alanlar);
    EXPECT_EQ(okul().siniflar, once.siniflar);
    EXPECT_TRUE(alanCipi(QStringLiteral("EE")));
}

}  // namespace

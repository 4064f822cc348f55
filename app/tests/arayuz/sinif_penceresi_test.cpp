/*
 * Works the dialog that adds or edits a class and checks what reaches the school when it is saved,
 * cancelled or used to delete the class. A test fills `okul`, opens the dialog with ac(), giving
 * an id to edit a class and none to add one, uses its controls by object name and then saves,
 * deletes or cancels. The dialog works on a draft: the school must equal its earlier copy until
 * the save, and one geriAl() must take a whole save or delete back. Closed hours are followed from
 * the grid through the school's record to the engine's data.
 */
#include "ekranlar/siniflar/sinif_penceresi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "bilesenler/cip.h"
#include "bilesenler/kapali_izgara.h"
#include "sinif_yardimci.h"
#include "veri/anahtarlar.h"
#include "veri/motor_verisi.h"
#include "veri/ornek_okul.h"

namespace {

// The helpers search the dialog in `pencere`, so they work only after ac() has opened one. The two
// that return a widget give null when no child has the name.
class SinifPenceresiTesti : public KayitPenceresiTesti<SinifPenceresi, Sinif, &Okul::sinif> {
protected:
    QLineEdit* adAlani() const { return pencere->findChild<QLineEdit*>(QStringLiteral("sinifAdi")); }
    // Day and hour both count from 0: hucre(4, 7) is Friday's eighth hour.
    QWidget* hucre(int gun, int saat) const {
        return pencere->findChild<QWidget*>(QStringLiteral("kapaliHucre-%1-%2").arg(gun).arg(saat));
    }
    bool basligiVar(const QString& baslik) const { return metniOlan<QLabel>(pencere, baslik) != nullptr; }
};

TEST_F(SinifPenceresiTesti, YeniSinifAdYazilincaKaydedilirVeTekAdimdaGeriAlinir) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
    ac();
    EXPECT_TRUE(basligiVar(QStringLiteral("Sınıf ekle")));
    EXPECT_EQ(pencere->duzenlenen().duzey, 9);
    // The id is given when the dialog opens, not when it saves; the stored class must carry the
    // same one.
    EXPECT_TRUE(pencere->duzenlenen().id.startsWith(u's'));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    EXPECT_TRUE(adAlani()->hasFocus());
    // Spaces alone are no name, so saving stays disabled.
    QTest::keyClicks(adAlani(), QStringLiteral("   "));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    adAlani()->clear();
    // The spaces around the name must be gone from the saved class.
    QTest::keyClicks(adAlani(), QStringLiteral(" 10-C "));
    auto* duzey = pencere->findChild<BolumluDugme*>(QStringLiteral("sinifDuzeyi"));
    // Parts count from 0, and bolum(1) stands for level 10, one after the 9 the dialog opened
    // with.
    QTest::mouseClick(duzey->bolum(1), Qt::LeftButton);
    // Read before the save, which closes the dialog.
    const QString id = pencere->duzenlenen().id;
    kaydet();

    EXPECT_FALSE(acikMi(pencere));
    ASSERT_EQ(okul.siniflar.size(), 2);
    EXPECT_EQ(okul.siniflar[1].id, id);
    EXPECT_EQ(okul.siniflar[1].ad, QStringLiteral("10-C"));
    EXPECT_EQ(okul.siniflar[1].duzey, 10);
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.siniflar.size(), 1);
    // Nothing is left to undo, so name, level and the new record went in as one step.
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(SinifPenceresiTesti, IzgaraDegisiklikleriKaydedinceTekAdimVeMotoraKapaliSaatOlarakGider) {
    // Eight hours a day fix the engine's slot numbers expected below.
    okul.gunSayisi = 5;
    okul.saatSayisi = 8;
    okul.siniflar << sinif(QStringLiteral("s0"), QStringLiteral("9-B"))
                  << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
    // A full copy, compared with the school before the save and after the undo.
    const Okul once = okul;
    ac(QStringLiteral("s1"));
    EXPECT_TRUE(basligiVar(QStringLiteral("9-A sınıfı")));
    // The hour heading closes hour 8 on all five days. Friday still has open hours, so its heading
    // first closes the whole day; the second click opens it, hour 8 included, and the last click
    // closes that hour again. Left closed are Monday's hour 1 and hour 8 on each day, six cells.
    tikla(QStringLiteral("kapaliHucre-0-0"));  // Monday, hour 1
    tikla(QStringLiteral("saatBasligi-7"));    // hour 8, every day
    tikla(QStringLiteral("gunBasligi-4"));     // all of Friday
    tikla(QStringLiteral("gunBasligi-4"));     // and open again
    tikla(QStringLiteral("kapaliHucre-4-7"));  // Friday's hour 8 back closed
    EXPECT_EQ(okul, once) << "the school is untouched before saving";
    kaydet();

    std::set<int> beklenen = {hucreKodu(0, 0), hucreKodu(4, 7)};
    // Adds hour 8 for Monday to Thursday; Friday's is in the set already.
    for (int gun = 0; gun < 4; ++gun) beklenen.insert(hucreKodu(gun, 7));
    ASSERT_EQ(okul.siniflar.size(), 2);
    EXPECT_EQ(okul.siniflar[1].id, QStringLiteral("s1")) << "replaced in place";
    EXPECT_EQ(okul.siniflar[1].kapali, beklenen);

    const auto veri = motorVerisi(okul);
    const auto& motorSinifi = veri.siniflar[1];
    ASSERT_EQ(motorSinifi.id, "s1");
    // The engine counts hours through the week as day * 8 + hour, so Friday's hour 8 is 4 * 8 + 7
    // = 39.
    std::vector<int> slotlar = {0 * 8 + 0, 0 * 8 + 7, 1 * 8 + 7, 2 * 8 + 7, 3 * 8 + 7, 4 * 8 + 7};
    std::vector<int> gelen = motorSinifi.kapali;
    // Only the set of slots matters here, not the order the engine's list has them in.
    std::sort(gelen.begin(), gelen.end());
    EXPECT_EQ(gelen, slotlar);

    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.siniflar, once.siniflar);
    EXPECT_FALSE(durum->geriAlinabilir());
}

// Enter on an hour of the grid saves the dialog and closes no hour.
TEST_F(SinifPenceresiTesti, IzgaradaEnterKaydederSaatDegistirmez) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
    ac(QStringLiteral("s1"));
    adAlani()->setFocus(Qt::TabFocusReason);
    // Focus that comes by Tab selects the whole name, and typing would replace it; End drops the
    // selection, so the 1 is added to 9-A.
    QTest::keyClick(adAlani(), Qt::Key_End);
    // The changed name tells a save from a mere close at the end.
    QTest::keyClicks(adAlani(), QStringLiteral("1"));
    // The limit of 40 keeps a Tab that never reaches the grid from looping for ever; the check
    // after the loop then fails.
    for (int i = 0; i < 40 && QApplication::focusWidget() != hucre(0, 0); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), hucre(0, 0));
    QTest::keyClick(hucre(0, 0), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), hucre(0, 1));
    // Qt gives the keypad's Enter a key code of its own, apart from Key_Return on the main keys.
    QTest::keyClick(hucre(0, 1), Qt::Key_Enter, Qt::KeypadModifier);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    EXPECT_EQ(okul.sinif(QStringLiteral("s1"))->ad, QStringLiteral("9-A1"));
    // Had the cell taken Enter as a press, hucreKodu(0, 1) would be here.
    EXPECT_TRUE(okul.sinif(QStringLiteral("s1"))->kapali.empty());
}

TEST_F(SinifPenceresiTesti, IsletmeGunuIzgaradaKilitlerVeKapaliSaatleriGeriGetirir) {
    Sinif s = sinif(QStringLiteral("s1"), QStringLiteral("12-A"), 12);
    // Wednesday's sixth hour is closed beforehand; locking the day must not lose it.
    s.kapali = {hucreKodu(2, 5)};
    okul.siniflar << s;
    ac(QStringLiteral("s1"));
    auto* carsamba = pencere->findChild<Cip*>(QStringLiteral("isletmeGunu-2"));
    ASSERT_NE(carsamba, nullptr);
    EXPECT_EQ(carsamba->text(), QStringLiteral("Çarşamba"));
    QTest::mouseClick(carsamba, Qt::LeftButton);
    bekle();
    // A locked day shows one box in place of its hour cells.
    EXPECT_TRUE(pencere->findChild<QWidget*>(QStringLiteral("kilitKutusu-2"))->isVisible());
    EXPECT_FALSE(hucre(2, 5)->isVisible());
    QTest::mouseClick(carsamba, Qt::LeftButton);
    bekle();
    EXPECT_FALSE(pencere->findChild<QWidget*>(QStringLiteral("kilitKutusu-2"))->isVisible());
    EXPECT_TRUE(hucre(2, 5)->isVisible());
    // The cell was only hidden while the day was locked, so its closed mark comes back with it.
    EXPECT_TRUE(hucre(2, 5)->property("kapali").toBool());
    // The third click locks the day again, so the save happens while the closed hour is out of
    // sight; both must be stored.
    QTest::mouseClick(carsamba, Qt::LeftButton);
    kaydet();
    EXPECT_EQ(okul.siniflar[0].isletmeGunleri, std::set<int>{2});
    EXPECT_EQ(okul.siniflar[0].kapali, std::set<int>{hucreKodu(2, 5)});
}

TEST_F(SinifPenceresiTesti, IzgaraninSonSatiriKesilmez) {
    gezgin.resize(1100, 900);
    okul = ornekOkul(*ornekProfili("mtal-buyuk"));
    // The assignment above replaces the whole school, its id included, so an id is set before the
    // dialog opens.
    okul.id = QStringLiteral("okul_test");
    // A locked day puts its box into the grid too, and the last row must still fit.
    okul.siniflar.last().isletmeGunleri = {2};
    ac(okul.siniflar.last().id);
    auto* kaydirma = pencere->findChild<QScrollArea*>(QStringLiteral("kapaliIzgaraKaydirma"));
    QWidget* son = hucre(okul.gunSayisi - 1, okul.saatSayisi - 1);
    // The lower edge of the last cell, in the scroll area's coordinates: at most its height, so
    // the row is in view without scrolling.
    EXPECT_LE(son->mapTo(kaydirma, QPoint(0, son->height())).y(), kaydirma->height());
}

TEST_F(SinifPenceresiTesti, HaftaDisindakiIsletmeGunuVeOlmayanAlanKorunur) {
    okul.gunSayisi = 5;
    okul.alanlar << Alan{QStringLiteral("BT"), QStringLiteral("Bilişim Teknolojileri")}
                 << Alan{QStringLiteral("EE"), QStringLiteral("Elektrik-Elektronik")};
    Sinif s = sinif(QStringLiteral("s1"), QStringLiteral("11-A"), 11);
    // A five-day week has days 0 to 4, so day 5 gets no chip; the area below is likewise missing
    // from the school's list.
    s.isletmeGunleri = {5};
    s.alan = QStringLiteral("SILINMIS");
    okul.siniflar << s;
    ac(QStringLiteral("s1"));
    EXPECT_EQ(pencere->findChild<Cip*>(QStringLiteral("isletmeGunu-5")), nullptr);
    EXPECT_NE(pencere->findChild<Cip*>(QStringLiteral("isletmeGunu-4")), nullptr);
    auto* alan = pencere->findChild<QComboBox*>(QStringLiteral("sinifAlani"));
    ASSERT_NE(alan, nullptr);
    EXPECT_EQ(alan->currentText(), QStringLiteral("Alan yok"));
    // The entry for no area and the two areas of the school; the unknown one is not offered.
    EXPECT_EQ(alan->count(), 3);
    // Saved untouched: the combo box reads "Alan yok", yet values the dialog cannot show must be
    // kept, not cleared.
    kaydet();
    EXPECT_EQ(okul.siniflar[0].isletmeGunleri, std::set<int>{5});
    EXPECT_EQ(okul.siniflar[0].alan, QStringLiteral("SILINMIS"));

    ac(QStringLiteral("s1"));
    // Each ac() opens another dialog, so the combo box has to be looked up anew.
    alan = pencere->findChild<QComboBox*>(QStringLiteral("sinifAlani"));
    // Index 0 is "Alan yok" and the areas follow in the school's order, which makes 2 EE.
    alan->setCurrentIndex(2);
    kaydet();
    EXPECT_EQ(okul.siniflar[0].alan, QStringLiteral("EE"));
    ac(QStringLiteral("s1"));
    alan = pencere->findChild<QComboBox*>(QStringLiteral("sinifAlani"));
    EXPECT_EQ(alan->currentText(), QStringLiteral("Elektrik-Elektronik"));
    // Picking "Alan yok" by hand does clear the area, unlike leaving it as it was shown.
    alan->setCurrentIndex(0);
    kaydet();
    EXPECT_EQ(okul.siniflar[0].alan, std::nullopt);
}

TEST_F(SinifPenceresiTesti, AlaniOlmayanOkuldaAlanSatiriYok) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
    ac(QStringLiteral("s1"));
    EXPECT_EQ(pencere->findChild<QComboBox*>(QStringLiteral("sinifAlani")), nullptr);
    EXPECT_EQ(pencere->findChild<QPushButton*>(QStringLiteral("sinifiSil"))->text(),
              QStringLiteral("Sınıfı sil"));
}

TEST_F(SinifPenceresiTesti, SilmekYalnizcaOnaDaitDersleriGoturur) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"))
                  << sinif(QStringLiteral("s2"), QStringLiteral("9-B"));
    // mat and fiz belong to s1 alone and go with it, which is the 2 in the question. bed is shared
    // and only loses s1; kim has nothing to do with it.
    okul.dersler << ders(QStringLiteral("mat"), {QStringLiteral("s1")}, 6)
                 << ders(QStringLiteral("bed"), {QStringLiteral("s1"), QStringLiteral("s2")}, 2)
                 << ders(QStringLiteral("fiz"), {QStringLiteral("s1")}, 2)
                 << ders(QStringLiteral("kim"), {QStringLiteral("s2")}, 2);
    const Okul once = okul;
    // Sets the answer the confirmation gets, here a refusal; the questions asked are gathered in
    // `sorulanlar`.
    onaylari(false);
    ac(QStringLiteral("s1"));
    tikla(QStringLiteral("sinifiSil"));
    ASSERT_EQ(sorulanlar.size(), 1);
    EXPECT_EQ(sorulanlar[0].baslik, QStringLiteral("Sınıf silinsin mi?"));
    EXPECT_EQ(sorulanlar[0].metin,
              QStringLiteral("\"9-A\" sınıfı ve yalnızca bu sınıfa ait 2 ders silinecek."));
    EXPECT_EQ(sorulanlar[0].secenekler.evet, QStringLiteral("Sil"));
    EXPECT_TRUE(sorulanlar[0].secenekler.tehlikeli);
    EXPECT_TRUE(acikMi(pencere)) << "a refused delete keeps the dialog";
    EXPECT_EQ(okul, once);

    onaylari(true);
    // The same dialog is still open after the refusal, so the second try needs no new ac().
    tikla(QStringLiteral("sinifiSil"));
    EXPECT_FALSE(acikMi(pencere));
    ASSERT_EQ(okul.siniflar.size(), 1);
    EXPECT_EQ(okul.siniflar[0].id, QStringLiteral("s2"));
    QStringList kalan;
    for (const Ders& d : okul.dersler) kalan << d.id;
    EXPECT_EQ(kalan, (QStringList{QStringLiteral("bed"), QStringLiteral("kim")}));
    EXPECT_EQ(okul.ders(QStringLiteral("bed"))->siniflar, QStringList{QStringLiteral("s2")});
    // One undo has to bring back the class, its two lessons and s1 in the shared lesson.
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.siniflar, once.siniflar);
    EXPECT_EQ(okul.dersler, once.dersler);
}

TEST_F(SinifPenceresiTesti, DerssizSinifinSilmeSorusundaDersYok) {
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
    // The lesson lists s2 as well, so it would not go with s1, and the question leaves lessons out
    // instead of naming a count of 0.
    okul.dersler << ders(QStringLiteral("bed"), {QStringLiteral("s2"), QStringLiteral("s1")}, 2);
    onaylari(false);
    ac(QStringLiteral("s1"));
    tikla(QStringLiteral("sinifiSil"));
    ASSERT_EQ(sorulanlar.size(), 1);
    EXPECT_EQ(sorulanlar[0].metin, QStringLiteral("\"9-A\" sınıfı silinecek."));
}

TEST_F(SinifPenceresiTesti, KapatmakOkuluOlduguGibiBirakir) {
    okul.alanlar << Alan{QStringLiteral("BT"), QStringLiteral("Bilişim Teknolojileri")};
    okul.siniflar << sinif(QStringLiteral("s1"), QStringLiteral("9-A"));
    const Okul once = okul;
    ac(QStringLiteral("s1"));
    // Name, level, area, work day and closed hours are each changed once, so a control that wrote
    // straight into the school would show in the comparison.
    adAlani()->setText(QStringLiteral("Başka"));
    QTest::mouseClick(pencere->findChild<BolumluDugme*>(QStringLiteral("sinifDuzeyi"))->bolum(3),
                      Qt::LeftButton);
    pencere->findChild<QComboBox*>(QStringLiteral("sinifAlani"))->setCurrentIndex(1);
    QTest::mouseClick(pencere->findChild<Cip*>(QStringLiteral("isletmeGunu-1")), Qt::LeftButton);
    tikla(QStringLiteral("saatBasligi-0"));
    QTest::mouseClick(pencere->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    EXPECT_EQ(okul, once);
    // An equal school alone would not rule out a write that was taken back; there must be no undo
    // step either.
    EXPECT_FALSE(durum->geriAlinabilir());
}

}  // namespace

/*
 * Drives the bell-schedule card through its widgets and checks both the school it writes and the
 * lesson times it shows. Each test opens a school with zilIle or ac, then clicks, picks or types
 * into widgets found by object name. Results are read back from okul(), from the label lists and
 * from the undo state in durum(). Names start with zil- for the main schedule's fields and cuma-
 * for Friday's minutes, and a long break's fields also carry its position, so they change when the
 * break moves. Clock times are held as minutes since midnight: 480 is 08:00.
 */
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include "bilesenler/acilir_liste.h"
#include "bilesenler/cip.h"
#include "genel_sayfasi_yardimci.h"
#include "pencere_olcusu.h"
#include "tema/stil_sayfasi.h"

namespace {

class ZilKartiTesti : public GenelSayfaTesti {
protected:
    // A school of eight lessons a day whose bell schedule is `zil`.
    void zilIle(const ZilAyari& zil, int gunSayisi = 5, int saatSayisi = 8) {
        Okul o;
        o.gunSayisi = gunSayisi;
        o.saatSayisi = saatSayisi;
        o.zil = zil;
        ac(o);
    }

    // Dereferences the optional, so it may be called only while the schedule is switched on; after
    // switching it off, test okul().zil itself.
    const ZilAyari& zil() const { return *okul().zil; }
};

// The fields do not exist until the switch is first used, so the lookup before the click gives
// null. Lessons of 40 minutes with breaks of 10 start 50 minutes apart: the eighth begins 7 × 50 =
// 350 minutes after 08:30, at 14:20.
TEST_F(ZilKartiTesti, AcilincaVarsayilanSaatlerGorunur) {
    ac(Okul{});
    EXPECT_FALSE(ogesi(QStringLiteral("zilAlanlari")));
    tikla(QStringLiteral("zilAnahtari"));
    ASSERT_TRUE(okul().zil);
    EXPECT_EQ(zil(), ZilAyari{});
    const QStringList saatler = etiketler(QStringLiteral("zilSaatleri"));
    ASSERT_EQ(saatler.size(), 8);
    EXPECT_EQ(saatler[0], QStringLiteral("1. ders 08:30–09:10"));
    EXPECT_EQ(saatler[1], QStringLiteral("2. ders 09:20–10:00"));
    EXPECT_EQ(saatler[7], QStringLiteral("8. ders 14:20–15:00"));
    EXPECT_TRUE(ogesi(QStringLiteral("zilAlanlari"))->isVisible());
}

// Switching off drops the stored schedule, so switching on again starts from the defaults and not
// from the earlier values. Those come back only through undo.
TEST_F(ZilKartiTesti, KapatipAcmakVarsayilanlariVerirGeriAlmaEskisiniGetirir) {
    ZilAyari eski;
    eski.ilkDers = 480;
    eski.uzunTeneffus.ekle(3, 25);
    eski.cuma = ZilAyari{};
    zilIle(eski);
    tikla(QStringLiteral("zilAnahtari"));
    EXPECT_FALSE(okul().zil);
    // Once built, the time list is hidden when the schedule goes off, so the lookup still finds it
    // here.
    EXPECT_FALSE(ogesi(QStringLiteral("zilSaatleri"))->isVisible());
    tikla(QStringLiteral("zilAnahtari"));
    EXPECT_EQ(zil(), ZilAyari{});
    // Two clicks made two steps: the first undo takes back switching on, the second takes back
    // switching off and restores the long break and the Friday schedule with it.
    ASSERT_TRUE(durum().geriAl());
    ASSERT_TRUE(durum().geriAl());
    bekle();
    EXPECT_EQ(zil(), eski);
    EXPECT_EQ(ogesi<QComboBox>(QStringLiteral("zil-ilkDers"))->currentText(), QStringLiteral("08:00"));
}

// A combo box normally changes its entry when the wheel turns over it, which would alter the
// schedule while someone scrolls the page. The unchanged counter shows that no undo step was made
// either.
TEST_F(ZilKartiTesti, TekerlekListeyiDegistirmezSayfayaBirakir) {
    zilIle(ZilAyari{});
    auto* liste = ogesi<QComboBox>(QStringLiteral("zil-ilkDers"));
    const int adim = durum().degisiklikSayaci();
    const QPoint orta = liste->rect().center();
    // An angle delta of -120 is one notch of a usual wheel, turned towards the user. The event is
    // sent straight to the list, so the result does not depend on where the real pointer is.
    QWheelEvent tekerlek(orta, liste->mapToGlobal(orta), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(liste, &tekerlek);
    bekle();
    EXPECT_FALSE(tekerlek.isAccepted()) << "left to the page, which scrolls";
    EXPECT_EQ(liste->currentText(), QStringLiteral("08:30"));
    EXPECT_EQ(durum().degisiklikSayaci(), adim);
}

// A long break or lunch replaces the ordinary break at its position. Lesson 2 ends at 10:00 and 20
// minutes later lesson 3 starts at 10:20; lesson 4 ends at 11:50 and the 45 minutes of lunch put
// lesson 5 at 12:35. Position 8 is not offered, since no lesson follows the eighth.
TEST_F(ZilKartiTesti, OgleDorttenUzunTeneffusIkidenSonraSaatleriKaydirir) {
    zilIle(ZilAyari{});
    sec(QStringLiteral("zil-ogleSonra"), QStringLiteral("4. dersten sonra"));
    EXPECT_EQ(zil().ogleSonra, 4);
    ASSERT_TRUE(dakika(QStringLiteral("zil-ogle")));
    tikla(QStringLiteral("zil-uzunEkle"));
    ASSERT_EQ(zil().uzunTeneffus, (SiraliHarita<int, int>{{2, 20}}));
    EXPECT_EQ(etiketler(QStringLiteral("zilSaatleri")),
              (QStringList{QStringLiteral("1. ders 08:30–09:10"), QStringLiteral("2. ders 09:20–10:00"),
                           QStringLiteral("3. ders 10:20–11:00"), QStringLiteral("4. ders 11:10–11:50"),
                           QStringLiteral("5. ders 12:35–13:15"), QStringLiteral("6. ders 13:25–14:05"),
                           QStringLiteral("7. ders 14:15–14:55"), QStringLiteral("8. ders 15:05–15:45")}));
    // A taken position is offered to no other break.
    EXPECT_EQ(secenekler(ogesi<QComboBox>(QStringLiteral("zil-ogleSonra"))),
              (QStringList{QStringLiteral("Yok"), QStringLiteral("1. dersten sonra"),
                           QStringLiteral("3. dersten sonra"), QStringLiteral("4. dersten sonra"),
                           QStringLiteral("5. dersten sonra"), QStringLiteral("6. dersten sonra"),
                           QStringLiteral("7. dersten sonra")}));
    // Each list keeps its own position, or it could not show its current choice: this one has 2
    // but lacks 4, and the lunch list has 4 but lacks 2.
    EXPECT_EQ(secenekler(ogesi<QComboBox>(QStringLiteral("zil-uzunYer-2"))),
              (QStringList{QStringLiteral("1. dersten sonra"), QStringLiteral("2. dersten sonra"),
                           QStringLiteral("3. dersten sonra"), QStringLiteral("5. dersten sonra"),
                           QStringLiteral("6. dersten sonra"), QStringLiteral("7. dersten sonra")}));
}

TEST_F(ZilKartiTesti, DakikaAlaniAraliginDisindaHataGosterirVeSaklamaz) {
    zilIle(ZilAyari{});
    DakikaAlani* sure = dakika(QStringLiteral("zil-sure"));
    // While 50 is being typed the field passes through 5, which lies below 20. The error shows at
    // once, but the stored 40 and the lesson times stay until the text is a valid number.
    dakikaYaz(QStringLiteral("zil-sure"), QStringLiteral("5"));
    EXPECT_EQ(sure->hata(), QStringLiteral("20–90 dk"));
    EXPECT_TRUE(sure->findChild<QLabel*>(QStringLiteral("dakikaHatasi"))->isVisible());
    EXPECT_EQ(zil().dersSuresi, 40);
    EXPECT_EQ(etiketler(QStringLiteral("zilSaatleri"))[0], QStringLiteral("1. ders 08:30–09:10"));

    // This key is added to the 5 already there, giving 50, so lesson 1 now ends at 09:20.
    tuslaYaz(sure->yazi(), QStringLiteral("0"));
    bekle();
    EXPECT_EQ(sure->hata(), std::nullopt);
    EXPECT_EQ(zil().dersSuresi, 50);
    EXPECT_EQ(etiketler(QStringLiteral("zilSaatleri"))[0], QStringLiteral("1. ders 08:30–09:20"));
    // Storing the value refreshes the card in the middle of typing; if that took the focus away,
    // the next key would be lost to the field.
    EXPECT_TRUE(sure->yazi()->hasFocus());

    // An empty field counts as out of range, not as zero or as a return to the default, so the
    // last valid value of 50 stays stored.
    dakikaYaz(QStringLiteral("zil-sure"), QString());
    EXPECT_EQ(sure->hata(), QStringLiteral("20–90 dk"));
    EXPECT_EQ(zil().dersSuresi, 50);

    // The typing was one step; its undo puts the old value into the field and clears the error.
    ASSERT_TRUE(durum().geriAl());
    bekle();
    EXPECT_EQ(zil().dersSuresi, 40);
    EXPECT_EQ(sure->yazi()->text(), QStringLiteral("40"));
    EXPECT_EQ(sure->hata(), std::nullopt);
    EXPECT_FALSE(durum().geriAlinabilir());
}

TEST_F(ZilKartiTesti, DakikaAlaniDorduncuRakamiVeHarfiAlmaz) {
    zilIle(ZilAyari{});
    // Pairs of typed keys and the text expected afterwards, each starting from 10. With "1a2" the
    // 1 gives 101, the letter is dropped and the 2 would be a fourth digit, so 101 remains.
    const std::pair<const char*, const char*> ornekler[] = {
        {"5", "105"}, {"55", "105"}, {"a", "10"}, {"-", "10"}, {" ", "10"}, {"ş", "10"}, {"1a2", "101"},
    };
    QLineEdit* yazi = dakika(QStringLiteral("zil-teneffus"))->yazi();
    for (const auto& [yazilan, gorunen] : ornekler) {
        dakikaYaz(QStringLiteral("zil-teneffus"), QStringLiteral("10"));
        tuslaYaz(yazi, QString::fromUtf8(yazilan));
        bekle();
        EXPECT_EQ(yazi->text(), QString::fromUtf8(gorunen)) << yazilan;
    }
}

// With no lunch in the main schedule, Friday's starts with one after lesson 4. That lesson ends at
// 11:40, and 75 minutes later lesson 5 begins at 12:55 instead of 11:50. The text from
// cumaSaatleriYazisi names lessons 5 to 8 only, as the first four keep the main times.
TEST_F(ZilKartiTesti, CumaAyriDuzenlenirVeCumaSaatleriYazisindaGorunur) {
    zilIle(ZilAyari{});
    tikla(QStringLiteral("cumaAnahtari"));
    ASSERT_TRUE(zil().cuma);
    EXPECT_EQ(zil().cuma->ogleSonra, 4);
    EXPECT_EQ(zil().cuma->ogleSuresi, 75);
    // Friday's schedule has the same type as the main one, so it could hold a Friday of its own;
    // it must stay one level deep.
    EXPECT_FALSE(zil().cuma->cuma);
    const QStringList cuma = etiketler(QStringLiteral("cumaSaatleri"));
    ASSERT_EQ(cuma.size(), 8);
    EXPECT_EQ(cuma[4], QStringLiteral("5. ders 12:55–13:35"));
    EXPECT_EQ(etiketler(QStringLiteral("zilSaatleri"))[4], QStringLiteral("5. ders 11:50–12:30"));
    EXPECT_EQ(okul().cumaSaatleriYazisi(),
              QStringLiteral(
                  "5. ders 12:55–13:35 · 6. ders 13:45–14:25 · 7. ders 14:35–15:15 · 8. ders 15:25–16:05"));

    // From here the two schedules are independent: shortening Friday's lessons to 35 minutes
    // leaves the main 40 alone, in the data and in the field.
    dakikaYaz(QStringLiteral("cuma-sure"), QStringLiteral("35"));
    EXPECT_EQ(zil().cuma->dersSuresi, 35);
    EXPECT_EQ(zil().dersSuresi, 40);
    EXPECT_EQ(dakika(QStringLiteral("zil-sure"))->yazi()->text(), QStringLiteral("40"));
    EXPECT_EQ(etiketler(QStringLiteral("cumaSaatleri"))[0], QStringLiteral("1. ders 08:30–09:05"));

    tikla(QStringLiteral("cumaAnahtari"));
    EXPECT_FALSE(zil().cuma);
    EXPECT_FALSE(ogesi(QStringLiteral("cumaAlanlari")));
    EXPECT_EQ(okul().cumaSaatleriYazisi(), std::nullopt);
}

// When the main schedule has a lunch, Friday takes over its position, here 5, and adds 30 minutes
// to its length: 45 becomes 75.
TEST_F(ZilKartiTesti, CumaOgleArasiAnaDuzendenOtuzDakikaUzunOlur) {
    ZilAyari ogleli;
    ogleli.ogleSonra = 5;
    ogleli.ogleSuresi = 45;
    zilIle(ogleli);
    tikla(QStringLiteral("cumaAnahtari"));
    EXPECT_EQ(zil().cuma->ogleSonra, 5);
    EXPECT_EQ(zil().cuma->ogleSuresi, 75);
}

TEST_F(ZilKartiTesti, CumaEtiketleriYalnizcaFarkliSaatlerdeBasariRengindedir) {
    zilIle(ZilAyari{});
    tikla(QStringLiteral("cumaAnahtari"));
    // A label without a colour of its own is drawn in the muted colour; a differing one in success.
    const QList<Etiket*> cuma = etiketOgeleri(QStringLiteral("cumaSaatleri"));
    ASSERT_EQ(cuma.size(), 8);
    // Looks for one pixel of the drawn label close to the success colour, since smoothed letter
    // edges blend with the background and few pixels match exactly. The differences of the three
    // channels are added: 7 in each gives 21 and counts, 8 in each gives 24 and does not.
    const auto renkli = [](Etiket* e) {
        const QColor basari = palet().basari;
        const QImage resim = e->grab().toImage();
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x) {
                const QColor c = resim.pixelColor(x, y);
                if (std::abs(c.red() - basari.red()) + std::abs(c.green() - basari.green()) +
                        std::abs(c.blue() - basari.blue()) <
                    24)
                    return true;
            }
        return false;
    };
    // Friday's lunch comes after lesson 4, so the labels from index 4 on differ from the main
    // times.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(renkli(cuma[i]), i >= 4) << i;
}

// Friday is the fifth day, so a week of four days has nothing to set there; the main fields stay
// visible.
TEST_F(ZilKartiTesti, DortGunlukOkuldaCumaBolumuYoktur) {
    zilIle(ZilAyari{}, 4);
    EXPECT_FALSE(ogesi(QStringLiteral("cumaBolumu"))->isVisible());
    EXPECT_TRUE(ogesi(QStringLiteral("zilAlanlari"))->isVisible());
}

TEST_F(ZilKartiTesti, UzunTeneffusEklenirTasinirVeKaldirilir) {
    zilIle(ZilAyari{});
    tikla(QStringLiteral("zil-uzunEkle"));
    ASSERT_EQ(zil().uzunTeneffus, (SiraliHarita<int, int>{{2, 20}}));
    dakikaYaz(QStringLiteral("zil-uzun-2"), QStringLiteral("30"));
    ASSERT_EQ(zil().uzunTeneffus, (SiraliHarita<int, int>{{2, 30}}));

    const int adim = durum().degisiklikSayaci();
    // The counter and not the map is compared, because storing the same position again would leave
    // equal data but add an empty undo step.
    sec(QStringLiteral("zil-uzunYer-2"), QStringLiteral("2. dersten sonra"));
    EXPECT_EQ(durum().degisiklikSayaci(), adim) << "its own position is no change";
    sec(QStringLiteral("zil-uzunYer-2"), QStringLiteral("5. dersten sonra"));
    EXPECT_EQ(zil().uzunTeneffus, (SiraliHarita<int, int>{{5, 30}}));
    // The object name follows the position, so after the move the old name finds nothing. A
    // pointer to the minute field has to be fetched again under the new name; the length of 30
    // moves along.
    EXPECT_FALSE(dakika(QStringLiteral("zil-uzun-2")));
    ASSERT_TRUE(dakika(QStringLiteral("zil-uzun-5")));
    EXPECT_EQ(dakika(QStringLiteral("zil-uzun-5"))->yazi()->text(), QStringLiteral("30"));

    tikla(QStringLiteral("zil-uzunEkle"));  // 2 is free again
    EXPECT_EQ(zil().uzunTeneffus, (SiraliHarita<int, int>{{5, 30}, {2, 20}}));
    // Rows stand in the order of their positions, whatever the order of the map.
    auto* satir2 = ogesi(QStringLiteral("zil-uzun-2-satiri"));
    auto* satir5 = ogesi(QStringLiteral("zil-uzun-5-satiri"));
    EXPECT_LT(satir2->y(), satir5->y());

    tikla(QStringLiteral("zil-uzunSil-5"));
    EXPECT_EQ(zil().uzunTeneffus, (SiraliHarita<int, int>{{2, 20}}));
}

// Six lessons leave the positions 1 to 5. Lunch holds 3 and the breaks hold 1, 2 and 4, so the new
// break goes to 5 instead of the usual 2, and with nothing left the button is disabled.
TEST_F(ZilKartiTesti, DoluKonumlardaUzunTeneffusEklenemez) {
    ZilAyari dolu;
    dolu.ogleSonra = 3;
    dolu.uzunTeneffus = {{1, 15}, {2, 15}, {4, 15}};
    zilIle(dolu, 5, 6);
    tikla(QStringLiteral("zil-uzunEkle"));
    EXPECT_EQ(zil().uzunTeneffus.anahtarlar(), (QList<int>{1, 2, 4, 5}));
    EXPECT_FALSE(ogesi<QPushButton>(QStringLiteral("zil-uzunEkle"))->isEnabled());
}

TEST_F(ZilKartiTesti, GununDisindakiOgleArasiKendiListesindeSondaGorunur) {
    ZilAyari gec;
    gec.ogleSonra = 7;
    gec.ilkDers = 512;  // not one of the five-minute steps
    zilIle(gec);
    EXPECT_EQ(ogesi<QComboBox>(QStringLiteral("zil-ogleSonra"))->currentText(),
              QStringLiteral("7. dersten sonra"));
    // Six lessons allow lunch after 1 to 5, but the stored 7 is kept. The list adds it as a last
    // entry, so that it shows the real value and the day can be lengthened again without loss.
    ogesi<BolumluDugme>(QStringLiteral("saatSayisi"))->bolum(1)->click();  // 6 lessons
    bekle();
    auto* ogle = ogesi<QComboBox>(QStringLiteral("zil-ogleSonra"));
    EXPECT_EQ(secenekler(ogle).last(), QStringLiteral("7. dersten sonra"));
    EXPECT_EQ(secenekler(ogle).size(), 7);  // "Yok", 1 to 5, then 7
    EXPECT_EQ(ogle->currentText(), QStringLiteral("7. dersten sonra"));
    EXPECT_EQ(zil().ogleSonra, 7);

    // 512 minutes is 08:32, which the list does not hold, so it shows 07:00 while the lesson times
    // still follow the stored value.
    EXPECT_EQ(ogesi<QComboBox>(QStringLiteral("zil-ilkDers"))->currentText(), QStringLiteral("07:00"));
    EXPECT_EQ(etiketler(QStringLiteral("zilSaatleri"))[0], QStringLiteral("1. ders 08:32–09:12"));
    const int adim = durum().degisiklikSayaci();
    // The list already shows 07:00, so the pick has to be stored although the visible entry does
    // not change.
    sec(QStringLiteral("zil-ilkDers"), QStringLiteral("07:00"));
    EXPECT_EQ(durum().degisiklikSayaci(), adim + 1);
    EXPECT_EQ(zil().ilkDers, 420);
    // Picking the same lunch position again does count as a step, unlike the long-break list,
    // where a break's own position changes nothing.
    sec(QStringLiteral("zil-ogleSonra"), QStringLiteral("7. dersten sonra"));
    EXPECT_EQ(durum().degisiklikSayaci(), adim + 2) << "every choice of the lunch list is a change";
}

// The schedule switched on from the keyboard: Tab goes through its fields as they stand in their row.
TEST_F(ZilKartiTesti, AcilanZilAlanlarinaSekmeOkumaSirasiylaUlasir) {
    // Qt's tab order follows the order in which widgets are made unless it is set. These fields
    // are made only when the switch is turned on, after the rest of the page, so their place in
    // the order needs a check of its own.
    ac(Okul{});
    auto* anahtar = ogesi(QStringLiteral("zilAnahtari"));
    anahtar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(anahtar, Qt::Key_Space);
    bekle();
    ASSERT_TRUE(okul().zil);
    // Looked up after the key press, since the fields do not exist before it.
    const QList<QWidget*> beklenen = {
        ogesi(QStringLiteral("zil-ilkDers")), dakika(QStringLiteral("zil-sure"))->yazi(),
        dakika(QStringLiteral("zil-teneffus"))->yazi(), ogesi(QStringLiteral("zil-ogleSonra"))};
    for (QWidget* w : beklenen) {
        ASSERT_NE(w, nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bekle();
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
}

}  // namespace

// At the window's usual size the lunch and long-break lists show their whole entry.
TEST_F(ZilKartiTesti, OgleVeUzunTeneffusListeleriMetniKesmez) {
    const PencereOlcusu olcu = pencereOlcusu(std::nullopt);
    // The window gets its usual size before the school is opened, as the width of the lists
    // depends on it.
    gezgin.resize(olcu.cerceve.size().toSize());
    ZilAyari zil;
    zil.ogleSonra = 5;
    zil.uzunTeneffus.ekle(2, 20);
    zilIle(zil);
    for (const char* ad : {"zil-ogleSonra", "zil-uzunYer-2"}) {
        auto* liste = ogesi<AcilirListe>(QString::fromLatin1(ad));
        ASSERT_NE(liste, nullptr) << ad;
        // The visible text differs from the entry as soon as it is shortened to fit, so equality
        // means that nothing is cut.
        EXPECT_EQ(liste->gorunenMetin(), liste->currentText()) << ad;
    }
}

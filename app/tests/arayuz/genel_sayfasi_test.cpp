/*
 * Drives the general page through its real widgets and checks three things after an edit: what the
 * school holds, what the fields show and how many undo steps were made. A test opens a school with
 * ac, edits it by keys, clicks or degistir, and then compares okul(), the state from durum() and
 * the widgets. Where an edit goes through the event loop, bekle() has to run before the results
 * are read.
 */
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "bilesenler/cip.h"
#include "bilesenler/tanitim.h"
#include "genel_sayfasi_yardimci.h"

namespace {

// The id doubles as the name, so a lesson can refer to the class by the same string.
Sinif sinif(const QString& id, std::optional<QString> alan = std::nullopt) {
    Sinif s;
    s.id = id;
    s.ad = id;
    s.duzey = 9;
    s.alan = std::move(alan);
    return s;
}

// The weekly hours of a lesson are the sum of its blocks: {2, 2, 1} is 5 hours, and an empty list
// is a lesson of no hours.
Ders ders(const QString& id, QList<int> bloklar, QStringList siniflar) {
    Ders d;
    d.id = id;
    d.ad = id;
    d.kisa = id;
    d.bloklar = std::move(bloklar);
    d.siniflar = std::move(siniflar);
    return d;
}

class GenelSayfasiTesti : public GenelSayfaTesti {
protected:
    // These look the widget up on each call instead of keeping a pointer, because a test may close
    // the page and open another one.
    QLineEdit* ad() const { return ogesi<QLineEdit>(QStringLiteral("okulAdi")); }
    QLineEdit* mudur() const { return ogesi<QLineEdit>(QStringLiteral("mudurAdi")); }
    BolumluDugme* gunler() const { return ogesi<BolumluDugme>(QStringLiteral("gunSayisi")); }
    BolumluDugme* saatler() const { return ogesi<BolumluDugme>(QStringLiteral("saatSayisi")); }

    // The key goes to the widget that has the focus, as a real press would, so a focused text
    // field receives it first; the screen gets it only when nothing is focused.
    void ctrlZ() {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ekran, Qt::Key_Z,
                        Qt::ControlModifier);
        bekle();
    }
};

TEST_F(GenelSayfasiTesti, AdYazmakOdagiKorurTekGeriAlAdimidirVeCtrlZEskiAdiGetirir) {
    Okul o;
    o.ad = QStringLiteral("Gazi Lisesi");
    ac(o);
    ad()->setFocus();
    // The cursor stands right after "Gazi", so the four typed characters land in the middle and
    // must leave it at 4 + 4 = 8.
    ad()->setCursorPosition(4);
    tuslaYaz(ad(), QStringLiteral(" Fen"));
    bekle();
    EXPECT_EQ(okul().ad, QStringLiteral("Gazi Fen Lisesi"));
    EXPECT_TRUE(ad()->hasFocus());
    EXPECT_EQ(ad()->cursorPosition(), 8);

    ctrlZ();
    EXPECT_EQ(okul().ad, QStringLiteral("Gazi Lisesi"));
    EXPECT_EQ(ad()->text(), QStringLiteral("Gazi Lisesi"));
    EXPECT_FALSE(durum().geriAlinabilir()) << "the whole run of typing is one undo step";
}

TEST_F(GenelSayfasiTesti, BaskaYerdenDegisiklikYazilanAlaniBozmaz) {
    ac(Okul{});
    ad()->setFocus();
    tuslaYaz(ad(), QStringLiteral("Lise"));
    // Setting the text of a line edit moves its cursor to the end, so a cursor still at 2 shows
    // that the field was not rewritten.
    ad()->setCursorPosition(2);
    degistir([](Okul& o) { o.siniflar << sinif(QStringLiteral("9-A")); });
    EXPECT_TRUE(ad()->hasFocus());
    EXPECT_EQ(ad()->text(), QStringLiteral("Lise"));
    EXPECT_EQ(ad()->cursorPosition(), 2);
    // The new count proves that the page did refresh, so the field was left alone during a real
    // update.
    EXPECT_EQ(etiketler(QStringLiteral("sayilar")).value(0), QStringLiteral("1 sınıf"));
}

TEST_F(GenelSayfasiTesti, MudurAdiKirpilarakSaklanirAlandakiBoslukKalir) {
    ac(Okul{});
    mudur()->setFocus();
    tuslaYaz(mudur(), QStringLiteral("Ayşe "));
    bekle();
    EXPECT_EQ(okul().mudur, QStringLiteral("Ayşe"));
    // If the field were trimmed along with the stored name, the next letters would give
    // "AyşeKaya".
    EXPECT_EQ(mudur()->text(), QStringLiteral("Ayşe "));
    tuslaYaz(mudur(), QStringLiteral("Kaya"));
    bekle();
    EXPECT_EQ(okul().mudur, QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(mudur()->text(), QStringLiteral("Ayşe Kaya"));

    // One undo empties the field, so both runs of typing form a single step despite the wait
    // between them.
    ASSERT_TRUE(durum().geriAl());
    bekle();
    EXPECT_EQ(mudur()->text(), QString());
}

TEST_F(GenelSayfasiTesti, GunVeSaatDugmeleriYalnizcaKendiSayisiniYazar) {
    struct Durum {
        const char* dugme;
        // Segments count from zero and the values from 5: segment 1 is 6 days, segment 5 is 10
        // hours, segment 0 is 5 hours.
        int sira;
        std::function<int(const Okul&)> oku;
        int beklenen;
    };
    const Durum durumlar[] = {
        {"gunSayisi", 1, [](const Okul& o) { return o.gunSayisi; }, 6},
        {"saatSayisi", 5, [](const Okul& o) { return o.saatSayisi; }, 10},
        {"saatSayisi", 0, [](const Okul& o) { return o.saatSayisi; }, 5},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dugme);
        Okul o;
        o.siniflar << sinif(QStringLiteral("9-A"));
        // A closed hour is day * 16 + hour, both from zero: 5 * 16 + 1 = 81 and 0 * 16 + 7 = 7.
        // With 5 hours a day, hour 7 lies outside the day and must still be kept.
        o.siniflar[0].kapali = {5 * 16 + 1, 7};  // a Saturday hour and the eighth lesson of Monday
        o.zil = ZilAyari{};
        ac(o);
        const Okul once = okul();
        const int adim = durum().degisiklikSayaci();
        auto* dugmeler = ogesi<BolumluDugme>(QString::fromLatin1(d.dugme));
        dugmeler->bolum(d.sira)->click();
        bekle();
        EXPECT_EQ(d.oku(okul()), d.beklenen);
        EXPECT_EQ(dugmeler->secili(), d.sira);
        EXPECT_EQ(durum().degisiklikSayaci(), adim + 1);

        Okul beklenen = once;  // nothing else changes, not even hours now past the week
        beklenen.gunSayisi = okul().gunSayisi;
        beklenen.saatSayisi = okul().saatSayisi;
        // The update stamp is taken from the result so that it cannot make the whole-school
        // comparison fail.
        beklenen.guncelleme = okul().guncelleme;
        EXPECT_EQ(okul(), beklenen);

        // This click must add no step, so the single undo below takes back the first click.
        dugmeler->bolum(d.sira)->click();  // the selected segment again
        bekle();
        EXPECT_EQ(durum().degisiklikSayaci(), adim + 1);
        ASSERT_TRUE(durum().geriAl());
        bekle();
        EXPECT_EQ(okul().gunSayisi, once.gunSayisi);
        EXPECT_EQ(okul().saatSayisi, once.saatSayisi);
        EXPECT_EQ(gunler()->secili(), once.gunSayisi - 5);
        EXPECT_EQ(saatler()->secili(), once.saatSayisi - 5);
        // The next case opens a page of its own, so this one is closed first.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(GenelSayfasiTesti, SaatDugmesiSigmayincaYanaKayar) {
    ac(Okul{});
    // The segmented button is the scroll area's own widget: its parent is the viewport, and the
    // viewport's parent is the area.
    auto* kaydirma = qobject_cast<QScrollArea*>(saatler()->parentWidget()->parentWidget());
    ASSERT_NE(kaydirma, nullptr);
    EXPECT_FALSE(kaydirma->horizontalScrollBar()->isVisible());
    const int genislik = saatler()->width();
    gezgin.resize(300, 700);
    bekle();
    ASSERT_LT(kaydirma->viewport()->width(), genislik);
    EXPECT_TRUE(kaydirma->horizontalScrollBar()->isVisible());
    EXPECT_EQ(saatler()->width(), genislik) << "the segments keep their size";
    EXPECT_GE(kaydirma->height(), saatler()->height() + kaydirma->horizontalScrollBar()->height());
    // The last segment is out of view in the narrow window, so it is scrolled in before the click.
    kaydirma->horizontalScrollBar()->setValue(kaydirma->horizontalScrollBar()->maximum());
    QTest::mouseClick(saatler()->bolum(5), Qt::LeftButton);
    bekle();
    EXPECT_EQ(okul().saatSayisi, 10);
}

TEST_F(GenelSayfasiTesti, GunDegisikligiKayitliProgramiEskitir) {
    ac(Okul{});
    // Read before the program is stored, so the program carries the signature of the school as it
    // stands and starts out current; only the change of days makes it stale.
    const QString imza = durum().imza();
    degistir([&imza](Okul& o) {
        o.program = KayitliProgram{};
        o.program->imza = imza;
    });
    ASSERT_FALSE(durum().programEski());
    gunler()->bolum(1)->click();
    bekle();
    EXPECT_TRUE(durum().programEski());
}

TEST_F(GenelSayfasiTesti, SayilarOrtakDersiHerSinifIcinSayar) {
    ac(Okul{});
    EXPECT_EQ(etiketler(QStringLiteral("sayilar")),
              (QStringList{QStringLiteral("0 sınıf"), QStringLiteral("0 öğretmen"), QStringLiteral("0 ders"),
                           QStringLiteral("haftada toplam 0 ders saati")}));
    degistir([](Okul& o) {
        o.siniflar << sinif(QStringLiteral("9-A")) << sinif(QStringLiteral("9-B"))
                   << sinif(QStringLiteral("9-C"));
        Ogretmen og;
        og.id = QStringLiteral("o1");
        o.ogretmenler << og;
        o.dersler << ders(QStringLiteral("BED"), {2, 2},
                          {QStringLiteral("9-A"), QStringLiteral("9-B"), QStringLiteral("9-C")})
                  << ders(QStringLiteral("MAT"), {2, 2, 1}, {QStringLiteral("9-A")})
                  << ders(QStringLiteral("BOS"), {}, {QStringLiteral("9-B")});
    });
    // BED has 4 hours in each of 3 classes, 12 in all; MAT adds 5 and BOS none, which gives 17.
    // BOS still counts as a lesson.
    EXPECT_EQ(etiketler(QStringLiteral("sayilar")),
              (QStringList{QStringLiteral("3 sınıf"), QStringLiteral("1 öğretmen"), QStringLiteral("3 ders"),
                           QStringLiteral("haftada toplam 17 ders saati")}));
}

TEST_F(GenelSayfasiTesti, SonrakiAdimSiniflaraGecerVeZilKartiTurHedefidir) {
    ac(Okul{});
    // The tour points at the widget around the bell card, not at the card itself.
    EXPECT_EQ(tanitimHedefiBul(QStringLiteral("zilKarti")),
              ogesi<QWidget>(QStringLiteral("zilKarti"))->parentWidget());
    auto* sonraki = ogesi<QPushButton>(QStringLiteral("sonrakiAdimDugmesi"));
    EXPECT_EQ(sonraki->text(), QStringLiteral("Sınıflar"));
    sonraki->click();
    bekle();
    EXPECT_EQ(ekran->sayfa(), Bolum::siniflar);
}

}  // namespace

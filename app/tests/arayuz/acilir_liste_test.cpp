/*
 * Sends real wheel, mouse and key events to drop-down lists and checks that a closed list leaves
 * the wheel alone, how many rows an open one shows, and where it lies on the screen. The fixture
 * fills a small school so that the dialogs have something to choose from. A test opens a dialog, a
 * page or a bare list through `gezgin`, lets pending events run with bekle(), and then looks at
 * the widgets. Where a test loops over cases, it closes the routes at the end of a pass, so that
 * the next case starts on an empty navigator.
 */
#include "bilesenler/acilir_liste.h"

#include <QAbstractItemView>
#include <functional>

#include "dersler_yardimci.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/dersler/ders_penceresi.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/dersler/meb_penceresi.h"
#include "ekranlar/nobet/istek_pencereleri.h"
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"
#include "ekranlar/siniflar/sinif_penceresi.h"
#include "tema/stil_sayfasi.h"

namespace {

// The school the dialogs draw their lists from. Fields, rooms and teachers have at least two
// records, so that a list of them has another entry to jump to; with a single one a wheel step
// could change nothing and the check would prove little.
class AcilirListeTesti : public DerslerTesti {
protected:
    void SetUp() override {
        // The base must run first: the class at index 0, which gets its field below, is not made
        // here.
        DerslerTesti::SetUp();
        okul.ad = q("Kadıköy Anadolu Lisesi");
        okul.alanlar = {Alan{q("BT"), q("Bilişim Teknolojileri")}, Alan{q("EL"), q("Elektrik")}};
        okul.siniflar[0].alan = q("BT");
        okul.derslikler = {Derslik{.id = q("m1"), .ad = q("Spor salonu")},
                           Derslik{.id = q("m2"), .ad = q("Laboratuvar")}};
        okul.ogretmenler = {Ogretmen{.id = q("o1"), .ad = q("Ali Kaya"), .brans = q("Fizik")},
                            Ogretmen{.id = q("o2"), .ad = q("Banu Er"), .brans = q("Kimya")},
                            Ogretmen{.id = q("o3"), .ad = q("Cem Su"), .brans = q("Tarih")}};
        okul.ogretmenler[1].gunlukEnFazla = 4;
        Ders fizik = ders("d1", "Fizik", {q("a")}, {2}, {q("o1")});
        fizik.derslik = q("m2");
        okul.dersler = {fizik};
    }
};

// Turning the wheel over a closed drop-down changes nothing in any dialog or page that has one: the
// value stays and so does the school, the page scrolls instead.
TEST_F(AcilirListeTesti, TekerlekHicbirAcilirListeyiDegistirmez) {
    // The cases hold functions and not widgets, since a dialog must be built when its turn comes,
    // after the one before it has closed. They capture by reference and so read the school as it
    // is then.
    const struct {
        const char* ne;
        std::function<QWidget*()> ac;
    } durumlar[] = {
        {"lesson editor",
         [&] { return gezgin.pencereAc(new DersPenceresi(durumAc(), q("a"), okul.dersler[0]))->icerik(); }},
        {"Ministry dialog",
         [&] { return gezgin.pencereAc(new MebPenceresi(durumAc(), okul.siniflar[0]))->icerik(); }},
        {"teacher dialog",
         [&] { return gezgin.pencereAc(new OgretmenPenceresi(durumAc(), okul.ogretmenler[1]))->icerik(); }},
        {"class dialog",
         [&] { return gezgin.pencereAc(new SinifPenceresi(durumAc(), okul.siniflar[0]))->icerik(); }},
        {"duty request dialog",
         [&] { return gezgin.pencereAc(new _IstekPenceresi(okul, std::nullopt))->icerik(); }},
        {"duty exemption dialog", [&] { return gezgin.pencereAc(new _MuafPenceresi(okul))->icerik(); }},
        {"output dialog", [&] { return gezgin.pencereAc(new CiktiPenceresi(okul))->icerik(); }},
        {"narrow lessons page",
         [&] {
             // This case needs the narrow window before the page is built; the end of the loop
             // sets 1000 x 700 again for whatever follows.
             gezgin.resize(560, 700);
             return gezgin.sayfaAc(new DerslerSayfasi(durumAc(), [](Bolum) {}))->icerik();
         }},
    };
    for (const auto& d : durumlar) {
        const Okul once = okul;
        QWidget* w = d.ac();
        bekle();
        // Without this check a dialog whose lists were not found would pass the next one with an
        // empty result.
        EXPECT_FALSE(w->findChildren<QComboBox*>().isEmpty()) << d.ne;
        EXPECT_EQ(tekerlekleDegisenListeler(w), QStringList()) << d.ne;
        bekle();
        // The duty and output cases take the school itself and do not call durumAc(), so there may
        // be no edit state; that counts as 0 changes.
        EXPECT_EQ(durum ? durum->degisiklikSayaci() : 0, 0) << d.ne;
        while (!gezgin.rotalar().isEmpty()) gezgin.ustRota()->kapat();
        bekle();
        gezgin.resize(1000, 700);
    }
}

// The wheel over a closed list is left to the page around it, which scrolls.
TEST_F(AcilirListeTesti, TekerlekSayfayaBirakilir) {
    auto* liste = new AcilirListe;
    liste->addItems({q("Bir"), q("İki"), q("Üç")});
    gezgin.pencereAc(liste);
    bekle();
    const QPoint orta = liste->rect().center();
    // One notch of the wheel towards the user (-120). The list stands on its first entry, so had
    // it taken the step it would now show index 1.
    QWheelEvent tekerlek(orta, liste->mapToGlobal(orta), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(liste, &tekerlek);
    // A Qt event starts out accepted, so a false flag means that it was turned down on the way.
    EXPECT_FALSE(tekerlek.isAccepted());
    EXPECT_EQ(liste->currentIndex(), 0);
    EXPECT_EQ(liste->focusPolicy(), Qt::StrongFocus) << "the wheel does not take the focus either";
}

// An open list shows every entry up to ten without scrolling; longer ones show ten and scroll.
TEST_F(AcilirListeTesti, AcikListeOnaKadarSecenegiKaydirmadanGosterir) {
    // Two sizes under the limit, the limit itself and one above it: 14 entries must give min(14,
    // 10) = 10 whole rows. Both themes are tried, as a style can change the height of a row.
    for (const int sayi : {2, 4, 10, 14}) {
        for (const bool koyu : {false, true}) {
            temaUygula(koyu);
            auto* liste = new AcilirListe;
            for (int i = 0; i < sayi; ++i) liste->addItem(QStringLiteral("%1 ders").arg(i + 1));
            gezgin.pencereAc(liste);
            bekle();
            liste->showPopup();
            bekle();
            QAbstractItemView* gorunum = liste->view();
            ASSERT_TRUE(gorunum->isVisible());
            gorunum->scrollToTop();
            int tamGorunen = 0;
            for (int i = 0; i < sayi; ++i) {
                const QRect satir = gorunum->visualRect(gorunum->model()->index(i, 0));
                // The rectangle is in the viewport's coordinates and bottom() is the last pixel
                // inside it: a row of 30 pixels at the top ends at 29 and fits a viewport 30 high.
                // A row cut at the lower edge is not counted.
                if (satir.top() >= 0 && satir.bottom() < gorunum->viewport()->height()) ++tamGorunen;
            }
            EXPECT_EQ(tamGorunen, std::min(sayi, AcilirListe::enFazlaGorunen))
                << sayi << (koyu ? " dark" : "");
            liste->hidePopup();
            gezgin.ustRota()->kapat();
            bekle();
        }
    }
    // The last pass left the dark theme on.
    temaUygula(false);
}

// An open list lies inside its dialog and the screen, however far down its entry shown stands: Qt
// lays the list so that this entry covers the field, which lifts a long list over the dialog's top.
TEST_F(AcilirListeTesti, AcikListePenceresiVeEkranIcindeKalir) {
    // The numbers run from 10 to 23, two digits throughout, so that text order is number order:
    // "Zehra Yıldız 23", with id y13, comes after the others and after Ali, Banu and Cem. With 17
    // teachers the list is longer than the ten rows it shows.
    for (int i = 0; i < 14; ++i)
        okul.ogretmenler.append(Ogretmen{.id = QStringLiteral("y%1").arg(i),
                                         .ad = QStringLiteral("Zehra Yıldız %1").arg(i + 10)});
    const QString sonuncu = q("y13");  // last in name order
    okul.nobetIstekli.ekle(sonuncu, NobetIstegi{});
    const struct {
        const char* ne;
        std::function<QWidget*()> pencere;
        const char* liste;
        bool sonuncuSecilir;  // the last entry chosen first, with the keyboard in the open list
    } durumlar[] = {
        {"request being edited", [&] { return new _IstekPenceresi(okul, sonuncu); }, "ogretmenSecimi", false},
        {"new request", [&] { return new _IstekPenceresi(okul, std::nullopt); }, "ogretmenSecimi", true},
        {"exemption's teacher", [&] { return new _MuafPenceresi(okul); }, "ogretmenSecimi", true},
        {"exemption's reason", [&] { return new _MuafPenceresi(okul); }, "nedenSecimi", true},
    };
    gezgin.resize(1400, 900);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        QWidget* pencere = d.pencere();
        gezgin.pencereAc(pencere);
        bekle();
        auto* liste = pencere->findChild<AcilirListe*>(q(d.liste));
        ASSERT_NE(liste, nullptr);
        if (d.sonuncuSecilir) {
            tikla(liste);
            QTest::keyClick(liste->view(), Qt::Key_End);
            QTest::keyClick(liste->view(), Qt::Key_Return);
            bekle();
        }
        // The ground for the check below: with an earlier entry chosen the list would not be
        // lifted so far, and the test would pass without meeting the hard case.
        ASSERT_EQ(liste->currentIndex(), liste->count() - 1);
        tikla(liste);
        const QWidget* kap = liste->view()->window();
        ASSERT_TRUE(kap->isVisible());
        // The open list is a window of its own with its geometry in screen coordinates, so the
        // dialog's rectangle is mapped to the screen before the two are compared.
        const QRect kutu(pencere->mapToGlobal(QPoint(0, 0)), pencere->size());
        EXPECT_TRUE(kutu.contains(kap->geometry()))
            << "dialog top " << kutu.top() << ", list top " << kap->geometry().top();
        EXPECT_TRUE(liste->screen()->availableGeometry().contains(kap->geometry()));
        QTest::keyClick(liste->view(), Qt::Key_Escape);
        gezgin.ustRota()->kapat();
        bekle();
    }
}

}  // namespace

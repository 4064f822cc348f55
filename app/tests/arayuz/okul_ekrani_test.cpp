/*
 * Opens the school screen in a test window and checks it from the outside: which section it starts
 * on, how the section buttons move between rail and bar, where the focus goes, and how saving,
 * undo and a running distribution show. Most tests open a school through the fixture, find widgets
 * by object name, act by mouse, key or an edit through durum(), then wait with bekle() before they
 * look. The tour is shared through Tanitim::tur(), so a test that starts one also ends it.
 */
#include "ekranlar/okul_ekrani.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/duzenleme_penceresi.h"
#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/tanitim_katmani.h"
#include "bilesenler/zaman_olcegi.h"
#include "tema/stil_sayfasi.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

class OkulEkraniTesti : public DepoluPencereTesti {
protected:
    // No section is named here, so the screen picks its own from the data: an empty school opens
    // on section 0, one with a class but no teacher on section 2.
    OkulEkrani* ac(Okul okul) { return bolumuAc(std::move(okul)); }

    // Finds the button by its object name at each call, so a button that had been built anew would
    // come back as a different pointer.
    QAbstractButton* bolum(int i) const { return bul<QAbstractButton>(QStringLiteral("bolum-%1").arg(i)); }

    // Waits first, so a notice just asked for has time to appear. An empty result stands for both
    // no notice and a hidden one.
    QString bildirim() const {
        bekle();
        auto* b = gezgin.findChild<Bildirim*>();
        return b && b->isVisible() ? b->mesaj() : QString();
    }
};

// The id doubles as the name, so a class made here never counts as unnamed.
Sinif sinif(const QString& id) {
    Sinif s;
    s.id = id;
    s.ad = id;
    return s;
}

// The first gap in the data decides: nothing entered opens genel, classes without teachers open
// ogretmenler, classes with teachers open dersler. The last two schools are built from the empty
// one, so lessons alone, or a stored program alone, lead to the program page even without classes
// or teachers.
TEST(OkulEkraniBaslangici, VeriyeGoreIlkBolum) {
    Okul bos;
    Okul sinifli;
    sinifli.siniflar << sinif(QStringLiteral("9-A"));
    Okul ogretmenli = sinifli;
    Ogretmen ogretmen;
    ogretmen.id = QStringLiteral("O1");
    ogretmenli.ogretmenler << ogretmen;
    Okul dersli = bos;
    Ders ders;
    ders.id = QStringLiteral("d1");
    dersli.dersler << ders;
    Okul programli = bos;
    programli.program = KayitliProgram{};

    const std::pair<const Okul*, Bolum> ornekler[] = {
        {&bos, Bolum::genel},      {&sinifli, Bolum::ogretmenler}, {&ogretmenli, Bolum::dersler},
        {&dersli, Bolum::program}, {&programli, Bolum::program},
    };
    for (const auto& [okul, beklenen] : ornekler) EXPECT_EQ(OkulEkrani::_baslangicSayfasi(*okul), beklenen);
}

TEST_F(OkulEkraniTesti, GenisPenceredeRayDarPenceredeAltCubuk) {
    OkulEkrani* ekran = ac(Okul{});
    // The border lies at 720: that width still has the rail, 719 has the bar. The widths
    // alternate, so every resize crosses the border and both directions are covered.
    const std::pair<int, bool> ornekler[] = {{720, false}, {719, true}, {1000, false}, {500, true}};
    for (const auto& [genislik, dar] : ornekler) {
        gezgin.resize(genislik, 700);
        bekle();
        // The screen must fill the window, or the widths above would not be the ones its layout
        // decides on.
        ASSERT_EQ(ekran->width(), genislik);
        EXPECT_EQ(ekran->dar(), dar) << genislik;
        EXPECT_EQ(bul<QWidget>(QStringLiteral("bolumRayi"))->isVisible(), !dar);
        EXPECT_EQ(bul<QWidget>(QStringLiteral("bolumCubugu"))->isVisible(), dar);
        // Narrow, only the selected section carries its label.
        EXPECT_EQ(bolum(0)->text(), QStringLiteral("Okul"));
        EXPECT_EQ(bolum(1)->text().isEmpty(), dar);
    }
}

// The rail and the bar set the state of the same buttons; nothing of them is built again.
TEST_F(OkulEkraniTesti, BolumDugmeleriDegisikliklerdeAyniKalir) {
    OkulEkrani* ekran = ac(Okul{});
    QList<QAbstractButton*> ilkler;
    // Kept before any change, so that the last loop can compare pointers: equal ones prove the
    // buttons were moved and not replaced.
    for (int i = 0; i < 7; ++i) ilkler << bolum(i);
    ekran->durum().degistir([](Okul& o) { o.siniflar << sinif(QStringLiteral("9-A")); });
    QTest::mouseClick(bolum(2), Qt::LeftButton);
    bekle();
    gezgin.resize(600, 700);
    bekle();
    // Below the border the same button has the bar as its ancestor; back at 1000 it must sit in
    // the rail again.
    EXPECT_TRUE(bul<QWidget>(QStringLiteral("bolumCubugu"))->isAncestorOf(bolum(2)));
    gezgin.resize(1000, 700);
    bekle();
    EXPECT_TRUE(bul<QWidget>(QStringLiteral("bolumRayi"))->isAncestorOf(bolum(2)));
    // Takes back the added class. The undo touches the data only, so section 2 must stay the
    // checked one.
    ekran->durum().geriAl();
    bekle();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(bolum(i), ilkler[i]) << i;
        EXPECT_EQ(bolum(i)->isChecked(), i == 2) << i;
    }
}

// The selected section stands out by its indicator; the others have none.
TEST_F(OkulEkraniTesti, SeciliBolumGostergeyleBelirir) {
    ac(Okul{});
    // Reads one pixel of the drawn button, 20 to the left of its middle and 22 from its top, and
    // gives the colour as text so that a failed comparison is readable.
    const auto gostergeRengi = [this](int i) {
        QAbstractButton* d = bolum(i);
        // Left of the symbol, inside the indicator.
        return QColor(d->grab().toImage().pixel(d->width() / 2 - 20, 22)).name();
    };
    const QString kap = sema().birincilKap.name();
    EXPECT_EQ(gostergeRengi(0), kap);
    EXPECT_NE(gostergeRengi(1), kap);
    QTest::mouseClick(bolum(1), Qt::LeftButton);
    // Takes the pointer off the button just clicked, so the colours compared are those of
    // selection and not of a button under the mouse.
    QTest::mouseMove(bul<QWidget>(QStringLiteral("okulBasligi")));
    bekle();
    EXPECT_EQ(gostergeRengi(1), kap);
    EXPECT_NE(gostergeRengi(0), kap);
}

// The tour points at a section's symbol: its hole stays inside the rail, and the balloon stays up
// through the pause after the tap and is there at once for the next section.
TEST_F(OkulEkraniTesti, TurBolumSimgesiniGosterirBalonBeklemez) {
    ac(Okul{});
    auto* katman = new TanitimKatmani(&gezgin);
    // Left, top, right, bottom: the hole is widened by 30 at the sides and below but by only 8
    // above. The checks on the hole show that it still stays within the rail and clear of the next
    // button.
    const QMarginsF bolumPayi(30, 8, 30, 30);
    TanitimAdimi siniflar{
        .hedefAnahtari = QStringLiteral("bolum-1"), .dokununcaIlerle = true, .vurguPayi = bolumPayi};
    TanitimAdimi ogretmenler{.hedefAnahtari = QStringLiteral("bolum-2"), .vurguPayi = bolumPayi};
    Tanitim::tur().baslat({siniflar, ogretmenler});
    bekle();
    ASSERT_TRUE(katman->delik());
    // The rail is mapped to the window's coordinates, because the hole is compared in those and
    // not in the rail's own.
    const QRect ray(bul<QWidget>(QStringLiteral("bolumRayi"))->mapTo(&gezgin, QPoint(0, 0)),
                    bul<QWidget>(QStringLiteral("bolumRayi"))->size());
    EXPECT_LT(katman->delik()->right(), ray.right()) << "the hole stays left of the divider";
    const QRect ikinci(bolum(2)->mapTo(&gezgin, QPoint(0, 0)), bolum(2)->size());
    EXPECT_LT(katman->delik()->bottom(), ikinci.top()) << "and above the next section";

    // The pause after the tap, held long: no slow moment of the machine outlasts it before the balloon
    // is looked at; the test ends it itself.
    zamanOlcegi() = 1000;
    // The tap is placed 20 from the top, on the symbol; without a point the click would land in
    // the middle of the button.
    QTest::mouseClick(bolum(1), Qt::LeftButton, {}, QPoint(bolum(1)->width() / 2, 20));
    bekle();
    // The tap alone does not change the step: it stays 0 until the pause is over, which ileri()
    // stands in for below.
    EXPECT_EQ(Tanitim::tur().sira(), 0);
    EXPECT_TRUE(katman->balon()->isVisible()) << "during the pause";
    Tanitim::tur().ileri();  // as the pause ends
    bekle();
    ASSERT_TRUE(katman->balon());
    EXPECT_TRUE(katman->balon()->isVisible());
    Tanitim::tur().bitir();
}

// The screen opens with the focus on its section's symbol and is no Tab stop of its own: a whole
// round of Tab passes only controls the user sees.
TEST_F(OkulEkraniTesti, OdakBolumdeBaslarEkranSekmeDuragiDegil) {
    Okul okul;
    okul.siniflar << sinif(QStringLiteral("9-A"));
    OkulEkrani* ekran = ac(okul);
    EXPECT_EQ(QApplication::focusWidget(), bolum(2)) << "a school without teachers opens on them";
    QWidget* ilk = QApplication::focusWidget();
    // The bound keeps a broken Tab chain from looping forever. A round normally ends at the break;
    // if 80 presses do not lead back to the start, the check after the loop fails.
    for (int i = 0; i < 80; ++i) {
        // Sent to the window and not to a widget, so that each press goes to whatever holds the
        // focus at that moment.
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Tab);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        EXPECT_NE(odak, ekran) << i;
        EXPECT_TRUE(odak->isVisible()) << i;
        if (odak == ilk) break;
    }
    EXPECT_EQ(QApplication::focusWidget(), ilk) << "Tab came round";
}

// On a tour step that asks for a section, the focus waits on that section's button: Enter opens the
// section and takes the tour on. The undo keys act on the school only outside the tour.
TEST_F(OkulEkraniTesti, TurBolumAdimindaEnterBolumuAcarGeriAlTusuKapali) {
    // Gives the window its undo keys for the length of this test; the Ctrl+Z presses below work
    // through it.
    GeriAlKisayollari tuslar(&gezgin);
    OkulEkrani* ekran = ac(Okul{});
    // Puts something on the undo stack. Without it the name would stay the same under the tour
    // simply because there was nothing to undo.
    ekran->durum().degistir([](Okul& o) { o.ad = QStringLiteral("Değişen"); });
    new TanitimKatmani(&gezgin);
    const QMarginsF bolumPayi(30, 8, 30, 30);
    TanitimAdimi siniflar{
        .hedefAnahtari = QStringLiteral("bolum-1"), .dokununcaIlerle = true, .vurguPayi = bolumPayi};
    // A step without a target, there only so that the tour has somewhere to go after the section
    // step.
    TanitimAdimi son{.adimBasligi = QStringLiteral("Son")};
    Tanitim::tur().baslat({siniflar, son});
    // The focus may arrive some time after the start, so the test waits up to five seconds; Enter
    // pressed earlier would go to another control.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == bolum(1); }, 5000));
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    bekle();
    EXPECT_EQ(ekran->okul()->ad, QStringLiteral("Değişen")) << "no undo under the tour";
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(ekran->sayfa(), Bolum::siniflar);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Tanitim::tur().sira() == 1; }, 5000));
    Tanitim::tur().bitir();
    bekle();
    EXPECT_TRUE(ekran->isAncestorOf(QApplication::focusWidget())) << "the focus is back on the screen";
    // The same key as before now takes the edit back, which shows that it was the tour that held
    // it off.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    bekle();
    EXPECT_NE(ekran->okul()->ad, QStringLiteral("Değişen"));
}

// Only the page of the open section exists: after the switch the page of section 0 can no longer
// be found, so a pointer into a page must not be kept across a switch.
TEST_F(OkulEkraniTesti, BolumSecimiSayfayiYenidenKurar) {
    OkulEkrani* ekran = ac(Okul{});
    EXPECT_NE(bul<QWidget>(QStringLiteral("bolumSayfasi-0")), nullptr);
    QTest::mouseClick(bolum(3), Qt::LeftButton);
    bekle();
    EXPECT_EQ(ekran->sayfa(), Bolum::derslikler);
    QWidget* derslikler = bul<QWidget>(QStringLiteral("bolumSayfasi-3"));
    ASSERT_NE(derslikler, nullptr);
    EXPECT_EQ(bul<QWidget>(QStringLiteral("bolumSayfasi-0")), nullptr);

    // The next-step strip of a page goes through the screen's switch.
    QTest::mouseClick(derslikler->findChild<QPushButton*>(QStringLiteral("sonrakiAdimDugmesi")),
                      Qt::LeftButton);
    bekle();
    EXPECT_EQ(ekran->sayfa(), Bolum::dersler);
    EXPECT_TRUE(bolum(4)->isChecked());
}

// A control inside the page that opens another section goes with its page: the focus moves to the
// section now shown, with its ring, as after a press of that section's button.
TEST_F(OkulEkraniTesti, SayfadanBolumAcanTusOdagiYeniBolumeBirakir) {
    // Both rows start from an empty school. There the next-step strip of derslikler leads to
    // dersler, and a problem row on the program page leads to siniflar.
    const struct {
        const char* ad;
        Bolum acilan;
        const char* dugme;
        Bolum beklenen;
    } ornekler[] = {
        {"sonraki adım", Bolum::derslikler, "sonrakiAdimDugmesi", Bolum::dersler},
        {"sorun satırı", Bolum::program, "sorunSatiri", Bolum::siniflar},
    };
    for (const auto& o : ornekler) {
        OkulEkrani* ekran = bolumuAc(Okul{}, o.acilan);
        auto* dugme = bul<QWidget>(QString::fromLatin1(o.dugme));
        ASSERT_NE(dugme, nullptr) << o.ad;
        // Focus is given as if by Tab and the press comes from the keyboard, the case in which the
        // focus ring has to be drawn on the section's button afterwards.
        dugme->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dugme, Qt::Key_Space);
        bekle();
        ASSERT_EQ(ekran->sayfa(), o.beklenen) << o.ad;
        QWidget* bolumDugmesi = bolum(bolumSirasi(o.beklenen));
        EXPECT_EQ(QApplication::focusWidget(), bolumDugmesi) << o.ad;
        EXPECT_TRUE(halkaCizili(bolumDugmesi)) << o.ad;
        // Closes this row's screen, so that the next lookup by name cannot find a widget of the
        // old one.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// A name of three spaces is shown in the tooltip as it is but does not complete genel; only a
// cleared name is replaced by "Okul". One class is enough for siniflar, while dersler stays open
// because that class has no lessons.
TEST_F(OkulEkraniTesti, BaslikVeTamamlanmaNoktalari) {
    Okul okul;
    okul.ad = QStringLiteral("   ");
    okul.siniflar << sinif(QStringLiteral("9-A"));
    OkulEkrani* ekran = ac(okul);
    EXPECT_EQ(bul<QLabel>(QStringLiteral("okulBasligi"))->toolTip(), QStringLiteral("   "));
    EXPECT_FALSE(ekran->_tamam(Bolum::genel));
    EXPECT_TRUE(ekran->_tamam(Bolum::siniflar));
    EXPECT_FALSE(ekran->_tamam(Bolum::dersler)) << "a class without lessons";
    EXPECT_FALSE(ekran->_tamam(Bolum::program));
    EXPECT_FALSE(ekran->_tamam(Bolum::nobet));

    ekran->durum().degistir([](Okul& o) { o.ad.clear(); });
    EXPECT_EQ(bul<QLabel>(QStringLiteral("okulBasligi"))->toolTip(), QStringLiteral("Okul"));
}

// A name a file made megabytes long is cut before the title lays it out, at every change again.
TEST_F(OkulEkraniTesti, CokUzunAdBasligaBasiylaGirer) {
    Okul okul;
    // 15 characters repeated 100,000 times make 1.5 million.
    okul.ad = QStringLiteral("Uzun Adlı Lise ").repeated(100'000);
    OkulEkrani* ekran = ac(okul);
    // The edit leaves the name alone but refreshes the title, so the cut has to hold on this
    // second pass as well.
    ekran->durum().degistir([](Okul& o) { o.gunSayisi = 6; });
    auto* baslik = bul<QLabel>(QStringLiteral("okulBasligi"));
    EXPECT_TRUE(baslik->text().startsWith(QStringLiteral("Uzun Adlı Lise")));
    EXPECT_TRUE(baslik->text().endsWith(u'…'));
    EXPECT_LE(baslik->text().size(), enUzunYazi);
    // Without its last character, the ellipsis, the tooltip must be an exact head of the name. Its
    // full length is therefore enUzunYazi plus one, while the text on the line stays within
    // enUzunYazi.
    EXPECT_TRUE(okul.ad.startsWith(baslik->toolTip().chopped(1)));
    EXPECT_EQ(baslik->toolTip().size(), enUzunYazi + 1);
}

// The label goes to "Kaydediliyor" at the edit itself, not at the call to kaydet(), and goes back
// only once the write has been reported. That is why the check straight after kaydet() still
// expects the old text and the one after bekle() the new one.
TEST_F(OkulEkraniTesti, KayitDurumuDegisiklikleIlerler) {
    OkulEkrani* ekran = ac(Okul{});
    auto* yazi = bul<QLabel>(QStringLiteral("kayitYazisi"));
    EXPECT_EQ(yazi->text(), QStringLiteral("Kaydedildi"));
    ekran->durum().degistir([](Okul& o) { o.ad = QStringLiteral("Lise"); });
    EXPECT_EQ(yazi->text(), QStringLiteral("Kaydediliyor"));
    ekran->durum().kaydet();
    EXPECT_EQ(yazi->text(), QStringLiteral("Kaydediliyor")) << "until the store's thread has written it";
    bekle();
    EXPECT_EQ(yazi->text(), QStringLiteral("Kaydedildi"));
    EXPECT_EQ(depo->okullar().value(0).ad, QStringLiteral("Lise"));
}

TEST_F(OkulEkraniTesti, GeriAlVeYineleBildirir) {
    OkulEkrani* ekran = ac(Okul{});
    auto* geriAl = bul<QToolButton>(QStringLiteral("geriAl"));
    EXPECT_FALSE(geriAl->isEnabled());
    // Calls the keyboard path directly while the stack is empty: nothing changes and no notice
    // appears.
    ekran->klavyeIleGeriAl();
    EXPECT_TRUE(bildirim().isEmpty()) << "an empty stack says nothing";

    ekran->durum().degistir([](Okul& o) { o.ad = QStringLiteral("Lise"); });
    ASSERT_TRUE(geriAl->isEnabled());
    // Undo goes through the button and redo through the keyboard path, so both ways in are seen to
    // change the school and to give their notice.
    QTest::mouseClick(geriAl, Qt::LeftButton);
    bekle();
    EXPECT_EQ(ekran->okul()->ad, QString());
    EXPECT_EQ(bildirim(), QStringLiteral("Geri alındı."));
    ekran->klavyeIleYinele();
    EXPECT_EQ(ekran->okul()->ad, QStringLiteral("Lise"));
    EXPECT_EQ(bildirim(), QStringLiteral("Yinelendi."));
}

// The refusal is tested on the screen's own method and not through a key press, so it does not
// depend on which window has the focus. The same call works once the window above is closed, which
// proves there was an edit to undo all along.
TEST_F(OkulEkraniTesti, UstundePencereVarkenTuslarIslemez) {
    OkulEkrani* ekran = ac(Okul{});
    ekran->durum().degistir([](Okul& o) { o.ad = QStringLiteral("Lise"); });
    Rota* pencere = gezgin.pencereAc(new QWidget);
    bekle();
    ekran->klavyeIleGeriAl();
    EXPECT_EQ(ekran->okul()->ad, QStringLiteral("Lise"));
    pencere->kapat();
    bekle();
    ekran->klavyeIleGeriAl();
    EXPECT_EQ(ekran->okul()->ad, QString());
}

// A dialog opened from a page lives in the navigator, not in the screen: the screen, its school's
// only other owner, may close under it, and the dialog still edits that school and hands it on.
TEST_F(OkulEkraniTesti, EkranKapansaDaPencereOkuluDuzenler) {
    using Adlar = std::function<QStringList(const Okul&)>;
    // Turns a pointer to one of the school's lists into a function that collects the names in it.
    // This lets one loop check teachers, lessons and classes, whose record types differ but all
    // have ad.
    const auto adlari = [](auto Okul::*kayitlar) -> Adlar {
        return [kayitlar](const Okul& o) {
            QStringList adlar;
            for (const auto& k : o.*kayitlar) adlar << k.ad;
            return adlar;
        };
    };
    const struct {
        const char* ad;
        Bolum bolum;
        const char* acan;
        const char* alan;
        Adlar adlar;
        bool kaydedilir;
    } durumlar[] = {
        {"öğretmen kaydedilir", Bolum::ogretmenler, "ogretmenEkle", "ogretmenAdi", adlari(&Okul::ogretmenler),
         true},
        {"ders kaydedilir", Bolum::dersler, "dersEkle", "dersAdi", adlari(&Okul::dersler), true},
        {"sınıftan vazgeçilir", Bolum::siniflar, "sinifEkle", "sinifAdi", adlari(&Okul::siniflar), false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Okul okul;
        okul.siniflar << sinif(QStringLiteral("9-A"));
        bolumuAc(okul, d.bolum);
        // Holds the school itself, so it can be read after the screen and the dialog are gone. The
        // edit state is held weakly, since a strong pointer here would keep it alive and hide who
        // its last owner is.
        const std::shared_ptr<Okul> acilan = ekran->okul();
        const std::weak_ptr<OkulDurumu> durumu = ekran->ortakDurum();
        tikla(QString::fromUtf8(d.acan));
        // Becomes null when the dialog is deleted, which is how the check after the button press
        // sees that it is gone.
        const QPointer<DuzenlemePenceresi> pencere =
            qobject_cast<DuzenlemePenceresi*>(gezgin.ustRota()->icerik());
        ASSERT_TRUE(pencere);

        // Closes the route of the screen while the dialog lies above it, so the dialog has to stay
        // shown without the page that opened it.
        Gezgin::rotasi(ekran)->kapat();
        bekle();
        ASSERT_FALSE(ekran);
        ASSERT_TRUE(Gezgin::gosteriliyor(pencere));
        ASSERT_FALSE(durumu.expired()) << "the dialog holds the edit state";
        alanaYaz(pencere->findChild<QLineEdit*>(QString::fromUtf8(d.alan)), QStringLiteral("Yeni"));
        // In the last row the typed name is given up, so "Yeni" must turn up neither in the school
        // nor in the store.
        tikla(d.kaydedilir ? pencere->onayDugmesi() : pencere->vazgecDugmesi());
        EXPECT_FALSE(pencere);
        EXPECT_TRUE(durumu.expired()) << "the dialog was its last owner";

        EXPECT_EQ(d.adlar(*acilan).contains(QStringLiteral("Yeni")), d.kaydedilir);
        EXPECT_EQ(d.adlar(depo->okullar().value(0)).contains(QStringLiteral("Yeni")), d.kaydedilir)
            << "written when the dialog, its last owner, let it go";
        // Empties the store, because each round reads its school back as the first one there.
        for (const Okul& o : depo->okullar()) depo->sil(o.id);
    }
}

TEST_F(OkulEkraniTesti, DagitimSurerkenGeriAlReddedilir) {
    OkulEkrani* ekran = ac(ornekOkul(tevrine_motor::ornekProfiller().front()));
    // Makes undo available first, so that the disabled button below can only come from the running
    // distribution.
    ekran->durum().degistir([](Okul& o) { o.ad = QStringLiteral("Değişti"); });
    auto* geriAl = bul<QToolButton>(QStringLiteral("geriAl"));
    ASSERT_TRUE(geriAl->isEnabled());

    QFuture<void> is = ekran->durum().dagit(1);
    // The start is set as soon as dagit() returns, so the refusal can be checked without waiting.
    ASSERT_TRUE(ekran->durum().dagitimBaslangici());
    EXPECT_FALSE(geriAl->isEnabled());
    ekran->klavyeIleGeriAl();
    EXPECT_EQ(ekran->okul()->ad, QStringLiteral("Değişti"));
    EXPECT_TRUE(bildirim().isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    // The future can finish before the screen has heard of it; this wait lets the result arrive
    // and the button come back.
    bekle();
    EXPECT_TRUE(geriAl->isEnabled());
}

}  // namespace

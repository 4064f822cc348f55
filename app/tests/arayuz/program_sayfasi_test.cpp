/*
 * Drives the timetable section through its widgets: a test builds a school value, opens the
 * section on it, presses controls found by object name, then checks what the page shows and what
 * the school state holds. The fixture looks widgets up afresh on each call, because leaving a
 * section and coming back gives a new page. Distributions run in the background, so tests end one
 * early and wait for its start time to clear before reading the result. Where the run itself is
 * not the subject, the timetable is made ahead and placed in the school. Two parameterised suites
 * cover the answers to the redistribution question and damaged stored placements.
 */
#include "ekranlar/program/program_sayfasi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/program_tablolari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/okul_ekrani.h"
#include "tema/stil_sayfasi.h"
#include "tests/metin_yardimci.h"
#include "tests/veri/tek_sinif_okulu.h"
#include "veri/anahtarlar.h"
#include "veri/dagitim.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

// One class and one teacher whose lessons fit easily: nothing for the pre-check to report.
Okul kucukOkul() {
    // The lessons take 2 + 2 + 1 and 1 + 1 hours, seven in the week for the one class and teacher.
    // Tests change `dersler[1]` or name d1 and d2 directly, so keep both the order and the ids.
    Okul okul;
    okul.ad = q("Küçük Lise");
    okul.siniflar = {Sinif{.id = q("s1"), .ad = q("9-A")}};
    okul.ogretmenler = {Ogretmen{.id = q("o1"), .ad = q("Ali Kaya")}};
    okul.dersler = {tekSinifDersi("d1", "Matematik", {2, 2, 1}), tekSinifDersi("d2", "Fizik", {1, 1})};
    return okul;
}

// What the clash advice adds where a block was left without a room.
const QString odaOnerisi =
    q("\"Oda verilemedi\" yazan derslerde oda çakışması var: o dersliğe oda ekleyin ya da "
      "dersi başka bir dersliğe alın.");

// Lookups start from `gezgin`, so they reach dialogs laid over the page as well as the page
// itself. A lookup that matches nothing gives null or an empty list, and the tests use that to
// assert that a control is absent.
class ProgramSayfasiTesti : public BolumTesti {
protected:
    void TearDown() override {
        // A run left going by a failed assertion must not outlive its test.
        dagitimlariDurdur();
        // `ekran` is null when a test ended before opening a section. The wait comes before the
        // base teardown because it polls state reached through `ekran`; the ten seconds keep a run
        // that does not stop from hanging the suite.
        if (ekran) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !ekran->durum().dagitimBaslangici(); }, 10000));
        }
        BolumTesti::TearDown();
    }

    // Takes the school by value, so a test that passes its own `o` can still compare against it
    // afterwards. The returned page should not be kept across a change of section; call `sayfa()`
    // again instead.
    ProgramSayfasi* ac(Okul okul) {
        bolumuAc(std::move(okul), Bolum::program);
        return sayfa();
    }

    ProgramSayfasi* sayfa() const { return gezgin.findChild<ProgramSayfasi*>(); }
    QPushButton* dagitDugmesi() const { return bul<QPushButton>(q("dagit")); }
    // A run is recognised by its start time: the state holds one while a run goes and none once it
    // has ended.
    bool calisiyor() const { return durum().dagitimBaslangici().has_value(); }

    // Ends the run in progress now, with the best timetable found so far.
    void bitir() {
        dagitimlariDurdur();
        // A failed ASSERT leaves this helper but not the calling test, so a caller that
        // dereferences the new timetable should first assert that it is there.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !calisiyor(); }, 10000));
        bekle();
    }

    // The labels come in child order, which the summary test compares as a whole list. Without a
    // summary the list is empty, so a `contains` check fails instead of crashing.
    QStringList ozetEtiketleri() const {
        QStringList metinler;
        if (auto* ozet = bul<QWidget>(q("ozet")))
            for (const Etiket* e : ozet->findChildren<Etiket*>()) metinler << e->metin();
        return metinler;
    }

    QStringList yazilar(const QString& ad) const {
        QStringList metinler;
        for (const QLabel* l : gezgin.findChildren<QLabel*>(ad)) metinler << l->text();
        return metinler;
    }

    // Counts row widgets whether visible or not. An expected count of 0 or 2 therefore means that
    // the other rows do not exist, not that they are hidden.
    int sorunSatirlari() const { return int(gezgin.findChildren<QWidget*>(q("sorunSatiri")).size()); }

    QString bildirim() const {
        auto* b = gezgin.findChild<Bildirim*>();
        // A notice that is still in the tree but hidden counts as none, so a message that has
        // already gone cannot satisfy a test.
        return b && b->isVisible() ? b->mesaj() : QString();
    }
};

// For 7900 ms of a 60 s budget the bar stands at 7.9 / 60, about 0.132, while the text says 7: the
// ratio keeps the fraction and the seconds are cut, not rounded to 8. 63000 ms would give 1.05, so
// the ratio is held at 1 although the text still says 63.
TEST(IlerlemeGorunumu, GecenSureButceyleOlculur) {
    const struct {
        qint64 gecenMs;
        int butce;
        std::optional<double> oran;
        const char* basi;
    } ornekler[] = {
        {7900, 60, 7.9 / 60, "7 / 60 sn · "},
        {63000, 60, 1.0, "63 / 60 sn · "},  // past the budget the bar stays full
        {0, 20, 0.0, "0 / 20 sn · "},
        {4000, 0, std::nullopt, "4 / 0 sn · "},  // no budget: a bar that only moves
        {-30, 60, 0.0, "0 / 60 sn · "},          // a clock set back counts as no time
    };
    for (const auto& o : ornekler) {
        const IlerlemeGorunumu g = ilerlemeGorunumu(o.gecenMs, o.butce);
        // Asserted, not just expected: the next check dereferences `g.oran`, which must not happen
        // when the function gave no ratio.
        ASSERT_EQ(g.oran.has_value(), o.oran.has_value()) << o.gecenMs;
        if (o.oran) {
            EXPECT_NEAR(*g.oran, *o.oran, 1e-9) << o.gecenMs;
        }
        EXPECT_TRUE(g.satir.startsWith(q(o.basi))) << g.satir.toStdString();
    }
    EXPECT_TRUE(ilerlemeGorunumu(0, 60).satir.endsWith(
        q("sn · Önce çakışmasız bir program bulunur, kalan sürede boş saatler azaltılır.")));
}

TEST_F(ProgramSayfasiTesti, EngelliOkulDagitilamazVeSorunBolumuneGoturur) {
    // An empty school has two blocking problems, which is just what the list shows before it is
    // expanded, so there is nothing left for a "show all" button to reveal.
    ac(Okul{});
    EXPECT_EQ(yazilar(q("sorunBasligi")), QStringList{q("2 sorun düzeltilmeli")});
    EXPECT_EQ(sorunSatirlari(), 2);
    EXPECT_FALSE(dagitDugmesi()->isEnabled());
    EXPECT_EQ(dagitDugmesi()->text(), q("Programı dağıt"));
    EXPECT_EQ(bul<QLabel>(q("bosDurumBasligi"))->text(), q("Önce yukarıdaki sorunları düzeltin"));
    EXPECT_EQ(bul<QPushButton>(q("hepsiniGoster")), nullptr) << "every problem is shown already";

    tikla(dagitDugmesi());
    EXPECT_FALSE(calisiyor());

    // The first problem is the missing classes, fixed in the classes section.
    tikla(gezgin.findChildren<QWidget*>(q("sorunSatiri")).value(0));
    EXPECT_EQ(ekran->sayfa(), Bolum::siniflar);
}

TEST_F(ProgramSayfasiTesti, UyarilarIkiSatirlaBaslarHepsiAcilir) {
    Okul o = kucukOkul();
    // The empty last argument is what earns these lessons a warning. Three lessons give three
    // warnings, one more than the two rows the list starts with, so the button to show them all
    // appears.
    for (const char* id : {"d3", "d4", "d5"}) o.dersler << tekSinifDersi(id, id, {1}, {});
    ac(o);
    EXPECT_EQ(yazilar(q("sorunBasligi")), QStringList{q("3 uyarı")});
    EXPECT_EQ(sorunSatirlari(), 2);
    EXPECT_TRUE(dagitDugmesi()->isEnabled()) << "warnings do not stop a distribution";
    EXPECT_EQ(bul<QLabel>(q("bosDurumBasligi"))->text(), q("Program henüz dağıtılmadı"));

    auto* hepsi = bul<QPushButton>(q("hepsiniGoster"));
    ASSERT_NE(hepsi, nullptr);
    EXPECT_EQ(hepsi->text(), q("Hepsini göster (3)"));
    tikla(hepsi);
    EXPECT_EQ(sorunSatirlari(), 3);
    EXPECT_EQ(bul<QPushButton>(q("hepsiniGoster"))->text(), q("Daha az göster"));
    // The button is looked up again after each press, so the test does not rely on the same widget
    // surviving a change of the list.
    tikla(bul<QPushButton>(q("hepsiniGoster")));
    EXPECT_EQ(sorunSatirlari(), 2);

    tikla(gezgin.findChildren<QWidget*>(q("sorunSatiri")).value(1));
    EXPECT_EQ(ekran->sayfa(), Bolum::dersler);
}

TEST_F(ProgramSayfasiTesti, UzunSorunListesiSinirdaKaydirilir) {
    Okul o = kucukOkul();
    // One warning per lesson makes fifteen rows. Two rows stay under the 220 pixel limit; fifteen
    // reach it, and from there the list scrolls instead of pushing the rest of the page down.
    for (int i = 0; i < 15; ++i) {
        Ders d = tekSinifDersi("x", "x", {1}, {});
        d.id = QStringLiteral("t%1").arg(i);
        d.ad = QStringLiteral("Seçmeli %1").arg(i);
        o.dersler << d;
    }
    ac(o);
    auto* liste = bul<QWidget>(q("sorunKarti"))->findChild<QScrollArea*>();
    ASSERT_NE(liste, nullptr);
    EXPECT_LT(liste->height(), 220) << "two rows need less";
    tikla(bul<QPushButton>(q("hepsiniGoster")));
    EXPECT_EQ(sorunSatirlari(), 15);
    // Fetched again because expanding the list may have replaced the scroll area found earlier.
    liste = bul<QWidget>(q("sorunKarti"))->findChild<QScrollArea*>();
    EXPECT_EQ(liste->height(), 220);
    EXPECT_TRUE(liste->verticalScrollBar()->isVisible());
}

// How much of the bar is filled, in pixels along its middle line: those in the primary colour.
int doluGenislik(QWidget* cubuk) {
    // `grab()` paints the widget at once, without waiting for a paint event. The image is measured
    // in device pixels, so its count matches the widget's own width at a device pixel ratio of 1.
    const QImage resim = cubuk->grab().toImage();
    const QColor dolu = sema().birincil;
    int sayi = 0;
    for (int x = 0; x < resim.width(); ++x) {
        const QColor c = resim.pixelColor(x, resim.height() / 2);
        const int fark = std::abs(c.red() - dolu.red()) + std::abs(c.green() - dolu.green()) +
                         std::abs(c.blue() - dolu.blue());
        // The three channel differences are added, which lets blended edge pixels count as filled:
        // 7 off in each channel gives 21 and counts, 8 off in each gives 24 and does not.
        if (fark < 24) ++sayi;
    }
    return sayi;
}

TEST_F(ProgramSayfasiTesti, IlerlemeCubuguGecenSureKadarDolar) {
    ac(kucukOkul());
    tikla(dagitDugmesi());
    ASSERT_TRUE(calisiyor());
    auto* cubuk = bul<QProgressBar>(q("ilerlemeCubugu"));
    ASSERT_TRUE(cubuk->isVisible());
    const int genislik = cubuk->width();
    ASSERT_GT(genislik, 100);
    // The values are set by hand while the run goes on. Setting and grabbing happen without
    // returning to the event loop, so the progress timer has no chance to overwrite a value before
    // it is measured.
    cubuk->setValue(0);
    EXPECT_EQ(doluGenislik(cubuk), 0) << "empty at 0";
    cubuk->setValue(cubuk->maximum() / 2);
    // The margin of 3 pixels absorbs rounding and the bar's edges; with a width of 400, a
    // half-full bar may measure from 197 to 203.
    EXPECT_NEAR(doluGenislik(cubuk), genislik / 2, 3);
    cubuk->setValue(cubuk->maximum());
    EXPECT_NEAR(doluGenislik(cubuk), genislik, 3);
    bitir();
}

TEST_F(ProgramSayfasiTesti, DagitimIlerlemeGosterirSonraSonucuGeriAlinir) {
    // Needed for the Ctrl+Z at the end. It is a local, so it stays alive for the whole test.
    GeriAlKisayollari tuslar(&gezgin);
    ac(kucukOkul());
    tikla(dagitDugmesi());
    ASSERT_TRUE(calisiyor()) << "the first distribution asks nothing";
    EXPECT_EQ(durum().dagitimSuresi(), 60);

    // The pointer is kept on purpose: comparing it with a fresh lookup after the bar has moved
    // shows that progress ticks change the card in place.
    auto* kart = bul<QWidget>(q("ilerlemeKarti"));
    ASSERT_TRUE(kart->isVisible());
    EXPECT_FALSE(dagitDugmesi()->isEnabled());
    EXPECT_FALSE(bul<QWidget>(q("aramaSuresi"))->isEnabled());
    EXPECT_EQ(bul<QWidget>(q("ciktiAl")), nullptr);
    auto* cubuk = bul<QProgressBar>(q("ilerlemeCubugu"));
    // A loaded machine may pass a second before the line is read; the line's figures have a table of
    // their own.
    EXPECT_TRUE(
        QRegularExpression(q("^\\d+ / 60 sn")).match(bul<QLabel>(q("ilerlemeSatiri"))->text()).hasMatch());
    const int ilkDeger = cubuk->value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cubuk->value() > ilkDeger; }, 3000))
        << "the timer moves the bar";
    EXPECT_EQ(bul<QWidget>(q("ilerlemeKarti")), kart) << "the card is updated, not built again";

    // A second press while the run goes does nothing.
    const std::optional<Zaman> baslangic = durum().dagitimBaslangici();
    // The button is disabled during a run, so a plain click would prove nothing. Enabling it by
    // force lets the press through to the code behind it, which must refuse on its own. An
    // unchanged start time then shows that the same run is still going.
    dagitDugmesi()->setEnabled(true);
    tikla(dagitDugmesi());
    EXPECT_EQ(durum().dagitimBaslangici(), baslangic);
    EXPECT_EQ(bul<QWidget>(q("yenidenDagitmaPenceresi")), nullptr);

    // The run outlives the page: coming back shows the same run's progress at once.
    ekran->_git(Bolum::dersler);
    bekle();
    ekran->_git(Bolum::program);
    bekle();
    EXPECT_TRUE(bul<QWidget>(q("ilerlemeKarti"))->isVisible());

    bitir();
    ASSERT_TRUE(okul().program);
    EXPECT_FALSE(bul<QWidget>(q("ilerlemeKarti"))->isVisible());
    EXPECT_EQ(bul<QWidget>(q("oncekineDon")), nullptr) << "no previous timetable yet";
    EXPECT_EQ(dagitDugmesi()->text(), q("Yeniden dağıt"));
    EXPECT_TRUE(dagitDugmesi()->isEnabled());
    ASSERT_NE(bul<QPushButton>(q("ciktiAl")), nullptr);
    tikla(bul<QPushButton>(q("ciktiAl")));
    EXPECT_NE(gezgin.findChild<CiktiPenceresi*>(), nullptr) << "the output dialog opens";
    // The output dialog is the top route; closing it brings the page back on top before its button
    // is pressed again.
    gezgin.ustRota()->kapat();
    bekle();
    EXPECT_EQ(bul<QLabel>(q("bosDurumBasligi")), nullptr);
    // A copy, because the second run replaces `okul().program`, and the old value is then expected
    // in `oncekiProgram`.
    const KayitliProgram ilk = *okul().program;

    tikla(dagitDugmesi());
    ASSERT_TRUE(calisiyor());
    bitir();
    EXPECT_NE(bul<QWidget>(q("oncekineDon")), nullptr);
    EXPECT_EQ(okul().oncekiProgram, ilk);

    // One undo takes back the whole second run: `ilk` is the timetable again, and the previous
    // slot, which that run had filled, is empty as it was before.
    QTest::keyClick(&gezgin, Qt::Key_Z, Qt::ControlModifier);
    bekle();
    EXPECT_EQ(okul().program, ilk);
    EXPECT_FALSE(okul().oncekiProgram);
}

// Started from the keyboard, a distribution gives the focus back to its button when it ends, with the
// ring: while it ran no control of the header could hold it.
TEST_F(ProgramSayfasiTesti, DagitimBitinceOdakDagitDugmesinde) {
    ac(kucukOkul());
    dagitDugmesi()->setFocus(Qt::TabFocusReason);
    // Sent to the window and not to the button, so the key takes Qt's normal route to whichever
    // widget has the focus.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    bekle();
    ASSERT_TRUE(calisiyor());
    bitir();
    ASSERT_TRUE(okul().program);
    EXPECT_EQ(QApplication::focusWidget(), dagitDugmesi());
    EXPECT_TRUE(halkaCizili(dagitDugmesi()));
}

// On the page the hand-edited table is one Tab stop, a block with its ring; Tab goes on past it.
TEST_F(ProgramSayfasiTesti, ElleDuzenlemedeTabloTekSekmeDuragidir) {
    Okul o = kucukOkul();
    o.program = dagitilmis(o);
    ac(o);
    auto* elle = bul<Cip>(q("elleDuzenle"));
    elle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(elle, Qt::Key_Space);
    bekle();
    QList<QWidget*> sira;
    bool ilkHalkali = false;
    // Walks the Tab order from the chip and collects the stops that are a table cell or a direct
    // child of one, such as its pin. The first stop outside the table after that ends the walk. A
    // table with two stops would leave two entries, and one not reached within twelve presses
    // would leave none; both fail the size check.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* odak = QApplication::focusWidget();
        if (qobject_cast<HaftalikHucre*>(odak) || qobject_cast<HaftalikHucre*>(odak->parentWidget())) {
            // The ring has to be checked here, while the widget has the focus; by the end of the
            // loop the focus has moved on.
            if (sira.isEmpty()) ilkHalkali = halkaCizili(odak);
            sira << odak;
        } else if (!sira.isEmpty()) {
            break;
        }
    }
    ASSERT_EQ(sira.size(), 1);
    EXPECT_NE(qobject_cast<HaftalikHucre*>(sira[0]), nullptr) << "a block, not a pin";
    EXPECT_TRUE(ilkHalkali);
}

// The vocational sample school, distributed once for the tests that measure the page.
const Okul& meslekOkulu() {
    // Built on first use and then shared by later callers, since distributing a large school is
    // slow. It is const so that no test can change it for another; `ac` works on its own copy.
    static const Okul okul = [] {
        Okul o = ornekOkul(*ornekProfili("mtal-buyuk"));
        o.program = programiDagit(o, 0, 1).result().dagitilanProgram;
        return o;
    }();
    return okul;
}

// How many of the table's hour rows the page shows whole, and whether the day header above them is
// shown whole too.
bool tamGorunur(QScrollArea* alan, const QWidget* w) {
    // Compares the whole rectangle in viewport coordinates, so a widget with even one pixel
    // scrolled out of view does not count. `w` must lie inside the viewport's widget tree, as
    // `mapTo` requires.
    QWidget* gorunen = alan->viewport();
    return gorunen->rect().contains(QRect(w->mapTo(gorunen, QPoint(0, 0)), w->size()));
}

// The first value counts the hour labels in full view, the second tells whether the first day's
// header is too. The table must already have its header cells, because the one looked up here is
// dereferenced.
std::pair<int, bool> gorunenSaatler(QScrollArea* alan, QWidget* tablo) {
    int satir = 0;
    for (const QWidget* w : tablo->findChildren<QWidget*>())
        if (w->objectName().startsWith(q("saatEtiketi-")) && tamGorunur(alan, w)) ++satir;
    return {satir, tamGorunur(alan, tablo->findChild<QWidget*>(q("gunBasligi-0")))};
}

// Hand editing brings the class week into sight: on a laptop's screen every hour row at once, at the
// least window size at least four, each time under the day header, and no text of the page cut.
TEST_F(ProgramSayfasiTesti, ElleDuzenlemeSinifinHaftasiniGosterir) {
    const int saatler = meslekOkulu().saatSayisi;
    const struct {
        QSize boyut;
        int enAz;
    } olcular[] = {{{1366, 768}, saatler}, {{980, 640}, 4}};
    // The window is resized before the section opens, so the page is laid out and scrolled for
    // that size from the start. The trace puts the size into a failure message, as both rounds
    // share the same assertions.
    for (const auto& o : olcular) {
        SCOPED_TRACE(std::to_string(o.boyut.width()) + "x" + std::to_string(o.boyut.height()));
        gezgin.resize(o.boyut);
        ac(meslekOkulu());
        tikla(bul<Cip>(q("elleDuzenle")));
        bekle();
        auto* tablo = bul<HaftalikTablo>(QString());
        ASSERT_NE(tablo, nullptr);
        const auto [satir, baslik] = gorunenSaatler(sayfa()->kaydirma(), tablo);
        EXPECT_GE(satir, o.enAz);
        EXPECT_TRUE(baslik);
        EXPECT_TRUE(tamGorunur(sayfa()->kaydirma(), bul<Cip>(q("elleDuzenle"))))
            << "the chip that turned editing on stays in sight";
        for (const QLabel* l : sayfa()->findChildren<QLabel*>()) {
            // Only wrapped labels can be cut in height by a narrow page: a label lower than
            // `heightForWidth` asks for at its present width loses its last lines.
            if (!l->isVisible() || !l->wordWrap()) continue;
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
        }
        // Closes this round's route, so the lookups of the next size, which search from `gezgin`,
        // do not find this page's widgets.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// Under a timetable the warnings stand as their count until asked for; the editing hint is one line
// until asked for the rest.
TEST_F(ProgramSayfasiTesti, ProgramAltindaUyarilarVeIpucuKatlidir) {
    Okul o = kucukOkul();
    for (const char* id : {"d3", "d4", "d5"}) o.dersler << tekSinifDersi(id, id, {1}, {});
    o.program = dagitilmis(o);
    ac(o);
    // The heading still gives the full count of three while no row is built. Opening the list
    // gives the usual first two rows, so folding and "show all" are separate steps.
    EXPECT_EQ(yazilar(q("sorunBasligi")), QStringList{q("3 uyarı")});
    EXPECT_EQ(sorunSatirlari(), 0);
    EXPECT_EQ(bul<QPushButton>(q("hepsiniGoster")), nullptr);
    tikla(bul<QPushButton>(q("sorunlariAc")));
    EXPECT_EQ(sorunSatirlari(), 2);
    EXPECT_EQ(bul<QPushButton>(q("sorunlariAc"))->text(), q("Gizle"));
    tikla(bul<QPushButton>(q("sorunlariAc")));
    EXPECT_EQ(sorunSatirlari(), 0);
    EXPECT_EQ(bul<QPushButton>(q("sorunlariAc"))->text(), q("Göster"));

    tikla(bul<Cip>(q("elleDuzenle")));
    auto* ipucu = bul<QLabel>(q("ipucuYazisi"));
    ASSERT_NE(ipucu, nullptr);
    EXPECT_EQ(ipucu->text(), q("Dersi tutup başka bir saate sürükleyin; yeşil yerler uygun."));
    tikla(bul<QPushButton>(q("ipucuAyrintisi")));
    // `ipucu` is the label found before the press: the longer hint goes into the same label, not
    // into a new one.
    EXPECT_TRUE(ipucu->text().contains(q("Klavyeyle: oklarla derse gelin")));
    EXPECT_EQ(bul<QPushButton>(q("ipucuAyrintisi"))->text(), q("Daha az"));
}

TEST_F(ProgramSayfasiTesti, HicYerlestiremeyenDagitimSebepleriniSayar) {
    Okul o = kucukOkul();
    // Made before the long lessons are added, so this timetable is already out of date when the
    // page opens. That is why the stale strip is expected at the end.
    o.program = dagitilmis(o);
    const KayitliProgram eski = *o.program;
    // Ten lessons with a block longer than the day: the pre-check keeps the button off, so the run is
    // started from the edit state, as a run started before the data changed would end.
    for (int i = 0; i < 10; ++i) {
        Ders d = tekSinifDersi("x", "Uzun", {9});
        d.id = QStringLiteral("u%1").arg(i);
        d.ad = QStringLiteral("Uzun %1").arg(i);
        o.dersler << d;
    }
    ac(o);
    EXPECT_FALSE(dagitDugmesi()->isEnabled());
    // Starts the run on the state directly, past the disabled button. No early stop is needed; the
    // test waits for the run to end by itself.
    durum().dagit(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !calisiyor(); }, 10000));
    bekle();

    auto* kart = bul<QWidget>(q("sebepKarti"));
    ASSERT_NE(kart, nullptr);
    const QStringList sebepler = yazilar(q("sebep"));
    // Ten lessons fail, but the card lists eight, so a hopeless school does not fill the page with
    // reasons.
    ASSERT_EQ(sebepler.size(), 8) << "only the first eight reasons";
    EXPECT_TRUE(sebepler[0].startsWith(q("• Uzun 0 için 9 saatlik uygun boşluk yok")))
        << sebepler[0].toStdString();
    EXPECT_EQ(okul().program, eski) << "the older timetable stays";
    EXPECT_NE(bul<QWidget>(q("ozet")), nullptr) << "with its summary";
    EXPECT_NE(bul<QWidget>(q("eskiSeridi")), nullptr);
}

// How the redistribution question is answered, and what each answer leaves.
struct SabitCevabi {
    // Object name of the button that gives this answer.
    const char* dugme;
    bool dagitilir;
    // Cancelling keeps the pins just as distributing with them does; only the third answer clears
    // them.
    bool sabitKalir;
};

class SabitliYenidenDagitma : public ProgramSayfasiTesti,
                              public ::testing::WithParamInterface<SabitCevabi> {};

TEST_P(SabitliYenidenDagitma, CevabaGoreDagitir) {
    const SabitCevabi& c = GetParam();
    Okul o = kucukOkul();
    o.program = dagitilmis(o);
    // A reference into `o`'s own timetable, read again at the end of the test. It stays valid
    // because `ac` receives a copy and `o.program` is not changed afterwards.
    const tevrine_motor::Yerlesim& ilkBlok = o.program->yerlesim.front();
    // The pin ties the block's key to the cell it already stands in, so "the pin held" can be
    // checked later by comparing cell codes.
    o.sabitler.ekle(sabitAnahtari(ilkBlok), hucreKodu(ilkBlok.gun, ilkBlok.saat));
    const Okul onceki = o;
    ac(o);
    EXPECT_TRUE(ozetEtiketleri().contains(q("1 ders sabit")));

    tikla(dagitDugmesi());
    ASSERT_FALSE(calisiyor());
    ASSERT_NE(bul<QWidget>(q("yenidenDagitmaPenceresi")), nullptr);
    EXPECT_EQ(bul<QLabel>(q("yenidenDagitmaMetni"))->text(),
              q("Sabitlenmiş 1 ders yerinde kalacak, diğer dersler yeniden yerleştirilecek. Beğenmezseniz "
                "\"Önceki programa dön\" ile bu hâline geri dönebilirsiniz."));
    EXPECT_EQ(bul<QPushButton>(q("dagitmaOnay"))->text(), q("Sabitlerle dağıt"));
    EXPECT_EQ(bul<QPushButton>(q("sabitsizDagit"))->text(), q("Sabitleri kaldırıp baştan dağıt"));

    tikla(bul<QPushButton>(q(c.dugme)));
    EXPECT_EQ(bul<QWidget>(q("yenidenDagitmaPenceresi")), nullptr);
    EXPECT_EQ(calisiyor(), c.dagitilir);
    EXPECT_EQ(okul().sabitler.bosMu(), !c.sabitKalir);
    // After a cancel there is no run to end, so the test stops here once the timetable is seen to
    // be untouched.
    if (!c.dagitilir) {
        EXPECT_EQ(okul().program, onceki.program);
        return;
    }
    bitir();
    EXPECT_EQ(okul().oncekiProgram, onceki.program);
    EXPECT_EQ(ozetEtiketleri().contains(q("1 ders sabit")), c.sabitKalir);
    if (c.sabitKalir) {
        const auto& yeni = okul().program->yerlesim;
        // The new list may be in another order, so the block is found by lesson and block number
        // and not by its index.
        const auto ayni = std::find_if(yeni.begin(), yeni.end(), [&](const tevrine_motor::Yerlesim& y) {
            return y.ders == ilkBlok.ders && y.blok == ilkBlok.blok;
        });
        ASSERT_NE(ayni, yeni.end());
        EXPECT_EQ(hucreKodu(ayni->gun, ayni->saat), hucreKodu(ilkBlok.gun, ilkBlok.saat)) << "the pin held";
        return;
    }
    // Clearing the pins is its own undo step, before the new timetable's.
    ASSERT_TRUE(durum().geriAl());
    // The first undo removes the new timetable but leaves the pins cleared; the second brings them
    // back. A single combined step would already have restored the pins here.
    EXPECT_EQ(okul().program, onceki.program);
    EXPECT_TRUE(okul().sabitler.bosMu());
    ASSERT_TRUE(durum().geriAl());
    EXPECT_EQ(okul().sabitler, onceki.sabitler);
}

INSTANTIATE_TEST_SUITE_P(Cevaplar, SabitliYenidenDagitma,
                         ::testing::Values(SabitCevabi{"dagitmaVazgec", false, true},
                                           SabitCevabi{"dagitmaOnay", true, true},
                                           SabitCevabi{"sabitsizDagit", true, false}));

TEST_F(ProgramSayfasiTesti, ElleDuzenlenmisProgramSabitsizSorulur) {
    Okul o = kucukOkul();
    o.program = dagitilmis(o);
    // The hand-edited mark alone is enough to make the page ask first, even with no pins. With
    // nothing to clear, the dialog has no button for distributing without pins.
    o.program->elle = true;
    ac(o);
    EXPECT_TRUE(ozetEtiketleri().contains(q("elle düzenlendi")));
    tikla(dagitDugmesi());
    ASSERT_NE(bul<QWidget>(q("yenidenDagitmaPenceresi")), nullptr);
    EXPECT_TRUE(bul<QLabel>(q("yenidenDagitmaMetni"))->text().startsWith(q("Bu programda elle yaptığınız")));
    EXPECT_EQ(bul<QPushButton>(q("dagitmaOnay"))->text(), q("Yine de dağıt"));
    EXPECT_EQ(bul<QPushButton>(q("sabitsizDagit")), nullptr);

    // Gone before the answer: the answer is dropped.
    QPushButton* onay = bul<QPushButton>(q("dagitmaOnay"));
    ekran->_git(Bolum::dersler);
    bekle();
    // `onay` was fetched before leaving, so this presses the button of the dialog opened by the
    // page that has since been left.
    tikla(onay);
    EXPECT_FALSE(calisiyor());
}

TEST_F(ProgramSayfasiTesti, OncekiProgramaDonmekIkisiniDegistirir) {
    Okul o = kucukOkul();
    KayitliProgram a = dagitilmis(o, 3);
    KayitliProgram b = dagitilmis(o, 4);
    // Exactly one day earlier: 24 × 3600 × 1,000,000 = 86,400,000,000 microseconds. It gives the
    // two timetables different dates.
    b.tarih = Zaman::mikrosaniyeden(a.tarih.mikrosaniye() - 86'400'000'000);
    o.program = a;
    o.oncekiProgram = b;
    o.sabitler.ekle(q("d1#0"), 0);
    ac(o);

    tikla(bul<QWidget>(q("oncekineDon")));
    // Traced as (current, previous): the start is (a, b), the first press gives (b, a), the second
    // (a, b) again, and one undo returns to (b, a). The pins stay out of the swap.
    EXPECT_EQ(okul().program, b);
    EXPECT_EQ(okul().oncekiProgram, a);
    EXPECT_EQ(okul().sabitler.boyut(), 1) << "pins are not touched";
    EXPECT_EQ(bildirim(), q("Önceki programa dönüldü. İsterseniz aynı düğmeyle yeniden geçebilirsiniz."));

    tikla(bul<QWidget>(q("oncekineDon")));
    EXPECT_EQ(okul().program, a);

    ASSERT_TRUE(durum().geriAl()) << "each swap is one undo step";
    EXPECT_EQ(okul().program, b);
}

// The figures are chosen to show the formatting: 1.26 becomes "1,3" with one decimal and a comma,
// 59500 ms rounds up to 60 sn, and 9:05 has no leading zero on the hour.
TEST_F(ProgramSayfasiTesti, OzetRakamlariVeSeritler) {
    Okul o = kucukOkul();
    o.program = dagitilmis(o);
    // Zero here while `hatalar` holds two entries: the summary still says two clashes, so stored
    // error texts count even when the violation figure is 0.
    o.program->kesinIhlal = 0;
    o.program->hatalar = {q("9-A: Pazartesi 1. saatte iki ders"), q("Ali Kaya: Salı 2. saatte iki ders")};
    o.program->ogretmenBasinaBosluk = 1.26;
    o.program->bosGunIsteyen = 3;
    o.program->bosGunVerilen = 2;
    o.program->sureMs = 59500;
    o.program->tarih = Zaman::qDateTimeden(QDateTime(QDate(2026, 12, 14), QTime(9, 5)));
    ac(o);

    EXPECT_EQ(ozetEtiketleri(),
              (QStringList{q("2 çakışma kaldı"), q("öğretmen başına 1,3 boş saat"),
                           q("boş gün isteği: 2/3 karşılandı"), q("14 Aralık 2026, 9:05 · 60 sn")}));
    ASSERT_NE(bul<QWidget>(q("cakismaSeridi")), nullptr);
    EXPECT_FALSE(bul<QWidget>(q("cakismaSeridi"))->findChild<QLabel*>()->text().contains(odaOnerisi))
        << "no lesson was left without a room";
    EXPECT_EQ(bul<QWidget>(q("eskiSeridi")), nullptr);

    // A changed lesson makes the timetable stale.
    durum().degistir([](Okul& okul) { okul.dersler[1].bloklar = {2}; });
    bekle();
    EXPECT_NE(bul<QWidget>(q("eskiSeridi")), nullptr);
    EXPECT_EQ(dagitDugmesi()->text(), q("Yeniden dağıt"));
}

// Fizik's blocks were left without a room of its kind: the advice says what helps there, and the
// weekly table marks them.
TEST_F(ProgramSayfasiTesti, OdasizDersOdaCakismasiOnerisiVeHucresi) {
    Okul o = kucukOkul();
    o.derslikler = {Derslik{.id = q("m1"), .ad = q("Lab")}};
    o.dersler[1].derslik = q("m1");
    o.program = dagitilmis(o);
    // Takes the room away from both Fizik blocks after the distribution, so the outcome does not
    // depend on how the solver shares out rooms. The violation figure set below matches the two
    // blocks.
    for (tevrine_motor::Yerlesim& y : o.program->yerlesim)
        if (y.ders == "d2") y.oda = std::nullopt;
    o.program->kesinIhlal = 2;
    ac(o);
    auto* serit = bul<QWidget>(q("cakismaSeridi"));
    ASSERT_NE(serit, nullptr);
    EXPECT_TRUE(serit->findChild<QLabel*>()->text().endsWith(odaOnerisi));
    auto* tablo = bul<HaftalikTablo>(q("haftalikTablo"));
    ASSERT_NE(tablo, nullptr);
    // Counted so that the loop cannot pass by finding no Fizik block; both single-hour blocks must
    // have been checked.
    int odasiz = 0;
    for (const tevrine_motor::Yerlesim& y : okul().program->yerlesim) {
        if (y.ders != "d2") continue;
        HaftalikHucre* hucre = tablo->hucre(hucreKodu(y.gun, y.saat));
        ASSERT_NE(hucre, nullptr);
        EXPECT_TRUE(hucre->cakisma());
        EXPECT_EQ(hucre->satirlar().last(), q("Oda verilemedi"));
        ++odasiz;
    }
    EXPECT_EQ(odasiz, 2);
}

// A stored placement of Fizik's second block that cannot be in the week, as a damaged file holds it.
struct BozukYerlesim {
    // 64 bits wide so that the large cases reach the file as written. Adding a start of `INT_MAX`
    // to a length of `INT_MAX` gives 4294967294, which a 32-bit int cannot hold.
    qint64 gun, saat, uzunluk;
};

class BozukYerlesimliOkul : public ProgramSayfasiTesti,
                            public ::testing::WithParamInterface<BozukYerlesim> {};

TEST_P(BozukYerlesimliOkul, ProgramSayfasiYerlesmemisGosterir) {
    Okul o = kucukOkul();
    o.id = q("okul_test");
    // Four sound placements: d1's three blocks on days 0 to 2 and d2's first block on day 3.
    // Fizik's second block is left out, because the damaged entry takes its place.
    o.program = KayitliProgram{.yerlesim = {yerlesimYap("d1", 0, 0, 0, 2), yerlesimYap("d1", 1, 1, 0, 2),
                                            yerlesimYap("d1", 2, 2, 0, 1), yerlesimYap("d2", 0, 3, 0, 1)}};
    Json belge = o.toJson();
    const BozukYerlesim& b = GetParam();
    // Added to the JSON and not to the school value, so the entry goes through the same reading
    // code as a file from disk.
    belge["program"]["yerlesim"].push_back(
        {{"d", "d2"}, {"b", 1}, {"g", b.gun}, {"s", b.saat}, {"u", b.uzunluk}});
    ASSERT_TRUE(QDir(klasor.path()).mkpath(q("okullar")));
    QFile dosya(klasor.filePath(q("okullar/okul_test.json")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    const QByteArray bayt = QByteArray::fromStdString(belge.dump());
    dosya.write(bayt);
    dosya.close();
    const QList<Okul> okullar = depo->okullar();
    ASSERT_EQ(okullar.size(), 1);

    ac(okullar[0]);

    ASSERT_NE(sayfa(), nullptr);
    EXPECT_EQ(ozetEtiketleri().value(0), q("1 çakışma kaldı"));
    EXPECT_NE(bul<QWidget>(q("cakismaSeridi")), nullptr);
    auto* tablo = bul<HaftalikTablo>(q("haftalikTablo"));
    ASSERT_NE(tablo, nullptr);
    // Each hour of a sound block has its own entry, so the two-hour blocks fill hours 0 and 1. The
    // damaged block has none, which means it must not be drawn anywhere.
    const QHash<int, QString> dolu = {{hucreKodu(0, 0), q("d1")}, {hucreKodu(0, 1), q("d1")},
                                      {hucreKodu(1, 0), q("d1")}, {hucreKodu(1, 1), q("d1")},
                                      {hucreKodu(2, 0), q("d1")}, {hucreKodu(3, 0), q("d2")}};
    for (int gun = 0; gun < okul().gunSayisi; ++gun)
        for (int saat = 0; saat < okul().saatSayisi; ++saat) {
            HaftalikHucre* hucre = tablo->hucre(hucreKodu(gun, saat));
            ASSERT_NE(hucre, nullptr);
            // Empty cells are checked too: a code missing from `dolu` and a cell without lines
            // both give an empty text, so a stray lesson anywhere in the week fails here.
            EXPECT_EQ(hucre->satirlar().value(0), dolu.value(hucreKodu(gun, saat))) << gun << " " << saat;
        }
    // Opening rewrites nothing: the file keeps what it held until the school is saved.
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(dosya.readAll(), bayt);
}

// {4, 8, 1} and {5, 0, 1} have the right length and fail by position alone, one by its hour and
// one by its day. {4, 0, 2} is the reverse case: its length of two hours contradicts the single
// hour of Fizik's second block.
INSTANTIATE_TEST_SUITE_P(Degerler, BozukYerlesimliOkul,
                         ::testing::Values(BozukYerlesim{4, 0, 100}, BozukYerlesim{4, 0, 1000000000},
                                           BozukYerlesim{INT_MAX, INT_MAX, INT_MAX}, BozukYerlesim{4, 7, 2},
                                           BozukYerlesim{4, 8, 1}, BozukYerlesim{5, 0, 1},
                                           BozukYerlesim{-1, -1, 1}, BozukYerlesim{4, 0, 2}));

TEST_F(ProgramSayfasiTesti, AramaSuresiBolumeDonunceNormaleDoner) {
    ac(kucukOkul());
    auto* sure = bul<BolumluDugme>(q("aramaSuresi"));
    // Section 1 is the normal search of 60 seconds and section 0 the quick one of 20; the run must
    // take the value chosen on the page.
    EXPECT_EQ(sure->secili(), 1);
    EXPECT_EQ(sure->bolum(0)->toolTip(), q("Hızlı: 20 saniye arar. Taslak görmek için."));
    tikla(sure->bolum(0));
    EXPECT_EQ(sayfa()->aramaSuresi(), 20);
    tikla(dagitDugmesi());
    EXPECT_EQ(durum().dagitimSuresi(), 20);
    bitir();

    ekran->_git(Bolum::dersler);
    bekle();
    ekran->_git(Bolum::program);
    bekle();
    // Asked of the page found after coming back: the choice of 20 seconds belonged to the page
    // that was left, so it does not carry over.
    EXPECT_EQ(sayfa()->aramaSuresi(), 60);
    EXPECT_EQ(bul<BolumluDugme>(q("aramaSuresi"))->secili(), 1);
}

TEST_F(ProgramSayfasiTesti, DarPencereKisaAciklamaGosterir) {
    ac(kucukOkul());
    // Both versions of the description start with the same words, so one lookup finds whichever is
    // present, and the rest of the text tells them apart.
    const auto aciklama = [this] {
        for (const QLabel* l : gezgin.findChildren<QLabel*>())
            if (l->text().startsWith(q("Bilgiler tamamsa"))) return l->text();
        return QString();
    };
    EXPECT_TRUE(aciklama().contains(q("\"Hızlı\" 20 saniye")));
    gezgin.resize(700, 700);
    bekle();
    EXPECT_TRUE(aciklama().startsWith(q("Bilgiler tamamsa \"Programı dağıt\"a basın.")));
}

}  // namespace

/*
 * Drives the timetable views in a real window, by mouse, by keys and through the accessibility
 * interface, over a small school with three placed blocks. The fixture's ac() puts a state object
 * around the shared school and shows the views, which refresh on its degisti signal. Tests edit
 * through the table or the state, then read the outcome from the same school through okul and from
 * widgets looked up by name. Changes made directly to okul therefore belong before ac(). Days and
 * hours count from 0 in the code, while the texts shown count hours from 1.
 */
#include "ekranlar/program/program_gorunumleri.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "arayuz_yardimci.h"
#include "bilesenler/ad_siniri.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/program_tablolari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "erisim_dinleyici.h"
#include "veri/anahtarlar.h"
#include "veri/gorunur_bas.h"
#include "veri/motor_verisi.h"
#include "veri/okul_durumu.h"

using namespace Qt::StringLiterals;

namespace {

using tevrine_motor::Yerlesim;

// 9-A: Fizik as a 2-hour block on Monday 1-2 (placement 0), Kimya as a 2-hour block on Tuesday 1-2
// (1); 9-B: Tarih on Wednesday 1 (2). Each lesson has its own teacher.
Okul okulu() {
    Okul o{.id = u"okul_test"_s,
           .gunSayisi = 5,
           .saatSayisi = 8,
           .siniflar = {Sinif{.id = u"s1"_s, .ad = u"9-A"_s}, Sinif{.id = u"s2"_s, .ad = u"9-B"_s}},
           .ogretmenler = {Ogretmen{.id = u"o1"_s, .ad = u"Ali Can"_s},
                           Ogretmen{.id = u"o2"_s, .ad = u"Ece Su"_s},
                           Ogretmen{.id = u"o3"_s, .ad = u"Can Er"_s}},
           .dersler = {Ders{.id = u"d1"_s,
                            .ad = u"Fizik"_s,
                            .kisa = u"FİZ"_s,
                            .siniflar = {u"s1"_s},
                            .ogretmenler = {u"o1"_s},
                            .bloklar = {2}},
                       Ders{.id = u"d2"_s,
                            .ad = u"Kimya"_s,
                            .kisa = u"KİM"_s,
                            .siniflar = {u"s1"_s},
                            .ogretmenler = {u"o2"_s},
                            .bloklar = {2}},
                       Ders{.id = u"d3"_s,
                            .ad = u"Tarih"_s,
                            .kisa = u"TAR"_s,
                            .siniflar = {u"s2"_s},
                            .ogretmenler = {u"o3"_s},
                            .bloklar = {1}}}};
    // The arguments are lesson, block, day, first hour and length: ("d2", 0, 1, 0, 2) is the first
    // block of d2 on Tuesday, hours 1 and 2. Tests refer to a placement by its index in this list.
    o.program = KayitliProgram{.yerlesim = {yerlesimYap("d1", 0, 0, 0, 2), yerlesimYap("d2", 0, 1, 0, 2),
                                            yerlesimYap("d3", 0, 2, 0, 1)}};
    // Signed last, when lessons and placements are complete. A program whose signature no longer
    // matches the school is shown read-only, so a test that adds lessons or placements has to sign
    // again.
    o.program->imza = programImzasi(o);
    return o;
}

class ProgramGorunumleriTesti : public DepoluPencereTesti {
protected:
    ProgramGorunumleri* ac() {
        // The state shares ortakOkul with the fixture and does not work on a copy, which is why
        // okul shows the result of an edit at once. A second ac() starts with a new state and thus
        // without undo steps.
        durum = std::make_shared<OkulDurumu>(ortakOkul, *depo);
        gorunumler = new ProgramGorunumleri(durum);
        QObject::connect(durum.get(), &OkulDurumu::degisti, gorunumler, &ProgramGorunumleri::yenile);
        gezgin.resize(1200, 900);
        gezgin.sayfaAc(gorunumler);
        bekle();
        return gorunumler;
    }

    void TearDown() override {
        DepoluPencereTesti::TearDown();
        durum.reset();
    }

    void elleDuzenle() {
        QTest::mouseClick(bul<Cip>(u"elleDuzenle"_s), Qt::LeftButton);
        bekle();
    }

    HaftalikTablo* tablo() const { return bul<HaftalikTablo>(u"haftalikTablo"_s); }

    // The cell's centre in window coordinates, because the mouse events are sent to the window.
    // The table is looked up on each call and not remembered.
    QPoint orta(int gun, int saat) const {
        HaftalikHucre* h = tablo()->hucre(hucreKodu(gun, saat));
        return h->mapTo(&gezgin, h->rect().center());
    }

    void surukle(int gun, int saat, int hedefGun, int hedefSaat) {
        const QPoint hedef = orta(hedefGun, hedefSaat);
        // The pointer first comes near the target and then onto it, so the drag sees more than one
        // move.
        PencereTesti::surukle(orta(gun, saat), {hedef + QPoint(5, 5), hedef});
    }

    static void tus(int tus, int kez = 1) {
        // The focused widget is asked for again at each press, so repeated keys follow the focus
        // when the press before has moved it.
        for (int i = 0; i < kez; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key(tus));
    }

    // Tab until `hedef` has the focus.
    void sekmeyle(QWidget* hedef) {
        // Without a focused widget there is nothing to send the key to, so the first Tab goes to
        // the window. The limit of 40 ends the loop when the target is not a Tab stop.
        if (!QApplication::focusWidget()) QTest::keyClick(&gezgin, Qt::Key_Tab);
        for (int i = 0; i < 40 && QApplication::focusWidget() != hedef; ++i) tus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), hedef);
    }

    void elleDuzenleTusla() {
        sekmeyle(bul<Cip>(u"elleDuzenle"_s));
        tus(Qt::Key_Space);
        bekle();
        ASSERT_TRUE(gorunumler->duzenlemeEtkin());
    }

    HaftalikHucre* hucre(int gun, int saat) const { return tablo()->hucre(hucreKodu(gun, saat)); }

    // The refusal the target cell shows, its lines joined.
    QString neden(int gun, int saat) const {
        QStringList satirlar;
        for (const auto& satir : hucre(gun, saat)->nedenSatirlari()) satirlar << satir.second;
        return satirlar.join(u' ');
    }

    // Placements keep their index when they move: 0 is Fizik, 1 Kimya, 2 Tarih.
    std::pair<int, int> yeri(int sira) const {
        return {okul.program->yerlesim[sira].gun, okul.program->yerlesim[sira].saat};
    }

    // Empty both when there is no notice and when one exists but is hidden.
    QString bildirim() const {
        auto* b = gezgin.findChild<Bildirim*>();
        return b && b->isVisible() ? b->mesaj() : QString();
    }

    std::shared_ptr<Okul> ortakOkul = std::make_shared<Okul>(okulu());
    // Bound to the object ortakOkul owns, so it must be declared after it: members are initialised
    // in the order of declaration.
    Okul& okul = *ortakOkul;
    std::shared_ptr<OkulDurumu> durum;
    ProgramGorunumleri* gorunumler = nullptr;
};

TEST_F(ProgramGorunumleriTesti, IkinciSaattenTutulupIlkSaateBirakilanReddedilir) {
    ac();
    elleDuzenle();
    ASSERT_TRUE(gorunumler->duzenlemeEtkin());
    // The two-hour block is held by its second hour, so its start is the cell under the pointer
    // less one hour. Over hour 0 that gives -1, which no placement can have.
    QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, orta(0, 1));
    QTest::mouseMove(gezgin.windowHandle(), orta(3, 0) + QPoint(5, 5));
    QTest::mouseMove(gezgin.windowHandle(), orta(3, 0));
    ASSERT_TRUE(tablo()->suruklemede());
    EXPECT_TRUE(tablo()->engel(hucreKodu(3, 0)).has_value()) << "a start at hour -1";
    // A release over a refused cell must leave the placement as it was and add no undo step.
    QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, orta(3, 0));
    bekle();
    EXPECT_EQ(okul.program->yerlesim[0], yerlesimYap("d1", 0, 0, 0, 2));
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(ProgramGorunumleriTesti, IzinliBirakmaTasirSabitlerBirGeriAlmaAdimidir) {
    ac();
    elleDuzenle();
    surukle(0, 0, 2, 2);
    const Yerlesim& y = okul.program->yerlesim[0];
    EXPECT_EQ(std::pair(y.gun, y.saat), std::pair(2, 2));
    EXPECT_TRUE(okul.program->elle);
    // A hand move also pins the block. The key is the lesson's id, "#" and the block's number, and
    // the value is the code of the cell it now starts in.
    ASSERT_NE(okul.sabitler.bul(u"d1#0"_s), nullptr);
    EXPECT_EQ(*okul.sabitler.bul(u"d1#0"_s), hucreKodu(2, 2));
    EXPECT_EQ(bildirim(), u"Fizik: Çarşamba 3. saate taşındı."_s);
    ASSERT_NE(bul<QPushButton>(u"sabitleriKaldir"_s), nullptr);
    EXPECT_EQ(bul<QPushButton>(u"sabitleriKaldir"_s)->text(), u"Sabitleri kaldır (1)"_s);

    // The placement and the pin were changed together, so one undo takes back both.
    QTest::mouseClick(bul<QPushButton>(u"duzenlemeGeriAl"_s), Qt::LeftButton);
    bekle();
    EXPECT_EQ(okul.program->yerlesim[0], yerlesimYap("d1", 0, 0, 0, 2));
    EXPECT_TRUE(okul.sabitler.bosMu());
    EXPECT_FALSE(durum->geriAlinabilir()) << "the move was one step";
}

// "Geri al" and "Sabitleri kaldır" come with the first move and go with its undo; the bar keeps its
// height meanwhile, so the table under it does not jump.
TEST_F(ProgramGorunumleriTesti, DuzenlemeCubuguDugmeleriGelipGidinceTabloYerindeKalir) {
    // Run at a wide and a narrow width, since the bar might wrap its contents differently; ac()
    // opens fresh views for each.
    for (const int genislik : {1200, 760}) {
        ac();
        gezgin.resize(genislik, 900);
        elleDuzenle();
        auto* cubuk = bul<QWidget>(u"duzenlemeCubugu"_s);
        ASSERT_NE(cubuk, nullptr);
        // Takes the table's top and the bar's height together. The pair is measured before the
        // move, with the buttons there and after the undo, and has to be the same all three times.
        const auto durumu = [&] {
            bekle();
            return std::pair(tablo()->mapTo(&gezgin, QPoint(0, 0)).y(),
                             bul<QWidget>(u"duzenlemeCubugu"_s)->height());
        };
        const auto once = durumu();
        EXPECT_FALSE(bul<QPushButton>(u"duzenlemeGeriAl"_s)->isVisible());
        surukle(0, 0, 2, 2);
        ASSERT_TRUE(durum->geriAlinabilir());
        EXPECT_TRUE(bul<QPushButton>(u"duzenlemeGeriAl"_s)->isVisible()) << genislik;
        EXPECT_TRUE(bul<QPushButton>(u"sabitleriKaldir"_s)->isVisible()) << genislik;
        EXPECT_EQ(durumu(), once) << genislik;
        QTest::mouseClick(bul<QPushButton>(u"duzenlemeGeriAl"_s), Qt::LeftButton);
        EXPECT_FALSE(bul<QPushButton>(u"sabitleriKaldir"_s)->isVisible()) << genislik;
        EXPECT_EQ(durumu(), once) << genislik;
        // Closes this round's views, so that the lookups by name in the next round find the new
        // ones.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(ProgramGorunumleriTesti, ElleTasimadanSonraAyniTabloTasinanDersiGosterir) {
    ac();
    elleDuzenle();
    // The pointer is kept to show that the refresh updates this same table and does not build
    // another in its place.
    HaftalikTablo* once = tablo();
    surukle(0, 0, 2, 2);
    EXPECT_EQ(tablo(), once) << "the refresh keeps the weekly table";
    // value(0) gives an empty text for a cell without lines, so a missing lesson fails the
    // comparison and does not read past the list. Both hours of the moved block carry its short
    // name.
    EXPECT_EQ(tablo()->hucre(hucreKodu(2, 2))->satirlar().value(0), u"FİZ"_s);
    EXPECT_EQ(tablo()->hucre(hucreKodu(2, 3))->satirlar().value(0), u"FİZ"_s);
    EXPECT_TRUE(tablo()->hucre(hucreKodu(0, 0))->satirlar().isEmpty());
    EXPECT_EQ(gezgin.findChildren<HaftalikTablo*>().size(), 1);
}

TEST_F(ProgramGorunumleriTesti, YerDegistirmedeSabitliOrtaginSabitiYeniYerineGider) {
    // Pinned before the views open. Dropping Fizik on Kimya swaps the two blocks, and Kimya's pin
    // has to name the cell it was moved to; left at Tuesday 1 it would claim the place Fizik now
    // holds.
    okul.sabitler.ekle(u"d2#0"_s, hucreKodu(1, 0));
    ac();
    elleDuzenle();
    surukle(0, 0, 1, 0);
    EXPECT_EQ(std::pair(okul.program->yerlesim[0].gun, okul.program->yerlesim[0].saat), std::pair(1, 0));
    EXPECT_EQ(std::pair(okul.program->yerlesim[1].gun, okul.program->yerlesim[1].saat), std::pair(0, 0));
    EXPECT_EQ(*okul.sabitler.bul(u"d1#0"_s), hucreKodu(1, 0));
    EXPECT_EQ(*okul.sabitler.bul(u"d2#0"_s), hucreKodu(0, 0));

    // An unpinned partner stays unpinned.
    durum->degistir([](Okul& o) { o.sabitler.temizle(); });
    bekle();
    // Dragging Fizik back swaps again with all pins cleared. Only the dragged block gets a pin,
    // hence a count of 1.
    surukle(1, 0, 0, 0);
    EXPECT_EQ(okul.sabitler.boyut(), 1);
    EXPECT_NE(okul.sabitler.bul(u"d1#0"_s), nullptr);
}

TEST_F(ProgramGorunumleriTesti, RaptiyeSabitlerVeKaldirir) {
    ac();
    elleDuzenle();
    // Looked up on each use, because the refresh after a click may replace the button.
    auto raptiye = [&] { return qobject_cast<QToolButton*>(tablo()->hucre(hucreKodu(1, 0))->raptiye()); };
    QTest::mouseClick(raptiye(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(*okul.sabitler.bul(u"d2#0"_s), hucreKodu(1, 0));
    EXPECT_EQ(raptiye()->toolTip(), u"Sabitlemeyi kaldır"_s);
    QTest::mouseClick(raptiye(), Qt::LeftButton);
    bekle();
    EXPECT_TRUE(okul.sabitler.bosMu());
}

TEST_F(ProgramGorunumleriTesti, EskiProgramSaltOkunurTazeDonunceDuzenlemeSurer) {
    ac();
    elleDuzenle();
    ASSERT_NE(bul<QWidget>(u"duzenlemeCubugu"_s), nullptr);
    // Closing Friday 8 for the third teacher touches none of the placed lessons, but it changes
    // what the signature covers, and that alone makes the program stale.
    durum->degistir([](Okul& o) { o.ogretmenler[2].kapali.insert(hucreKodu(4, 7)); });
    bekle();
    EXPECT_FALSE(gorunumler->duzenlemeEtkin());
    EXPECT_EQ(bul<QWidget>(u"duzenlemeCubugu"_s), nullptr);
    EXPECT_FALSE(bul<Cip>(u"elleDuzenle"_s)->isEnabled());
    EXPECT_EQ(bul<Cip>(u"elleDuzenle"_s)->toolTip(), u"Bilgiler değişti; önce yeniden dağıtın"_s);
    EXPECT_EQ(tablo()->hucre(hucreKodu(0, 0))->raptiye(), nullptr) << "read-only: no pin button";

    // The undo makes the signature match again. The wish to edit outlives the read-only time, so
    // the bar returns without a click.
    durum->geriAl();
    bekle();
    EXPECT_TRUE(gorunumler->duzenlemeEtkin()) << "fresh again, without touching the chip";
    EXPECT_NE(bul<QWidget>(u"duzenlemeCubugu"_s), nullptr);
}

TEST_F(ProgramGorunumleriTesti, UzunAdlarBaslariylaGezgindeTamAdlarinaGoreSirali) {
    // Stored before names had a limit: the heads tie, the whole names decide (2 before 10).
    const QString bas = u"9-A "_s + QString(600, u'k');
    // The first class gets the 10 and the second the 2, so sorting by number puts s2 before s1,
    // against both the stored order and plain text order. The shown heads are equal, and only the
    // whole names can decide.
    okul.siniflar[0].ad = bas + u"10"_s;
    okul.siniflar[1].ad = bas + u"2"_s;
    ac();
    auto* liste = bul<QComboBox>(u"gezginListesi"_s);
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->itemData(0).toString(), u"s2"_s);
    EXPECT_EQ(liste->itemData(1).toString(), u"s1"_s);
    EXPECT_EQ(liste->itemText(0), gorunurBas(okul.siniflar[1].ad, enUzunAd));
    EXPECT_EQ(liste->itemText(0).size(), enUzunAd + 1) << "the head a form takes, and an ellipsis";
}

TEST_F(ProgramGorunumleriTesti, UzunAdliDersKutusuDarPencereyiGenisletmez) {
    okul.dersler[0].ad = u"Fizik "_s + QString(10000, u'k');
    okul.ogretmenler[0].ad = u"Ali Can "_s + QString(10000, u'k');
    ac();
    gezgin.resize(700, 900);
    bekle();
    auto* aciklama = bul<QWidget>(u"dersAciklamasi"_s);
    ASSERT_NE(aciklama, nullptr);
    // The right edge of the lesson legend is mapped to the window: neither it nor the views'
    // minimum width may grow with a name of 10,000 letters.
    EXPECT_LE(aciklama->mapTo(&gezgin, QPoint(aciklama->width(), 0)).x(), gezgin.width());
    EXPECT_LE(gorunumler->minimumSizeHint().width(), 700);
}

TEST_F(ProgramGorunumleriTesti, SeciliSinifGeriAlmaylaSilinirseIlkSinifaDoner) {
    durum = nullptr;
    ac();
    auto* liste = bul<QComboBox>(u"gezginListesi"_s);
    ASSERT_EQ(liste->count(), 2);
    EXPECT_FALSE(bul<QToolButton>(u"onceki"_s)->isEnabled());
    // Goes on to 9-B, the last of the two classes, where the next button has nowhere left to go.
    QTest::mouseClick(bul<QToolButton>(u"sonraki"_s), Qt::LeftButton);
    bekle();
    EXPECT_EQ(bul<QComboBox>(u"gezginListesi"_s)->currentText(), u"9-B"_s);
    EXPECT_FALSE(bul<QToolButton>(u"sonraki"_s)->isEnabled());
    // The selected class disappears from the school, so the view cannot keep its selection and
    // falls back to the first class. With one class left, both arrows are off.
    durum->degistir([](Okul& o) { o.siniflar.removeLast(); });
    bekle();
    EXPECT_EQ(bul<QComboBox>(u"gezginListesi"_s)->currentText(), u"9-A"_s);
    EXPECT_FALSE(bul<QToolButton>(u"onceki"_s)->isEnabled());
    EXPECT_FALSE(bul<QToolButton>(u"sonraki"_s)->isEnabled()) << "a single class";
}

TEST_F(ProgramGorunumleriTesti, OgretmenGorunumuEtiketleriVeCarsaflar) {
    // Ali Can teaches only Monday 1-2. That makes 2 lesson hours, 1 day, no gap between lessons
    // and four days without any, so the wish for a free day counts as met.
    okul.ogretmenler[0].bosGunIster = true;
    ac();
    bul<BolumluDugme>(u"gorunumSecici"_s)->bolum(1)->click();
    bekle();
    ASSERT_EQ(gorunumler->gorunum(), ProgramGorunumleri::Gorunum::ogretmen);
    QStringList metinler;
    for (auto* e : bul<QWidget>(u"ogretmenEtiketleri"_s)->findChildren<Etiket*>()) metinler << e->metin();
    EXPECT_EQ(metinler, QStringList({u"2 saat ders"_s, u"haftada 1 gün geliyor"_s, u"0 boş saat"_s,
                                     u"boş gün isteği karşılandı"_s}));
    bul<BolumluDugme>(u"gorunumSecici"_s)->bolum(3)->click();
    bekle();
    auto* carsaf = bul<CarsafTablo>(u"carsafTablo"_s);
    ASSERT_NE(carsaf, nullptr);
    EXPECT_EQ(carsaf->satirSayisi(), 3);
    EXPECT_EQ(bul<Cip>(u"elleDuzenle"_s), nullptr) << "no edit chip on the sheets";
}

// The weekly table is one Tab stop, its first block in reading order; the pins are none, and the
// arrows go from block to block.
TEST_F(ProgramGorunumleriTesti, TabloTekSekmeDuragiOklarBloktanBlogaGider) {
    okul.dersler.append(
        Ders{.id = u"d4"_s, .ad = u"Müzik"_s, .kisa = u"MÜZ"_s, .siniflar = {u"s1"_s}, .bloklar = {1}});
    okul.program->yerlesim.push_back(yerlesimYap("d4", 0, 0, 3, 1));  // Monday 4, after Tuesday 1 in reading
    // The lesson and its placement were added after okulu() had signed the program; without a new
    // signature editing would stay off.
    okul.program->imza = programImzasi(okul);
    ac();
    elleDuzenleTusla();
    QList<QWidget*> tablodakiler;
    // Tabs once round the window until the chip has the focus again and collects the stops inside
    // the table on the way. The limit of 40 guards against a round that never comes back.
    for (int i = 0; i < 40; ++i) {
        tus(Qt::Key_Tab);
        QWidget* odak = QApplication::focusWidget();
        if (odak == bul<Cip>(u"elleDuzenle"_s)) break;
        if (tablo()->isAncestorOf(odak)) tablodakiler << odak;
    }
    EXPECT_EQ(tablodakiler, QList<QWidget*>{hucre(0, 0)}) << "one stop, no pin";

    sekmeyle(hucre(0, 0));
    // From the block at hours 1-2 the focus passes over its own second hour and the empty hour 3
    // to the block at hour 4.
    tus(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, 3));
    EXPECT_TRUE(halkaCizili(hucre(0, 3)));
    // The stop is the block the focus was last on: Shift+Tab out and Tab back lands there again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), hucre(0, 3));
    tus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, 3));
    sekmeyle(hucre(0, 3));
    EXPECT_TRUE(halkaCizili(hucre(0, 3)));
    const auto ok = [&](int tusu, HaftalikHucre* beklenen) {
        tus(tusu);
        EXPECT_EQ(QApplication::focusWidget(), beklenen) << tusu;
        EXPECT_TRUE(halkaCizili(beklenen)) << tusu;
    };
    ok(Qt::Key_Up, hucre(0, 0));
    ok(Qt::Key_Up, hucre(0, 0));  // nothing above
    ok(Qt::Key_Right, hucre(1, 0));
    ok(Qt::Key_Right, hucre(1, 0));  // no block further right
    ok(Qt::Key_Left, hucre(0, 0));
    ok(Qt::Key_Down, hucre(0, 3));
    ok(Qt::Key_Right, hucre(1, 0));  // the block of the next day nearest in hours
    // Arrows without a picked-up block only move the focus: nothing is carried and nothing can be
    // undone.
    EXPECT_FALSE(tablo()->suruklemede());
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(ProgramGorunumleriTesti, TuslaTasimaSuruklemeninTasimasiTekGeriAlmaAdimi) {
    ac();
    elleDuzenleTusla();
    HaftalikTablo* once = tablo();
    sekmeyle(hucre(0, 0));
    tus(Qt::Key_Space);
    ASSERT_TRUE(tablo()->suruklemede());
    EXPECT_EQ(tablo()->hedef(), hucreKodu(0, 0));
    EXPECT_EQ(neden(0, 0), u"Ders zaten burada."_s) << "the target starts where the block is";
    // The verdicts are there for the other cells as soon as the block is picked up, before the
    // target reaches them.
    EXPECT_FALSE(tablo()->engel(hucreKodu(2, 2)).has_value());
    // Two days right and two hours down lead from Monday 1 to Wednesday 3, the cell the mouse test
    // drops on. The result has to be the same: placement, pin and notice.
    tus(Qt::Key_Right, 2);
    tus(Qt::Key_Down, 2);
    EXPECT_EQ(tablo()->hedef(), hucreKodu(2, 2));
    EXPECT_TRUE(neden(2, 2).isEmpty()) << "a free cell shows no reason";
    EXPECT_TRUE(neden(0, 0).isEmpty()) << "only the target shows its verdict";
    tus(Qt::Key_Return);
    bekle();
    EXPECT_FALSE(tablo()->suruklemede());
    EXPECT_EQ(tablo(), once);
    EXPECT_EQ(yeri(0), std::pair(2, 2));
    EXPECT_TRUE(okul.program->elle);
    ASSERT_NE(okul.sabitler.bul(u"d1#0"_s), nullptr);
    EXPECT_EQ(*okul.sabitler.bul(u"d1#0"_s), hucreKodu(2, 2));
    EXPECT_EQ(bildirim(), u"Fizik: Çarşamba 3. saate taşındı."_s);
    EXPECT_EQ(QApplication::focusWidget(), hucre(2, 2)) << "the focus goes with the block";
    EXPECT_TRUE(halkaCizili(hucre(2, 2)));
    // The edit bar's buttons that came with the move stand above the table, and Tab keeps that order.
    sekmeyle(bul<Cip>(u"elleDuzenle"_s));
    QList<QWidget*> sira;
    // Four Tabs from the chip are enough to pass the three buttons of the bar and reach the
    // table's single stop.
    for (int i = 0; i < 4; ++i) {
        tus(Qt::Key_Tab);
        sira << QApplication::focusWidget();
    }
    EXPECT_EQ(sira,
              (QList<QWidget*>{bul<QPushButton>(u"ipucuAyrintisi"_s), bul<QPushButton>(u"duzenlemeGeriAl"_s),
                               bul<QPushButton>(u"sabitleriKaldir"_s), hucre(2, 2)}))
        << "the table's stop is the block moved last";
    sekmeyle(hucre(2, 2));

    // Undone, the block and its focus are back where they were: one step.
    durum->geriAl();
    bekle();
    EXPECT_EQ(yeri(0), std::pair(0, 0));
    EXPECT_TRUE(okul.sabitler.bosMu());
    EXPECT_FALSE(durum->geriAlinabilir());
    // The focus follows the block back and does not stay on the cell that is now empty.
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, 0));
}

// S pins the focused block and unpins it again, the focus staying on it; a two-hour block shows its
// ring and, picked up, its faded mark over both hours.
TEST_F(ProgramGorunumleriTesti, SRaptiyeyiTakarIkiSaatlikBlokBoyuncaIsaretlenir) {
    ac();
    elleDuzenleTusla();
    sekmeyle(hucre(0, 0));
    // The pin records the cell the block already stands in; the key moves nothing.
    tus(Qt::Key_S);
    bekle();
    ASSERT_NE(okul.sabitler.bul(u"d1#0"_s), nullptr);
    EXPECT_EQ(*okul.sabitler.bul(u"d1#0"_s), hucreKodu(0, 0));
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, 0));
    EXPECT_TRUE(hucre(0, 0)->accessibleName().endsWith(u", sabit"_s))
        << hucre(0, 0)->accessibleName().toStdString();
    tus(Qt::Key_S);
    bekle();
    EXPECT_TRUE(okul.sabitler.bosMu());
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, 0));
    EXPECT_TRUE(halkaCizili(hucre(0, 0)));
    EXPECT_TRUE(halkaCizili(hucre(0, 1))) << "the ring goes round the block's second hour too";
    EXPECT_FALSE(halkaCizili(hucre(0, 2)));

    // Taken with the block focused and unpinned, so picking it up is the only change before the
    // next picture. After Escape the pixels have to be the same again.
    const QImage once = hucre(0, 1)->grab().toImage();
    tus(Qt::Key_Space);
    ASSERT_TRUE(tablo()->suruklemede());
    EXPECT_NE(hucre(0, 1)->grab().toImage(), once) << "the second hour fades with the first";
    tus(Qt::Key_Escape);
    EXPECT_EQ(hucre(0, 1)->grab().toImage(), once);
}

TEST_F(ProgramGorunumleriTesti, TuslaDoluYereBirakmaYerDegistirir) {
    // Kimya is pinned where Fizik is about to go. The pin does not refuse the swap; it moves along
    // to Monday 1.
    okul.sabitler.ekle(u"d2#0"_s, hucreKodu(1, 0));
    ac();
    elleDuzenleTusla();
    sekmeyle(hucre(0, 0));
    tus(Qt::Key_Enter);
    ASSERT_TRUE(tablo()->suruklemede());
    tus(Qt::Key_Right);
    EXPECT_EQ(tablo()->hedef(), hucreKodu(1, 0));
    EXPECT_FALSE(tablo()->engel(hucreKodu(1, 0)).has_value()) << "Kimya's place, by a swap";
    tus(Qt::Key_Return);
    bekle();
    EXPECT_EQ(yeri(0), std::pair(1, 0));
    EXPECT_EQ(yeri(1), std::pair(0, 0));
    EXPECT_EQ(*okul.sabitler.bul(u"d1#0"_s), hucreKodu(1, 0));
    EXPECT_EQ(*okul.sabitler.bul(u"d2#0"_s), hucreKodu(0, 0));
    EXPECT_EQ(bildirim(), u"Fizik: Salı 1. saate taşındı."_s);
    EXPECT_EQ(QApplication::focusWidget(), hucre(1, 0));
}

TEST_F(ProgramGorunumleriTesti, TuslaReddedilenYerdeNedenGorunurEscapeGeriKoyar) {
    ac();
    elleDuzenleTusla();
    sekmeyle(hucre(0, 0));
    tus(Qt::Key_Space);
    // Twelve presses are more than the day has hours. The target stops at index 7, and from there
    // a two-hour block would need a ninth hour.
    tus(Qt::Key_Down, 12);
    EXPECT_EQ(tablo()->hedef(), hucreKodu(0, 7)) << "the target stays in the week";
    EXPECT_EQ(neden(0, 7), u"2 saatlik ders buraya sığmıyor."_s);
    // Return on a refused cell does not end the carrying, so the user can go on to another cell;
    // only Escape, or leaving the table, puts the block back.
    tus(Qt::Key_Return);
    bekle();
    EXPECT_TRUE(tablo()->suruklemede()) << "a refused cell takes no drop; the block stays picked up";
    EXPECT_EQ(yeri(0), std::pair(0, 0));
    tus(Qt::Key_Escape);
    EXPECT_FALSE(tablo()->suruklemede());
    // With nothing picked up there is no target, and -1 stands for that.
    EXPECT_EQ(tablo()->hedef(), -1);
    EXPECT_TRUE(neden(0, 7).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, 0));
    EXPECT_FALSE(durum->geriAlinabilir());

    // Tab away from a picked-up block puts it back as well.
    tus(Qt::Key_Space);
    ASSERT_TRUE(tablo()->suruklemede());
    tus(Qt::Key_Tab);
    EXPECT_FALSE(tablo()->suruklemede());
    EXPECT_EQ(yeri(0), std::pair(0, 0));
    EXPECT_FALSE(durum->geriAlinabilir());
}

// A screen reader reads the hand-edit table as a table of cells, and hears a block carried by the keys:
// each move of the target comes as the table's active descendant and the focus, named with its verdict,
// and a refused drop as a change of that name; Escape brings the reader back to the block.
TEST_F(ProgramGorunumleriTesti, TustaTasinanBlogunHedefiVeReddiDuyulur) {
    ac();
    elleDuzenleTusla();
    sekmeyle(hucre(0, 0));
    QAccessibleInterface* erisim = QAccessible::queryAccessibleInterface(bul<QWidget>(u"tabloIzgarasi"_s));
    ASSERT_NE(erisim, nullptr);
    EXPECT_EQ(erisim->role(), QAccessible::Table);
    EXPECT_EQ(erisim->text(QAccessible::Name), u"Haftalık program: "_s + okul.siniflar[0].ad);
    QAccessibleTableInterface* izgara = erisim->tableInterface();
    ASSERT_NE(izgara, nullptr);
    EXPECT_EQ(izgara->rowCount(), 8);
    EXPECT_EQ(izgara->columnCount(), 5);
    EXPECT_EQ(izgara->columnDescription(1), u"Salı"_s);
    // One child per cell: 8 hours by 5 days.
    EXPECT_EQ(erisim->childCount(), 40);
    // cellAt() takes the row first, so the hour goes before the day, the other way round from the
    // fixture's helpers.
    const auto hucresi = [&](int gun, int saat) { return izgara->cellAt(saat, gun); };
    // One cell that holds a lesson and one that is empty, because both must be reported as cells
    // of the table.
    for (const auto& [gun, saat] : {std::pair(0, 0), std::pair(2, 5)}) {
        QAccessibleInterface* h = hucresi(gun, saat);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->object(), hucre(gun, saat));
        EXPECT_EQ(h->role(), QAccessible::Cell);
        EXPECT_TRUE(h->state().focusable) << "an empty cell too: the carried block's target reaches it";
        EXPECT_EQ(h->parent(), erisim);
        EXPECT_EQ(h->tableCellInterface()->rowIndex(), saat);
        EXPECT_EQ(h->tableCellInterface()->columnIndex(), gun);
    }
    EXPECT_TRUE(hucresi(0, 0)->state().focused);
    EXPECT_EQ(erisim->focusChild(), hucresi(0, 0));

    // Created only after the block has the focus, so what it hears below starts with the picking
    // up.
    ErisimDinleyici dinleyici;
    const std::string fizik = "Pazartesi 1. saat: Fizik, Ali Can";
    tus(Qt::Key_Space);
    EXPECT_EQ(dinleyici.sonOdak(), hucre(0, 0));
    EXPECT_EQ(dinleyici.duyulanlar(), fizik + ". Taşımak için alındı; yerini oklarla seçin.");

    // Each arrow moves the reader with the target, the focus itself staying on the carried block.
    dinleyici.temizle();
    tus(Qt::Key_Right);
    ASSERT_EQ(tablo()->hedef(), hucreKodu(1, 0));
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, 0));
    EXPECT_EQ(dinleyici.sonOdak(), hucre(1, 0));
    EXPECT_EQ(dinleyici.duyulanlar(), "Salı 1. saat: Kimya, Ece Su. Buraya taşınabilir.");
    const QList<ErisimDinleyici::Olay> etkinler = dinleyici.turden(QAccessible::ActiveDescendantChanged);
    ASSERT_EQ(etkinler.size(), 1);
    EXPECT_EQ(etkinler[0].nesne, bul<QWidget>(u"tabloIzgarasi"_s));
    // Children are numbered along the rows, five to a row: Tuesday 1 is 0 × 5 + 1 = 1.
    EXPECT_EQ(etkinler[0].cocuk, 1);
    EXPECT_EQ(erisim->child(etkinler[0].cocuk), hucresi(1, 0));
    EXPECT_EQ(erisim->focusChild(), hucresi(1, 0));
    // The focused state reported to the reader goes with the target, although the keyboard focus
    // stays on the cell of the carried block.
    EXPECT_TRUE(hucresi(1, 0)->state().focused);
    EXPECT_FALSE(hucresi(0, 0)->state().focused);

    dinleyici.temizle();
    // Seven presses lead from hour 1 to hour 8, and one focus event is expected for each. The last
    // name reads the cell as empty and then gives the reason for the refusal.
    tus(Qt::Key_Down, 7);
    ASSERT_EQ(tablo()->hedef(), hucreKodu(1, 7));
    EXPECT_EQ(dinleyici.turden(QAccessible::Focus).size(), 7) << "one per move";
    EXPECT_EQ(dinleyici.turden(QAccessible::Focus).last().ad.toStdString(),
              "Salı 8. saat: boş. Buraya taşınamaz: 2 saatlik ders buraya sığmıyor.");

    // The refusal of the drop is heard as the target's new name; the block stays carried.
    dinleyici.temizle();
    tus(Qt::Key_Return);
    ASSERT_TRUE(tablo()->suruklemede());
    // The target has not moved, so a focus event would say nothing new; the changed name is what
    // carries the refusal.
    EXPECT_EQ(dinleyici.duyulanlar(QAccessible::NameChanged),
              "Salı 8. saat: boş. Bırakılamadı: 2 saatlik ders buraya sığmıyor.");

    dinleyici.temizle();
    tus(Qt::Key_Escape);
    EXPECT_EQ(dinleyici.sonOdak(), hucre(0, 0));
    // Once the block is put back, its name is the plain one again, without the hint about
    // carrying.
    EXPECT_EQ(dinleyici.duyulanlar(), fizik);
    EXPECT_EQ(erisim->focusChild(), hucresi(0, 0));

    // A drop is heard where the block lands, not first back at the place it left.
    tus(Qt::Key_Space);
    tus(Qt::Key_Right);
    // Cleared after the picking up and the step to the right, so that only the drop is heard. Any
    // mention of Monday after this would mean that the focus had first gone back to the old cell.
    dinleyici.temizle();
    tus(Qt::Key_Return);
    bekle();
    ASSERT_EQ(yeri(0), std::pair(1, 0));
    EXPECT_EQ(dinleyici.sonOdak(), hucre(1, 0));
    EXPECT_EQ(dinleyici.duyulanlar().find("Pazartesi"), std::string::npos) << dinleyici.duyulanlar();
}

// Fizik needs the two-room Lab; on Wednesday 9-B holds Lab 1 at hour 3 and Lab 2 at hour 4, so a
// room is free at each hour of Wednesday 3-4 but none at both.
void laboratuvarEkle(Okul& o) {
    o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Lab"_s, .adet = 2}};
    // Fizik now needs this kind of room, and a block has to keep one room through all its hours.
    // On Wednesday 3-4 neither room is free twice, which gives a refusal too long for a cell.
    o.dersler[0].derslik = u"m1"_s;
    o.dersler << Ders{.id = u"d4"_s,
                      .ad = u"Robotik"_s,
                      .kisa = u"ROB"_s,
                      .siniflar = {u"s2"_s},
                      .derslik = u"m1"_s,
                      .bloklar = {1}}
              << Ders{.id = u"d5"_s,
                      .ad = u"Resim"_s,
                      .kisa = u"RES"_s,
                      .siniflar = {u"s2"_s},
                      .derslik = u"m1"_s,
                      .bloklar = {1}};
    o.program->yerlesim[0].oda = "Lab 1";
    o.program->yerlesim.push_back(yerlesimYap("d4", 0, 2, 2, 1, "Lab 1"));
    o.program->yerlesim.push_back(yerlesimYap("d5", 0, 2, 3, 1, "Lab 2"));
    // Signed again because the room, the lessons and the placements above were set after okulu()
    // had signed.
    o.program->imza = programImzasi(o);
}

// A refusal longer than its cell is told whole in the bar above the table, in the least window,
// while the card is over that cell; the hint comes back when the card leaves it and when it drops.
TEST_F(ProgramGorunumleriTesti, ReddedilenHedefinTamNedeniCubuktaGorunur) {
    laboratuvarEkle(okul);
    ac();
    // 980 × 640 is the least size of the window, so the long reason has the least room here.
    gezgin.resize(980, 640);
    elleDuzenle();
    ASSERT_TRUE(gorunumler->duzenlemeEtkin());
    auto* ipucu = bul<QWidget>(u"duzenlemeIpucu"_s);
    auto* engel = bul<QWidget>(u"tasimaEngeli"_s);
    ASSERT_NE(ipucu, nullptr);
    ASSERT_NE(engel, nullptr);
    // Measured before the drag. A table that slid down when the reason appears would put another
    // cell under the resting pointer.
    const int tabloYeri = tablo()->mapTo(&gezgin, QPoint(0, 0)).y();
    const QString tamNeden =
        u"Lab: her saatte boş bir oda var, ama dersin bütün saatlerinde boş olan tek bir oda yok."_s;

    QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, orta(0, 0));
    QTest::mouseMove(gezgin.windowHandle(), orta(2, 2) + QPoint(5, 5));
    QTest::mouseMove(gezgin.windowHandle(), orta(2, 2));
    // The button is still held, so the bar is checked in the middle of the drag.
    bekle();
    ASSERT_TRUE(tablo()->suruklemede());
    ASSERT_EQ(tablo()->engel(hucreKodu(2, 2)), tamNeden);
    auto* yazi = engel->findChild<QLabel*>();
    EXPECT_TRUE(yazi->isVisible());
    EXPECT_FALSE(ipucu->isVisible());
    EXPECT_EQ(yazi->text(), tamNeden);
    // heightForWidth() tells how tall the wrapped text has to be at this width; a lower label
    // would cut off lines.
    EXPECT_GE(yazi->height(), yazi->heightForWidth(yazi->width())) << "every line of it has its room";
    const QRect yer(yazi->mapTo(&gezgin, QPoint(0, 0)), yazi->size());
    EXPECT_TRUE(gezgin.rect().contains(yer)) << "in the window";
    EXPECT_EQ(tablo()->mapTo(&gezgin, QPoint(0, 0)).y(), tabloYeri) << "the table stays under the card";

    // An allowed cell shows the hint again.
    QTest::mouseMove(gezgin.windowHandle(), orta(3, 2));
    bekle();
    EXPECT_TRUE(ipucu->isVisible());
    EXPECT_FALSE(engel->isVisible());
    QTest::mouseMove(gezgin.windowHandle(), orta(2, 2));
    bekle();
    EXPECT_TRUE(engel->isVisible());
    // Released over the refused cell: the block stays on Monday 1, and the hint returns although
    // the pointer has not left that cell.
    QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, orta(2, 2));
    bekle();
    EXPECT_FALSE(tablo()->suruklemede());
    EXPECT_EQ(yeri(0), std::pair(0, 0));
    EXPECT_TRUE(ipucu->isVisible()) << "the drag is over";
    EXPECT_FALSE(engel->isVisible());
}

}  // namespace

// The views are built anew when another is picked: the focus stays on the switch, on the view picked,
// through every view and back.
TEST_F(ProgramGorunumleriTesti, GorunumSecilinceOdakSecicideKalir) {
    ac();
    auto* secici = bul<BolumluDugme>(u"gorunumSecici"_s);
    sekmeyle(secici->bolum(0));
    for (const int sira : {1, 2, 3, 0}) {
        SCOPED_TRACE(sira);
        // From one view to the next it is one step right; from the last back to the first it is
        // three steps left.
        tus(sira == 0 ? Qt::Key_Left : Qt::Key_Right, sira == 0 ? 3 : 1);
        // The arrows only move the focus along the switch here; Space picks the view.
        tus(Qt::Key_Space);
        bekle();
        // Picking a view builds the views anew, so the switch is looked up again and the old
        // pointer is not used for the checks.
        secici = bul<BolumluDugme>(u"gorunumSecici"_s);
        EXPECT_EQ(secici->secili(), sira);
        EXPECT_EQ(QApplication::focusWidget(), secici->bolum(sira));
        EXPECT_TRUE(halkaCizili(secici->bolum(sira)));
    }
}

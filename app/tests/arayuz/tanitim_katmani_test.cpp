/*
 * Checks the shade and balloon that show a tour over the window. The first tests feed tables of
 * rectangles to the free functions for the hole, the balloon's width and its place. The rest lay
 * the overlay over a page with two buttons and start a tour on the shared Tanitim object; the
 * overlay follows that object, and the tests read its hole and balloon, the buttons' click counts,
 * the focus and the step number. Presses on the page go through the window handle, so whatever
 * lies on top receives them. The tour outlives the window, so it ends first.
 */
#include "bilesenler/tanitim_katmani.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/zaman_olcegi.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"

namespace {

using Kutu = std::optional<QRectF>;

// One row of the hole table. An empty `hedef` stands for a step without a target, an empty
// `beklenen` for no hole; `ad` is printed when the row fails.
struct DelikDurumu {
    const char* ad;
    Kutu hedef;
    QMarginsF pay;
    Kutu beklenen;
};

// The hole is the target grown by the margins, cut to the window, and dropped when what is left is
// too thin.
TEST(TanitimDeligi, PayEklenirKenaraKirpilirKucukDelikYok) {
    const QSizeF alan(800, 600);
    // Second row: 100 - 8 = 92 and 100 - 6 = 94 give the corner, 50 + 8 + 4 = 62 and 20 + 6 + 2 =
    // 28 the size. Third row: the grown box runs from -38 to 78 and from 572 to 638; cut at 1.5
    // and 598.5 it is 76.5 by 26.5. The thinness test comes after the cut: in the sixth row 797 to
    // 798.5 leaves 1.5, so there is no hole, although the target itself is 40 wide.
    const DelikDurumu durumlar[] = {
        {"hedef yok", std::nullopt, QMarginsF(8, 8, 8, 8), std::nullopt},
        {"pay eklenir", QRectF(100, 100, 50, 20), QMarginsF(8, 6, 4, 2), QRectF(92, 94, 62, 28)},
        // Clamped half the outline's width in, so the outline is drawn whole.
        {"kenara kırpılır", QRectF(-30, 580, 100, 50), QMarginsF(8, 8, 8, 8), QRectF(1.5, 572, 76.5, 26.5)},
        {"dört genişlik delik değil", QRectF(100, 100, 4, 40), QMarginsF(), std::nullopt},
        {"beşi delik", QRectF(100, 100, 5, 40), QMarginsF(), QRectF(100, 100, 5, 40)},
        {"kırpınca ince kalır", QRectF(798, 100, 40, 40), QMarginsF(1, 0, 0, 0), std::nullopt},
        {"tamamen dışarıda", QRectF(900, 100, 40, 40), QMarginsF(8, 8, 8, 8), std::nullopt},
    };
    for (const DelikDurumu& d : durumlar) EXPECT_EQ(tanitimDeligi(d.hedef, d.pay, alan), d.beklenen) << d.ad;
}

// The width is 360 as long as 16 stays free on both sides: 392 - 32 = 360 is the narrowest window
// for it, 300 - 32 = 268, and 20 - 32 would be negative, so it stops at 0.
TEST(TanitimDeligi, BalonGenisligiPencereyeSigar) {
    EXPECT_EQ(balonGenisligi(1000), 360);
    EXPECT_EQ(balonGenisligi(392), 360);
    EXPECT_EQ(balonGenisligi(300), 268);
    EXPECT_EQ(balonGenisligi(20), 0);
}

// One row of the placement table. An empty `delik` asks for the middle of the window.
struct YerDurumu {
    const char* ad;
    Kutu delik;
    QPointF beklenenSolUst;
};

// The places are tried in order: under the hole, over it, to its right, to its left, and last the
// bottom right corner. The balloon keeps 14 from the hole and 16 from the window's edges.
TEST(BalonYeri, YerlesimKurallari) {
    const QSizeF alan(1000, 700), boyut(360, 180);
    // Under the hole (400, 100, 100, 40) the top is 140 + 14 = 154 and the left 450 - 180 = 270,
    // centred on the hole. A hole ending at 490 leaves exactly 14 + 180 + 16 = 210, which still
    // counts as room. Beside a hole the balloon starts at the hole's own top, but not above 16. In
    // the last row the right side would need 700 + 14 + 360 = 1074 and the left would start at 300
    // - 14 - 360 = -74, so the corner is taken, over the hole.
    const YerDurumu durumlar[] = {
        {"deliksiz ortada", std::nullopt, QPointF(320, 260)},
        {"altta yer var", QRectF(400, 100, 100, 40), QPointF(270, 154)},
        {"altta tam 210", QRectF(400, 100, 100, 390), QPointF(270, 504)},
        {"altta dar, üstte yer var: alt kenar deliğin 14 üstünde", QRectF(400, 500, 100, 40),
         QPointF(270, 500 - 14 - 180)},
        {"sola yaslanır", QRectF(0, 100, 40, 40), QPointF(16, 154)},
        {"sağa yaslanır", QRectF(960, 100, 40, 40), QPointF(1000 - 360 - 16, 154)},
        {"yanında sağda", QRectF(100, 150, 200, 400), QPointF(314, 150)},
        {"yanında sağda, üst kırpılır", QRectF(100, 5, 200, 600), QPointF(314, 16)},
        {"sağa sığmaz, solunda", QRectF(600, 150, 200, 400), QPointF(600 - 14 - 360, 150)},
        {"iki yana sığmaz, sağ alt köşe", QRectF(300, 150, 400, 400),
         QPointF(1000 - 16 - 360, 700 - 16 - 180)},
    };
    for (const YerDurumu& d : durumlar) {
        const QRectF yer = balonYeri(d.delik, alan, boyut);
        EXPECT_EQ(yer.topLeft(), d.beklenenSolUst) << d.ad;
        // The size comes back unchanged in the crowded rows too: placing moves the balloon and
        // does not shrink it.
        EXPECT_EQ(yer.size(), boyut) << d.ad;
    }
}

TEST(BalonYeri, YanindaUstSiniriKucukPencerede16) {
    // H - 220 below 16: the top stays at 16.
    const QRectF yer = balonYeri(QRectF(20, 100, 40, 90), QSizeF(500, 200), QSizeF(360, 150));
    // The hole ends at 190 and starts at 100, so neither the 10 below nor the 100 above holds a
    // balloon 150 high. It goes to the right, at 60 + 14 = 74.
    EXPECT_EQ(yer.topLeft(), QPointF(74, 16));
}

// A window with one registered target, `hedef`, and one ordinary button, `diger`, far enough apart
// that the hole around the first does not reach the second.
class TanitimKatmaniTesti : public PencereTesti {
protected:
    // The page is opened before the overlay is made, and the target is registered before a tour
    // can ask for it. Page and overlay are handed over to the window, so the fixture keeps plain
    // pointers and deletes nothing.
    void SetUp() override {
        PencereTesti::SetUp();
        auto* sayfa = new QWidget;
        hedef = new QPushButton(QStringLiteral("Hedef"), sayfa);
        hedef->setGeometry(100, 100, 120, 40);
        diger = new QPushButton(QStringLiteral("Diğer"), sayfa);
        diger->setGeometry(600, 100, 120, 40);
        gezgin.sayfaAc(sayfa);
        tanitimHedefiYap(hedef, QStringLiteral("denemeHedefi"));
        katman = new TanitimKatmani(&gezgin);
        bekle();
    }

    // The tour belongs to the process, not to the fixture. Ending it here also covers a test that
    // left early at a failed ASSERT; otherwise the next test would begin with a tour already
    // running.
    void TearDown() override {
        tur.bitir();
        PencereTesti::TearDown();
    }

    // Builds a step. Without a key it has no target; `dokun` makes a press on the target take the
    // tour on in place of the balloon's button. The margin of 6 turns the 120 by 40 target into a
    // hole of 132 by 52.
    static TanitimAdimi adim(std::optional<QString> anahtar, bool dokun = false) {
        TanitimAdimi a;
        a.hedefAnahtari = std::move(anahtar);
        a.adimBasligi = QStringLiteral("Başlık");
        a.adimMetni = QStringLiteral("Bir iki cümlelik açıklama.");
        a.dokununcaIlerle = dokun;
        a.vurguPayi = QMarginsF(6, 6, 6, 6);
        return a;
    }

    // A press and release at `yer` of the window, delivered to whatever lies there.
    void tikla(QPoint yer) { QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, Qt::NoModifier, yer); }

    // In window coordinates, which is what `tikla` expects; a position within the page would miss
    // if the page does not start at the window's corner.
    QPoint ortasi(QWidget* w) const { return w->mapTo(&gezgin, w->rect().center()); }

    // Centred in the 1000 x 700 window, give or take the rounding of an odd size.
    static bool ortada(const QRect& r) {
        // QRect::center() rounds to whole pixels, hence the tolerance of one in both directions.
        const QPoint fark = r.center() - QRect(0, 0, 1000, 700).center();
        return std::abs(fark.x()) <= 1 && std::abs(fark.y()) <= 1;
    }

    // Looks the button up by object name at the time of the call and answers null when the balloon
    // has no such button. The balloon must exist, so a step has to be started first.
    QPushButton* balonDugmesi(const QString& ad) const {
        return katman->balon()->findChild<QPushButton*>(ad);
    }

    // A reference to the one tour of the process, the same object the overlay listens to.
    Tanitim& tur = Tanitim::tur();
    QPushButton* hedef = nullptr;
    QPushButton* diger = nullptr;
    TanitimKatmani* katman = nullptr;
};

// An empty list opens no tour, so the overlay stays hidden and a press still reaches the page
// beneath it.
TEST_F(TanitimKatmaniTesti, KapaliTurdaKatmanGorunmez) {
    EXPECT_FALSE(katman->isVisible());
    tur.baslat({});
    EXPECT_FALSE(katman->isVisible());
    QSignalSpy basildi(diger, &QPushButton::clicked);
    tikla(ortasi(diger));
    EXPECT_EQ(basildi.count(), 1);
}

// Without a target there is no hole, so the shade takes presses over the whole page, the
// registered button included.
TEST_F(TanitimKatmaniTesti, HedefsizAdimdaBalonOrtada_HerYerEngelli) {
    tur.baslat({adim(std::nullopt), adim(std::nullopt)});
    ASSERT_TRUE(katman->isVisible());
    EXPECT_FALSE(katman->delik());
    ASSERT_TRUE(katman->balon() && katman->balon()->isVisible());
    EXPECT_TRUE(ortada(katman->balon()->geometry()));
    EXPECT_EQ(katman->balon()->width(), 360);
    // The counter is one-based: step index 0 of two reads 1 / 2. No button text was set, so the
    // button falls back to its usual one.
    EXPECT_EQ(katman->balon()->findChild<QLabel*>("tanitimSayaci")->text(),
              QStringLiteral("Tanıtım · 1 / 2"));
    EXPECT_EQ(balonDugmesi("tanitimIleri")->text(), QStringLiteral("İleri"));

    QSignalSpy hedefe(hedef, &QPushButton::clicked), digerine(diger, &QPushButton::clicked);
    tikla(ortasi(hedef));
    tikla(ortasi(diger));
    EXPECT_EQ(hedefe.count() + digerine.count(), 0);
}

// A tap step lets presses through the hole to the real control and moves on after a pause, so the
// user sees the control react first.
TEST_F(TanitimKatmaniTesti, DokunmaAdimindaDeliktenBasilirVe450msSonraIlerler) {
    tur.baslat({adim(QStringLiteral("denemeHedefi"), true), adim(std::nullopt)});
    ASSERT_TRUE(katman->delik());
    const QRect hedefYeri(hedef->mapTo(&gezgin, QPoint(0, 0)), hedef->size());
    EXPECT_EQ(*katman->delik(), QRectF(hedefYeri).adjusted(-6, -6, 6, 6));
    ASSERT_TRUE(katman->balon()->isVisible());
    // Ties the overlay to the placement function tested above: the same hole, window and balloon
    // size must give the same rectangle.
    EXPECT_EQ(QRectF(katman->balon()->geometry()),
              balonYeri(katman->delik(), QSizeF(1000, 700), QSizeF(katman->balon()->size())));
    // A tap step offers no forward button, so it can't be passed without pressing the target.
    EXPECT_EQ(balonDugmesi("tanitimIleri"), nullptr);

    QSignalSpy hedefe(hedef, &QPushButton::clicked), digerine(diger, &QPushButton::clicked);
    tikla(ortasi(diger));
    // The hole reaches 6 beyond the target, so a point 10 to its left falls 4 outside.
    tikla(hedefYeri.topLeft() + QPoint(-10, 20));  // just left of the hole
    EXPECT_EQ(hedefe.count() + digerine.count(), 0);
    EXPECT_EQ(tur.sira(), 0);

    // Within the pause, held long so that no slow moment of the machine outlasts it.
    const double olcek = zamanOlcegi();
    // `zamanOlcegi()` hands out a reference to a factor shared by the process. The lines up to its
    // restoring use EXPECT, which does not leave the test, so the old value comes back even after
    // a failure.
    zamanOlcegi() = 1000;
    tikla(ortasi(hedef));
    EXPECT_EQ(hedefe.count(), 1);
    EXPECT_EQ(tur.sira(), 0);
    tikla(ortasi(hedef));  // a second press within the pause
    EXPECT_EQ(hedefe.count(), 2);
    EXPECT_EQ(tur.sira(), 0);
    // Two presses at the pause's own length take the tour one step on, once.
    zamanOlcegi() = olcek;
    // The wait must start afresh at the restored length. Were the long pause of the earlier
    // presses still in force, the step would not change within the 5 seconds allowed.
    tikla(ortasi(hedef));
    tikla(ortasi(hedef));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tur.sira() == 1; }, 5000));
    // Waits for longer than one more pause. If the second press had its own advance pending, it
    // would now push the two-step tour past its end and the index would be -1 instead of 1.
    QTest::qWait(olcekli(TanitimKatmani::dokunmaBeklemesi) + 150);
    EXPECT_EQ(tur.sira(), 1);
}

// A step without `dokun` highlights its target but does not let presses through: the hole is there
// to look at.
TEST_F(TanitimKatmaniTesti, DigerAdimlardaVurgulananDenetimKullanilamaz) {
    tur.baslat({adim(QStringLiteral("denemeHedefi")), adim(std::nullopt)});
    ASSERT_TRUE(katman->delik());
    QSignalSpy hedefe(hedef, &QPushButton::clicked);
    tikla(ortasi(hedef));
    // A press advances with a delay, so an unchanged step right after it would prove nothing; the
    // pause has to run out first.
    QTest::qWait(olcekli(TanitimKatmani::dokunmaBeklemesi) + 100);
    EXPECT_EQ(hedefe.count(), 0);
    EXPECT_EQ(tur.sira(), 0);
    QTest::mouseClick(balonDugmesi("tanitimIleri"), Qt::LeftButton);
    EXPECT_EQ(tur.sira(), 1);
}

// The margins may be negative: 120 - 58 - 58 leaves a width of 4, one short of a hole. The target
// is registered, so the balloon appears in the middle at once, without the wait an unknown key
// brings.
TEST_F(TanitimKatmaniTesti, DortVeAltiDelikYok_BalonOrtada_HedefeBasilamaz) {
    TanitimAdimi ince = adim(QStringLiteral("denemeHedefi"), true);
    ince.vurguPayi = QMarginsF(-58, 0, -58, 0);  // 120 wide less 116
    tur.baslat({ince});
    EXPECT_FALSE(katman->delik());
    ASSERT_TRUE(katman->balon()->isVisible());
    EXPECT_TRUE(ortada(katman->balon()->geometry()));
    QSignalSpy hedefe(hedef, &QPushButton::clicked);
    tikla(ortasi(hedef));
    QTest::qWait(olcekli(TanitimKatmani::dokunmaBeklemesi) + 100);
    EXPECT_EQ(hedefe.count(), 0);
    // A tap step whose target can't be pressed neither advances nor closes by itself.
    EXPECT_TRUE(tur.acik());
}

// The press leaves an advance pending. Ending the tour must make that advance harmless, or it
// would act on a tour that is already closed.
TEST_F(TanitimKatmaniTesti, BasistanSonraTurBitirilirseKapaliKalir) {
    tur.baslat({adim(QStringLiteral("denemeHedefi"), true), adim(std::nullopt)});
    tikla(ortasi(hedef));
    QTest::mouseClick(balonDugmesi("turuBitir"), Qt::LeftButton);
    EXPECT_FALSE(tur.acik());
    QTest::qWait(olcekli(TanitimKatmani::dokunmaBeklemesi) + 150);
    EXPECT_FALSE(tur.acik());
    EXPECT_FALSE(katman->isVisible());
}

// An unknown key may belong to a page that is still being built, so the overlay keeps looking for
// a while with the shade up and the balloon hidden, then gives up and shows the balloon in the
// middle.
TEST_F(TanitimKatmaniTesti, KayitsizHedefteBalonBeklerSonraOrtadaCikar) {
    tur.baslat({adim(QStringLiteral("olmayanHedef"), true)});
    QTest::qWait(olcekli(600));
    EXPECT_TRUE(katman->isVisible());
    EXPECT_FALSE(katman->balon()->isVisible());
    QSignalSpy digerine(diger, &QPushButton::clicked);
    // The shade already blocks presses during the wait.
    tikla(ortasi(diger));
    EXPECT_EQ(digerine.count(), 0);

    // Its patience is counted in measurements, which come late on a loaded machine, never early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return katman->balon()->isVisible(); }, 3000));
    EXPECT_TRUE(ortada(katman->balon()->geometry()));
    // Giving up on the target does not turn the step into an ordinary one. The button that ends
    // the tour remains as the way out.
    EXPECT_EQ(balonDugmesi("tanitimIleri"), nullptr);
    EXPECT_NE(balonDugmesi("turuBitir"), nullptr);
}

// The target is measured again while the step is shown, so something opened over it later takes
// the hole away. The shade lies over the opened content as well and keeps presses from it.
TEST_F(TanitimKatmaniTesti, PencereHedefiOrtunceDelikKalkar) {
    tur.baslat({adim(QStringLiteral("denemeHedefi"), true)});
    ASSERT_TRUE(katman->delik());
    auto* pencere = new QPushButton(QStringLiteral("Pencerede"));
    pencere->setFixedSize(200, 80);
    gezgin.pencereAc(pencere);
    // The next measurement finds the target covered; on a loaded machine it comes late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !katman->delik(); }, 3000));
    EXPECT_FALSE(katman->balon()->isVisible());  // waiting again, the miss count is still low
    QSignalSpy pencereye(pencere, &QPushButton::clicked);
    tikla(ortasi(pencere));
    EXPECT_EQ(pencereye.count(), 0);
}

// A widget added later would normally lie above its older siblings, so the overlay has to stay on
// top of a notification that arrives during the tour.
TEST_F(TanitimKatmaniTesti, SonradanGelenBildirimKatmaninAltindaKalir) {
    tur.baslat({adim(std::nullopt)});
    bildir(&gezgin, QStringLiteral("Kaydedildi"), {QStringLiteral("Geri al"), [] {}});
    bekle();
    auto* bildirim = gezgin.findChild<Bildirim*>();
    ASSERT_NE(bildirim, nullptr);
    ASSERT_TRUE(bildirim->isVisible());
    // `childAt` answers the topmost widget at that point: the overlay itself, or a part of it such
    // as the balloon.
    QWidget* ustteki = gezgin.childAt(ortasi(bildirim));
    EXPECT_TRUE(ustteki == katman || katman->isAncestorOf(ustteki));
}

// The last step uses the same button under the same object name with another text, and pressing it
// closes the tour.
TEST_F(TanitimKatmaniTesti, SonAdimBitirDugmesiyleKapanir) {
    tur.baslat({adim(std::nullopt), adim(std::nullopt)});
    QTest::mouseClick(balonDugmesi("tanitimIleri"), Qt::LeftButton);
    bekle();
    ASSERT_EQ(tur.sira(), 1);
    QPushButton* bitir = balonDugmesi("tanitimIleri");
    EXPECT_EQ(bitir->text(), QStringLiteral("Bitir"));
    QTest::mouseClick(bitir, Qt::LeftButton);
    EXPECT_FALSE(tur.acik());
    EXPECT_FALSE(katman->isVisible());
}

TEST_F(TanitimKatmaniTesti, EylemSurerkenBirincilDugmeKullanilamaz) {
    // The action hands over its completion callback and returns, so the test decides when the work
    // ends.
    std::function<void(std::exception_ptr)> bitti;
    TanitimAdimi ilk = adim(std::nullopt);
    ilk.dugmeYazisi = QStringLiteral("Okulu aç");
    ilk.eylem = [&bitti](std::function<void(std::exception_ptr)> b) { bitti = std::move(b); };
    tur.baslat({ilk, adim(std::nullopt)});
    EXPECT_EQ(balonDugmesi("tanitimIleri")->text(), QStringLiteral("Okulu aç"));
    QTest::mouseClick(balonDugmesi("tanitimIleri"), Qt::LeftButton);
    bekle();
    // Disabled while the action runs, so it can't be started twice.
    EXPECT_FALSE(balonDugmesi("tanitimIleri")->isEnabled());
    // A null exception pointer reports success, and the tour moves on by one step.
    bitti(nullptr);
    bekle();
    EXPECT_EQ(tur.sira(), 1);
    EXPECT_TRUE(balonDugmesi("tanitimIleri")->isEnabled());
}

// The overlay takes the narrowed window's size, and the balloon 300 - 32 = 268 of it.
TEST_F(TanitimKatmaniTesti, DarPenceredeBalonGenisligi) {
    gezgin.resize(300, 600);
    bekle();
    tur.baslat({adim(std::nullopt)});
    EXPECT_EQ(katman->geometry(), gezgin.rect());
    EXPECT_EQ(katman->balon()->width(), 268);
}

// The balloon is already on the screen when the theme changes, so it has to take the new colours
// without being closed.
TEST_F(TanitimKatmaniTesti, BalonTemaDegisinceYeniPaletiAlir) {
    tur.baslat({adim(std::nullopt)});
    EXPECT_EQ(katman->balon()->palette().color(QPalette::Window), Renkler::acikPalet().yuzey);
    temaUygula(true);
    Q_EMIT temaModu().paletDegisti(true);
    bekle();
    EXPECT_EQ(katman->balon()->palette().color(QPalette::Window), Renkler::koyuPalet().yuzey);
    EXPECT_TRUE(katman->balon()->isVisible());
    // The theme is shared by the process, so the light one is put back for the tests that follow.
    temaUygula(false);
}

// The target starts 1500 down a scrolled column. Starting the step must scroll it into view and
// then cut the hole at its new place.
TEST_F(TanitimKatmaniTesti, KaydirmaAlanindakiHedefGorunureGetirilir) {
    auto* sutun = new QWidget;
    auto* duzen = new QVBoxLayout(sutun);
    duzen->addSpacing(1500);
    auto* uzaktaki = new QPushButton(QStringLiteral("Uzakta"));
    duzen->addWidget(uzaktaki);
    // Room below the target. Without it the scroll bar would reach its end before the button had
    // risen to its place.
    duzen->addSpacing(800);
    auto* alan = new QScrollArea;
    alan->setWidgetResizable(true);
    alan->setWidget(sutun);
    gezgin.sayfaAc(alan);
    tanitimHedefiYap(uzaktaki, QStringLiteral("uzakHedef"));
    bekle();

    tur.baslat({adim(QStringLiteral("uzakHedef"))});
    const QRect gorunen = alan->viewport()->rect();
    const auto yerinde = [&] {
        // The button comes up from below, so the condition is met once it has risen far enough.
        // With a viewport of 700 and a button of 40, for example, that is 0.3 * 660 = 198 from the
        // top, plus 2 for rounding.
        return uzaktaki->mapTo(alan->viewport(), QPoint(0, 0)).y() <=
               0.3 * (gorunen.height() - uzaktaki->height()) + 2;
    };
    // The scroll is animated; a loaded machine takes longer than the animation's nominal time.
    EXPECT_TRUE(QTest::qWaitFor(yerinde, 3000));
    // The hole follows at the next measurement, so two intervals are given after the scroll has
    // arrived.
    QTest::qWait(olcekli(TanitimKatmani::olcumAraligi) * 2);
    EXPECT_GT(alan->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(katman->delik());
    const QRect yer(uzaktaki->mapTo(alan->viewport(), QPoint(0, 0)), uzaktaki->size());
    EXPECT_TRUE(gorunen.contains(yer));
    // Placed about three tenths down the visible area.
    EXPECT_NEAR(yer.top(), 0.3 * (gorunen.height() - yer.height()), 2);
    EXPECT_TRUE(katman->delik()->contains(ortasi(uzaktaki)));
}

// A key at the window, delivered to whatever has the focus, as the keyboard's are.
void tusla(Gezgin& gezgin, Qt::Key tus, Qt::KeyboardModifiers ek = Qt::NoModifier) {
    QTest::keyClick(gezgin.windowHandle(), tus, ek);
}

// Under the shade the keys do no more than the mouse: the focus starts on the balloon's button, Tab
// goes round its buttons, and neither the highlighted control nor a field beneath takes a key, also
// when the page beneath takes the focus for itself.
TEST_F(TanitimKatmaniTesti, GolgeliAdimdaTuslarYalnizcaBalonda) {
    // The field lies beneath the shade and has the focus before the tour starts, so the overlay
    // has to take the focus away from it.
    auto* alan = new QLineEdit(hedef->parentWidget());
    alan->setGeometry(100, 300, 200, 30);
    alan->show();
    alan->setFocus(Qt::TabFocusReason);
    tur.baslat({adim(QStringLiteral("denemeHedefi")), adim(std::nullopt)});
    ASSERT_TRUE(katman->delik());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katman->balon()->isVisible(); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), balonDugmesi("tanitimIleri"));

    QSignalSpy hedefe(hedef, &QPushButton::clicked), digerine(diger, &QPushButton::clicked);
    for (int i = 0; i < 5; ++i) {
        tusla(gezgin, Qt::Key_Tab);
        EXPECT_TRUE(katman->balon()->isAncestorOf(QApplication::focusWidget())) << i;
    }
    tusla(gezgin, Qt::Key_Backtab);
    EXPECT_TRUE(katman->balon()->isAncestorOf(QApplication::focusWidget()));
    // The page claims the focus while the shade is up. The overlay must take it back, and the
    // letters typed next go to whichever widget has it then.
    alan->setFocus(Qt::OtherFocusReason);
    tuslaYaz(QApplication::focusWidget(), QStringLiteral("ab"));
    EXPECT_EQ(alan->text(), QString());
    EXPECT_TRUE(katman->balon()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(hedefe.count() + digerine.count(), 0);

    // Enter presses the balloon's button, and nothing else.
    balonDugmesi("tanitimIleri")->setFocus(Qt::TabFocusReason);
    tusla(gezgin, Qt::Key_Return);
    bekle();
    EXPECT_EQ(tur.sira(), 1);
    EXPECT_EQ(hedefe.count() + digerine.count(), 0);
    // The new step puts the focus back on its own forward button, so the next Enter works without
    // a Tab.
    EXPECT_EQ(QApplication::focusWidget(), balonDugmesi("tanitimIleri"));
}

// On a step that asks for a press the focus starts on the target, so that the first key meant for the
// step presses it; Tab reaches "Turu bitir" and comes back; Space on the target is that press.
TEST_F(TanitimKatmaniTesti, DokunmaAdimindaOdakHedefteTabTuruBitireUlasirBoslukBasar) {
    tur.baslat({adim(QStringLiteral("denemeHedefi"), true), adim(std::nullopt)});
    ASSERT_TRUE(katman->delik());
    ASSERT_TRUE(QTest::qWaitFor([&] { return katman->balon()->isVisible(); }, 3000));
    // The cycle has two stops, the target and the button that ends the tour; Tab and Backtab
    // alternate between them.
    EXPECT_EQ(QApplication::focusWidget(), hedef);
    tusla(gezgin, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), balonDugmesi("turuBitir"));
    bekle();
    // The ring is looked for on the painted button, hence the wait before it.
    EXPECT_TRUE(halkaCizili(balonDugmesi("turuBitir")));
    tusla(gezgin, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), hedef);
    bekle();
    EXPECT_TRUE(halkaCizili(hedef));
    tusla(gezgin, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), balonDugmesi("turuBitir"));
    tusla(gezgin, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), hedef);

    QSignalSpy hedefe(hedef, &QPushButton::clicked), digerine(diger, &QPushButton::clicked);
    tusla(gezgin, Qt::Key_Space);
    EXPECT_EQ(hedefe.count(), 1);
    // The click is counted at once, but the step changes after the same pause as for a mouse
    // press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tur.sira() == 1; }, 5000));
    EXPECT_EQ(digerine.count(), 0);
}

// A target that is the place of a symbol on a button that only Tab focuses (a section of the school
// screen): Tab and the first focus reach the button, and Enter on it is the press.
TEST_F(TanitimKatmaniTesti, DugmeIcindekiHedefteTusDugmeyeUlasirEnterBasar) {
    // The registered target is a plain child widget that takes no focus, so the overlay has to
    // climb to the nearest parent that Tab can reach.
    auto* bolum = new QPushButton(QStringLiteral("Bölüm"), hedef->parentWidget());
    bolum->setFocusPolicy(Qt::TabFocus);
    bolum->setGeometry(100, 400, 120, 60);
    auto* simgeYeri = new QWidget(bolum);
    simgeYeri->setGeometry(48, 8, 24, 24);
    bolum->show();
    tanitimHedefiYap(simgeYeri, QStringLiteral("bolumSimgesi"));
    TanitimAdimi bolumAdimi = adim(QStringLiteral("bolumSimgesi"), true);
    // The 24 by 24 symbol becomes a hole of 24 + 30 + 30 = 84 by 24 + 8 + 30 = 62.
    bolumAdimi.vurguPayi = QMarginsF(30, 8, 30, 30);
    tur.baslat({bolumAdimi, adim(std::nullopt)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return katman->balon()->isVisible(); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), bolum);
    // One Tab leaves for the balloon, the second comes back to the section button.
    tusla(gezgin, Qt::Key_Tab);
    tusla(gezgin, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), bolum);
    QSignalSpy basildi(bolum, &QPushButton::clicked);
    tusla(gezgin, Qt::Key_Return);
    EXPECT_EQ(basildi.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tur.sira() == 1; }, 5000));
}

// While the primary button's action runs the focus waits on the shade, not on "Turu bitir": a second
// Enter or Space does not end the tour; the next step gets the focus.
TEST_F(TanitimKatmaniTesti, EylemSurerkenOdakTuruBitireGecmez) {
    std::function<void(std::exception_ptr)> bitti;
    TanitimAdimi ilk = adim(std::nullopt);
    // Keeps the completion callback without calling it, so the tour stays busy until the test
    // finishes it.
    ilk.eylem = [&bitti](std::function<void(std::exception_ptr)> b) { bitti = std::move(b); };
    tur.baslat({ilk, adim(QStringLiteral("denemeHedefi"), true), adim(std::nullopt)});
    ASSERT_EQ(QApplication::focusWidget(), balonDugmesi("tanitimIleri"));
    tusla(gezgin, Qt::Key_Return);
    bekle();
    ASSERT_TRUE(tur.calisiyor());
    // Qt passes the focus of a widget that gets disabled to the next one in the tab order. Here
    // that could be the button that ends the tour, and a second Enter would then close it.
    EXPECT_NE(QApplication::focusWidget(), balonDugmesi("turuBitir"));
    QSignalSpy hedefe(hedef, &QPushButton::clicked), digerine(diger, &QPushButton::clicked);
    for (Qt::Key tus : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A}) tusla(gezgin, tus);
    EXPECT_TRUE(tur.acik());
    EXPECT_EQ(tur.sira(), 0);
    EXPECT_EQ(hedefe.count() + digerine.count(), 0);
    bitti(nullptr);
    // The next step asks for a press, so the focus goes to its target rather than to the balloon.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == hedef; }, 5000));
    EXPECT_EQ(tur.sira(), 1);
    EXPECT_TRUE(halkaCizili(hedef));
}

// When the tour ends the focus goes back to the page, where it was before the tour.
TEST_F(TanitimKatmaniTesti, TurBitinceOdakSayfayaDoner) {
    // Set before the start, because this is the widget the overlay has to remember.
    diger->setFocus(Qt::TabFocusReason);
    tur.baslat({adim(std::nullopt)});
    ASSERT_EQ(QApplication::focusWidget(), balonDugmesi("tanitimIleri"));
    tusla(gezgin, Qt::Key_Space);
    EXPECT_FALSE(tur.acik());
    EXPECT_EQ(QApplication::focusWidget(), diger);
}

}  // namespace

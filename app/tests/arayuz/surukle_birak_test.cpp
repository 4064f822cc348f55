/*
 * Drags a label over nested and refusing drop targets with simulated mouse events, and checks who
 * is told, who receives the payload and what happens to the card that follows the pointer. `SetUp`
 * wires the source and targets to log each callback into `baslama`, `bitisler`, `uzerinde` and
 * `birakilanlar`, and the tests compare these logs after the drag. A drag must be finished by a
 * release or by Escape before its logs are read in full.
 */
#include "bilesenler/surukle_birak.h"

#include <QAbstractAnimation>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/zaman_olcegi.h"

namespace {

// A source above an outer target that holds an inner target, and a target that refuses everything.
class SurukleBirakTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        sayfa = new QWidget;
        auto* duzen = new QVBoxLayout(sayfa);
        kaynak = new QLabel(QStringLiteral("Matematik"));
        kaynak->setFixedSize(120, 40);
        duzen->addWidget(kaynak);
        dis = new QWidget;
        dis->setFixedSize(300, 200);
        ic = new QWidget(dis);
        ic->setGeometry(50, 50, 100, 60);
        duzen->addWidget(dis);
        ret = new QWidget;
        ret->setFixedSize(300, 60);
        duzen->addWidget(ret);
        duzen->addStretch();

        surukleKaynagiYap(kaynak, SuruklemeKaynagi{
                                      .yuk = [](QPoint yerel) -> std::optional<SuruklemeYuku> {
                                          // The source is 120 wide, so a press at x 110 gives no
                                          // payload and no drag can start from it.
                                          if (yerel.x() > 100)
                                              return std::nullopt;  // the right end is not a handle
                                          // The payload carries the x of the press, so a later log
                                          // entry such as `ic:30` proves that the payload made
                                          // there is the one delivered.
                                          return SuruklemeYuku{QStringLiteral("ders"), yerel.x()};
                                      },
                                      .kart =
                                          [](const SuruklemeYuku&) {
                                              auto* k = new QLabel(QStringLiteral("Mat · 2 saat"));
                                              // The tests find the card under the navigator by
                                              // this name, and take its absence as the sign that
                                              // the drag is over.
                                              k->setObjectName(QStringLiteral("surukleKarti"));
                                              k->setAutoFillBackground(true);
                                              surukleGolgesiVer(k);
                                              return k;
                                          },
                                      .kartKaymasi = QPoint(14, 18),
                                      .basladi = [this](const SuruklemeYuku&) { ++baslama; },
                                      .bitti = [this](bool b) { bitisler << b; },
                                  });
        hedefYap(dis, QStringLiteral("dis"));
        hedefYap(ic, QStringLiteral("ic"));
        // Accepts the payload's kind but forbids the drop: it is told that the card is over it,
        // yet its `birak` must never run.
        birakmaHedefiYap(
            ret, {.kabulEder = [](const SuruklemeYuku&) { return true; },
                  .birakilabilir = [](const SuruklemeYuku&) { return false; },
                  .uzerinde = [this](bool u) { uzerinde << QStringLiteral("ret") + QChar(u ? u'+' : u'-'); },
                  .birak = [this](const SuruklemeYuku&) { birakilanlar << QStringLiteral("ret"); }});
        // Lies inside `dis`, clear of `ic`, and wants another kind of payload, so a lesson dropped
        // on it has to go to `dis` behind it.
        auto* yabanci = new QWidget(dis);
        yabanci->setGeometry(200, 120, 80, 60);
        birakmaHedefiYap(
            yabanci, {.kabulEder = [](const SuruklemeYuku& y) { return y.tur == QStringLiteral("yer"); },
                      .birak = [this](const SuruklemeYuku&) { birakilanlar << QStringLiteral("yabanci"); }});
        yabanciHedef = yabanci;
        gezgin.sayfaAc(sayfa);
        bekle();
    }

    // Logs entering as `dis+`, leaving as `dis-` and a drop as `dis:30`, so one list shows the
    // order of events across targets. It leaves out `birakilabilir`, and drops on such a target go
    // through.
    void hedefYap(QWidget* w, const QString& ad) {
        birakmaHedefiYap(w,
                         {.kabulEder = [](const SuruklemeYuku& y) { return y.tur == QStringLiteral("ders"); },
                          .uzerinde = [this, ad](bool u) { uzerinde << ad + QChar(u ? u'+' : u'-'); },
                          .birak =
                              [this, ad](const SuruklemeYuku& y) {
                                  birakilanlar << ad + u':' + QString::number(y.deger.toInt());
                              }});
    }

    // Mouse events are sent to the navigator's window, so points inside a widget must first be put
    // into its coordinates.
    QPoint yer(QWidget* w, QPoint p) const { return w->mapTo(&gezgin, p); }

    // Press at `basis` on the source, move through `yol`, release at the last point.
    void kaynaktanSurukle(QPoint basis, const QList<QPoint>& yol) { surukle(yer(kaynak, basis), yol); }

    QWidget* sayfa;
    QLabel* kaynak;
    QWidget* dis;
    QWidget* ic;
    QWidget* ret;
    QWidget* yabanciHedef;
    int baslama = 0;
    QList<bool> bitisler;
    QStringList uzerinde;
    QStringList birakilanlar;
};

TEST_F(SurukleBirakTesti, EnIctekiKabulEdenHedefeBirakilirKartImleciIzler) {
    QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, yer(kaynak, {30, 20}));
    // The move is long enough to count as a drag; the payload and the card exist only from here
    // on, not from the press.
    QTest::mouseMove(gezgin.windowHandle(), yer(dis, {10, 10}));
    ASSERT_NE(suruklenenYuk(), nullptr);
    EXPECT_EQ(suruklenenYuk()->deger.toInt(), 30) << "the payload remembers where it was grabbed";
    auto* kart = gezgin.findChild<QLabel*>(QStringLiteral("surukleKarti"));
    ASSERT_NE(kart, nullptr);
    // The card's top left corner is the pointer plus `kartKaymasi`, so the card stays below and to
    // the right of it.
    EXPECT_EQ(kart->pos(), yer(dis, {10, 10}) + QPoint(14, 18));
    QTest::mouseMove(gezgin.windowHandle(), yer(ic, {20, 20}));
    QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, yer(ic, {20, 20}));
    bekle();

    EXPECT_EQ(baslama, 1);
    // `dis` is left when `ic` is entered, although `ic` lies inside it: one target at a time
    // counts as being under the card. The drop also ends with a leave, so a highlight would not
    // stay behind.
    EXPECT_EQ(uzerinde, QStringList({"dis+", "dis-", "ic+", "ic-"}));
    EXPECT_EQ(birakilanlar, QStringList({"ic:30"}));
    EXPECT_EQ(bitisler, QList<bool>({true}));
    EXPECT_EQ(suruklenenYuk(), nullptr);
    EXPECT_EQ(gezgin.findChild<QLabel*>(QStringLiteral("surukleKarti")), nullptr);
}

TEST_F(SurukleBirakTesti, KabulEdilmeyenYereBirakilanKartGeriUcar) {
    // The flight held long, so that no slow moment of the machine lands it before it is looked at.
    zamanOlcegi() = 1000;
    // Both points are inside the refusing target, and the log shows a single `ret+`: moving within
    // a target does not announce it again.
    kaynaktanSurukle({30, 20}, {yer(ret, {20, 20}), yer(ret, {40, 30})});
    EXPECT_TRUE(birakilanlar.isEmpty()) << "a refusing target receives nothing";
    EXPECT_EQ(uzerinde, QStringList({"ret+", "ret-"})) << "it knows the card is over it";
    EXPECT_EQ(bitisler, QList<bool>({false}));
    auto* kart = gezgin.findChild<QLabel*>(QStringLiteral("surukleKarti"));
    ASSERT_NE(kart, nullptr) << "the card is still on its way back";
    auto* ucus = kart->findChild<QAbstractAnimation*>();
    ASSERT_NE(ucus, nullptr);
    // Jumping to the end finishes the flight at once, whatever the time scale; the card must then
    // remove itself.
    ucus->setCurrentTime(ucus->totalDuration());  // it lands
    bekle();
    EXPECT_EQ(gezgin.findChild<QLabel*>(QStringLiteral("surukleKarti")), nullptr);
}

// The innermost target under the pointer does not accept this kind, so the search goes on to its
// parent instead of failing the drop.
TEST_F(SurukleBirakTesti, BaskaTurdekiHedefAtlanirDistakiAlir) {
    kaynaktanSurukle({30, 20}, {yer(yabanciHedef, {10, 10}), yer(yabanciHedef, {20, 20})});
    EXPECT_EQ(birakilanlar, QStringList({"dis:30"}));
}

TEST_F(SurukleBirakTesti, KisaHareketVeTutamaOlmayanYerSuruklemeBaslatmaz) {
    // From (30, 20) to (31, 21) is one pixel each way, too short to be more than a click.
    kaynaktanSurukle({30, 20}, {yer(kaynak, {31, 21})});
    // Long enough, but it starts at x 110, beyond the handle. No start is reported in either case,
    // so no end may be reported either.
    kaynaktanSurukle({110, 20}, {yer(ic, {20, 20})});
    EXPECT_EQ(baslama, 0);
    EXPECT_TRUE(birakilanlar.isEmpty());
    EXPECT_TRUE(bitisler.isEmpty());
}

TEST_F(SurukleBirakTesti, EscapeSuruklemeyiBirakmadanBitirir) {
    QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, yer(kaynak, {30, 20}));
    QTest::mouseMove(gezgin.windowHandle(), yer(ic, {20, 20}));
    QTest::keyClick(kaynak, Qt::Key_Escape);
    // The drag is over as soon as Escape is handled, while the button is still down. The release
    // that follows over `ic` must neither drop anything nor report a second end.
    EXPECT_EQ(suruklenenYuk(), nullptr);
    QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, yer(ic, {20, 20}));
    bekle();
    EXPECT_TRUE(birakilanlar.isEmpty());
    EXPECT_EQ(bitisler, QList<bool>({false}));
}

// What the window shows as it stands in its backing store, where a remnant of the card would stay:
// a widget's own grab() paints everything afresh.
QImage ekranda(Gezgin& gezgin) {
    // Several rounds, since handling one event can queue another repaint; a grab taken too early
    // would show an outdated picture.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return gezgin.screen()->grabWindow(gezgin.winId()).toImage();
}

// Takes a picture before the drag and compares it with one taken after, for each way a drag can
// end: Escape, a refused drop that flies back, and an accepted drop. The shadow reaches beyond the
// card, so clearing only the card's own rectangle would leave a trace.
TEST_F(SurukleBirakTesti, BitenSuruklemeKartinVeGolgesininYeriniTemizler) {
    struct Ornek {
        const char* ad;
        QPoint son;  // where the card is when the drag ends
        std::function<void()> bitir;
    };
    const QPoint icte = yer(ic, {20, 20});
    const QPoint retde = yer(ret, {40, 30});
    const auto birak = [this](QPoint p) {
        QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, p);
    };
    const QList<Ornek> ornekler = {
        {"Escape", icte,
         [&] {
             QTest::keyClick(kaynak, Qt::Key_Escape);
             // Escape ends the drag but not the press, so the button is let go here before the
             // next round presses it again.
             birak(icte);
         }},
        {"geri uçan", retde, [&] { birak(retde); }},
        {"bırakılan", icte, [&] { birak(icte); }},
    };
    for (const Ornek& o : ornekler) {
        kaynak->setFocus(Qt::MouseFocusReason);  // as the drag gives it, so that both pictures agree
        const QImage once = ekranda(gezgin);
        QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, yer(kaynak, {30, 20}));
        QTest::mouseMove(gezgin.windowHandle(), yer(dis, {10, 10}));
        // The first move starts the drag and this one carries the card to where it is to end.
        QTest::mouseMove(gezgin.windowHandle(), o.son);
        ASSERT_NE(suruklenenYuk(), nullptr) << o.ad;
        // Proves that the capture can see the card at all; otherwise the final comparison would
        // pass even if the card had never been painted.
        ASSERT_NE(ekranda(gezgin), once) << o.ad << ": the card is on the screen";
        o.bitir();
        // A refused card needs time to fly back, so its removal is awaited for up to two seconds
        // instead of being expected at once.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !gezgin.findChild<QLabel*>(QStringLiteral("surukleKarti")); }, 2000))
            << o.ad;
        bekle();
        EXPECT_EQ(ekranda(gezgin), once) << o.ad << ": nothing of the card or its shadow is left";
    }
}

}  // namespace

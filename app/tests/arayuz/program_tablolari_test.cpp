/*
 * Exercises two timetable widgets in a real window: a weekly grid with one cell per day and hour,
 * whose lessons can be dragged and pinned, and a wide sheet with one row per class or teacher.
 * Each test adjusts a small sample school first, then builds an index over it, and the widget is
 * fed from that index, so changes to the sample must come before the widget is made. Mouse input
 * goes to the window itself, in window coordinates. Edits are observed through callbacks that
 * append to lists, while appearance is checked through cell texts, tooltips and sampled pixels.
 */
#include "bilesenler/program_tablolari.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/stil.h"
#include "bilesenler/surukle_birak.h"
#include "tema/stil_sayfasi.h"
#include "veri/anahtarlar.h"
#include "veri/gorunur_bas.h"

using namespace Qt::StringLiterals;

namespace {

using tevrine_motor::Yerlesim;

// 10-A has Atölye as one 3-hour block on Monday 1-3 (placement 0), Müzik on Tuesday 1 (1) and, in
// conflict, Beden and Resim on Thursday 2 (2, 3). 9-A has no lessons.
struct Kurulum {
    // Teacher o9 of Atölye is deliberately absent from the teacher list: names that can't be
    // looked up are expected to appear as "?", as in "A. N. Kaya, ?". Lessons refer to classes and
    // teachers by id, so an id changed here must change in both places.
    Okul okul{.id = u"okul"_s,
              .gunSayisi = 5,
              .saatSayisi = 8,
              .siniflar = {Sinif{.id = u"s1"_s, .ad = u"9-A"_s}, Sinif{.id = u"s3"_s, .ad = u"10-A"_s}},
              .ogretmenler = {Ogretmen{.id = u"o1"_s, .ad = u"Ayşe Nur Kaya"_s},
                              Ogretmen{.id = u"o2"_s, .ad = u"Can Er"_s}},
              .dersler = {Ders{.id = u"d1"_s,
                               .ad = u"Atölye"_s,
                               .kisa = u"ATÖ"_s,
                               .siniflar = {u"s3"_s},
                               .ogretmenler = {u"o1"_s, u"o9"_s},
                               .bloklar = {3}},
                          Ders{.id = u"d2"_s,
                               .ad = u"Müzik"_s,
                               .kisa = u"MÜZ"_s,
                               .siniflar = {u"s3"_s},
                               .ogretmenler = {u"o2"_s},
                               .bloklar = {1}},
                          Ders{.id = u"d3"_s,
                               .ad = u"Beden"_s,
                               .kisa = u"BED"_s,
                               .siniflar = {u"s3"_s},
                               .ogretmenler = {u"o2"_s},
                               .bloklar = {1}},
                          Ders{.id = u"d4"_s,
                               .ad = u"Resim"_s,
                               .kisa = u"RES"_s,
                               .siniflar = {u"s3"_s},
                               .ogretmenler = {u"o1"_s},
                               .bloklar = {1}}}};
    // Day and hour count from 0 and are followed by the length and an optional room: 3, 1, 1 is
    // Thursday, second hour, one hour long. The order matters, because the move callback names a
    // placement by its index in this list.
    KayitliProgram program{.yerlesim = {yerlesimYap("d1", 0, 0, 0, 3, "Atölye 1"),
                                        yerlesimYap("d2", 0, 1, 0, 1), yerlesimYap("d3", 0, 3, 1, 1),
                                        yerlesimYap("d4", 0, 3, 1, 1)}};
};

// Holds the sample, the index and the recorded edits as members, since the callbacks capture the
// fixture and run later, while the mouse events are being handled.
class HaftalikTabloTesti : public PencereTesti {
protected:
    // Opens the weekly table of one class. With duzenlenir false no hooks are passed and the table
    // is read-only; with true, moves and pins are only recorded, so the program in k stays as it
    // was after a drop.
    HaftalikTablo* ac(const QString& sinif, bool duzenlenir, SabitMi sabitMi = {}) {
        // Built at this point from the current k, which is why tests edit k before calling ac.
        dizin = std::make_unique<ProgramDizini>(k.okul, k.program);
        std::optional<TabloDuzeni> duzeni;
        if (duzenlenir)
            duzeni = TabloDuzeni{
                .duzenleyici = std::make_shared<ProgramDuzenleyici>(k.okul, k.program),
                .tasi =
                    [this](int sira, int gun, int saat) {
                        tasinanlar << QList<int>{sira, gun, saat};
                    },
                .sabitle = [this](const Yerlesim& y) { sabitlenenler << QString::fromStdString(y.ders); },
            };
        // An empty sabitMi is replaced by one that answers false, so by default no block counts as
        // pinned.
        auto* tablo = new HaftalikTablo(
            k.okul, dizin->sinif(sinif), false, duzeni,
            sabitMi ? sabitMi : [](const Yerlesim&) { return false; });
        tablo->resize(900, 600);
        gezgin.sayfaAc(tablo);
        bekle();
        return tablo;
    }

    // Centre of a cell in window coordinates, the ones the mouse helpers send. It is worked out
    // from the present layout, so a point taken before a resize or a scroll no longer matches its
    // cell.
    QPoint orta(HaftalikTablo* t, int gun, int saat) const {
        HaftalikHucre* h = t->hucre(hucreKodu(gun, saat));
        return h->mapTo(&gezgin, h->rect().center());
    }

    // Presses on a cell and moves through the points with the button still down, so a test can
    // look at the drag while it is in progress. Each call needs a birak after it, or the button
    // stays pressed for whatever follows.
    void basVeTasi(HaftalikTablo* t, int gun, int saat, const QList<QPoint>& yol) {
        QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, orta(t, gun, saat));
        for (const QPoint& p : yol) QTest::mouseMove(gezgin.windowHandle(), p);
    }

    // Ends the drag at p and lets pending events run, so that callbacks and repaints are done
    // before the test checks them.
    void birak(const QPoint& p) {
        QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, p);
        bekle();
    }

    Kurulum k;
    std::unique_ptr<ProgramDizini> dizin;
    // One entry per accepted drop: index of the placement, new day, new start hour.
    QList<QList<int>> tasinanlar;
    // Lesson id of each placement handed to the pin callback, in the order of the clicks.
    QStringList sabitlenenler;
};

TEST_F(HaftalikTabloTesti, DerssizSinifBosIzgaraVeSurukleneceBirSeyYok) {
    HaftalikTablo* t = ac(u"s1"_s, true);
    for (int gun = 0; gun < 5; ++gun)
        for (int saat = 0; saat < 8; ++saat) {
            ASSERT_NE(t->hucre(hucreKodu(gun, saat)), nullptr);
            EXPECT_TRUE(t->hucre(hucreKodu(gun, saat))->satirlar().isEmpty());
        }
    // Days run from 0 to 4 in this five-day school, so day 5 has no cell and the lookup gives null
    // instead of a neighbouring cell.
    EXPECT_EQ(t->hucre(hucreKodu(5, 0)), nullptr);
    basVeTasi(t, 0, 0, {orta(t, 2, 2)});
    EXPECT_FALSE(t->suruklemede());
    birak(orta(t, 2, 2));
    EXPECT_EQ(gezgin.findChild<QLabel*>(u"saatEtiketi-0"_s)->text(), u"<b style='font-size:14px'>1</b>"_s)
        << "without a bell schedule only the number";
}

TEST_F(HaftalikTabloTesti, UzunKayitliAdlarinYalnizcaBasiCizilir) {
    k.okul.dersler[0].kisa = QString(10000, u'A');
    k.okul.ogretmenler[0].ad = QStringLiteral("Ayşe ") + QString(10000, u'k');
    HaftalikTablo* t = ac(u"s3"_s, false);
    const QStringList satirlar = t->hucre(hucreKodu(0, 1))->satirlar();
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[0], QString(enUzunGorunen, u'A') + u'…');
    // The limit counts the shortened name, not the stored one: "A. " takes 3 characters, which
    // leaves enUzunGorunen - 3 for the k's before the ellipsis. The second teacher still follows,
    // as each name is cut on its own.
    EXPECT_EQ(satirlar[1], u"A. "_s + QString(enUzunGorunen - 3, u'k') + u"…, ?"_s);
    EXPECT_EQ(satirlar[2], u"Atölye 1"_s);
}

TEST_F(HaftalikTabloTesti, IkinciSaatindenTutulanBlokKaymasiylaTasinir) {
    HaftalikTablo* t = ac(u"s3"_s, true);
    EXPECT_EQ(t->hucre(hucreKodu(0, 1))->satirlar(),
              QStringList({u"ATÖ"_s, u"A. N. Kaya, ?"_s, u"Atölye 1"_s}));
    // The block covers hours 0 to 2 and is grabbed at hour 1, an offset of 1. With the pointer
    // over hour 4 the start becomes 4 - 1 = 3, and the block would fill hours 3 to 5.
    basVeTasi(t, 0, 1, {orta(t, 2, 3), orta(t, 2, 4)});
    ASSERT_TRUE(t->suruklemede());
    EXPECT_EQ(t->engel(hucreKodu(2, 4)), std::nullopt) << "a start at hour 3 is free";
    EXPECT_TRUE(t->engel(hucreKodu(2, 0)).has_value()) << "grabbed by its second hour, hour 0 asks for -1";
    auto* kart = gezgin.findChild<QLabel*>(u"blokKarti"_s);
    ASSERT_NE(kart, nullptr);
    EXPECT_EQ(kart->text(), u"ATÖ · 3 saat"_s);
    birak(orta(t, 2, 4));
    // The callback gets the start hour, 3, and not the hour under the pointer, 4.
    EXPECT_EQ(tasinanlar, QList<QList<int>>({{0, 2, 3}}));
    EXPECT_FALSE(t->suruklemede());
}

TEST_F(HaftalikTabloTesti, KendiYerineVeReddedilenYereBirakmaHicbirSeyCagirmaz) {
    HaftalikTablo* t = ac(u"s3"_s, true);
    // The pointer leaves the cell and comes back, because a drag has to be under way before its
    // own place can be a target.
    basVeTasi(t, 1, 0, {orta(t, 1, 1), orta(t, 1, 0)});
    ASSERT_TRUE(t->engel(hucreKodu(1, 0)).has_value()) << "the lesson is already there";
    // The refusal must carry a text, since that is what the cell shows to the user.
    EXPECT_FALSE(t->engel(hucreKodu(1, 0))->isEmpty());
    birak(orta(t, 1, 0));
    EXPECT_TRUE(tasinanlar.isEmpty());
}

TEST_F(HaftalikTabloTesti, ReddinNedeniRaptiyeninAltindaKalmaz) {
    HaftalikTablo* t = ac(u"s3"_s, true);
    // The same table is used at both widths, so each round has to finish its drag before the
    // window is resized again.
    for (const int genislik : {1000, 360}) {  // the window's width
        gezgin.resize(genislik, 700);
        bekle();
        basVeTasi(t, 1, 0, {orta(t, 1, 1), orta(t, 1, 0)});
        HaftalikHucre* h = t->hucre(hucreKodu(1, 0));
        const std::optional<QString> neden = t->engel(hucreKodu(1, 0));
        ASSERT_TRUE(neden.has_value()) << "the lesson is already there";
        ASSERT_NE(h->raptiye(), nullptr);
        // Rectangle and text of each line of the refusal as laid out in the cell, compared below
        // with the pin button's geometry in the same coordinates.
        const QList<std::pair<QRect, QString>> satirlar = h->nedenSatirlari();
        ASSERT_FALSE(satirlar.isEmpty()) << genislik;
        QStringList metinler;
        for (const auto& [yer, metin] : satirlar) {
            EXPECT_FALSE(yer.intersects(h->raptiye()->geometry())) << genislik << " " << metin.toStdString();
            EXPECT_TRUE(h->rect().contains(yer)) << genislik;
            metinler << metin;
        }
        EXPECT_LE(satirlar.size(), 4);
        QString gorunen = metinler.join(u' ');
        // A reason too long for the cell ends in an ellipsis, which is not part of the full text
        // and would spoil the prefix comparison.
        if (gorunen.endsWith(u'…')) gorunen.chop(1);
        // Words may break anywhere in a narrow cell: compared without the spaces.
        EXPECT_TRUE(QString(*neden).remove(u' ').startsWith(QString(gorunen).remove(u' ')))
            << gorunen.toStdString();
        if (genislik == 1000) {
            EXPECT_EQ(gorunen, neden->simplified()) << "a wide cell shows it whole";
        }
        birak(orta(t, 1, 0));
        // The reason belongs to the drag: once the button is up, no line of it may remain in the
        // cell.
        EXPECT_TRUE(h->nedenSatirlari().isEmpty());
    }
}

// A drag that ends where it began, refused there, leaves nothing of its card on the table.
TEST_F(HaftalikTabloTesti, KendiYerineBirakilanKartinIziKalmaz) {
    HaftalikTablo* t = ac(u"s3"_s, true);
    // Focus can change how a cell is drawn, so it is given before the first picture; otherwise the
    // two pictures could differ for a reason other than the card.
    t->hucre(hucreKodu(1, 0))->setFocus(Qt::MouseFocusReason);  // as the drag gives it
    const auto ekranda = [this] {
        bekle();
        // Takes the window's pixels from the screen. Grabbing the widget would paint it afresh and
        // so hide leftovers that were not repainted.
        return gezgin.screen()->grabWindow(gezgin.winId()).toImage();
    };
    const QImage once = ekranda();
    basVeTasi(t, 1, 0, {orta(t, 1, 1), orta(t, 1, 0)});
    ASSERT_TRUE(t->suruklemede());
    birak(orta(t, 1, 0));
    // The card may outlive the release for a moment, so the second picture waits up to two seconds
    // for it to go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gezgin.findChild<QLabel*>(u"blokKarti"_s); }, 2000));
    EXPECT_EQ(ekranda(), once);
}

// A drag held near the edge of the table's scroll area scrolls it, down and back up, and the drop
// lands on the block under the pointer then.
TEST_F(HaftalikTabloTesti, KenardaTutulanSuruklemeTabloyuKaydirirBirakmaImlecinAltinaDuser) {
    gezgin.resize(1366, 768);
    dizin = std::make_unique<ProgramDizini>(k.okul, k.program);
    const TabloDuzeni duzeni{
        .duzenleyici = std::make_shared<ProgramDuzenleyici>(k.okul, k.program),
        .tasi =
            [this](int sira, int gun, int saat) {
                tasinanlar << QList<int>{sira, gun, saat};
            },
        .sabitle = [](const Yerlesim&) {},
    };
    auto* t = new HaftalikTablo(k.okul, dizin->sinif(u"s3"_s), false, duzeni,
                                [](const Yerlesim&) { return false; });
    // What stands above the table on the page (its header, a card of warnings) leaves it a few hours.
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    auto* ustteki = new QWidget;
    // Out of a window 768 high this leaves less than 288 for the scroll area, too little for eight
    // hours, so there is something to scroll. The check on the scroll bar's maximum below confirms
    // it.
    ustteki->setFixedHeight(480);
    duzen->addWidget(ustteki);
    QScrollArea* alan = kaydirmaAlani(t);
    duzen->addWidget(alan, 1);
    gezgin.sayfaAc(sayfa);
    bekle();
    QScrollBar* dikey = alan->verticalScrollBar();
    ASSERT_GT(dikey->maximum(), 0);
    ASSERT_EQ(dikey->value(), 0);
    QWidget* gorus = alan->viewport();
    const int x = orta(t, 1, 0).x();
    // Taken from the viewport, which stays put while the table moves beneath it, so alt and ust
    // remain valid at any scroll position. Both lie within a few pixels of an edge, where the
    // scroll step is large.
    const QPoint alt(x, gorus->mapTo(&gezgin, QPoint(0, gorus->height() - 4)).y());
    const QPoint ust(x, gorus->mapTo(&gezgin, QPoint(0, 3)).y());

    basVeTasi(t, 1, 0, {orta(t, 1, 1), alt});
    ASSERT_TRUE(t->suruklemede());
    // A hand that trembles at the edge keeps it scrolling.
    int titreme = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Alternates between alt and the pixel above it, so move events keep arriving; small
            // movements must not restart or stop the scrolling.
            QTest::mouseMove(gezgin.windowHandle(), alt - QPoint(0, ++titreme % 2));
            return dikey->value() > 0;
        },
        10000));
    // No mouse events are sent during this wait: a pointer held still at the edge has to keep the
    // table scrolling to its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dikey->value() == dikey->maximum(); }, 10000));
    QTest::mouseMove(gezgin.windowHandle(), ust);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dikey->value() == 0; }, 10000));
    QTest::mouseMove(gezgin.windowHandle(), alt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dikey->value() == dikey->maximum(); }, 10000));

    // Finds the hour of day 1 whose cell lies under alt at the current scroll position, or nothing
    // if no cell of that day does.
    const auto altindaki = [&]() -> std::optional<int> {
        for (int saat = 0; saat < k.okul.saatSayisi; ++saat) {
            HaftalikHucre* h = t->hucre(hucreKodu(1, saat));
            if (QRect(h->mapTo(&gezgin, QPoint(0, 0)), h->size()).contains(alt)) return saat;
        }
        return std::nullopt;
    };
    // Fully scrolled down, the last row is under the pointer: hour 8 - 1 = 7. The expected drop
    // below depends on this.
    ASSERT_EQ(altindaki(), k.okul.saatSayisi - 1);
    // The pointer did not move while the table slid under it, so the target must follow the
    // scrolling and not just the last mouse event.
    EXPECT_EQ(t->engel(hucreKodu(1, k.okul.saatSayisi - 1)), std::nullopt) << "hovered after scrolling";
    birak(alt);
    EXPECT_EQ(tasinanlar, QList<QList<int>>({{1, 1, k.okul.saatSayisi - 1}}));
    EXPECT_FALSE(t->suruklemede());
}

// The step a held drag scrolls by: none away from the edges or outside the view, more the nearer the
// edge, on each axis on its own.
TEST(KenarKaydirmasi, KenaraYaklastikcaHizlanir) {
    // QRect's last pixels are left + width - 1 = 309 and top + height - 1 = 219, so x = 309 is
    // still inside while y = 220 is already outside.
    const QRect gorus(10, 20, 300, 200);
    struct Ornek {
        QPoint imlec, adim;
    };
    // Pairs of pointer and expected step. On the top edge at y = 20 the step is 20, at 12 pixels
    // in (y = 32) it is 10, at 23 pixels (y = 43) still 1, and at 24 it is 0. The bottom mirrors
    // this from 219, and the corner gives both axes at once.
    const Ornek ornekler[] = {
        {{160, 120}, {0, 0}},  {{9, 120}, {0, 0}},    {{160, 220}, {0, 0}},  {{10, 120}, {-20, 0}},
        {{309, 120}, {20, 0}}, {{160, 20}, {0, -20}}, {{160, 219}, {0, 20}}, {{10, 20}, {-20, -20}},
        {{160, 43}, {0, -1}},  {{160, 44}, {0, 0}},   {{160, 196}, {0, 1}},  {{160, 195}, {0, 0}},
        {{160, 32}, {0, -10}}, {{160, 207}, {0, 10}},
    };
    for (const Ornek& o : ornekler)
        EXPECT_EQ(kenarKaydirmasi(gorus, o.imlec), o.adim) << o.imlec.x() << "," << o.imlec.y();
    // In a view 30 high the edge zones shrink to 30 / 3 = 10 pixels, so y = 10 already gives no
    // step and a resting band is left between the two zones.
    EXPECT_EQ(kenarKaydirmasi(QRect(0, 0, 300, 30), {150, 0}), QPoint(0, -20)) << "a low view: a third";
    EXPECT_EQ(kenarKaydirmasi(QRect(0, 0, 300, 30), {150, 10}), QPoint(0, 0));
}

TEST_F(HaftalikTabloTesti, CakismaHucresiTumKisaAdlariGosterirSuruklenmezRaptiyesizdir) {
    HaftalikTablo* t = ac(u"s3"_s, true);
    HaftalikHucre* h = t->hucre(hucreKodu(3, 1));
    EXPECT_TRUE(h->cakisma());
    EXPECT_EQ(h->satirlar().first(), u"BED / RES"_s);
    EXPECT_EQ(h->raptiye(), nullptr);
    // Two lessons share this cell, so a press on it does not say which one to move, and no drag
    // starts even though the table is editable.
    basVeTasi(t, 3, 1, {orta(t, 2, 5), orta(t, 2, 6)});
    EXPECT_FALSE(t->suruklemede());
    birak(orta(t, 2, 6));
}

// Atölye needs a room of its kind but was given none: a clash the cell shows in its colour and says.
TEST_F(HaftalikTabloTesti, OdasizKalanDersHucresiCakismaRengindeVeYazar) {
    k.okul.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Atölye"_s}};
    k.okul.dersler[0].derslik = u"m1"_s;
    // Both lessons now ask for the same room, but only Müzik is given it, so the test can tell a
    // missing room from a satisfied need.
    k.okul.dersler[1].derslik = u"m1"_s;
    k.program.yerlesim[0].oda = std::nullopt;
    k.program.yerlesim[1].oda = "Atölye";
    HaftalikTablo* t = ac(u"s3"_s, false);
    // The clash concerns the whole block, so each of its three hours must show it, not just the
    // first.
    for (int saat = 0; saat < 3; ++saat) {
        HaftalikHucre* h = t->hucre(hucreKodu(0, saat));
        EXPECT_TRUE(h->cakisma()) << saat;
        EXPECT_EQ(h->satirlar().last(), u"Oda verilemedi"_s) << saat;
        // A pixel near the corner is sampled to hit the cell's background and not its text.
        EXPECT_EQ(h->grab().toImage().pixelColor(3, 3), palet().hataZemini) << saat;
    }
    EXPECT_TRUE(t->hucre(hucreKodu(0, 0))->accessibleName().contains(u"Oda verilemedi"_s));
    HaftalikHucre* muzik = t->hucre(hucreKodu(1, 0));
    EXPECT_FALSE(muzik->cakisma());
    EXPECT_EQ(muzik->satirlar().last(), u"Atölye"_s);
    EXPECT_NE(muzik->grab().toImage().pixelColor(3, 3), palet().hataZemini);
}

TEST_F(HaftalikTabloTesti, RaptiyeDugmesiIlkSaattedirIpucuVeSabitleme) {
    // Only Müzik counts as pinned, so one table shows both states of the button.
    HaftalikTablo* t = ac(u"s3"_s, true, [](const Yerlesim& y) { return y.ders == "d2"; });
    auto* atolye = qobject_cast<QToolButton*>(t->hucre(hucreKodu(0, 0))->raptiye());
    ASSERT_NE(atolye, nullptr);
    EXPECT_EQ(atolye->toolTip(), u"Sabitle (yeniden dağıtınca yerinde kalsın)"_s);
    EXPECT_EQ(t->hucre(hucreKodu(0, 1))->raptiye(), nullptr) << "only the first hour of a block";
    auto* muzik = qobject_cast<QToolButton*>(t->hucre(hucreKodu(1, 0))->raptiye());
    ASSERT_NE(muzik, nullptr);
    EXPECT_EQ(muzik->toolTip(), u"Sabitlemeyi kaldır"_s);
    // The same callback serves pinning and unpinning: this block is already pinned, and the click
    // still hands over its placement. What to do with it is left to the receiver.
    QTest::mouseClick(muzik, Qt::LeftButton);
    EXPECT_EQ(sabitlenenler, QStringList({u"d2"_s}));
}

TEST_F(HaftalikTabloTesti, SaltOkunurTablodaSabitBlokKucukRaptiyeylegosterilir) {
    HaftalikTablo* t = ac(u"s3"_s, false, [](const Yerlesim& y) { return y.ders == "d2"; });
    // Without hooks the pin is a plain widget that only marks a pinned block, so the cast to a
    // button must fail, and an unpinned block has no mark at all.
    QWidget* isaret = t->hucre(hucreKodu(1, 0))->raptiye();
    ASSERT_NE(isaret, nullptr);
    EXPECT_EQ(qobject_cast<QToolButton*>(isaret), nullptr);
    EXPECT_EQ(t->hucre(hucreKodu(0, 0))->raptiye(), nullptr);
    basVeTasi(t, 1, 0, {orta(t, 2, 5), orta(t, 2, 6)});
    EXPECT_FALSE(t->suruklemede()) << "a table without hooks never drags";
    birak(orta(t, 2, 6));
}

TEST_F(HaftalikTabloTesti, CumaSaatleriFarkliysaYildizVeNot) {
    ZilAyari zil;
    ZilAyari cuma;
    // Minutes since midnight: 540 / 60 = 9, hence the 09:00 in the note, while the other days keep
    // the default start of 08:30.
    cuma.ilkDers = 540;
    zil.cuma = cuma;
    k.okul.zil = zil;
    HaftalikTablo* t = ac(u"s3"_s, false);
    EXPECT_EQ(gezgin.findChild<QLabel*>(u"gunBasligi-4"_s)->text(), u"Cuma *"_s);
    auto* not_ = gezgin.findChild<QLabel*>(u"cumaNotu"_s);
    EXPECT_TRUE(not_->isVisible());
    EXPECT_TRUE(not_->text().startsWith(u"* Cuma günü ders saatleri farklı: 1. ders 09:00"_s))
        << not_->text().toStdString();
    EXPECT_TRUE(gezgin.findChild<QLabel*>(u"saatEtiketi-0"_s)->text().contains(u"08:30<br>09:10"_s));

    k.okul.zil->cuma = {};
    // Refills the existing table instead of building another. The note's label is reused and only
    // hidden, which is why not_ is still valid afterwards.
    t->ayarla(k.okul, dizin->sinif(u"s3"_s), false, std::nullopt, {});
    EXPECT_EQ(gezgin.findChild<QLabel*>(u"gunBasligi-4"_s)->text(), u"Cuma"_s);
    EXPECT_FALSE(not_->isVisible());
}

}  // namespace

namespace {

// Tests for the wide sheet. Cells are addressed as row, day, hour, all from 0, with rows in the
// order they are passed in.
class CarsafTabloTesti : public PencereTesti {
protected:
    // The flag says whose rows these are: with true a cell names the classes taught, with false
    // the lesson's short name.
    CarsafTablo* ac(const Okul& okul, QList<CarsafSatiri> satirlar, bool ogretmenMi) {
        auto* tablo = new CarsafTablo(okul, std::move(satirlar), ogretmenMi);
        gezgin.sayfaAc(tablo);
        bekle();
        return tablo;
    }
};

TEST_F(CarsafTabloTesti, OgretmenCarsafiSiniflariHucredeIpucundaTamGosterir) {
    Kurulum k;
    k.okul.siniflar << Sinif{.id = u"s4"_s, .ad = u"11-B"_s};
    // Müzik becomes a joint lesson of three classes with a second teacher who is not on the list,
    // so both class names and the "?" have to appear in the joined texts.
    k.okul.dersler[1].siniflar = {u"s1"_s, u"s3"_s, u"s4"_s};
    k.okul.dersler[1].ogretmenler = {u"o2"_s, u"o7"_s};
    const ProgramDizini dizin(k.okul, k.program);
    CarsafTablo* t = ac(k.okul, {{u"C. Er"_s, dizin.ogretmen(u"o2"_s)}}, true);
    EXPECT_EQ(t->hucreYazisi(0, 1, 0), u"9-A, 10-A, 11-B"_s);
    EXPECT_EQ(t->hucreIpucu(0, 1, 0), u"Müzik · 9-A, 10-A, 11-B · C. Er, ?"_s)
        << "no room: no trailing separator";
    EXPECT_EQ(t->hucreYazisi(0, 1, 1), QString());
}

TEST_F(CarsafTabloTesti, SinifCarsafindaCakismaIlkDersiAnlatirOdaIpucundadir) {
    Kurulum k;
    const ProgramDizini dizin(k.okul, k.program);
    CarsafTablo* t = ac(k.okul, {{u"9-A"_s, dizin.sinif(u"s1"_s)}, {u"10-A"_s, dizin.sinif(u"s3"_s)}}, false);
    // Beden and Resim share this hour. Beden comes first in the program, and both the cell and its
    // tooltip speak of it alone.
    EXPECT_EQ(t->hucreYazisi(1, 3, 1), u"BED"_s);
    EXPECT_EQ(t->hucreIpucu(1, 3, 1), u"Beden · 10-A · C. Er"_s);
    // Hour 2 is the last of the Atölye block, so later hours of a block must give the same full
    // tooltip as its first.
    EXPECT_EQ(t->hucreIpucu(1, 0, 2), u"Atölye · 10-A · A. N. Kaya, ? · Atölye 1"_s);
    EXPECT_EQ(t->hucreYazisi(0, 0, 0), QString()) << "a row without lessons";
    EXPECT_EQ(t->hucreIpucu(1, 1, 0), u"Müzik · 10-A · C. Er"_s);

    // Zebra rows: the label cell of row 0 on the surface, of row 1 on the secondary background.
    const QImage resim = t->viewport()->grab().toImage();
    // The rows start below two header lines, days and hours, so their heights are added to reach
    // row 0.
    const int ust = CarsafTablo::gunBasligiYuksekligi + CarsafTablo::saatBasligiYuksekligi;
    EXPECT_EQ(resim.pixelColor(2, ust + 5), palet().yuzey);
    EXPECT_EQ(resim.pixelColor(2, ust + CarsafTablo::satirYuksekligi + 5), palet().ikincilZemin);
}

TEST_F(CarsafTabloTesti, OdasizKalanDersHucresiCakismaRengindeIpucuSoyler) {
    Kurulum k;
    k.okul.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Müzik odası"_s}};
    // The placement of Müzik has no room in the sample, so asking for one is enough to create the
    // clash.
    k.okul.dersler[1].derslik = u"m1"_s;
    const ProgramDizini dizin(k.okul, k.program);
    CarsafTablo* t = ac(k.okul, {{u"10-A"_s, dizin.sinif(u"s3"_s)}}, false);
    EXPECT_EQ(t->hucreIpucu(0, 1, 0), u"Müzik · 10-A · C. Er · Oda verilemedi"_s);
    const QImage resim = t->viewport()->grab().toImage();
    const int ust = CarsafTablo::gunBasligiYuksekligi + CarsafTablo::saatBasligiYuksekligi;
    // Left edge of Tuesday's first cell: the label column, then Monday's eight cells, then one
    // more pixel between the days.
    const int sali = CarsafTablo::etiketGenisligi + k.okul.saatSayisi * CarsafTablo::hucreGenisligi + 1;
    EXPECT_EQ(resim.pixelColor(sali + 3, ust + 3), palet().hataZemini);
    EXPECT_NE(resim.pixelColor(CarsafTablo::etiketGenisligi + 3, ust + 3), palet().hataZemini)
        << "Atölye on Monday needs no room";
}

TEST_F(CarsafTabloTesti, AltiGunOnSaatlikOkulYanaKayarUzunListeYalnizcaGoruneniCizer) {
    Okul okul;
    okul.gunSayisi = 6;
    okul.saatSayisi = 10;
    QList<CarsafSatiri> satirlar;
    // Rows with a label and no lessons: enough of them to overflow the window many times over.
    for (int i = 0; i < 400; ++i) satirlar.append({QString::number(i), {}});
    gezgin.resize(1000, 700);
    CarsafTablo* t = ac(okul, satirlar, false);
    // The full width depends on the 6 × 10 = 60 hour columns and not on the window, which at 1000
    // is much narrower.
    EXPECT_EQ(t->tamGenislik(), 2778);
    EXPECT_GT(t->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(t->verticalScrollBar()->maximum(), 0);
    // repaint paints at once, unlike update, so the count of drawn rows read next belongs to this
    // painting.
    t->viewport()->repaint();
    EXPECT_GT(t->cizilenSatir(), 10);
    // Far fewer than the 400 rows: painting must stop at what the viewport shows.
    EXPECT_LT(t->cizilenSatir(), 30);

    t->horizontalScrollBar()->setValue(500);
    // The days and hours stay the same while the rows go, so the sheet is as wide as before and
    // position 500 is still within range.
    t->ayarla(okul, {}, false);
    EXPECT_EQ(t->horizontalScrollBar()->value(), 500) << "a redraw keeps the scroll position";
    t->viewport()->repaint();
    EXPECT_EQ(t->cizilenSatir(), 0) << "no rows: only the headers";
}

}  // namespace

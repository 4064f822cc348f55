/*
 * Checks the chips, the segmented button and the flow layout that wraps them, by what they show
 * and which signals they send. The chip and button tests put the widget on a page of gezgin, click
 * it and then read its state, its signals or its pixels. The layout tests need no window on
 * screen: they give the layout widths chosen just above or below a limit and compare the
 * rectangles it hands out.
 */
#include "bilesenler/cip.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "arayuz_yardimci.h"
#include "bilesenler/akis_duzeni.h"

namespace {

class CipTesti : public PencereTesti {
protected:
    // Places the widget on a new page by hand, without a layout, so its size is what sizeHint()
    // says at this moment. Anything that changes the hint must be set before the call, as
    // CarpiSilerBasmaSaymaz does with setSilinebilir().
    template <class T>
    T* goster(T* w) {
        auto* sayfa = new QWidget;
        w->setParent(sayfa);
        w->move(20, 20);
        w->resize(w->sizeHint());
        gezgin.sayfaAc(sayfa);
        bekle();
        return w;
    }
};

}  // namespace

TEST_F(CipTesti, SuzgecCipiBasincaSecilirVeTikGelir) {
    Cip* cip = goster(new Cip(Cip::Tur::suzgec, QStringLiteral("9-A")));
    const int secimsiz = cip->sizeHint().width();
    QTest::mouseClick(cip, Qt::LeftButton);
    EXPECT_TRUE(cip->isChecked());
    EXPECT_EQ(cip->sizeHint().width(), secimsiz);  // the mark's room was kept
    // The mark is drawn in that room, left of the text.
    const QImage resim = cip->grab().toImage();
    // The picture has device pixels while the positions are logical, so each point is multiplied
    // by the ratio: at a ratio of 2, (30, 3) is read at (60, 6).
    const qreal o = resim.devicePixelRatio();
    const QColor zemin = resim.pixelColor((QPointF(30, 3) * o).toPoint());
    int isaretli = 0;
    // Counts the pixels that differ from the chip's ground among 18 × 18 = 324 points; an empty
    // room would give none.
    for (int y = 7; y < 25; ++y)
        for (int x = 8; x < 26; ++x)
            if (resim.pixelColor((QPointF(x, y) * o).toPoint()) != zemin) ++isaretli;
    EXPECT_GT(isaretli, 10);
    QTest::mouseClick(cip, Qt::LeftButton);
    EXPECT_FALSE(cip->isChecked());
}

TEST_F(CipTesti, SecilenSuzgecCipiKomsulariniItmez) {
    auto* sayfa = new QWidget;
    auto* akis = new AkisDuzeni(sayfa);
    QList<Cip*> cipler;
    for (const char* ad : {"9-A", "9-B", "10-A", "Almanca seçmeli"}) {
        cipler << new Cip(Cip::Tur::suzgec, QString::fromUtf8(ad), sayfa);
        akis->addWidget(cipler.back());
    }
    // In a fixed width a chip that grew would push those after it along or onto another row, and
    // their rectangles would change.
    sayfa->setFixedWidth(400);
    gezgin.sayfaAc(sayfa);
    bekle();
    const auto yerler = [&] {
        QList<QRect> liste;
        for (Cip* c : cipler) liste << c->geometry();
        return liste;
    };
    const QList<QRect> once = yerler();
    // The chips stay selected as the loop goes on, so the last comparison is made with three of
    // them marked.
    for (Cip* c : {cipler[0], cipler[2], cipler[1]}) {
        QTest::mouseClick(c, Qt::LeftButton);
        bekle();
        EXPECT_EQ(yerler(), once) << c->text().toStdString();
    }
}

TEST_F(CipTesti, EylemCipiSecilmezYalnizcaBasilir) {
    Cip* cip = goster(new Cip(Cip::Tur::eylem, QStringLiteral("Spor salonu")));
    QSignalSpy basildi(cip, &Cip::clicked);
    QTest::mouseClick(cip, Qt::LeftButton);
    EXPECT_EQ(basildi.count(), 1);
    EXPECT_FALSE(cip->isChecked());
}

TEST_F(CipTesti, CarpiSilerBasmaSaymaz) {
    auto* cip = new Cip(Cip::Tur::girdi, QStringLiteral("Ayşe Demir · 18 saat"));
    cip->setSilinebilir(QStringLiteral("Çıkar"));
    goster(cip);
    QSignalSpy silindi(cip, &Cip::silindi);
    QSignalSpy basildi(cip, &Cip::clicked);
    QTest::mouseClick(cip, Qt::LeftButton, {}, cip->silmeAlani().center());
    EXPECT_EQ(silindi.count(), 1);
    EXPECT_EQ(basildi.count(), 0);
    // x = 10 is at the left end, away from the cross: now only clicked is sent, and the count of
    // silindi stays at one.
    QTest::mouseClick(cip, Qt::LeftButton, {}, QPoint(10, cip->height() / 2));
    EXPECT_EQ(silindi.count(), 1);
    EXPECT_EQ(basildi.count(), 1);
}

TEST_F(CipTesti, BolumluDugmeYalnizcaDegisinceHaberVerir) {
    auto* secici = goster(new BolumluDugme({QStringLiteral("5 gün"), QStringLiteral("6 gün")}));
    // Set before the spy exists, so this choice is not counted. A click on the part already chosen
    // must leave it checked and send nothing.
    secici->setSecili(0);
    QSignalSpy secildi(secici, &BolumluDugme::secildi);
    QTest::mouseClick(secici->bolum(0), Qt::LeftButton);
    EXPECT_EQ(secildi.count(), 0);
    EXPECT_TRUE(secici->bolum(0)->isChecked());
    QTest::mouseClick(secici->bolum(1), Qt::LeftButton);
    ASSERT_EQ(secildi.count(), 1);
    EXPECT_EQ(secildi.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(secici->secili(), 1);
    EXPECT_FALSE(secici->bolum(0)->isChecked());
    EXPECT_TRUE(secici->bolum(1)->isChecked());
}

TEST_F(CipTesti, BolumluDugmeOnayIsaretiYalnizcaIsteyinceVeSecilide) {
    auto* secici =
        goster(new BolumluDugme({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")}));
    secici->setSecili(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(secici->bolum(i)->icon().isNull());
    secici->setOnayIsareti(true);
    EXPECT_TRUE(secici->bolum(0)->icon().isNull());
    EXPECT_FALSE(secici->bolum(1)->icon().isNull());
    // -1 stands for no choice, and every part is then unchecked.
    secici->setSecili(-1);
    EXPECT_EQ(secici->secili(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(secici->bolum(i)->isChecked());
}

TEST(AkisDuzeni, DarGenislikteSatirlaraBolunur) {
    QWidget kap;
    auto* akis = new AkisDuzeni(&kap, 8, 6);
    QList<QWidget*> ogeler;
    for (int i = 0; i < 5; ++i) {
        auto* w = new QWidget;
        w->setFixedSize(100, 30);
        akis->addWidget(w);
        ogeler << w;
    }
    EXPECT_EQ(akis->sizeHint(), QSize(5 * 100 + 4 * 8, 30));
    // Five items of 100 with four gaps of 8 need exactly 532. One pixel less moves the fifth to a
    // second row, 6 below the first: 30 + 6 + 30.
    EXPECT_EQ(akis->heightForWidth(532), 30);
    EXPECT_EQ(akis->heightForWidth(531), 30 + 6 + 30);
    EXPECT_EQ(akis->heightForWidth(100), 5 * 30 + 4 * 6);
    akis->setGeometry(QRect(0, 0, 320, 66));
    // Three items take 316 of the 320, so the third starts at 2 × 108 = 216 and the fourth begins
    // the next row at 30 + 6 = 36.
    EXPECT_EQ(ogeler[2]->geometry(), QRect(216, 0, 100, 30));
    EXPECT_EQ(ogeler[3]->geometry(), QRect(0, 36, 100, 30));
    akis->setOrtali(true);
    akis->setGeometry(QRect(0, 0, 320, 66));
    // Two items remain in the second row, 100 + 8 + 100 = 208 wide, so each side keeps 56.
    EXPECT_EQ(ogeler[3]->geometry().left(), (320 - 208) / 2);
}

// One row: the items from the first that does not fit on are hidden, at one height; more room shows
// them again, in their order.
TEST(AkisDuzeni, TekSatirSigmayanlariGizlerYerAcilincaGosterir) {
    QWidget kap;
    auto* akis = new AkisDuzeni(&kap, 8, 6);
    akis->setTekSatir(true);
    QList<QWidget*> ogeler;
    for (const int genislik : {100, 100, 40, 100}) {
        auto* w = new QWidget;
        w->setFixedSize(genislik, 30);
        akis->addWidget(w);
        ogeler << w;
    }
    const auto gorunenler = [&] {
        QList<bool> g;
        for (QWidget* w : ogeler) g << w->isVisibleTo(&kap);
        // kap is never shown, so isVisible() would be false for each item; isVisibleTo() tells
        // whether the layout itself has hidden it.
        return g;
    };
    EXPECT_EQ(akis->heightForWidth(100), 30);
    EXPECT_EQ(akis->minimumSize(), QSize(0, 30)) << "the row asks for no width";
    akis->setGeometry(QRect(0, 0, 230, 30));
    EXPECT_EQ(gorunenler(), (QList<bool>{true, true, false, false}))
        << "the small third fits, but not in order";
    // The first three need 100 + 8 + 100 + 8 + 40 = 256, which fits into 264. The fourth would
    // bring it to 364, which takes the 372 below.
    akis->setGeometry(QRect(0, 0, 264, 30));
    EXPECT_EQ(gorunenler(), (QList<bool>{true, true, true, false}));
    EXPECT_EQ(ogeler[2]->geometry(), QRect(216, 0, 40, 30));
    akis->setGeometry(QRect(0, 0, 372, 30));
    EXPECT_EQ(gorunenler(), (QList<bool>{true, true, true, true}));
    // The first item is too wide, so nothing is shown, although the third with its 40 would have
    // room.
    akis->setGeometry(QRect(0, 0, 90, 30));
    EXPECT_EQ(gorunenler(), (QList<bool>{false, false, false, false}));
}

TEST(AkisDuzeni, GizliOgelerYerKaplamaz) {
    QWidget kap;
    auto* akis = new AkisDuzeni(&kap);
    auto* gorunen = new QWidget;
    auto* gizli = new QWidget;
    for (QWidget* w : {gorunen, gizli}) {
        w->setFixedSize(50, 20);
        akis->addWidget(w);
    }
    gizli->hide();
    // The hidden item adds neither its width nor a gap.
    EXPECT_EQ(akis->sizeHint(), QSize(50, 20));
}

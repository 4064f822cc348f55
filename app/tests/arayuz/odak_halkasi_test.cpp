/*
 * Checks the ring drawn around a widget that holds keyboard focus. The fixture puts a text field
 * and two buttons on one page; the tests move the focus with key and mouse events, call bekle(),
 * then find the ring by object name in the window and check its visibility, its geometry or the
 * pixels near it.
 */
#include "bilesenler/odak_halkasi.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "arayuz_yardimci.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "tema/stil_sayfasi.h"

namespace {

class OdakHalkasiTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        odakHalkasiniKur();
        auto* sayfa = new QWidget;
        auto* satir = new QHBoxLayout(sayfa);
        alan = new QLineEdit(sayfa);
        birinci = dugme(DugmeTuru::dolu, QStringLiteral("Kaydet"), std::nullopt, sayfa);
        ikinci = dugme(DugmeTuru::cizgili, QStringLiteral("Vazgeç"), std::nullopt, sayfa);
        satir->addWidget(alan);
        satir->addWidget(birinci);
        satir->addWidget(ikinci);
        satir->addStretch();
        gezgin.sayfaAc(sayfa);
        bekle();
    }

    // Looked up anew on each call, so a ring that does not exist gives null, which gorunur() reads
    // as not visible.
    QWidget* halka() const { return gezgin.window()->findChild<QWidget*>(QStringLiteral("odakHalkasi")); }
    bool gorunur() const { return halka() && halka()->isVisible(); }
    QRect yeri(QWidget* w) const { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

    QLineEdit* alan;
    QPushButton* birinci;
    QPushButton* ikinci;
};

}  // namespace

TEST_F(OdakHalkasiTesti, KlavyeyleGelenOdakHalkaylaCevrilir) {
    alan->setFocus();
    bekle();
    EXPECT_FALSE(gorunur()) << "a field shows its focus in its own outline";
    QTest::keyClick(alan, Qt::Key_Tab);
    bekle();
    ASSERT_TRUE(birinci->hasFocus());
    ASSERT_TRUE(gorunur());
    // Both rectangles are in window coordinates. A button of 80 by 30 at (10, 10) needs a ring of
    // 88 by 38 at (6, 6).
    EXPECT_EQ(halka()->geometry(), yeri(birinci).adjusted(-4, -4, 4, 4));
    QTest::keyClick(birinci, Qt::Key_Tab);
    bekle();
    ASSERT_TRUE(ikinci->hasFocus());
    EXPECT_EQ(halka()->geometry(), yeri(ikinci).adjusted(-4, -4, 4, 4));
}

TEST_F(OdakHalkasiTesti, FareIleBasincaHalkaKaybolur) {
    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_Tab);
    bekle();
    ASSERT_TRUE(gorunur());
    QTest::mouseClick(ikinci, Qt::LeftButton);
    bekle();
    EXPECT_FALSE(gorunur());
    // Focus that a press gives stays without a ring.
    birinci->setFocus(Qt::MouseFocusReason);
    bekle();
    EXPECT_FALSE(gorunur());
}

// The square step button: the ring goes round its corners, never across them.
TEST_F(OdakHalkasiTesti, KareDugmeninHalkasiKoselerineBinmez) {
    QPushButton* adim = adimDugmesi(Simge::eksi, QStringLiteral("Azalt"), ikinci->parentWidget());
    ikinci->parentWidget()->layout()->addWidget(adim);
    adim->show();
    ikinci->setFocus();
    QTest::keyClick(ikinci, Qt::Key_Tab);
    bekle();
    ASSERT_TRUE(adim->hasFocus());
    ASSERT_TRUE(gorunur());
    const QImage resim = gezgin.window()->grab().toImage();
    const QRect dugmeYeri = yeri(adim);
    // Sums the three channel differences, so a slightly blended pixel still counts as ring: 30 +
    // 30 + 29 = 89 matches, 30 + 30 + 30 = 90 does not.
    const auto halkaRengi = [](QColor c) {
        const QColor h = sema().birincil;
        return std::abs(c.red() - h.red()) + std::abs(c.green() - h.green()) + std::abs(c.blue() - h.blue()) <
               90;
    };
    const int kose = 4;
    // QRect's right and bottom are the last pixels inside, so stepping back kose - 1 = 3 keeps
    // each block within the button: left 10 and width 40 give right 49 and a block over 46 to 49.
    for (const QPoint k :
         {dugmeYeri.topLeft(), dugmeYeri.topRight() - QPoint(kose - 1, 0),
          dugmeYeri.bottomLeft() - QPoint(0, kose - 1), dugmeYeri.bottomRight() - QPoint(kose - 1, kose - 1)})
        for (int x = 0; x < kose; ++x)
            for (int y = 0; y < kose; ++y)
                EXPECT_FALSE(halkaRengi(resim.pixelColor(k + QPoint(x, y))))
                    << (k + QPoint(x, y)).x() << "," << (k + QPoint(x, y)).y();
}

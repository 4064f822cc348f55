#include "bilesenler/odak_halkasi.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "arayuz_yardimci.h"
#include "bilesenler/stil.h"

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

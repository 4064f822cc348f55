/*
 * Checks who gets an undo or redo key press: the registered target, the focused text field or
 * nobody. One test asks the key table directly, while the others send keys to a window whose page
 * holds a field with typed text and a button. They then read the target's counters and the field's
 * text. A target must be registered with etkinHedefAyarla before key presses can reach it, and the
 * teardown withdraws it again.
 */
#include "bilesenler/geri_al_tuslari.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"

namespace {

struct SayanHedef : GeriAlHedefi {
    int geriAlma = 0;
    int yineleme = 0;
    void klavyeIleGeriAl() override { ++geriAlma; }
    void klavyeIleYinele() override { ++yineleme; }
};

class GeriAlTuslari : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        auto* sayfa = new QWidget;
        auto* duzen = new QVBoxLayout(sayfa);
        alan = new QLineEdit(sayfa);
        dugme = new QPushButton(QStringLiteral("Kaydet"), sayfa);
        dugme->setFocusPolicy(Qt::StrongFocus);
        duzen->addWidget(alan);
        duzen->addWidget(dugme);
        gezgin.sayfaAc(sayfa);
        bekle();
        // Typed rather than set, because setText would clear the field's own undo history. That
        // history lets the tests tell the field's undo from the target's: undone once, "ab"
        // becomes empty.
        QTest::keyClicks(alan, QStringLiteral("ab"));
        ASSERT_EQ(alan->text(), QStringLiteral("ab"));
    }

    void TearDown() override {
        // The registration outlives a test, but hedef is a member of the fixture, so it must be
        // withdrawn before the fixture is destroyed.
        etkinHedefiBirak(&hedef);
        PencereTesti::TearDown();
    }

    // Through the window, as the platform delivers a real key press.
    void bas(Qt::Key tus, Qt::KeyboardModifiers degistirici) {
        QTest::keyClick(gezgin.windowHandle(), tus, degistirici);
        bekle();
    }

    GeriAlKisayollari tuslar{&gezgin};
    SayanHedef hedef;
    QLineEdit* alan = nullptr;
    QPushButton* dugme = nullptr;
};

}  // namespace

TEST(KisayolTablosu, TamOlarakBuDegistiricilerle) {
    using D = Qt::KeyboardModifier;
    // The keypad flag is ignored, but Alt, or Ctrl together with Meta, turns a match into no
    // request. Y counts with Ctrl alone, so Shift+Ctrl+Y gives nothing.
    const struct {
        Qt::Key tus;
        Qt::KeyboardModifiers degistirici;
        std::optional<KisayolIstegi> istek;
    } durumlar[] = {
        {Qt::Key_Z, D::ControlModifier, KisayolIstegi::geriAl},
        {Qt::Key_Z, D::MetaModifier, KisayolIstegi::geriAl},
        {Qt::Key_Z, D::ControlModifier | D::KeypadModifier, KisayolIstegi::geriAl},
        {Qt::Key_Z, D::ShiftModifier | D::ControlModifier, KisayolIstegi::yinele},
        {Qt::Key_Z, D::ShiftModifier | D::MetaModifier, KisayolIstegi::yinele},
        {Qt::Key_Y, D::ControlModifier, KisayolIstegi::yinele},
        {Qt::Key_Z, D::ControlModifier | D::AltModifier, std::nullopt},
        {Qt::Key_Z, D::ShiftModifier | D::ControlModifier | D::AltModifier, std::nullopt},
        {Qt::Key_Z, D::ControlModifier | D::MetaModifier, std::nullopt},
        {Qt::Key_Z, D::NoModifier, std::nullopt},
        {Qt::Key_Y, D::MetaModifier, std::nullopt},
        {Qt::Key_Y, D::ShiftModifier | D::ControlModifier, std::nullopt},
    };
    for (const auto& d : durumlar) {
        const QKeyEvent olay(QEvent::KeyPress, d.tus, d.degistirici);
        EXPECT_EQ(kisayolIstegi(olay), d.istek) << d.tus << " " << d.degistirici.toInt();
    }
}

TEST_F(GeriAlTuslari, YaziAlanindaGeriAlOkulunAlaninDegil) {
    etkinHedefAyarla(&hedef);
    alan->setFocus();
    for (const Qt::KeyboardModifiers d :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::MetaModifier)})
        bas(Qt::Key_Z, d);
    // Ctrl+Z and Meta+Z count once each. Had either also reached the field, its own undo would
    // have emptied the text.
    EXPECT_EQ(hedef.geriAlma, 2);
    EXPECT_EQ(alan->text(), QStringLiteral("ab"));
}

TEST_F(GeriAlTuslari, YaziAlanindaYineleAlaninKendisine) {
    etkinHedefAyarla(&hedef);
    alan->setFocus();
    // Undone by a call, since Ctrl+Z would go to the target and leave the field nothing to redo.
    alan->undo();
    ASSERT_EQ(alan->text(), QString());
    bas(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(alan->text(), QStringLiteral("ab"));
    EXPECT_EQ(hedef.yineleme, 0);
}

TEST_F(GeriAlTuslari, AlanDisindaUcYineleTusuDeHedefe) {
    etkinHedefAyarla(&hedef);
    // With the focus on the button, Shift+Ctrl+Z goes to the target, whereas in a text field the
    // same keys redo the field's own text.
    dugme->setFocus();
    bas(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    bas(Qt::Key_Z, Qt::ShiftModifier | Qt::MetaModifier);
    bas(Qt::Key_Y, Qt::ControlModifier);
    bas(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hedef.yineleme, 3);
    EXPECT_EQ(hedef.geriAlma, 1);
}

TEST_F(GeriAlTuslari, AltTusluBirlesimHicbirIstegeUymazGecer) {
    etkinHedefAyarla(&hedef);
    for (QWidget* odak : {static_cast<QWidget*>(alan), static_cast<QWidget*>(dugme)}) {
        odak->setFocus();
        bas(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        bas(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    }
    EXPECT_EQ(hedef.geriAlma, 0);
    EXPECT_EQ(hedef.yineleme, 0);
    EXPECT_NE(alan->text(), QString());  // whatever the field does with it, it is not an undo
}

TEST_F(GeriAlTuslari, HedefYokkenGeriAlYineAlinirYineleGecer) {
    ASSERT_EQ(etkinHedef(), nullptr);
    alan->setFocus();
    bas(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(alan->text(), QStringLiteral("ab"));  // the field never sees its own undo
    // Empties the field so that the redo keys have something to bring back; "ab" returning shows
    // that they passed through to it.
    alan->undo();
    bas(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(alan->text(), QStringLiteral("ab"));
}

TEST_F(GeriAlTuslari, HedefBirakilincaYalnizcaKendisiSilinir) {
    SayanHedef baska;
    etkinHedefAyarla(&hedef);
    // Releasing a target that is not the registered one changes nothing, so an owner that goes
    // late cannot drop its successor.
    etkinHedefiBirak(&baska);
    EXPECT_EQ(etkinHedef(), &hedef);
    etkinHedefiBirak(&hedef);
    EXPECT_EQ(etkinHedef(), nullptr);
}

TEST_F(GeriAlTuslari, PencereUstteykenTuslarHedefeUlasirKararHedefin) {
    etkinHedefAyarla(&hedef);
    auto* pencere = new QLineEdit;
    gezgin.pencereAc(pencere);
    bekle();
    pencere->setFocus();
    bas(Qt::Key_Z, Qt::ControlModifier);
    // The key still counts although the page lies behind the dialog. A target that should act only
    // while its page is in front must ask ondeMi itself.
    EXPECT_EQ(hedef.geriAlma, 1);
    EXPECT_FALSE(Gezgin::ondeMi(alan));
}

TEST_F(GeriAlTuslari, KapsamDisindakiPencereninTuslarinaDokunmaz) {
    etkinHedefAyarla(&hedef);
    // A top-level window of its own, outside gezgin. It must be active before keys are typed into
    // it.
    QLineEdit baska;
    baska.show();
    baska.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));
    QTest::keyClicks(&baska, QStringLiteral("xy"));
    QTest::keyClick(baska.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    bekle();
    EXPECT_EQ(hedef.geriAlma, 0);
    EXPECT_NE(baska.text(), QStringLiteral("xy"));  // the field ran its own undo
}

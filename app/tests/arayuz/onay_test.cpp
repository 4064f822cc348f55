/*
 * Asks a yes/no question from an empty page and checks which answer comes back for a given click
 * or key. The fixture's sor() opens the question and appends the answer to cevaplar, so a test
 * sees both the value and how many times the callback ran. Buttons are looked up by name after the
 * window is up, and a route count of 1 means that only the page is left. One test installs a hook
 * that answers in the window's place.
 */
#include "bilesenler/onay.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "arayuz_yardimci.h"

namespace {

class OnayTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        sayfa = bosSayfaAc();
    }

    void sor(OnaySecenekleri secenekler = {}) {
        onayIste(
            sayfa, QStringLiteral("Sınıf silinsin mi?"), QStringLiteral("9-A ve dersleri silinecek."),
            [this](bool evet) { cevaplar.append(evet); }, secenekler);
        bekle();
    }

    QPushButton* dugmesi(const char* ad) const { return bul<QPushButton>(QString::fromLatin1(ad)); }

    QWidget* sayfa = nullptr;
    QList<bool> cevaplar;
};

}  // namespace

TEST_F(OnayTesti, YalnizcaOnayDugmesiEvetDer) {
    // The ways to close are stored as functions because the window does not exist yet while this
    // table is built; the lookups run only after sor(). The last row clicks 3 pixels into the
    // corner of the top route, beside the question itself.
    const struct {
        const char* ad;
        std::function<void()> kapat;
        bool cevap;
    } durumlar[] = {
        {"evet", [this] { QTest::mouseClick(dugmesi("onayEvet"), Qt::LeftButton); }, true},
        {"vazgec", [this] { QTest::mouseClick(dugmesi("onayVazgec"), Qt::LeftButton); }, false},
        {"escape", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {"disari", [this] { QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(3, 3)); }, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The four rounds share cevaplar; an answer kept from the round before would break the
        // one-element comparison below.
        cevaplar.clear();
        sor();
        ASSERT_NE(dugmesi("onayEvet"), nullptr);
        d.kapat();
        bekle();
        // Comparing with a one-element list checks the value and also that the callback ran
        // exactly once.
        EXPECT_EQ(cevaplar, QList<bool>{d.cevap});
        EXPECT_EQ(gezgin.rotalar().size(), 1);
    }
}

TEST_F(OnayTesti, VarsayilanSilTehlikeliIstenirseBaskaYazi) {
    sor();
    EXPECT_EQ(dugmesi("onayEvet")->text(), QStringLiteral("Sil"));
    EXPECT_EQ(dugmesi("onayEvet")->property("tur").toString(), QStringLiteral("tehlikeli"));
    EXPECT_EQ(bul<QLabel>(QStringLiteral("pencereBasligi"))->text(), QStringLiteral("Sınıf silinsin mi?"));
    EXPECT_EQ(bul<QLabel>(QStringLiteral("onayMetni"))->text(), QStringLiteral("9-A ve dersleri silinecek."));
    // The first question is closed before the second is asked, so that the lookups by name find
    // the new buttons.
    QTest::mouseClick(dugmesi("onayVazgec"), Qt::LeftButton);
    bekle();
    sor({.evet = QStringLiteral("Yedeğe dön"), .tehlikeli = false});
    EXPECT_EQ(dugmesi("onayEvet")->text(), QStringLiteral("Yedeğe dön"));
    EXPECT_EQ(dugmesi("onayEvet")->property("tur").toString(), QStringLiteral("dolu"));
    // Buttons in this order: "Vazgeç", then the confirming one.
    EXPECT_LT(dugmesi("onayVazgec")->x(), dugmesi("onayEvet")->x());
    EXPECT_LE(bul<QLabel>(QStringLiteral("onayMetni"))->width(), 420);
}

TEST_F(OnayTesti, SoranYokOlursaCevapGelmez) {
    auto* soran = new QWidget(sayfa);
    onayIste(soran, QStringLiteral("Soru"), QStringLiteral("Metin"),
             [this](bool evet) { cevaplar.append(evet); });
    bekle();
    // The asker goes while its question is still open. The click on the confirming button then
    // must not run the callback, which was given for an asker that is gone.
    delete soran;
    QTest::mouseClick(dugmesi("onayEvet"), Qt::LeftButton);
    bekle();
    EXPECT_TRUE(cevaplar.isEmpty());
}

TEST_F(OnayTesti, KancaPencereAcmadanCevaplar) {
    QList<OnayIstegi> sorulanlar;
    onayKancasi() = [&sorulanlar](QWidget*, const OnayIstegi& istek, OnayCevabi cevap) {
        sorulanlar.append(istek);
        cevap(true);
    };
    // The hook calls back with true at once, so the answer is there without a click, and the route
    // count stays at the page alone.
    sor({.evet = QStringLiteral("Yükle"), .tehlikeli = false});
    EXPECT_EQ(cevaplar, QList<bool>{true});
    ASSERT_EQ(sorulanlar.size(), 1);
    EXPECT_EQ(sorulanlar[0].baslik, QStringLiteral("Sınıf silinsin mi?"));
    EXPECT_EQ(sorulanlar[0].secenekler.evet, QStringLiteral("Yükle"));
    EXPECT_FALSE(sorulanlar[0].secenekler.tehlikeli);
    EXPECT_EQ(gezgin.rotalar().size(), 1);
}

// Opened from the keyboard, a question holds the focus on the button Enter presses, with its ring: the
// confirming one, but "Vazgeç" for a deletion.
TEST_F(OnayTesti, SoruEnterinBastigiDugmedeAcilir) {
    const struct {
        const char* ad;
        OnaySecenekleri secenekler;
        const char* odak;
        bool cevap;
    } durumlar[] = {
        {"silme", {}, "onayVazgec", false},
        {"geriDonus", {.evet = QStringLiteral("Yedeğe dön"), .tehlikeli = false}, "onayEvet", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        cevaplar.clear();
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_A);  // the keyboard in use
        sor(d.secenekler);
        ASSERT_EQ(QApplication::focusWidget(), dugmesi(d.odak));
        EXPECT_TRUE(halkaCizili(dugmesi(d.odak)));
        // The key goes to the window, which hands it to the focused widget, so the answer depends
        // on which button got the focus.
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
        bekle();
        EXPECT_EQ(cevaplar, QList<bool>{d.cevap});
        EXPECT_EQ(gezgin.rotalar().size(), 1);
    }
}

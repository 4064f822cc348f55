/*
 * Exercises the notices shown at the foot of a window: how one takes the place of another, how
 * they stack with dialogs, what their action and close buttons do, and when they go by themselves.
 * Each test raises a notice from an empty page or a dialog through bildir, korumali or
 * geriAlmaliBildir, lets queued events run with bekle, then looks at the visible notices of the
 * window or presses their buttons, found by object name. The last fixture adds a school with an
 * edit state, so that the undo notice works on real changes.
 */
#include "bilesenler/bildirim.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <stdexcept>

#include "arayuz_yardimci.h"
#include "bilesenler/zaman_olcegi.h"
#include "veri/hata.h"
#include "veri/okul_durumu.h"

namespace {

class BildirimTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        sayfa = bosSayfaAc();
    }

    QList<Bildirim*> gorunenler() const { return gorunenBildirimler(gezgin); }

    QWidget* sayfa = nullptr;
};

}  // namespace

TEST_F(BildirimTesti, IkinciBildirimBirincininYerineGecer) {
    // Both notices are raised before any event runs, so the first has to give way even when it has
    // had no time to appear.
    bildir(sayfa, QStringLiteral("Geri alındı."));
    bildir(sayfa, QStringLiteral("Yinelendi."));
    bekle();
    const QList<Bildirim*> liste = gorunenler();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0]->mesaj(), QStringLiteral("Yinelendi."));
    EXPECT_FALSE(liste[0]->kalici());
    EXPECT_EQ(liste[0]->width(), Bildirim::genislik);
    // QRect::bottom() is the last row inside the widget, hence the + 1. In a window 700 high the
    // notice's last row is 683, which leaves a 16 px margin below it.
    EXPECT_EQ(liste[0]->geometry().bottom() + 1 + 16, gezgin.height());
}

TEST_F(BildirimTesti, BildirimMetniDuzYazi) {
    // A label left to detect its format would take these tags for rich text and show 9-A in bold;
    // names typed by the user must appear as they are.
    bildir(sayfa, QStringLiteral("<b>9-A</b> silindi."));
    bekle();
    const QList<Bildirim*> liste = gorunenler();
    ASSERT_EQ(liste.size(), 1);
    auto* metin = liste[0]->findChild<QLabel*>(QStringLiteral("bildirimMetni"));
    EXPECT_EQ(metin->textFormat(), Qt::PlainText);
    EXPECT_EQ(metin->text(), QStringLiteral("<b>9-A</b> silindi."));
}

// A notice belongs to the route it was shown on: a dialog covers it with its scrim, and its button
// cannot be clicked until the dialog is gone. A dialog's own notice lies above that dialog.
TEST_F(BildirimTesti, BildirimSonradanAcilanPencereninAltindaKalir) {
    // The notice is raised from the page before the dialog opens, from the page while the dialog
    // is open, or from inside the dialog. Only in the last case may its button be reached while
    // the dialog stands.
    enum class Kim { sayfaOnce, sayfaSonra, pencere };
    for (const Kim kim : {Kim::sayfaOnce, Kim::sayfaSonra, Kim::pencere}) {
        int geriAlindi = 0;
        const BildirimEylemi eylem{QStringLiteral("Geri al"), [&geriAlindi] { ++geriAlindi; }};
        auto* icerik = new QWidget;
        icerik->setFixedSize(700, 660);  // reaches down over the notice's place
        if (kim == Kim::sayfaOnce) bildir(sayfa, QStringLiteral("Fizik silindi."), eylem);
        Rota* rota = gezgin.pencereAc(icerik);
        // A click that lands outside the dialog would otherwise be able to close it, and the count
        // below has to be read with the dialog still open.
        rota->setDisaBasincaKapanir(false);
        if (kim == Kim::sayfaSonra) bildir(sayfa, QStringLiteral("Fizik silindi."), eylem);
        if (kim == Kim::pencere) bildir(icerik, QStringLiteral("Fizik silindi."), eylem);
        bekle();
        ASSERT_EQ(gorunenler().size(), 1);
        auto* dugme = bul<QPushButton>(QStringLiteral("bildirimEylemi"));
        // The place is kept in window coordinates and the clicks go to the window's handle, so Qt
        // delivers them to whatever lies on top there. A click sent straight to the button would
        // reach it even when it is covered.
        const QPoint yer = dugme->mapTo(&gezgin, dugme->rect().center());
        const bool ustte = kim == Kim::pencere;
        EXPECT_EQ(gezgin.childAt(yer) == dugme, ustte) << static_cast<int>(kim);
        QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, {}, yer);
        bekle();
        EXPECT_EQ(geriAlindi, ustte ? 1 : 0) << static_cast<int>(kim);
        rota->kapat();
        bekle();
        // The dialog's own notice has already run its action and belongs to the route just closed,
        // so there is nothing left to press.
        if (ustte) continue;
        // Once the dialog has gone the notice is in reach again.
        QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, {}, yer);
        bekle();
        EXPECT_EQ(geriAlindi, 1) << static_cast<int>(kim);
    }
}

TEST_F(BildirimTesti, EylemliBildirimKalirEylemiBirKezCalistirir) {
    // Lets notices time out in this test; with that held back, the wait below would prove nothing
    // about the action keeping the notice up.
    kendiligindenGitmeTutulur() = false;
    int geriAlindi = 0;
    bildir(sayfa, QStringLiteral("Fizik silindi."),
           {QStringLiteral("Geri al"), [&geriAlindi] { ++geriAlindi; }});
    bekle();
    ASSERT_EQ(gorunenler().size(), 1);
    EXPECT_TRUE(gorunenler()[0]->kalici());
    // Outlasts the time after which a notice without an action goes, with 300 ms to spare.
    QTest::qWait(olcekli(Bildirim::sure) + 300);
    ASSERT_EQ(gorunenler().size(), 1);
    QTest::mouseClick(bul<QPushButton>(QStringLiteral("bildirimEylemi")), Qt::LeftButton);
    bekle();
    EXPECT_EQ(geriAlindi, 1);
    EXPECT_TRUE(gorunenler().isEmpty());
}

TEST_F(BildirimTesti, EylemliBildirimKapatilincaEylemCalismaz) {
    int geriAlindi = 0;
    bildir(sayfa, QStringLiteral("Fizik silindi."),
           {QStringLiteral("Geri al"), [&geriAlindi] { ++geriAlindi; }});
    bekle();
    // Closing is not a way of accepting: the notice goes and the action stays uncalled.
    QTest::mouseClick(bul<QToolButton>(QStringLiteral("bildirimKapat")), Qt::LeftButton);
    bekle();
    EXPECT_EQ(geriAlindi, 0);
    EXPECT_TRUE(gorunenler().isEmpty());
}

TEST_F(BildirimTesti, DuzBildirimKendiligindenKaybolur) {
    kendiligindenGitmeTutulur() = false;
    bildir(sayfa, QStringLiteral("Yedek alındı."));
    ASSERT_EQ(gorunenler().size(), 1);  // read before its timer can run, however slow the machine
    // Polls while events run and ends as soon as the notice is gone, so the full limit is spent
    // only when the test fails.
    QTRY_VERIFY_WITH_TIMEOUT(gorunenler().isEmpty(), Bildirim::sure + 1000);
}

TEST_F(BildirimTesti, KorumaliHatayiNeOlduguylaBildirir) {
    // The given heading is joined to a reason that depends on what was thrown: the message of a
    // VeriHatasi, the what() text of a standard exception, or a fixed sentence for anything else,
    // here an int.
    const struct {
        std::function<void()> eylem;
        QString bildirim;
    } durumlar[] = {
        {[] { throw VeriHatasi(QStringLiteral("Okul bulunamadı.")); },
         QStringLiteral("Kaydedilemedi: Okul bulunamadı.")},
        {[] { throw std::runtime_error("Disk dolu."); }, QStringLiteral("Kaydedilemedi: Disk dolu.")},
        {[] { throw 42; }, QStringLiteral("Kaydedilemedi: beklenmeyen bir hata oluştu.")},
    };
    for (const auto& d : durumlar) {
        EXPECT_FALSE(korumali(sayfa, QStringLiteral("Kaydedilemedi"), d.eylem));
        bekle();
        // The notice of the previous case is replaced by the new one, so there is one to read in
        // each round.
        ASSERT_EQ(gorunenler().size(), 1);
        EXPECT_EQ(gorunenler()[0]->mesaj(), d.bildirim);
    }
    bool calisti = false;
    // When nothing is thrown the action has run by the time the call returns, which is why the
    // flag is read without bekle.
    EXPECT_TRUE(korumali(sayfa, QStringLiteral("Kaydedilemedi"), [&calisti] { calisti = true; }));
    EXPECT_TRUE(calisti);
}

namespace {

// Starts with one class, 9-A, and makes the edit state at once, since adiniDegistir uses durum
// without creating it.
class GeriAlmaliBildirimTesti : public OkulluPencereTesti {
protected:
    void SetUp() override {
        OkulluPencereTesti::SetUp();
        okul.siniflar = {sinif(QStringLiteral("a"), QStringLiteral("9-A"))};
        durumAc();
        sayfa = bosSayfaAc();
    }

    // Names no series for the change, so two renames in a row stay two separate undo steps.
    void adiniDegistir(const QString& ad) {
        durum->degistir([ad](Okul& o) { o.siniflar[0].ad = ad; });
    }

    QWidget* sayfa = nullptr;
};

}  // namespace

// "Geri al" undoes the change the notice names, and only while that change is the latest one.
TEST_F(GeriAlmaliBildirimTesti, GeriAlYalnizAdiGecenDegisikligiGeriAlir) {
    // kalir tells whether the button is still on offer after arada has run, and sonAd the class
    // name once it has been pressed if it could be. After an undo from elsewhere the name is
    // already 9-A, and a button left behind would undo one step too many.
    const struct {
        const char* ne;
        std::function<void(OkulDurumu&)> arada;
        bool kalir;
        QString sonAd;
    } durumlar[] = {
        {"nothing in between", [](OkulDurumu&) {}, true, QStringLiteral("9-A")},
        {"a save in between", [](OkulDurumu& d) { d.kaydet(); }, true, QStringLiteral("9-A")},
        {"another change", [](OkulDurumu& d) { d.degistir([](Okul& o) { o.siniflar[0].duzey = 10; }); },
         false, QStringLiteral("9-B")},
        {"an undo from elsewhere", [](OkulDurumu& d) { d.geriAl(); }, false, QStringLiteral("9-A")},
    };
    for (const auto& d : durumlar) {
        // The case before may have ended on 9-B, so the name is set back first; the rename to 9-B
        // is then the latest change, with 9-A to return to.
        adiniDegistir(QStringLiteral("9-A"));
        adiniDegistir(QStringLiteral("9-B"));
        geriAlmaliBildir(sayfa, QStringLiteral("9-B yapıldı."), *durum);
        bekle();
        d.arada(*durum);
        bekle();
        auto* dugme = bul<QPushButton>(QStringLiteral("bildirimEylemi"));
        ASSERT_EQ(dugme && dugme->isVisible(), d.kalir) << d.ne;
        // There may be no button at all once the notice has been withdrawn; the name is checked
        // either way.
        if (dugme) {
            QTest::mouseClick(dugme, Qt::LeftButton);
            bekle();
        }
        EXPECT_EQ(okul.siniflar[0].ad, d.sonAd) << d.ne;
        bildir(sayfa, QStringLiteral("Bitti."));  // a fresh start for the next case
        bekle();
    }
}

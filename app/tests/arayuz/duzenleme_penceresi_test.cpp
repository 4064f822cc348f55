/*
 * Drives the edit dialog's frame with simulated clicks and keys and checks when it approves,
 * closes or stays open. A test wraps a body in the frame, opens it on gezgin, sends input and lets
 * bekle process events where the outcome comes late. The outcome is read from the answer callback,
 * as a count and an optional result, or from a QPointer that turns null once the dialog is gone.
 * Later tests cover the guard against outside presses and the Tab order, and the last one repeats
 * the guard check on the application's own dialogs over a small school.
 */
#include "bilesenler/duzenleme_penceresi.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/stil.h"
#include "ekranlar/dersler/kopyala_penceresi.h"
#include "ekranlar/derslikler/derslik_penceresi.h"
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"
#include "ekranlar/siniflar/sinif_penceresi.h"
#include "ekranlar/siniflar/toplu_sinif_penceresi.h"

namespace {

// Keeps what the dialog answered, so that a test can tell no answer (count 0) from an answer
// without a result (count 1, sonuc empty).
class DuzenlemePenceresiTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        // A plain page lies under the dialogs, which is why one route is left on gezgin after a
        // dialog has closed.
        gezgin.sayfaAc(new QWidget);
    }

    // Opens a dialog and hands back a pointer that is good only while the dialog is open, since
    // closing destroys it. An empty onayla is allowed and leaves the approve button disabled;
    // ekDugme is an optional extra button for the bottom row.
    DuzenlemePenceresi* ac(std::function<void()> onayla, QWidget* ekDugme = nullptr) {
        auto* p = new DuzenlemePenceresi(QStringLiteral("Sınıf ekle"), new QLineEdit, std::move(onayla),
                                         QStringLiteral("Ekle"), 460, ekDugme);
        pencereAc<QString>(&gezgin, p, [this](std::optional<QString> s) {
            ++cevapSayisi;
            sonuc = s;
        });
        bekle();
        return p;
    }

    int cevapSayisi = 0;
    std::optional<QString> sonuc;
};

}  // namespace

TEST_F(DuzenlemePenceresiTesti, OnaylaYoksaOnayDugmesiPasif) {
    DuzenlemePenceresi* p = ac(nullptr);
    EXPECT_FALSE(p->onayDugmesi()->isEnabled());
    EXPECT_EQ(p->onayDugmesi()->text(), QStringLiteral("Ekle"));
    // The disabled button must swallow the click: with nothing to call, the dialog may neither
    // close nor answer.
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(cevapSayisi, 0);
    p->setOnayla([] {});
    EXPECT_TRUE(p->onayDugmesi()->isEnabled());
}

TEST_F(DuzenlemePenceresiTesti, KapatVeVazgecSonucsuzKapatir) {
    for (const char* dugmeAdi : {"kapat", "vazgec"}) {
        SCOPED_TRACE(dugmeAdi);
        // The count starts again for each button, so 1 below means this round's dialog answered
        // exactly once. Without that check an empty sonuc would prove nothing, as it is also empty
        // before any answer.
        cevapSayisi = 0;
        DuzenlemePenceresi* p = ac([] {});
        auto* d = p->findChild<QAbstractButton*>(QString::fromLatin1(dugmeAdi));
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d, Qt::LeftButton);
        bekle();
        EXPECT_EQ(cevapSayisi, 1);
        EXPECT_FALSE(sonuc.has_value());
        EXPECT_EQ(gezgin.rotalar().size(), 1);
    }
    // The close button is looked up by name across gezgin, so finding none shows that the closed
    // dialogs have really left the widget tree.
    EXPECT_EQ(bul<QToolButton>(QStringLiteral("kapat")), nullptr);
}

TEST_F(DuzenlemePenceresiTesti, OnaylaSonucuylaKapatabilirKapatmazsaAcikKalir) {
    bool gecerli = false;
    // The callback needs the dialog that is built with it, so it captures p by reference and reads
    // it at the click, after ac has returned and filled it.
    DuzenlemePenceresi* p = nullptr;
    p = ac([&] {
        if (gecerli) rotayiKapat(p, QStringLiteral("9-A"));
    });
    // The first click runs onayla while gecerli is false, so rotayiKapat is not reached and the
    // count stays 0. The second click closes with 9-A, which shows that approving does not close
    // the dialog by itself.
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(cevapSayisi, 0);
    gecerli = true;
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    ASSERT_EQ(cevapSayisi, 1);
    EXPECT_EQ(sonuc, QStringLiteral("9-A"));
}

TEST_F(DuzenlemePenceresiTesti, OnaylaHataVerirsePencereAcikKalirBildirimGorunur) {
    // The exception must not escape the click. The frame catches it, stays open and puts the
    // exception's text after its own opening words in the notification.
    DuzenlemePenceresi* p = ac([] { throw std::runtime_error("Disk dolu."); });
    QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(cevapSayisi, 0);
    auto* metin = bul<QLabel>(QStringLiteral("bildirimMetni"));
    ASSERT_NE(metin, nullptr);
    EXPECT_EQ(metin->text(), QStringLiteral("İşlem tamamlanamadı: Disk dolu."));
}

TEST_F(DuzenlemePenceresiTesti, EkDugmeAltSatirinSolunda) {
    QPushButton* sil = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Sil"));
    DuzenlemePenceresi* p = ac([] {}, sil);
    // Positions are mapped to the dialog because x() is relative to each button's own parent, and
    // those parents may differ.
    EXPECT_LT(sil->mapTo(p, QPoint()).x(), p->vazgecDugmesi()->mapTo(p, QPoint()).x());
    EXPECT_LT(p->vazgecDugmesi()->mapTo(p, QPoint()).x(), p->onayDugmesi()->mapTo(p, QPoint()).x());
    EXPECT_EQ(p->kapatDugmesi()->toolTip(), QStringLiteral("Kapat"));
}

TEST_F(DuzenlemePenceresiTesti, EnterAnaEylemiOnaylarOdaktakiDugmeyeBasar) {
    // Counts approvals through the whole test: 2 after the two Enter keys in the line field, still
    // 2 after the multi-line field, 3 after the button focused unseen, and still 3 when Enter
    // presses the cancel button instead.
    int onaylanan = 0;
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    auto* alan = new QLineEdit(govde);
    auto* uzun = new QPlainTextEdit(govde);
    duzen->addWidget(alan);
    duzen->addWidget(uzun);
    auto* p = new DuzenlemePenceresi(
        QStringLiteral("Derslik ekle"), govde, [&] { ++onaylanan; }, QStringLiteral("Kaydet"), 460);
    pencereAc<QString>(&gezgin, p, [this](std::optional<QString>) { ++cevapSayisi; });
    bekle();

    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_Return);
    // The keypad's Enter has a key code of its own, apart from Return, so both have to be tried.
    QTest::keyClick(alan, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(onaylanan, 2);
    // A multi-line field keeps Enter for its new line.
    uzun->setFocus();
    QTest::keyClick(uzun, Qt::Key_Return);
    EXPECT_EQ(onaylanan, 2);
    EXPECT_EQ(uzun->toPlainText(), QStringLiteral("\n"));
    // Not while the input is not valid.
    p->setOnayla({});
    // Focus goes back to the single-line field, because the multi-line one would take Enter itself
    // and hide whether the main action is blocked.
    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_Return);
    EXPECT_EQ(cevapSayisi, 0);
    // A button the focus was handed to unseen leaves Enter to the main action.
    p->setOnayla([&] { ++onaylanan; });
    // Both button cases focus the cancel button with a Tab reason. They differ in the last input
    // before it: a mouse click here, a Backtab key below.
    QTest::mouseClick(alan, Qt::LeftButton);
    p->vazgecDugmesi()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->vazgecDugmesi(), Qt::Key_Return);
    EXPECT_EQ(onaylanan, 3);
    EXPECT_EQ(cevapSayisi, 0);
    // A button reached with the keyboard, its ring showing, is pressed, not the main action.
    p->onayDugmesi()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->onayDugmesi(), Qt::Key_Backtab);
    // Stops here if Backtab led elsewhere, since Return would then press another control and the
    // counts below would mislead.
    ASSERT_TRUE(p->vazgecDugmesi()->hasFocus());
    QTest::keyClick(p->vazgecDugmesi(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(onaylanan, 3);
    EXPECT_EQ(cevapSayisi, 1);
    EXPECT_EQ(gezgin.rotalar().size(), 1);
}

// A press beside the dialog closes it until the first edit in its body, also in a part built after it
// opened; what only moves the focus is no edit.
TEST_F(DuzenlemePenceresiTesti, DisariBasmakIlkDuzenlemeyeKadarKapatir) {
    // One way of touching the body and whether it counts as an edit. The flag serves twice: as the
    // expected duzenlendiMi, and as whether the dialog survives a press beside it.
    struct Durum {
        const char* ad;
        std::function<void(QWidget* govde)> yap;
        bool acikKalir;
    };
    // Returns a finder instead of a widget, because the table is built once while each round makes
    // a new body; the name is looked up only when the case runs.
    const auto bulup = [](const char* ad) { return [ad](QWidget* g) { return g->findChild<QWidget*>(ad); }; };
    // Clicks 6 pixels from the left edge at half height. A check box stretched by its layout
    // reacts only over its indicator and label, so a click in its centre could miss.
    const auto bas = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };
    const Durum durumlar[] = {
        {"nothing", [](QWidget*) {}, false},
        {"a click into a field", [&](QWidget* g) { bas(bulup("alan")(g)); }, false},
        {"typing", [&](QWidget* g) { QTest::keyClicks(bulup("alan")(g), "9-A"); }, true},
        {"a check box", [&](QWidget* g) { bas(bulup("kutu")(g)); }, true},
        {"an entry chosen",
         [&](QWidget* g) {
             QWidget* liste = bulup("liste")(g);
             // Focusing is no edit; the Down key is, as it moves the choice from Bir to İki.
             liste->setFocus(Qt::MouseFocusReason);
             QTest::keyClick(liste, Qt::Key_Down);
         },
         true},
        {"many lines typed", [&](QWidget* g) { QTest::keyClicks(bulup("uzun")(g), "Ali"); }, true},
        {"a chip added later",
         [&](QWidget* g) {
             auto* cip = new Cip(Cip::Tur::secim, QStringLiteral("Yeni"));
             g->layout()->addWidget(cip);
             cip->show();
             // Lets the layout place the chip before it is clicked. The chip did not exist when
             // the dialog opened, so the guard must also notice children that arrive later.
             bekle();
             bas(cip);
         },
         true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto* govde = new QWidget;
        auto* duzen = new QVBoxLayout(govde);
        auto* alan = new QLineEdit(govde);
        alan->setObjectName(QStringLiteral("alan"));
        auto* kutu = new QCheckBox(QStringLiteral("Söz"), govde);
        kutu->setObjectName(QStringLiteral("kutu"));
        auto* liste = new QComboBox(govde);
        liste->setObjectName(QStringLiteral("liste"));
        liste->addItems({QStringLiteral("Bir"), QStringLiteral("İki")});
        // Starts with text, and the list with a chosen entry, so that the case without input shows
        // that preset values are not taken for edits.
        auto* uzun = new QPlainTextEdit(QStringLiteral("Veli"), govde);
        uzun->setObjectName(QStringLiteral("uzun"));
        // Deeper down, as the dialogs' rows are.
        auto* satir = new QWidget(govde);
        auto* satirDuzeni = new QHBoxLayout(satir);
        satirDuzeni->addWidget(kutu);
        satirDuzeni->addWidget(liste);
        for (QWidget* w : {static_cast<QWidget*>(alan), satir, static_cast<QWidget*>(uzun)})
            duzen->addWidget(w);
        // The QPointer becomes null when the dialog is destroyed, so it can be tested after a
        // press that may have closed it.
        QPointer<DuzenlemePenceresi> p = new DuzenlemePenceresi(
            QStringLiteral("Sınıf"), govde, [] {}, QStringLiteral("Kaydet"), 460);
        pencereAc<QString>(&gezgin, p, nullptr);
        bekle();
        d.yap(govde);
        bekle();
        EXPECT_EQ(p->duzenlendiMi(), d.acikKalir);
        // The point (4, 4) lies in the corner of the route that covers gezgin, beside the dialog
        // and not on it.
        QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(4, 4));
        bekle();
        EXPECT_EQ(bool(p), d.acikKalir);
        // An edited dialog is still open here and is closed directly, so that the next round's
        // outside press meets its own dialog.
        if (p) gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(DuzenlemePenceresiTesti, SekmeEkrandakiSirayiIzler) {
    // Made in another order than they stand, as dialogs that rebuild a part do.
    auto* govde = new QWidget;
    auto* duzen = new QGridLayout(govde);
    // Qt chains focus in the order widgets are made, which here would give Alt, Sağ, sol. The grid
    // shows sol, Sağ, Alt, so the test passes only if the frame orders the chain by position.
    auto* alt = new QPushButton(QStringLiteral("Alt"), govde);
    auto* sag = new QPushButton(QStringLiteral("Sağ"), govde);
    auto* sol = new QLineEdit(govde);
    duzen->addWidget(sol, 0, 0);
    duzen->addWidget(sag, 0, 1);
    duzen->addWidget(alt, 1, 0, 1, 2);
    QPushButton* sil = dugme(DugmeTuru::tehlikeliMetin, QStringLiteral("Sil"));
    auto* p = new DuzenlemePenceresi(
        QStringLiteral("Sıra"), govde, [] {}, QStringLiteral("Kaydet"), 520, sil);
    gezgin.pencereAc(p);
    bekle();
    // Made after the frame's own buttons, yet it stands in the body, so Tab must reach it after
    // Alt and before Sil.
    auto* sonradan = new QPushButton(QStringLiteral("Sonradan"), govde);
    duzen->addWidget(sonradan, 2, 0);
    bekle();

    sol->setObjectName(QStringLiteral("sol"));
    // Names a focused widget by its button text, or by its object name when it has no text, as
    // with the close button. A dash stands for no focus at all.
    const auto ad = [](const QWidget* w) {
        const auto* d = qobject_cast<const QAbstractButton*>(w);
        return d && !d->text().isEmpty() ? d->text() : w ? w->objectName() : QStringLiteral("-");
    };
    const QStringList beklenen = {QStringLiteral("kapat"),  QStringLiteral("sol"),      QStringLiteral("Sağ"),
                                  QStringLiteral("Alt"),    QStringLiteral("Sonradan"), QStringLiteral("Sil"),
                                  QStringLiteral("Vazgeç"), QStringLiteral("Kaydet")};
    p->kapatDugmesi()->setFocus(Qt::TabFocusReason);
    QStringList ileri{ad(QApplication::focusWidget())};
    // Begins at 1 because the starting focus is already in the list: seven Tabs give the eight
    // names.
    for (qsizetype i = 1; i < beklenen.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ileri << ad(QApplication::focusWidget());
    }
    EXPECT_EQ(ileri, beklenen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ad(QApplication::focusWidget()), beklenen.first()) << "round again";
    // The walk back starts at the close button, where the extra Tab has led, so the first Backtab
    // lands on Kaydet. Each name is put in front, which makes the finished list read in forward
    // order and lets it be compared with the same expectation.
    QStringList geri;
    for (qsizetype i = 0; i < beklenen.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        geri.prepend(ad(QApplication::focusWidget()));
    }
    EXPECT_EQ(geri, beklenen);
}

namespace {

class DuzenlemePencereleriTesti : public OkulluPencereTesti {};

// Every edit dialog comes with the frame's guard: a press beside it closes it unchanged, and keeps it,
// with the school untouched, once the user has typed or pressed something in it.
TEST_F(DuzenlemePencereleriTesti, DegisenPencereDisariBasincaAcikKalir) {
    okul.siniflar = {sinif(QStringLiteral("a"), QStringLiteral("9-A")),
                     sinif(QStringLiteral("b"), QStringLiteral("9-B"))};
    okul.ogretmenler = {ogretmen(QStringLiteral("o"), QStringLiteral("Ali Kaya"), QStringLiteral("Fizik"))};
    okul.derslikler = {Derslik{.id = QStringLiteral("r"), .ad = QStringLiteral("Lab")}};
    okul.dersler = {ders(QStringLiteral("d"), {QStringLiteral("a")}, 2)};
    durumAc();
    // Copied after durumAc, so the comparison at the end of each round sees only what the dialogs
    // changed.
    const Okul once = okul;
    // Holds makers, not dialogs, because each kind is opened twice: once to close unchanged and
    // once to be edited.
    const std::pair<const char*, std::function<DuzenlemePenceresi*()>> pencereler[] = {
        {"class", [&] { return new SinifPenceresi(durum, okul.siniflar[0]); }},
        {"teacher", [&] { return new OgretmenPenceresi(durum, okul.ogretmenler[0]); }},
        {"room", [&] { return new DerslikPenceresi(durum, okul.derslikler[0]); }},
        {"classes in bulk", [&] { return new TopluSinifPenceresi(durum); }},
        {"teachers in bulk", [&] { return new TopluOgretmenPenceresi(durum); }},
        {"copy of lessons", [&] { return new KopyalaPenceresi(durum, okul.siniflar[0]); }},
    };
    const auto disariBas = [this] {
        QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(4, 4));
        bekle();
    };
    for (const auto& [ad, yap] : pencereler) {
        SCOPED_TRACE(ad);
        QPointer<DuzenlemePenceresi> p = pencereyiAc(yap());
        disariBas();
        EXPECT_FALSE(acikMi(p)) << "unchanged";

        p = pencereyiAc(yap());
        QWidget* govde = p->icerik();
        // Visibility is asked relative to the body, so a control in a hidden part is skipped;
        // typing into a hidden or disabled one would not be a user's edit.
        const auto gorunur = [govde](QWidget* w) { return w->isVisibleTo(govde) && w->isEnabled(); };
        const QList<QLineEdit*> alanlar = govde->findChildren<QLineEdit*>();
        const QList<QPlainTextEdit*> metinler = govde->findChildren<QPlainTextEdit*>();
        const QList<QAbstractButton*> dugmeler = govde->findChildren<QAbstractButton*>();
        // Touches the first usable control, preferring a line field, then a multi-line field, then
        // a button. A body with none of them gets no input, and the check for an open dialog below
        // then fails.
        if (auto a = std::find_if(alanlar.begin(), alanlar.end(), gorunur); a != alanlar.end())
            QTest::keyClicks(*a, "x");
        else if (auto m = std::find_if(metinler.begin(), metinler.end(), gorunur); m != metinler.end())
            QTest::keyClicks(*m, "x");
        else if (auto d = std::find_if(dugmeler.begin(), dugmeler.end(), gorunur); d != dugmeler.end())
            QTest::mouseClick(*d, Qt::LeftButton);
        bekle();
        disariBas();
        // Must hold before going on, since closing the top route without a dialog there would
        // close whatever lies beneath it.
        ASSERT_TRUE(acikMi(p)) << "changed";
        gezgin.ustRota()->kapat();
        bekle();
        // The dialog was edited but never approved, so what was typed must not have reached the
        // school.
        EXPECT_TRUE(okul == once);
    }
}

}  // namespace

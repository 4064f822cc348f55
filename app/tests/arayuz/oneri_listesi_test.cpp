/*
 * Types, presses keys and clicks in a line edit that has a suggestion list attached, and checks
 * what the list shows, what ends up in the field and where the focus is. The fixture filters four
 * fixed names by the typed text and counts the list's secildi signals with a spy. Keys go straight
 * to the field, while clicks that must land on whatever is on top go through the window. Later
 * tests put a dialog over the list and hover over entries too long for their line.
 */
#include "bilesenler/oneri_listesi.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/stil.h"
#include "veri/metin.h"

namespace {

class OneriListesiTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        auto* icerik = new QWidget;
        auto* duzen = new QVBoxLayout(icerik);
        alan = new QLineEdit(icerik);
        dugme = new QPushButton(QStringLiteral("Başka"), icerik);
        duzen->addWidget(alan);
        duzen->addWidget(dugme);
        duzen->addStretch();
        liste = new OneriListesi(
            alan, [](const QString& metin) { return metinOnerileri(uyanlar(adlar, metin).liste()); });
        // A signal spy needs its sender when it is constructed, so it is made here, after the
        // list, and held by pointer.
        secilenler = std::make_unique<QSignalSpy>(liste, &OneriListesi::secildi);
        gezgin.sayfaAc(icerik);
        bekle();
        alan->setFocus();
        bekle();
    }

    // A closed list counts as showing nothing, whatever entries it may still hold from the last
    // filtering.
    QStringList gorunenler() const {
        QStringList s;
        if (!liste->acik()) return s;
        for (const Oneri& o : liste->oneriler()) s << o.metin;
        return s;
    }
    // A click where the user sees `w`: through the window, to whatever lies on top there.
    void penceredenTikla(QWidget* w, QPoint yer) {
        // The position is mapped to window coordinates and sent to the window handle, so Qt itself
        // finds the widget under it. Sent to the widget directly, the click would arrive even with
        // something lying over it.
        QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, {}, w->mapTo(&gezgin, yer));
        bekle();
    }

    inline static const QStringList adlar = {QStringLiteral("Almanca"), QStringLiteral("Kimya"),
                                             QStringLiteral("Kimya Laboratuvarı"),
                                             QStringLiteral("Matematik")};
    QLineEdit* alan = nullptr;
    QPushButton* dugme = nullptr;
    OneriListesi* liste = nullptr;
    std::unique_ptr<QSignalSpy> secilenler;
};

}  // namespace

// The keys move a highlight that never writes into the field; only Enter takes a suggestion.
TEST_F(OneriListesiTesti, TuslarVurguyuYuruturAlanaYalnizSecilenYazilir) {
    const struct {
        const char* ne;
        const char* yazilan;
        QList<Qt::Key> tuslar;
        QString alanda;
    } durumlar[] = {
        {"Down then Escape keeps what was typed",
         "kim",
         {Qt::Key_Down, Qt::Key_Escape},
         QStringLiteral("kim")},
        {"Enter takes the first match of what was typed", "kim", {Qt::Key_Return}, QStringLiteral("Kimya")},
        {"Down then Enter takes the second",
         "kim",
         {Qt::Key_Down, Qt::Key_Return},
         QStringLiteral("Kimya Laboratuvarı")},
        {"Down stops at the last, Up at the first",
         "kim",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter},
         QStringLiteral("Kimya")},
        {"Enter in an empty field takes nothing", "", {Qt::Key_Return}, QString()},
        {"Down in an empty field opens the list at its first",
         "",
         {Qt::Key_Down, Qt::Key_Return},
         QStringLiteral("Almanca")},
    };
    for (const auto& d : durumlar) {
        // The rows share one field and one spy, so both are emptied before the next text is typed.
        alan->clear();
        secilenler->clear();
        QTest::keyClicks(alan, QString::fromUtf8(d.yazilan));
        const QString yazilan = alan->text();
        // Typing "kim" matches two names and highlights row 0. In the longest row three Downs
        // therefore stop at row 1 and three Ups at row 0, and Enter takes "Kimya". With nothing
        // typed no row is highlighted, so Enter takes nothing until a Down has moved to row 0.
        for (const Qt::Key tus : d.tuslar) {
            QTest::keyClick(alan, tus);
            // Enter is left out because taking a suggestion is what may change the text.
            if (tus != Qt::Key_Return && tus != Qt::Key_Enter) {
                EXPECT_EQ(alan->text(), yazilan) << d.ne;
            }
        }
        bekle();
        EXPECT_EQ(alan->text(), d.alanda) << d.ne;
        EXPECT_FALSE(liste->acik()) << d.ne;
        // A changed text means one suggestion was taken. This works because no row expects a
        // suggestion equal to what was typed.
        EXPECT_EQ(secilenler->count(), d.alanda == yazilan ? 0 : 1) << d.ne;
        EXPECT_TRUE(alan->hasFocus()) << d.ne;
    }
}

TEST_F(OneriListesiTesti, YalnizIsteninceAcilir) {
    EXPECT_FALSE(liste->acik()) << "the focus alone does not open it";
    QTest::keyClicks(alan, QStringLiteral("mat"));
    EXPECT_EQ(gorunenler(), QStringList{QStringLiteral("Matematik")});
    EXPECT_EQ(liste->vurgulu(), 0);
    // The field now reads "matx", which fits none of the names, and a list without entries closes.
    QTest::keyClicks(alan, QStringLiteral("x"));
    EXPECT_FALSE(liste->acik()) << "nothing fits";
    alan->clear();
    // An empty text fits all the names, but it takes a click to show them; the focus the field
    // already has is not enough.
    QTest::mouseClick(alan, Qt::LeftButton);
    EXPECT_EQ(gorunenler(), adlar);
    EXPECT_EQ(liste->vurgulu(), -1) << "nothing typed, nothing highlighted";
    QTest::keyClick(alan, Qt::Key_Tab);
    EXPECT_FALSE(liste->acik());
}

// The list floats: it moves nothing of the page, and a click elsewhere closes it and still does what
// it was aimed at.
TEST_F(OneriListesiTesti, YuzerBaskaYereTiklamaYutulmaz) {
    // Kept from before the list opens, to show that the layout leaves the button where it was.
    const QRect dugmeYeri = dugme->geometry();
    QTest::keyClicks(alan, QStringLiteral("a"));
    ASSERT_TRUE(liste->acik());
    EXPECT_EQ(dugme->geometry(), dugmeYeri);
    // The list and the field may have different parents, so the field's lower edge is mapped into
    // the list's parent before the two are compared.
    EXPECT_TRUE(liste->geometry().top() >= alan->mapTo(liste->parentWidget(), QPoint(0, alan->height())).y());
    EXPECT_LE(liste->width(), OneriListesi::enFazlaGenislik);

    // A click on an entry takes it; the focus stays in the field.
    auto* satirlar = liste->findChild<QListWidget*>();
    // Item rectangles are in viewport coordinates, so the click below is mapped from the viewport
    // and not from the list widget. Row 1 for "a" is "Kimya", after "Almanca".
    const QRect ikinci = satirlar->visualItemRect(satirlar->item(1));
    penceredenTikla(satirlar->viewport(), ikinci.center());
    EXPECT_EQ(alan->text(), QStringLiteral("Kimya"));
    EXPECT_EQ(secilenler->count(), 1);
    EXPECT_TRUE(alan->hasFocus());

    QSignalSpy basildi(dugme, &QPushButton::clicked);
    // The field still holds the suggestion just taken; emptied and clicked, it offers the whole
    // list again.
    alan->clear();
    QTest::mouseClick(alan, Qt::LeftButton);
    ASSERT_TRUE(liste->acik());
    // Wherever the list reaches, the button's right end lies out of it.
    const QPoint uc(dugme->width() - 4, dugme->height() / 2);
    ASSERT_FALSE(liste->geometry().contains(dugme->mapTo(liste->parentWidget(), uc)));
    penceredenTikla(dugme, uc);
    EXPECT_FALSE(liste->acik());
    EXPECT_EQ(basildi.count(), 1);
}

// A dialog opened over the field covers its list; the list closes as the focus goes to the dialog.
TEST_F(OneriListesiTesti, SonradanAcilanPencereListeyiOrter) {
    QTest::keyClicks(alan, QStringLiteral("a"));
    ASSERT_TRUE(liste->acik());
    auto* onay = new QPushButton(QStringLiteral("Sil"));
    onay->setFocusPolicy(Qt::StrongFocus);
    gezgin.pencereAc(onay);
    bekle();
    EXPECT_FALSE(liste->acik());
    QTest::keyClicks(alan, QStringLiteral("m"));  // a key that still reaches the field
    // childAt() takes coordinates of gezgin and returns the topmost child there. With the dialog
    // above, that must be neither the list nor a widget inside it.
    const QPoint orta = liste->mapTo(&gezgin, liste->rect().center());
    QWidget* ustteki = gezgin.childAt(orta);
    EXPECT_FALSE(ustteki == liste || liste->isAncestorOf(ustteki));
    gezgin.ustRota()->kapat();
    bekle();
}

// A suggestion shown whole has no tooltip; one whose line is cut at its end tells its whole on hover.
TEST_F(OneriListesiTesti, KesilenOneriIpucuylaTamKalanIpucsuz) {
    // Eight repeats make a text wider than an entry's line, so its end is cut.
    const QString uzun = QStringLiteral("Uzunadlıoğlu ").repeated(8).trimmed();
    auto* baska = new QLineEdit(alan->parentWidget());
    alan->parentWidget()->layout()->addWidget(baska);
    auto* oneriler = new OneriListesi(baska, [uzun](const QString&) {
        return QList<Oneri>{{.metin = QStringLiteral("Ali")},
                            {.metin = uzun},
                            {.metin = QStringLiteral("Ayşe"), .ayrinti = uzun}};
    });
    bekle();
    QTest::mouseClick(baska, Qt::LeftButton);
    bekle();
    ASSERT_TRUE(oneriler->acik());
    auto* satirlar = oneriler->findChild<QListWidget*>();
    // Row 0 fits and tells nothing, row 1 tells its own text, and in row 2 only the detail is
    // long, yet the tooltip gives the name and the detail on two lines.
    const struct {
        int satir;
        QString ipucu;
    } durumlar[] = {{0, QString()}, {1, uzun}, {2, QStringLiteral("Ayşe\n") + uzun}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.satir);
        const QPoint orta = satirlar->visualItemRect(satirlar->item(d.satir)).center();
        // The help event is sent by hand, so the test does not wait for the hover delay. It needs
        // the point both in the viewport and on the screen.
        QHelpEvent soru(QEvent::ToolTip, orta, satirlar->viewport()->mapToGlobal(orta));
        QApplication::sendEvent(satirlar->viewport(), &soru);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  d.ipucu.isEmpty() ? QString() : duzIpucu(d.ipucu));
        // Hidden before the next row is asked, so that this row's tooltip is not read as the next
        // one's.
        QToolTip::hideText();
        bekle();
    }
}

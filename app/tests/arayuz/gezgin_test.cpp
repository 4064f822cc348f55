#include "bilesenler/gezgin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/duzenleme_penceresi.h"
#include "bilesenler/pencere_kutusu.h"

namespace {

class GezginTesti : public PencereTesti {
protected:
    QWidget* sayfa(const QString& ad) {
        auto* s = new QWidget;
        s->setObjectName(ad);
        return s;
    }

    // A small dialog with a text field and two buttons.
    QWidget* pencere() {
        auto* p = new QWidget;
        p->setObjectName(QStringLiteral("pencere"));
        auto* duzen = new QVBoxLayout(p);
        auto* alan = new QLineEdit(p);
        alan->setObjectName(QStringLiteral("alan"));
        duzen->addWidget(alan);
        duzen->addWidget(new QPushButton(QStringLiteral("Bir"), p));
        duzen->addWidget(new QPushButton(QStringLiteral("İki"), p));
        p->setFixedSize(300, 160);
        alan->setFocus();
        return p;
    }

    std::optional<std::optional<int>> sonuc;  // outer: whether the answer came

    void sonucluAc(QWidget* p) {
        pencereAc<int>(&gezgin, p, [this](std::optional<int> deger) { sonuc = deger; });
        bekle();
    }
};

}  // namespace

TEST_F(GezginTesti, SayfaAltindakiniGizlerPencereGorunurBirakir) {
    QWidget* ana = sayfa(QStringLiteral("ana"));
    gezgin.sayfaAc(ana);
    QWidget* ikinci = sayfa(QStringLiteral("ikinci"));
    Rota* ikinciRota = gezgin.sayfaAc(ikinci);
    EXPECT_FALSE(ana->isVisible());
    EXPECT_TRUE(Gezgin::ondeMi(ikinci));
    ikinciRota->kapat();
    bekle();
    EXPECT_TRUE(ana->isVisible());
    EXPECT_TRUE(Gezgin::ondeMi(ana));

    sonucluAc(pencere());
    EXPECT_TRUE(ana->isVisible());
    EXPECT_FALSE(Gezgin::ondeMi(ana));
    EXPECT_TRUE(Gezgin::ondeMi(bul<QWidget>(QStringLiteral("pencere"))));
    EXPECT_EQ(gezgin.rotalar().size(), 2);
}

TEST_F(GezginTesti, EscapeVePerdeyeBasmakDegersizKapatirPencereninIciKapatmaz) {
    gezgin.sayfaAc(sayfa(QStringLiteral("ana")));
    sonucluAc(pencere());
    auto* alan = bul<QLineEdit>(QStringLiteral("alan"));
    ASSERT_TRUE(alan->hasFocus());
    QTest::keyClick(alan, Qt::Key_Escape);
    bekle();
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_FALSE(sonuc->has_value());
    EXPECT_EQ(gezgin.rotalar().size(), 1);

    sonuc.reset();
    sonucluAc(pencere());
    Rota* rota = gezgin.ustRota();
    QWidget* p = rota->icerik();
    QTest::mouseClick(rota, Qt::LeftButton, {}, p->geometry().center());
    EXPECT_FALSE(sonuc.has_value());
    QTest::mouseClick(rota, Qt::LeftButton, {}, QPoint(5, 5));
    bekle();
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_FALSE(sonuc->has_value());
}

TEST_F(GezginTesti, KapatilanDegerAcanaUlasirOdakGeriDoner) {
    auto* ana = sayfa(QStringLiteral("ana"));
    auto* duzen = new QVBoxLayout(ana);
    auto* sayfaAlani = new QLineEdit;
    duzen->addWidget(sayfaAlani);
    gezgin.sayfaAc(ana);
    sayfaAlani->setFocus();
    bekle();
    sonucluAc(pencere());
    EXPECT_TRUE(bul<QLineEdit>(QStringLiteral("alan"))->hasFocus());
    rotayiKapat(bul<QLineEdit>(QStringLiteral("alan")), 7);
    bekle();
    ASSERT_TRUE(sonuc && *sonuc);
    EXPECT_EQ(**sonuc, 7);
    EXPECT_TRUE(sayfaAlani->hasFocus());
}

// The page is built anew while a dialog over it is open, and again as the dialog closes (a job's result
// that arrives then): the focus still goes to the control of the name that opened the dialog.
TEST_F(GezginTesti, KapanirkenYenidenKurulanSayfadaOdakAyniAdliDenetime) {
    auto* ana = sayfa(QStringLiteral("ana"));
    auto* duzen = new QVBoxLayout(ana);
    const auto kur = [ana, duzen] {
        for (auto* eski : ana->findChildren<QPushButton*>()) delete eski;
        for (const char* ad : {"ilk", "acan"}) {
            auto* d = new QPushButton(QString::fromLatin1(ad));
            d->setObjectName(QString::fromLatin1(ad));
            duzen->addWidget(d);
        }
    };
    kur();
    gezgin.sayfaAc(ana);
    bekle();
    bul<QPushButton>(QStringLiteral("acan"))->setFocus(Qt::TabFocusReason);
    sonucluAc(pencere());
    kur();
    bekle();
    gezgin.ustRota()->kapat();
    kur();
    QMetaObject::invokeMethod(ana, kur, Qt::QueuedConnection);  // and once more, a turn later
    bekle();
    EXPECT_EQ(QApplication::focusWidget(), bul<QPushButton>(QStringLiteral("acan")));
}

// A job disables the button that began it; a question over the dialog, or a file panel, closes and
// leaves the focus on the dialog itself. Enabled again, the button takes the focus back.
TEST_F(GezginTesti, IsBitinceOdakPencereyeKalsaBileDugmeyeDoner) {
    QWidget* p = pencere();
    auto* dugme = p->findChildren<QPushButton*>().front();
    Rota* rota = gezgin.pencereAc(p);
    bekle();
    dugme->setFocus(Qt::TabFocusReason);
    dugme->setEnabled(false);
    Rota* soru = gezgin.pencereAc(new QPushButton(QStringLiteral("Soru")));
    bekle();
    soru->kapat();
    bekle();
    p->setFocus(Qt::OtherFocusReason);  // where the closed question left it
    ASSERT_EQ(gezgin.ustRota(), rota);
    dugme->setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), dugme);
}

TEST_F(GezginTesti, SekmeTusuPencereninDisinaCikmaz) {
    auto* ana = sayfa(QStringLiteral("ana"));
    auto* duzen = new QVBoxLayout(ana);
    auto* disarida = new QLineEdit;
    duzen->addWidget(disarida);
    gezgin.sayfaAc(ana);
    sonucluAc(pencere());
    QWidget* p = bul<QWidget>(QStringLiteral("pencere"));
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(p->isAncestorOf(QApplication::focusWidget())) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(p->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(disarida->hasFocus());
}

TEST_F(GezginTesti, UzunPencerePencereYuksekligini48EksiginiAsmazGovdeKayar) {
    gezgin.resize(1000, 500);
    gezgin.sayfaAc(sayfa(QStringLiteral("ana")));
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    for (int i = 0; i < 40; ++i) duzen->addWidget(new QLineEdit(QString::number(i)));
    auto* p = new DuzenlemePenceresi(
        QStringLiteral("Uzun"), govde, [] {}, QStringLiteral("Kaydet"), 520);
    gezgin.pencereAc(p);
    bekle();
    EXPECT_EQ(p->height(), 500 - 48);
    EXPECT_EQ(p->width(), 520);
    auto* kaydirma = p->findChild<QScrollArea*>(QStringLiteral("pencereGovdesi"));
    EXPECT_GT(kaydirma->verticalScrollBar()->maximum(), 0);
    // Header and footer stay inside the dialog.
    const QRect kutu = p->rect();
    EXPECT_TRUE(kutu.contains(p->kapatDugmesi()->mapTo(p, p->kapatDugmesi()->rect().topLeft())));
    EXPECT_TRUE(kutu.contains(p->onayDugmesi()->mapTo(p, p->onayDugmesi()->rect().bottomRight())));

    gezgin.resize(400, 500);
    bekle();
    EXPECT_EQ(p->width(), 400 - 80);
}

TEST_F(GezginTesti, KisaPencereIcerigiKadarUzun) {
    gezgin.sayfaAc(sayfa(QStringLiteral("ana")));
    auto* p = new DuzenlemePenceresi(
        QStringLiteral("Kısa"), new QLineEdit, [] {}, QStringLiteral("Kaydet"), 460);
    gezgin.pencereAc(p);
    bekle();
    EXPECT_LT(p->height(), 300);
    EXPECT_EQ(p->findChild<QScrollArea*>(QStringLiteral("pencereGovdesi"))->verticalScrollBar()->maximum(),
              0);
    EXPECT_NEAR(p->geometry().center().y(), gezgin.height() / 2, 1);
}

// A title of a long name wraps over as many lines as it takes and is shown whole on each.
TEST_F(GezginTesti, UzunBaslikSatirlarinaSigar) {
    gezgin.sayfaAc(sayfa(QStringLiteral("ana")));
    for (const int kelime : {1, 6, 12, 18, 24}) {
        SCOPED_TRACE(kelime);
        auto* p = new DuzenlemePenceresi(
            QStringLiteral("Uzunadlıoğlu ").repeated(kelime).trimmed(), new QLineEdit, [] {},
            QStringLiteral("Kaydet"), 460);
        gezgin.pencereAc(p);
        bekle();
        auto* baslik = p->findChild<QLabel*>(QStringLiteral("pencereBasligi"));
        EXPECT_GE(baslik->height(), baslik->heightForWidth(baslik->width()));
        gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(GezginTesti, BoyuDegisenPencereUstKenariniKorurKisalmazPencereyeSigmazsaYukariKayar) {
    gezgin.sayfaAc(sayfa(QStringLiteral("ana")));
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    duzen->addWidget(new QLineEdit);
    auto* ek = new QWidget;
    duzen->addWidget(ek);
    ek->hide();
    auto* p = new DuzenlemePenceresi(
        QStringLiteral("Boy"), govde, [] {}, QStringLiteral("Kaydet"), 520);
    gezgin.pencereAc(p);
    bekle();
    const int ust = p->y();
    const int ilkBoy = p->height();
    EXPECT_NEAR(p->geometry().center().y(), gezgin.height() / 2, 1);
    const auto kaydetYeri = [p] { return p->onayDugmesi()->mapTo(p->window(), QPoint(0, 0)); };

    // It grows downward and never shrinks while open: the button stays where it last stood.
    struct Durum {
        int ekBoyu;  // 0: the extra block hidden
        int boy;     // the height it then has, less the first
    };
    for (const Durum d : {Durum{120, 120}, Durum{0, 120}, Durum{40, 120}, Durum{200, 200}, Durum{0, 200}}) {
        SCOPED_TRACE(d.ekBoyu);
        ek->setFixedHeight(std::max(1, d.ekBoyu));
        ek->setVisible(d.ekBoyu > 0);
        bekle();
        EXPECT_EQ(p->y(), ust);
        EXPECT_EQ(p->height() - ilkBoy, d.boy + (d.boy > 0 ? duzen->spacing() : 0));
    }
    const QPoint yer = kaydetYeri();
    ek->setFixedHeight(100);
    ek->show();
    bekle();
    EXPECT_EQ(kaydetYeri(), yer);

    // Taller than the window allows: up only as far as the window needs, the bottom keeps the margin,
    // and it stays there once its content shrinks.
    ek->setFixedHeight(560);
    bekle();
    EXPECT_LT(p->y(), ust);
    EXPECT_EQ(p->geometry().bottom() + 1, gezgin.height() - 24);
    const QRect enUzun = p->geometry();
    ek->hide();
    bekle();
    EXPECT_EQ(p->geometry(), enUzun);

    // A new window size places it afresh, as tall as its content.
    gezgin.resize(gezgin.width() + 10, gezgin.height());
    bekle();
    EXPECT_EQ(p->height(), ilkBoy);
}

// A dialog that chose no control of its own opens on its first one, past the title's close button:
// the keys reach it at once, and Space cannot close the dialog unasked.
TEST_F(GezginTesti, PencereIlkKontrolundeAcilirKapatDugmesindeDegil) {
    gezgin.sayfaAc(new QWidget);
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    auto* arama = new QLineEdit(govde);
    duzen->addWidget(arama);
    auto* kutu = new PencereKutusu(QStringLiteral("Nöbetçi seç"), govde, 400, {.kapatDugmesi = true});
    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), kutu);
    kutu->altSatir()->addWidget(kaydet);
    kutu->setAnaDugme(kaydet);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_A);  // the keyboard in use
    gezgin.pencereAc(kutu);
    bekle();
    ASSERT_EQ(QApplication::focusWidget(), arama);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ali"));
    EXPECT_EQ(arama->text(), QStringLiteral("Ali"));
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), kutu->kapatDugmesi()) << "still a stop, only not the first";
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), arama);
    EXPECT_TRUE(kendiOdakIziVar(arama)) << "a field marks its focus itself";
}

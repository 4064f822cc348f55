#include "bilesenler/klavye.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"

namespace {

class KlavyeTesti : public PencereTesti {
protected:
    static QWidget* odakta() { return QApplication::focusWidget(); }
};

}  // namespace

TEST_F(KlavyeTesti, EnterOdaktakiDugmeyeBasar) {
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    auto* dugme = new QPushButton(QStringLiteral("Kaydet"), sayfa);
    auto* simge = new QToolButton(sayfa);
    auto* cip = new Cip(Cip::Tur::secim, QStringLiteral("3"), sayfa);
    auto* kutu = new QCheckBox(QStringLiteral("Öğretmenleri de kopyala"), sayfa);
    for (QWidget* w : std::initializer_list<QWidget*>{dugme, simge, cip, kutu}) duzen->addWidget(w);
    gezgin.sayfaAc(sayfa);
    bekle();
    for (QAbstractButton* d : std::initializer_list<QAbstractButton*>{dugme, simge, cip, kutu}) {
        for (const Qt::Key tus : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(d->metaObject()->className());
            QSignalSpy basildi(d, &QAbstractButton::clicked);
            d->setFocus(Qt::TabFocusReason);
            const bool onceki = d->isChecked();
            QTest::keyClick(d, tus, tus == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(basildi.count(), 1);
            if (d->isCheckable()) {
                EXPECT_NE(d->isChecked(), onceki);
            }
        }
    }
    // A disabled button stays as it is; Enter with a modifier is not a press.
    QSignalSpy basildi(dugme, &QAbstractButton::clicked);
    dugme->setFocus();
    QTest::keyClick(dugme, Qt::Key_Return, Qt::ControlModifier);
    dugme->setEnabled(false);
    QTest::keyClick(dugme, Qt::Key_Return);
    EXPECT_EQ(basildi.count(), 0);
}

TEST_F(KlavyeTesti, DugmeGrubuTekSekmeDuragiOkTuslariIcindeGezer) {
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    auto* once = new QLineEdit(sayfa);
    duzen->addWidget(once);
    auto* kutu = new QWidget(sayfa);
    auto* akis = new AkisDuzeni(kutu, 8, 8);
    QList<Cip*> saatler;
    for (int i = 1; i <= 12; ++i) {
        saatler << new Cip(Cip::Tur::secim, QString::number(i), kutu);
        akis->addWidget(saatler.back());
    }
    saatler[4]->setChecked(true);
    tekSekmeDuragi(kutu);
    duzen->addWidget(kutu);
    auto* sonra = new QLineEdit(sayfa);
    duzen->addWidget(sonra);
    gezgin.sayfaAc(sayfa);
    bekle();

    once->setFocus();
    QTest::keyClick(once, Qt::Key_Tab);
    EXPECT_EQ(odakta(), saatler[4]);  // the selected one
    QTest::keyClick(odakta(), Qt::Key_Right);
    QTest::keyClick(odakta(), Qt::Key_Right);
    EXPECT_EQ(odakta(), saatler[6]);
    QTest::keyClick(odakta(), Qt::Key_Left);
    EXPECT_EQ(odakta(), saatler[5]);
    EXPECT_TRUE(saatler[4]->isChecked());  // moving is not choosing
    QTest::keyClick(odakta(), Qt::Key_Tab);
    EXPECT_EQ(odakta(), sonra);
    // Back into the group lands where the focus left it; Space there chooses.
    QTest::keyClick(odakta(), Qt::Key_Backtab);
    EXPECT_EQ(odakta(), saatler[5]);
    QTest::keyClick(odakta(), Qt::Key_Space);
    EXPECT_TRUE(saatler[5]->isChecked());
    // At the ends the arrows stay inside.
    for (int i = 0; i < 14; ++i) QTest::keyClick(odakta(), Qt::Key_Left);
    EXPECT_EQ(odakta(), saatler[0]);

    // A button added later joins the group and is no Tab stop of its own.
    auto* yeni = new Cip(Cip::Tur::secim, QStringLiteral("13"), kutu);
    akis->addWidget(yeni);
    yeni->show();
    bekle();
    sonra->setFocus();
    QTest::keyClick(sonra, Qt::Key_Tab);
    EXPECT_NE(odakta(), yeni);
}

// A page built in parts: a control added later, left of one built before it, is reached where it
// stands, forward and back.
TEST_F(KlavyeTesti, IzlenenBolgedeSekmeOkumaSirasiylaGider) {
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    auto* ust = new QLineEdit(sayfa);
    duzen->addWidget(ust);
    auto* satir = new QHBoxLayout;
    duzen->addLayout(satir);
    auto* sag = new QPushButton(QStringLiteral("Sağ"), sayfa);
    satir->addStretch();
    satir->addWidget(sag);
    auto* alt = new QPushButton(QStringLiteral("Alt"), sayfa);
    duzen->addWidget(alt);
    gezgin.sayfaAc(sayfa);
    bekle();

    // Built after the rest, left of "Sağ" in its row.
    auto* sol = new QPushButton(QStringLiteral("Sol"));
    satir->insertWidget(0, sol);
    bekle();
    ust->setFocus(Qt::TabFocusReason);
    QList<QWidget*> gidilen;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(odakta(), Qt::Key_Tab);
        gidilen << odakta();
    }
    EXPECT_EQ(gidilen, (QList<QWidget*>{sol, sag, alt}));
    QTest::keyClick(odakta(), Qt::Key_Backtab);
    QTest::keyClick(odakta(), Qt::Key_Backtab);
    EXPECT_EQ(odakta(), sol);
}

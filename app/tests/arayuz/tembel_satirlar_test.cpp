#include "bilesenler/tembel_satirlar.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QVBoxLayout>
#include <array>

#include "arayuz_yardimci.h"
#include "bilesenler/stil.h"

namespace {

constexpr int satirBoyu = 30;
constexpr int satirSayisi = 100;

// Two columns of rows one under the other in a scrolling page, under a block of `ustBoyu`; with
// `kutulu` each column stands in a box of its own, as a page's groups do.
class TembelSatirlarTesti : public PencereTesti {
protected:
    void ac(int ustBoyu, bool kutulu) {
        auto* icerik = new QWidget;
        auto* duzen = new QVBoxLayout(icerik);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->setSpacing(0);
        ust = new QWidget(icerik);
        ust->setFixedHeight(ustBoyu);
        duzen->addWidget(ust);
        for (TembelSatirlar*& sutun : sutunlar) {
            QWidget* yer = icerik;
            if (kutulu) {
                yer = new QWidget(icerik);
                auto* kutuDuzeni = new QVBoxLayout(yer);
                kutuDuzeni->setContentsMargins(0, 0, 0, 0);
                duzen->addWidget(yer);
            }
            sutun = new TembelSatirlar(satirSayisi,
                                       {.kur =
                                            [](qsizetype, QWidget* ebeveyn) {
                                                auto* satir = new QWidget(ebeveyn);
                                                satir->setFixedHeight(satirBoyu);
                                                satir->setFocusPolicy(Qt::TabFocus);
                                                return satir;
                                            },
                                        .yukseklik = [](qsizetype, int) { return satirBoyu; }},
                                       yer);
            yer->layout()->addWidget(sutun);
        }
        duzen->addStretch(1);
        auto* sayfa = new QWidget;
        auto* sayfaDuzeni = new QVBoxLayout(sayfa);
        sayfaDuzeni->setContentsMargins(0, 0, 0, 0);
        kaydirma = kaydirmaAlani(icerik, sayfa);
        sayfaDuzeni->addWidget(kaydirma);
        gezgin.sayfaAc(sayfa);
        bekle();
    }

    // Whether row `i` of `sutun` stands, wholly or in part, in the visible part of the page.
    bool gorunuyor(const TembelSatirlar* sutun, qsizetype i) const {
        const QRect yer(sutun->mapTo(kaydirma->viewport(), QPoint(0, int(i) * satirBoyu)),
                        QSize(sutun->width(), satirBoyu));
        return kaydirma->viewport()->rect().intersects(yer);
    }

    // The rows that are built and those that show, with the last row that is always built.
    void kurulanlarGorunenler(const TembelSatirlar* sutun, QList<qsizetype>& kurulan,
                              QList<qsizetype>& beklenen) const {
        for (qsizetype i = 0; i < sutun->sayi(); ++i) {
            if (sutun->kurulmus(i)) kurulan << i;
            if (gorunuyor(sutun, i) || i == 0 || i == sutun->sayi() - 1) beklenen << i;
        }
    }

    QWidget* ust = nullptr;
    std::array<TembelSatirlar*, 2> sutunlar{};
    QScrollArea* kaydirma = nullptr;
};

TEST_F(TembelSatirlarTesti, YalnizcaGorunenSatirlarKurulur) {
    for (const bool kutulu : {false, true}) {
        SCOPED_TRACE(kutulu ? "in boxes" : "in the page");
        ac(100, kutulu);
        for (const TembelSatirlar* sutun : sutunlar) {
            QList<qsizetype> kurulan, beklenen;
            kurulanlarGorunenler(sutun, kurulan, beklenen);
            EXPECT_EQ(kurulan, beklenen);
        }
        // The second column starts below the window: only its ends are built.
        EXPECT_EQ(sutunlar[1]->kurulmus(1), nullptr);
        gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(TembelSatirlarTesti, YukaridakiKuculunceGelenSatirlarCizilmedenKurulur) {
    for (const bool kutulu : {false, true}) {
        SCOPED_TRACE(kutulu ? "in boxes" : "in the page");
        ac(500, kutulu);
        ASSERT_EQ(sutunlar[0]->kurulmus(10), nullptr);
        ust->setFixedHeight(0);
        // Only the layout runs, no frame is drawn: the rows that came into view are there already.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<qsizetype> kurulan, beklenen;
        kurulanlarGorunenler(sutunlar[0], kurulan, beklenen);
        EXPECT_TRUE(gorunuyor(sutunlar[0], 10));
        for (qsizetype i : beklenen) EXPECT_NE(sutunlar[0]->kurulmus(i), nullptr) << i;
        gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(TembelSatirlarTesti, SekmeGorunmeyenSatiraDaUlasir) {
    ac(0, true);
    sutunlar[0]->satir(0)->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bekle();
        ASSERT_EQ(QApplication::focusWidget(), sutunlar[0]->kurulmus(i)) << i;
        EXPECT_TRUE(gorunuyor(sutunlar[0], i)) << i;
    }
}

}  // namespace

#include "bilesenler/bildirim.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

#include "arayuz_yardimci.h"
#include "bilesenler/zaman_olcegi.h"
#include "veri/hata.h"

namespace {

class BildirimTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        sayfa = new QWidget;
        gezgin.sayfaAc(sayfa);
        bekle();
    }

    QList<Bildirim*> gorunenler() const {
        QList<Bildirim*> liste;
        for (Bildirim* b : gezgin.findChildren<Bildirim*>())
            if (b->isVisible()) liste.append(b);
        return liste;
    }

    QWidget* sayfa = nullptr;
};

}  // namespace

TEST_F(BildirimTesti, IkinciBildirimBirincininYerineGecer) {
    bildir(sayfa, QStringLiteral("Geri alındı."));
    bildir(sayfa, QStringLiteral("Yinelendi."));
    bekle();
    const QList<Bildirim*> liste = gorunenler();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0]->mesaj(), QStringLiteral("Yinelendi."));
    EXPECT_FALSE(liste[0]->kalici());
    EXPECT_EQ(liste[0]->width(), Bildirim::genislik);
    EXPECT_EQ(liste[0]->geometry().bottom() + 1 + 16, gezgin.height());
}

TEST_F(BildirimTesti, BildirimPencereninUstundeKalirMetniDuzYazi) {
    bildir(sayfa, QStringLiteral("<b>9-A</b> silindi."));
    gezgin.pencereAc(new QWidget);
    bekle();
    const QList<Bildirim*> liste = gorunenler();
    ASSERT_EQ(liste.size(), 1);
    auto* metin = liste[0]->findChild<QLabel*>(QStringLiteral("bildirimMetni"));
    EXPECT_EQ(metin->textFormat(), Qt::PlainText);
    EXPECT_EQ(metin->text(), QStringLiteral("<b>9-A</b> silindi."));
    // Drawn above the dialog route that opened after it.
    EXPECT_EQ(gezgin.childAt(liste[0]->geometry().center()), metin);
}

TEST_F(BildirimTesti, EylemliBildirimKalirEylemiBirKezCalistirir) {
    int geriAlindi = 0;
    bildir(sayfa, QStringLiteral("Fizik silindi."),
           {QStringLiteral("Geri al"), [&geriAlindi] { ++geriAlindi; }});
    bekle();
    ASSERT_EQ(gorunenler().size(), 1);
    EXPECT_TRUE(gorunenler()[0]->kalici());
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
    QTest::mouseClick(bul<QToolButton>(QStringLiteral("bildirimKapat")), Qt::LeftButton);
    bekle();
    EXPECT_EQ(geriAlindi, 0);
    EXPECT_TRUE(gorunenler().isEmpty());
}

TEST_F(BildirimTesti, DuzBildirimKendiligindenKaybolur) {
    bildir(sayfa, QStringLiteral("Yedek alındı."));
    bekle();
    ASSERT_EQ(gorunenler().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(gorunenler().isEmpty(), Bildirim::sure + 1000);
}

TEST_F(BildirimTesti, KorumaliHatayiNeOlduguylaBildirir) {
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
        ASSERT_EQ(gorunenler().size(), 1);
        EXPECT_EQ(gorunenler()[0]->mesaj(), d.bildirim);
    }
    bool calisti = false;
    EXPECT_TRUE(korumali(sayfa, QStringLiteral("Kaydedilemedi"), [&calisti] { calisti = true; }));
    EXPECT_TRUE(calisti);
}

#include "bilesenler/simgeler.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

namespace {

QImage ciz(Simge s, const QColor& renk, bool dolu = false) {
    QImage resim(48, 48, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QPainter r(&resim);
    simgeCiz(r, QRectF(0, 0, 48, 48), s, renk, dolu);
    return resim;
}

int boyaliNokta(const QImage& resim) {
    int sayi = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) sayi += qAlpha(resim.pixel(x, y)) > 0;
    return sayi;
}

}  // namespace

// Every symbol comes from a file in the resources; a missing or unreadable one would paint nothing.
TEST(Simgeler, HerSimgeIstenenRenkteBoyanir) {
    const QColor renk(0x24, 0x57, 0x7E);
    for (int i = 0; i < simgeSayisi; ++i) {
        const QImage resim = ciz(static_cast<Simge>(i), renk);
        EXPECT_GT(boyaliNokta(resim), 40) << "simge " << i;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x) {
                const QRgb nokta = resim.pixel(x, y);
                if (qAlpha(nokta) < 255) continue;
                ASSERT_EQ(QColor(nokta), renk) << "simge " << i;
            }
    }
}

TEST(Simgeler, BolumSimgeleriSecilinceDoluCizilir) {
    for (const Simge s :
         {Simge::okul, Simge::kisiler, Simge::kisi, Simge::oda, Simge::kitap, Simge::takvim, Simge::kalkan}) {
        const QImage cizgili = ciz(s, Qt::black);
        const QImage dolu = ciz(s, Qt::black, true);
        EXPECT_GT(boyaliNokta(dolu), boyaliNokta(cizgili)) << static_cast<int>(s);
    }
    // A symbol without a filled form keeps its outline when asked for one.
    EXPECT_EQ(ciz(Simge::onay, Qt::black, true), ciz(Simge::onay, Qt::black));
}

namespace {

QStringList uyarilar;
void uyariTopla(QtMsgType, const QMessageLogContext&, const QString& mesaj) { uyarilar << mesaj; }

}  // namespace

// A button squeezed to no size for a moment still asks its icon for a picture.
TEST(Simgeler, BosBoyutBosResimVerirUyarmaz) {
    uyarilar.clear();
    const QtMessageHandler onceki = qInstallMessageHandler(uyariTopla);
    const QPixmap resim = simge(Simge::sil, Qt::black).pixmap(QSize(24, 0));
    qInstallMessageHandler(onceki);
    EXPECT_TRUE(resim.isNull());
    EXPECT_TRUE(uyarilar.isEmpty()) << uyarilar.join(u'\n').toStdString();
    EXPECT_FALSE(simge(Simge::sil, Qt::black).pixmap(QSize(24, 24)).isNull());
}

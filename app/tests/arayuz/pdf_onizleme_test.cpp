/*
 * Shows generated PDF bytes in the preview widget and checks how many pages it renders, at what
 * resolution, and what it shows while waiting or after a failure. The fixture's ac() wraps the
 * given builder to count its runs and supplies a loading label and an error label that the tests
 * find by object name. Renderings are queued, so tests that count them first let the queue run
 * with cizimleriBitir().
 */
#include "platform/pdf_onizleme.h"

#include <QLabel>
#include <QPromise>
#include <QScrollArea>
#include <QScrollBar>

#include "arayuz_yardimci.h"
#include "pdf_yardimci.h"
#include "veri/hata.h"

namespace {

class PdfOnizlemeTesti : public PencereTesti {
protected:
    PdfOnizleme* ac(PdfYapici yap, double dpi = 96) {
        auto* onizleme = new PdfOnizleme(
            [this, yap] {
                ++yapimSayisi;
                return yap();
            },
            [] {
                auto* l = new QLabel(QStringLiteral("Hazırlanıyor"));
                l->setObjectName(QStringLiteral("yukleniyor"));
                return l;
            },
            [](const QString& hata) {
                auto* l = new QLabel(QStringLiteral("Çıktı hazırlanamadı: ") + hata);
                l->setObjectName(QStringLiteral("hata"));
                return l;
            });
        // Width and resolution are set before the page opens, so the first renderings already use
        // them.
        onizleme->ayarla({.enFazlaSayfaGenisligi = 800, .dpi = dpi});
        gezgin.sayfaAc(onizleme);
        bekle();
        return onizleme;
    }

    // Lets the queued renderings run.
    static void cizimleriBitir() {
        // One bekle() may not be enough for the queue. Thirty is a fixed number of rounds; nothing
        // here asks the widget whether it is done.
        for (int i = 0; i < 30; ++i) bekle();
    }

    int yapimSayisi = 0;
};

TEST_F(PdfOnizlemeTesti, UzunBelgeYalnizcaGorunenSayfalariCizerUzaktakileriBirakir) {
    const QByteArray pdf = yatayA4Sayfalar(95);
    PdfOnizleme* onizleme = ac([pdf] { return QtFuture::makeReadyFuture(pdf); });
    cizimleriBitir();
    ASSERT_EQ(onizleme->sayfaSayisi(), 95);
    EXPECT_GT(onizleme->cizimSayisi(), 0);
    EXPECT_LE(onizleme->cizimSayisi(), 4) << "the pages in view and one ahead";

    QScrollBar* cubuk = onizleme->kaydirma()->verticalScrollBar();
    // Jumping straight to the end passes over the middle pages, so the total count stays at 10 or
    // below although there are 95 pages.
    cubuk->setValue(cubuk->maximum());
    cizimleriBitir();
    const QList<QRectF> alanlar = onizleme->sayfaAlanlari();
    EXPECT_LE(onizleme->cizimSayisi(), 10);
    EXPECT_LE(onizleme->tutulanSayfa(), 10) << "the first pages are let go";
    EXPECT_NEAR(alanlar[0].width() / alanlar[0].height(), 841.89 / 595.28, 0.01);
    EXPECT_EQ(alanlar[0].center().x(), onizleme->kaydirma()->viewport()->width() / 2.0) << "centred";
    // A width limit of 800 gives a page 760 wide and, in A4 landscape, about 537 high. The second
    // page then starts near 10 + 537 + 24 = 571. The first top is still 10 after scrolling, so
    // these areas do not move with the scroll bar.
    EXPECT_EQ(alanlar[0].width(), 800 - 40);
    EXPECT_EQ(alanlar[0].top(), 10);
    EXPECT_EQ(alanlar[1].top(), alanlar[0].bottom() + 14 + 10);
}

TEST_F(PdfOnizlemeTesti, YeniCozunurlukYalnizcaYenidenCizIsteninceCizilir) {
    const QByteArray pdf = yatayA4Sayfalar(3);
    PdfOnizleme* onizleme = ac([pdf] { return QtFuture::makeReadyFuture(pdf); });
    cizimleriBitir();
    const int ilk = onizleme->cizimSayisi();
    ASSERT_GT(ilk, 0);
    EXPECT_EQ(yapimSayisi, 1);

    onizleme->ayarla({.enFazlaSayfaGenisligi = 1200, .dpi = 150});
    cizimleriBitir();
    EXPECT_EQ(onizleme->cizimSayisi(), ilk) << "a new width alone draws from the old renderings";
    EXPECT_EQ(onizleme->cizimDpi(), 96);

    onizleme->ayarla({.enFazlaSayfaGenisligi = 1200, .dpi = 150, .yenidenCiz = true});
    cizimleriBitir();
    EXPECT_EQ(yapimSayisi, 2);
    EXPECT_EQ(onizleme->cizimDpi(), 150);
    EXPECT_GT(onizleme->cizimSayisi(), ilk);
}

TEST_F(PdfOnizlemeTesti, BelgeGelenceyeDekYukleniyorHatadaHataGorunumu) {
    // An unfinished promise holds the preview in its waiting state until the test ends it.
    QPromise<QByteArray> soz;
    soz.start();
    PdfOnizleme* onizleme = ac([&soz] { return soz.future(); });
    auto* yukleniyor = onizleme->findChild<QLabel*>(QStringLiteral("yukleniyor"));
    ASSERT_NE(yukleniyor, nullptr);
    EXPECT_TRUE(yukleniyor->isVisible());

    soz.setException(std::make_exception_ptr(VeriHatasi(QStringLiteral("Yazı tipi bulunamadı."))));
    soz.finish();
    bekle();
    auto* hata = onizleme->findChild<QLabel*>(QStringLiteral("hata"));
    ASSERT_NE(hata, nullptr);
    EXPECT_TRUE(hata->isVisible());
    EXPECT_EQ(hata->text(), QStringLiteral("Çıktı hazırlanamadı: Yazı tipi bulunamadı."));
}

TEST_F(PdfOnizlemeTesti, OkunamayanBaytlarHataGosterir) {
    // The build itself succeeds here; the failure comes from reading its bytes and must reach the
    // same error view.
    PdfOnizleme* onizleme = ac([] { return QtFuture::makeReadyFuture(QByteArray("PDF değil")); });
    auto* hata = onizleme->findChild<QLabel*>(QStringLiteral("hata"));
    ASSERT_NE(hata, nullptr);
    EXPECT_EQ(hata->text(), QStringLiteral("Çıktı hazırlanamadı: Belge okunamadı."));
    EXPECT_EQ(onizleme->sayfaSayisi(), 0);
}

}  // namespace

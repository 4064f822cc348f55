#include "veri/bitince.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPromise>
#include <QTest>
#include <QThread>
#include <memory>
#include <thread>

namespace {

// A result that another thread gives later, as the store's jobs do.
struct GecGelen {
    QPromise<int> soz;
    QFuture<int> gelecek = soz.future();

    GecGelen() { soz.start(); }
    void ver(int deger) {
        std::thread is([this, deger] {
            soz.addResult(deger);
            soz.finish();
        });
        is.join();
    }
};

TEST(BitinceTesti, SonucBaglaminIsParcacigindaGelir) {
    GecGelen gec;
    QObject baglam;
    int gelen = 0;
    QThread* nerede = nullptr;
    bitince(gec.gelecek, &baglam, [&](int deger) {
        gelen = deger;
        nerede = QThread::currentThread();
    });
    gec.ver(7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gelen != 0; }, 2000));
    EXPECT_EQ(gelen, 7);
    EXPECT_EQ(nerede, baglam.thread());
}

TEST(BitinceTesti, BitmisGelecegiHemenVerir) {
    QObject baglam;
    int gelen = 0;
    bitince(QtFuture::makeReadyFuture(3), &baglam, [&](int deger) { gelen = deger; });
    EXPECT_EQ(gelen, 3);
}

// A screen closed while its job runs on: the job ends later and nothing of the screen is touched.
TEST(BitinceTesti, BaglamGittiyseHicbirSeyCagrilmaz) {
    GecGelen gec;
    bool cagrildi = false;
    {
        auto baglam = std::make_unique<QObject>();
        bitince(gec.gelecek, baglam.get(), [&](int) { cagrildi = true; });
    }
    gec.ver(1);
    QTest::qWait(50);
    QCoreApplication::processEvents();
    EXPECT_FALSE(cagrildi);
}

}  // namespace

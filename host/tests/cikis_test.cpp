#include "cikis.h"

#include <gtest/gtest.h>

#include <QLockFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>

#include "tek_kopya.h"
#include "veri/dosya_deposu.h"

namespace {

// A copy started while this one closes during a restore must find the folder held until the restore's
// last write, or it would sweep the restore's temporary files and write beside it.
TEST(Cikis, VeriKlasoruBeklenenSonIsBitinceBirakilir) {
    QTemporaryDir kok;
    ASSERT_TRUE(kok.isValid());
    auto kopya = std::make_unique<TekKopya>(kok.path());
    ASSERT_EQ(kopya->baslat(), TekKopya::Durum::ilk);
    QSemaphore basladi;
    QSemaphore birak;
    DosyaDeposu depo(kok.path());
    depo.arkada([&](DosyaDeposu&) {
        basladi.release();
        birak.acquire();
    });
    basladi.acquire();
    std::atomic<bool> isSurerkenTutuluyordu{false};
    std::thread sonraki([&] {
        QLockFile kilit(kok.filePath(QStringLiteral("kilit")));
        isSurerkenTutuluyordu = !kilit.tryLock(0) && kilit.error() == QLockFile::LockFailedError;
        birak.release();
    });

    EXPECT_EQ(yazmalarBitinceBirak(kopya), CikisYolu::olagan);
    sonraki.join();
    EXPECT_TRUE(isSurerkenTutuluyordu);
    EXPECT_FALSE(kopya);
    QLockFile sonra(kok.filePath(QStringLiteral("kilit")));
    EXPECT_TRUE(sonra.tryLock(0)) << "given up once the job has ended";
}

}  // namespace

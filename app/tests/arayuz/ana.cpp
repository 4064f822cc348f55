#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include "bilesenler/klavye.h"
#include "bilesenler/odak_halkasi.h"
#include "surec_kancalari.h"
#include "veri/dagitim.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // Widget tests never reach the network: the start-up update check meets a closed line.
    guncellemeAktarimi() = [](const QUrl&, AktarimCevabi cevap) {
        QMetaObject::invokeMethod(
            qApp, [cevap] { cevap(AktarimSonucu{.hata = QStringLiteral("ağ yok")}); }, Qt::QueuedConnection);
    };
    zamanOlcegi() = testZamanOlcegi;
    kendiligindenGitmeTutulur() = true;
    odakHalkasiniKur();  // as the running program does
    enterTusunuKur();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SurecKancalari);
    const int sonuc = RUN_ALL_TESTS();
    // A preview's document or a distribution a test left running must end before the application.
    dagitimlariDurdur();
    QThreadPool::globalInstance()->waitForDone();
    return sonuc;
}

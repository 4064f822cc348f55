#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <optional>
#include <string>

#include "bilesenler/gezgin.h"
#include "bilesenler/onay.h"
#include "platform/platform.h"
#include "tema.h"
#include "tevrine_motor/model.h"
#include "veri/dosya_deposu.h"

// A shown and active main window holding one navigator, in the light theme. Process-wide hooks are
// put back after every test by the test program itself (surec_kancalari.h).
class PencereTesti : public ::testing::Test {
protected:
    void SetUp() override {
        temaUygula(false);
        gezgin.resize(1000, 700);
        gezgin.show();
        gezgin.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&gezgin));
    }

    void TearDown() override { bekle(); }

    // Lets queued work and deferred deletions run.
    static void bekle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    template <class T>
    T* bul(const QString& ad) const {
        return gezgin.findChild<T*>(ad);
    }

    Gezgin gezgin;
};

// A window test over a store in a temporary folder; every route the test opened is closed after it.
class DepoluPencereTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        ASSERT_TRUE(klasor.isValid());
        depo = std::make_unique<DosyaDeposu>(klasor.path());
    }

    void TearDown() override {
        while (gezgin.rotalar().size() > 0) gezgin.ustRota()->kapat();
        PencereTesti::TearDown();
    }

    QTemporaryDir klasor;
    std::unique_ptr<DosyaDeposu> depo;
};

// One placed block, for the timetables that tests build by hand.
inline tevrine_motor::Yerlesim yerlesimYap(const char* ders, int blok, int gun, int saat, int uzunluk,
                                           std::optional<std::string> oda = std::nullopt) {
    return {.ders = ders, .blok = blok, .gun = gun, .saat = saat, .uzunluk = uzunluk, .oda = std::move(oda)};
}

// Turns the mouse wheel over every shown drop-down inside `kok`, a few notches each way, and answers
// the names of those whose entry changed at any point.
inline QStringList tekerlekleDegisenListeler(const QWidget* kok) {
    QStringList degisenler;
    for (QComboBox* liste : kok->findChildren<QComboBox*>()) {
        if (!liste->isVisible()) continue;
        const int once = liste->currentIndex();
        const QPoint orta = liste->rect().center();
        bool degisti = false;
        for (const int adim : {-120, -120, 120, 120, 120}) {
            QWheelEvent tekerlek(orta, liste->mapToGlobal(orta), QPoint(), QPoint(0, adim), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(liste, &tekerlek);
            degisti = degisti || liste->currentIndex() != once;
        }
        if (degisti) degisenler << liste->objectName();
    }
    return degisenler;
}

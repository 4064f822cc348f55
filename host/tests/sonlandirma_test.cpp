/*
 * Sends real termination signals to the test's own process and checks that each reaches the window
 * as a close request, handled while the test runs the event loop.
 */
#include "sonlandirma.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTest>
#include <QWidget>
#include <csignal>

namespace {

// A window that refuses its first close, as one does while a save fails.
class BirKezDirenen : public QWidget {
protected:
    void closeEvent(QCloseEvent* olay) override {
        ++istek;
        // Only the first request is refused; a close event left alone stays accepted, so the
        // second hides the window.
        if (istek == 1) olay->ignore();
    }

public:
    int istek = 0;
};

TEST(Sonlandirma, SonlandirmaIstegiPencereyiKapatmayiIster) {
    BirKezDirenen pencere;
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    sonlandirmadaKapat(pencere);

    std::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pencere.istek == 1; }, 5000));
    EXPECT_TRUE(pencere.isVisible()) << "the window may refuse; the process goes on";

    std::raise(SIGHUP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pencere.isVisible(); }, 5000));
    EXPECT_EQ(pencere.istek, 2);
}

}  // namespace

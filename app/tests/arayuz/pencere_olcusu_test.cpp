/*
 * Checks the first window frame computed from a screen area, or from none, together with the
 * smallest size and the title.
 */
#include "pencere_olcusu.h"

#include <gtest/gtest.h>

namespace {

struct OlcuOrnegi {
    std::optional<QRectF> alan;
    QRectF beklenen;
};

TEST(PencereOlcusu, EkranaGoreBoyutVeOrtalama) {
    // The frame takes 92% of the area and is centred: 1440 × 875 gives 1324.8 × 805, with x =
    // 115.2 / 2 = 57.6 and y = 25 + 70 / 2 = 60. No area counts as 1440 × 900 at the origin.
    const OlcuOrnegi ornekler[] = {
        {QRectF(0, 25, 1440, 875), QRectF(57.6, 60, 1324.8, 805)},
        {std::nullopt, QRectF(57.6, 36, 1324.8, 828)},
        // A large screen caps the window at 1360 × 880 and still centres it.
        {QRectF(0, 0, 2560, 1440), QRectF(600, 280, 1360, 880)},
        {QRectF(1920, 0, 1920, 1080), QRectF(1920 + 280, 100, 1360, 880)},
    };
    for (const OlcuOrnegi& o : ornekler) {
        const PencereOlcusu olcu = pencereOlcusu(o.alan);
        EXPECT_NEAR(olcu.cerceve.x(), o.beklenen.x(), 1e-9);
        EXPECT_NEAR(olcu.cerceve.y(), o.beklenen.y(), 1e-9);
        EXPECT_NEAR(olcu.cerceve.width(), o.beklenen.width(), 1e-9);
        EXPECT_NEAR(olcu.cerceve.height(), o.beklenen.height(), 1e-9);
    }
}

TEST(PencereOlcusu, EnKucukBoyutVeBaslik) {
    const PencereOlcusu olcu = pencereOlcusu(QRectF(0, 0, 800, 600));
    EXPECT_EQ(olcu.enKucuk, QSizeF(980, 640));
    EXPECT_EQ(olcu.baslik, QStringLiteral("Tevrine"));
}

}  // namespace

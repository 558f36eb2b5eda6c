/*
 * Checks, from one table, where a saved window frame ends up for a given set of screens. The
 * screens are passed in as plain rectangles, so no display or application is needed.
 */
#include <gtest/gtest.h>

#include "shell/window_placement.h"

namespace ivel {
namespace {

struct PlacementCase {
    const char* what;
    QRect frame;
    // May be empty, in which case the position is expected back unchanged.
    QList<QRect> screens;
    QPoint expected;
};

const QRect kScreen(0, 0, 1280, 1024);
const QRect kRightScreen(1280, 0, 1920, 1080);

// A frame pushed back from the right and bottom ends flush with them: 1280 - 550 = 730 and 1024 -
// 485 = 539. On the right screen the limit is 1280 + 1920 - 550 = 2650. A visible corner of 54 by
// 27 pixels is not enough to stay, while 280 pixels of the title bar's width are.
TEST(WindowPlacement, APositionOffEveryScreenComesOntoTheNearest) {
    const PlacementCase cases[] = {
        {"on screen stays", QRect(100, 200, 550, 485), {kScreen}, QPoint(100, 200)},
        {"partly off to the right, title bar reachable", QRect(1000, 100, 550, 485), {kScreen}, QPoint(1000, 100)},
        {"from a monitor that is gone", QRect(2500, 1700, 550, 485), {kScreen}, QPoint(730, 539)},
        {"a corner only on screen", QRect(1226, 997, 550, 485), {kScreen}, QPoint(730, 539)},
        {"title bar above the screen", QRect(-3, -30, 550, 485), {kScreen}, QPoint(0, 0)},
        {"far to the left", QRect(-5000, 300, 550, 485), {kScreen}, QPoint(0, 300)},
        {"nearest of two screens", QRect(4000, 100, 550, 485), {kScreen, kRightScreen}, QPoint(2650, 100)},
        {"on the second screen stays", QRect(1500, 100, 550, 485), {kScreen, kRightScreen}, QPoint(1500, 100)},
        {"larger than the screen keeps its corner on it", QRect(-3000, -3000, 2000, 1500), {kScreen}, QPoint(0, 0)},
        {"no screen known", QRect(2500, 1700, 550, 485), {}, QPoint(2500, 1700)},
    };
    for (const PlacementCase& test : cases)
        EXPECT_EQ(PlacedOnScreens(test.frame, test.screens), test.expected) << test.what;
}

}  // namespace
}  // namespace ivel

/*
 * Checks how room beyond the minimum sizes is divided by weight, first as plain arithmetic on
 * lists of numbers, then through a layout that places real widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "common/extra_room_layout.h"
#include "shell/shell_test_app.h"

namespace ivel {
namespace {

TEST(ExtraRoomLayout, RoomBeyondTheMinimaIsSharedByWeight) {
    // With 850 to share and minima adding up to 550, the 300 left over split 1:2 into 100 and 200,
    // giving 360 and 458. When room is short the minima stand, even though their sum exceeds it.
    const struct {
        const char* what;
        int room;
        QList<int> minima;
        QList<int> weights;
        QList<int> expected;
    } cases[] = {
        {"exactly the minima", 550, {260, 32, 258}, {1, 0, 2}, {260, 32, 258}},
        {"less than the minima", 400, {260, 32, 258}, {1, 0, 2}, {260, 32, 258}},
        {"a third and two thirds", 850, {260, 32, 258}, {1, 0, 2}, {360, 32, 458}},
        {"rounding goes to the last weighted part", 201, {100, 100}, {1, 1}, {100, 101}},
        {"no weights, no growth", 900, {100, 100}, {0, 0}, {100, 100}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ShareRoom(test.room, test.minima, test.weights), test.expected) << test.what;
}

TEST(ExtraRoomLayout, WidgetsFillTheAreaAcrossAndHiddenOnesTakeNoRoom) {
    EnsureTestApplication();
    QWidget host;
    auto* layout = new TExtraRoomLayout(Qt::Horizontal, &host);
    auto* left = new QWidget;
    auto* middle = new QWidget;
    auto* right = new QWidget;
    left->setMinimumWidth(100);
    middle->setMinimumWidth(50);
    right->setMinimumWidth(100);
    layout->AddWidget(left, 1);
    layout->AddSpacing(10);
    layout->AddWidget(middle, 0);
    layout->AddWidget(right, 1);
    // 100 + 10 + 50 + 100: spacing counts towards the minimum.
    EXPECT_EQ(layout->minimumSize().width(), 260);
    host.resize(460, 80);
    // The host is never shown, so the test lays it out by hand after each change.
    layout->setGeometry(host.rect());
    // 460 - 260 leaves 200, so each weighted widget grows by 100.
    EXPECT_EQ(left->geometry(), QRect(0, 0, 200, 80));
    EXPECT_EQ(middle->geometry(), QRect(210, 0, 50, 80));
    EXPECT_EQ(right->geometry(), QRect(260, 0, 200, 80));
    middle->hide();
    layout->setGeometry(host.rect());
    // Without the middle's 50 the spare room is 250, or 125 each. The left is then 225 wide, and
    // the spacing of 10 remains, so the right starts at 235.
    EXPECT_EQ(right->geometry(), QRect(235, 0, 225, 80));
}

}  // namespace
}  // namespace ivel

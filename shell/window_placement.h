#pragma once
// Where a window saved at some position may open: a position from another monitor, or one
// that a windowing system without absolute positions wrote, would leave the window where the
// user cannot reach its title bar.
#include <QList>
#include <QPoint>
#include <QRect>

namespace ivel {

// The position for a window of frame's size on one of screens (their available areas): the
// frame's own when its top edge lies on a screen with enough of its width for a grip, else
// the frame moved onto the nearest screen, as little as it takes; a frame larger than that
// screen keeps its top left corner on it.
QPoint PlacedOnScreens(const QRect& frame, const QList<QRect>& screens);

// Whether the windowing system lets a program choose where its window goes, so that a
// position is worth keeping (Wayland does not).
bool WindowPositionsKept();

}  // namespace ivel

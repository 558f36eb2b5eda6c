#include "shell/window_placement.h"

#include <QGuiApplication>
#include <algorithm>
#include <limits>

namespace ivel {

namespace {

// How much of the title bar must lie on a screen to be grabbed: its height and a stretch of
// its width.
constexpr int kGripHeight = 30;
constexpr int kGripWidth = 100;

bool TopEdgeOnScreen(const QRect& frame, const QRect& screen) {
    if (frame.top() < screen.top() || frame.top() + kGripHeight > screen.bottom() + 1) return false;
    const int left = std::max(frame.left(), screen.left());
    const int right = std::min(frame.right(), screen.right());
    return right - left + 1 >= std::min(kGripWidth, frame.width());
}

// How far apart two rectangles are along each axis; 0 where they overlap.
long long DistanceSquared(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

int ClampedStart(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

}  // namespace

QPoint PlacedOnScreens(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) return frame.topLeft();
    for (const QRect& screen : screens)
        if (TopEdgeOnScreen(frame, screen)) return frame.topLeft();
    const QRect* nearest = &screens.front();
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long distance = DistanceSquared(frame, screen);
        if (distance < best) {
            best = distance;
            nearest = &screen;
        }
    }
    return {ClampedStart(frame.left(), frame.width(), nearest->left(), nearest->width()),
            ClampedStart(frame.top(), frame.height(), nearest->top(), nearest->height())};
}

bool WindowPositionsKept() { return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

}  // namespace ivel

/*
 * Draws three fixed-size pictures with QPainter, each call building a new pixmap. The shapes are
 * painted from back to front, so the order of the drawing calls decides what covers what. The
 * close button takes its colours and shift from a small table by state, and the logo leaves its
 * blades to a helper that uses the pen the caller has set.
 */
#include "shell/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "common/colors.h"

namespace ivel {

namespace {

constexpr int kCloseButtonSize = 21;
constexpr int kLogoWidth = 200;
constexpr int kLogoHeight = 232;
constexpr int kOkSize = 32;

// A new pixmap has undefined contents, so it must be filled before anything is painted on it.
QPixmap TransparentPixmap(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

struct CloseButtonLook {
    QColor square;
    QColor cross;
    int offset;  // a pressed button sinks by one pixel
};

CloseButtonLook LookOf(TCloseButtonState state) {
    const QColor olive(128, 128, 0);
    switch (state) {
        case TCloseButtonState::Normal: return {olive, QColor(236, 236, 220), 0};
        // lighter(115) raises the olive's brightness from 128 to about 147, and darker(125) below
        // lowers it to about 102.
        case TCloseButtonState::MouseOver: return {olive.lighter(115), QColor(255, 236, 0), 0};
        case TCloseButtonState::Pressed: return {olive.darker(125), QColor(255, 220, 0), 1};
    }
    // Reached only by a value outside the three enumerators.
    return {olive, Qt::white, 0};
}

// Each blade runs from a corner of the opening along the tangent until it meets the barrel.
void PaintApertureBlades(QPainter& painter, QPointF centre, double outer, double inner) {
    constexpr int kBlades = 7;
    QPainterPath barrel;
    barrel.addEllipse(centre, outer, outer);
    painter.save();
    // The blades are drawn too long on purpose; the clip gives them their round outer edge.
    painter.setClipPath(barrel);
    QPointF corners[kBlades];
    QPointF rimPoints[kBlades];
    for (int blade = 0; blade < kBlades; ++blade) {
        const double angle = blade * 2.0 * M_PI / kBlades;
        const QPointF corner(inner * qCos(angle), inner * qSin(angle));
        const QPointF direction(qCos(angle + M_PI / 2), qSin(angle + M_PI / 2));
        // The corner lies on a radius and the direction is its tangent, so this product is zero
        // but for rounding.
        const double along = corner.x() * direction.x() + corner.y() * direction.y();
        // Solves for the distance at which the tangent meets the outer circle, which needs outer
        // to be at least inner. With 68 and 28 that is about 62. The extra 8 is there because
        // neighbouring rim points are joined by a straight line: ending on the circle, its middle
        // would lie only about 61 from the centre, but with the 8 it lies at about 67.9.
        const double reach = -along + qSqrt(along * along - inner * inner + outer * outer) + 8;
        corners[blade] = centre + corner;
        rimPoints[blade] = centre + corner + direction * reach;
    }
    for (int blade = 0; blade < kBlades; ++blade) {
        // The last blade closes the ring by sharing its edge with blade 0. Seven is odd, so these
        // two get the same shade and only the outline parts them.
        const int next = (blade + 1) % kBlades;
        QPainterPath path;
        path.moveTo(corners[blade]);
        path.lineTo(rimPoints[blade]);
        path.lineTo(rimPoints[next]);
        path.lineTo(corners[next]);
        path.closeSubpath();
        painter.setBrush(blade % 2 ? QColor(52, 50, 8) : QColor(78, 76, 12));
        painter.drawPath(path);
    }
    painter.restore();
}

}  // namespace

QPixmap CloseButtonPicture(TCloseButtonState state) {
    const CloseButtonLook look = LookOf(state);
    QPixmap pixmap = TransparentPixmap(kCloseButtonSize, kCloseButtonSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half-pixel edges put the one-pixel outline on whole pixels. When pressed, the square ends at
    // 20.5 and its outline at 21, just inside the pixmap.
    const QRectF square = QRectF(1.5, 1.5, 18, 18).translated(look.offset, look.offset);
    painter.setPen(QPen(look.square.darker(150), 1));
    painter.setBrush(look.square);
    painter.drawRoundedRect(square, 4, 4);
    painter.setPen(QPen(look.cross, 2.4, Qt::SolidLine, Qt::RoundCap));
    // Leaves a 7 x 7 area in the middle of the 18 x 18 square.
    const QRectF cross = square.adjusted(5.5, 5.5, -5.5, -5.5);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    return pixmap;
}

QPixmap LogoPicture() {
    QPixmap pixmap(kLogoWidth, kLogoHeight);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = ColorFromBGR(kAccentColor);
    const QPointF centre(kLogoWidth / 2.0, kLogoHeight / 2.0);

    QRadialGradient barrel(centre, 84);
    barrel.setColorAt(0.0, accent.darker(300));
    barrel.setColorAt(0.8, accent.darker(160));
    barrel.setColorAt(1.0, accent);
    painter.setPen(QPen(accent, 3));
    painter.setBrush(barrel);
    painter.drawEllipse(centre, 84, 84);
    painter.setPen(QPen(accent.darker(130), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 70, 70);

    painter.setPen(QPen(Qt::black, 1.5));
    // The opening's corners are 28 from the centre but the middles of its sides only about 25.2,
    // so the glass of radius 25 drawn next just fits inside.
    PaintApertureBlades(painter, centre, 68, 28);

    // The gradient's centre is moved up and to the left, so the light seems to fall from there.
    QRadialGradient glass(centre + QPointF(-8, -8), 30);
    glass.setColorAt(0.0, QColor(120, 150, 160));
    glass.setColorAt(1.0, QColor(8, 16, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawEllipse(centre, 25, 25);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(centre + QPointF(-10, -10), 6, 4);
    return pixmap;
}

QPixmap OkPicture() {
    QPixmap pixmap = TransparentPixmap(kOkSize, kOkSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(5, 17);
    tick.lineTo(13, 25);
    tick.lineTo(27, 7);
    // The same path is stroked twice: the 4 wide stroke on top leaves 1.5 of this darker one
    // showing on either side as an outline.
    painter.setPen(QPen(QColor(20, 90, 20), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(60, 180, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return pixmap;
}

}  // namespace ivel

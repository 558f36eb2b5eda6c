#pragma once
// The forms were laid out for one narrow face; where a wider one stands in, a fixed-width
// caption is made just small enough to fit rather than run into its neighbour or be cut.
#include <QFontMetrics>
#include <QLabel>

namespace ivel {

inline void FitLabelTextToWidth(QLabel* label, int width) {
    constexpr int kSmallestPixelSize = 8;
    QFont font = label->font();
    while (font.pixelSize() > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(label->text()) > width)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

}  // namespace ivel

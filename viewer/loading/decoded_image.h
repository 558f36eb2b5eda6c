#pragma once
// What every decoder of the window makes: a QImage, refused before decoding when it would be
// larger than kMaxDecodedPixels, filled from the rows a codec gives.
#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#include <new>

namespace ivel {

// 1 GB of pixels at three bytes each.
inline constexpr qint64 kMaxDecodedPixels = 1LL << 28;

// The size a picture of size has once scaled down, its aspect kept, to the smallest that still
// covers box; its own size when it does not exceed box on both sides, or box is null. The
// decoders make their pictures at this size where they can, and scale to it where not.
inline QSize CoveringSize(const QSize& size, const QSize& box) {
    if (box.width() <= 0 || box.height() <= 0 || size.width() <= box.width() || size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatioByExpanding);
}

// A copy of height rows of width pixels in format, each row stride bytes after the one before.
// Throws std::bad_alloc when the image cannot be made.
inline QImage ImageFromRows(const uint8_t* rows, int width, int height, qsizetype stride, QImage::Format format) {
    QImage image(width, height, format);
    if (image.isNull()) throw std::bad_alloc();
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(image.depth() / 8);
    for (int row = 0; row < height; ++row) std::memcpy(image.scanLine(row), rows + row * stride, rowBytes);
    return image;
}

}  // namespace ivel

#pragma once
// What the pictures of one chosen file may take in memory. The file keeps at most two decoded
// pictures, the thumbnail box's at the box's size and the full view's at the screen's
// (TFilePictures); while one of them is made, its decoder holds the stored picture in buffers
// of its own, whose size follows from the stored size and the coding. A decode whose buffers
// would pass kDecodeMemoryBudget is refused before it starts, and the box says why.
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace ivel {

inline constexpr qint64 kDecodeMemoryBudget = qint64{1} << 30;

// What libheif holds at its peak for a stored picture of pixels: the coded planes (three of
// two bytes a sample for more than 8 bits) and, for a picture it turns into colours itself,
// the interleaved picture made from them.
qint64 HeifDecodeBytes(qint64 pixels, bool deepSamples);
// What libjxl holds: its frame of three 32-bit sample planes, and a picture it fills whole.
qint64 JxlDecodeBytes(qint64 pixels);
// What a Qt image reader makes, for the pixels of the picture it makes: 32-bit pixels.
qint64 QtDecodeBytes(qint64 pixels);

// Throws TCannotShow (TooLarge) naming fileName when bytes pass kDecodeMemoryBudget.
void CheckDecodeBudget(const QString& fileName, qint64 bytes);

}  // namespace ivel

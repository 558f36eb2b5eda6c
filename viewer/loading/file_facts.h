#pragma once
// The texts the file list shows about a file: which names it lists, and the size, megapixel
// and time texts of the active file.
#include <QDateTime>
#include <QString>
#include <array>

namespace ivel {

// The extensions of the photos the window lists by their names, with the dot, in lower case.
// ".hif" is what Canon and Sony cameras name their HEIF files.
inline constexpr std::array<const char*, 23> kPictureExtensions = {
    ".jpg", ".jpeg", ".jpe", ".bmp", ".tif", ".tiff", ".heic", ".heif", ".hif", ".avif", ".png", ".webp",
    ".jxl", ".cr3",  ".cr2", ".nef", ".dng", ".arw",  ".orf",  ".rw2",  ".pef", ".srw",  ".raf",
};

// True for the extensions of kPictureExtensions in any letter case.
bool IsImageFile(const QString& fileName);

// The size in KB, rounded to the nearest integer (a half to the even one), without grouping.
QString FileSizeText(qint64 bytes);

// Megapixels with the locale's thousands separators and two decimals.
QString MegapixelText(int width, int height);

// The last-write time as the file list shows it: two-second resolution, short date and long
// time, the time left out at exactly midnight.
QString FileTimeText(const QDateTime& lastWrite);

}  // namespace ivel

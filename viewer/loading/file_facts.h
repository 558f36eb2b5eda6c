#pragma once
// The texts the file list shows about a file: which names it lists, and the size, megapixel
// and time texts of the active file.
#include <QDateTime>
#include <QString>

namespace ivel {

// True for the extensions ".JPG", ".JPE", ".JPEG" and ".BMP" in any letter case.
bool IsImageFile(const QString& fileName);

// The size in KB, rounded to the nearest integer (a half to the even one), without grouping.
QString FileSizeText(qint64 bytes);

// Megapixels with the locale's thousands separators and two decimals.
QString MegapixelText(int width, int height);

// The last-write time as the file list shows it: two-second resolution, short date and long
// time, the time left out at exactly midnight.
QString FileTimeText(const QDateTime& lastWrite);

}  // namespace ivel

#pragma once
// The orders the file list can be sorted in: by name as people read numbers ("IMG_9" before
// "IMG_10") in the user's language, by the date the photo was taken, or by kind (extension).
#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace ivel {

enum class TFileOrder { Name, DateTaken, Kind };

// The collator for file names: the user's locale, or English where the locale is the plain C
// one, whose collation would order by code points and ignore numbers.
QCollator FileNameCollator();

// Negative, zero or positive as a sorts before, with or after b: runs of digits by their value,
// the rest by the collator, without regard to letter case.
int CompareNaturally(const QString& a, const QString& b, const QCollator& collator);

// Sorts full paths by their file names' display texts, stably.
void SortByName(QStringList& paths);

// By the date taken (earliest first; paths without one after those with one, by name), the
// dates as "YYYY:MM:DD HH:MM:SS" texts.
void SortByDateTaken(QStringList& paths, const QHash<QString, QString>& dateTaken);

// By extension, then by name.
void SortByKind(QStringList& paths);

// The date a photo was taken as its metadata give it (the original date, else the date of the
// file's EXIF data); empty when it has none. Reads the file: not for the window's thread.
QString DateTakenOf(const QString& path);

}  // namespace ivel

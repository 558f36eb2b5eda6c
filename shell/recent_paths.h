#pragma once
// The files and folders opened last, for File ▸ "Open Recent": kept in the settings file in a
// section of their own, each path as a file URL so that every byte of its name survives the
// text file.
#include <QString>
#include <QStringList>

namespace ivel {

inline constexpr qsizetype kRecentCount = 10;
inline constexpr char kRecentSection[] = "Recent";

// The list after opening paths: those at the front in the order given, each path once, the
// older entries after them, at most kRecentCount in all.
QStringList WithOpened(const QStringList& recent, const QStringList& opened);

// Keys "File1" to "File10"; missing, empty and unreadable entries are skipped.
QStringList ReadRecentPaths(const QString& fileName);
// Writes the keys whose value changes, so that a file without recent paths gets no section
// and one that had some gets its unused keys emptied; throws EIniFileError (shell/ini_file.h) when the
// file cannot be written.
void WriteRecentPaths(const QString& fileName, const QStringList& paths);

}  // namespace ivel

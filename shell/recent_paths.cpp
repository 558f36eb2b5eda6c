/*
 * Keeps the list of recent paths free of duplicates and moves it to and from numbered keys of an
 * INI file. Paths are turned into URLs on writing and back on reading.
 */
#include "shell/recent_paths.h"

#include <QUrl>

#include "shell/ini_file.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

const QString kSection = QString::fromLatin1(kRecentSection);

QString Key(qsizetype index) { return QStringLiteral("File%1").arg(index + 1); }

QString UrlText(const QString& path) {
    return QStringLiteral("file://") + QString::fromLatin1(PathBytes(path).toPercentEncoding("/"));
}

}  // namespace

QStringList WithOpened(const QStringList& recent, const QStringList& opened) {
    QStringList paths;
    // The opened paths go first, so reopening B in the list A, B gives B, A.
    for (const QStringList* list : {&opened, &recent})
        for (const QString& path : *list)
            if (paths.size() < kRecentCount && !paths.contains(path)) paths.append(path);
    return paths;
}

QStringList ReadRecentPaths(const QString& fileName) {
    const TIniFile ini(fileName);
    QStringList paths;
    for (qsizetype index = 0; index < kRecentCount; ++index) {
        const QString path = PathFromUrl(QUrl(ini.ReadString(kSection, Key(index), QString())));
        // Skipped entries leave no gap, so later ones move up.
        if (!path.isEmpty() && !paths.contains(path)) paths.append(path);
    }
    return paths;
}

void WriteRecentPaths(const QString& fileName, const QStringList& paths) {
    TIniFile ini(fileName);
    for (qsizetype index = 0; index < kRecentCount; ++index) {
        const QString value = index < paths.size() ? UrlText(paths[index]) : QString();
        if (ini.ReadString(kSection, Key(index), QString()) != value) ini.WriteString(kSection, Key(index), value);
    }
}

}  // namespace ivel

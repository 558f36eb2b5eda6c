/*
 * Sorts dropped paths into photos and other files, and builds the photo dialog's filter and the
 * text about files left out. Paths are handled in the order given: a folder stands for the regular
 * files directly inside it, and those pass the same photo test as files dropped singly. A folder
 * that cannot be listed adds a problem text and the remaining paths are still handled.
 */
#include "viewer/dropped_folders.h"

#include <QCoreApplication>

#include <filesystem>
#include <string>
#include <system_error>

#include "viewer/loading/file_facts.h"
#include "viewer/loading/file_source.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

// Names beyond these are counted, not named: the message stays one line.
constexpr qsizetype kNamedLeftOut = 5;

// FileKindOfFile is asked only when IsImageFile says no.
bool IsPhoto(const QString& path) { return IsImageFile(path) || FileKindOfFile(path) != TFileKind::Unknown; }

void SortOut(const QString& path, TDroppedFiles& dropped) {
    if (IsPhoto(path))
        dropped.Files.append(path);
    else
        dropped.NotPhotos.append(path);
}

// The regular files (or links to them) directly inside folder; false with the reason when
// the folder cannot be listed.
bool ListFiles(const QString& folder, TDroppedFiles& dropped, QString& reason) {
    std::error_code error;
    const std::filesystem::path path(PathBytes(folder).toStdString());
    std::filesystem::directory_iterator entry(path, error);
    // Opening and advancing report through error instead of throwing. Files sorted before a
    // failure midway stay in dropped, so one folder can yield both photos and a problem.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be read is skipped like a subfolder, without ending the
        // listing.
        if (!entry->is_regular_file(typeError)) continue;
        SortOut(PathFromBytes(QByteArray::fromStdString(entry->path().string())), dropped);
    }
    if (!error) return true;
    reason = QString::fromLocal8Bit(error.message());
    return false;
}

}  // namespace

TDroppedFiles SortOutDroppedPaths(const QStringList& paths) {
    TDroppedFiles dropped;
    for (const QString& path : paths) {
        if (!IsFolderPath(path)) {
            SortOut(path, dropped);
            continue;
        }
        QString reason;
        if (!ListFiles(path, dropped, reason))
            dropped.Problems.append(
                QCoreApplication::translate("DroppedFiles", "The files of the folder \"%1\" cannot be listed: %2.")
                    .arg(DisplayPath(path), reason));
    }
    return dropped;
}

QString PhotoDialogFilter() {
    QStringList patterns;
    // Each pattern is listed as it stands and in capitals, for dialogs that match
    // case-sensitively.
    for (const char* extension : kPictureExtensions) {
        const QString pattern = QLatin1Char('*') + QString::fromLatin1(extension);
        patterns << pattern << pattern.toUpper();
    }
    return QStringLiteral("Photos (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
}

QString NotAddedMessage(const QStringList& notPhotos) {
    const qsizetype count = notPhotos.size();
    if (count == 0) return QString();
    QStringList names;
    for (qsizetype i = 0; i < count && i < kNamedLeftOut; ++i) names.append(DisplayFileName(notPhotos[i]));
    QString named = names.join(QStringLiteral(", "));
    // Seven files give five names and " and 2 more"; exactly five give no suffix.
    if (count > kNamedLeftOut)
        named += QCoreApplication::translate("DroppedFiles", " and %1 more").arg(count - kNamedLeftOut);
    if (count == 1)
        return QCoreApplication::translate("DroppedFiles", "1 file not added: %1 is not a photo this program reads.")
            .arg(named);
    // The names are filled in last, so a "%1" within a file name is not replaced by the count.
    return QCoreApplication::translate("DroppedFiles", "%1 files not added: %2 are not photos this program reads.")
        .arg(count)
        .arg(named);
}

}  // namespace ivel

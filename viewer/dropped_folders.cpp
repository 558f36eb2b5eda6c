#include "viewer/dropped_folders.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace ivel {

namespace {

// The regular files (or links to them) directly inside folder; false with the reason when
// the folder cannot be listed.
bool ListFiles(const QString& folder, QStringList& files, QString& reason) {
    std::error_code error;
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::filesystem::directory_iterator entry(path, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code typeError;
        if (!entry->is_regular_file(typeError)) continue;
        files.append(QFile::decodeName(QByteArray::fromStdString(entry->path().string())));
    }
    if (!error) return true;
    reason = QString::fromLocal8Bit(error.message());
    return false;
}

}  // namespace

TDroppedFiles ReplaceFoldersByTheirFiles(const QStringList& paths) {
    TDroppedFiles dropped;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            dropped.Files.append(path);
            continue;
        }
        QString reason;
        if (!ListFiles(path, dropped.Files, reason))
            dropped.Problems.append(
                QStringLiteral("The files of the folder \"%1\" cannot be listed.\n%2").arg(path, reason));
    }
    return dropped;
}

}  // namespace ivel

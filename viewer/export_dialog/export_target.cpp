/*
 * The checks run from the path's text to the file's contents, and the first that applies gives the
 * reason. Listed files are compared by resolved path, so a symbolic link and the file it leads to
 * count as one.
 */
#include "viewer/export_dialog/export_target.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "reader/file_kind.h"
#include "viewer/loading/file_facts.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

// The dialog's context is named by hand, since free functions have no tr() of their own.
QString Tr(const char* text) { return QCoreApplication::translate("TExportDialog", text); }

// The path with every link followed, as the system resolves it; empty when it does not exist.
std::string ResolvedPath(const QByteArray& path) {
    // Given a null buffer, realpath allocates the result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.constData(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

bool StartsAsPicture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(kFileKindHeadBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short file yields fewer bytes than asked for; the zero padding is cut off before the test.
    head.resize(static_cast<size_t>(file.gcount()));
    return FileKindOf(head) != TFileKind::Unknown;
}

bool IsListed(const std::string& resolved, const QStringList& listedPaths) {
    // A listed file that is gone resolves to an empty string and cannot match, as the caller
    // passes a non-empty path.
    for (const QString& listed : listedPaths)
        if (ResolvedPath(PathBytes(listed)) == resolved) return true;
    return false;
}

}  // namespace

QString RefusalToWrite(const QString& target, const QStringList& listedPaths) {
    if (target.isEmpty() || QFileInfo(target).isRelative()) return Tr("Choose the file to export to.");
    const QFileInfo info(target);
    if (info.isDir()) return Tr("That is a folder: choose a file to export to.");
    if (IsImageFile(info.fileName())) return Tr("That is a picture's name: an export is never written as a picture.");
    const std::string resolved = ResolvedPath(QFile::encodeName(target));
    if (resolved.empty()) return {};  // a new file
    // A link "notes.txt" leading to "photo.jpg" passes the name test above and is caught here.
    const QString resolvedName = QFileInfo(QFile::decodeName(QByteArray::fromStdString(resolved))).fileName();
    if (IsImageFile(resolvedName) || IsListed(resolved, listedPaths) || StartsAsPicture(resolved))
        return Tr("That file is a picture: an export is never written over a picture.");
    return {};
}

}  // namespace ivel

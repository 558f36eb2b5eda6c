/*
 * Carries Unix file paths, which are plain bytes, through QString. PathFromBytes decodes valid
 * UTF-8 and keeps each other byte as a lone low surrogate, and PathBytes turns those back into
 * bytes for system calls. The display functions start from PathBytes too, but their results are
 * for showing, not for opening files.
 */
#include "viewer/text/path_bytes.h"

#include <QDir>
#include <QUrl>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "viewer/core/display_text.h"
#include "viewer/text/display_qstring.h"

namespace ivel {

namespace {

// A byte is escaped by adding it to this base: 0xE9 becomes 0xDCE9.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

bool IsEscape(const QString& path, qsizetype at) {
    const char16_t unit = path[at].unicode();
    // After a high surrogate the unit is half of an ordinary character, as in U+1F480 (0xD83D
    // 0xDC80), and no escape.
    return unit >= kFirstEscape && unit <= kLastEscape && (at == 0 || !path[at - 1].isHighSurrogate());
}

QString CurrentFolder() {
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the buffer was too small, so it is doubled; other errors leave the answer
        // to Qt.
        if (errno != ERANGE) return QDir::currentPath();
        buffer.resize(buffer.size() * 2);
    }
    return PathFromBytes(QByteArray(buffer.data()));
}

}  // namespace

QString PathFromBytes(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto length = static_cast<qsizetype>(Utf8SequenceLength(view, static_cast<size_t>(at)));
        if (length > 0) {
            at += length;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
        path += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        // The next run starts behind the escaped byte.
        runStart = ++at;
    }
    path += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
    return path;
}

QByteArray PathBytes(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!IsEscape(path, at)) continue;
        // Runs between escapes are encoded separately, since toUtf8 would replace a lone
        // surrogate.
        bytes += QStringView(path).mid(runStart, at - runStart).toUtf8();
        bytes += static_cast<char>(path[at].unicode() - kEscapeBase);
        runStart = at + 1;
    }
    bytes += QStringView(path).mid(runStart).toUtf8();
    return bytes;
}

QString PathFromUrl(const QUrl& url) {
    if (!url.isLocalFile()) return QString();
    // Decoding the percent signs to bytes first keeps a name with %E9 intact.
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    return QDir::cleanPath(PathFromBytes(QByteArray::fromPercentEncoding(encoded)));
}

QString AbsolutePath(const QString& path) {
    if (path.startsWith(QLatin1Char('/'))) return QDir::cleanPath(path);
    return QDir::cleanPath(CurrentFolder() + QLatin1Char('/') + path);
}

bool IsFolderPath(const QString& path) {
    struct stat facts {};
    // stat follows links, so a link to a folder counts; a failed call gives false.
    return ::stat(PathBytes(path).constData(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

QString PathFileName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString DisplayPath(const QString& path) {
    QStringList names = path.split(QLatin1Char('/'));
    // Each name is decoded by itself, so one in Windows-1252 does not affect its UTF-8 neighbours.
    for (QString& name : names) {
        const QByteArray bytes = PathBytes(name);
        name = DisplayText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    return names.join(QLatin1Char('/'));
}

QString DisplayFileName(const QString& path) { return DisplayPath(PathFileName(path)); }

}  // namespace ivel

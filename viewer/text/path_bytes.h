#pragma once
// File names as the system gives them: bytes, most of them UTF-8, some not (names from older
// systems are often Latin-1). A path travels through the window as a QString that keeps every
// byte: valid UTF-8 is read as such, and each byte that is not part of a valid sequence is held
// as a lone surrogate U+DC80..U+DCFF, which valid UTF-8 can never produce. PathBytes gives the
// bytes back exactly. Such a path must reach the system through PathBytes only, never through
// QFile::encodeName or QFileInfo, which would replace those bytes.
#include <QByteArray>
#include <QString>

class QUrl;

namespace ivel {

QString PathFromBytes(const QByteArray& bytes);
QByteArray PathBytes(const QString& path);

// The local path of a file URL, its percent-encoded bytes decoded to bytes; empty for a URL
// that is not a local file.
QString PathFromUrl(const QUrl& url);

// A path made absolute from the current folder (itself read as bytes) and cleaned of "." and
// ".." steps and doubled slashes.
QString AbsolutePath(const QString& path);

// True for a folder, or a link to one.
bool IsFolderPath(const QString& path);

// The part after the last slash.
QString PathFileName(const QString& path);

// A path as the window shows it: each name between the slashes by the display rules of the
// other texts (valid UTF-8 as such, else Windows-1252), so that a Latin-1 name in a UTF-8
// folder reads right.
QString DisplayPath(const QString& path);
QString DisplayFileName(const QString& path);

}  // namespace ivel

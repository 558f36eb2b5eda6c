#pragma once
// A listed file opened for reading. Only a regular file (after following links) is opened,
// and never in a way that waits: a FIFO, socket, device or folder is refused before it is
// opened and checked again on what was opened. Reads go by position in pieces, so nothing
// ever holds the whole file, and a file cut short under the window reads as ended.
#include <QDateTime>
#include <QString>
#include <istream>
#include <memory>
#include <sys/stat.h>

#include "reader/file_kind.h"
#include "viewer/core/descriptor_buffer.h"

namespace ivel {

class TFileSource {
public:
    // Throws TCannotShow naming the file.
    explicit TFileSource(const QString& path);
    ~TFileSource();
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    const QString& Path() const { return path_; }
    qint64 Size() const { return static_cast<qint64>(facts_.st_size); }
    QDateTime LastWrite() const;

    // Up to count bytes from offset; fewer at the end of the file. Throws TCannotShow when
    // the system cannot read.
    qint64 ReadAt(qint64 offset, char* buffer, qint64 count) const;

    // The file's bytes from the start, for the metadata reader: it reads the file opened
    // here, so whatever takes the name's place meanwhile is never read.
    std::istream& Stream() { return *stream_; }

private:
    QString path_;
    int fd_ = -1;
    struct stat facts_ {};
    std::unique_ptr<DescriptorBuffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

// What a file is by its first bytes, read the same careful way; Unknown when it cannot be read.
TFileKind FileKindOfFile(const QString& path);

}  // namespace ivel

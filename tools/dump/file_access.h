#pragma once
// Opening a file named on the command line, once: whether it can be read at all, and a stream
// over it that reads only as far as the reader asks.
#include <istream>
#include <string>

#include "viewer/core/descriptor_buffer.h"

namespace ivel::dump {

// One object serves file after file, so that its stream is set up once, not for each file.
class OpenedFile {
public:
    OpenedFile();
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    // Opens path for reading, in place of the file opened before; never blocks, not even on
    // a named pipe.
    void Open(const std::string& path);
    void Close();

    // Empty when path names a regular file that could be opened for reading; otherwise the
    // reason ("No such file or directory", "Permission denied", "Is a directory", "Not a
    // regular file").
    const std::string& Problem() const { return problem_; }

    // The file's bytes from the start; only when Problem() is empty after Open.
    std::istream& Stream() { return stream_; }

private:
    int descriptor_ = -1;
    std::string problem_;
    DescriptorBuffer buffer_;
    std::istream stream_;
};

}  // namespace ivel::dump

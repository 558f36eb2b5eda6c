#pragma once
// Opening a file named on the command line, once: whether it can be read at all, and a stream
// over it that reads only as far as the reader asks.
#include <istream>
#include <string>

#include "viewer/core/descriptor_buffer.h"

namespace ivel::dump {

class OpenedFile {
public:
    // Opens path for reading; never blocks, not even on a named pipe.
    explicit OpenedFile(const std::string& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    // Empty when path names a regular file that could be opened for reading; otherwise the
    // reason ("No such file or directory", "Permission denied", "Is a directory", "Not a
    // regular file").
    const std::string& Problem() const { return problem_; }

    // The file's bytes from the start; only when Problem() is empty.
    std::istream& Stream() { return stream_; }

private:
    int descriptor_ = -1;
    std::string problem_;
    DescriptorBuffer buffer_;
    std::istream stream_;
};

}  // namespace ivel::dump

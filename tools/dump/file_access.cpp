/*
 * Opens one file at a time, judges it through its descriptor and points one reused stream at it.
 */
#include "tools/dump/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ivel::dump {

namespace {

std::string ProblemOf(int descriptor) {
    if (descriptor < 0) return std::strerror(errno);
    struct stat facts {};
    if (::fstat(descriptor, &facts) != 0) return std::strerror(errno);
    if (S_ISDIR(facts.st_mode)) return std::strerror(EISDIR);
    // The reader reads regular files only: a device, pipe or socket is never read.
    if (!S_ISREG(facts.st_mode)) return "Not a regular file";
    return {};
}

}  // namespace

OpenedFile::OpenedFile() : buffer_(-1), stream_(&buffer_) {}

OpenedFile::~OpenedFile() { Close(); }

void OpenedFile::Open(const std::string& path) {
    Close();
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Must directly follow open, whose errno it reads on failure.
    problem_ = ProblemOf(descriptor_);
    buffer_.Reset(descriptor_);
    // End-of-file or failure bits left by the last file would block reads of this one.
    stream_.clear();
}

void OpenedFile::Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    // Keeps a repeated Close from closing a number since reused.
    descriptor_ = -1;
    buffer_.Reset(-1);
}

}  // namespace ivel::dump

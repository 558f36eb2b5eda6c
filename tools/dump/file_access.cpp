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

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t got = 0;
    do {
        got = ::read(descriptor_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return traits_type::eof();  // a read error ends the data like its end
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

OpenedFile::OpenedFile(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)),
      problem_(ProblemOf(descriptor_)),
      buffer_(descriptor_),
      stream_(&buffer_) {}

OpenedFile::~OpenedFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace ivel::dump

#include "tools/dump/file_access.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ivel::dump {

std::string OpenProblem(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return std::strerror(errno);
    struct stat facts {};
    std::string problem;
    if (::fstat(descriptor, &facts) != 0) {
        problem = std::strerror(errno);
    } else if (S_ISDIR(facts.st_mode)) {
        problem = std::strerror(EISDIR);
    } else if (!S_ISREG(facts.st_mode)) {
        // The reader reads regular files only: a device, pipe or socket is never opened.
        problem = "Not a regular file";
    }
    ::close(descriptor);
    return problem;
}

}  // namespace ivel::dump

#pragma once
// Whether a file named on the command line can be opened for reading at all.
#include <string>

namespace ivel::dump {

// Empty when path names a regular file that can be opened for reading; otherwise the reason
// ("No such file or directory", "Permission denied", "Is a directory", "Not a regular file").
// Opening never blocks, not even on a named pipe.
std::string OpenProblem(const std::string& path);

}  // namespace ivel::dump

#pragma once
// Whether a file named on the command line can be opened for reading at all.
#include <string>

namespace ivel::dump {

// Empty when path names a file that can be opened for reading; otherwise the reason
// ("No such file or directory", "Permission denied", "Is a directory", ...).
std::string OpenProblem(const std::string& path);

}  // namespace ivel::dump

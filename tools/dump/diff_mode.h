#pragma once
// ivel-dump --diff FIRST SECOND: the lines of every list that differ between two files.
#include <string>

namespace ivel::dump {

inline constexpr int kExitSame = 0;
inline constexpr int kExitDiffer = 1;
inline constexpr int kExitTrouble = 2;

// Prints the differences (viewer/export/diff_writer.h) and returns the exit status, as diff
// does: kExitSame, kExitDiffer, or kExitTrouble when a file cannot be opened.
int RunDiff(const std::string& firstPath, const std::string& secondPath, bool json);

}  // namespace ivel::dump

#pragma once
// How many threads a batch of files is read on when the user does not say.
#include <algorithm>
#include <cstddef>

namespace ivel::dump {

// A thread costs about as much to start, and to give its own room to, as some thirty small
// files take to read: below this many files a thread it would get, it gains nothing.
inline constexpr size_t kFilesPerThread = 64;
// Past this many, threads no longer help: the opening and reading of the files, which the
// system does for one thread at a time in part, and the printing in order on one thread set
// the pace, while each thread still costs its memory.
inline constexpr size_t kMostUsefulThreads = 8;

// One thread per kFilesPerThread files, at most one per processor the process may use and at
// most kMostUsefulThreads; at least 1.
constexpr size_t DefaultThreadCount(size_t files, size_t processors) {
    const size_t forTheBatch = (files + kFilesPerThread - 1) / kFilesPerThread;
    return std::max<size_t>(1, std::min({forTheBatch, processors, kMostUsefulThreads}));
}

}  // namespace ivel::dump

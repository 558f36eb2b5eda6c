/*
 * Checks the thread count chosen for a batch of files.
 */
#include "tools/dump/thread_count.h"

#include <gtest/gtest.h>

namespace ivel::dump {
namespace {

TEST(DefaultThreadCount, GrowsWithTheBatchUpToTheProcessorsAndTheUsefulMost) {
    struct Case {
        size_t files;
        size_t processors;
        size_t threads;
    };
    // One thread serves up to 64 files, so 65 need two and 300 need five, within both limits. No
    // files or no processors still give one.
    for (const Case& c :
         {Case{0, 15, 1}, Case{1, 15, 1}, Case{64, 15, 1}, Case{65, 15, 2}, Case{300, 15, 5}, Case{300, 2, 2},
          Case{100000, 15, kMostUsefulThreads}, Case{100000, 1, 1}, Case{100000, 0, 1}}) {
        EXPECT_EQ(DefaultThreadCount(c.files, c.processors), c.threads) << c.files << " files, " << c.processors;
    }
}

}  // namespace
}  // namespace ivel::dump

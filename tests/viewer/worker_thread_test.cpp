#include "tools/dump/worker_thread.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <sched.h>

namespace ivel::dump {
namespace {

cpu_set_t CallersProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
    return set;
}

// Runs a worker and returns the processors it was allowed while it worked.
cpu_set_t ProcessorsOfAWorker() {
    cpu_set_t seen;
    CPU_ZERO(&seen);
    WorkerThread worker([&seen] { ::sched_getaffinity(0, sizeof seen, &seen); });
    return seen;
}

// Runs body while the calling thread may use only the processor it is on, then lets it use
// all of them again; returns the one processor's set.
template <typename Body>
cpu_set_t WhileOnOneProcessor(Body body) {
    const cpu_set_t all = CallersProcessors();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(::sched_getcpu(), &one);
    EXPECT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    body();
    ::sched_setaffinity(0, sizeof all, &all);
    return one;
}

TEST(WorkerThread, RunsTheWorkOnceAndIsWaitedForWhenItGoes) {
    std::atomic<int> runs = 0;
    {
        WorkerThread worker([&runs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++runs;
        });
    }
    EXPECT_EQ(runs.load(), 1);
}

// It starts away from its maker's processor, but is left free to run on any of the
// process's, as a thread made any other way would be.
TEST(WorkerThread, IsLeftFreeToRunOnEveryProcessorItsMakerMay) {
    const cpu_set_t callers = CallersProcessors();
    const cpu_set_t workers = ProcessorsOfAWorker();
    EXPECT_TRUE(CPU_EQUAL(&callers, &workers));
}

TEST(WorkerThread, StartsWhenItsMakerMayUseOneProcessorOnly) {
    cpu_set_t workers;
    const cpu_set_t one = WhileOnOneProcessor([&workers] { workers = ProcessorsOfAWorker(); });
    EXPECT_TRUE(CPU_EQUAL(&one, &workers));
}

// A batch started on fewer processors than the machine has runs no more threads than it may use.
TEST(UsableProcessorCount, CountsTheProcessorsTheProcessMayUse) {
    const cpu_set_t all = CallersProcessors();
    EXPECT_EQ(UsableProcessorCount(), static_cast<size_t>(CPU_COUNT(&all)));
    size_t confined = 0;
    WhileOnOneProcessor([&confined] { confined = UsableProcessorCount(); });
    EXPECT_EQ(confined, 1u);
}

}  // namespace
}  // namespace ivel::dump

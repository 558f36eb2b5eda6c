// How much faster N threads get through N times the work of one thread on this machine, for
// work that only computes: no memory beyond registers, no system calls, nothing shared. No
// program's speed-up from N threads can be expected to exceed it here. On a virtual machine
// whose processors share physical cores, or a host with other guests, it stays well below N.
//
// Usage: thread_ceiling [THREADS]   (default: one per processor)
// Prints the median speed-up of several rounds, each timing one thread and then THREADS.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr uint64_t kSteps = 50'000'000;

// Eight independent chains of additions and exclusive ors: the processor can keep several
// under way at once, as it does in busy real code, so that two threads sharing one core
// get in each other's way as they would there.
uint64_t Compute(uint64_t steps) {
    uint64_t a = 1;
    uint64_t b = 2;
    uint64_t c = 3;
    uint64_t d = 4;
    uint64_t e = 5;
    uint64_t f = 6;
    uint64_t g = 7;
    uint64_t h = 8;
    for (uint64_t i = 0; i < steps; ++i) {
        a += i, b ^= i, c += a, d ^= b, e += i, f ^= i, g += e, h ^= f;
        // Keeps the compiler from folding the loop away.
        asm volatile("" : "+r"(a), "+r"(b), "+r"(c), "+r"(d), "+r"(e), "+r"(f), "+r"(g), "+r"(h));
    }
    return a + b + c + d + e + f + g + h;
}

double SecondsFor(unsigned threads) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back([] { Compute(kSteps); });
    for (std::thread& thread : pool) thread.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    if (argc > 1) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
    std::vector<double> speedUps;
    for (int round = 0; round < kRounds; ++round) {
        const double one = SecondsFor(1);
        const double many = SecondsFor(threads);
        speedUps.push_back(threads * one / many);
    }
    std::sort(speedUps.begin(), speedUps.end());
    std::printf("%.2f\n", speedUps[speedUps.size() / 2]);
    return 0;
}

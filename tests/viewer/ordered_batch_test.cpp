#include "tools/dump/ordered_batch.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace ivel::dump {
namespace {

struct Worker {
    int items = 0;  // what this thread's own state saw
};

// Items take uneven times, so that later ones are often done before earlier ones. The result
// is set as a whole, as the result of an earlier item is handed in to be used again.
void Produce(Worker& worker, size_t i, std::string& result) {
    // A plain int with no lock, so two threads must not share a Worker.
    ++worker.items;
    // Items 3, 10, 17 and so on are slow, which lets their successors overtake them.
    if (i % 7 == 3) std::this_thread::sleep_for(std::chrono::microseconds(300));
    result = "item " + std::to_string(i);
}

// Windows of the default size, of fewer slots than threads and of one slot, the batch
// wrapping round them many times.
TEST(ProduceInOrder, HandsOnEveryResultInTheOrderOfTheItems) {
    for (const size_t window : {0, 1, 3}) {
        for (const size_t threads : {1, 2, 3, 8, 64}) {
            for (const size_t count : {0, 1, 5, 100}) {
                std::vector<std::string> seen;
                ProduceInOrder<Worker, std::string>(
                    count, threads, Produce,
                    [&](std::string& result) {
                        if (seen.size() % 10 == 9) std::this_thread::sleep_for(std::chrono::microseconds(200));
                        seen.push_back(result);
                    },
                    window);
                ASSERT_EQ(seen.size(), count) << threads << " threads, window " << window;
                for (size_t i = 0; i < count; ++i) EXPECT_EQ(seen[i], "item " + std::to_string(i)) << threads;
            }
        }
    }
}

TEST(ProduceInOrder, AnErrorComesOutWhereItsItemWouldHave) {
    for (const size_t threads : {1, 2, 4}) {
        std::vector<std::string> seen;
        const auto produce = [](Worker& worker, size_t i, std::string& result) {
            // Other threads may have finished item 41 or later by now, but exactly items 0 to 39
            // may reach the consumer.
            if (i == 40) throw std::runtime_error("item 40 failed");
            Produce(worker, i, result);
        };
        try {
            ProduceInOrder<Worker, std::string>(100, threads, produce,
                                                [&](std::string& result) { seen.push_back(result); });
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "item 40 failed");
        }
        EXPECT_EQ(seen.size(), 40u) << threads << " threads";
    }
}

TEST(ProduceInOrder, AnErrorWhileConsumingStopsTheThreads) {
    // The extra parentheses keep the macro from splitting its argument at the template's comma.
    EXPECT_THROW((ProduceInOrder<Worker, std::string>(1000, 4, Produce,
                                                      [](std::string& result) {
                                                          if (result == "item 10") throw std::logic_error("stop");
                                                      })),
                 std::logic_error);
}

}  // namespace
}  // namespace ivel::dump

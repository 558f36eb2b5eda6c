#pragma once
// Works through a batch of items on several threads and hands the results on in the order of
// the items, as if one thread had done them all.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ivel::dump {

// Calls produce(state, i) for every i below count, on `threads` threads each with a State of
// its own (one thread: on the calling thread, with no other thread started), and calls
// consume(result) on the calling thread for i = 0, 1, 2 ... in turn. The threads run at most
// a window of items ahead of the consumer, so a slow reader of the output holds them back
// instead of letting results pile up. An exception from produce is rethrown by this call in
// the order its item would have been consumed.
template <typename State, typename Result>
void ProduceInOrder(size_t count, size_t threads, const std::function<Result(State&, size_t)>& produce,
                    const std::function<void(Result&)>& consume) {
    threads = std::max<size_t>(1, std::min(threads, count));
    if (threads == 1) {
        State state;
        for (size_t i = 0; i < count; ++i) {
            Result result = produce(state, i);
            consume(result);
        }
        return;
    }

    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    const size_t window = threads * 8;
    std::vector<Slot> slots(count);
    std::mutex mutex;
    std::condition_variable done;
    std::condition_variable room;
    size_t next = 0;
    size_t consumed = 0;
    bool stopping = false;

    const auto work = [&] {
        State state;
        for (;;) {
            size_t item = 0;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] { return stopping || next >= count || next < consumed + window; });
                if (stopping || next >= count) return;
                item = next++;
            }
            Slot finished;
            try {
                finished.result.emplace(produce(state, item));
            } catch (...) {
                finished.error = std::current_exception();
            }
            finished.done = true;
            {
                std::lock_guard lock(mutex);
                slots[item] = std::move(finished);
            }
            done.notify_all();
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(work);
    const auto stop = [&] {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        room.notify_all();
        for (std::thread& thread : pool) thread.join();
    };

    try {
        for (size_t i = 0; i < count; ++i) {
            Slot slot;
            {
                std::unique_lock lock(mutex);
                done.wait(lock, [&] { return slots[i].done; });
                slot = std::move(slots[i]);
                slots[i] = Slot{};
                consumed = i + 1;
            }
            room.notify_all();
            if (slot.error) std::rethrow_exception(slot.error);
            consume(*slot.result);
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

}  // namespace ivel::dump

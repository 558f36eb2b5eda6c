#pragma once
// Works through a batch of items on several threads and hands the results on in the order of
// the items, as if one thread had done them all.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "tools/dump/worker_thread.h"

namespace ivel::dump {

// Calls produce(state, i, result) for every i below count, on `threads` threads each with a
// State of its own (one thread: on the calling thread, with no other thread started), and
// calls consume(result) on the calling thread for i = 0, 1, 2 ... in turn. The result handed
// to produce is one an earlier item left (or a new one), so that its room is used again:
// produce sets all of it. Results stay with their slots rather than being made by one thread
// and freed by another: memory freed by a thread other than the one that took it costs both
// threads a lock of the allocator's, about as much again as the work on a small file. The
// calling thread is one of the producers: while the next result is not there yet it produces
// one itself, so it only sleeps when another thread is still working on exactly that one.
// The threads run at most a window of items ahead of the consumer, so a slow reader of the
// output holds them back instead of letting results pile up. A thread is woken only when it
// waits for what just happened, not at every item: on a busy machine each wake-up costs more
// than a small file. An exception from produce is rethrown by this call in the order its
// item would have been consumed.
template <typename State, typename Result>
void ProduceInOrder(size_t count, size_t threads, const std::function<void(State&, size_t, Result&)>& produce,
                    const std::function<void(Result&)>& consume) {
    threads = std::max<size_t>(1, std::min(threads, count));
    if (threads == 1) {
        State state;
        Result result;
        for (size_t i = 0; i < count; ++i) {
            produce(state, i, result);
            consume(result);
        }
        return;
    }

    struct Slot {
        Result result;
        std::exception_ptr error;
        bool done = false;
    };
    // Results wait in a ring of one slot per item of the window: item i uses slot i % window,
    // which the item a window earlier has left by the time i may be claimed. From its claim
    // until it is marked done, a slot is its producer's alone; then the consumer's until it
    // has consumed it. A slot per item of the batch would be memory in proportion to the
    // batch, made and touched anew each run.
    const size_t window = threads * 8;
    std::vector<Slot> slots(window);
    const auto slotOf = [&slots, window](size_t item) -> Slot& { return slots[item % window]; };
    std::mutex mutex;
    std::condition_variable done;  // the consumer waits here for the item it needs
    std::condition_variable room;  // producers wait here for the window to move on
    size_t next = 0;
    size_t consumed = 0;  // also the item the consumer needs next
    bool stopping = false;
    bool consumerWaiting = false;
    size_t producersWaiting = 0;

    // Under the lock: takes the next item when the window allows one.
    const auto claim = [&](size_t& item) {
        if (stopping || next >= count || next >= consumed + window) return false;
        item = next++;
        return true;
    };
    const auto run = [&](State& state, size_t item) {
        Slot& slot = slotOf(item);
        try {
            produce(state, item, slot.result);
        } catch (...) {
            slot.error = std::current_exception();
        }
        bool wake = false;
        {
            std::lock_guard lock(mutex);
            slot.done = true;
            wake = consumerWaiting && item == consumed;
        }
        if (wake) done.notify_one();
    };
    const auto work = [&] {
        State state;
        for (;;) {
            size_t item = 0;
            {
                std::unique_lock lock(mutex);
                while (!claim(item)) {
                    if (stopping || next >= count) return;
                    ++producersWaiting;
                    room.wait(lock);
                    --producersWaiting;
                }
            }
            run(state, item);
        }
    };

    std::vector<std::unique_ptr<WorkerThread>> pool;
    const auto stop = [&] {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        room.notify_all();
        pool.clear();  // each waits for its thread to end
    };

    try {
        pool.reserve(threads - 1);
        for (size_t t = 1; t < threads; ++t) pool.push_back(std::make_unique<WorkerThread>(work));
        State state;
        for (size_t i = 0; i < count; ++i) {
            for (bool ready = false; !ready;) {
                size_t item = 0;
                bool claimed = false;
                {
                    std::unique_lock lock(mutex);
                    if (!slotOf(i).done) claimed = claim(item);
                    if (!claimed) {
                        consumerWaiting = true;
                        done.wait(lock, [&] { return slotOf(i).done; });
                        consumerWaiting = false;
                        ready = true;
                    }
                }
                if (claimed) run(state, item);
            }
            Slot& slot = slotOf(i);
            if (slot.error) std::rethrow_exception(slot.error);
            consume(slot.result);
            bool wakeProducers = false;
            {
                std::lock_guard lock(mutex);
                slot.done = false;
                consumed = i + 1;
                wakeProducers = producersWaiting > 0;
            }
            if (wakeProducers) room.notify_all();
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

}  // namespace ivel::dump

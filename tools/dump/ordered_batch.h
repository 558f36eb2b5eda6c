#pragma once
// Works through a batch of items on several threads and hands the results on in the order of
// the items, as if one thread had done them all.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "tools/dump/worker_thread.h"

namespace ivel::dump {

// Results a batch keeps waiting for the consumer, per thread, unless told otherwise: enough
// that a file taking many times the others' time holds no thread back until the others have
// done some eight files each, few enough that the waiting results stay small.
inline constexpr size_t kOrderWindowPerThread = 8;

// Calls produce(state, i, result) for every i below count, on `threads` threads each with a
// State of its own (one thread: on the calling thread, with no other thread started), and
// calls consume(result) on the calling thread for i = 0, 1, 2 ... in turn. The result handed
// to produce is one an earlier item left (or a new one), so that its room is used again:
// produce sets all of it. Results stay with their slots rather than being made by one thread
// and freed by another: memory freed by a thread other than the one that took it costs both
// threads a lock of the allocator's. The calling thread is one of the producers: while the
// next result is not there yet it produces one itself, so it only sleeps when another thread
// is still working on exactly that one. At most `window` results wait for the consumer (0: 8
// a thread; never fewer than threads), so a slow reader of the output holds the threads back instead of letting results
// pile up. Items are taken without a lock; each slot of the window has a turn of its own that
// a producer waits on, so a consumed item wakes the one producer waiting for its slot and a
// finished one wakes the consumer only when it waits for that item. An exception from produce
// is rethrown by this call in the order its item would have been consumed.
template <typename State, typename Result>
void ProduceInOrder(size_t count, size_t threads, const std::function<void(State&, size_t, Result&)>& produce,
                    const std::function<void(Result&)>& consume, size_t window = 0) {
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

    // Item i uses slot i % window. A slot's turns are item numbers taken modulo 2^32, which
    // only ever compare for equality with items less than a window apart. `free` names the
    // item that may be produced into the slot (that of a window before it has been consumed);
    // `done` the item whose result it holds, plus one.
    struct Slot {
        std::atomic<uint32_t> free{0};
        std::atomic<uint32_t> done{0};
        Result result;
        std::exception_ptr error;
    };
    // A producer takes its item before it waits for the item's slot, so the threads may wait
    // for as many items past the window as there are threads: a window of at least that many
    // slots keeps the items waited for in slots of their own, each waited on by one thread.
    if (window == 0) window = threads * kOrderWindowPerThread;
    window = std::max(threads, std::min(window, count));
    const std::unique_ptr<Slot[]> slots(new Slot[window]);
    for (size_t s = 0; s < window; ++s) slots[s].free.store(static_cast<uint32_t>(s), std::memory_order_relaxed);
    const auto turnOf = [](size_t item) { return static_cast<uint32_t>(item); };
    std::atomic<size_t> next = 0;  // the next item not yet taken
    std::atomic<bool> stopping = false;

    const auto run = [&](State& state, size_t item) {
        Slot& slot = slots[item % window];
        try {
            produce(state, item, slot.result);
        } catch (...) {
            slot.error = std::current_exception();
        }
        slot.done.store(turnOf(item + 1), std::memory_order_release);
        slot.done.notify_one();
    };
    // Waits until the slot is free for item; false when the batch stops first.
    const auto waitForSlot = [&](size_t item) {
        Slot& slot = slots[item % window];
        for (uint32_t turn = slot.free.load(std::memory_order_acquire); turn != turnOf(item);
             turn = slot.free.load(std::memory_order_acquire)) {
            if (stopping.load(std::memory_order_relaxed)) return false;
            slot.free.wait(turn, std::memory_order_acquire);
        }
        return !stopping.load(std::memory_order_relaxed);
    };
    const auto work = [&] {
        State state;
        for (;;) {
            if (stopping.load(std::memory_order_relaxed)) return;
            const size_t item = next.fetch_add(1, std::memory_order_relaxed);
            if (item >= count || !waitForSlot(item)) return;
            run(state, item);
        }
    };
    // For the consumer, which must not wait for a slot it has yet to free: an item whose slot
    // is already free (one less than a window past the item it needs), if there is one left.
    const auto takeNear = [&](size_t needed, size_t& item) {
        const size_t limit = std::min(count, needed + window);
        size_t taken = next.load(std::memory_order_relaxed);
        while (taken < limit) {
            if (next.compare_exchange_weak(taken, taken + 1, std::memory_order_relaxed)) {
                item = taken;
                return true;
            }
        }
        return false;
    };

    std::vector<std::unique_ptr<WorkerThread>> pool;
    const auto stop = [&] {
        stopping.store(true);
        for (size_t s = 0; s < window; ++s) {
            // Any change of the turn wakes a producer waiting on it, which then sees the stop.
            slots[s].free.fetch_add(1);
            slots[s].free.notify_all();
        }
        pool.clear();  // each waits for its thread to end
    };

    try {
        pool.reserve(threads - 1);
        for (size_t t = 1; t < threads; ++t) pool.push_back(std::make_unique<WorkerThread>(work));
        State state;
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = slots[i % window];
            const uint32_t ready = turnOf(i + 1);
            for (uint32_t turn = slot.done.load(std::memory_order_acquire); turn != ready;
                 turn = slot.done.load(std::memory_order_acquire)) {
                size_t item = 0;
                if (takeNear(i, item))
                    run(state, item);
                else
                    slot.done.wait(turn, std::memory_order_acquire);
            }
            if (slot.error) std::rethrow_exception(slot.error);
            consume(slot.result);
            slot.free.store(turnOf(i + window), std::memory_order_release);
            slot.free.notify_one();
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

}  // namespace ivel::dump

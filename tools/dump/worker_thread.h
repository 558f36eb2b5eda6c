#pragma once
// A thread of a batch's pool that starts working at once, on a processor of its own.
#include <cerrno>
#include <cstddef>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include <pthread.h>
#include <sched.h>

namespace ivel::dump {

// The processors the calling thread may run on; false when the system does not say.
inline bool AllowedProcessors(cpu_set_t& allowed) {
    CPU_ZERO(&allowed);
    return ::sched_getaffinity(0, sizeof allowed, &allowed) == 0;
}

// The processors this process may run on: fewer than the machine has when it was started
// with a smaller set (taskset, a container's share). At least 1.
inline size_t UsableProcessorCount() {
    cpu_set_t allowed;
    if (AllowedProcessors(allowed) && CPU_COUNT(&allowed) > 0) return static_cast<size_t>(CPU_COUNT(&allowed));
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 0 ? processors : 1;
}

// Linux starts a new thread on the processor of the thread that made it, and moves it to an
// idle processor only when it next balances the load: on a busy machine milliseconds later,
// while the two share one processor. For a batch that is done in tens of milliseconds, that
// is a large part of it. So the thread is made on the processors the process may use other
// than the caller's, and widens its own set back to all of them as the first thing it does:
// it is never tied to a processor. Where the caller's is the only one, or the processors
// cannot be chosen, the thread is made as any other.
class WorkerThread {
public:
    // Runs work on the new thread. Throws std::system_error when no thread can be made.
    explicit WorkerThread(std::function<void()> work) : work_(std::move(work)) {
        pthread_attr_t attributes;
        if (::pthread_attr_init(&attributes) != 0) throw std::system_error(EAGAIN, std::generic_category());
        cpu_set_t others;
        widen_ = OthersThanCallers(others) && ::pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0;
        int failure = ::pthread_create(&handle_, &attributes, &WorkerThread::Run, this);
        if (failure != 0 && widen_) {
            // A set the system will not start a thread on: start it as any other.
            widen_ = false;
            ::pthread_attr_destroy(&attributes);
            ::pthread_attr_init(&attributes);
            failure = ::pthread_create(&handle_, &attributes, &WorkerThread::Run, this);
        }
        ::pthread_attr_destroy(&attributes);
        if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start a thread");
    }

    // Waits for the work to end.
    ~WorkerThread() { ::pthread_join(handle_, nullptr); }

    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

private:
    // The processors the process may use, less the one the caller runs on; false when that
    // leaves none.
    bool OthersThanCallers(cpu_set_t& others) {
        if (!AllowedProcessors(allowed_)) return false;
        others = allowed_;
        const int callers = ::sched_getcpu();
        if (callers < 0 || callers >= CPU_SETSIZE) return false;
        CPU_CLR(callers, &others);
        return CPU_COUNT(&others) > 0;
    }

    static void* Run(void* self) {
        auto& thread = *static_cast<WorkerThread*>(self);
        if (thread.widen_) ::sched_setaffinity(0, sizeof thread.allowed_, &thread.allowed_);
        try {
            thread.work_();
        } catch (...) {
            std::terminate();  // as for a std::thread whose work throws
        }
        return nullptr;
    }

    std::function<void()> work_;
    cpu_set_t allowed_{};
    bool widen_ = false;
    pthread_t handle_{};
};

}  // namespace ivel::dump

#pragma once
// A decode that is no longer wanted is told so through its flag, which the decoders look at
// between the pieces they read and the rows they make: it then ends early, and whatever it
// gives is thrown away.
#include <atomic>

namespace ivel {

using TCancelFlag = std::atomic<bool>;

// A flag never raised, for decodes nobody cancels.
inline const TCancelFlag& NeverCancelled() {
    static const TCancelFlag never{false};
    return never;
}

inline bool Cancelled(const TCancelFlag& flag) { return flag.load(std::memory_order_relaxed); }

}  // namespace ivel

#pragma once
// An index of a store's entries by name, ASCII letters ignoring case, that answers "the first
// entry of this name" without comparing the name with every entry. The summary and the derived
// values ask for a score of names per file, and a file has a hundred and more entries.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "reader/exif/tag_entry.h"

namespace ivel {

class TNameIndex {
public:
    // Takes in the entries added since the last call (all of them again when the store has
    // shrunk). Entries are only ever appended to a store, never renamed in place.
    void Extend(const std::vector<TTagEntry>& entries);
    // Whether the index knows every entry of the store (else the store must be searched).
    bool Covers(const std::vector<TTagEntry>& entries) const { return indexed_ == entries.size(); }
    // The position of the first entry with this name; -1 when there is none.
    int Find(const std::vector<TTagEntry>& entries, std::string_view name) const;

private:
    static constexpr size_t kBuckets = 128;
    static constexpr int32_t kNone = -1;

    // The buckets' first entries, then their last ones, then for each entry the next entry
    // of its bucket: a chain runs in store order, so the first match is the first entry. One
    // vector, so that a reader without lookups carries no more than an empty one.
    std::vector<int32_t> links_;
    size_t indexed_ = 0;

    static size_t BucketOf(std::string_view name);
};

}  // namespace ivel

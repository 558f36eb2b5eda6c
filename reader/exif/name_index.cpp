#include "reader/exif/name_index.h"

#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// Names alike but for the case of their ASCII letters give the same value; other names may too.
constexpr size_t Folded(char c) { return static_cast<unsigned char>(c) | 0x20u; }

}  // namespace

// The length and the outer letters tell most names apart, and cost nothing to read; the
// names of one bucket are told apart by comparing them.
size_t TNameIndex::BucketOf(std::string_view name) {
    if (name.empty()) return 0;
    return (name.size() * 31 + Folded(name.front()) * 7 + Folded(name.back())) % kBuckets;
}

void TNameIndex::Extend(const std::vector<TTagEntry>& entries) {
    constexpr size_t kFirsts = 0;
    constexpr size_t kLasts = kBuckets;
    constexpr size_t kNexts = 2 * kBuckets;
    if (entries.size() < indexed_ || links_.empty()) {
        // Room for the buckets and all entries' links at once, not for the buckets first.
        links_.clear();
        links_.reserve(kNexts + entries.size());
        links_.resize(kNexts, kNone);
        indexed_ = 0;
    }
    links_.resize(kNexts + entries.size(), kNone);
    for (; indexed_ < entries.size(); ++indexed_) {
        const size_t bucket = BucketOf(entries[indexed_].Name);
        const auto at = static_cast<int32_t>(indexed_);
        const int32_t last = links_[kLasts + bucket];
        links_[last == kNone ? kFirsts + bucket : kNexts + static_cast<size_t>(last)] = at;
        links_[kLasts + bucket] = at;
    }
}

int TNameIndex::Find(const std::vector<TTagEntry>& entries, std::string_view name) const {
    if (links_.empty()) return -1;
    for (int32_t at = links_[BucketOf(name)]; at != kNone; at = links_[2 * kBuckets + static_cast<size_t>(at)]) {
        if (SameNameIgnoringCase(entries[static_cast<size_t>(at)].Name, name)) return at;
    }
    return -1;
}

}  // namespace ivel

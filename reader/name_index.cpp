#include "reader/name_index.h"

#include "reader/tag_table_row.h"

namespace ivel {

namespace {

constexpr unsigned char Folded(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

}  // namespace

void TNameIndex::Clear() {
    head_.fill(kNone);
    tail_.fill(kNone);
    next_.clear();
    indexed_ = 0;
}

// The length and the outer letters tell most names apart, and cost nothing to read; the
// names of one bucket are told apart by comparing them.
size_t TNameIndex::BucketOf(std::string_view name) {
    if (name.empty()) return 0;
    return (name.size() * 31 + Folded(name.front()) * 7u + Folded(name.back())) % kBuckets;
}

void TNameIndex::Extend(const std::vector<TTagEntry>& entries) {
    if (entries.size() < indexed_) Clear();
    next_.resize(entries.size(), kNone);
    for (; indexed_ < entries.size(); ++indexed_) {
        const auto at = static_cast<int32_t>(indexed_);
        const size_t bucket = BucketOf(entries[indexed_].Name);
        if (tail_[bucket] == kNone)
            head_[bucket] = at;
        else
            next_[static_cast<size_t>(tail_[bucket])] = at;
        tail_[bucket] = at;
    }
}

int TNameIndex::Find(const std::vector<TTagEntry>& entries, std::string_view name) const {
    for (int32_t at = head_[BucketOf(name)]; at != kNone; at = next_[static_cast<size_t>(at)]) {
        if (SameNameIgnoringCase(entries[static_cast<size_t>(at)].Name, name)) return at;
    }
    return -1;
}

}  // namespace ivel

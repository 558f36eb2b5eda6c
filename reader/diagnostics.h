#pragma once
// Why a reader gave up a part of a file and read on: one short reason each, oldest first. Every
// reader keeps its reasons in one of these, and the file-level reader gathers them in its own
// (ivel-dump --warnings prints them). Past kMaxReasons one closing line says more were left out,
// so a hostile file cannot fill memory with reasons. The places reasons name are worded here
// too, alike for every reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ivel {

// "<where> at position <pos>": a 1-based position of a block a walk reads.
std::string PlaceAt(const std::string& where, int64_t pos);

// "<where> at position <pos> of the maker note at position <makerNotePosition>": a place inside
// the maker note, which itself lies at a position of the EXIF block.
std::string MakerNotePlace(const std::string& where, int64_t pos, int64_t makerNotePosition);

// "<what> at offset <offset>": a 0-based offset of the file.
std::string AtOffset(const std::string& what, uint64_t offset);

// A four-character code (a box's or chunk's type) in quotes, a byte outside printable ASCII
// shown as '.': "'eXIf'".
std::string FourCcText(std::string_view code);

class TDiagnostics {
public:
    static constexpr size_t kMaxReasons = 100;

    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;

    void Add(std::string reason) {
        if (reasons_.size() < kMaxReasons)
            reasons_.push_back(std::move(reason));
        else if (reasons_.size() == kMaxReasons)
            reasons_.emplace_back("... more reasons left out");
    }
    // Another reader's reasons after these, within the same bound.
    void Take(const TDiagnostics& other) {
        for (const std::string& reason : other) Add(reason);
    }
    void Clear() { reasons_.clear(); }

    const std::vector<std::string>& Reasons() const { return reasons_; }
    const_iterator begin() const { return reasons_.begin(); }
    const_iterator end() const { return reasons_.end(); }
    size_t size() const { return reasons_.size(); }
    bool empty() const { return reasons_.empty(); }
    const std::string& front() const { return reasons_.front(); }
    const std::string& back() const { return reasons_.back(); }
    const std::string& operator[](size_t at) const { return reasons_[at]; }

    friend bool operator==(const TDiagnostics& a, const std::vector<std::string>& b) { return a.reasons_ == b; }

private:
    std::vector<std::string> reasons_;
};

}  // namespace ivel

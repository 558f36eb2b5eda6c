#include "viewer/core/sorted_text_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "viewer/core/byte_runs.h"
#include "viewer/core/display_text.h"
#include "viewer/core/kept_room.h"

namespace ivel {

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

// Nearly every line is plain ASCII (tag names, numbers, units), and collating it with the
// full locale machinery costs more than reading the file. So two lines are compared by the
// collation's ASCII weights for as long as both stand on ASCII characters; only when that does
// not decide does the collation compare their display texts in full.
bool IsAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }
uint8_t Weight(char c) { return kAsciiCollationWeights[static_cast<unsigned char>(c)]; }
int LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

// Decided while both texts stand on ASCII characters: the sign of the comparison.
enum class Decision { Before = -1, Equal = 0, After = 1, Undecided };

// The first place at or after `at` that holds no ignorable ASCII character.
size_t SkipIgnorable(std::string_view text, size_t at) {
    while (at < text.size() && IsAsciiByte(text[at]) && Weight(text[at]) == kIgnorableWeight) ++at;
    return at;
}

Decision Ordered(bool before) { return before ? Decision::Before : Decision::After; }

Decision CompareAsciiWeights(std::string_view a, std::string_view b) {
    // Lines of one list often begin alike ("Exposure Time", "Exposure Program"). Over bytes
    // that are the same in both, the walk below would go in step and find equal weights, so
    // it starts after them; a byte beyond ASCII among them would leave it undecided.
    const size_t same = SameAsciiPrefix(a, b);
    if (same < std::min(a.size(), b.size()) && a[same] == b[same]) return Decision::Undecided;
    for (size_t i = same, j = same;; ++i, ++j) {
        i = SkipIgnorable(a, i);
        j = SkipIgnorable(b, j);
        const bool aEnded = i == a.size();
        const bool bEnded = j == b.size();
        if ((!aEnded && !IsAsciiByte(a[i])) || (!bEnded && !IsAsciiByte(b[j]))) return Decision::Undecided;
        if (aEnded || bEnded) return aEnded == bEnded ? Decision::Equal : Ordered(aEnded);
        if (Weight(a[i]) != Weight(b[j])) return Ordered(Weight(a[i]) < Weight(b[j]));
    }
}

// Equal weights throughout: the collation's case-folded tie-break, for texts that are all ASCII.
int CompareAsciiIgnoringCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t k = 0; k < common; ++k) {
        const int folded = LowerAscii(a[k]) - LowerAscii(b[k]);
        if (folded != 0) return Sign(folded);
    }
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

// The collation is fetched by the caller's function only when needed.
template <typename GetCollation>
int CompareLinesWith(std::string_view a, std::string_view b, GetCollation collation) {
    const Decision decision = CompareAsciiWeights(a, b);
    if (decision == Decision::Undecided) return collation().Compare(DisplayUtf16(a), DisplayUtf16(b));
    if (decision != Decision::Equal) return static_cast<int>(decision);
    return CompareAsciiIgnoringCase(a, b);
}

}  // namespace

int SortedTextList::CompareLines(std::string_view a, std::string_view b) {
    return CompareLinesWith(a, b, []() -> const TextCollation& { return TextCollation::Shared(); });
}

int SortedTextList::CompareLines(std::string_view a, std::string_view b, const TextCollation& collation) {
    return CompareLinesWith(a, b, [&collation]() -> const TextCollation& { return collation; });
}

void SortedTextList::AddPair(std::string_view label, std::string_view value) {
    // Every entry of every list passes here: the line is sized once and its parts copied in.
    const size_t start = text_.size();
    text_.resize(start + label.size() + kTagLineSeparator.size() + value.size());
    char* to = text_.data() + start;
    to = std::copy(label.begin(), label.end(), to);
    to = std::copy(kTagLineSeparator.begin(), kTagLineSeparator.end(), to);
    std::copy(value.begin(), value.end(), to);
    AddSpan(start, label.size());
}

void SortedTextList::AddPairTakingValue(std::string_view label, std::string&& value) {
    if (value.size() < kMinTakenValue) {
        AddPair(label, std::string_view(value));
        return;
    }
    std::string before;
    before.reserve(label.size() + kTagLineSeparator.size());
    before += label;
    before += kTagLineSeparator;
    value.insert(0, before);
    spans_.push_back(Span{0, value.size(), label.size(), takenLines_.size()});
    takenLines_.push_back(std::move(value));
    ordered_ = !sorted_ || spans_.size() < 2;
}

void SortedTextList::Reserve(size_t lines, size_t bytes) {
    text_.reserve(text_.size() + bytes);
    spans_.reserve(spans_.size() + lines);
}

void SortedTextList::AddText(std::string_view text) {
    const size_t start = text_.size();
    text_ += text;
    AddSpan(start, TagLine::kFreeText);
}

void SortedTextList::AddSpan(size_t start, size_t labelLength) {
    spans_.push_back(Span{start, text_.size() - start, labelLength});
    ordered_ = !sorted_ || spans_.size() < 2;
}

namespace {

// The room kept for the next file's lines is bounded, so that a file with very many or very
// long lines does not leave its memory held after it is gone: a camera file's longest list
// (its maker notes) takes a few to thirty kilobytes in a few hundred lines. Each of the ivel-dump's
// threads keeps a document of six lists.
constexpr size_t kMaxKeptText = size_t{32} << 10;
constexpr size_t kMaxKeptSpans = size_t{1} << 10;

}  // namespace

void SortedTextList::Clear() {
    ClearKeepingRoom(text_, kMaxKeptText);
    takenLines_.clear();
    ClearKeepingRoom(spans_, kMaxKeptSpans);
    ClearKeepingRoom(sortedSpans_, kMaxKeptSpans);
    ClearKeepingRoom(keys_, kMaxKeptSpans);
    ordered_ = true;
}

namespace {

constexpr bool NoPrintableAsciiIsIgnorable() {
    for (unsigned char c = 0x20; c < 0x7F; ++c)
        if (kAsciiCollationWeights[c] == kIgnorableWeight) return false;
    return true;
}
static_assert(NoPrintableAsciiIsIgnorable(), "a word of printable ASCII gives eight weights");

uint64_t WeightAt(std::string_view line, size_t at) { return Weight(line[at]); }

}  // namespace

// What the order of two lines' first characters says, packed for one integer comparison: the
// weights of a line's first eight characters that are not ignorable, in order, the first in
// the highest byte, and zero bytes after a line that ends sooner. Weights are never zero, so
// two keys compare as CompareAsciiWeights would walk the lines, as far as eight weights go.
// Only a line with a character beyond ASCII among them has a key that may say otherwise.
SortedTextList::SortKey SortedTextList::KeyOf(std::string_view line, uint32_t index) {
    SortKey key;
    key.line = index;
    if (StartsWithPrintableAsciiWord(line)) {
        // Nearly every line: eight characters none of which is ignorable, looked up apart
        // from one another.
        key.weights = WeightAt(line, 0) << 56 | WeightAt(line, 1) << 48 | WeightAt(line, 2) << 40 |
                      WeightAt(line, 3) << 32 | WeightAt(line, 4) << 24 | WeightAt(line, 5) << 16 |
                      WeightAt(line, 6) << 8 | WeightAt(line, 7);
        return key;
    }
    int taken = 0;
    for (size_t at = 0; at < line.size() && taken < 8; ++at) {
        if (!IsAsciiByte(line[at])) {
            key.exact = false;
            break;
        }
        if (Weight(line[at]) == kIgnorableWeight) continue;
        key.weights = (key.weights << 8) | Weight(line[at]);
        ++taken;
    }
    // A shorter key is padded with zero bytes (a shift by all 64 bits would not be defined).
    if (taken > 0) key.weights <<= 8 * (8 - taken);
    return key;
}

const std::vector<SortedTextList::Span>& SortedTextList::SortSpans() const {
    // Sorting once costs fewer comparisons and moves than keeping the list sorted while it
    // grows. Most pairs of lines are told apart by their first few characters, so each line's
    // key is made once and the lines are compared in full only where keys do not decide.
    // Lines equal ignoring case are ordered as they were added, so dropping all but the first
    // of each run keeps the one added first.
    std::vector<SortKey>& keys = keys_;
    keys.clear();
    for (size_t i = 0; i < spans_.size(); ++i) keys.push_back(KeyOf(LineOf(spans_[i]), static_cast<uint32_t>(i)));
    const auto compare = [this](const SortKey& a, const SortKey& b) {
        if (a.weights != b.weights && a.exact && b.exact) return a.weights < b.weights ? -1 : 1;
        return CompareLines(LineOf(spans_[a.line]), LineOf(spans_[b.line]));
    };
    const auto before = [&](const SortKey& a, const SortKey& b) {
        const int order = compare(a, b);
        return order != 0 ? order < 0 : a.line < b.line;
    };
    std::sort(keys.begin(), keys.end(), before);
    // Equal lines stand next to each other: all but the first of them are left out.
    std::vector<Span>& sorted = sortedSpans_;
    sorted.clear();
    for (size_t k = 0; k < keys.size(); ++k)
        if (k == 0 || compare(keys[k - 1], keys[k]) != 0) sorted.push_back(spans_[keys[k].line]);
    spans_.swap(sorted);
    ordered_ = true;
    return spans_;
}

}  // namespace ivel

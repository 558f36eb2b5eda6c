#pragma once
// A list of 8-bit text lines in display order: sorted by a locale-aware comparison that
// ignores letter case, where a line equal to one added before but for letter case is not
// kept. Lines are compared in their display form (UTF-8 when valid, else Windows-1252), so a
// UTF-8 text and a Windows-1252 text sort by the characters the user sees.
//
// A load adds all of a list's lines at once and then reads them, so lines are only collected
// while they are added and put in order on the first read after. That read changes the list
// although it is const: a list (like the document holding it) is used by one thread at a time.
//
// A list made AsAdded keeps its lines in the order they were added, duplicates included: the
// XMP list follows its packet. It is read like the others, so every tab shows a list of one type.
//
// A line is a tag's label and value (see tag_line.h) or a free text. The lines' bytes are
// kept one after another in a single text, which is kept with its room from one file to the
// next: filling a list for a file costs no allocation per line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/tag_line.h"
#include "viewer/core/text_collation.h"

namespace ivel {

enum class TLineOrder { Sorted, AsAdded };

class SortedTextList {
public:
    explicit SortedTextList(TLineOrder order = TLineOrder::Sorted) : sorted_(order == TLineOrder::Sorted) {}

    // Takes the line "label = value" into the list; in a sorted list, when a line equal to it
    // ignoring case was added before, the earlier one stays and this one is dropped.
    void AddPair(std::string_view label, std::string_view value);
    // The same, taking a long value (kMinTakenValue bytes or more: a picture in base64) itself
    // rather than a copy of it: the line is made in the value's own room and kept apart.
    void AddPairTakingValue(std::string_view label, std::string&& value);
    static constexpr size_t kMinTakenValue = size_t{64} << 10;
    // The same for a free text, which is no pair.
    void AddText(std::string_view text);
    // Room for this many more lines of this many bytes in all (separators included), taken at
    // once: a list of very long lines (a picture in base64) is then never copied as it grows.
    void Reserve(size_t lines, size_t bytes);
    // Empties the list.
    void Clear();

    int Count() const { return static_cast<int>(OrderedSpans().size()); }
    bool IsEmpty() const { return spans_.empty(); }
    TagLine operator[](int index) const { return TagLineOf(OrderedSpans()[static_cast<size_t>(index)]); }

    // Negative, zero or positive as line a sorts before, equal to (ignoring case) or after
    // line b: the collation of their display texts, found without it wherever their ASCII
    // characters decide. The shared collation is only asked for (and so loaded) when they don't.
    static int CompareLines(std::string_view a, std::string_view b);
    static int CompareLines(std::string_view a, std::string_view b, const TextCollation& collation);

private:
    // A line's place in the sort: its first collation weights, packed (see KeyOf).
    struct SortKey {
        uint64_t weights = 0;
        uint32_t line = 0;  // its place among the lines added
        bool exact = true;  // no character beyond ASCII before the key's end
    };
    static SortKey KeyOf(std::string_view line, uint32_t index);

    // Where a line's bytes stand in text_ (or, for a line kept apart, in takenLines_), and
    // how many of them are its label.
    static constexpr size_t kInText = SIZE_MAX;
    struct Span {
        size_t start = 0;
        size_t length = 0;
        size_t labelLength = TagLine::kFreeText;
        size_t taken = kInText;  // its place in takenLines_
    };

    void AddSpan(size_t start, size_t labelLength);
    std::string_view LineOf(const Span& span) const {
        if (span.taken != kInText) return takenLines_[span.taken];
        return std::string_view(text_).substr(span.start, span.length);
    }
    TagLine TagLineOf(const Span& span) const { return TagLine(LineOf(span), span.labelLength); }
    const std::vector<Span>& OrderedSpans() const { return ordered_ ? spans_ : SortSpans(); }
    const std::vector<Span>& SortSpans() const;

    bool sorted_;
    std::string text_;
    std::vector<std::string> takenLines_;
    mutable std::vector<Span> spans_;
    mutable std::vector<Span> sortedSpans_;  // where the sort puts them, kept for its room
    mutable std::vector<SortKey> keys_;      // the sort's keys, kept for their room
    mutable bool ordered_ = true;
};

}  // namespace ivel

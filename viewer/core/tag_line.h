#pragma once
// A line of the viewer's lists. A tag's label and value are kept as the one text
// "Label = Value" with where the label ends: the lists sort by the whole line, while the grid
// and ivel-dump take the two parts as the reader gave them. A free text (the JPEG comment)
// is no pair: it is all label and is shown whole.
#include <cstddef>
#include <string_view>

namespace ivel {

inline constexpr std::string_view kTagLineSeparator = " = ";

class TagLine {
public:
    // The label length of a free text.
    static constexpr size_t kFreeText = std::string_view::npos;

    constexpr TagLine(std::string_view line, size_t labelLength) : line_(line), labelLength_(labelLength) {}

    // The bytes as the list keeps and sorts them: "Label = Value", or the free text.
    constexpr std::string_view Line() const { return line_; }
    constexpr bool IsPair() const { return labelLength_ != kFreeText; }
    constexpr std::string_view Label() const { return IsPair() ? line_.substr(0, labelLength_) : line_; }
    // Empty for a free text.
    constexpr std::string_view Value() const {
        return IsPair() ? line_.substr(labelLength_ + kTagLineSeparator.size()) : std::string_view();
    }

private:
    std::string_view line_;
    size_t labelLength_;
};

// The grid's two columns for a line, as ivel-dump's JSON gives them too: the label and the
// value, each without the blanks and control characters at its ends. Both are read in the
// encoding of the whole line (UTF-8 when the line is valid UTF-8, else Windows-1252), so a
// label is never read one way and its value another. A free text fills the first column
// whole, as it is, and leaves the second empty.
struct ShownColumns {
    std::string_view first;
    std::string_view second;
    bool utf8 = true;
};

ShownColumns ShownColumnsOf(const TagLine& line);

}  // namespace ivel

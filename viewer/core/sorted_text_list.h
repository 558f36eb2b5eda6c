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
// A list is filled anew for every file shown, so the text buffers of cleared lines are kept
// (up to a bound) and the lines of the next file are built into them.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "viewer/core/text_collation.h"

namespace ivel {

class SortedTextList {
public:
    // Takes line into the list; when a line equal to it ignoring case was added before, the
    // earlier one stays and line is dropped.
    void Add(std::string line);
    // The same for a line that fill appends to an empty text (which may reuse the buffer of
    // a line cleared before).
    template <typename Fill>
    void AddBuilt(const Fill& fill) {
        std::string line = TakeSpareLine();
        fill(line);
        Add(std::move(line));
    }
    // Empties the list.
    void Clear();

    int Count() const { return static_cast<int>(Lines().size()); }
    bool IsEmpty() const { return lines_.empty(); }
    const std::string& operator[](int index) const { return Lines()[static_cast<size_t>(index)]; }
    const std::vector<std::string>& Lines() const;

    // Negative, zero or positive as line a sorts before, equal to (ignoring case) or after
    // line b: the collation of their display texts, found without it wherever their ASCII
    // characters decide. The shared collation is only asked for (and so loaded) when they don't.
    static int CompareLines(std::string_view a, std::string_view b);
    static int CompareLines(std::string_view a, std::string_view b, const TextCollation& collation);

private:
    std::string TakeSpareLine();

    mutable std::vector<std::string> lines_;
    mutable bool ordered_ = true;
    // Cleared lines whose buffers the next lines reuse, and the buffers the sort works in.
    std::vector<std::string> spareLines_;
    mutable std::vector<std::string> sorted_;
};

}  // namespace ivel

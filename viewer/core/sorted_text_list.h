#pragma once
// A list of 8-bit text lines kept in display order: sorted by a locale-aware comparison
// that ignores letter case, where a line equal to one already present but for letter case
// is not added. Lines are compared in their display form (DisplayText), so a UTF-8 text
// and a Windows-1252 text sort by the characters the user sees.
#include <QCollator>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ivel {

class SortedTextList {
public:
    SortedTextList();

    // Inserts line at its sorted place; false when an equal line (ignoring case) is present.
    bool Add(const std::string& line);
    void Clear();

    int Count() const { return static_cast<int>(lines_.size()); }
    bool IsEmpty() const { return lines_.empty(); }
    const std::string& operator[](int index) const { return lines_[static_cast<size_t>(index)]; }
    std::vector<std::string> Lines() const;

    // Negative, zero or positive as a sorts before, equal to (ignoring case) or after b: the
    // full comparison of two display texts with the list's collation.
    int Compare(const QString& a, const QString& b) const;

    // The comparison Add orders by: the same result as Compare on the display texts of two
    // 8-bit lines, found without the collator wherever their ASCII characters decide it.
    int CompareLines(std::string_view a, std::string_view b) const;

private:
    const QCollator& Collator() const;

    std::vector<std::string> lines_;
    mutable std::optional<QCollator> collator_;
};

}  // namespace ivel

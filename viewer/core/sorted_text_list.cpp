#include "viewer/core/sorted_text_list.h"

#include <QLocale>
#include <algorithm>

#include "viewer/core/display_text.h"

namespace ivel {

namespace {

// The order of the lists is part of what the window and ivel-dump show, and ivel-dump's
// output is compared between machines: it must not change with the user's LANG or
// LC_COLLATE, nor with which system locales happen to be installed. A fixed English
// collation (ICU's data, shipped with Qt) gives the same order everywhere, and suits the
// English tag names that make up nearly all of the lines.
QCollator MakeListCollator() {
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

SortedTextList::SortedTextList() : collator_(MakeListCollator()) {}

int SortedTextList::Compare(const QString& a, const QString& b) const {
    // The collation treats some different texts as equal (control characters, for one, are
    // ignorable); only letter case may make two lines duplicates, so such ties are broken by
    // the characters themselves, keeping the order total and the result deterministic.
    const int collated = Sign(collator_.compare(a, b));
    if (collated != 0) return collated;
    return Sign(QString::compare(a, b, Qt::CaseInsensitive));
}

bool SortedTextList::Add(const std::string& line) {
    Line entry{line, DisplayText(line)};
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), entry, [this](const Line& a, const Line& b) {
        return Compare(a.display, b.display) < 0;
    });
    if (at != lines_.end() && Compare(at->display, entry.display) == 0) return false;
    lines_.insert(at, std::move(entry));
    return true;
}

void SortedTextList::Clear() { lines_.clear(); }

std::vector<std::string> SortedTextList::Lines() const {
    std::vector<std::string> result;
    result.reserve(lines_.size());
    for (const Line& line : lines_) result.push_back(line.bytes);
    return result;
}

}  // namespace ivel

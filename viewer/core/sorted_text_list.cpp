#include "viewer/core/sorted_text_list.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>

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

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Nearly every line is plain ASCII (tag names, numbers, units), and collating it with the
// full locale machinery at every step of a sorted insert costs more than reading the file.
// In this collation each ASCII character has one weight of its own, upper and lower case
// share it, and the control characters weigh nothing; comparing texts while ignoring case
// is comparing their sequences of weights. The weights are taken from the collator itself,
// once, by ranking the single characters, so the two ways of comparing cannot drift apart.
class AsciiCollation {
public:
    static constexpr uint8_t kIgnorable = 0;

    explicit AsciiCollation(const QCollator& collator) {
        std::vector<char16_t> weighed;
        const QString base = QStringLiteral("a");
        for (char16_t c = 0; c < 0x80; ++c) {
            if (collator.compare(base + QChar(c), base) == 0) {
                weights_[c] = kIgnorable;
            } else {
                weighed.push_back(c);
            }
        }
        const auto single = [](char16_t c) { return QString(QChar(c)); };
        std::stable_sort(weighed.begin(), weighed.end(), [&](char16_t a, char16_t b) {
            return collator.compare(single(a), single(b)) < 0;
        });
        uint8_t rank = kIgnorable;
        for (size_t i = 0; i < weighed.size(); ++i) {
            if (i == 0 || collator.compare(single(weighed[i - 1]), single(weighed[i])) != 0) ++rank;
            weights_[weighed[i]] = rank;
        }
    }

    // Compare's result for two ASCII texts: the weights first, then the characters ignoring
    // case as QString::compare does, shorter text first.
    int Compare(std::string_view a, std::string_view b) const {
        size_t i = 0;
        size_t j = 0;
        for (;;) {
            while (i < a.size() && Weight(a[i]) == kIgnorable) ++i;
            while (j < b.size() && Weight(b[j]) == kIgnorable) ++j;
            if (i == a.size() || j == b.size()) break;
            if (Weight(a[i]) != Weight(b[j])) return Weight(a[i]) < Weight(b[j]) ? -1 : 1;
            ++i, ++j;
        }
        if (i != a.size()) return 1;
        if (j != b.size()) return -1;
        const size_t common = std::min(a.size(), b.size());
        for (size_t k = 0; k < common; ++k) {
            const int folded = Lower(a[k]) - Lower(b[k]);
            if (folded != 0) return Sign(folded);
        }
        return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
    }

private:
    uint8_t Weight(char c) const { return weights_[static_cast<unsigned char>(c)]; }
    static int Lower(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

    std::array<uint8_t, 0x80> weights_{};
};

// Built on first use and never changed afterwards, so lists in any thread may share it.
const AsciiCollation& ListAsciiCollation() {
    static const AsciiCollation collation{MakeListCollator()};
    return collation;
}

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

int SortedTextList::CompareLines(std::string_view a, std::string_view b) const {
    if (IsAscii(a) && IsAscii(b)) return ListAsciiCollation().Compare(a, b);
    return Compare(DisplayText(a), DisplayText(b));
}

int SortedTextList::CompareLines(const Line& a, const Line& b) const {
    if (a.ascii && b.ascii) return ListAsciiCollation().Compare(a.bytes, b.bytes);
    const auto display = [](const Line& line) {
        return line.ascii ? QString::fromLatin1(line.bytes.data(), static_cast<qsizetype>(line.bytes.size()))
                          : line.display;
    };
    return Compare(display(a), display(b));
}

bool SortedTextList::Add(const std::string& line) {
    Line entry{line, IsAscii(line), {}};
    if (!entry.ascii) entry.display = DisplayText(line);
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), entry,
                                     [this](const Line& a, const Line& b) { return CompareLines(a, b) < 0; });
    if (at != lines_.end() && CompareLines(*at, entry) == 0) return false;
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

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

// Nearly every line is plain ASCII (tag names, numbers, units), and collating it with the
// full locale machinery at every step of a sorted insert costs more than reading the file.
// In the list's collation each ASCII character has a weight of its own (upper and lower case
// share it, the control characters weigh nothing), and texts compare first by their sequences
// of weights. So two lines are compared weight by weight here for as long as both stand on
// ASCII characters; only when that does not decide does the collator compare them in full.
// The weights rank the characters as the collator ranks them; a test checks them against it.
constexpr uint8_t kIgnorable = 0;
constexpr std::array<uint8_t, 0x80> kAsciiWeights = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  4,  5,  0,  0,   // 00-0F
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10-1F
    6,  12, 16, 28, 38, 29, 27, 15, 17, 18, 24, 32, 9,  8,  14, 25,  // 20-2F
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 11, 10, 33, 34, 35, 13,  // 30-3F
    23, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,  // 40-4F
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 19, 26, 20, 31, 7,   // 50-5F
    30, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,  // 60-6F
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 21, 36, 22, 37, 0,   // 70-7F
};

bool IsAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }
uint8_t Weight(char c) { return kAsciiWeights[static_cast<unsigned char>(c)]; }
int LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

// Decided while both texts stand on ASCII characters: the sign of the comparison.
enum class Decision { Before = -1, Equal = 0, After = 1, Undecided };

Decision CompareAsciiWeights(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        while (i < a.size() && IsAsciiByte(a[i]) && Weight(a[i]) == kIgnorable) ++i;
        while (j < b.size() && IsAsciiByte(b[j]) && Weight(b[j]) == kIgnorable) ++j;
        const bool aEnded = i == a.size();
        const bool bEnded = j == b.size();
        if ((!aEnded && !IsAsciiByte(a[i])) || (!bEnded && !IsAsciiByte(b[j]))) return Decision::Undecided;
        if (aEnded || bEnded) return aEnded == bEnded ? Decision::Equal : (aEnded ? Decision::Before : Decision::After);
        if (Weight(a[i]) != Weight(b[j])) return Weight(a[i]) < Weight(b[j]) ? Decision::Before : Decision::After;
        ++i, ++j;
    }
}

// Equal weights throughout: QString::compare ignoring case, for texts that are all ASCII.
int CompareAsciiIgnoringCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t k = 0; k < common; ++k) {
        const int folded = LowerAscii(a[k]) - LowerAscii(b[k]);
        if (folded != 0) return Sign(folded);
    }
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

}  // namespace

SortedTextList::SortedTextList() = default;

const QCollator& SortedTextList::Collator() const {
    // Made when first needed: most loads never need it, and opening the locale's collation
    // data costs more time and memory than all the rest of a load.
    if (!collator_) collator_.emplace(MakeListCollator());
    return *collator_;
}

int SortedTextList::Compare(const QString& a, const QString& b) const {
    // The collation treats some different texts as equal (control characters, for one, are
    // ignorable); only letter case may make two lines duplicates, so such ties are broken by
    // the characters themselves, keeping the order total and the result deterministic.
    const int collated = Sign(Collator().compare(a, b));
    if (collated != 0) return collated;
    return Sign(QString::compare(a, b, Qt::CaseInsensitive));
}

int SortedTextList::CompareLines(std::string_view a, std::string_view b) const {
    const Decision decision = CompareAsciiWeights(a, b);
    if (decision == Decision::Undecided) return Compare(DisplayText(a), DisplayText(b));
    if (decision != Decision::Equal) return static_cast<int>(decision);
    return CompareAsciiIgnoringCase(a, b);
}

bool SortedTextList::Add(const std::string& line) {
    const auto at =
        std::lower_bound(lines_.begin(), lines_.end(), line,
                         [this](const std::string& a, const std::string& b) { return CompareLines(a, b) < 0; });
    if (at != lines_.end() && CompareLines(*at, line) == 0) return false;
    lines_.insert(at, line);
    return true;
}

void SortedTextList::Clear() { lines_.clear(); }

std::vector<std::string> SortedTextList::Lines() const { return lines_; }

}  // namespace ivel

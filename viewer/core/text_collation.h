#pragma once
// The order of the lists' display texts: a fixed English collation that ignores letter case,
// ties broken by the texts' case-folded UTF-16 code units.
//
// The collation is ICU's, loaded with dlopen the first time a comparison needs it: nearly every
// line is ASCII and ordered by the weights below without it, and loading ICU and its data at
// the start of a process costs more time and memory than ivel-dump spends on a whole folder.
#include <array>
#include <cstdint>
#include <string_view>

namespace ivel {

// In the collation each ASCII character has a primary weight of its own (upper and lower case
// share it; the control characters weigh nothing and are skipped), and every ASCII weight
// comes before those of all other characters. Texts compare first by their sequences of
// weights, so wherever two texts' ASCII characters decide, these weights decide alike; a test
// checks them against the collator.
inline constexpr uint8_t kIgnorableWeight = 0;
inline constexpr std::array<uint8_t, 0x80> kAsciiCollationWeights = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  4,  5,  0,  0,   // 00-0F
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10-1F
    6,  12, 16, 28, 38, 29, 27, 15, 17, 18, 24, 32, 9,  8,  14, 25,  // 20-2F
    39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 11, 10, 33, 34, 35, 13,  // 30-3F
    23, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,  // 40-4F
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 19, 26, 20, 31, 7,   // 50-5F
    30, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,  // 60-6F
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 21, 36, 22, 37, 0,   // 70-7F
};

class TextCollation {
public:
    enum class Backend { Icu, Fallback };

    // The one collation of the process, ICU's, loaded on first use (thread-safe). Once made it
    // is never changed, so threads share it without a lock.
    static const TextCollation& Shared();

    // Backend::Icu loads ICU and falls back when that fails; Backend::Fallback never tries.
    explicit TextCollation(Backend backend);

    // Negative, zero or positive as a sorts before, equal to (ignoring case) or after b: the
    // collation first, and where it finds the texts equal, the texts case-folded code unit by
    // code unit, so that only texts differing in letter case alone compare equal.
    int Compare(std::u16string_view a, std::u16string_view b) const;

    // The simple case folding of one character that the tie-break uses (one character for one:
    // the German sharp s stays itself rather than becoming "ss").
    char32_t FoldCase(char32_t code) const;

    // False when ICU could not be loaded and the fallback order is in use.
    bool UsesIcu() const { return icu_ != nullptr; }

    TextCollation(const TextCollation&) = delete;
    TextCollation& operator=(const TextCollation&) = delete;

private:
    struct Icu;

    int Collate(std::u16string_view a, std::u16string_view b) const;
    int CompareFolded(std::u16string_view a, std::u16string_view b) const;

    const Icu* icu_ = nullptr;
};

}  // namespace ivel

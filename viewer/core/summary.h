#pragma once
// The fourteen rows of the summary panel: captions, band colours and how each value is
// put together from the EXIF data of the loaded file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ivel {

class TImageInfo;

inline constexpr int kSummaryRowCount = 14;

// Which texts of an entry count as a row's value, and the part of the text shown; empty when
// the text does not count.
using SummaryPick = std::string_view (*)(std::string_view text);

// One row of the panel. The value is the text of valueName, or, for the two composite rows,
// that text, joinText, the text of secondName and closeText (the join and close texts only
// with a second text when secondOptional is set; derivedCloseText, when set, in place of
// closeText for a second value the reader derived rather than read). When valueName has no entry (or none the
// row's pick takes), the value is looked for under the fallback names in their order. The Lens
// row, without a value name, has the value LensSummaryText gives.
// The band colour is written as six hexadecimal digits red, green, blue (colourHex) when the
// row has them, else as the colour value (red in the low byte, colourValue).
struct SummaryRow {
    const char* caption;
    const char* colourHex;
    uint32_t colourValue;
    const char* valueName;
    const char* joinText;
    const char* secondName;
    const char* closeText;
    bool secondOptional = false;
    std::span<const std::string_view> fallbackNames = {};
    SummaryPick pick = nullptr;              // null: any text that is not empty, whole
    const char* derivedCloseText = nullptr;  // closeText for a second value the reader derived
    // Without its first value, the size of the file's main picture (a TIFF's or a raw file's
    // full-size directory) in its place, joined as the two values would be.
    bool mainPictureSize = false;
};

// An ISO speed as the maker notes also give it: the last of its values ("0, 200" gives 200),
// without an "ISO" in front, when that is a positive whole number.
std::string_view IsoSpeedPart(std::string_view text);

const std::array<SummaryRow, kSummaryRowCount>& SummaryRows();

using SummaryValues = std::array<std::string, kSummaryRowCount>;

// The value texts of all rows from the entries of exif (ValueByName, first match ignoring
// case, maker-note entries included), written over values (whose texts' room is reused from
// one file to the next).
void AssignSummaryValues(const TImageInfo& exif, SummaryValues& values);

// A row's value as "Copy summary" gives it: without the blanks and control characters at its
// ends; empty when the row has nothing to say (no value, or only the fixed texts of a
// composite row, such as " x " for a picture of unknown size).
std::string_view SummaryCopyValue(const SummaryRow& row, std::string_view value);

}  // namespace ivel

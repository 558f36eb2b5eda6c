#pragma once
// The fourteen rows of the summary panel: captions, band colours and how each value is
// put together from the EXIF data of the loaded file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ivel {

class TImageInfo;

inline constexpr int kSummaryRowCount = 14;

// One row of the panel. The value is the text of valueName, or, for the two composite rows,
// that text, joinText, the text of secondName and closeText, whatever the parts are; the Lens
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
};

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

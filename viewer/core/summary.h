#pragma once
// The thirteen rows of the summary panel: captions, band colours and how each value is
// put together from the EXIF data of the loaded file.
#include <array>
#include <cstdint>
#include <string>

namespace ivel {

class TImageInfo;

inline constexpr int kSummaryRowCount = 13;

// One row of the panel. The value is the text of valueName, or, for the two composite rows,
// that text, joinText, the text of secondName and closeText, whatever the parts are.
// The band colour comes from colourHex (red, green, blue digits, read by HexToColor) when
// the row has one, else from colourValue.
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

// The band colour of a row, red in the low byte.
uint32_t SummaryRowColour(int row);

// The gradient colour every band fades into.
inline constexpr uint32_t kSummaryGradientColour = 16777215;

using SummaryValues = std::array<std::string, kSummaryRowCount>;

// The value texts of all rows from the entries of exif (ValueByName, first match ignoring
// case, maker-note entries included).
SummaryValues SummaryValuesOf(const TImageInfo& exif);
// The same, written over values (whose texts' room is reused from one file to the next).
void AssignSummaryValues(const TImageInfo& exif, SummaryValues& values);

}  // namespace ivel

#include "viewer/core/summary.h"

#include "reader/image_info.h"
#include "reader/render.h"
#include "viewer/core/lens_summary.h"

namespace ivel {

namespace {

constexpr std::array<SummaryRow, kSummaryRowCount> kSummaryRows = {{
    // caption          colour hex  colour value  value name           join     second name               close
    {"Make", "b4dafe", 0, "Make", nullptr, nullptr, nullptr},
    {"Model", "b4dafe", 0, "Model", nullptr, nullptr, nullptr},
    {"Digitized", nullptr, 15780518, "DateTime", nullptr, nullptr, nullptr},
    {"Dimension", nullptr, 15780518, "ExifImageWidth", " x ", "ExifImageLength", ""},
    {"ISO Speed", "b9fe97", 0, "ISOSpeedRatings", nullptr, nullptr, nullptr},
    {"FNumber", "b9fe97", 0, "FNumber", nullptr, nullptr, nullptr},
    {"Exp. Time", "b9fe97", 0, "ExposureTime", nullptr, nullptr, nullptr},
    {"Exp. Program", nullptr, 12639424, "ExposureProgram", nullptr, nullptr, nullptr},
    {"Exp. Mode", nullptr, 12639424, "ExposureMode", nullptr, nullptr, nullptr},
    {"Flash", "fdfe98", 0, "Flash", nullptr, nullptr, nullptr},
    {"Focal Length", nullptr, 1031615, "FocalLength", " (", "FocalLengthin35mmFilm", " in 35 mm)"},
    {"Lens", nullptr, 1031615, nullptr, nullptr, nullptr, nullptr},
    {"Metering Mode", "feb0b0", 0, "MeteringMode", nullptr, nullptr, nullptr},
    {"White Balance", "e5e5e5", 0, "WhiteBalance", nullptr, nullptr, nullptr},
}};

void AssignRowValue(const SummaryRow& row, const TImageInfo& exif, std::string& value) {
    // The one row without a value name is put together from several sources.
    if (row.valueName == nullptr) {
        value = LensSummaryText(exif);
        return;
    }
    value.assign(exif.TextOfName(row.valueName));
    if (row.secondName == nullptr) return;
    value += row.joinText;
    value += exif.TextOfName(row.secondName);
    value += row.closeText;
}

}  // namespace

const std::array<SummaryRow, kSummaryRowCount>& SummaryRows() { return kSummaryRows; }

std::string_view SummaryCopyValue(const SummaryRow& row, std::string_view value) {
    const std::string_view trimmed = TrimmedView(value);
    if (row.secondName == nullptr) return trimmed;
    const std::string fixedTexts = std::string(row.joinText) + row.closeText;
    return trimmed == TrimmedView(fixedTexts) ? std::string_view() : trimmed;
}

void AssignSummaryValues(const TImageInfo& exif, SummaryValues& values) {
    for (size_t row = 0; row < kSummaryRows.size(); ++row) AssignRowValue(kSummaryRows[row], exif, values[row]);
}

}  // namespace ivel

#include "viewer/core/summary.h"

#include <string>

#include "reader/exif/focal_length_35mm.h"
#include "reader/exif/image_info.h"
#include "reader/exif/render.h"
#include "viewer/core/lens_summary.h"

namespace ivel {

namespace {

// When the photo was taken, from the most to the least telling of the three times.
constexpr std::string_view kTakenFallbacks[] = {"DateTimeOriginal", "DateTime"};
// EXIF 2.3's ISO speed, then where the makers' notes keep it (Nikon's "ISOSpeed" too,
// Canon's camera settings, Olympus's).
constexpr std::string_view kIsoFallbacks[] = {"ISOSpeed", "CCD ISO", "ISOValue", "ISO"};
// Canon's shot information names its white balance with a blank.
constexpr std::string_view kWhiteBalanceFallbacks[] = {"White balance"};

constexpr std::array<SummaryRow, kSummaryRowCount> kSummaryRows = {{
    // caption          colour hex  colour value  value name           join     second name               close
    {"Make", "b4dafe", 0, "Make", nullptr, nullptr, nullptr},
    {"Model", "b4dafe", 0, "Model", nullptr, nullptr, nullptr},
    {"Digitized", nullptr, 15780518, "DateTimeDigitized", nullptr, nullptr, nullptr, false, kTakenFallbacks},
    {"Dimension", nullptr, 15780518, "ExifImageWidth", " x ", "ExifImageLength", "", false, {}, nullptr, nullptr, true},
    {"ISO Speed", "b9fe97", 0, "ISOSpeedRatings", nullptr, nullptr, nullptr, false, kIsoFallbacks, IsoSpeedPart},
    {"FNumber", "b9fe97", 0, "FNumber", nullptr, nullptr, nullptr},
    {"Exp. Time", "b9fe97", 0, "ExposureTime", nullptr, nullptr, nullptr},
    {"Exp. Program", nullptr, 12639424, "ExposureProgram", nullptr, nullptr, nullptr},
    {"Exp. Mode", nullptr, 12639424, "ExposureMode", nullptr, nullptr, nullptr},
    {"Flash", "fdfe98", 0, "Flash", nullptr, nullptr, nullptr},
    {"Focal Length",
     nullptr,
     1031615,
     "FocalLength",
     " (",
     "FocalLengthin35mmFilm",
     " in 35 mm)",
     true,
     {},
     nullptr,
     " in 35 mm, derived)"},
    {"Lens", nullptr, 1031615, nullptr, nullptr, nullptr, nullptr},
    {"Metering Mode", "feb0b0", 0, "MeteringMode", nullptr, nullptr, nullptr},
    {"White Balance", "e5e5e5", 0, "WhiteBalance", nullptr, nullptr, nullptr, false, kWhiteBalanceFallbacks},
}};

std::string_view WholeText(std::string_view text) { return text; }

// The row's value: the first of its names whose entry the row's pick takes, else the text of
// its own name as it stands.
std::string_view RowValue(const SummaryRow& row, const TImageInfo& exif) {
    const SummaryPick pick = row.pick != nullptr ? row.pick : WholeText;
    const std::string_view own = exif.TextOfName(row.valueName);
    if (const std::string_view picked = pick(own); !picked.empty()) return picked;
    for (const std::string_view name : row.fallbackNames) {
        if (const std::string_view picked = pick(exif.TextOfName(name)); !picked.empty()) return picked;
    }
    return own;
}

void AssignRowValue(const SummaryRow& row, const TImageInfo& exif, std::string& value) {
    // The one row without a value name is put together from several sources.
    if (row.valueName == nullptr) {
        value = LensSummaryText(exif);
        return;
    }
    value.assign(RowValue(row, exif));
    if (row.secondName == nullptr) return;
    if (row.mainPictureSize && value.empty() && exif.MainPictureWidth > 0 && exif.MainPictureHeight > 0) {
        value = std::to_string(exif.MainPictureWidth) + row.joinText + std::to_string(exif.MainPictureHeight) +
                row.closeText;
        return;
    }
    const int secondIndex = exif.IndexOfName(row.secondName);
    const TTagEntry* second = secondIndex < 0 ? nullptr : &exif.Tags[static_cast<size_t>(secondIndex)];
    const std::string_view secondText = second != nullptr ? std::string_view(second->Text) : std::string_view();
    if (row.secondOptional && TrimmedView(secondText).empty()) return;
    const bool derived = second != nullptr && row.derivedCloseText != nullptr && IsDerivedFocalLength35(*second);
    value += row.joinText;
    value += secondText;
    value += derived ? row.derivedCloseText : row.closeText;
}

}  // namespace

const std::array<SummaryRow, kSummaryRowCount>& SummaryRows() { return kSummaryRows; }

std::string_view IsoSpeedPart(std::string_view text) {
    const size_t comma = text.rfind(',');
    std::string_view last = TrimmedView(comma == std::string_view::npos ? text : text.substr(comma + 1));
    if (last.starts_with("ISO")) last = TrimmedView(last.substr(3));
    // 65535 is what cameras write for a speed they do not know.
    constexpr int32_t kUnknownSpeed = 65535;
    int32_t speed = 0;
    if (!ReadInteger(last, speed) || speed <= 0 || speed == kUnknownSpeed) return {};
    return last;
}

// When both names of the Focal Length row give no text, AssignRowValue leaves " ( in 35 mm)";
// trimmed, that equals the trimmed fixed texts, so the result is empty.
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

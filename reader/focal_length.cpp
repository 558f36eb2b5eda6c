// The 35 mm equivalent focal length, derived when the file does not carry it.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "reader/image_info.h"
#include "reader/tag_tables.h"
#include "reader/text_format.h"

namespace ivel {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerCentimetre = 10.0;
constexpr double kFilmDiagonal35mm = 43.26661531;  // of a 36 x 24 mm frame
constexpr int kUnitInch = 2;
constexpr int kUnitCentimetre = 3;

// 0 when the unit is not one the sensor size can be computed in.
double MillimetresPerUnit(int unit) {
    if (unit == kUnitInch) return kMillimetresPerInch;
    if (unit == kUnitCentimetre) return kMillimetresPerCentimetre;
    return 0.0;
}

// The numeric value of the first entry of that name (as NumericValueByName), for the names
// below, which are texts of static storage and need not become strings to be looked up.
double NumericValueOf(const TImageInfo& info, std::string_view name) {
    const int index = info.IndexOfName(name);
    if (index < 0) return 0.0;
    const TTagEntry& entry = info.Tags[static_cast<size_t>(index)];
    return entry.Tag != 0 ? info.NumericValue(entry.RawBytes, entry.ValueType) : 0.0;
}

int32_t IntValueOf(const TImageInfo& info, std::string_view name) { return RoundToInt32(NumericValueOf(info, name)); }

// Pixels across the sensor over pixels per unit, in millimetres; 0 without a resolution.
double SensorSide(int32_t pixels, int resolution, double mmPerUnit) {
    return resolution > 0 ? pixels * mmPerUnit / resolution : 0.0;
}

}  // namespace

void TImageInfo::DeriveFocalLength35() {
    IndexNames();
    if (IndexOfName("FocalLengthin35mmFilm") >= 0) return;

    int unit = IntValueOf(*this, "FocalPlaneResolutionUnit");
    if (unit <= 0) unit = IntValueOf(*this, "ResolutionUnit");
    const double mmPerUnit = MillimetresPerUnit(unit);
    if (mmPerUnit == 0.0) return;

    const double focalLength = NumericValueOf(*this, "FocalLength");
    if (focalLength == 0.0) return;

    const double ccdWidth = SensorSide(ImageWidth, IntValueOf(*this, "FocalPlaneXResolution"), mmPerUnit);
    const double ccdHeight = SensorSide(ImageHeight, IntValueOf(*this, "FocalPlaneYResolution"), mmPerUnit);
    if (!(ccdWidth * ccdHeight > 0)) return;

    const double factor = kFilmDiagonal35mm / std::sqrt(ccdWidth * ccdWidth + ccdHeight * ccdHeight);
    static const TTagTableRow* const row = FindTiffRow("FocalLengthIn35mmFilm");
    if (row == nullptr) return;
    TTagEntry entry = MakeEntry(*row);
    entry.Text = FormatText("%5.2f", {focalLength * factor});
    entry.FormatPattern = "%s mm";
    entry.ValueType = kRational;
    AddTag(std::move(entry));
    IndexNames();
}

}  // namespace ivel

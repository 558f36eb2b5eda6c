// The 35 mm equivalent focal length, derived when the file does not carry it.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/image_info.h"
#include "reader/exif/tag_tables.h"
#include "reader/text/text_format.h"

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

// Pixels across the sensor over pixels per unit, in millimetres; 0 without a resolution.
double SensorSide(int32_t pixels, int resolution, double mmPerUnit) {
    return resolution > 0 ? pixels * mmPerUnit / resolution : 0.0;
}

}  // namespace

void TImageInfo::DeriveFocalLength35() {
    IndexNames();
    if (IndexOfName("FocalLengthin35mmFilm") >= 0) return;
    // As NumericValueByName and IntValueByName, for names held as table texts.
    const auto valueOf = [this](std::string_view name) { return NumericValueAt(IndexOfName(name)); };
    const auto intValueOf = [&valueOf](std::string_view name) { return RoundToInt32(valueOf(name)); };

    int unit = intValueOf("FocalPlaneResolutionUnit");
    if (unit <= 0) unit = intValueOf("ResolutionUnit");
    const double mmPerUnit = MillimetresPerUnit(unit);
    if (mmPerUnit == 0.0) return;

    const double focalLength = valueOf("FocalLength");
    if (focalLength == 0.0) return;

    const double ccdWidth = SensorSide(ImageWidth, intValueOf("FocalPlaneXResolution"), mmPerUnit);
    const double ccdHeight = SensorSide(ImageHeight, intValueOf("FocalPlaneYResolution"), mmPerUnit);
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

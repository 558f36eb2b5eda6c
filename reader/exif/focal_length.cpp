// The 35 mm equivalent focal length, derived when the file does not carry it.
#include <string>
#include <string_view>
#include <utility>

#include "reader/exif/focal_length_35mm.h"
#include "reader/exif/image_info.h"
#include "reader/exif/tag_tables.h"
#include "reader/img_data.h"
#include "reader/text/text_format.h"

namespace ivel {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerCentimetre = 10.0;
constexpr int kUnitInch = 2;
constexpr int kUnitCentimetre = 3;

// 0 when the unit is not one the sensor size can be computed in.
double MillimetresPerUnit(int unit) {
    if (unit == kUnitInch) return kMillimetresPerInch;
    if (unit == kUnitCentimetre) return kMillimetresPerCentimetre;
    return 0.0;
}

}  // namespace

void TImageInfo::DeriveFocalLength35() {
    IndexNames();
    if (IndexOfName("FocalLengthin35mmFilm") >= 0) return;
    const auto valueOf = [this](std::string_view name) { return NumericValueAt(IndexOfName(name)); };
    const double focalLength = valueOf("FocalLength");
    if (!(focalLength > 0)) return;

    // The body's crop factor is a measured fact about it; the focal plane's resolution counts
    // the pixels of the picture as the camera took it, which a resized copy no longer has.
    const TCropFactors* cropFactors = Parent != nullptr ? Parent->CropFactors : nullptr;
    double focalLength35 = cropFactors != nullptr ? FocalLengthFromCropFactor(
                                                        focalLength, cropFactors->CropFactorOf(CameraMake, CameraModel))
                                                  : 0.0;
    if (focalLength35 == 0.0) {
        int unit = RoundToInt32(valueOf("FocalPlaneResolutionUnit"));
        if (unit <= 0) unit = RoundToInt32(valueOf("ResolutionUnit"));
        focalLength35 =
            FocalLengthFromFocalPlane({focalLength, MillimetresPerUnit(unit), valueOf("FocalPlaneXResolution"),
                                       valueOf("FocalPlaneYResolution"), ImageWidth, ImageHeight});
    }
    if (focalLength35 == 0.0) return;

    static const TTagTableRow* const row = FindTiffRow("FocalLengthIn35mmFilm");
    if (row == nullptr) return;
    TTagEntry entry = MakeEntry(*row);
    entry.Label = kDerivedFocalLength35Label;
    entry.Text = FormatText("%5.2f mm", {focalLength35});
    entry.FormatPattern = {};
    entry.ValueType = kRational;
    AddTag(std::move(entry));
    IndexNames();
}

}  // namespace ivel

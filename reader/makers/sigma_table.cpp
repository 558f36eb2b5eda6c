// Sigma maker notes: "SIGMA\0\0\0" or "FOVEON\0\0" and two version bytes, then the directory;
// offsets from the EXIF data's TIFF header.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

// The rows stop after the label: none has a list, a format or a decoder, so this table supplies no
// translation for any Sigma value. Name and label are separate fields and may differ, as in
// 0x0007, named "SigmaWhiteBalance" but labelled "White Balance". The tags ascend without repeats,
// and 0x0013 has no row.
std::span<const TTagTableRow> SigmaTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0002, "SerialNumber", "Serial Number"},
        {0x0003, "DriveMode", "Drive Mode"},
        {0x0004, "ResolutionMode", "Resolution Mode"},
        {0x0005, "AFMode", "AF Mode"},
        {0x0006, "FocusSetting", "Focus Setting"},
        {0x0007, "SigmaWhiteBalance", "White Balance"},
        {0x0008, "SigmaExposureMode", "Exposure Mode"},
        {0x0009, "SigmaMeteringMode", "Metering Mode"},
        {0x000A, "LensFocalRange", "Lens Focal Range"},
        {0x000B, "SigmaColorSpace", "Color Space"},
        {0x000C, "ExposureCompensation", "Exposure Compensation"},
        {0x000D, "SigmaContrast", "Contrast"},
        {0x000E, "Shadow", "Shadow"},
        {0x000F, "Highlight", "Highlight"},
        {0x0010, "SigmaSaturation", "Saturation"},
        {0x0011, "SigmaSharpness", "Sharpness"},
        {0x0012, "X3FillLight", "X3 Fill Light"},
        {0x0014, "ColorAdjustment", "Color Adjustment"},
        {0x0015, "AdjustmentMode", "Adjustment Mode"},
        {0x0016, "Quality", "Quality"},
        {0x0017, "Firmware", "Firmware"},
        {0x0018, "SigmaSoftware", "Software"},
        {0x0019, "AutoBracket", "Auto Bracket"},
    };
    // clang-format on
    static_assert(std::size(rows) == kSigmaTagTableRows);
    // Returning a span over the array is sound only because the array is static. Its length is the
    // row count that the assertion compares with kSigmaTagTableRows.
    return rows;
}

}  // namespace ivel

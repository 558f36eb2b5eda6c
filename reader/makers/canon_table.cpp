// Canon maker notes; the setting arrays go through their decoders.
#include <iterator>

#include "reader/makers/maker_tables.h"
#include "reader/makers/maker_decoders.h"

namespace ivel {

// Rows for setting arrays, such as 0x0001, 0x0004 and 0x0093, name a decoder that returns many
// lines of text and also adds one entry per translated setting. 0x000D has no decoder here: its
// layout depends on the Model text, which a decoder is not handed, so ReadCanonCameraInfo deals
// with that block. Rows ascend by tag number.
std::span<const TTagTableRow> CanonTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "Skip", "Skip"},
        {0x0001, "ExposureInfo1", "ExposureInfo1", "", "", DecodeExposureInfo1},
        {0x0002, "Skip", "Skip"},
        {0x0003, "Skip", "Skip"},
        {0x0004, "ExposureInfo2", "ExposureInfo2", "", "", DecodeExposureInfo2},
        {0x0006, "ImageType", "ImageType"},
        {0x0007, "FirmwareVersion", "FirmwareVersion"},
        {0x0008, "ImageNumber", "ImageNumber"},
        {0x0009, "OwnerName", "OwnerName"},
        {0x000A, "Skip", "Skip"},
        {0x000B, "Skip", "Skip"},
        {0x000C, "CameraSerialNumber", "Serial Number", "", "", DecodeCanonSerialNumber},
        {0x000D, "Skip", "Skip"},
        {0x000E, "Skip", "Skip"},
        {0x000F, "CustomFunctions", "CustomFunctions", "", "", DecodeCustomFunctions},
        {0x0010, "Skip", "Skip"},
        {0x0028, "ImageUniqueID", "Image Unique ID", "", "", DecodeCanonImageUniqueId},
        {0x0035, "TimeInfo", "TimeInfo", "", "", DecodeCanonTimeInfo},
        {0x0038, "BatteryType", "Battery Type", "", "", DecodeCanonBatteryType},
        {0x0093, "FileInfo", "FileInfo", "", "", DecodeCanonFileInfo},
        {0x0095, "LensModel", "Lens Model"},
        {0x0096, "InternalSerialNumber", "Internal Serial Number"},
        {0x4019, "LensSerialNumber", "Lens Serial Number", "", "", DecodeCanonLensInfo},
    };
    // clang-format on
    static_assert(std::size(rows) == kCanonTagTableRows);
    // The span points into the static array, so callers may keep it. kCanonTagTableRows has to
    // change together with the rows.
    return rows;
}

}  // namespace ivel

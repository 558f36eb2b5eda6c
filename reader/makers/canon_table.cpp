// Canon maker notes; the setting arrays go through their decoders.
#include <iterator>

#include "reader/makers/maker_tables.h"
#include "reader/makers/maker_decoders.h"

namespace ivel {

std::span<const TTagEntry> CanonTagTable() {
    // clang-format off
    static const TTagEntry rows[] = {
        MakerRow(0x0000, "Skip", "Skip"),
        MakerRow(0x0001, "ExposureInfo1", "ExposureInfo1", "", DecodeExposureInfo1),
        MakerRow(0x0002, "Skip", "Skip"),
        MakerRow(0x0003, "Skip", "Skip"),
        MakerRow(0x0004, "ExposureInfo2", "ExposureInfo2", "", DecodeExposureInfo2),
        MakerRow(0x0006, "ImageType", "ImageType"),
        MakerRow(0x0007, "FirmwareVersion", "FirmwareVersion"),
        MakerRow(0x0008, "ImageNumber", "ImageNumber"),
        MakerRow(0x0009, "OwnerName", "OwnerName"),
        MakerRow(0x000A, "Skip", "Skip"),
        MakerRow(0x000B, "Skip", "Skip"),
        MakerRow(0x000C, "CameraSerialNumber", "CameraSerialNumber"),
        MakerRow(0x000D, "Skip", "Skip"),
        MakerRow(0x000E, "Skip", "Skip"),
        MakerRow(0x000F, "CustomFunctions", "CustomFunctions", "", DecodeCustomFunctions),
        MakerRow(0x0010, "Skip", "Skip"),
    };
    // clang-format on
    static_assert(std::size(rows) == kCanonTagTableRows);
    return rows;
}

}  // namespace ivel

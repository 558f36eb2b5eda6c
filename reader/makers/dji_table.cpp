// DJI maker notes (drones and their gimbal cameras): a directory at the note's first byte,
// offsets from the EXIF data's TIFF header, the speeds and angles as FLOAT values.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagTableRow> DjiTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0001, "DjiMake", "Make"},
        {0x0003, "SpeedX", "Speed X", "", "%s m/s"},
        {0x0004, "SpeedY", "Speed Y", "", "%s m/s"},
        {0x0005, "SpeedZ", "Speed Z", "", "%s m/s"},
        {0x0006, "Pitch", "Pitch", "", "%s deg"},
        {0x0007, "Yaw", "Yaw", "", "%s deg"},
        {0x0008, "Roll", "Roll", "", "%s deg"},
        {0x0009, "CameraPitch", "Camera Pitch", "", "%s deg"},
        {0x000A, "CameraYaw", "Camera Yaw", "", "%s deg"},
        {0x000B, "CameraRoll", "Camera Roll", "", "%s deg"},
    };
    // clang-format on
    static_assert(std::size(rows) == kDjiTagTableRows);
    return rows;
}

}  // namespace ivel

// Leica's own maker notes (the cameras Panasonic makes for Leica write Panasonic's note). The
// M8's "LEICA\0\0\0" note, the "LEICA\0\x02\xff" and "LEICA\0\x02\0" notes and those of layout
// bytes 8 and 9 count their offsets from the EXIF data's TIFF header; the compact cameras'
// notes (X, T, Q: "LEICA\0" and a layout byte 1, 4 to 7) from the note's first byte. Layouts 8
// and 9 carry the compact cameras' tags.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagTableRow> LeicaM8TagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0300, "Quality", "Quality", "1:Fine,2:Basic"},
        {0x0302, "UserProfile", "User Profile"},
        {0x0303, "SerialNumber", "Serial Number"},
        {0x0304, "LeicaWhiteBalance", "White Balance"},
        {0x0310, "LensType", "Lens Type"},
        {0x0320, "CameraTemperature", "Camera Temperature", "", "%0.0f C"},
        {0x0321, "ColorTemperature", "Color Temperature"},
        {0x0340, "ImageIDNumber", "Image ID Number"},
    };
    // clang-format on
    static_assert(std::size(rows) == kLeicaM8TagTableRows);
    return rows;
}

std::span<const TTagTableRow> LeicaMTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0303, "LensType", "Lens Type"},
        {0x0304, "FocusDistance", "Focus Distance"},
    };
    // clang-format on
    static_assert(std::size(rows) == kLeicaMTagTableRows);
    return rows;
}

// The M10's and the later bodies' "LEICA\0\x02\0" note.
std::span<const TTagTableRow> LeicaM10TagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0304, "FocusDistance", "Focus Distance"},
        {0x0311, "ExternalSensorBrightnessValue", "External Sensor Brightness Value", "", "%0.2f"},
        {0x0312, "MeasuredLV", "Measured LV", "", "%0.2f"},
        {0x034C, "UserProfile", "User Profile"},
    };
    // clang-format on
    static_assert(std::size(rows) == kLeicaM10TagTableRows);
    return rows;
}

std::span<const TTagTableRow> LeicaCompactTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0303, "LensType", "Lens Type"},
        {0x0305, "SerialNumber", "Serial Number"},
        {0x0407, "OriginalFileName", "Original File Name"},
        {0x0408, "OriginalDirectory", "Original Directory"},
        {0x0412, "FilmMode", "Film Mode"},
        {0x0500, "InternalSerialNumber", "Internal Serial Number"},
    };
    // clang-format on
    static_assert(std::size(rows) == kLeicaCompactTagTableRows);
    return rows;
}

}  // namespace ivel

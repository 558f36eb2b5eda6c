// Olympus maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

// Hands out the fixed list that gives Olympus maker-note tag numbers their keys and labels. Some
// rows add names for the coded values, as in "0:Off,1:On", and FocalPlaneDiagonal leaves that list
// empty so that its number format lands in the fifth place. The rows rise by tag number and no
// number comes twice. A row added or dropped must go with a change to kOlympusTagTableRows, or the
// static_assert stops the build.
std::span<const TTagTableRow> OlympusTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0200, "SpecialMode", "SpecialMode"},
        {0x0201, "JpegQual", "JpegQual", "1:SQ,2:HQ,3:SHQ,4:Raw"},
        {0x0202, "Macro", "Macro", "0:Normal,1:Macro"},
        {0x0203, "BWMode", "Black & White Mode", "0:Off,1:On"},
        {0x0204, "DigiZoom", "Digital Zoom Ratio"},
        {0x0205, "FocalPlaneDiagonal", "Focal Plane Diagonal", "", "%0.2f mm"},
        {0x0206, "LensDistortionParams", "Lens Distortion Parameters"},
        {0x0207, "Firmware", "Firmware"},
        {0x0208, "PictInfo", "Picture Info"},
        {0x0209, "CameraID", "Camera ID"},
        {0x0F00, "Skip", "Skip"},
        {0x1004, "FlashMode", "Flash Mode"},
        {0x1006, "Bracket", "Bracket"},
        {0x100B, "FocusMode", "Focus Mode"},
        {0x100C, "FocusDistance", "Focus Distance"},
        {0x100D, "Zoom", "Zoom"},
        {0x100E, "MacroFocus", "Macro Focus"},
        {0x100F, "Sharpness", "Sharpness"},
        {0x1011, "ColorMatrix", "Color Matrix"},
        {0x1012, "BlackLevel", "Black Level"},
        {0x1015, "WhiteBalance", "White Balance"},
        {0x1017, "RedBias", "Red Bias"},
        {0x1018, "BlueBias", "Blue Bias"},
        {0x101A, "SerialNumber", "SerialNumber"},
        {0x1023, "FlashBias", "Flash Bias"},
        {0x1029, "Contrast", "Contrast"},
        {0x102A, "SharpnessFactor", "Sharpness Factor"},
        {0x102B, "ColorControl", "Color Control"},
        {0x102C, "ValidBits", "Valid Bits"},
        {0x102D, "Coring", "Coring Filter"},
        {0x102E, "FinalWidth", "Final Width"},
        {0x102F, "FinalHeight", "Final Height"},
        {0x1034, "CompressionRatio", "Compression Ratio"},
    };
    // clang-format on
    static_assert(std::size(rows) == kOlympusTagTableRows);
    // The span points at the array and copies nothing, so the array must stay static; a local one
    // would be gone once the function returns.
    return rows;
}

}  // namespace ivel

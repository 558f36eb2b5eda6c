// Olympus maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagEntry> OlympusTagTable() {
    // clang-format off
    static const TTagEntry rows[] = {
        MakerRow(0x0200, "SpecialMode", "SpecialMode"),
        MakerRow(0x0201, "JpegQual", "JpegQual", "1:SQ,2:HQ,3:SHQ,4:Raw"),
        MakerRow(0x0202, "Macro", "Macro", "0:Normal,1:Macro"),
        MakerRow(0x0203, "Skip", "Skip"),
        MakerRow(0x0204, "DigiZoom", "Digital Zoom Ratio"),
        MakerRow(0x0205, "Skip", "Skip"),
        MakerRow(0x0206, "Skip", "Skip"),
        MakerRow(0x0207, "Firmware", "Firmware"),
        MakerRow(0x0208, "PictInfo", "Picture Info"),
        MakerRow(0x0209, "CameraID", "Camera ID"),
        MakerRow(0x0F00, "Skip", "Skip"),
        MakerRow(0x1004, "FlashMode", "Flash Mode"),
        MakerRow(0x1006, "Bracket", "Bracket"),
        MakerRow(0x100B, "FocusMode", "Focus Mode"),
        MakerRow(0x100C, "FocusDistance", "Focus Distance"),
        MakerRow(0x100D, "Zoom", "Zoom"),
        MakerRow(0x100E, "MacroFocus", "Macro Focus"),
        MakerRow(0x100F, "Sharpness", "Sharpness"),
        MakerRow(0x1011, "ColorMatrix", "Color Matrix"),
        MakerRow(0x1012, "BlackLevel", "Black Level"),
        MakerRow(0x1015, "WhiteBalance", "White Balance"),
        MakerRow(0x1017, "RedBias", "Red Bias"),
        MakerRow(0x1018, "BlueBias", "Blue Bias"),
        MakerRow(0x101A, "SerialNumber", "SerialNumber"),
        MakerRow(0x1023, "FlashBias", "Flash Bias"),
        MakerRow(0x1029, "Contrast", "Contrast"),
        MakerRow(0x102A, "SharpnessFactor", "Sharpness Factor"),
        MakerRow(0x102B, "ColorControl", "Color Control"),
        MakerRow(0x102C, "ValidBits", "Valid Bits"),
        MakerRow(0x102D, "Coring", "Coring Filter"),
        MakerRow(0x102E, "FinalWidth", "Final Width"),
        MakerRow(0x102F, "FinalHeight", "Final Height"),
        MakerRow(0x1034, "CompressionRatio", "Compression Ratio"),
    };
    // clang-format on
    static_assert(std::size(rows) == kOlympusTagTableRows);
    return rows;
}

}  // namespace ivel

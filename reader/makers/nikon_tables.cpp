// Nikon maker notes: the older kind with the "Nikon" header, and the newer or header-less kind.
#include <iterator>

#include "reader/makers/maker_tables.h"
#include "reader/makers/maker_decoders.h"

namespace ivel {

// Supplies two fixed tables, one for each kind of Nikon maker note, that name the tags and tell
// how their values are shown. A row gives the tag number, a name key and a label, then optionally
// a list of number:text pairs, a format and a decoder. The tables must not be mixed: 0x0003 is
// Quality in the first but Color Mode in the second, and 0x0004 is the other way round. Tag
// numbers are unique within a table, though names are not, since several rows are called Skip.
std::span<const TTagTableRow> NikonTagTable1() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0002, "FamilyID", "FamilyID"},
        {0x0003, "Quality", "Quality", "1:Vga Basic,2:Vga Normal,3:Vga Fine,4:SXGA Basic,5:SXGA Normal,6:SXGA Fine,10:2 Mpixel Basic,11:2 Mpixel Normal,12:2 Mpixel Fine"},
        {0x0004, "ColorMode", "ColorMode", "1:Color,2:Monochrome"},
        {0x0005, "ImageAdjustment", "ImageAdjustment", "0:Normal,1:Bright+,2:Bright-,3:Contrast+,4:Contrast-"},
        {0x0006, "ISOSpeed", "ISOSpeed", "0:ISO80,2:ISO160,4:ISO320,5:ISO100"},
        {0x0007, "WhiteBalance", "WhiteBalance", "0:Auto,1:Preset,2:Daylight,3:Incandescense,4:Fluorescence,5:Cloudy,6:SpeedLight"},
        {0x0008, "Focus", "Focus"},
        {0x0009, "Skip", "Skip"},
        {0x000A, "DigitalZoom", "DigitalZoom"},
        {0x000B, "Converter", "Converter", "0:Not used,1:Used"},
        {0x0F00, "Skip", "Skip"},
    };
    // clang-format on
    static_assert(std::size(rows) == kNikonTagTable1Rows);
    // The rows are static, so the returned span stays valid after the call; over an ordinary local
    // array it would dangle. A row added or removed must be matched in kNikonTagTable1Rows, or the
    // build stops.
    return rows;
}

// Rows with a decoder leave the value list and the format as empty strings, because the decoder is
// the sixth column. Labels such as Lens Data Version and AF Info Version fit what those decoders
// return, the block's version; the facts inside the block become added lines instead. Rows are not
// strictly ascending, as 0x0094 stands before 0x0093, so a lookup must not assume sorted order.
std::span<const TTagTableRow> NikonTagTable2() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0001, "FamilyID", "Family ID"},
        {0x0002, "ISOSpeed", "ISO Speed"},
        {0x0003, "ColorMode", "Color Mode"},
        {0x0004, "Quality", "Quality"},
        {0x0005, "WhiteBalance", "White Balance"},
        {0x0006, "ImageSharpening", "Image Sharpening"},
        {0x0007, "FocusMode", "Focus Mode"},
        {0x0008, "FlashSetting", "Flash Setting"},
        {0x0009, "AutoFlashMode", "Auto Flash Mode"},
        {0x000A, "Skip", "Skip"},
        {0x000B, "WhiteBiasValue", "White Bias Value"},
        {0x000F, "ISOSelection", "ISO Selection"},
        {0x0010, "Skip", "Skip"},
        {0x0011, "Skip", "Skip"},
        {0x001A, "ImageProcessing", "Image Processing"},
        {0x001D, "SerialNumber", "Serial Number"},
        {0x001E, "ColorSpace", "Color Space", "1:sRGB,2:Adobe RGB"},
        {0x001F, "VRInfo", "VR Info Version", "", "", DecodeNikonVibrationReduction},
        {0x0022, "ActiveD-Lighting", "Active D-Lighting", "0:Off,1:Low,3:Normal,5:High,7:Extra High,65535:Auto"},
        {0x0023, "PictureControlData", "Picture Control Version", "", "", DecodeNikonPictureControl},
        {0x002A, "VignetteControl", "Vignette Control", "0:Off,1:Low,3:Normal,5:High"},
        {0x0080, "ImageAdjustment", "Image Adjustment"},
        {0x0081, "ImageAdjustment", "Image Adjustment"},
        {0x0082, "Adapter", "Adapter"},
        {0x0083, "LensType", "Lens Type", "", "", DecodeNikonLensType},
        {0x0084, "LensInformation", "Lens information", "", "", DecodeLensInformation},
        {0x0085, "ManualFocusDistance", "Manual Focus Distance"},
        {0x0086, "DigitalZoom", "Digital Zoom"},
        {0x0087, "FlashMode", "Flash Mode", "0:Did Not Fire,1:Fired Manual,3:Not Ready,7:Fired External,8:Fired Commander Mode,9:Fired TTL Mode"},
        {0x0088, "FocusArea", "Focus Area"},
        {0x0089, "Mode", "Mode"},
        {0x008D, "ColorMode", "Color Mode", "", "", DecodeColorMode},
        {0x008F, "SceneMode", "Scene Mode"},
        {0x0090, "LightSource", "Light Source"},
        {0x0092, "HueAdjustment", "Hue Adjustment"},
        {0x0094, "Saturation", "Saturation"},
        {0x0093, "NEFCompression", "NEF Compression", "1:Lossy (type 1),2:Uncompressed,3:Lossless,4:Lossy (type 2)"},
        {0x0095, "NoiseReduction", "Noise Reduction"},
        {0x0098, "LensData", "Lens Data Version", "", "", DecodeNikonLensData},
        {0x009C, "SceneAssist", "Scene Assist"},
        {0x009D, "DateStampMode", "Date Stamp Mode", "0:Off,1:On"},
        {0x009E, "RetouchHistory", "Retouch History"},
        {0x00A0, "SerialNumber", "Serial Number"},
        {0x00A7, "ShutterCount", "Shutter Count", "", "", DecodeNikonShutterCount},
        {0x00A9, "ImageOptimization", "Image Optimization"},
        {0x00AA, "SaturationSetting", "Saturation Setting"},
        {0x00AB, "VariProgram", "Vari Program"},
        {0x00AC, "ImageStabilization", "Image Stabilization"},
        {0x00AD, "AFResponse", "AF Response"},
        {0x00B1, "HighISONoiseReduction", "High ISO Noise Reduction", "0:Off,1:Minimal,2:Low,4:Normal,6:High"},
        {0x00B7, "AFInfo2", "AF Info Version", "", "", DecodeNikonFocusInfo},
        {0x0F00, "Skip", "Skip"},
    };
    // clang-format on
    static_assert(std::size(rows) == kNikonTagTable2Rows);
    // The lens decoders depend on the order in which the note's values are read: 0x001D, 0x0083
    // and 0x0098 have lower numbers than 0x00A7, so in an ascending directory they are already
    // kept when the shutter count is decoded.
    return rows;
}

}  // namespace ivel

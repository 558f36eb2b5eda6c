// Minolta and Konica Minolta maker notes: the main directory's values and the camera-settings
// array of 0x0003 (the older 0x0001 and the A100's 0x0114 are not read).
#include <iterator>

#include "reader/makers/maker_decoders.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

// Each row gives a tag's number, its names and, where the value is a code, the list that puts it
// into words: a Teleconverter of 72 reads "1.4x APO (D)". Tag 0x0003 names
// DecodeMinoltaCameraSettings instead, which expands the one value into many entries. Tags 0x0107
// and 0x0113 share the label "Image Stabilization" but not their codes: on is 5 in the first and 1
// in the second, so their lists can't be merged.
std::span<const TTagTableRow> MinoltaTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "ModelID", "ModelID"},
        {0x0003, "MinoltaCameraSettings", "Camera Settings", "", "", DecodeMinoltaCameraSettings},
        {0x0040, "CompressedImageSize", "Compressed Image Size"},
        {0x0088, "PreviewImageStart", "Preview Image Start"},
        {0x0089, "PreviewImageLength", "Preview Image Length"},
        {0x0100, "MinoltaSceneMode", "Scene Mode", "0:Standard,1:Portrait,2:Text,3:Night Scene,4:Sunset,5:Sports,6:Landscape,7:Night Portrait,8:Macro,9:Super Macro"},
        {0x0101, "MinoltaColorMode", "Color Mode", "0:Natural color,1:Black & White,2:Vivid color,3:Solarization,4:Adobe RGB,5:Sepia,9:Natural,12:Portrait,13:Natural sRGB,14:Natural+ sRGB,15:Landscape,16:Evening,17:Night Scene,18:Night Portrait"},
        {0x0102, "MinoltaQuality", "Quality", "0:Raw,1:Super Fine,2:Fine,3:Normal,4:Economy,5:Extra Fine"},
        {0x0104, "MinoltaFlashExposureComp", "Flash Exposure Compensation"},
        {0x0105, "Teleconverter", "Teleconverter", "0:None,72:1.4x APO (D),80:2x APO (D),136:1.4x APO,144:2x APO"},
        {0x0107, "MinoltaImageStabilization", "Image Stabilization", "1:Off,5:On"},
        {0x0109, "RawAndJpegRecording", "Raw and JPEG Recording", "0:Off,1:On"},
        {0x010A, "ZoneMatching", "Zone Matching", "0:ISO Setting Used,1:High Key,2:Low Key"},
        {0x010B, "MinoltaColorTemperature", "Color Temperature"},
        {0x010C, "MinoltaLensType", "Lens Type"},
        {0x0111, "ColorCompensationFilter", "Color Compensation Filter"},
        {0x0112, "WhiteBalanceFineTune", "White Balance Fine Tune"},
        {0x0113, "ImageStabilizationOn", "Image Stabilization", "0:Off,1:On"},
        {0x0115, "MinoltaWhiteBalance", "White Balance", "0:Auto,1:Color Temperature/Color Filter,16:Daylight,32:Cloudy,48:Shade,64:Tungsten,80:Flash,96:Fluorescent,112:Custom"},
        {0x0E00, "PIMdata", "PIMdata"},
    };
    // clang-format on
    static_assert(std::size(rows) == kMinoltaTagTableRows);
    // The span only points at the rows, which outlive the call because the array is static; a
    // plain local array would leave it dangling. Adding or removing a row also means changing
    // kMinoltaTagTableRows, or the assertion above stops the build.
    return rows;
}

}  // namespace ivel

// Sony maker notes, with or without their "SONY DSC " header (read in the file's byte order,
// offsets from the TIFF header). The blocks 0x9050, 0x9403 and 0x940C are enciphered.
#include <iterator>

#include "reader/makers/maker_decoders.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

// Six rows leave list and format empty and name a decoder instead: 0x2031, 0x9050, 0x9403, 0x940C,
// 0xB027 and 0xB02A. Those for the three enciphered blocks do the deciphering themselves, so these
// rows need no mark for it. Some list keys need all 32 bits unsigned: in 0x2008, 4294901760 is
// 0xFFFF0000 and 4294967295 is 0xFFFFFFFF, neither of which fits a signed 32-bit number. Lists may
// have gaps, as 0x201C has no text for 2, and two keys may share a text, as 12 and 100 are both
// "Neutral" in 0xB029.
std::span<const TTagTableRow> SonyTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0102, "Quality", "Quality", "0:RAW,1:Super Fine,2:Fine,3:Standard,4:Economy,5:Extra Fine,6:RAW + JPEG,7:Compressed RAW,8:Compressed RAW + JPEG"},
        {0x2002, "Rating", "Rating"},
        {0x2004, "Contrast", "Contrast"},
        {0x2005, "Saturation", "Saturation"},
        {0x2006, "Sharpness", "Sharpness"},
        {0x2008, "LongExposureNoiseReduction", "Long Exposure Noise Reduction", "0:Off,1:On (unused),65537:On (dark subtracted),4294901760:Off (65535),4294967295:n/a"},
        {0x2009, "HighISONoiseReduction", "High ISO Noise Reduction", "0:Off,1:Low,2:Normal,3:High,256:Auto,65535:n/a"},
        {0x200B, "MultiFrameNoiseReduction", "Multi Frame Noise Reduction", "0:Off,1:On,255:n/a"},
        {0x2011, "VignettingCorrection", "Vignetting Correction", "0:Off,2:Auto,4294967295:n/a"},
        {0x2012, "LateralChromaticAberration", "Lateral Chromatic Aberration", "0:Off,2:Auto,4294967295:n/a"},
        {0x2013, "DistortionCorrectionSetting", "Distortion Correction Setting", "0:Off,2:Auto,4294967295:n/a"},
        {0x201B, "FocusMode", "Focus Mode", "0:Manual,2:AF-S,3:AF-C,4:AF-A,6:DMF,7:AF-D"},
        {0x201C, "AFAreaModeSetting", "AF Area Mode Setting", "0:Wide,1:Center,3:Flexible Spot,4:Flexible Spot (LA-EA4),9:Center (LA-EA4),11:Zone,12:Expanded Flexible Spot"},
        {0x2021, "AFTracking", "AF Tracking", "0:Off,1:Face tracking,2:Lock On AF"},
        {0x2031, "SerialNumber", "Serial Number", "", "", DecodeSonySerialNumber},
        {0x9050, "ShutterCount", "Shutter Count", "", "", DecodeSonyShotBlock},
        {0x9403, "CameraTemperature", "Camera Temperature", "", "", DecodeSonyTemperatureBlock},
        {0x940C, "LensMount", "Lens Mount", "", "", DecodeSonyLensBlock},
        {0xB020, "CreativeStyle", "Creative Style"},
        {0xB023, "SceneMode", "Scene Mode", "0:Standard,1:Portrait,2:Text,3:Night Scene,4:Sunset,5:Sports,6:Landscape,7:Night Portrait,8:Macro,9:Super Macro,16:Auto,17:Night View/Portrait,18:Sweep Panorama,19:Handheld Night Shot"},
        {0xB025, "DynamicRangeOptimizer", "Dynamic Range Optimizer", "0:Off,1:Standard,2:Advanced Auto,3:Auto,8:Advanced Lv1,9:Advanced Lv2,10:Advanced Lv3,11:Advanced Lv4,12:Advanced Lv5,16:Lv1,17:Lv2,18:Lv3,19:Lv4,20:Lv5"},
        {0xB026, "ImageStabilization", "Image Stabilization", "0:Off,1:On,4294967295:n/a"},
        {0xB027, "LensType", "Lens Type", "", "", DecodeSonyLensType},
        {0xB029, "ColorMode", "Color Mode", "0:Standard,1:Vivid,2:Portrait,3:Landscape,4:Sunset,5:Night View/Portrait,6:B&W,7:Adobe RGB,12:Neutral,13:Clear,14:Deep,15:Light,16:Autumn Leaves,17:Sepia,100:Neutral,101:Clear,102:Deep,103:Light,104:Night View,105:Autumn Leaves"},
        {0xB02A, "LensSpec", "Lens Spec", "", "", DecodeSonyLensSpec},
        {0xB041, "ExposureMode", "Exposure Mode", "0:Program AE,1:Portrait,2:Beach,3:Sports,4:Snow,5:Landscape,6:Auto,7:Aperture-priority AE,8:Shutter speed priority AE,9:Night Scene / Twilight,10:Hi-Speed Shutter,11:Twilight Portrait,12:Soft Snap/Portrait,13:Fireworks,14:Smile Shutter,15:Manual,18:High Sensitivity,19:Macro"},
        {0xB047, "JPEGQuality", "JPEG Quality", "0:Standard,1:Fine,2:Extra Fine"},
        {0xB049, "ReleaseMode", "Release Mode", "0:Normal,2:Continuous,5:Exposure Bracketing,6:White Balance Bracketing"},
        {0xB04B, "Anti-Blur", "Anti-Blur", "0:Off,1:On (Continuous),2:On (Shooting)"},
    };
    // clang-format on
    static_assert(std::size(rows) == kSonyTagTableRows);
    // The rows are compile-time constants in static storage, so each call returns a view of the
    // same array and needs no set-up or locking. The decoder fields hold plain functions that take
    // the value and the list of added entries, so the table itself carries no state from one
    // picture to the next. A new tag needs its row and a matching change to kSonyTagTableRows, or
    // the assertion above fails the build.
    return rows;
}

}  // namespace ivel

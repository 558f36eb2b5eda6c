// The sub-directories of the newer Olympus and OM System maker notes ("OLYMPUS\0II",
// "OM SYSTEM\0"): equipment (0x2010), camera settings (0x2020), image processing (0x2040) and
// focus information (0x2050). Their offsets count from the note's first byte, like the note's own.
#include <iterator>

#include "reader/makers/maker_tables.h"
#include "reader/makers/olympus_decoders.h"

namespace ivel {

// Supplies four fixed tables, one for each Olympus sub-directory, that name the tags and tell how
// their values are shown. A row gives the tag number, a name key and a label, then optionally a
// list of number:text pairs, a printf-style format and a decoder. A tag number has meaning only
// within its own table: 0x0301 is Extender in equipment, Focus Mode in camera settings, Enhancer
// Values in image processing and Focus Step Count in focus information. The table must therefore
// be chosen by sub-directory before a tag is looked up. The functions share no changing state and
// can be called in any order.
std::span<const TTagTableRow> OlympusEquipmentTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "EquipmentVersion", "Equipment Version"},
        {0x0100, "CameraType2", "Camera Type"},
        {0x0101, "SerialNumber", "Serial Number"},
        {0x0102, "InternalSerialNumber", "Internal Serial Number"},
        {0x0103, "FocalPlaneDiagonal", "Focal Plane Diagonal", "", "%0.2f mm"},
        {0x0104, "BodyFirmwareVersion", "Body Firmware Version"},
        {0x0201, "LensType", "Lens Type", "", "", DecodeOlympusLensType},
        {0x0202, "EquipmentLensSerialNumber", "Lens Serial Number"},
        {0x0203, "EquipmentLensModel", "Lens Model"},
        {0x0204, "LensFirmwareVersion", "Lens Firmware Version"},
        {0x0205, "MaxApertureAtMinFocal", "Max Aperture At Min Focal", "", "", DecodeOlympusAperture},
        {0x0206, "MaxApertureAtMaxFocal", "Max Aperture At Max Focal", "", "", DecodeOlympusAperture},
        {0x0207, "MinFocalLength", "Min Focal Length", "", "%0.0f mm"},
        {0x0208, "MaxFocalLength", "Max Focal Length", "", "%0.0f mm"},
        {0x020A, "MaxAperture", "Max Aperture", "", "", DecodeOlympusAperture},
        {0x020B, "LensProperties", "Lens Properties"},
        {0x0301, "Extender", "Extender"},
        {0x0302, "ExtenderSerialNumber", "Extender Serial Number"},
        {0x0303, "ExtenderModel", "Extender Model"},
        {0x0304, "ExtenderFirmwareVersion", "Extender Firmware Version"},
        {0x0403, "ConversionLens", "Conversion Lens"},
        {0x1000, "FlashType", "Flash Type", "0:None,2:Simple E-System,3:E-System"},
        {0x1001, "FlashModel", "Flash Model", "0:None,1:FL-20,2:FL-50,3:RF-11,4:TF-22,5:FL-36,6:FL-50R,7:FL-36R,9:FL-14,11:FL-600R,13:FL-LM3,15:FL-900R"},
        {0x1002, "FlashFirmwareVersion", "Flash Firmware Version"},
        {0x1003, "FlashSerialNumber", "Flash Serial Number"},
    };
    // clang-format on
    static_assert(std::size(rows) == kOlympusEquipmentTableRows);
    // Lens type needs a decoder because its name is looked up from the value's bytes, which a list
    // keyed by single numbers cannot express. The three aperture rows share one decoder that turns
    // the stored logarithm into an f-number, while the focal lengths need only a format: 14 is
    // shown as "14 mm". Flash model codes have gaps, such as 8 and 10, so they are keys and not
    // positions in a list.
    return rows;
}

// Rows here use value lists at most, with no format or decoder, so they add no extra lines. A
// listed number has to match as a whole: metering 515 and 1027 are 0x203 and 0x403, and both share
// the low byte 3 of plain Spot, so comparing one byte would lose the highlight or shadow control.
// Commas part the pairs and a colon ends each number, so a new text should contain neither. Some
// keys differ from their label, as OlympusExposureMode does from Exposure Mode, so the two columns
// are not interchangeable.
std::span<const TTagTableRow> OlympusCameraSettingsTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "CameraSettingsVersion", "Camera Settings Version"},
        {0x0100, "PreviewImageValid", "Preview Image Valid", "0:No,1:Yes"},
        {0x0101, "PreviewImageStart", "Preview Image Start"},
        {0x0102, "PreviewImageLength", "Preview Image Length"},
        {0x0200, "OlympusExposureMode", "Exposure Mode", "1:Manual,2:Program,3:Aperture-priority AE,4:Shutter speed priority AE,5:Program-shift"},
        {0x0201, "AELock", "AE Lock", "0:Off,1:On"},
        {0x0202, "OlympusMeteringMode", "Metering Mode", "2:Center-weighted average,3:Spot,5:ESP,261:Pattern+AF,515:Spot+Highlight control,1027:Spot+Shadow control"},
        {0x0203, "ExposureShift", "Exposure Shift"},
        {0x0204, "NDFilter", "ND Filter", "0:Off,1:On"},
        {0x0300, "MacroMode", "Macro Mode", "0:Off,1:On,2:Super Macro"},
        {0x0301, "FocusMode", "Focus Mode"},
        {0x0302, "FocusProcess", "Focus Process"},
        {0x0303, "AFSearch", "AF Search", "0:Not Ready,1:Ready"},
        {0x0304, "AFAreas", "AF Areas"},
        {0x0305, "AFPointSelected", "AF Point Selected"},
        {0x0306, "AFFineTune", "AF Fine Tune", "0:Off,1:On"},
        {0x0307, "AFFineTuneAdj", "AF Fine Tune Adj"},
        {0x0400, "FlashMode", "Flash Mode"},
        {0x0401, "FlashExposureComp", "Flash Exposure Comp"},
        {0x0403, "FlashRemoteControl", "Flash Remote Control"},
        {0x0404, "FlashControlMode", "Flash Control Mode"},
        {0x0405, "FlashIntensity", "Flash Intensity"},
        {0x0406, "ManualFlashStrength", "Manual Flash Strength"},
        {0x0500, "WhiteBalance2", "White Balance", "0:Auto,1:Auto (Keep Warm Color Off),16:7500K (Fine Weather with Shade),17:6000K (Cloudy),18:5300K (Fine Weather),20:3000K (Tungsten light),21:3600K (Tungsten light-like),22:Auto Setup,23:5500K (Flash),33:6600K (Daylight fluorescent),34:4500K (Neutral white fluorescent),35:4000K (Cool white fluorescent),36:White Fluorescent,48:3600K (Tungsten light-like),67:Underwater,256:One Touch WB 1,257:One Touch WB 2,258:One Touch WB 3,259:One Touch WB 4,512:Custom WB 1,513:Custom WB 2,514:Custom WB 3,515:Custom WB 4"},
        {0x0501, "WhiteBalanceTemperature", "White Balance Temperature"},
        {0x0502, "WhiteBalanceBracket", "White Balance Bracket"},
        {0x0503, "CustomSaturation", "Custom Saturation"},
        {0x0504, "ModifiedSaturation", "Modified Saturation", "0:Off,1:CM1 (Red Enhance),2:CM2 (Green Enhance),3:CM3 (Blue Enhance),4:CM4 (Skin Tones)"},
        {0x0505, "ContrastSetting", "Contrast Setting"},
        {0x0506, "SharpnessSetting", "Sharpness Setting"},
        {0x0507, "OlympusColorSpace", "Color Space", "0:sRGB,1:Adobe RGB,2:Pro Photo RGB"},
        {0x0509, "SceneMode", "Scene Mode"},
        {0x050A, "NoiseReduction", "Noise Reduction"},
        {0x050B, "DistortionCorrection", "Distortion Correction", "0:Off,1:On"},
        {0x050C, "ShadingCompensation", "Shading Compensation", "0:Off,1:On"},
        {0x050D, "CompressionFactor", "Compression Factor"},
        {0x050F, "Gradation", "Gradation"},
        {0x0520, "PictureMode", "Picture Mode"},
        {0x0521, "PictureModeSaturation", "Picture Mode Saturation"},
        {0x0522, "PictureModeHue", "Picture Mode Hue"},
        {0x0523, "PictureModeContrast", "Picture Mode Contrast"},
        {0x0524, "PictureModeSharpness", "Picture Mode Sharpness"},
        {0x0525, "PictureModeBWFilter", "Picture Mode BW Filter", "0:n/a,1:Neutral,2:Yellow,3:Orange,4:Red,5:Green"},
        {0x0526, "PictureModeTone", "Picture Mode Tone", "0:n/a,1:Neutral,2:Sepia,3:Blue,4:Purple,5:Green"},
        {0x0527, "NoiseFilter", "Noise Filter"},
        {0x0529, "ArtFilter", "Art Filter"},
        {0x052C, "MagicFilter", "Magic Filter"},
        {0x052D, "PictureModeEffect", "Picture Mode Effect"},
        {0x052E, "ToneLevel", "Tone Level"},
        {0x052F, "ArtFilterEffect", "Art Filter Effect"},
        {0x0600, "DriveMode", "Drive Mode"},
        {0x0601, "PanoramaMode", "Panorama Mode"},
        {0x0603, "ImageQuality2", "Image Quality", "1:SQ,2:HQ,3:SHQ,4:RAW,5:SQ (5)"},
        {0x0604, "ImageStabilization", "Image Stabilization", "0:Off,1:On (Mode 1),2:On (Mode 2),3:On (Mode 3),4:On (Mode 4)"},
        {0x0804, "StackedImage", "Stacked Image"},
        {0x0900, "ManometerPressure", "Manometer Pressure"},
        {0x0901, "ManometerReading", "Manometer Reading"},
        {0x0902, "ExtendedWBDetect", "Extended WB Detect", "0:Off,1:On"},
        {0x0903, "RollAngle", "Roll Angle"},
        {0x0904, "PitchAngle", "Pitch Angle"},
        {0x0908, "DateTimeUTC", "Date Time UTC"},
    };
    // clang-format on
    static_assert(std::size(rows) == kOlympusCameraSettingsTableRows);
    // The value lists cannot be read backwards from text to number: white balance 21 and 48 both
    // show "3600K (Tungsten light-like)". Image quality 5 avoids this with the text "SQ (5)",
    // which keeps it apart from 1, shown as "SQ".
    return rows;
}

// Three settings here carry the same labels as rows in the camera settings table: Noise Reduction,
// Distortion Correction and Shading Compensation. Their keys end in 2, as in NoiseReduction2, and
// that suffix is what tells the two sources apart by name, so it must stay when rows are edited.
// Just three rows have a value list, the two corrections and the keystone direction; levels,
// matrices and crop numbers have no text or format of their own here.
std::span<const TTagTableRow> OlympusImageProcessingTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "ImageProcessingVersion", "Image Processing Version"},
        {0x0100, "WB_RBLevels", "WB RB Levels"},
        {0x0200, "ColorMatrix", "Color Matrix"},
        {0x0300, "Enhancer", "Enhancer"},
        {0x0301, "EnhancerValues", "Enhancer Values"},
        {0x0310, "CoringFilter", "Coring Filter"},
        {0x0311, "CoringValues", "Coring Values"},
        {0x0600, "BlackLevel2", "Black Level"},
        {0x0610, "GainBase", "Gain Base"},
        {0x0611, "ValidBits", "Valid Bits"},
        {0x0612, "CropLeft", "Crop Left"},
        {0x0613, "CropTop", "Crop Top"},
        {0x0614, "CropWidth", "Crop Width"},
        {0x0615, "CropHeight", "Crop Height"},
        {0x1010, "NoiseReduction2", "Noise Reduction"},
        {0x1011, "DistortionCorrection2", "Distortion Correction", "0:Off,1:On"},
        {0x1012, "ShadingCompensation2", "Shading Compensation", "0:Off,1:On"},
        {0x101C, "MultipleExposureMode", "Multiple Exposure Mode"},
        {0x1112, "AspectRatio", "Aspect Ratio"},
        {0x1113, "AspectFrame", "Aspect Frame"},
        {0x1200, "FacesDetected", "Faces Detected"},
        {0x1202, "MaxFaces", "Max Faces"},
        {0x1306, "CameraTemperature", "Camera Temperature"},
        {0x1900, "KeystoneCompensation", "Keystone Compensation"},
        {0x1901, "KeystoneDirection", "Keystone Direction", "0:Vertical,1:Horizontal"},
        {0x1906, "KeystoneValue", "Keystone Value"},
    };
    // clang-format on
    static_assert(std::size(rows) == kOlympusImageProcessingTableRows);
    // The assert ties the row count to kOlympusImageProcessingTableRows, so a row added or dropped
    // without changing that constant stops the build. It checks the number of rows only: a
    // mistyped tag or a row swapped for another still compiles.
    return rows;
}

// Focus Distance is the one row with a format, and its empty fourth column must stay, since
// without it the format would land in the place of the value list. A distance of 1.5 is shown as
// "1.500 m". The key ImageStabilization also occurs in the camera settings table, but there it has
// a list of modes and here it has none, so the key alone does not tell which row a value came
// from.
std::span<const TTagTableRow> OlympusFocusInfoTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "FocusInfoVersion", "Focus Info Version"},
        {0x0209, "AutoFocus", "Auto Focus", "0:Off,1:On"},
        {0x0210, "SceneDetect", "Scene Detect"},
        {0x0300, "ZoomStepCount", "Zoom Step Count"},
        {0x0301, "FocusStepCount", "Focus Step Count"},
        {0x0303, "FocusStepInfinity", "Focus Step Infinity"},
        {0x0304, "FocusStepNear", "Focus Step Near"},
        {0x0305, "FocusDistance", "Focus Distance", "", "%0.3f m"},
        {0x0308, "AFPoint", "AF Point"},
        {0x1201, "ExternalFlash", "External Flash"},
        {0x1203, "ExternalFlashGuideNumber", "External Flash Guide Number"},
        {0x1204, "ExternalFlashBounce", "External Flash Bounce"},
        {0x1205, "ExternalFlashZoom", "External Flash Zoom"},
        {0x1208, "InternalFlash", "Internal Flash"},
        {0x1209, "ManualFlash", "Manual Flash"},
        {0x120A, "MacroLED", "Macro LED", "0:Off,1:On"},
        {0x1500, "SensorTemperature", "Sensor Temperature"},
        {0x1600, "ImageStabilization", "Image Stabilization"},
    };
    // clang-format on
    static_assert(std::size(rows) == kOlympusFocusInfoTableRows);
    // As in the other three tables, the rows ascend by tag number and no tag occurs twice; a new
    // row belongs at its sorted place, where a clash with an existing number is easy to see.
    return rows;
}

}  // namespace ivel

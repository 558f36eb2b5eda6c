// Panasonic maker notes ("Panasonic\0\0\0", and "LEICA\0\0\0" in the Leica cameras Panasonic
// makes): the directory after the header, offsets from the EXIF data's TIFF header.
#include <iterator>
#include <string_view>

#include "reader/makers/common_decoders.h"
#include "reader/makers/maker_tables.h"

namespace ivel {

namespace {

// The shooting modes, which the scene mode shares.
constexpr std::string_view kShootingModes =
    "1:Normal,2:Portrait,3:Scenery,4:Sports,5:Night Portrait,6:Program,7:Aperture Priority,8:Shutter Priority,"
    "9:Macro,10:Spot,11:Manual,12:Movie Preview,13:Panning,14:Simple,15:Color Effects,16:Self Portrait,17:Economy,"
    "18:Fireworks,19:Party,20:Snow,21:Night Scenery,22:Food,23:Baby,24:Soft Skin,25:Candlelight,26:Starry Night,"
    "27:High Sensitivity,28:Panorama Assist,29:Underwater,30:Beach,31:Aerial Photo,32:Sunset,33:Pet,"
    "34:Intelligent ISO,35:Clipboard,36:High Speed Continuous Shooting,37:Intelligent Auto";

}  // namespace

// A row holds the tag number, key, label, value names, number format and decoder, with the unused
// ones at the end left off. A row with a decoder writes "" for the names and the format, since the
// decoder is the sixth member. The codes follow no common scheme, so a list can't be reused on
// looks: Audio has 1 for Yes, while FlashFired has 1 for No and ImageStabilization has 3 for Off.
// Lists may skip numbers, as ImageQuality does between 3 and 6. The names are split by commas, and
// no name here contains one.
std::span<const TTagTableRow> PanasonicTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0001, "ImageQuality", "Image Quality", "1:TIFF,2:High,3:Normal,6:Very High,7:RAW,9:Motion Picture,11:Full HD Movie,12:4k Movie"},
        {0x0002, "FirmwareVersion", "Firmware Version", "", "", DecodeVersionBytes},
        {0x0003, "PanasonicWhiteBalance", "White Balance", "1:Auto,2:Daylight,3:Cloudy,4:Incandescent,5:Manual,8:Flash,10:Black & White,11:Manual 2,12:Shade,13:Kelvin,14:Manual 3,15:Manual 4"},
        {0x0007, "FocusMode", "Focus Mode", "1:Auto,2:Manual,4:Auto (Focus button),5:Auto (Continuous),6:AF-S,7:AF-C,8:AF-F"},
        {0x000F, "AFAreaMode", "AF Area Mode"},
        {0x001A, "ImageStabilization", "Image Stabilization", "2:On (Optical),3:Off,4:On (Mode 2),5:On (Optical Panning),6:On (Body-only),7:On (Body-only Panning),9:Dual IS,10:Dual IS 2"},
        {0x001C, "MacroMode", "Macro Mode", "1:On,2:Off,257:Tele-Macro,513:Macro Zoom"},
        {0x001F, "ShootingMode", "Shooting Mode", kShootingModes},
        {0x0020, "Audio", "Audio", "1:Yes,2:No"},
        {0x0023, "WhiteBalanceBias", "White Balance Bias"},
        {0x0024, "FlashBias", "Flash Bias"},
        {0x0025, "InternalSerialNumber", "Internal Serial Number", "", "", DecodeFieldText},
        {0x0026, "PanasonicExifVersion", "Panasonic Exif Version"},
        {0x0028, "ColorEffect", "Color Effect", "1:Off,2:Warm,3:Cool,4:Black & White,5:Sepia,6:Happy,8:Vivid"},
        {0x0029, "TimeSincePowerOn", "Time Since Power On", "", "", DecodeHundredthsAsClock},
        {0x002A, "BurstMode", "Burst Mode", "0:Off,1:On"},
        {0x002B, "SequenceNumber", "Sequence Number"},
        {0x002C, "ContrastMode", "Contrast Mode", "0:Normal,1:Low,2:High"},
        {0x002D, "NoiseReduction", "Noise Reduction", "0:Standard,1:Low (-1),2:High (+1),3:Lowest (-2),4:Highest (+2)"},
        {0x002E, "SelfTimer", "Self Timer", "1:Off,2:10 s,3:2 s"},
        {0x0030, "Rotation", "Rotation", "1:Horizontal (normal),3:Rotate 180,6:Rotate 90 CW,8:Rotate 270 CW"},
        {0x0031, "AFAssistLamp", "AF Assist Lamp", "1:Fired,2:Enabled but Not Used,3:Disabled but Required,4:Disabled and Not Required"},
        {0x0032, "ColorMode", "Color Mode", "0:Normal,1:Natural,2:Vivid"},
        {0x0034, "OpticalZoomMode", "Optical Zoom Mode", "1:Standard,2:Extended"},
        {0x0035, "ConversionLens", "Conversion Lens", "1:Off,2:Wide,3:Telephoto,4:Macro"},
        {0x0036, "TravelDay", "Travel Day"},
        {0x003A, "WorldTimeLocation", "World Time Location", "1:Home,2:Destination"},
        {0x003C, "ProgramISO", "Program ISO"},
        {0x003F, "FacesDetected", "Faces Detected"},
        {0x0044, "ColorTempKelvin", "Color Temp Kelvin"},
        {0x0051, "LensType", "Lens Type"},
        {0x0052, "PanasonicLensSerialNumber", "Lens Serial Number"},
        {0x0053, "AccessoryType", "Accessory Type"},
        {0x0054, "AccessorySerialNumber", "Accessory Serial Number"},
        {0x005D, "IntelligentExposure", "Intelligent Exposure", "0:Off,1:Low,2:Standard,3:High"},
        {0x0060, "LensFirmwareVersion", "Lens Firmware Version", "", "", DecodeVersionBytes},
        {0x0062, "FlashWarning", "Flash Warning", "0:No,1:Yes (flash required but disabled)"},
        {0x0065, "PanasonicTitle", "Title"},
        {0x0066, "BabyName", "Baby Name"},
        {0x0067, "Location", "Location"},
        {0x0069, "Country", "Country"},
        {0x006B, "State", "State"},
        {0x006D, "City", "City"},
        {0x006F, "Landmark", "Landmark"},
        {0x0070, "IntelligentResolution", "Intelligent Resolution", "0:Off,2:Auto,3:On"},
        {0x0079, "IntelligentDRange", "Intelligent D-Range", "0:Off,1:Low,2:Standard,3:High"},
        {0x008A, "ShadingCompensation", "Shading Compensation", "0:Off,1:On"},
        {0x008F, "CameraOrientation", "Camera Orientation", "0:Normal,1:Rotate CW,2:Rotate 180,3:Rotate CCW,4:Tilt Upwards,5:Tilt Downwards"},
        {0x009F, "ShutterType", "Shutter Type", "0:Mechanical,1:Electronic,2:Hybrid"},
        {0x8000, "MakerNoteVersion", "Maker Note Version"},
        {0x8001, "SceneMode", "Scene Mode", kShootingModes},
        {0x8004, "WBRedLevel", "WB Red Level"},
        {0x8005, "WBGreenLevel", "WB Green Level"},
        {0x8006, "WBBlueLevel", "WB Blue Level"},
        {0x8007, "FlashFired", "Flash Fired", "1:No,2:Yes"},
    };
    // clang-format on
    static_assert(std::size(rows) == kPanasonicTagTableRows);
    // The caller gets a view of static storage, valid for the whole run and the same on every
    // call. ShootingMode (0x001F) and SceneMode (0x8001) take their names from the one
    // kShootingModes string, so a change there alters both rows, while the row count checked above
    // stays as it is.
    return rows;
}

}  // namespace ivel

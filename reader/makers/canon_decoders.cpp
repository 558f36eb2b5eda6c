// Canon maker-note decoders: the camera-settings, shot-information and custom-function arrays
// become one setting line (and one named entry) per translated number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reader/exif/render.h"
#include "reader/exif/value_numbers.h"
#include "reader/makers/lens_text.h"
#include "reader/makers/maker_decoders.h"
#include "reader/makers/maker_value_text.h"
#include "reader/makers/setting_text.h"

namespace ivel {
namespace {

enum class SettingKind { List, Number };

// One setting of an array: Piece is the number of the array that is read (from 1).
struct SettingRow {
    const char* label;
    SettingKind kind;
    int piece;
    const char* decodeList;
};

using enum SettingKind;

constexpr const char* kLowNormalHigh = "65535:Low,0:Normal,1:High";

// clang-format off
constexpr SettingRow kCameraSettings[] = {
    {"Macro mode",       List,    2, "1:Macro,2:Normal"},
    {"Self Timer",       Number,  2, ""},
    {"Compression Rate", List,    4, "0:SuperFine,1:Fine,2:Normal,3:Basic,5:SuperFine"},
    {"Flash Mode",       List,    5, "0:Not fired,1:Auto,2:On,3:Red-eye,4:Slow sync,5:Auto+red-eye,6:On+red eye,16:External flash"},
    {"Drive Mode",       List,    6, "0:Single,1:Continuous"},
    {"Focus Mode",       List,    8, "0:One-Shot,1:AI Servo,2:AI Focus,3:MF,4:Single,5:Continuous,6:MF"},
    {"Image Size",       List,   11, "0:Large,1:Medium,2:Small,4:5MPixel,5:2 MPixel,6:1.5 MPixel"},
    {"Easy Shoot",       List,   12, "0:Full Auto,1:Manual,2:Landscape,3:Fast Shutter,4:Slow Shutter,5:Night,6:B&W,7:Sepia,8:Portrait,9:Sports,10:Macro/Close-Up,11:Pan Focus"},
    {"Contrast",         List,   14, kLowNormalHigh},
    {"Saturation",       List,   15, kLowNormalHigh},
    {"Sharpness",        List,   16, kLowNormalHigh},
    {"CCD ISO",          List,   17, "0:Not used,15:auto,16:50,17:100,18:200,19:400"},
    {"Metering Mode",    List,   18, kLowNormalHigh},
    {"AF Point",         List,   20, kLowNormalHigh},
    {"Exposure Mode",    List,   21, kLowNormalHigh},
    {"Long focal",       Number, 24, ""},
    {"Short focal",      Number, 25, ""},
    {"Focal Units",      Number, 26, ""},
    {"Flash Details",    Number, 29, ""},
    {"Focus Mode",       List,   33, kLowNormalHigh},
};

constexpr SettingRow kShotInformation[] = {
    {"White balance",    List,    8, "0:Auto,1:Sunny,2:Cloudy,3:Tungsten,4:Flourescent,5:Flash,6:Custom"},
    {"Sequence Number",  Number,  9, ""},
    {"OpticalZoom Step", Number, 11, ""},
    {"AF point",         Number, 14, ""},
    {"Flash bias",       List,   16, "65472:-2 EV,65484:-1.67 EV,65488:-1.50 EV,65492:-1.33 EV,65504:-1 EV,65516:-0.67 EV,65520:-0.50 EV,65524:-0.33 EV,0:0 EV,12:0.33 EV,16:0.50 EV,20:0.67 EV,32:1 EV,44:1.33 EV,48:1.50 EV,52:1.67 EV,64:2 EV"},
    {"Distance",         Number, 19, ""},
};

// The file information (0x0093) of EOS and PowerShot cameras alike.
constexpr SettingRow kFileInformation[] = {
    {"Bracket Mode",        List,  4, "0:Off,1:AEB,2:FEB,3:ISO,4:WB"},
    {"Raw Jpg Quality",     List,  7, "1:Economy,2:Normal,3:Fine,4:RAW,5:Superfine"},
    {"Live View Shooting",  List, 20, "0:Off,1:On"},
    {"Shutter Mode",        List, 24, "0:Mechanical,1:Electronic First Curtain,2:Electronic"},
    {"Flash Exposure Lock", List, 26, "0:Off,1:On"},
};

// Custom function F (1..15) is row F - 1.
struct CustomFunctionRow {
    const char* label;
    const char* decodeList;
};

const CustomFunctionRow kCustomFunctions[] = {
    {"Noise Reduction",             "0: Off,1: On"},
    {"Shutter AE Lock Button",      "0:AF/AE lock,1:AE lock/AF,2:AF/AF lock,3:AE+release/AE+AF"},
    {"Mirror Lockup",               "0:Disable,1:Enable"},
    {"Exposure Level",              "0:1/2 stop,1:1/3 stop"},
    {"AF Assist",                   "0:On (auto),1:Off"},
    {"AV Shutter Speed",            "0:Automatic,1: 1/200 (fixed)"},
    {"AEB Sequence",                "0:0, -, + / Enabled1: 0, -, + / Disabled,2: -, 0, + / Enabled,3: -, 0, + / Disabled"},
    {"Shutter Sync",                "0:1st-curtain sync,1: 2nd-curtain sync"},
    {"Lens AF Button",              "0:AF stop,1:Operate AF,2:Lock AE and start timer"},
    {"Fill Flash Reduction",        "0:Enable,1:Disable"},
    {"Menu Return",                 "0:Top,1:Previous (volatile),2:Previous"},
    {"Set Button",                  "0:Not assigned,1:Change quality,2:Change ISO speed,3:Select parameters"},
    {"Sensor Cleaning",             "0:Disable,1:Enable"},
    {"Superimposed Display",        "0: On,1: Off"},
    {"Shutter Release w/o CF Card", "0:Enable,1:Disable"},
};
// clang-format on

static_assert(std::size(kCameraSettings) == 20);
static_assert(std::size(kShotInformation) == 6);
static_assert(std::size(kCustomFunctions) == 15);
static_assert(std::size(kFileInformation) == 5);

constexpr bool ReadsFoundPieces(std::span<const SettingRow> rows) {
    return std::ranges::all_of(rows, [](const SettingRow& row) { return row.piece <= int{ArrayPieces::kMost}; });
}
static_assert(ReadsFoundPieces(kCameraSettings) && ReadsFoundPieces(kShotInformation) &&
              ReadsFoundPieces(kFileInformation));

// List settings read piece K + 1 and number settings piece K, so each kind is called with
// the K that reaches the tabled piece. The array is split into its pieces once for all rows.
std::string SettingLines(const TTagValue& value, std::span<const SettingRow> rows, TAddedEntries& added) {
    const ArrayPieces pieces(value);
    std::string lines;
    for (const SettingRow& row : rows) {
        if (row.kind == List)
            AppendListSetting(lines, pieces, row.label, row.piece - 1, row.decodeList, added);
        else
            AppendNumberSetting(lines, pieces, row.label, row.piece, added);
    }
    return lines;
}

// Number N (from 1) of the array, when it is one of 0 to 2^32 - 1.
std::optional<uint32_t> NumberOf(const TTagValue& value, int n) {
    return UnsignedAt(value, static_cast<size_t>(n - 1));
}

}  // namespace

// Number 23 of the camera settings is the lens type, followed by the longest and shortest focal
// length and their units per millimetre; number 62 of the file information the RF
// lens type, which tells apart the RF lenses the lens type gives one number.
constexpr int kLensTypePiece = 23;
constexpr int kRFLensTypePiece = 62;

std::string DecodeExposureInfo1(const TTagValue& value, TAddedEntries& added) {
    std::string lines = SettingLines(value, kCameraSettings, added);
    AppendSetting(lines, "Lens ID", CanonLensIdText(NumberOf(value, kLensTypePiece)), added);
    AppendSetting(lines, "Lens",
                  CanonLensRangeText(NumberOf(value, kLensTypePiece + 2), NumberOf(value, kLensTypePiece + 1),
                                     NumberOf(value, kLensTypePiece + 3)),
                  added);
    return lines;
}

std::string DecodeCanonFileInfo(const TTagValue& value, TAddedEntries& added) {
    std::string lines = SettingLines(value, kFileInformation, added);
    constexpr int kFocusUpperPiece = 21;
    constexpr int kFocusLowerPiece = 22;
    AppendSetting(lines, "Focus Distance Upper", CanonFocusDistanceText(NumberOf(value, kFocusUpperPiece)), added);
    AppendSetting(lines, "Focus Distance Lower", CanonFocusDistanceText(NumberOf(value, kFocusLowerPiece)), added);
    AppendSetting(lines, "RF Lens Type", CanonRFLensText(NumberOf(value, kRFLensTypePiece)), added);
    return lines;
}

std::string DecodeCanonSerialNumber(const TTagValue& value, TAddedEntries&) {
    const std::optional<uint32_t> serial = SingleUnsigned(value);
    return serial ? CanonSerialText(*serial) : DefaultText(value);
}

// The first 64 numbers, each a byte, as hexadecimal digits; a value with a number that is no
// byte among them as its text.
std::string DecodeCanonImageUniqueId(const TTagValue& value, TAddedEntries&) {
    constexpr std::size_t kMostBytes = 64;
    const std::size_t count = ValueCount(value, kMostBytes);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<uint32_t> byte = UnsignedAt(value, i);
        if (!byte || *byte > 255) return DefaultText(value);
        bytes += static_cast<char>(*byte);
    }
    return bytes.empty() ? DefaultText(value) : HexDigits(bytes);
}

std::string DecodeCanonTimeInfo(const TTagValue& value, TAddedEntries& added) {
    constexpr int kTimeZonePiece = 2;
    constexpr int kDaylightSavingPiece = 4;
    std::string lines;
    AppendSetting(lines, "Time Zone", CanonTimeZoneText(NumberOf(value, kTimeZonePiece)), added);
    AppendSetting(lines, "Daylight Savings", CanonDaylightSavingText(NumberOf(value, kDaylightSavingPiece)), added);
    return lines;
}

std::string DecodeCanonBatteryType(const TTagValue& value, TAddedEntries&) {
    const std::optional<std::string_view> bytes = BlockBytes(value);
    return bytes ? CanonBatteryText(*bytes) : DefaultText(value);
}

std::string DecodeCanonLensInfo(const TTagValue& value, TAddedEntries&) {
    return CanonLensSerialText(BlockBytes(value).value_or(std::string_view()));
}

std::string DecodeExposureInfo2(const TTagValue& value, TAddedEntries& added) {
    return SettingLines(value, kShotInformation, added);
}

// The first number is the array's length in bytes; each after it holds a function in its high
// byte and its setting in its low byte, the last as much as the others. No number beyond the 128
// a value's text shows is examined, so that a damaged value cannot flood the store with entries.
std::string DecodeCustomFunctions(const TTagValue& array, TAddedEntries& added) {
    const std::size_t count = ValueCount(array, kMaxRenderedValues);
    std::string lines;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<int64_t> value = IntegerAt(array, i);
        if (!value || *value > INT32_MAX) continue;
        const int64_t function = *value / 256;
        const auto setting = static_cast<int32_t>(*value % 256);
        if (function < 1 || function > static_cast<int64_t>(std::size(kCustomFunctions))) continue;
        const CustomFunctionRow& row = kCustomFunctions[function - 1];
        AppendCustomFunction(lines, row.label, setting, row.decodeList, added);
    }
    return lines;
}

}  // namespace ivel

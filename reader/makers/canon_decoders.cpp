// Canon maker-note decoders: the camera-settings, shot-information and custom-function arrays
// become one setting line (and one named entry) per translated number.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reader/makers/lens_text.h"
#include "reader/makers/maker_decoders.h"
#include "reader/makers/setting_text.h"
#include "reader/exif/render.h"

namespace ivel {
namespace {

enum class SettingKind { List, Number };

// One setting of an array: Piece is the piece of the rendered array that is read (from 1).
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
std::string SettingLines(const std::string& text, std::span<const SettingRow> rows, TAddedEntries& added) {
    const ArrayPieces pieces(text);
    std::string lines;
    for (const SettingRow& row : rows) {
        if (row.kind == List)
            AppendListSetting(lines, pieces, row.label, row.piece - 1, row.decodeList, added);
        else
            AppendNumberSetting(lines, pieces, row.label, row.piece, added);
    }
    return lines;
}

// A piece as an integer: leading blanks skipped, an optional sign, then decimal digits to the
// end. False when the piece is anything else or does not fit 32 bits.
bool PieceToInt(const std::string& piece, int32_t& value) {
    std::size_t pos = piece.find_first_not_of(' ');
    if (pos == std::string::npos) return false;
    const bool negative = piece[pos] == '-';
    if (piece[pos] == '-' || piece[pos] == '+') ++pos;
    if (pos == piece.size()) return false;
    int64_t magnitude = 0;
    for (; pos < piece.size(); ++pos) {
        const char c = piece[pos];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > int64_t{INT32_MAX} + 1) return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

}  // namespace

// Piece 23 of the camera settings is the lens type, followed by the longest and shortest focal
// length and their units per millimetre; piece 62 of the file information the RF
// lens type, which tells apart the RF lenses the lens type gives one number.
constexpr int kLensTypePiece = 23;
constexpr int kRFLensTypePiece = 62;

std::string DecodeExposureInfo1(const TTagValue& value, TAddedEntries& added) {
    const std::string text = DefaultText(value);
    std::string lines = SettingLines(text, kCameraSettings, added);
    AppendSetting(lines, "Lens ID", CanonLensIdText(NthFieldView(text, ",", kLensTypePiece)), added);
    AppendSetting(
        lines, "Lens",
        CanonLensRangeText(NthFieldView(text, ",", kLensTypePiece + 2), NthFieldView(text, ",", kLensTypePiece + 1),
                           NthFieldView(text, ",", kLensTypePiece + 3)),
        added);
    return lines;
}

std::string DecodeCanonFileInfo(const TTagValue& value, TAddedEntries& added) {
    const std::string text = DefaultText(value);
    std::string lines = SettingLines(text, kFileInformation, added);
    constexpr int kFocusUpperPiece = 21;
    constexpr int kFocusLowerPiece = 22;
    AppendSetting(lines, "Focus Distance Upper", CanonFocusDistanceText(NthFieldView(text, ",", kFocusUpperPiece)),
                  added);
    AppendSetting(lines, "Focus Distance Lower", CanonFocusDistanceText(NthFieldView(text, ",", kFocusLowerPiece)),
                  added);
    AppendSetting(lines, "RF Lens Type", CanonRFLensText(NthFieldView(text, ",", kRFLensTypePiece)), added);
    return lines;
}

std::string DecodeCanonSerialNumber(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return CanonSerialText(text);
}

std::string DecodeCanonImageUniqueId(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    std::string hex = HexOfByteList(text);
    return hex.empty() ? text : hex;
}

std::string DecodeCanonTimeInfo(const TTagValue& value, TAddedEntries& added) {
    const std::string text = DefaultText(value);
    std::string lines;
    AppendSetting(lines, "Time Zone", CanonTimeZoneText(text), added);
    AppendSetting(lines, "Daylight Savings", CanonDaylightSavingText(text), added);
    return lines;
}

std::string DecodeCanonBatteryType(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const std::optional<std::string_view> bytes = QuotedBytes(text);
    return bytes ? CanonBatteryText(*bytes) : text;
}

std::string DecodeCanonLensInfo(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return CanonLensSerialText(QuotedBytes(text).value_or(std::string_view()));
}

std::string DecodeExposureInfo2(const TTagValue& value, TAddedEntries& added) {
    const std::string text = DefaultText(value);
    return SettingLines(text, kShotInformation, added);
}

// Each number holds the function in its high byte and the setting in its low byte. The piece
// after the last comma is not examined. A rendered array has at most 128 numbers; a longer
// text (a damaged value of another type) is looked at no further than that, so it cannot
// flood the store with entries.
std::string DecodeCustomFunctions(const TTagValue& array, TAddedEntries& added) {
    const std::string text = DefaultText(array);
    constexpr int kMostPiecesExamined = 128;
    std::string lines;
    const int pieces = std::min(CountSeparators(text, ","), kMostPiecesExamined);
    std::size_t pieceStart = 0;
    for (int i = 1; i <= pieces; ++i) {
        const std::size_t comma = text.find(',', pieceStart);
        const std::string piece = text.substr(pieceStart, comma - pieceStart);
        pieceStart = comma + 1;
        int32_t value = 0;
        if (!PieceToInt(piece, value)) continue;
        const int32_t function = value / 256;
        const int32_t setting = value % 256;
        if (function < 1 || function > static_cast<int32_t>(std::size(kCustomFunctions))) continue;
        const CustomFunctionRow& row = kCustomFunctions[function - 1];
        AppendCustomFunction(lines, row.label, setting, row.decodeList, added);
    }
    return lines;
}

}  // namespace ivel

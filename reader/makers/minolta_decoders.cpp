// Minolta's camera-settings array (0x0003): 32-bit numbers, one setting each, big-endian
// whatever the byte order of the note around them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/bytes/byte_reader.h"
#include "reader/exif/tiff_types.h"
#include "reader/makers/maker_decoders.h"
#include "reader/exif/render.h"

namespace ivel {
namespace {

// How a setting's number is shown: through its decode list, as it stands, as a date or a time
// packed into the bytes (year in the upper half, then month and day; hour, minute, second), as
// number x scale + offset, or as an APEX-like step: an aperture 2^(n/16 - 1/2), a sensitivity
// 100 x 2^(n/8 - 6), an exposure time 2^((48 - n)/8) seconds.
enum class Shown { List, Number, Date, Time, Scaled, Aperture, Sensitivity, ExposureTime };

// Turns a raw number into a shown one as number x factor + offset, for Shown::Scaled rows only.
// Exposure Compensation has {1/3, -2, 2}, so a stored 7 gives 7/3 - 2 and shows as "0.33", while 0
// shows as "-2".
struct Scale {
    double factor = 1;
    double offset = 0;
    int decimals = 0;  // at most; trailing zeros are dropped
    // Appended exactly as written, so a unit brings its own leading space: a focal length of 12800
    // is 12800/256 = 50 and shows as "50 mm".
    std::string_view unit{};
};

struct MinoltaSetting {
    // Position in the array counted in 32-bit numbers, not bytes. Rows must stay in ascending
    // order, because the decoder stops at the first index the value is too short for. Gaps such as
    // 15 or 24 are simply not shown.
    std::size_t index;
    std::string_view label;
    Shown shown;
    // Read only for Shown::List; rows of the other kinds leave it empty.
    std::string_view list;
    Scale scale{};
};

// clang-format off
constexpr MinoltaSetting kCameraSettings[] = {
    {1,  "Exposure Mode",      Shown::List,   "0:Program,1:Aperture Priority,2:Shutter Priority,3:Manual"},
    {2,  "Flash Mode",         Shown::List,   "0:Fill flash,1:Red-eye reduction,2:Rear flash sync,3:Wireless,4:Off"},
    {3,  "White Balance",      Shown::List,   "0:Auto,1:Daylight,2:Cloudy,3:Tungsten,5:Custom,7:Fluorescent,8:Fluorescent 2,11:Custom 2,12:Custom 3"},
    {4,  "Image Size",         Shown::List,   "0:Full,1:1600x1200,2:1280x960,3:640x480"},
    {5,  "Image Quality",      Shown::List,   "0:Raw,1:Super Fine,2:Fine,3:Standard,4:Economy,5:Extra fine"},
    {6,  "Drive Mode",         Shown::List,   "0:Single,1:Continuous,2:Self-timer,4:Bracketing,5:Interval"},
    {7,  "Metering Mode",      Shown::List,   "0:Multi-segment,1:Center-weighted average,2:Spot"},
    {8,  "ISO",                Shown::Sensitivity,  ""},
    {9,  "Exposure Time",      Shown::ExposureTime, ""},
    {10, "F Number",           Shown::Aperture,     ""},
    {11, "Macro Mode",         Shown::List,   "0:Off,1:On"},
    {12, "Digital Zoom",       Shown::List,   "0:Off,1:Electronic magnification,2:2x"},
    {13, "Exposure Compensation", Shown::Scaled, "", {1.0 / 3, -2, 2}},
    {14, "Bracket Step",       Shown::List,   "0:1/3 EV,1:2/3 EV,2:1 EV"},
    {16, "Interval Length",    Shown::Number, ""},
    {17, "Interval Number",    Shown::Number, ""},
    {18, "Focal Length",       Shown::Scaled, "", {1.0 / 256, 0, 1, " mm"}},
    {19, "Focus Distance",     Shown::Scaled, "", {1.0 / 1000, 0, 3, " m"}},
    {20, "Flash Fired",        Shown::List,   "0:No,1:Yes"},
    {21, "Date",               Shown::Date,   ""},
    {22, "Time",               Shown::Time,   ""},
    {23, "Max Aperture",       Shown::Aperture, ""},
    {26, "File Number Memory", Shown::List,   "0:Off,1:On"},
    {27, "Last File Number",   Shown::Number, ""},
    {28, "Color Balance Red",  Shown::Scaled, "", {1.0 / 256, 0, 8}},
    {29, "Color Balance Green", Shown::Scaled, "", {1.0 / 256, 0, 8}},
    {30, "Color Balance Blue", Shown::Scaled, "", {1.0 / 256, 0, 8}},
    {33, "Sharpness",          Shown::List,   "0:Hard,1:Normal,2:Soft"},
    {34, "Subject Program",    Shown::List,   "0:None,1:Portrait,2:Text,3:Night portrait,4:Sunset,5:Sports action"},
    {35, "Flash Exposure Compensation", Shown::Scaled, "", {1.0 / 3, -2, 2}},
    {36, "ISO Setting",        Shown::List,   "0:100,1:200,2:400,3:800,4:Auto,5:64"},
    {38, "Interval Mode",      Shown::List,   "0:Still Image,1:Time-lapse Movie"},
    {39, "Folder Name",        Shown::List,   "0:Standard Form,1:Data Form"},
    {40, "Color Mode",         Shown::List,   "0:Natural color,1:Black & White,2:Vivid color,3:Solarization,4:Adobe RGB"},
    {41, "Color Filter",       Shown::Scaled, "", {1, -3, 0}},
    {42, "BW Filter",          Shown::Number, ""},
    {43, "Internal Flash",     Shown::List,   "0:No,1:Fired"},
    {44, "Brightness",         Shown::Scaled, "", {1.0 / 8, -6, 3}},
    {45, "Spot Focus Point X", Shown::Number, ""},
    {46, "Spot Focus Point Y", Shown::Number, ""},
    {47, "Wide Focus Zone",    Shown::List,   "0:No Zone,1:Center zone (horizontal orientation),2:Center zone (vertical orientation),3:Left zone,4:Right zone"},
    {48, "Focus Mode",         Shown::List,   "0:AF,1:MF"},
    {49, "Focus Area",         Shown::List,   "0:Wide Focus (normal),1:Spot Focus"},
    {50, "DEC Position",       Shown::List,   "0:Exposure,1:Contrast,2:Saturation,3:Filter"},
};
// clang-format on

std::string TwoDigits(uint32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The number with at most `decimals` decimals, trailing zeros (and a bare point) dropped.
std::string Decimal(double number, int decimals) {
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, number);
    if (length <= 0) return {};
    // snprintf returns the length the full text would have had, which can exceed the buffer for a
    // huge sensitivity, so the length is capped at the 63 characters really written.
    std::string shown(text.data(), std::min<std::size_t>(static_cast<std::size_t>(length), text.size() - 1));
    // Zeros are dropped only after a point; without this check "200" with no decimals would shrink
    // to "2". The point also ends the loop, so the string can't run empty.
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0') shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    // A small negative number can round to "-0.00", which the trimming leaves as "-0".
    return shown == "-0" ? "0" : shown;
}

// Eight steps halve the time: 48 is 1 second, 40 is 2 seconds and 104 is 2^-7, shown as "1/128".
// The 48.0 makes the subtraction floating-point, so numbers above 48 go negative instead of
// wrapping round.
std::string ExposureTimeText(uint32_t number) {
    const double seconds = std::exp2((48.0 - number) / 8);
    if (seconds >= 1) return Decimal(seconds, 1);
    // The reciprocal is rounded to a whole number: 100 gives 2^-6.5 seconds, whose reciprocal
    // 90.5097 shows as "1/91".
    return "1/" + Decimal(std::round(1 / seconds), 0);
}

std::string SettingText(const MinoltaSetting& setting, uint32_t number) {
    switch (setting.shown) {
        case Shown::List: {
            std::string text = MatchDecodeList(setting.list, std::to_string(number));
            // An empty match falls back to the bare number, so a code the list lacks still reaches
            // the reader.
            return text.empty() ? std::to_string(number) : text;
        }
        case Shown::Number: return std::to_string(number);
        case Shown::Date:
            // 0x07D2050C splits into 0x07D2, 0x05 and 0x0C and shows as "2002:05:12".
            return std::to_string(number >> 16) + ":" + TwoDigits((number >> 8) & 0xFF) + ":" +
                   TwoDigits(number & 0xFF);
        case Shown::Time:
            // 0x000E1E05 shows as "14:30:05". The parts are not range-checked, so damaged bytes
            // show as they are.
            return TwoDigits(number >> 16) + ":" + TwoDigits((number >> 8) & 0xFF) + ":" + TwoDigits(number & 0xFF);
        case Shown::Scaled: {
            const Scale& scale = setting.scale;
            // The stored number is unsigned; negative results come only from the offset, as when a
            // Brightness of 0 shows as "-6".
            return Decimal((number * scale.factor) + scale.offset, scale.decimals) + std::string(scale.unit);
        }
        // Sixteen steps double the f-number: 40 gives 2^2, shown as "4", and 56 gives "8".
        case Shown::Aperture: return Decimal(std::exp2((number / 16.0) - 0.5), 1);
        // Eight steps double the sensitivity: 48 is 100 and 56 is 200.
        case Shown::Sensitivity: return Decimal(std::round(100 * std::exp2((number / 8.0) - 6)), 0);
        case Shown::ExposureTime: return ExposureTimeText(number);
    }
    return {};
}

}  // namespace

// Adds one text entry to `added` for each table row the value is long enough to hold, and returns
// a summary for the tag itself. A value of another type or order adds nothing and gets the default
// text.
std::string DecodeMinoltaCameraSettings(const TTagValue& value, TAddedEntries& added) {
    // Numbers of a little-endian note's LONG entry would be its own order: not this array.
    const bool bigEndianLongs = value.Type == kLong && value.Order == ByteOrder::BigEndian;
    if (value.Type != kUndefined && !bigEndianLongs) return DefaultText(value);
    // The order is fixed here and value.Order ignored, since an UNDEFINED block in a little-endian
    // note still holds big-endian numbers.
    const TByteReader numbers(value.Bytes, ByteOrder::BigEndian);
    for (const MinoltaSetting& setting : kCameraSettings) {
        const std::optional<uint32_t> number = numbers.U32(4 * setting.index);
        // A short array ends the list without an error: 100 bytes hold indexes 0 to 24, so the
        // last row shown is 23, Max Aperture.
        if (!number) break;
        added.push_back({setting.label, SettingText(setting, *number), kAscii});
    }
    // Counts the whole 32-bit numbers in the value, including those without a row, so it can
    // exceed the number of entries added; 1 to 3 leftover bytes are ignored.
    return std::to_string(value.Bytes.size() / 4) + " settings";
}

}  // namespace ivel

// Nikon maker-note decoders: colour mode and lens range.
#include <string>
#include <string_view>

#include "reader/makers/maker_decoders.h"
#include "reader/exif/render.h"
#include "reader/text/text_format.h"

namespace ivel {
namespace {

struct ColorModeName {
    std::string_view code;
    std::string_view description;
};

const ColorModeName kColorModes[] = {
    {"MODE1", "Mode1 (sRGB)"},
    {"MODE2", "Mode 2 (Adobe RGB)"},
    {"MODE3", "Mode 3 (sRGB): higher saturation"},
};

// Work is cut to this many characters after each number, as the GPS decoders do.
constexpr std::size_t kLensWorkLength = 64;

// The number before the first ", " of Work; Work moves on to the blank after that comma.
// Without a separator the number reads as 0 and Work stays.
double TakeLensNumber(std::string& work) {
    const std::size_t sep = work.find(", ");
    if (sep == std::string::npos) {
        work = work.substr(0, kLensWorkLength);
        return ParseFraction(std::string());
    }
    const double number = ParseFraction(work.substr(0, sep));
    work = work.substr(sep + 1, kLensWorkLength);
    return number;
}

}  // namespace

// The rendered ASCII value starts with its opening quote, so the code starts at the second
// character.
std::string DecodeColorMode(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const std::string code = text.size() > 1 ? text.substr(1, 5) : std::string();
    for (const ColorModeName& mode : kColorModes) {
        if (code == mode.code) return std::string(mode.description);
    }
    return code;
}

std::string DecodeLensInformation(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    std::string work = text;
    const double shortFocal = TakeLensNumber(work);
    const double longFocal = TakeLensNumber(work);
    const double wideAperture = TakeLensNumber(work);
    const double narrowAperture = ParseFraction(work);
    return FormatText("%0.1f-%0.1f(mm)  F%0.1f-F%0.1f", {shortFocal, longFocal, wideAperture, narrowAperture});
}

}  // namespace ivel

// Olympus and OM System maker-note decoders.
#include "reader/makers/olympus_decoders.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "reader/exif/render.h"
#include "reader/makers/lens_text.h"
#include "reader/text/text_format.h"

namespace ivel {

std::string OlympusApertureText(int32_t value) {
    return FormatText("F%0.1f", {std::pow(2.0, static_cast<double>(value) / 512.0)});
}

std::string DecodeOlympusAperture(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    int32_t number = 0;
    if (!ReadInteger(text, number)) return text;
    return OlympusApertureText(number);
}

std::string DecodeOlympusLensType(const TTagValue& value, TAddedEntries& added) {
    const std::string_view name = OlympusLensName(value.Bytes);
    if (name.empty()) return DefaultText(value);
    added.push_back({"Lens ID", std::string(name), kAscii});
    return std::string(name);
}

}  // namespace ivel

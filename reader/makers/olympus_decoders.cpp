// Olympus and OM System maker-note decoders.
#include "reader/makers/olympus_decoders.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "reader/exif/value_numbers.h"
#include "reader/makers/lens_text.h"
#include "reader/text/text_format.h"

namespace ivel {

// Renders Olympus equipment values for display: a lone integer aperture becomes an f-number and
// known lens bytes become a lens name, while other values fall back to DefaultText.
std::string OlympusApertureText(int32_t value) {
    // Dividing by 512 turns steps of sqrt(2) into powers of 2: 925 / 512 is about 1.807, which
    // gives F3.5.
    return FormatText("F%0.1f", {std::pow(2.0, static_cast<double>(value) / 512.0)});
}

std::string DecodeOlympusAperture(const TTagValue& value, TAddedEntries&) {
    const std::optional<int32_t> number = SingleInt32(value);
    return number ? OlympusApertureText(*number) : DefaultText(value);
}

std::string DecodeOlympusLensType(const TTagValue& value, TAddedEntries& added) {
    const std::string_view name = OlympusLensName(value.Bytes);
    if (name.empty()) return DefaultText(value);
    added.push_back({"Lens ID", std::string(name), kAscii});
    return std::string(name);
}

}  // namespace ivel

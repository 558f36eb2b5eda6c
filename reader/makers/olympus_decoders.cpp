// Olympus and OM System maker-note decoders.
#include "reader/makers/olympus_decoders.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "reader/render.h"
#include "reader/text_format.h"

namespace ivel {

std::string OlympusApertureText(int32_t value) {
    return FormatText("F%0.1f", {std::pow(2.0, static_cast<double>(value) / 512.0)});
}

std::string DecodeOlympusAperture(const std::string& text, TImageInfo&) {
    int32_t value = 0;
    if (!ReadInteger(text, value)) return text;
    return OlympusApertureText(value);
}

}  // namespace ivel

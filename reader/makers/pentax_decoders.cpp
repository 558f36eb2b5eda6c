// Pentax maker-note decoders.
#include "reader/makers/pentax_decoders.h"

#include <cstdint>
#include <string>

#include "reader/makers/maker_value_text.h"
#include "reader/render.h"

namespace ivel {

std::string DecodePentaxDate(const std::string& text, TImageInfo&) { return DateBytesText(Unquoted(text)); }

std::string DecodePentaxTime(const std::string& text, TImageInfo&) { return TimeBytesText(Unquoted(text)); }

std::string DecodePentaxExposureTime(const std::string& text, TImageInfo&) {
    int32_t value = 0;
    if (!ReadInteger(text, value)) return text;
    return ExposureSecondsText(static_cast<double>(value) / 100000.0);
}

std::string DecodePentaxFNumber(const std::string& text, TImageInfo&) { return "F" + ScaledText(text, 10, 1); }

std::string DecodePentaxFocalLength(const std::string& text, TImageInfo&) { return ScaledText(text, 100, 1) + " mm"; }

}  // namespace ivel

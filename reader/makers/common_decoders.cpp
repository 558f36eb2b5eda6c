// Decoders that several makers' tables name.
#include "reader/makers/common_decoders.h"

#include <cstdint>
#include <string>

#include "reader/makers/maker_value_text.h"
#include "reader/render.h"

namespace ivel {

std::string DecodeVersionBytes(const std::string& text, TImageInfo&) { return DottedBytes(Unquoted(text)); }

std::string DecodeFieldText(const std::string& text, TImageInfo&) { return FieldText(Unquoted(text)); }

std::string DecodeHundredthsAsClock(const std::string& text, TImageInfo&) {
    int32_t hundredths = 0;
    if (!ReadInteger(text, hundredths)) return text;
    return HundredthsAsClock(hundredths);
}

std::string DecodeDateBytes(const std::string& text, TImageInfo&) { return DateBytesText(Unquoted(text)); }

std::string DecodeTimeBytes(const std::string& text, TImageInfo&) { return TimeBytesText(Unquoted(text)); }

std::string DecodeExposureHundredThousandths(const std::string& text, TImageInfo&) {
    int32_t value = 0;
    if (!ReadInteger(text, value)) return text;
    return ExposureSecondsText(static_cast<double>(value) / 100000.0);
}

std::string DecodeHundredths(const std::string& text, TImageInfo&) { return ScaledText(text, 100, 2); }

std::string DecodeFNumberHundredths(const std::string& text, TImageInfo&) { return "F" + ScaledText(text, 100, 1); }

}  // namespace ivel

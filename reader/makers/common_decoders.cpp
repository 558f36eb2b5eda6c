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

}  // namespace ivel

// Decoders that several makers' tables name.
#include "reader/makers/common_decoders.h"

#include <cstdint>
#include <string>

#include "reader/makers/maker_value_text.h"
#include "reader/exif/render.h"

namespace ivel {

std::string DecodeVersionBytes(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return DottedBytes(Unquoted(text));
}

std::string DecodeFieldText(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return FieldText(Unquoted(text));
}

std::string DecodeHundredthsAsClock(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    int32_t hundredths = 0;
    if (!ReadInteger(text, hundredths)) return text;
    return HundredthsAsClock(hundredths);
}

std::string DecodeDateBytes(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return DateBytesText(Unquoted(text));
}

std::string DecodeTimeBytes(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return TimeBytesText(Unquoted(text));
}

std::string DecodeExposureHundredThousandths(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    int32_t number = 0;
    if (!ReadInteger(text, number)) return text;
    return ExposureSecondsText(static_cast<double>(number) / 100000.0);
}

std::string DecodeHundredths(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return ScaledText(text, 100, 2);
}

std::string DecodeFNumberHundredths(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return "F" + ScaledText(text, 100, 1);
}

}  // namespace ivel

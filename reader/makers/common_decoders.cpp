// Decoders that several makers' tables name.
#include "reader/makers/common_decoders.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/value_numbers.h"
#include "reader/makers/maker_value_text.h"

namespace ivel {

namespace {

// The text a function of the value's bytes makes of them; a value of numbers is shown as its
// text without the decoder.
template <typename BytesText>
std::string OfBlockBytes(const TTagValue& value, BytesText bytesText) {
    const std::optional<std::string_view> bytes = BlockBytes(value);
    return bytes ? bytesText(*bytes) : DefaultText(value);
}

// The same for a function of one integer.
template <typename NumberText>
std::string OfSingleInteger(const TTagValue& value, NumberText numberText) {
    const std::optional<int32_t> number = SingleInt32(value);
    return number ? numberText(*number) : DefaultText(value);
}

}  // namespace

std::string DecodeVersionBytes(const TTagValue& value, TAddedEntries&) { return OfBlockBytes(value, DottedBytes); }

std::string DecodeFieldText(const TTagValue& value, TAddedEntries&) { return OfBlockBytes(value, FieldText); }

std::string DecodeHundredthsAsClock(const TTagValue& value, TAddedEntries&) {
    return OfSingleInteger(value, HundredthsAsClock);
}

std::string DecodeDateBytes(const TTagValue& value, TAddedEntries&) { return OfBlockBytes(value, DateBytesText); }

std::string DecodeTimeBytes(const TTagValue& value, TAddedEntries&) { return OfBlockBytes(value, TimeBytesText); }

std::string DecodeExposureHundredThousandths(const TTagValue& value, TAddedEntries&) {
    return OfSingleInteger(value,
                           [](int32_t number) { return ExposureSecondsText(static_cast<double>(number) / 100000.0); });
}

std::string DecodeHundredths(const TTagValue& value, TAddedEntries&) {
    return OfSingleInteger(value, [](int32_t number) { return ScaledText(number, 100, 2); });
}

std::string DecodeFNumberHundredths(const TTagValue& value, TAddedEntries&) {
    const std::optional<int32_t> number = SingleInt32(value);
    return "F" + (number ? ScaledText(*number, 100, 1) : DefaultText(value));
}

}  // namespace ivel

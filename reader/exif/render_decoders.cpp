// The special decoders of the TIFF/EXIF and GPS tables. Each reads the value's numbers or
// bytes and returns the text to display; a value of a type a decoder cannot read is shown as
// its text without the decoder.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/exif/render.h"
#include "reader/exif/value_numbers.h"
#include "reader/reader_error.h"
#include "reader/text/text_encodings.h"
#include "reader/text/text_format.h"
#include "reader/text/value_texts.h"

namespace ivel {

namespace {

struct FlashBitText {
    int mask;
    int value;
    const char* text;
};

// Appended in this order after "On"/"Off". The spellings are the displayed texts.
constexpr FlashBitText kFlashTexts[] = {
    {6, 2, ", UNKNOWN"},
    {6, 4, ", no strobe return"},
    {6, 6, ", strobe return"},
    {24, 8, ", forced"},
    {24, 16, ", suppressed"},
    {24, 24, ", auto mode"},
    {32, 32, ", no flash function"},
    {64, 64, ", red-eye reduction"},
};

// The bytes of an XP text read at most: a text of 32768 characters, far beyond any title or
// comment, and a bound on what many entries pointing at one large value cost.
constexpr size_t kMostXPTextBytes = 65536;

// Component codes 1..6 of ComponentsConfiguration; index 0 and anything above 6 add nothing.
constexpr std::array<const char*, 7> kComponentNames = {"", "Y", "Cb", "Cr", "R", "G", "B"};

// An APEX value: one fraction, or the fraction a text value spells ("3/1").
double ApexNumber(const TTagValue& value) {
    if (IsTextType(value.Type)) return FractionValue(value.Bytes.substr(0, value.Bytes.find('\0')));
    return SingleFraction(value);
}

}  // namespace

// The component codes are the value's first four bytes, up to a zero byte. A value of numbers
// names none.
std::string DecodeComponents(const TTagValue& value, TAddedEntries&) {
    if (value.Type != kUndefined && !IsTextType(value.Type)) return {};
    const std::string_view codes = value.Bytes.substr(0, 4);
    std::string result;
    for (const char byte : codes.substr(0, codes.find('\0'))) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < kComponentNames.size()) result += kComponentNames[code];
    }
    return result;
}

std::string DecodeExposureTime(const TTagValue& value, TAddedEntries&) {
    const std::optional<TRational> time = RationalAt(value, 0);
    if (!time) return DefaultText(value) + " sec";
    return ExposureTimeText(time->Num, time->Den);
}

std::string DecodeApexAperture(const TTagValue& value, TAddedEntries&) { return ApexApertureText(ApexNumber(value)); }

std::string DecodeExposureBias(const TTagValue& value, TAddedEntries&) { return ExposureBiasText(ApexNumber(value)); }

std::string DecodeLensSpecification(const TTagValue& value, TAddedEntries&) {
    if (!IsIntegerType(value.Type) && !IsRationalType(value.Type) && value.Type != kFloat && value.Type != kDouble)
        return DefaultText(value);
    if (ValueCount(value, 5) != 4) return DefaultText(value);
    return LensSpecificationText(FractionAt(value, 0), FractionAt(value, 1), FractionAt(value, 2),
                                 FractionAt(value, 3));
}

std::string DecodeDecimals(const TTagValue& value, TAddedEntries&) {
    const bool rational = IsRationalType(value.Type);
    const size_t count = ValueCount(value, kMaxRenderedValues);
    if ((!rational && !IsIntegerType(value.Type)) || count == 0) return DefaultText(value);  // shown as they are
    std::vector<double> numbers;
    numbers.reserve(count);
    for (size_t i = 0; i < count; ++i)
        numbers.push_back(rational ? FractionAt(value, i) : static_cast<double>(IntegerAt(value, i).value_or(0)));
    return DecimalListText(numbers);
}

// The version's numbers joined by dots: 1, 4, 0, 0 gives "1.4.0.0".
std::string DecodeDottedVersion(const TTagValue& value, TAddedEntries&) {
    if (!IsIntegerType(value.Type)) return DefaultText(value);
    std::string text;
    const size_t count = ValueCount(value, kMaxRenderedValues);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) text += '.';
        text += std::to_string(IntegerAt(value, i).value_or(0));
    }
    return text;
}

std::string DecodeDataSize(const TTagValue& value, TAddedEntries&) { return DataSizeText(value.Bytes.size()); }

std::string DecodeShutterSpeed(const TTagValue& value, TAddedEntries&) {
    const double apex = ApexNumber(value);
    const double seconds = 1.0 / std::exp(apex * std::log(2.0));
    std::string result;
    AppendFormatted(result, "%4.4f sec", {seconds});
    if (seconds <= 0.5) AppendFormatted(result, " (1/%d)", {RoundHalfEven(1.0 / seconds)});
    return result;
}

namespace {

// The Flash number: one integer, or the digits of a text value.
std::optional<int32_t> FlashNumber(const TTagValue& value) {
    if (!IsTextType(value.Type)) return SingleInt32(value);
    int32_t number = 0;
    if (!ReadInteger(value.Bytes.substr(0, value.Bytes.find('\0')), number)) return std::nullopt;
    return number;
}

}  // namespace

// A Flash value that is no number ends the directory, as a value no table foresees.
std::string DecodeFlash(const TTagValue& value, TAddedEntries&) {
    const std::optional<int32_t> number = FlashNumber(value);
    if (!number) throw ReaderError("'" + DefaultText(value) + "' is not a valid integer value");
    const int32_t flash = *number;
    std::string result = (flash & 1) != 0 ? "On" : "Off";
    for (const FlashBitText& bit : kFlashTexts) {
        if ((flash & bit.mask) == bit.value) result += bit.text;
    }
    return result;
}

std::string DecodeUserComment(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    // The first eight characters name the character code.
    return text.size() > 8 ? text.substr(8) : std::string();
}

// The value's bytes are UTF-16LE text: BYTE values as they are (a wider integer type gives
// its values' low bytes), or an UNDEFINED value's bytes.
std::string DecodeXPText(const TTagValue& value, TAddedEntries&) {
    if (value.Type == kUndefined) return Utf16Text(value.Bytes.substr(0, kMostXPTextBytes), false);
    if (!IsIntegerType(value.Type)) return DefaultText(value);
    const size_t count = ValueCount(value, kMostXPTextBytes);
    std::string bytes;
    bytes.reserve(count);
    for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(IntegerAt(value, i).value_or(0) & 0xFF));
    return Utf16Text(bytes, false);
}

std::string DecodeGpsCoordinate(const TTagValue& value, TAddedEntries&) {
    const auto [degrees, minutesRead, secondsRead] = FractionsInPlaces<3>(value);
    double minutes = minutesRead;
    double seconds = secondsRead;
    if (seconds == 0) {
        // Minutes with a fraction become whole minutes and seconds.
        seconds = (minutes - std::trunc(minutes)) * 100 * 0.6;
        minutes = std::trunc(minutes);
    }
    return GpsCoordinateText(degrees, minutes, seconds);
}

std::string DecodeGpsTime(const TTagValue& value, TAddedEntries&) {
    const auto [hours, minutes, seconds] = FractionsInPlaces<3>(value);
    return GpsTimeText(hours, minutes, seconds);
}

}  // namespace ivel

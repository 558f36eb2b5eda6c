// The special decoders of the TIFF/EXIF and GPS tables. Each takes the text the rendering
// step produced for an entry and returns the text to display.
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/exif/render.h"
#include "reader/text/text_encodings.h"
#include "reader/text/text_format.h"
#include "reader/text/value_texts.h"

namespace ivel {

namespace {

constexpr size_t kMaxGpsPartLength = 64;

// The text before the first ", " (empty when there is none) and at most 64 characters
// after its comma (the blank included); without a separator the second part is the start
// of the whole text, so a lone value is read as the last part of a triple.
std::pair<std::string_view, std::string_view> SplitFirstPart(std::string_view text) {
    const size_t separator = text.find(", ");
    if (separator == std::string_view::npos) return {std::string_view(), text.substr(0, kMaxGpsPartLength)};
    return {text.substr(0, separator), text.substr(separator + 1, kMaxGpsPartLength)};
}

struct Triple {
    double first = 0;
    double second = 0;
    double third = 0;
};

Triple ParseTriple(std::string_view text) {
    const auto [firstText, rest] = SplitFirstPart(text);
    const auto [secondText, thirdText] = SplitFirstPart(rest);
    return {FractionValue(firstText), FractionValue(secondText), FractionValue(thirdText)};
}

// The values of a rendered list, split at its ", " separators.
std::vector<std::string_view> RenderedValues(std::string_view text) {
    std::vector<std::string_view> values;
    for (size_t from = 0; from <= text.size();) {
        size_t separator = text.find(", ", from);
        if (separator == std::string_view::npos) separator = text.size();
        values.push_back(text.substr(from, separator - from));
        from = separator + 2;
    }
    return values;
}

// The two integers of a rendered rational "num/den"; false when the text is not one.
bool ReadRational(std::string_view text, int64_t& num, int64_t& den) {
    const size_t slash = text.find('/');
    return slash != std::string_view::npos && ReadInteger64(text.substr(0, slash), num) &&
           ReadInteger64(text.substr(slash + 1), den);
}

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

// Component codes 1..6 of ComponentsConfiguration; index 0 and anything above 6 add nothing.
constexpr std::array<const char*, 7> kComponentNames = {"", "Y", "Cb", "Cr", "R", "G", "B"};

}  // namespace

std::string DecodeComponents(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    // Characters 2 to 5: the component bytes after the opening quote of the rendering.
    std::string result;
    for (size_t i = 1; i <= 4 && i < text.size(); ++i) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        if (code < kComponentNames.size()) result += kComponentNames[code];
    }
    return result;
}

std::string DecodeExposureTime(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    int64_t num = 0;
    int64_t den = 0;
    const std::string_view first = RenderedValues(text).front();
    if (!ReadRational(first, num, den)) return text + " sec";
    return ExposureTimeText(num, den);
}

std::string DecodeApexAperture(const TTagValue& value, TAddedEntries&) {
    return ApexApertureText(FractionValue(value.Rendered));
}

std::string DecodeExposureBias(const TTagValue& value, TAddedEntries&) {
    return ExposureBiasText(FractionValue(value.Rendered));
}

std::string DecodeLensSpecification(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const std::vector<std::string_view> values = RenderedValues(text);
    if (values.size() != 4) return text;
    return LensSpecificationText(FractionValue(values[0]), FractionValue(values[1]), FractionValue(values[2]),
                                 FractionValue(values[3]));
}

std::string DecodeDecimals(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    std::vector<double> numbers;
    for (const std::string_view piece : RenderedValues(text)) {
        int64_t integer = 0;
        if (piece.find('/') != std::string_view::npos)
            numbers.push_back(FractionValue(piece));
        else if (ReadInteger64(piece, integer))
            numbers.push_back(static_cast<double>(integer));
        else
            return text;  // not numbers: shown as they are
    }
    return DecimalListText(numbers);
}

std::string DecodeDottedVersion(const TTagValue& value, TAddedEntries&) {
    return DottedVersionText(DefaultText(value));
}

std::string DecodeDataSize(const TTagValue& value, TAddedEntries&) { return DataSizeText(value.Bytes.size()); }

std::string DecodeShutterSpeed(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const double apex = FractionValue(text);
    const double seconds = 1.0 / std::exp(apex * std::log(2.0));
    std::string result;
    AppendFormatted(result, "%4.4f sec", {seconds});
    if (seconds <= 0.5) AppendFormatted(result, " (1/%d)", {RoundHalfEven(1.0 / seconds)});
    return result;
}

std::string DecodeFlash(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const int32_t flash = TextToInt(text);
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

std::string DecodeXPText(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    // The rendered numbers are the bytes of UTF-16LE text, every one of them.
    std::string bytes;
    bytes.reserve(text.size() / 3);
    size_t fieldStart = 0;
    while (fieldStart <= text.size()) {
        size_t comma = text.find(',', fieldStart);
        if (comma == std::string::npos) comma = text.size();
        bytes.push_back(static_cast<char>(TextToInt(text.substr(fieldStart, comma - fieldStart)) & 0xFF));
        fieldStart = comma + 1;
    }
    return Utf16Text(bytes, false);
}

std::string DecodeGpsCoordinate(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const Triple parts = ParseTriple(text);
    double minutes = parts.second;
    double seconds = parts.third;
    if (seconds == 0) {
        // Minutes with a fraction become whole minutes and seconds.
        seconds = (minutes - std::trunc(minutes)) * 100 * 0.6;
        minutes = std::trunc(minutes);
    }
    return GpsCoordinateText(parts.first, minutes, seconds);
}

std::string DecodeGpsTime(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const Triple parts = ParseTriple(text);
    return GpsTimeText(parts.first, parts.second, parts.third);
}

}  // namespace ivel

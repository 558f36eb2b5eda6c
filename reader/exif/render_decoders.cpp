// The special decoders of the TIFF/EXIF and GPS tables. Each takes the text the rendering
// step produced for an entry and returns the text to display.
#include <array>
#include <cmath>
#include <utility>

#include "reader/exif/render.h"
#include "reader/text/text_format.h"

namespace ivel {

namespace {

constexpr size_t kMaxGpsPartLength = 64;
constexpr size_t kMaxXPTextLength = 64;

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
    {24, 16, ", surpressed"},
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
    // Fields 1, 3, 5 ... are the low bytes of UTF-16LE code units; the field after the
    // last comma is never used, matching how the value list is read.
    std::string result;
    size_t fieldStart = 0;
    for (size_t field = 1;; ++field) {
        const size_t comma = text.find(',', fieldStart);
        if (comma == std::string::npos) break;
        if (field % 2 == 1) {
            const int32_t code = TextToInt(text.substr(fieldStart, comma - fieldStart));
            const char low = static_cast<char>(code & 0xFF);
            if (low != 0 && result.size() < kMaxXPTextLength) result += low;
        }
        fieldStart = comma + 1;
    }
    return result;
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
    return FormatText("%0.0f Degrees %0.0f Minutes %0.0f Seconds", {parts.first, minutes, seconds});
}

std::string DecodeGpsTime(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    const Triple parts = ParseTriple(text);
    return FormatText("%0.0f:%0.0f:%0.0f", {parts.first, parts.second, parts.third});
}

}  // namespace ivel

// Values as people read them.
#include "reader/text/value_texts.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "reader/exif/render.h"
#include "reader/text/text_format.h"

namespace ivel {

namespace {

// How close 1/N must come to a time for it to be shown as 1/N; any time up to a quarter of a
// second is shown as the nearest 1/N.
constexpr double kReciprocalTolerance = 0.005;
constexpr double kShortestDecimalTime = 0.25;
// Below this a time is no camera's (and its 1/N would not fit the integer it is written from).
constexpr double kShortestTime = 1e-12;

// The shortest of "%0.0f" to "%0.2f" that shows the number without losing a decimal it has.
std::string ShortDecimal(double value) {
    // Tries zero, one, then two decimals and takes the first text that reads back as the value.
    // For 2.5, "%0.0f" gives "3", which is 0.5 off, so the next pattern's "2.5" is returned.
    for (const char* pattern : {"%0.0f", "%0.1f", "%0.2f"}) {
        const std::string text = FormatText(pattern, {value});
        if (std::abs(std::strtod(text.c_str(), nullptr) - value) < 1e-9) return text;
    }
    // Reached when two decimals are not enough, so the value is rounded: 1.234 gives "1.23".
    return FormatText("%0.2f", {value});
}

struct LetterMeaning {
    char letter;
    const char* meaning;
};

// The reference is trimmed before it is looked up: "50" with "K" gives "50 km/h" from the speed
// table. A blank reference adds nothing, not even the space.
std::string WithLetterMeaning(std::string_view value, std::string_view reference, const LetterMeaning* meanings,
                              size_t count) {
    const std::string_view letter = TrimmedView(reference);
    if (letter.empty()) return std::string(value);
    for (size_t i = 0; i < count; ++i) {
        // The whole reference must be that one letter, in the same case; a longer text that merely
        // starts with it is appended unchanged below.
        if (letter.size() == 1 && letter[0] == meanings[i].letter)
            return std::string(value) + " " + meanings[i].meaning;
    }
    return std::string(value) + " " + std::string(letter);
}

// The same letter means different things by table, M being mph, miles or Magnetic North, so each
// public function must pass its own.
constexpr LetterMeaning kSpeedUnits[] = {{'K', "km/h"}, {'M', "mph"}, {'N', "knots"}};
constexpr LetterMeaning kDistanceUnits[] = {{'K', "km"}, {'M', "miles"}, {'N', "nautical miles"}};
constexpr LetterMeaning kDirectionReferences[] = {{'T', "True North"}, {'M', "Magnetic North"}};

}  // namespace

std::string ExposureTimeText(int64_t num, int64_t den) {
    if (den == 0) {
        std::string text;
        AppendRational(text, num, den);
        return text + " sec";
    }
    // Both sides are cast first because integer division would turn 1/60 into 0.
    const double seconds = static_cast<double>(num) / static_cast<double>(den);
    if (seconds > kShortestTime && seconds < 1) {
        // Short times are read as fractions of a second, whatever the file's denominator.
        const double reciprocal = 1.0 / seconds;
        const double whole = std::round(reciprocal);
        // The tolerance is relative to the reciprocal. 0.3333 has reciprocal 3.0003, within 0.015
        // of 3, and gives "1/3 sec"; 0.3 has 3.33, a third away from 3, and falls through to "0.3
        // sec".
        if (seconds <= kShortestDecimalTime || std::abs(whole - reciprocal) <= kReciprocalTolerance * reciprocal)
            return FormatText("1/%d sec", {static_cast<int64_t>(whole)});
    }
    return ShortDecimal(seconds) + " sec";
}

// An apex of 5 gives 2^2.5 = 5.657, shown as "F5.7".
std::string ApexApertureText(double apex) { return FormatText("F%0.1f", {std::exp2(apex / 2)}); }

std::string ExposureBiasText(double ev) {
    // Zero is caught first, since the patterns below would write it as "0.00 EV".
    if (ev == 0) return "0 EV";
    // Only the plus has to be put in the pattern; a negative number brings its own minus.
    return FormatText(ev > 0 ? "+%0.2f EV" : "%0.2f EV", {ev});
}

std::string GpsCoordinateText(double degrees, double minutes, double seconds) {
    return FormatText("%0.0f Degrees %0.0f Minutes %0.2f Seconds", {degrees, minutes, seconds});
}

std::string GpsTimeText(double hours, double minutes, double seconds) {
    const auto twoDigits = [](double value) {
        std::string text = FormatText("%0.0f", {value});
        return text.size() < 2 ? "0" + text : text;
    };
    std::string secondsText = ShortDecimal(seconds);
    // A fraction is always shown with two decimals, so 7.5 goes from "7.5" to "7.50" and, once
    // padded, "07.50"; a whole 25 stays "25".
    if (secondsText.find('.') != std::string::npos) secondsText = FormatText("%0.2f", {seconds});
    if (seconds < 10 && seconds >= 0) secondsText = "0" + secondsText;
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + secondsText + " UTC";
}

std::string LensSpecificationText(double shortFocal, double longFocal, double shortFNumber, double longFNumber) {
    // An unknown start drops the whole range, even when the end is known. An unknown or equal end
    // leaves one number, so 50 to 50 gives "50".
    const auto range = [](double from, double to) {
        if (from <= 0) return std::string();
        if (to <= 0 || to == from) return ShortDecimal(from);
        return ShortDecimal(from) + "-" + ShortDecimal(to);
    };
    const std::string focal = range(shortFocal, longFocal);
    const std::string fNumber = range(shortFNumber, longFNumber);
    std::string text;
    if (!focal.empty()) text = focal + " mm";
    // The leading space belongs only after a focal length; with both ranges unknown the result is
    // empty.
    if (!fNumber.empty()) text += (text.empty() ? "f/" : " f/") + fNumber;
    return text;
}

std::string DottedVersionText(std::string_view values) {
    std::string text;
    for (const char c : values)
        if (c != ' ') text += c == ',' ? '.' : c;
    return text;
}

std::string DecimalListText(std::span<const double> values) {
    std::string text;
    for (const double value : values) {
        if (!text.empty()) text += ", ";
        std::string decimal = FormatText("%0.4f", {value});
        // Zeros are stripped only behind a decimal point, which also stops the loop: "100.0000"
        // becomes "100." and then "100", keeping its own zeros.
        if (decimal.find('.') != std::string::npos) {
            while (decimal.back() == '0') decimal.pop_back();
            if (decimal.back() == '.') decimal.pop_back();
        }
        // A small negative value rounded to zero can be left as "-0"; its sign is dropped.
        text += decimal == "-0" ? "0" : decimal;
    }
    return text;
}

// FormatArg has no unsigned alternative, so the cast picks the int64_t one that "%d" takes.
std::string DataSizeText(size_t bytes) { return FormatText("(%d bytes)", {static_cast<int64_t>(bytes)}); }

std::string TimeWithOffset(std::string_view time, std::string_view offset) {
    const std::string_view trimmed = TrimmedView(offset);
    if (trimmed.empty()) return std::string(time);
    return std::string(time) + " " + std::string(trimmed);
}

std::string WithSpeedUnit(std::string_view value, std::string_view reference) {
    return WithLetterMeaning(value, reference, kSpeedUnits, std::size(kSpeedUnits));
}

std::string WithDistanceUnit(std::string_view value, std::string_view reference) {
    return WithLetterMeaning(value, reference, kDistanceUnits, std::size(kDistanceUnits));
}

std::string WithDirectionReference(std::string_view value, std::string_view reference) {
    return WithLetterMeaning(value, reference, kDirectionReferences, std::size(kDirectionReferences));
}

// Unlike the letter-based functions, this appends the trimmed reference without any table lookup.
std::string WithReference(std::string_view value, std::string_view reference) {
    const std::string_view trimmed = TrimmedView(reference);
    if (trimmed.empty()) return std::string(value);
    return std::string(value) + " " + std::string(trimmed);
}

}  // namespace ivel

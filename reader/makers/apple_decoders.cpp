// Apple (iOS) maker-note decoders.
#include "reader/makers/apple_decoders.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/makers/binary_plist.h"
#include "reader/makers/maker_value_text.h"
#include "reader/exif/render.h"
#include "reader/text/text_format.h"

namespace ivel {
namespace {

// The fractions of a rendered list ("a/b, c/d"), as numbers.
std::vector<double> Fractions(std::string_view rationals) {
    std::vector<double> values;
    while (!rationals.empty()) {
        const size_t comma = rationals.find(',');
        values.push_back(FractionValue(rationals.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rationals.remove_prefix(comma + 1);
    }
    return values;
}

std::optional<int64_t> IntegerNamed(const std::vector<TPlistInteger>& integers, std::string_view key) {
    for (const TPlistInteger& integer : integers)
        if (integer.key == key) return integer.value;
    return std::nullopt;
}

}  // namespace

std::string RunTimeText(std::string_view plist) {
    const auto integers = PlistTopIntegers(plist);
    if (!integers) return {};
    const std::optional<int64_t> value = IntegerNamed(*integers, "value");
    const std::optional<int64_t> scale = IntegerNamed(*integers, "timescale");
    if (!value || !scale || *scale <= 0 || *value < 0) return {};
    const int64_t whole = *value / *scale;
    const auto millis =
        static_cast<int64_t>(static_cast<double>(*value % *scale) * 1000.0 / static_cast<double>(*scale));
    const int64_t days = whole / 86400;
    const std::string clock = std::to_string(whole % 86400 / 3600) + ':' + Padded(whole % 3600 / 60, 2) + ':' +
                              Padded(whole % 60, 2) + '.' + Padded(millis, 3);
    if (days == 0) return clock;
    return FormatText(days == 1 ? "%d day %s" : "%d days %s", {days, clock});
}

std::string DecodeAppleRunTime(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return RunTimeText(Unquoted(text));
}

std::string AccelerationVectorText(std::string_view rationals) {
    std::string text;
    for (const double value : Fractions(rationals)) {
        if (!text.empty()) text += ' ';
        text += FormatText("%0.4f", {value});
    }
    return text;
}

std::string DecodeAppleAccelerationVector(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return AccelerationVectorText(text);
}

std::string FocusDistanceRangeText(std::string_view rationals) {
    const std::vector<double> values = Fractions(rationals);
    if (values.size() != 2) return std::string(rationals);
    return FormatText("%0.2f - %0.2f m", {std::min(values[0], values[1]), std::max(values[0], values[1])});
}

std::string DecodeAppleFocusDistanceRange(const TTagValue& value, TAddedEntries&) {
    const std::string text = DefaultText(value);
    return FocusDistanceRangeText(text);
}

}  // namespace ivel

// Apple (iOS) maker-note decoders.
#include "reader/makers/apple_decoders.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reader/makers/binary_plist.h"
#include "reader/makers/maker_value_text.h"
#include "reader/exif/render.h"
#include "reader/exif/value_numbers.h"
#include "reader/text/text_format.h"

namespace ivel {
namespace {

// The value's numbers, as many as its text shows: its fractions, a value of another type
// giving 0 for each.
std::vector<double> Fractions(const TTagValue& value) {
    // ValueCount is given kMaxRenderedValues as its bound, so a damaged value claiming a huge
    // count cannot make this vector huge.
    std::vector<double> values(ValueCount(value, kMaxRenderedValues));
    for (size_t i = 0; i < values.size(); ++i) values[i] = FractionAt(value, i);
    return values;
}

bool IsNumbers(const TTagValue& value) { return !IsTextType(value.Type) && value.Type != kUndefined; }

std::optional<int64_t> IntegerNamed(const std::vector<TPlistInteger>& integers, std::string_view key) {
    // With a key listed twice, the first one in the list's order wins.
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
    // A timescale of zero would divide by zero below, and a negative number would put minus signs
    // inside the clock, so both give empty text, as a missing key does.
    if (!value || !scale || *scale <= 0 || *value < 0) return {};
    const int64_t whole = *value / *scale;
    // Multiplying as double keeps remainder * 1000 from overflowing int64_t when the timescale is
    // large. The cast cuts the fraction off and does not round it.
    const auto millis =
        static_cast<int64_t>(static_cast<double>(*value % *scale) * 1000.0 / static_cast<double>(*scale));
    const int64_t days = whole / 86400;
    // Value 208733686 at timescale 1000 gives 208733 whole seconds and 686 ms: 2 days, then 35933
    // s, shown as "2 days 9:58:53.686". Hours are not padded.
    const std::string clock = std::to_string(whole % 86400 / 3600) + ':' + Padded(whole % 3600 / 60, 2) + ':' +
                              Padded(whole % 60, 2) + '.' + Padded(millis, 3);
    if (days == 0) return clock;
    return FormatText(days == 1 ? "%d day %s" : "%d days %s", {days, clock});
}

std::string DecodeAppleRunTime(const TTagValue& value, TAddedEntries&) {
    // A value without block bytes becomes an empty view, which is too short for a property list
    // and so ends as empty text.
    return RunTimeText(BlockBytes(value).value_or(std::string_view()));
}

std::string AccelerationVectorText(std::span<const double> vector) {
    std::string text;
    for (const double value : vector) {
        if (!text.empty()) text += ' ';
        text += FormatText("%0.4f", {value});
    }
    return text;
}

std::string DecodeAppleAccelerationVector(const TTagValue& value, TAddedEntries&) {
    if (!IsNumbers(value)) return DefaultText(value);
    return AccelerationVectorText(Fractions(value));
}

std::string FocusDistanceRangeText(double nearer, double farther) {
    return FormatText("%0.2f - %0.2f m", {std::min(nearer, farther), std::max(nearer, farther)});
}

std::string DecodeAppleFocusDistanceRange(const TTagValue& value, TAddedEntries&) {
    const std::vector<double> values = Fractions(value);
    // The count is checked before values[0] and values[1] are read; one fraction, or three, falls
    // back to the default text.
    if (!IsNumbers(value) || values.size() != 2) return DefaultText(value);
    return FocusDistanceRangeText(values[0], values[1]);
}

}  // namespace ivel

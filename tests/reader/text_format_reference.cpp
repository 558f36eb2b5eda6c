// The first, straightforward formatter, kept as the reference the faster one is held to: it
// builds every piece as a string of its own, which makes its rules easy to read.
#include "reader/text_format_reference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ivel::reference {

namespace {

// Patterns are the program's own, but a width or precision must still not be able to
// ask for megabytes of blanks.
constexpr int kMaxWidth = 1000;

// What ParseSpec reads and Convert and Pad act on. Width 0 asks for no padding; precision needs -1
// for "none", because "%.0f" means no decimals while "%f" means six.
struct ConversionSpec {
    bool leftAlign = false;
    int width = 0;
    int precision = -1;  // -1: none given
    char conversion = 0;
};

// Digits of a non-negative finite number, split at the decimal point.
struct DecimalDigits {
    // At least "0", also for numbers below 1; the fraction may be empty and keeps its leading
    // zeros, so 0.05 is "0" and "05".
    std::string integerPart;
    std::string fractionPart;
};

// Takes the fewest digits that read back as the same double, so 2.675 gives "2" and "675" although
// its binary value lies slightly below. Rounding in FormatFixed rests on this. For 0.00125 the
// text is "1.25e-03", the digits are "125" and pointPos is -2, which puts two zeros in front: "0"
// and "00125".
DecimalDigits ShortestDecimal(double magnitude) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    if (ec != std::errc()) return {"0", ""};
    const std::string text(buffer, end);  // "d.ddde+XX" or "de-XX"
    const size_t ePos = text.find('e');
    std::string digits;
    for (size_t i = 0; i < ePos; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    // atoi accepts the plus sign of "e+20", which std::from_chars would refuse.
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    const int pointPos = exponent + 1;  // digits before the decimal point
    const int count = static_cast<int>(digits.size());
    if (pointPos <= 0) return {"0", std::string(static_cast<size_t>(-pointPos), '0') + digits};
    // The point lies past the last digit, so zeros fill the gap: 1e20 has the single digit "1" and
    // pointPos 21, hence 20 zeros.
    if (pointPos >= count) return {digits + std::string(static_cast<size_t>(pointPos - count), '0'), ""};
    return {digits.substr(0, static_cast<size_t>(pointPos)), digits.substr(static_cast<size_t>(pointPos))};
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
    // Goes from the last digit to the first, turning 9 into 0 and carrying on. The loop runs out
    // when every digit was 9, and "999" then becomes "1000", one digit longer.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds halves away from zero on the decimal text and adds the sign last, so both signs round
// alike.
std::string FormatFixed(double value, int decimals) {
    // ShortestDecimal takes finite numbers, so NaN and the infinities have to leave here.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    DecimalDigits parts = ShortestDecimal(std::fabs(value));
    const size_t keep = static_cast<size_t>(decimals);
    // Must be decided before resize cuts off the digit it looks at. For 2.675 with two decimals
    // that digit is the '5' at index 2, so "267" becomes "268".
    const bool roundUp = parts.fractionPart.size() > keep && parts.fractionPart[keep] >= '5';
    parts.fractionPart.resize(keep, '0');
    // Joined without the point so that a carry can pass from the fraction into the integer part.
    std::string all = parts.integerPart + parts.fractionPart;
    if (roundUp) IncrementDigits(all);
    // Counted from the end because a carry may have added a digit: 9.995 goes from "999" to
    // "1000", which leaves two integer digits and gives "10.00".
    const size_t integerLength = all.size() - keep;
    std::string result = all.substr(0, integerLength);
    if (keep > 0) result += '.' + all.substr(integerLength);
    // A negative value that rounds to zero shows as zero, not "-0.00".
    const bool nonZero = all.find_first_not_of('0') != std::string::npos;
    if (value < 0 && nonZero) result.insert(result.begin(), '-');
    return result;
}

int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // The literal rounds to 2 to the power of 63, the first value that no longer fits, hence >=.
    // Casting a double outside the range would be undefined behaviour.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// to_chars picks fixed or scientific notation, whichever is shorter: 1.5 gives "1.5", 1e20 gives
// "1e+20".
std::string ShortestText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

int64_t ArgAsInteger(const FormatArg* arg) {
    if (arg == nullptr) return 0;
    if (const auto* i = std::get_if<int64_t>(arg)) return *i;
    if (const auto* d = std::get_if<double>(arg)) return TruncateToInt64(*d);
    const std::string& text = std::get<std::string>(*arg);
    int64_t parsed = 0;
    // Reads the number at the start of the text and leaves the 0 in place when there is none or it
    // does not fit: "1/60" gives 1, "-12.5e3" gives -12, "$G" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return parsed;
}

double ArgAsDouble(const FormatArg* arg) {
    if (arg == nullptr) return 0.0;
    if (const auto* d = std::get_if<double>(arg)) return *d;
    if (const auto* i = std::get_if<int64_t>(arg)) return static_cast<double>(*i);
    const std::string& text = std::get<std::string>(*arg);
    double parsed = 0.0;
    // Unlike the integer reading this takes fraction and exponent, so "-12.5e3" gives -12500.
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return parsed;
}

std::string ArgAsText(const FormatArg* arg) {
    if (arg == nullptr) return {};
    if (const auto* s = std::get_if<std::string>(arg)) return *s;
    if (const auto* i = std::get_if<int64_t>(arg)) return std::to_string(*i);
    return ShortestText(std::get<double>(*arg));
}

std::string IntegerText(int64_t value, int precision) {
    const bool negative = value < 0;
    // Through unsigned arithmetic so that the smallest int64 has a magnitude too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // Precision is the least number of digits, and the sign does not count: "%.4d" of -5 gives
    // "-0005".
    if (precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<size_t>(std::min(precision, kMaxWidth)) - digits.size(), '0');
    return negative ? '-' + digits : digits;
}

// -1 gives "ffffffff", while a number below the 32-bit range keeps all 64 bits: -2147483649 gives
// "ffffffff7fffffff".
std::string HexText(int64_t value, int precision, bool upper) {
    // Negative 32-bit numbers show as their 32-bit pattern, as a 32-bit program would.
    const uint64_t bits = (value < 0 && value >= std::numeric_limits<int32_t>::min()) ? static_cast<uint32_t>(value)
                                                                                      : static_cast<uint64_t>(value);
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    if (upper)
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c; });
    if (precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<size_t>(std::min(precision, kMaxWidth)) - digits.size(), '0');
    return digits;
}

// A letter added here needs a case in Convert too, or it is formatted like 'f'.
bool IsKnownConversion(char c) { return c == 's' || c == 'd' || c == 'u' || c == 'f' || c == 'x' || c == 'X'; }

// Reads "[-][width][.precision]conversion" starting just after a '%'. Returns the position
// after the conversion letter, or npos when the text there is not a conversion we know.
size_t ParseSpec(std::string_view pattern, size_t pos, ConversionSpec& spec) {
    if (pos < pattern.size() && pattern[pos] == '-') {
        spec.leftAlign = true;
        ++pos;
    }
    auto readNumber = [&](int& number) {
        // Replaces the -1 of the precision once a point was read, so "%.f" means no decimals. A
        // leading 0 is no flag but part of the width.
        number = 0;
        while (pos < pattern.size() && pattern[pos] >= '0' && pattern[pos] <= '9') {
            // Capping after each digit keeps the number from overflowing, however many digits
            // follow.
            number = std::min(kMaxWidth, number * 10 + (pattern[pos] - '0'));
            ++pos;
        }
    };
    readNumber(spec.width);
    if (pos < pattern.size() && pattern[pos] == '.') {
        ++pos;
        readNumber(spec.precision);
    }
    if (pos >= pattern.size() || !IsKnownConversion(pattern[pos])) return std::string_view::npos;
    spec.conversion = pattern[pos];
    return pos + 1;
}

std::string Convert(const ConversionSpec& spec, const FormatArg* arg) {
    // Precision has three meanings: the most characters for text, the least digits for integers,
    // the decimals for 'f'. 'u' shares the signed path, so -1 stays "-1".
    switch (spec.conversion) {
        case 's': {
            std::string text = ArgAsText(arg);
            if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision))
                text.resize(static_cast<size_t>(spec.precision));
            return text;
        }
        case 'd':
        case 'u': return IntegerText(ArgAsInteger(arg), spec.precision);
        case 'x':
        case 'X': return HexText(ArgAsInteger(arg), spec.precision, spec.conversion == 'X');
        default:  // 'f'
            return FormatFixed(ArgAsDouble(arg), spec.precision >= 0 ? spec.precision : 6);
    }
}

std::string Pad(std::string text, const ConversionSpec& spec) {
    const size_t width = static_cast<size_t>(spec.width);
    // Width is a minimum, so longer text stays uncut; returning here also keeps the unsigned
    // subtraction below from wrapping.
    if (text.size() >= width) return text;
    const std::string blanks(width - text.size(), ' ');
    return spec.leftAlign ? text + blanks : blanks + text;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    auto nextArg = args.begin();
    size_t pos = 0;
    while (pos < pattern.size()) {
        const size_t percent = pattern.find('%', pos);
        if (percent == std::string_view::npos) {
            result.append(pattern.substr(pos));
            break;
        }
        result.append(pattern.substr(pos, percent - pos));
        // Tested before ParseSpec, which does not know '%' as a letter. Otherwise the second sign
        // of "%%d" would start a conversion and use up an argument.
        if (percent + 1 < pattern.size() && pattern[percent + 1] == '%') {
            result += '%';
            pos = percent + 2;
            continue;
        }
        // New for each conversion, since ParseSpec may leave a partly filled one behind when it
        // fails.
        ConversionSpec spec;
        const size_t after = ParseSpec(pattern, percent + 1, spec);
        if (after == std::string_view::npos) {
            // Not a conversion: the '%' stands for itself.
            result += '%';
            // Skips the sign alone, so the text after it is copied as it stands: "%q and %" comes
            // out unchanged.
            pos = percent + 1;
            continue;
        }
        // Arguments go to recognised conversions in order. Once they run out, a null pointer makes
        // Convert use 0 or empty text; surplus arguments are ignored.
        const FormatArg* arg = nextArg != args.end() ? &*nextArg++ : nullptr;
        result += Pad(Convert(spec, arg), spec);
        pos = after;
    }
    return result;
}

}  // namespace ivel::reference

// printf-style patterns with the reader's rounding rules.
//
// Fixed-point conversions round halves away from zero on the decimal value a number stands
// for. A double such as 2.675 is really 2.67499999999999982236431605997495353221893310546875,
// so rounding its exact binary expansion would give 2.67, while the value came from a file
// as 2675/1000 and any reader of the screen expects 2.68. We therefore take the shortest
// decimal text that reads back as the same double (std::to_chars), which for every value
// that is the nearest double of a short decimal is exactly that decimal, and round those
// digits. Values that are exact binary fractions (0.125, 2.25, 0.5) are unaffected by the
// choice and round away from zero as well. Numbers of everyday size get the same digits
// without that text being made (ScaledShortestDigits): it is the costly part.
#include "reader/text/text_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <variant>

namespace ivel {

namespace {

// Patterns are the program's own, but a width or precision must still not be able to
// ask for megabytes of blanks.
constexpr int kMaxWidth = 1000;

// One conversion's text is made in a buffer on the stack: the longest is a fixed-point number
// as large as a double goes (309 digits), with kMaxWidth decimals, a sign and a point.
using ConversionBuffer = std::array<char, 1400>;

struct ConversionSpec {
    bool leftAlign = false;
    int width = 0;
    int precision = -1;  // -1: none given
    char conversion = 0;
};

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;  // not every compiler deduces it for an aggregate

// The significant digits of the shortest decimal text that reads back as a non-negative
// finite number, and where its decimal point falls.
struct ShortestDigits {
    std::array<char, 24> digits{};  // a double needs at most 17
    int count = 0;
    int pointPos = 0;  // digits before the decimal point; 0 or less, or past the digits, too

    // The digit at index i counted from the first significant one; the zeros around them too.
    char At(int i) const { return i >= 0 && i < count ? digits[static_cast<size_t>(i)] : '0'; }
};

ShortestDigits ShortestDecimal(double magnitude) {
    ShortestDigits shortest;
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    if (ec != std::errc()) {
        shortest.digits[0] = '0';
        shortest.count = shortest.pointPos = 1;
        return shortest;
    }
    const char* at = text;  // "d.ddde+XX" or "de-XX"
    for (; at < end && *at != 'e'; ++at) {
        if (*at != '.' && shortest.count < static_cast<int>(shortest.digits.size()))
            shortest.digits[static_cast<size_t>(shortest.count++)] = *at;
    }
    int exponent = 0;
    if (at < end) {
        ++at;
        const bool negative = at < end && *at == '-';
        if (at < end && (*at == '-' || *at == '+')) ++at;
        for (; at < end; ++at) exponent = exponent * 10 + (*at - '0');
        if (negative) exponent = -exponent;
    }
    shortest.pointPos = exponent + 1;
    return shortest;
}

std::string_view Copied(ConversionBuffer& buffer, std::string_view text) {
    std::copy(text.begin(), text.end(), buffer.begin());
    return {buffer.data(), text.size()};
}

// The powers of ten a double holds exactly.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The shortest text's digits up to `decimals` places, rounded at the next place as FormatFixed
// rounds them, as one integer, found without making the text: for an everyday number the
// shortest text need not be known, only on which side of a multiple of 10^-(decimals + 1)
// it lies. False when the number is too large or wants too many places for that; the text
// is made then.
bool ScaledShortestDigits(double magnitude, int decimals, uint64_t& rounded) {
    const int places = decimals + 1;
    if (places >= static_cast<int>(kPowersOfTen.size())) return false;
    const double scale = kPowersOfTen[static_cast<size_t>(places)];
    const double scaled = magnitude * scale;
    // Below 1e9 the scaled shortest text lies within 3e-7 of `scaled` (two roundings of half
    // a unit in the last place each), so only a multiple closer than 1e-6 can lie between them.
    if (!(scaled < 1e9)) return false;
    auto truncated = static_cast<uint64_t>(scaled);
    // std::round of a non-negative number this small, without a library call: its fraction
    // is exact.
    const double nearest =
        static_cast<double>(scaled - static_cast<double>(truncated) >= 0.5 ? truncated + 1 : truncated);
    if (std::fabs(scaled - nearest) < 1e-6) {
        const auto multiple = static_cast<uint64_t>(nearest);
        // The multiple's own text is the shortest exactly when it reads back as the number:
        // the number's rounding interval holds no other point of that fine a grid, and any
        // shorter text would be one. Otherwise the shortest text lies on the number's side of it.
        const double multipleValue = static_cast<double>(multiple) / scale;
        truncated = multipleValue <= magnitude ? multiple : multiple - 1;
    }
    rounded = truncated / 10 + (truncated % 10 >= 5 ? 1 : 0);
    return true;
}

std::string_view FixedFromScaled(ConversionBuffer& buffer, bool negative, uint64_t rounded, int decimals) {
    const auto places = static_cast<uint64_t>(kPowersOfTen[static_cast<size_t>(decimals)]);
    size_t length = 0;
    if (negative && rounded != 0) buffer[length++] = '-';  // a negative value rounding to zero shows as zero
    length = static_cast<size_t>(
        std::to_chars(buffer.data() + length, buffer.data() + buffer.size(), rounded / places).ptr - buffer.data());
    if (decimals > 0) {
        buffer[length++] = '.';
        uint64_t fraction = rounded % places;
        for (size_t i = static_cast<size_t>(decimals); i-- > 0; fraction /= 10)
            buffer[length + i] = static_cast<char>('0' + fraction % 10);
        length += static_cast<size_t>(decimals);
    }
    return {buffer.data(), length};
}

std::string_view FormatFixed(ConversionBuffer& buffer, double value, int decimals) {
    if (std::isnan(value)) return Copied(buffer, "NAN");
    if (std::isinf(value)) return Copied(buffer, value < 0 ? "-INF" : "INF");
    if (uint64_t rounded = 0; ScaledShortestDigits(std::fabs(value), decimals, rounded))
        return FixedFromScaled(buffer, value < 0, rounded, decimals);
    const ShortestDigits shortest = ShortestDecimal(std::fabs(value));
    const int keep = decimals;
    const int fractionLength = std::max(0, shortest.count - shortest.pointPos);
    const bool roundUp = fractionLength > keep && shortest.At(shortest.pointPos + keep) >= '5';

    // The integer digits and the kept decimals, one after the other, from the second byte on:
    // the first is room for the sign or a carry out of the first digit.
    char* first = buffer.data() + 1;
    size_t length = 0;
    if (shortest.pointPos <= 0) first[length++] = '0';
    for (int i = 0; i < shortest.pointPos; ++i) first[length++] = shortest.At(i);
    for (int i = 0; i < keep; ++i) first[length++] = shortest.At(shortest.pointPos + i);
    if (roundUp) {
        size_t i = length;
        while (i > 0 && first[i - 1] == '9') first[--i] = '0';
        if (i > 0) {
            ++first[i - 1];
        } else {
            *--first = '1';
            ++length;
        }
    }
    // A negative value that rounds to zero shows as zero, not "-0.00".
    const bool nonZero = std::any_of(first, first + length, [](char c) { return c != '0'; });
    const auto kept = static_cast<size_t>(keep);
    if (keep > 0) {
        // The decimals move one place on to make room for the point.
        std::copy_backward(first + (length - kept), first + length, first + length + 1);
        first[length - kept] = '.';
        ++length;
    }
    if (value < 0 && nonZero) {
        if (first == buffer.data()) {
            std::copy_backward(first, first + length, first + length + 1);
            ++first;
        }
        *--first = '-';
        ++length;
    }
    return {first, length};
}

int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

std::string_view ShortestText(ConversionBuffer& buffer, double value) {
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data()))
                             : std::string_view();
}

std::string_view DecimalText(ConversionBuffer& buffer, int64_t value) {
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), static_cast<size_t>(end - buffer.data())};
}

// Arguments are either the caller's own (FormatText) or views of them (AppendFormatted): one
// reading of each kind serves both.
template <typename Arg>
int64_t ArgAsInteger(const Arg* arg) {
    if (arg == nullptr) return 0;
    return std::visit(Overloaded{[](int64_t i) { return i; }, [](double d) { return TruncateToInt64(d); },
                                 [](std::string_view text) {
                                     int64_t parsed = 0;
                                     std::from_chars(text.data(), text.data() + text.size(), parsed);
                                     return parsed;
                                 }},
                      *arg);
}

template <typename Arg>
double ArgAsDouble(const Arg* arg) {
    if (arg == nullptr) return 0.0;
    return std::visit(Overloaded{[](int64_t i) { return static_cast<double>(i); }, [](double d) { return d; },
                                 [](std::string_view text) {
                                     double parsed = 0.0;
                                     std::from_chars(text.data(), text.data() + text.size(), parsed);
                                     return parsed;
                                 }},
                      *arg);
}

template <typename Arg>
std::string_view ArgAsText(ConversionBuffer& buffer, const Arg* arg) {
    if (arg == nullptr) return {};
    return std::visit(
        Overloaded{[&](int64_t i) { return DecimalText(buffer, i); }, [&](double d) { return ShortestText(buffer, d); },
                   [](std::string_view text) { return text; }},
        *arg);
}

// Leading zeros up to `precision` digits, before the digits at the end of the buffer's text.
std::string_view ZeroPadded(ConversionBuffer& buffer, std::string_view digits, int precision) {
    if (precision <= static_cast<int>(digits.size())) return digits;
    const size_t zeros = static_cast<size_t>(std::min(precision, kMaxWidth)) - digits.size();
    std::copy_backward(digits.begin(), digits.end(),
                       buffer.begin() + static_cast<std::ptrdiff_t>(zeros + digits.size()));
    std::fill_n(buffer.begin(), zeros, '0');
    return {buffer.data(), zeros + digits.size()};
}

std::string_view IntegerText(ConversionBuffer& buffer, int64_t value, int precision) {
    const bool negative = value < 0;
    // Through unsigned arithmetic so that the smallest int64 has a magnitude too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<size_t>(end - digits);
    const size_t zeros = precision > static_cast<int>(count) ? static_cast<size_t>(precision) - count : 0;
    size_t length = 0;
    if (negative) buffer[length++] = '-';
    std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(length), zeros, '0');
    length += zeros;
    std::copy(static_cast<const char*>(digits), end, buffer.begin() + static_cast<std::ptrdiff_t>(length));
    return {buffer.data(), length + count};
}

std::string_view HexText(ConversionBuffer& buffer, int64_t value, int precision, bool upper) {
    // Negative 32-bit numbers show as their 32-bit pattern, as a 32-bit program would.
    const uint64_t bits = (value < 0 && value >= std::numeric_limits<int32_t>::min()) ? static_cast<uint32_t>(value)
                                                                                      : static_cast<uint64_t>(value);
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16).ptr;
    if (upper)
        std::transform(buffer.data(), buffer.data() + (end - buffer.data()), buffer.data(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 32) : c; });
    return ZeroPadded(buffer, std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())), precision);
}

bool IsKnownConversion(char c) { return c == 's' || c == 'd' || c == 'u' || c == 'f' || c == 'x' || c == 'X'; }

// Reads "[-][width][.precision]conversion" starting just after a '%'. Returns the position
// after the conversion letter, or npos when the text there is not a conversion we know.
// Made part of its caller, like AppendPadded below: every value shown through a pattern goes
// through both, and the calls cost more than their work.
[[gnu::always_inline]] inline size_t ParseSpec(std::string_view pattern, size_t pos, ConversionSpec& spec) {
    if (pos < pattern.size() && pattern[pos] == '-') {
        spec.leftAlign = true;
        ++pos;
    }
    auto readNumber = [&](int& number) {
        number = 0;
        while (pos < pattern.size() && pattern[pos] >= '0' && pattern[pos] <= '9') {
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

template <typename Arg>
std::string_view Convert(ConversionBuffer& buffer, const ConversionSpec& spec, const Arg* arg) {
    switch (spec.conversion) {
        case 's': {
            const std::string_view text = ArgAsText(buffer, arg);
            return spec.precision >= 0 ? text.substr(0, static_cast<size_t>(spec.precision)) : text;
        }
        case 'd':
        case 'u': return IntegerText(buffer, ArgAsInteger(arg), spec.precision);
        case 'x':
        case 'X': return HexText(buffer, ArgAsInteger(arg), spec.precision, spec.conversion == 'X');
        default:  // 'f'
            return FormatFixed(buffer, ArgAsDouble(arg), spec.precision >= 0 ? spec.precision : 6);
    }
}

[[gnu::always_inline]] inline void AppendPadded(std::string& out, std::string_view text, const ConversionSpec& spec) {
    const size_t width = static_cast<size_t>(spec.width);
    const size_t blanks = text.size() >= width ? 0 : width - text.size();
    // Most conversions fill their width: nothing is appended for no blanks.
    if (blanks > 0 && !spec.leftAlign) out.append(blanks, ' ');
    out.append(text);
    if (blanks > 0 && spec.leftAlign) out.append(blanks, ' ');
}

// Where the next '%' is from pos on, or npos. Patterns are a few bytes long: a search call
// would cost more than looking at each byte.
size_t NextPercent(std::string_view pattern, size_t pos) {
    for (; pos < pattern.size(); ++pos)
        if (pattern[pos] == '%') return pos;
    return std::string_view::npos;
}

template <typename Arg>
void AppendFormattedFrom(std::string& out, std::string_view pattern, std::span<const Arg> args) {
    auto nextArg = args.begin();
    size_t pos = 0;
    while (pos < pattern.size()) {
        const size_t percent = NextPercent(pattern, pos);
        if (percent == std::string_view::npos) {
            out.append(pattern.substr(pos));
            break;
        }
        if (percent > pos) out.append(pattern.substr(pos, percent - pos));
        if (percent + 1 < pattern.size() && pattern[percent + 1] == '%') {
            out += '%';
            pos = percent + 2;
            continue;
        }
        ConversionSpec spec;
        const size_t after = ParseSpec(pattern, percent + 1, spec);
        if (after == std::string_view::npos) {
            // Not a conversion: the '%' stands for itself.
            out += '%';
            pos = percent + 1;
            continue;
        }
        const Arg* arg = nextArg != args.end() ? &*nextArg++ : nullptr;
        ConversionBuffer buffer;
        AppendPadded(out, Convert(buffer, spec, arg), spec);
        pos = after;
    }
}

}  // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    AppendFormattedFrom(result, pattern, std::span<const FormatArg>(args.begin(), args.size()));
    return result;
}

void AppendFormatted(std::string& out, std::string_view pattern, std::initializer_list<FormatArgView> args) {
    AppendFormattedFrom(out, pattern, std::span<const FormatArgView>(args.begin(), args.size()));
}

int64_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    const double below = std::floor(value);
    const double fraction = value - below;  // exact: both lie within one binade step
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (rounded >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (rounded <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

}  // namespace ivel

#pragma once
// A tag value's numbers, read from its bytes by its field type and byte order: what decoders
// that show a value as something else than its list of numbers start from. Every read stays
// inside the bytes the walk read, which a damaged entry may make fewer than its count says.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "reader/exif/tag_entry.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

constexpr bool IsIntegerType(TFieldType type) {
    return type == kByte || type == kShort || type == kLong || type == kSByte || type == kSShort || type == kSLong;
}
constexpr bool IsRationalType(TFieldType type) { return type == kRational || type == kSRational; }
constexpr bool IsTextType(TFieldType type) { return type == kAscii || type == kUtf8; }

struct TRational {
    int64_t Num = 0;
    int64_t Den = 0;
};

// How many whole values the bytes hold, at most `most`: a value's text shows no more than the
// renderer's 128 values, and the decoders read no further than it shows. A value of a type of
// no size (0, or one no table knows) holds one value, the 0 its text shows.
size_t ValueCount(const TTagValue& value, size_t most);

// Value `index` of an integer type: BYTE, SHORT and LONG unsigned, SBYTE, SSHORT and SLONG
// signed; the 0 of a type of no size. None for another type or past the bytes.
std::optional<int64_t> IntegerAt(const TTagValue& value, size_t index);
// The same when it is a number of 0 to 2^32 - 1 (a negative one is none).
std::optional<uint32_t> UnsignedAt(const TTagValue& value, size_t index);
// The one value of a value of a single integer; none for a list or another type.
std::optional<int64_t> SingleInteger(const TTagValue& value);
// The same when it fits a signed 32-bit number.
std::optional<int32_t> SingleInt32(const TTagValue& value);
// The same when it is a number of 0 to 2^32 - 1.
std::optional<uint32_t> SingleUnsigned(const TTagValue& value);

// Rational `index` of a RATIONAL (unsigned parts) or SRATIONAL (signed parts) value.
std::optional<TRational> RationalAt(const TTagValue& value, size_t index);
// A fraction as a number; 0 for a zero denominator.
double FractionOf(TRational rational);
// Rational `index` as a number; 0 for a value of another type, as a number that is no
// fraction reads.
double FractionAt(const TTagValue& value, size_t index);
// The value as one fraction: 0 unless it is exactly one rational.
double SingleFraction(const TTagValue& value);

// N fractions of a value that holds a few in a row (degrees, minutes and seconds; a lens's
// focal and aperture range): the first values in order and the last value in the last place.
// A value of fewer than N leaves the places between at 0 (a lone value is the last part); one
// of more than N gives its first N - 1 and a last part of 0.
template <size_t N>
std::array<double, N> FractionsInPlaces(const TTagValue& value) {
    static_assert(N >= 2);
    std::array<double, N> places{};
    const size_t count = ValueCount(value, N + 1);
    if (count == 0) return places;
    const size_t leading = count > N ? N - 1 : count - 1;
    for (size_t i = 0; i < leading; ++i) places[i] = FractionAt(value, i);
    if (count <= N) places[N - 1] = FractionAt(value, count - 1);
    return places;
}

}  // namespace ivel

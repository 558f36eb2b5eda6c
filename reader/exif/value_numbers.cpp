// A tag value's numbers, read through the byte reader.
#include "reader/exif/value_numbers.h"

#include <cstdint>
#include <limits>

#include "reader/bytes/byte_reader.h"

namespace ivel {

namespace {

// The number `width` bytes at `at` hold, two's complement of that width for a signed type.
std::optional<int64_t> NumberAt(const TTagValue& value, uint64_t at, size_t width, bool isSigned) {
    const std::optional<uint64_t> bits = TByteReader(value.Bytes, value.Order).Unsigned(at, width);
    if (!bits) return std::nullopt;
    if (!isSigned) return static_cast<int64_t>(*bits);
    // The narrowing to the value's own width makes its top bit the sign: the byte 0xFE gives -2,
    // not 254. Signed widths other than 1 and 2 are read as 32 bits.
    switch (width) {
        case 1: return static_cast<int8_t>(static_cast<uint8_t>(*bits));
        case 2: return static_cast<int16_t>(static_cast<uint16_t>(*bits));
        default: return static_cast<int32_t>(static_cast<uint32_t>(*bits));
    }
}

bool IsSignedType(TFieldType type) { return type == kSByte || type == kSShort || type == kSLong || type == kSRational; }

}  // namespace

// Counted from the bytes held, not from the entry's Count, so a damaged entry yields only whole
// values: 7 bytes of SHORT give 3. A type without a size counts as one value, which also avoids
// dividing by zero.
size_t ValueCount(const TTagValue& value, size_t most) {
    const int unit = BytesPerFormat(value.Type);
    const size_t count = unit == 0 ? 1 : value.Bytes.size() / static_cast<size_t>(unit);
    return count < most ? count : most;
}

std::optional<int64_t> IntegerAt(const TTagValue& value, size_t index) {
    // Matches ValueCount, which gives such a type one value: that value reads as 0, and later
    // indexes have none.
    if (BytesPerFormat(value.Type) == 0) return index == 0 ? std::optional<int64_t>(0) : std::nullopt;
    if (!IsIntegerType(value.Type)) return std::nullopt;
    const auto width = static_cast<size_t>(BytesPerFormat(value.Type));
    return NumberAt(value, uint64_t{index} * width, width, IsSignedType(value.Type));
}

std::optional<uint32_t> UnsignedAt(const TTagValue& value, size_t index) {
    const std::optional<int64_t> number = IntegerAt(value, index);
    // A negative number is refused, as the cast would turn -1 into 4294967295.
    if (!number || *number < 0 || *number > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(*number);
}

std::optional<int64_t> SingleInteger(const TTagValue& value) {
    // A limit of 2 is enough to tell one value from several.
    if (ValueCount(value, 2) != 1) return std::nullopt;
    return IntegerAt(value, 0);
}

std::optional<int32_t> SingleInt32(const TTagValue& value) {
    const std::optional<int64_t> number = SingleInteger(value);
    // A LONG above 2147483647 gives none instead of wrapping to a negative number.
    if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*number);
}

std::optional<uint32_t> SingleUnsigned(const TTagValue& value) {
    if (ValueCount(value, 2) != 1) return std::nullopt;
    return UnsignedAt(value, 0);
}

std::optional<TRational> RationalAt(const TTagValue& value, size_t index) {
    if (!IsRationalType(value.Type)) return std::nullopt;
    const bool isSigned = value.Type == kSRational;
    // Eight bytes a pair, numerator first: index 1 has its numerator at byte 8 and its denominator
    // at byte 12.
    const uint64_t at = uint64_t{index} * 8;
    const std::optional<int64_t> num = NumberAt(value, at, 4, isSigned);
    const std::optional<int64_t> den = NumberAt(value, at + 4, 4, isSigned);
    if (!num || !den) return std::nullopt;
    return TRational{*num, *den};
}

double FractionOf(TRational rational) {
    // A zero denominator gives 0.0, so callers cannot tell 5/0 from 0/5.
    if (rational.Den == 0) return 0.0;
    return static_cast<double>(rational.Num) / static_cast<double>(rational.Den);
}

double FractionAt(const TTagValue& value, size_t index) {
    const std::optional<TRational> rational = RationalAt(value, index);
    return rational ? FractionOf(*rational) : 0.0;
}

double SingleFraction(const TTagValue& value) {
    // Several fractions give 0.0, not the first of them.
    if (ValueCount(value, 2) != 1) return 0.0;
    return FractionAt(value, 0);
}

}  // namespace ivel

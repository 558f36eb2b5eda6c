// A value's numbers read from its bytes by its field type and byte order, and the bytes a maker
// note shows of a value between quotes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "decoder_call.h"
#include "reader/exif/value_numbers.h"
#include "reader/makers/common_decoders.h"
#include "reader/makers/maker_value_text.h"

namespace ivel {
namespace {

using namespace std::string_literals;

TEST(ValueNumbers, IntegersByTypeAndOrder) {
    const struct {
        TestValue value;
        std::optional<int64_t> first;
    } cases[] = {
        {Numbers(kByte, {200}), 200},
        {Numbers(kSByte, {-56}), -56},
        {Numbers(kShort, {65535}), 65535},
        {Numbers(kShort, {0x1234}, ByteOrder::BigEndian), 0x1234},
        {Numbers(kSShort, {-5}), -5},
        {Numbers(kSShort, {-5}, ByteOrder::BigEndian), -5},
        {Numbers(kLong, {4294967295u}), 4294967295u},
        {Numbers(kSLong, {-2}, ByteOrder::BigEndian), -2},
        {Rationals({{1, 2}}), std::nullopt},  // not an integer type
        {Undefined("\x01\x02"), std::nullopt},
        {Numbers(kShort, {}), std::nullopt},             // no bytes
        {TestValue{static_cast<TFieldType>(0), ""}, 0},  // a type of no size: the 0 its text shows
        {TestValue{static_cast<TFieldType>(13), ""}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerAt(ValueOf(c.value), 0), c.first) << c.value.Type;
    // The same bytes read in the other order give another number.
    TestValue swapped = Numbers(kShort, {0x1234});
    swapped.Order = ByteOrder::BigEndian;
    EXPECT_EQ(IntegerAt(ValueOf(swapped), 0), 0x3412);
}

TEST(ValueNumbers, ReadsStayInsideTheBytes) {
    // An entry's count may promise more than the bytes the walk could read: a number that
    // would end past them is none, and the count is the numbers the bytes hold.
    TestValue cut = Numbers(kLong, {7, 8});
    cut.Bytes.resize(6);
    TTagValue value = ValueOf(cut);
    value.Count = 2;
    EXPECT_EQ(ValueCount(value, 128), 1u);
    EXPECT_EQ(IntegerAt(value, 0), 7);
    EXPECT_EQ(IntegerAt(value, 1), std::nullopt);
    EXPECT_EQ(IntegerAt(value, SIZE_MAX), std::nullopt);
    EXPECT_EQ(RationalAt(ValueOf(Rationals({{1, 2}})), SIZE_MAX / 4), std::nullopt);
    EXPECT_EQ(ValueCount(ValueOf(Numbers(kByte, {1, 2, 3})), 2), 2u);  // no more than asked for
}

TEST(ValueNumbers, SingleValuesAndFractions) {
    EXPECT_EQ(SingleInteger(ValueOf(Numbers(kShort, {5}))), 5);
    EXPECT_EQ(SingleInteger(ValueOf(Numbers(kShort, {5, 6}))), std::nullopt);  // a list
    EXPECT_EQ(SingleInt32(ValueOf(Numbers(kLong, {2147483648u}))), std::nullopt);
    EXPECT_EQ(SingleInt32(ValueOf(Numbers(kSLong, {-2147483648LL}))), INT32_MIN);
    EXPECT_EQ(SingleUnsigned(ValueOf(Numbers(kSShort, {-1}))), std::nullopt);  // negative
    EXPECT_EQ(SingleUnsigned(ValueOf(Numbers(kLong, {4294967295u}))), 4294967295u);

    EXPECT_DOUBLE_EQ(SingleFraction(ValueOf(Rationals({{3, 2}}))), 1.5);
    EXPECT_DOUBLE_EQ(SingleFraction(ValueOf(Rationals({{3, 2}}, kRational, ByteOrder::BigEndian))), 1.5);
    EXPECT_DOUBLE_EQ(SingleFraction(ValueOf(Rationals({{-3, 2}}, kSRational))), -1.5);
    // RATIONAL parts are unsigned: 2^32 - 3 over 2, not -1.5.
    EXPECT_DOUBLE_EQ(SingleFraction(ValueOf(Rationals({{-3, 2}}))), 4294967293.0 / 2);
    EXPECT_DOUBLE_EQ(SingleFraction(ValueOf(Rationals({{3, 0}}))), 0.0);
    EXPECT_DOUBLE_EQ(SingleFraction(ValueOf(Rationals({{3, 2}, {1, 1}}))), 0.0);  // not one
    EXPECT_DOUBLE_EQ(SingleFraction(ValueOf(Numbers(kShort, {3}))), 0.0);         // not a fraction
}

TEST(ValueNumbers, FractionsInPlaces) {
    const auto places = [](const TestValue& value) { return FractionsInPlaces<3>(ValueOf(value)); };
    EXPECT_EQ(places(Rationals({{1, 1}, {2, 1}, {3, 1}})), (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(places(Rationals({{1, 1}, {2, 1}})), (std::array<double, 3>{1, 0, 2}));
    EXPECT_EQ(places(Rationals({{1, 1}})), (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(places(Rationals({{1, 1}, {2, 1}, {3, 1}, {4, 1}})), (std::array<double, 3>{1, 2, 0}));
    EXPECT_EQ(places(Rationals({})), (std::array<double, 3>{0, 0, 0}));
}

TEST(ValueNumbers, BlockBytesAreWhatAMakerNoteShowsBetweenQuotes) {
    EXPECT_EQ(BlockBytes(ValueOf(Undefined("ab\0cd"s))), "ab\0cd"s);  // whole
    EXPECT_EQ(BlockBytes(ValueOf(Ascii("ab\0cd"s))), "ab");           // up to the zero
    EXPECT_EQ(BlockBytes(ValueOf(Numbers(kByte, {1, 2}))), std::nullopt);
}

TEST(CommonDecoders, BytesAndNumbersOrTheirText) {
    DecoderCall decode;
    EXPECT_EQ(decode(DecodeVersionBytes, Undefined("\0\x01\0\x15"s)), "0.1.0.21");
    EXPECT_EQ(decode(DecodeFieldText, Ascii("  S0106\0junk"s)), "S0106");
    EXPECT_EQ(decode(DecodeDateBytes, Undefined("\x07\xcf\x05\x19"s)), "1999:05:25");
    EXPECT_EQ(decode(DecodeTimeBytes, Undefined("\x15\x00\x09\x3e"s)), "21:00:09.62");
    EXPECT_EQ(decode(DecodeHundredthsAsClock, Numbers(kLong, {3303}, ByteOrder::BigEndian)), "0:00:33.03");
    EXPECT_EQ(decode(DecodeHundredths, Numbers(kShort, {230})), "2.30");
    EXPECT_EQ(decode(DecodeFNumberHundredths, Numbers(kShort, {390})), "F3.9");
    EXPECT_EQ(decode(DecodeExposureHundredThousandths, Numbers(kLong, {400})), "1/250");
    // A value of the other kind is shown as its text.
    EXPECT_EQ(decode(DecodeVersionBytes, Numbers(kShort, {1, 2})), "1, 2");
    EXPECT_EQ(decode(DecodeDateBytes, Numbers(kByte, {7, 207, 5, 25})), "7, 207, 5, 25");
    EXPECT_EQ(decode(DecodeHundredths, Numbers(kShort, {230, 1})), "230, 1");
    EXPECT_EQ(decode(DecodeHundredthsAsClock, Undefined("12")), "\"12\"");
    EXPECT_EQ(decode(DecodeFNumberHundredths, Rationals({{39, 10}})), "F39/10");
}

}  // namespace
}  // namespace ivel

// The value decoders of the phone and camera maker notes read from their own tables, and the
// binary property list some of them keep their records in.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decoder_call.h"
#include "reader/makers/apple_decoders.h"
#include "reader/makers/binary_plist.h"
#include "reader/makers/maker_value_text.h"
#include "reader/makers/olympus_decoders.h"

namespace ivel {
namespace {

// Builds small binary property lists byte by byte and compares what the readers and text helpers
// make of them, and of hand-written maker values, with exact expected results. IntegerPlist
// assembles a whole valid list, using BigEndian for its integers and trailer fields. The plist
// tests read that list back or spoil it one byte at a time, and the run-time tests pass the same
// kind of list on to the Apple decoder. The remaining tests need no list and hand over literal
// bytes or numbers. BigEndian keeps only the lowest width bytes of its value.
std::string BigEndian(uint64_t value, int width) {
    std::string out;
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A binary property list whose top object is a dictionary of integer values: the header, the
// dictionary, its keys, its values, the offset table (one byte per offset), the trailer.
std::string IntegerPlist(const std::vector<std::pair<std::string, uint64_t>>& entries) {
    // Every count and offset here must fit its small field: at most 14 entries and keys of at most
    // 14 characters, since a low nibble of 15 announces a separate length, and objects starting
    // below byte 256.
    const auto n = static_cast<uint8_t>(entries.size());
    std::vector<std::string> objects;
    std::string dictionary(1, static_cast<char>(0xD0 | n));
    // Object 0 is the dictionary, so with two entries the keys are objects 1 and 2 and the values
    // 3 and 4. All key references come before the value references.
    for (uint8_t i = 0; i < n; ++i) dictionary += static_cast<char>(1 + i);
    for (uint8_t i = 0; i < n; ++i) dictionary += static_cast<char>(1 + n + i);
    objects.push_back(dictionary);
    for (const auto& [key, value] : entries) objects.push_back(static_cast<char>(0x50 | key.size()) + key);
    // Marker 0x13 announces an integer of 2^3 = 8 bytes.
    for (const auto& [key, value] : entries) objects.push_back("\x13" + BigEndian(value, 8));
    std::string plist = "bplist00";
    std::string table;
    for (const std::string& object : objects) {
        // The offset is taken before the object is appended, so it names the object's marker byte.
        table += static_cast<char>(plist.size());
        plist += object;
    }
    const size_t tableAt = plist.size();
    plist += table;
    // The trailer is 32 bytes: six zeros, the offset width, the reference width, then the object
    // count, the top object's index and the table's position in eight bytes each.
    plist += std::string(6, '\0') + "\x01\x01" + BigEndian(objects.size(), 8) + BigEndian(0, 8) + BigEndian(tableAt, 8);
    return plist;
}

TEST(BinaryPlist, ReadsTheTopDictionarysIntegers) {
    const auto integers = PlistTopIntegers(IntegerPlist({{"flags", 1}, {"value", 208733685673541}}));
    ASSERT_TRUE(integers);
    ASSERT_EQ(integers->size(), 2u);
    EXPECT_EQ((*integers)[0].key, "flags");
    EXPECT_EQ((*integers)[1].value, 208733685673541);
}

TEST(BinaryPlist, DamagedListsGiveNothing) {
    const std::string good = IntegerPlist({{"value", 5}, {"timescale", 1}});
    // This list is 84 bytes long: objects up to 47, five offsets, and the trailer from 52. The
    // case positions below depend on that layout, so changing the entries can move them.
    const size_t trailer = good.size() - 32;
    struct Case {
        const char* name;
        size_t at;
        char byte;
    };
    const Case cases[] = {
        {"magic", 0, 'x'},
        {"offset width zero", trailer + 6, '\0'},
        {"reference width nine", trailer + 7, '\x09'},
        {"more objects than the table holds", trailer + 15, '\x7F'},
        {"top object past the last", trailer + 23, '\x09'},
        {"table past the trailer", trailer + 31, '\xF0'},
        {"object offset past the objects", trailer - 1, '\x7F'},
        {"top object not a dictionary", 8, '\x10'},
        {"key reference past the last object", 9, '\x40'},
        {"key not a string", 11, '\x13'},
    };
    for (const Case& c : cases) {
        // A fresh copy each time keeps the damage to a single byte, so a failure points at one
        // check.
        std::string bad = good;
        bad[c.at] = c.byte;
        EXPECT_FALSE(PlistTopIntegers(bad)) << c.name;
    }
    // With the last byte gone, a trailer counted from the end starts one byte early and its offset
    // width reads as zero.
    EXPECT_FALSE(PlistTopIntegers(good.substr(0, good.size() - 1)));
    EXPECT_FALSE(PlistTopIntegers(""));
}

TEST(AppleDecoders, RunTimeSincePowerUp) {
    // 208733.685673541 seconds are 2 days (172800) plus 35933.685, which is 9:58:53.685. The
    // milliseconds are cut, not rounded, or they would read .686.
    EXPECT_EQ(RunTimeText(IntegerPlist({{"value", 208733685673541}, {"timescale", 1000000000}, {"epoch", 0}})),
              "2 days 9:58:53.685");
    // The entries are swapped here, so they must be found by key and not by position.
    EXPECT_EQ(RunTimeText(IntegerPlist({{"timescale", 1000}, {"value", 4905158}})), "1:21:45.158");
    EXPECT_EQ(RunTimeText(IntegerPlist({{"value", 90000}, {"timescale", 1}})), "1 day 1:00:00.000");
    // Without a time scale, or with none that can divide, there is no time to show.
    EXPECT_EQ(RunTimeText(IntegerPlist({{"value", 5}})), "");
    EXPECT_EQ(RunTimeText(IntegerPlist({{"value", 5}, {"timescale", 0}})), "");
    EXPECT_EQ(RunTimeText("not a list"), "");
}

TEST(AppleDecoders, RunTimeIsReadFromTheValuesBytes) {
    DecoderCall decode;
    const std::string plist = IntegerPlist({{"timescale", 1000}, {"value", 4905158}});
    EXPECT_EQ(decode(DecodeAppleRunTime, Undefined(plist)), "1:21:45.158");
    EXPECT_EQ(decode(DecodeAppleRunTime, Numbers(kShort, {1, 2})), "");
}

TEST(AppleDecoders, VectorsAndRanges) {
    DecoderCall decode;
    const TestValue vector = Rationals({{-14826, 148795}, {-147046, 148799}, {-9693, 148802}}, kSRational);
    EXPECT_EQ(decode(DecodeAppleAccelerationVector, vector), "-0.0996 -0.9882 -0.0651");
    // The same fractions stored in the other byte order must give the same text.
    const TestValue bigEndian =
        Rationals({{-14826, 148795}, {-147046, 148799}, {-9693, 148802}}, kSRational, ByteOrder::BigEndian);
    EXPECT_EQ(decode(DecodeAppleAccelerationVector, bigEndian), "-0.0996 -0.9882 -0.0651");
    EXPECT_EQ(decode(DecodeAppleAccelerationVector, Rationals({}, kSRational)), "");
    // A value that is not rational falls back to its plain quoted text.
    EXPECT_EQ(decode(DecodeAppleAccelerationVector, Undefined("1/2")), "\"1/2\"");
    // 4665/256 is 18.22 and 1927/256 is 7.53: the smaller distance is shown first, whatever the
    // stored order.
    EXPECT_EQ(decode(DecodeAppleFocusDistanceRange, Rationals({{4665, 256}, {1927, 256}})), "7.53 - 18.22 m");
    // A zero denominator counts as 0.00 instead of being divided by.
    EXPECT_EQ(decode(DecodeAppleFocusDistanceRange, Rationals({{1, 0}, {3, 4}})), "0.00 - 0.75 m");
    EXPECT_EQ(decode(DecodeAppleFocusDistanceRange, Rationals({{4665, 256}})), "4665/256");  // not two: as it is
}

TEST(OlympusDecoders, Apertures) {
    // The expected texts fit 2^(value/512): 1024 gives 2^2 = 4.0, 768 gives 2^1.5 = 2.8 and 0
    // gives 1.0.
    EXPECT_EQ(OlympusApertureText(1024), "F4.0");
    EXPECT_EQ(OlympusApertureText(768), "F2.8");
    EXPECT_EQ(OlympusApertureText(0), "F1.0");
}

TEST(MakerValueText, FieldsAsPeopleReadThem) {
    EXPECT_EQ(FieldText(std::string("\0\0S010604030293\0", 16)), "S010604030293");
    // Outer blanks and zeros go, while a control byte inside becomes a dot. The literal is split
    // because \x01B would be read as one hex escape.
    EXPECT_EQ(FieldText(std::string("  A\x01"
                                    "B \0",
                                    7)),
              "A.B");
    EXPECT_EQ(FieldText(std::string(4, '\0')), "");
    EXPECT_EQ(DottedBytes(std::string("\0\x01\0\x15", 4)), "0.1.0.21");
    EXPECT_EQ(HundredthsAsClock(3303), "0:00:33.03");
    // 360000 seconds are 100 hours; the hours run on and do not turn into days.
    EXPECT_EQ(HundredthsAsClock(36000000), "100:00:00.00");
    EXPECT_EQ(ScaledText(390, 100, 1), "3.9");
    EXPECT_EQ(ScaledText(-5, 10, 1), "-0.5");
    // A zero divisor leaves the number unscaled.
    EXPECT_EQ(ScaledText(5, 0, 1), "5");
    EXPECT_EQ(ExposureSecondsText(3125 / 100000.0), "1/32");
    EXPECT_EQ(ExposureSecondsText(2), "2.0");
    EXPECT_EQ(ExposureSecondsText(0), "0.0");
    // The year is two bytes, high byte first: 0x07CF is 1999.
    EXPECT_EQ(DateBytesText(std::string("\x07\xcf\x05\x19", 4)), "1999:05:25");
    EXPECT_EQ(DateBytesText("\x07"), "");
    EXPECT_EQ(TimeBytesText(std::string("\x15\x00\x09", 3)), "21:00:09");
    EXPECT_EQ(TimeBytesText(std::string("\x15\x00\x09\x3e", 4)), "21:00:09.62");
    EXPECT_EQ(TimeBytesText(std::string("\x15", 1)), "");
}

TEST(MakerValueText, PentaxShutterCountDecipheredWithDateAndTime) {
    const std::string date("\x07\xe3\x06\x11", 4);
    const std::string time("\x0c\x22\x33", 3);
    // The expected count is the stored word XOR the date XOR the inverted time, with the time
    // padded by a zero byte: F43EFAD7 ^ 07E30611 ^ F3DDCCFF = 00003039, or 12345.
    EXPECT_EQ(PentaxShutterCount(std::string("\xf4\x3e\xfa\xd7", 4), date, time), 12345u);
    // The time's hundredths, where a body writes them, take no part.
    EXPECT_EQ(PentaxShutterCount(std::string("\xf4\x3e\xfa\xd7", 4), date, time + "\x10"), 12345u);
    // A count, date or time that is too short gives no count at all, which stays distinct from a
    // count of zero.
    EXPECT_EQ(PentaxShutterCount(std::string("\0\0\0", 3), date, time), std::nullopt);
    EXPECT_EQ(PentaxShutterCount(std::string(4, '\0'), date.substr(0, 3), time), std::nullopt);
    EXPECT_EQ(PentaxShutterCount(std::string(4, '\0'), date, time.substr(0, 2)), std::nullopt);
}

}  // namespace
}  // namespace ivel

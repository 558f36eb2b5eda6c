/*
 * Raw EXIF value bytes go in and the tests pin down the text or number that comes out: integers,
 * fractions, decode-list lookups, print patterns and the decoders of single tags. The plain
 * functions are called directly on bytes that small helpers build, mostly in little-endian order.
 * The decoders run through a fixture, which hands them a value together with its field type and
 * byte order. Most tests are tables walked by one loop, with the label or input streamed so that a
 * failure names its row.
 */
#include "reader/exif/render.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/exif/image_info.h"
#include "reader/reader_error.h"
#include "reader/exif/tag_tables.h"
#include "decoder_call.h"

namespace ivel {
namespace {

using namespace std::string_literals;

// The low byte comes first: 0x0112 becomes 12 01. The braces build the string from two characters,
// so a zero byte is kept and the result is two bytes long for every value.
std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// The low half goes first, so 0x80000000 becomes 00 00 00 80.
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16)); }

// A negative part keeps its bit pattern: -1 is written as FF FF FF FF. The same eight bytes can
// therefore stand for 4294967295/2 or -1/2, and only the field type given to the call decides
// which.
std::string LeRational(int32_t num, int32_t den) {
    return Le32(static_cast<uint32_t>(num)) + Le32(static_cast<uint32_t>(den));
}

// Taken from the tag table itself, so the orientation rows test the list kept there and not a
// copy. The row is dereferenced while the file's constants are set up, before a test runs, so tag
// 0x0112 must stay in the Image table.
const std::string kOrientation(FindTableRow(TableOf(TDirectoryKind::Image), 0x0112)->DecodeList);

// Fewer than four bytes are widened with zeros, so FF FF gives 65535 and the sign of a short type
// is left to the caller. With four bytes the top bit lands in the sign bit of the int32_t, and FF
// FF FF FF gives -1. No bytes at all give 0.
TEST(RenderBytesToIntTest, ReadsWithoutSignExtensionInEitherOrder) {
    const struct {
        // The rows use the s suffix because a plain literal would be cut at its first zero byte on
        // the way into the string.
        std::string bytes;
        bool bigEndian;
        int32_t expected;
    } cases[] = {
        {"\x01\x02"s, false, 0x0201},
        {"\x01\x02"s, true, 0x0102},
        {"\xFF\xFF"s, false, 65535},                  // SSHORT -1
        {"\xFB\xFF"s, false, 65531},                  // SSHORT -5
        {"\xFF\xFF\xFF\xFF"s, true, -1},              // SLONG -1
        {"\x00\x00\x00\x80"s, false, INT32_MIN},      // LONG 0x80000000
        {"\x01\x02\x03\x04\x05"s, true, 0x02030405},  // only the four least significant bytes
        {"\x01\x02\x03\x04\x05"s, false, 0x04030201},
        {""s, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BytesToInt(c.bytes, c.bigEndian), c.expected);
}

// One row for RenderValue. Both loops over these rows pass false for the byte order, so raw has to
// be little-endian.
struct RenderCase {
    const char* what;
    std::string raw;
    TFieldType type;
    // Comma-separated items of the form number:text. Empty means that the numbers are shown as
    // they are.
    std::string decodeList;
    // With %s the pattern takes the rendered text, so 1/60 becomes "1/60 sec". With a numeric
    // conversion it takes the number, so 28/10 is divided and F%0.1f prints F2.8. Empty leaves the
    // text alone.
    std::string pattern;
    std::string expected;
};

// Several values are joined by a comma and a space, each read with the sign its type calls for: FF
// is 255 as BYTE but -1 as SBYTE. Field types 0 and 13 give a bare 0 even where a pattern is set.
// A fraction is shown as stored, so 0/0 and 1/-2 stay as they are and nothing is divided unless a
// numeric pattern asks for it.
TEST(RenderValueTest, RendersByTypeListAndPattern) {
    // Only whole values count: three bytes of SHORT hold one value and a leftover byte, and one
    // byte of LONG holds none, which gives empty text. In the %d row the bytes 01 00 01 00 are
    // read as one integer, 0x00010001, which is 65537.
    const RenderCase cases[] = {
        {"ExposureTime", LeRational(1, 60), kRational, "", "%s sec", "1/60 sec"},
        {"FNumber", LeRational(28, 10), kRational, "", "F%0.1f", "F2.8"},
        {"FocalLength", LeRational(350, 10), kRational, "", "%5.2f mm", "35.00 mm"},
        {"XResolution", LeRational(72, 1), kRational, "", "%5.2f", "72.00"},
        {"ApertureValue", LeRational(30, 10), kRational, "", "F%0.1f", "F3.0"},
        {"Orientation 6", Le16(6), kShort, kOrientation, "", "CounterClockwise 90\xB0"},
        {"Orientation 3", Le16(3), kShort, kOrientation, "", "Rotated 180\xB0"},
        {"Orientation 2", Le16(2), kShort, kOrientation, "", "Mirrored horizontal"},
        {"a number without item", Le16(9), kShort, kOrientation, "", "9"},
        {"ColorSpace 65535", Le16(65535), kShort,
         std::string(FindTableRow(TableOf(TDirectoryKind::Image), 0xA001)->DecodeList), "", "Uncalibrated"},
        {"BitsPerSample", Le16(8) + Le16(8) + Le16(8), kShort, "", "", "8, 8, 8"},
        {"type 0", "\x01"s, TFieldType{0}, "", "%s sec", "0"},
        {"type 13", "\x01\x02"s, TFieldType{13}, "", "F%0.1f", "0"},
        {"rational 0/0", LeRational(0, 0), kRational, "", "", "0/0"},
        {"SRATIONAL", LeRational(-1, 3), kSRational, "", "", "-1/3"},
        {"SSHORT -5", "\xFB\xFF"s, kSShort, "", "", "-5"},
        {"SSHORT values", "\xFF\x7F\x00\x80"s, kSShort, "", "", "32767, -32768"},
        {"SSHORT with a decode list", "\xFF\xFF"s, kSShort, "-1:minus one,1:one", "", "minus one"},
        {"SBYTE -1", "\xFF"s, kSByte, "", "", "-1"},
        {"SBYTE values", "\x7F\x80\x00"s, kSByte, "", "", "127, -128, 0"},
        {"BYTE 255", "\xFF"s, kByte, "", "", "255"},
        {"SHORT 65535", "\xFF\xFF"s, kShort, "", "", "65535"},
        {"SLONG -1", "\xFF\xFF\xFF\xFF"s, kSLong, "", "", "-1"},
        {"LONG above 2^31", "\xFF\xFF\xFF\xFF"s, kLong, "", "", "4294967295"},
        {"RATIONAL above 2^31", LeRational(-1, 2), kRational, "", "", "4294967295/2"},
        {"SRATIONAL negative denominator", LeRational(1, -2), kSRational, "", "", "1/-2"},
        {"FLOAT", "\x00\x00\x80\x3F"s, kFloat, "", "", "1"},
        {"FLOAT fraction", "\xCD\xCC\xCC\xBD"s, kFloat, "", "", "-0.1"},
        {"DOUBLE values", std::string(16, '\0') + "\0\0\0\0\0\0\x29\x40"s, kDouble, "", "", "0, 0, 12.5"},
        {"ASCII", "ab"s, kAscii, "", "", "?, ?"},
        {"bytes short of one value", "\x01"s, kLong, "", "", ""},
        {"trailing partial value dropped", Le16(7) + "\x01"s, kShort, "", "", "7"},
        // A pattern without %s gets the number of the whole value, not of its first element.
        {"pattern over whole raw", Le16(1) + Le16(1), kShort, "", "%d", "65537"},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(RenderValue(c.raw, c.type, c.decodeList, c.pattern, false), c.expected) << c.what;
}

// Each element is looked up on its own. Where the list has no item, or an item with empty text,
// the number takes its place, so a separator never stands next to a gap: 5 and 3 against "5:,3:x"
// give "5, x".
TEST(RenderValueTest, SeparatorsFollowWhatWasAppended) {
    const RenderCase cases[] = {
        {"both match", Le16(1) + Le16(3), kShort, kOrientation, "", "Normal, Rotated 180\xB0"},
        {"first without item: its number", Le16(9) + Le16(3), kShort, kOrientation, "", "9, Rotated 180\xB0"},
        {"last without item: its number", Le16(1) + Le16(9), kShort, kOrientation, "", "Normal, 9"},
        {"an empty item text: the number", Le16(5) + Le16(3), kShort, "5:,3:x", "", "5, x"},
    };
    for (const RenderCase& c : cases)
        EXPECT_EQ(RenderValue(c.raw, c.type, c.decodeList, c.pattern, false), c.expected) << c.what;
}

// Fractions differ from integers in two ways: the list is compared with all the text built so far,
// and the item's text is added after the fraction instead of replacing it. So 1/2 first becomes
// "1/2", matches "half" and ends as "1/2half".
TEST(RenderValueTest, RationalsMatchTheListAgainstTheWholeResult) {
    // The last item has a comma in its key. It would fit two plain halves, but by the second
    // element the text already holds "half", so the item is never reached.
    const std::string list = "1/2:half,1/2, 1/2:twice";
    EXPECT_EQ(RenderValue(LeRational(1, 2), kRational, list, "", false), "1/2half");
    // The second element sees "1/2half, 1/2", which has no item.
    EXPECT_EQ(RenderValue(LeRational(1, 2) + LeRational(1, 2), kRational, list, "", false), "1/2half, 1/2");
    EXPECT_EQ(RenderValue(LeRational(3, 4), kRational, list, "", false), "3/4");
    // An item can name the whole run of values: it matches only once all of them are there.
    EXPECT_EQ(RenderValue(LeRational(1, 2) + LeRational(3, 4), kRational, "1/2, 3/4:pair", "", false), "1/2, 3/4pair");
}

// The values past the 128th are dropped without a mark in the text. The bytes run from 0 to 199,
// and the text ends at 127.
TEST(RenderValueTest, ShowsAtMost128Values) {
    std::string raw;
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        raw += static_cast<char>(i);
        // Every value but the first brings its own separator, so the expected text has none at its
        // end.
        if (i < 128) expected += (i ? ", " : "") + std::to_string(i);
    }
    EXPECT_EQ(RenderValue(raw, kByte, "", "", false), expected);
}

// The last argument lets rendering stop early once the text is long enough to be shown. The
// shortened text must be a true beginning of the full one, so that what is displayed does not
// depend on whether the limit was given.
TEST(RenderValueTest, StopsOnceTheShownBytesAreThereUnlessAPatternTakesTheWhole) {
    std::string raw;
    for (int i = 0; i < 200; ++i) raw += static_cast<char>(i);
    const std::string whole = RenderValue(raw, kByte, "", "", false);
    const std::string cut = RenderValue(raw, kByte, "", "", false, kPrintableLength);
    // These two bounds belong together: the text must reach the printable length, or the display
    // would lose characters, and it must be shorter than the full one, or no early stop took
    // place.
    EXPECT_GE(cut.size(), kPrintableLength);
    EXPECT_LT(cut.size(), whole.size());
    EXPECT_EQ(whole.substr(0, cut.size()), cut);
    EXPECT_EQ(PrintableText(cut), PrintableText(whole));
    // The pattern needs the complete text for its %s, so the limit must have no effect here.
    EXPECT_EQ(RenderValue(raw, kByte, "", "%s", false, kPrintableLength), whole);
}

// The same values as in the table above, with the high byte first: 00 06 is still orientation 6,
// and 00 00 00 3C is the denominator 60.
TEST(RenderValueTest, FollowsTheByteOrder) {
    EXPECT_EQ(RenderValue("\x00\x06"s, kShort, kOrientation, "", true), "CounterClockwise 90\xB0");
    EXPECT_EQ(RenderValue("\x00\x00\x00\x01\x00\x00\x00\x3C"s, kRational, "", "%s sec", true), "1/60 sec");
}

// The whole run of bytes gives one number, unlike rendering, which goes value by value. The sign
// of SSHORT and SBYTE applies to a single value only: FF FF is -1, while FF FF FF FF as two
// SSHORTs is 4294967295. A fraction with a zero denominator or fewer than eight bytes gives 0, and
// so do FLOAT, DOUBLE, text, UNDEFINED and types 0 and 13, so a result of 0 does not prove that a
// zero was stored.
TEST(RenderNumericValueTest, ReadsTheWholeValue) {
    const struct {
        const char* what;
        std::string raw;
        TFieldType type;
        double expected;
        // Rows that leave this out are read in Intel order; the Motorola rows set it to true as
        // their fifth value.
        bool bigEndian = false;
    } cases[] = {
        {"SHORT", Le16(640), kShort, 640},
        {"two SHORTs as one integer", Le16(1) + Le16(1), kShort, 65537},
        // More than four bytes: only the four least significant count, which are the
        // first four in Intel order and the last four in Motorola order.
        {"two LONGs, Intel order", Le32(7) + Le32(9), kLong, 7},
        {"two LONGs, Motorola order", "\x00\x00\x00\x07\x00\x00\x00\x09"s, kLong, 9, true},
        {"RATIONAL, Motorola order", "\x00\x00\x00\x03\x00\x00\x00\x02"s, kRational, 1.5, true},
        {"SSHORT -1", "\xFF\xFF"s, kSShort, -1},
        {"SSHORT -2, Motorola order", "\xFF\xFE"s, kSShort, -2, true},
        {"SBYTE -3", "\xFD"s, kSByte, -3},
        {"two SSHORTs as one unsigned integer", "\xFF\xFF\xFF\xFF"s, kSShort, 4294967295.0},
        {"RATIONAL", LeRational(3, 2), kRational, 1.5},
        {"SRATIONAL", LeRational(-7, 2), kSRational, -3.5},
        {"LONG 0x80000000", Le32(0x80000000u), kLong, 2147483648.0},
        {"SLONG -2", Le32(0xFFFFFFFEu), kSLong, -2},
        {"RATIONAL 0xFFFFFFFF/2", LeRational(-1, 2), kRational, 2147483647.5},
        {"SRATIONAL -1/-2", LeRational(-1, -2), kSRational, 0.5},
        {"rational 0/0", LeRational(0, 0), kRational, 0},
        {"rational cut short", Le32(3), kRational, 0},
        {"empty rational", "", kRational, 0},
        {"FLOAT", "\x00\x00\x80\x3F"s, kFloat, 0},
        {"DOUBLE", std::string(8, '\x40'), kDouble, 0},
        {"ASCII", "12"s, kAscii, 0},
        {"UNDEFINED", "\x01"s, kUndefined, 0},
        {"type 0", "\x01"s, TFieldType{0}, 0},
        {"type 13", "\x01"s, TFieldType{13}, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.raw, c.type, c.bigEndian), c.expected) << c.what;
}

// A key has to match in full, from the start of its item to the colon, so neither "0" nor "1"
// finds "10:Flash". Blanks around the value are ignored. The text runs to the next comma and may
// contain colons. No match and an item without text both give an empty string, so a caller cannot
// tell them apart.
TEST(RenderMatchDecodeListTest, MatchesWholeNumbersOnly) {
    const std::string lights = "0:Unidentified,1:Daylight,10:Flash,17:Std A";
    EXPECT_EQ(MatchDecodeList(lights, "10"), "Flash");
    EXPECT_EQ(MatchDecodeList(lights, "0"), "Unidentified");
    EXPECT_EQ(MatchDecodeList(lights, "17"), "Std A");
    EXPECT_EQ(MatchDecodeList(lights, " 1\t"), "Daylight");
    EXPECT_EQ(MatchDecodeList("10:Flash", "0"), "");
    EXPECT_EQ(MatchDecodeList("10:Flash", "1"), "");
    EXPECT_EQ(MatchDecodeList("", "1"), "");
    EXPECT_EQ(MatchDecodeList("1:", "1"), "");
    EXPECT_EQ(MatchDecodeList("1:a,", "1"), "a");
    EXPECT_EQ(MatchDecodeList("1:a,,2:b", "2"), "b");
    EXPECT_EQ(MatchDecodeList(":empty,1:one", ""), "empty");
    EXPECT_EQ(MatchDecodeList("1:x:y,1:z", "1"), "x:y");  // the first item wins
    EXPECT_EQ(MatchDecodeList("21:no,1:yes", "1"), "yes");
}

TEST(RenderMatchDecodeListTest, FindsEveryItemOfALongListWhereverItLies) {
    // Lists are searched several bytes at a time: items and texts of every length put each
    // comma at every place of such a run, and every value is looked for as ",list" is
    // searched for ",value:".
    std::string list;
    // The keys are multiples of 7, from 0 to 273, and the text lengths cycle from 0 to 10. The
    // items therefore differ in length and the commas drift through all offsets.
    for (int k = 0; k < 40; ++k)
        list += (k ? "," : "") + std::to_string(k * 7) + ":" + std::string(static_cast<size_t>(k % 11), 'a');
    // With a comma at both ends, the first and last items can be found by the same search as the
    // others.
    const std::string framed = "," + list + ",";
    // A plain reference search to compare with. For "14" it finds ",14:" in the framed list and
    // returns the text up to the next comma, "aa".
    const auto textOf = [&framed](const std::string& value) {
        const size_t at = framed.find("," + value + ":");
        if (at == std::string::npos) return std::string();
        // The 2 skips the comma before the key and the colon after it.
        const size_t textStart = at + value.size() + 2;
        return framed.substr(textStart, framed.find(',', textStart) - textStart);
    };
    // Most of these numbers are not keys, and the last ones lie past the largest key, 273, so
    // misses are tested as well as hits.
    for (int k = 0; k < 300; ++k) EXPECT_EQ(MatchDecodeList(list, std::to_string(k)), textOf(std::to_string(k))) << k;
}

// A match may begin at any item and run over commas. In "1/2,1/2, 3/4:both" the first 1/2 fails,
// since no blank follows its comma, and the search must go on from the second. Blanks inside the
// value count, so "1/2 , 3/4" does not match.
TEST(RenderMatchDecodeListTest, ValueWithCommasMatchesAcrossItems) {
    // A rational array's text ("1/2, 3/4") is matched as a whole against the list.
    EXPECT_EQ(MatchDecodeList("0:zero,1/2, 3/4:half and more,1/2:half", "1/2, 3/4"), "half and more");
    EXPECT_EQ(MatchDecodeList("1/2,1/2, 3/4:both", "1/2, 3/4"), "both");
    EXPECT_EQ(MatchDecodeList("1/2 , 3/4:spaced", "1/2, 3/4"), "");
    EXPECT_EQ(MatchDecodeList("x,1/2, 3/4:both", "1/2, 3/4"), "both");
}

// A whole number before the fraction is added to it: "1 1/2" is 1 + 0.5. Text of another form
// gives 0 instead of an exception, as does a zero denominator; even a plain "5" is no fraction.
// Leading zeros do not count towards the limit on digits, so 22 digits that spell 3 are accepted
// while 19 significant ones are not.
TEST(RenderParseFractionTest, ReadsSimpleAndMixedFractions) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"3/2", 1.5},
        {"1 1/2", 1.5},
        {" 7/2 ", 3.5},
        {"-1/1", -1},
        {"0/1", 0},
        {"5125/100", 51.25},
        {"abc", 0},
        {"5", 0},
        {"1/0", 0},
        {"x 1/2", 0},
        {"1/2/3", 0},
        {"", 0},
        // Unsigned 32-bit parts and their products are read in 64 bits.
        {"2147483647 1/2", 2147483647.5},
        {"4294967295/1", 4294967295.0},
        {"99999999999/1", 99999999999.0},
        {"1234567890123456789/1", 0},  // more digits than any value of a file has
        {"0000000000000000000003/2", 1.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ParseFraction(c.text), c.expected) << c.text;
        // A view ends where it ends, whatever follows it.
        const std::string followed = c.text + "9/7"s;
        // The view leaves out the three characters added above. For "5" the buffer holds "59/7",
        // so a reader that ran past the end of the view would find a fraction where 0 is expected.
        EXPECT_DOUBLE_EQ(FractionValue(std::string_view(followed).substr(0, followed.size() - 3)), c.expected)
            << c.text;
    }
}

// Each byte below 0x20 is shown as a dot, zero bytes at the end included, so the length does not
// change. 0x7F and the high bytes pass through. Longer text is cut to its first 50 bytes.
TEST(RenderTextHelpersTest, PrintableTextCutsAndMasksControls) {
    EXPECT_EQ(PrintableText("Canon\0\0\0\0"s), "Canon....");
    EXPECT_EQ(PrintableText("a\tb\x1F\x7F\xB0"s), "a.b.\x7F\xB0");
    EXPECT_EQ(PrintableText(std::string(60, 'x')), std::string(50, 'x'));
    EXPECT_EQ(PrintableText(""), "");
}

// A text of printable bytes (high ones among them) with one control byte at `at`.
std::string TextWithControlAt(size_t length, size_t at, char control) {
    std::string text(length, ' ');
    // Every third byte is 0xA0, which is negative as a signed char and would wrongly count as
    // below 32 in a signed comparison. The others run from the blank up to 'y' at most, so the
    // filling itself holds no control byte.
    for (size_t i = 0; i < length; ++i) text[i] = i % 3 == 0 ? '\xA0' : static_cast<char>(' ' + i % 90);
    // The place must be less than the length, because the byte is overwritten and not added.
    text[at] = control;
    return text;
}

TEST(RenderTextHelpersTest, PrintableTextFindsAControlByteAtAnyPlaceOfAnyLength) {
    // Texts are tested several bytes at once: every length, every place of the one control
    // byte, and the bytes on either side of the edge (31 and 32, and high bytes that must
    // not pass for low ones).
    std::vector<std::pair<std::string, std::string>> cases;  // text, then what it shows
    for (size_t length = 1; length <= 60; ++length) {
        // Without a control byte nothing may be masked: a run of 0x80 comes back unchanged, apart
        // from the cut.
        cases.emplace_back(std::string(length, '\x80'), std::string(std::min(length, kPrintableLength), '\x80'));
        for (size_t at = 0; at < length; ++at) {
            for (const char control : {'\0', '\x1F', '\n'}) {
                const std::string text = TextWithControlAt(length, at, control);
                std::string shown = text.substr(0, kPrintableLength);
                // A control byte at place 50 or later is cut away with the rest of the text, so no
                // dot is expected for it.
                if (at < kPrintableLength) shown[at] = '.';
                cases.emplace_back(text, shown);
            }
        }
    }
    for (const auto& [text, shown] : cases) EXPECT_EQ(PrintableText(text), shown) << text.size();
}

// Zero bytes are trimmed along with blanks, tabs and line ends, but only at the two ends: the
// blank inside "ab c" stays. A text of blanks alone becomes empty, and a high byte such as 0xB0 is
// no blank.
TEST(RenderTextHelpersTest, TrimTextRemovesBlanksAndControls) {
    EXPECT_EQ(TrimText(" \t\0ab c\r\n"s), "ab c");
    EXPECT_EQ(TrimText("   "), "");
    EXPECT_EQ(TrimText("\xB0"), "\xB0");
}

// After trimming, one sign and then digits alone are allowed, and the number must fit 32 signed
// bits, both limits included. The rest throws, also "25, 0", the text of two values, which must
// not pass as 25.
TEST(RenderTextHelpersTest, TextToIntAcceptsDecimalIntegersOnly) {
    EXPECT_EQ(TextToInt("42"), 42);
    EXPECT_EQ(TextToInt("  -7 "), -7);
    EXPECT_EQ(TextToInt("+3"), 3);
    EXPECT_EQ(TextToInt("2147483647"), 2147483647);
    EXPECT_EQ(TextToInt("-2147483648"), INT32_MIN);
    for (const char* bad :
         {"", " ", "-", "abc", "4x", "1 2", "2147483648", "-2147483649", "99999999999999999999", "25, 0"})
        EXPECT_THROW(TextToInt(bad), ReaderError) << bad;
}

// The same inputs as for TextToInt, but refused with false instead of an exception, for callers to
// whom a text that is no number is nothing unusual.
TEST(RenderTextHelpersTest, ReadIntegerSaysWhatTextToIntThrowsFor) {
    for (const char* bad :
         {"", " ", "-", "abc", "4x", "1 2", "2147483648", "-2147483649", "99999999999999999999", "25, 0"}) {
        // Set to 5 so that a write during a failed read would be noticed: the output has to stay
        // untouched.
        int32_t value = 5;
        EXPECT_FALSE(ReadInteger(bad, value)) << bad;
        EXPECT_EQ(value, 5) << bad;
    }
    int32_t value = 0;
    // A view ends where it ends: the 'x' after it is not looked at.
    EXPECT_TRUE(ReadInteger(std::string_view("-2147483648x").substr(0, 11), value));
    EXPECT_EQ(value, INT32_MIN);
}

// GoogleTest builds a new fixture object for each test, so no test sees what an earlier one left
// in decode.
class RenderDecoderTest : public ::testing::Test {
protected:
    DecoderCall decode;
};

// The bytes 1 to 6 stand for Y, Cb, Cr, R, G and B. A zero ends the text, an unknown byte such as
// 7 adds nothing, and a fifth byte is not read.
TEST_F(RenderDecoderTest, ComponentsFromTheBytes) {
    const TEntryWalk directory = TEntryWalk::Directory;
    EXPECT_EQ(decode(DecodeComponents, Undefined("\x01\x02\x03\0"s, directory)), "YCbCr");
    EXPECT_EQ(decode(DecodeComponents, Undefined("\x04\x05\x06\x01\x01"s, directory)), "RGBY");  // four at most
    EXPECT_EQ(decode(DecodeComponents, Undefined("\x01\0\x02\x03"s, directory)), "Y");           // up to a zero
    EXPECT_EQ(decode(DecodeComponents, Undefined("\x01\x07"s, directory)), "Y");
    EXPECT_EQ(decode(DecodeComponents, Undefined("", directory)), "");
    EXPECT_EQ(decode(DecodeComponents, Numbers(kShort, {1, 2, 3, 0})), "");  // numbers name none
}

// The stored value is an exponent: the time is 2 to the power of its negative, so 8 gives 1/256,
// or 0.0039 seconds. The reciprocal in brackets appears only for times below one second. Input
// that is not exactly one fraction counts as 0, which is 2^0 and so one second.
TEST_F(RenderDecoderTest, ShutterSpeedFromApex) {
    const std::pair<TestValue, const char*> cases[] = {
        {Rationals({{8, 1}}), "0.0039 sec (1/256)"},
        {Rationals({{6, 1}}, kRational, ByteOrder::BigEndian), "0.0156 sec (1/64)"},
        {Rationals({{1, 1}}), "0.5000 sec (1/2)"},
        {Rationals({{0, 1}}), "1.0000 sec"},
        {Rationals({{-1, 1}}, kSRational), "2.0000 sec"},
        {Numbers(kShort, {8}), "1.0000 sec"},                         // not a fraction: 0
        {Rationals({{8, 1}, {6, 1}}), "1.0000 sec"},                  // not one fraction: 0
        {Ascii("8/1", TEntryWalk::Directory), "0.0039 sec (1/256)"},  // the fraction a text spells
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(decode(DecodeShutterSpeed, input), expected) << expected;
}

TEST_F(RenderDecoderTest, ShutterSpeedOfAnAbsurdApexValueIsStillText) {
    // A real file (a maker-note test picture) stores -2147483648/1: the time overflows to
    // infinity and is shown as such instead of failing the entry.
    EXPECT_EQ(decode(DecodeShutterSpeed, Rationals({{-2147483648LL, 1}}, kSRational)), " INF sec");
    // At the other extreme 2^-2147483647 underflows to zero. Only the absence of an exception is
    // required here, not a certain text.
    EXPECT_NO_THROW(decode(DecodeShutterSpeed, Rationals({{2147483647, 1}}, kSRational)));
}

// Bit 0 says whether the flash fired, bits 1 and 2 describe the strobe return, and bits 3 and 4
// the mode. 25 is 16 + 8 + 1: fired, with both mode bits set, which reads as auto mode. With only
// bit 3 the mode is forced, with only bit 4 suppressed. 95 adds both return bits and 64 for
// red-eye reduction.
TEST_F(RenderDecoderTest, FlashBits) {
    const struct {
        int64_t input;
        const char* expected;
    } cases[] = {
        {0, "Off"},
        {1, "On"},
        {25, "On, auto mode"},
        {16, "Off, suppressed"},
        {3, "On, UNKNOWN"},
        {5, "On, no strobe return"},
        {9, "On, forced"},
        {32, "Off, no flash function"},
        {95, "On, strobe return, auto mode, red-eye reduction"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode(DecodeFlash, Numbers(kShort, {c.input})), c.expected) << c.input;
        EXPECT_EQ(decode(DecodeFlash, Numbers(kShort, {c.input}, ByteOrder::BigEndian)), c.expected) << c.input;
    }
    EXPECT_EQ(decode(DecodeFlash, Numbers(kLong, {25})), "On, auto mode");
    EXPECT_EQ(decode(DecodeFlash, Ascii("25\0"s, TEntryWalk::Directory)), "On, auto mode");  // a text's digits
    // A value that is not one integer ends the directory.
    EXPECT_THROW(decode(DecodeFlash, Numbers(kShort, {25, 0})), ReaderError);
    EXPECT_THROW(decode(DecodeFlash, Numbers(kShort, {})), ReaderError);
    EXPECT_THROW(decode(DecodeFlash, Rationals({{25, 1}})), ReaderError);
    EXPECT_THROW(decode(DecodeFlash, Ascii("x", TEntryWalk::Directory)), ReaderError);
    EXPECT_THROW(decode(DecodeFlash, Numbers(kLong, {4294967295u})), ReaderError);  // past 32 signed bits
}

// The first eight bytes are skipped, so "ASCII" and its three zeros leave "Hello". A value shorter
// than that gives empty text.
TEST_F(RenderDecoderTest, UserCommentSkipsTheCharacterCode) {
    EXPECT_EQ(decode(DecodeUserComment, "ASCII\0\0\0Hello"s), "Hello");
    EXPECT_EQ(decode(DecodeUserComment, "ASCII\0\0\0"s), "");
    EXPECT_EQ(decode(DecodeUserComment, "\""), "");
}

// Each pair of bytes is one code unit, low byte first, and the result is UTF-8: 65, 1 is 0x0141,
// written as C5 81. A zero unit ends the text. The pair D83D DE00 joins into one character of four
// bytes, while a surrogate without its partner becomes U+FFFD.
TEST_F(RenderDecoderTest, XPTextIsUtf16LittleEndian) {
    EXPECT_EQ(decode(DecodeXPText, Numbers(kByte, {84, 0, 101, 0, 115, 0, 116, 0})), "Test");
    EXPECT_EQ(decode(DecodeXPText, Numbers(kByte, {84, 0, 101})), "T");  // an odd last byte is no code unit
    EXPECT_EQ(decode(DecodeXPText, Numbers(kByte, {65, 1, 0, 0, 66, 0})), "\xC5\x81");       // U+0141, then the end
    EXPECT_EQ(decode(DecodeXPText, Numbers(kByte, {61, 216, 0, 222})), "\xF0\x9F\x98\x80");  // a surrogate pair
    // The expected literal is split because a hex escape takes every hex digit after it: without
    // the break, the A would be read as part of \xBD.
    EXPECT_EQ(decode(DecodeXPText, Numbers(kByte, {0, 216, 65, 0})),
              "\xEF\xBF\xBD"
              "A");  // a lone surrogate
    EXPECT_EQ(decode(DecodeXPText, Numbers(kByte, {})), "");
    // A wider integer type gives its values' low bytes, whatever the order.
    EXPECT_EQ(decode(DecodeXPText, Numbers(kShort, {0x154, 0, 0x165, 0}, ByteOrder::BigEndian)), "Te");
    // The text is read whole, not cut where the value's text would stop showing numbers.
    std::string many;
    // 201 letters take 402 bytes, well past the 128 values at which rendered numbers stop.
    for (int i = 0; i < 201; ++i) many += "A\0"s;
    EXPECT_EQ(decode(DecodeXPText, TestValue{kByte, many}), std::string(201, 'A'));
}

TEST_F(RenderDecoderTest, XPTextOfAnotherTypeDoesNotEndTheDirectory) {
    const TEntryWalk directory = TEntryWalk::Directory;
    // UNDEFINED bytes are the same UTF-16LE text, zero bytes and all.
    EXPECT_EQ(decode(DecodeXPText, Undefined("T\0e\0s\0t\0\0\0"s, directory)), "Test");
    // A value of no bytes of text is shown as its text.
    EXPECT_EQ(decode(DecodeXPText, Ascii("Title", directory)), "Title");
    EXPECT_EQ(decode(DecodeXPText, Rationals({{1, 2}})), "1/2");
}

// The fractional part of the minutes moves into the seconds: 5125/100 is 51.25 minutes, so 51
// minutes and 0.25 * 60 = 15 seconds. Of four fractions, 3050/100 gives 30 minutes and 30 seconds,
// and the third value, 25, is ignored.
TEST_F(RenderDecoderTest, GpsCoordinates) {
    const std::pair<TestValue, const char*> cases[] = {
        {Rationals({{48, 1}, {5125, 100}, {0, 1}}), "48 Degrees 51 Minutes 15.00 Seconds"},
        {Rationals({{48, 1}, {51, 1}, {1530, 100}}, kRational, ByteOrder::BigEndian),
         "48 Degrees 51 Minutes 15.30 Seconds"},
        {Rationals({{10, 1}, {30, 1}, {25, 10}}), "10 Degrees 30 Minutes 2.50 Seconds"},
        // Fewer than three: the last is the seconds; more: the first two, and no seconds.
        {Rationals({{5, 1}}), "0 Degrees 0 Minutes 5.00 Seconds"},
        {Rationals({{5, 1}, {7, 1}}), "5 Degrees 0 Minutes 7.00 Seconds"},
        {Rationals({{10, 1}, {3050, 100}, {25, 1}, {1, 1}}), "10 Degrees 30 Minutes 30.00 Seconds"},
        {Rationals({}), "0 Degrees 0 Minutes 0.00 Seconds"},
        {Numbers(kLong, {48, 51, 15}), "0 Degrees 0 Minutes 0.00 Seconds"},              // integers are no fractions
        {Undefined("0100", TEntryWalk::Directory), "0 Degrees 0 Minutes 0.00 Seconds"},  // bytes: no fractions
        // Unsigned seconds of 2^31 and more (a phone's) stay positive.
        {Rationals({{47, 1}, {12, 1}, {2500000000LL, 100000000}}), "47 Degrees 12 Minutes 25.00 Seconds"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(decode(DecodeGpsCoordinate, input), expected) << expected;
}

TEST_F(RenderDecoderTest, GpsPartsLieInsideTheBytes) {
    // Bytes that end inside the third fraction hold two: the second is then the seconds.
    TestValue cut = Rationals({{1, 1}, {2, 1}, {3, 1}});
    // 20 bytes hold two fractions of eight bytes each and half of a third. The half must not be
    // completed from beyond the end of the bytes.
    cut.Bytes.resize(20);
    EXPECT_EQ(decode(DecodeGpsCoordinate, cut), "1 Degrees 0 Minutes 2.00 Seconds");
    EXPECT_EQ(decode(DecodeGpsTime, cut), "01:00:02 UTC");
    // Seven bytes do not hold even one fraction, so every part is zero.
    cut.Bytes.resize(7);
    EXPECT_EQ(decode(DecodeGpsTime, cut), "00:00:00 UTC");
}

// Each decoder has a form for the value it expects and falls back to something readable otherwise.
// Exposure times are reduced, 10/600 to 1/60. An aperture is stored as an exponent: 9.375 gives
// 2^(9.375 / 2), about 25.8.
TEST_F(RenderDecoderTest, ValuesPeopleReadAsNumbers) {
    EXPECT_EQ(decode(DecodeExposureTime, Rationals({{10, 600}})), "1/60 sec");
    EXPECT_EQ(decode(DecodeExposureTime, Rationals({{10, 600}}, kRational, ByteOrder::BigEndian)), "1/60 sec");
    EXPECT_EQ(decode(DecodeExposureTime, Numbers(kShort, {5})), "5 sec");  // no fraction: its text
    EXPECT_EQ(decode(DecodeApexAperture, Rationals({{9375, 1000}})), "F25.8");
    EXPECT_EQ(decode(DecodeExposureBias, Rationals({{-2, 3}}, kSRational)), "-0.67 EV");
    EXPECT_EQ(decode(DecodeExposureBias, Rationals({{0, 0}}, kSRational)), "0 EV");  // no denominator: 0
    // Shortest and longest focal length, then the aperture at each of them. The two apertures are
    // equal here, so the text shows 2.8 once.
    const TestValue lens = Rationals({{240, 10}, {700, 10}, {28, 10}, {28, 10}});
    EXPECT_EQ(decode(DecodeLensSpecification, lens), "24-70 mm f/2.8");
    EXPECT_EQ(decode(DecodeLensSpecification, Rationals({{240, 10}, {700, 10}})), "240/10, 700/10");  // not four
    EXPECT_EQ(decode(DecodeLensSpecification, Ascii("24-70", TEntryWalk::Directory)), "24-70");
    EXPECT_EQ(decode(DecodeDecimals, Rationals({{1, 2}, {-3, 4}, {8, 1}}, kSRational)), "0.5, -0.75, 8");
    EXPECT_EQ(decode(DecodeDecimals, Numbers(kSShort, {-8, 2})), "-8, 2");
    // The number is the bit pattern of the float 0.5, not a value to be converted.
    EXPECT_EQ(decode(DecodeDecimals, Numbers(kFloat, {0x3F000000})), "0.5");  // not integers or fractions: as is
    EXPECT_EQ(decode(DecodeDottedVersion, Numbers(kByte, {1, 6, 0, 0})), "1.6.0.0");
    EXPECT_EQ(decode(DecodeDataSize, Undefined(std::string(300, '\0'))), "(300 bytes)");
    // The size counts bytes and not values: three SHORTs take six.
    EXPECT_EQ(decode(DecodeDataSize, Numbers(kShort, {1, 2, 3})), "(6 bytes)");
}

// Hours, minutes and whole seconds are padded to two digits, and decimals appear only when the
// seconds have a fraction. A single value is taken as the seconds, as with the coordinates.
TEST_F(RenderDecoderTest, GpsTime) {
    EXPECT_EQ(decode(DecodeGpsTime, Rationals({{14, 1}, {30, 1}, {2540, 100}})), "14:30:25.40 UTC");
    EXPECT_EQ(decode(DecodeGpsTime, Rationals({{14, 1}, {30, 1}, {25, 1}})), "14:30:25 UTC");
    EXPECT_EQ(decode(DecodeGpsTime, Rationals({{9, 1}, {5, 1}, {0, 1}})), "09:05:00 UTC");  // no seconds correction
    EXPECT_EQ(decode(DecodeGpsTime, Rationals({{14, 1}})), "00:00:14 UTC");
}

}  // namespace
}  // namespace ivel

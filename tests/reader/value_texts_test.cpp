/*
 * Checks how picture values are worded, in two steps. The first tests hand numbers or strings
 * straight to the text functions and compare the results, edge cases included. The parameterised
 * tests then build whole TIFF structures in memory, wrap them as EXIF data in a JPEG, load that
 * through TimgData and look values up by name, so they also cover the joining of one entry with
 * another, such as a time with its offset. Their parameter is the byte order, true for big-endian,
 * and the expected texts are the same for both.
 */
#include "reader/text/value_texts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"

namespace ivel {
namespace {

using namespace fixtures;

// The fraction is worked out anew, not copied: 125/10000 is 0.0125, so 1/80, and 10/483 is one
// over 48.3, shown as 1/48. Yet 3/10 stays 0.3 and does not become 1/3. A zero denominator keeps
// both numbers as they were read, and -1/60 is rounded to -0.02. The row with 4294967295, the
// largest RATIONAL part, needs parameters wider than 32 signed bits.
TEST(ValueTextsTest, ExposureTimesAreFractionsOfASecondOrSeconds) {
    const struct {
        int64_t num;
        int64_t den;
        const char* text;
    } cases[] = {
        {10, 600, "1/60 sec"},   {1, 60, "1/60 sec"}, {125, 10000, "1/80 sec"}, {10, 483, "1/48 sec"},
        {1, 3, "1/3 sec"},       {3, 10, "0.3 sec"},  {4, 1, "4 sec"},          {25, 10, "2.5 sec"},
        {13, 10, "1.3 sec"},     {0, 1, "0 sec"},     {1, 0, "1/0 sec"},        {4294967295, 1, "4294967295 sec"},
        {1, 8000, "1/8000 sec"}, {10, 1, "10 sec"},   {1, INT64_MAX, "0 sec"},  // no camera's time
        {-1, 60, "-0.02 sec"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExposureTimeText(c.num, c.den), c.text) << c.num << "/" << c.den;
}

// The f-number is 2 to the power of half the APEX value: 9.375 gives 2^4.6875 = 25.77, shown as
// F25.8, and 0 gives exactly 1.
TEST(ValueTextsTest, ApexAndBiasValues) {
    EXPECT_EQ(ApexApertureText(9.375), "F25.8");
    EXPECT_EQ(ApexApertureText(6), "F8.0");
    EXPECT_EQ(ApexApertureText(1), "F1.4");
    EXPECT_EQ(ApexApertureText(0), "F1.0");
    // 2^2147483647.5 is beyond the range of a double, so the result is infinity.
    EXPECT_EQ(ApexApertureText(4294967295.0), "FINF");  // a crafted value is still text
    // Zero takes neither a sign nor decimals, while a positive bias carries an explicit plus.
    EXPECT_EQ(ExposureBiasText(0), "0 EV");
    EXPECT_EQ(ExposureBiasText(1.0 / 3), "+0.33 EV");
    EXPECT_EQ(ExposureBiasText(-2.0 / 3), "-0.67 EV");
}

TEST(ValueTextsTest, GpsTextsAndLensSpecification) {
    EXPECT_EQ(GpsCoordinateText(47, 12, 17.004), "47 Degrees 12 Minutes 17.00 Seconds");
    // Whole seconds are padded to two digits without decimals; a fractional second gets two
    // decimals and keeps the padding, as in 09.50.
    EXPECT_EQ(GpsTimeText(7, 5, 3), "07:05:03 UTC");
    EXPECT_EQ(GpsTimeText(23, 59, 9.5), "23:59:09.50 UTC");
    EXPECT_EQ(LensSpecificationText(24, 70, 2.8, 4), "24-70 mm f/2.8-4");
    EXPECT_EQ(LensSpecificationText(50, 50, 1.8, 1.8), "50 mm f/1.8");
    EXPECT_EQ(LensSpecificationText(70, 200, 0, 0), "70-200 mm");  // 0/0: f-numbers unknown
    EXPECT_EQ(LensSpecificationText(0, 0, 0, 0), "");
    EXPECT_EQ(DottedVersionText("1, 6, 0, 0"), "1.6.0.0");
    EXPECT_EQ(DataSizeText(8192), "(8192 bytes)");
    // At most four decimals are kept and trailing zeros dropped: the first quotient is 1.22716,
    // shown as 1.2272. The last number rounds to zero and must not leave a "-0" behind.
    const double matrix[] = {1317655808.0 / 1073741824, -0.5454787, 0, 2, -0.00001};
    EXPECT_EQ(DecimalListText(matrix), "1.2272, -0.5455, 0, 2, 0");
}

// A companion of blanks leaves the value unchanged, and a unit letter outside the known ones is
// appended as it stands.
TEST(ValueTextsTest, CompanionsQualifyTheirValues) {
    EXPECT_EQ(TimeWithOffset("2024:05:01 10:00:00", "+02:00"), "2024:05:01 10:00:00 +02:00");
    EXPECT_EQ(TimeWithOffset("2024:05:01 10:00:00", "  "), "2024:05:01 10:00:00");
    EXPECT_EQ(WithSpeedUnit("12.50", "K"), "12.50 km/h");
    EXPECT_EQ(WithSpeedUnit("12.50", "N"), "12.50 knots");
    EXPECT_EQ(WithSpeedUnit("12.50", "X"), "12.50 X");
    EXPECT_EQ(WithDistanceUnit("3.00", "M"), "3.00 miles");
    EXPECT_EQ(WithDirectionReference("143.87\xB0", "T"), "143.87\xB0 True North");
    EXPECT_EQ(WithReference("13.00 m", "Below Sea Level"), "13.00 m Below Sea Level");
}

// The result of the load is not checked here, so a caller that depends on it has to look at
// ErrorText or ExifInfo itself. The returned object owns ExifInfo and must outlive references into
// it.
std::unique_ptr<TimgData> LoadExif(const TiffBuilder& tiff) {
    auto img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    img->LoadImageBytes("values.jpg", JpegFile({ExifSegment(tiff.Build())}));
    return img;
}

class ValuesAsReadTest : public ::testing::TestWithParam<bool> {};

// A file's values shown as people read them, in either byte order: APEX values converted,
// exposure times as fractions, every decode-list value, numbers outside a list as themselves,
// GPS values in their units and times with their offsets.
TEST_P(ValuesAsReadTest, ValuesAreShownAsPeopleReadThem) {
    TiffBuilder tiff(GetParam());
    const NumberWriter order{GetParam()};
    // The casts keep the two's complement bits, so -27 is written as the four bytes an SRATIONAL
    // reader takes back as -27. The bytes go in raw, so `order` must have the same byte order as
    // the builder.
    const auto srational = [&](uint16_t tag, int32_t num, int32_t den) {
        return tiff.Raw(tag, kSRational, 1, order.Rational(static_cast<uint32_t>(num), static_cast<uint32_t>(den)));
    };
    // Pointer names its target by index before that directory is added, so the order of the
    // AddDirectory calls matters: 0 is this one, 1 the EXIF and 2 the GPS directory.
    tiff.AddDirectory({tiff.Short(0x0103, {3}), tiff.Short(0x0112, {5}), tiff.Ascii(0x0132, "2024:05:01 10:00:00"),
                       tiff.Pointer(0x8769, 1), tiff.Pointer(0x8825, 2)});
    // The offset in 0x9010 belongs to DateTime in the first directory, the one in 0x9011 to
    // DateTimeOriginal here. They differ on purpose, so that a mix-up of the two would show.
    tiff.AddDirectory({
        tiff.Rational(0x829A, 10, 600),
        tiff.Ascii(0x9003, "2024:05:01 09:59:58"),
        tiff.Ascii(0x9010, "+02:00"),
        tiff.Ascii(0x9011, "-05:30"),
        tiff.Rational(0x9202, 9375, 1000),
        srational(0x9203, -27, 10),
        srational(0x9204, -2, 3),
        tiff.Rational(0x9205, 3, 1),
        tiff.Short(0x9208, {10}),
        tiff.Short(0x9209, {16}),
        tiff.Short(0xA001, {65535}),
        tiff.Short(0xA401, {3}),
        tiff.Short(0xA403, {7}),
        tiff.Rationals(0xA432, {{24, 1}, {70, 1}, {28, 10}, {4, 1}}),
        tiff.Ascii(0xA434, "RF24-70mm F2.8 L IS USM"),
    });
    // The latitude's seconds are 3000000000/100000000 = 30; the numerator is above INT32_MAX and
    // comes out right only when read as unsigned. The altitude is 13595/3412 = 3.984, shown as
    // 3.98.
    tiff.AddDirectory({
        tiff.Rationals(0x0002, {{47, 1}, {12, 1}, {3000000000u, 100000000}}),
        tiff.Bytes(0x0005, {1}),
        tiff.Rational(0x0006, 13595, 3412),
        tiff.Rationals(0x0007, {{9, 1}, {5, 1}, {3, 1}}),
        tiff.Ascii(0x000C, "K"),
        tiff.Rational(0x000D, 25, 2),
        tiff.Ascii(0x0010, "M"),
        tiff.Rational(0x0011, 9000, 100),
        tiff.Rational(0x001F, 47, 10),
    });
    const auto img = LoadExif(tiff);
    // Stops here on a failed load, before ExifInfo is dereferenced below.
    ASSERT_EQ(img->ErrorText, "<none>");
    const TImageInfo& info = *img->ExifInfo;
    const struct {
        const char* name;
        const char* text;
    } expected[] = {
        {"Compression", "T4/Group 3 Fax"},
        {"Orientation", "Mirrored horizontal and CounterClockwise 90\xB0"},
        {"DateTime", "2024:05:01 10:00:00 +02:00"},
        {"DateTimeOriginal", "2024:05:01 09:59:58 -05:30"},
        {"ExposureTime", "1/60 sec"},
        {"ApertureValue", "F25.8"},
        {"BrightnessValue", "-2.70"},
        {"ExposureBiasValue", "-0.67 EV"},
        {"MaxApertureValue", "F2.8"},
        {"LightSource", "Cloudy weather"},
        {"Flash", "Off, suppressed"},
        {"ColorSpace", "Uncalibrated"},
        {"CustomRendered", "HDR (original saved)"},
        {"WhiteBalance", "7"},
        {"LensSpecification", "24-70 mm f/2.8-4"},
        {"LensModel", "RF24-70mm F2.8 L IS USM"},
        {"GPSLatitude", "47 Degrees 12 Minutes 30.00 Seconds"},
        {"GPSAltitudeRef", "Below Sea Level"},
        {"GPSAltitude", "3.98 m Below Sea Level"},
        {"GPSTimeStamp", "09:05:03 UTC"},
        {"GPSSpeed", "12.50 km/h"},
        {"GPSImageDirection", "90.00\xB0 Magnetic North"},
        {"GPSHPositioningError", "4.70 m"},
    };
    for (const auto& e : expected) EXPECT_EQ(info.ValueByName(e.name), e.text) << e.name;
}

// The eight defined orientations have a text each; 9 lies outside the list and is shown as its
// number.
TEST_P(ValuesAsReadTest, EveryOrientationHasItsText) {
    const char* const texts[] = {"Normal",
                                 "Mirrored horizontal",
                                 "Rotated 180\xB0",
                                 "Mirrored vertical",
                                 "Mirrored horizontal and CounterClockwise 90\xB0",
                                 "CounterClockwise 90\xB0",
                                 "Mirrored horizontal and Clockwise 90\xB0",
                                 "Clockwise 90\xB0",
                                 "9"};
    for (uint16_t orientation = 1; orientation <= 9; ++orientation) {
        TiffBuilder tiff(GetParam());
        tiff.AddDirectory({tiff.Short(0x0112, {orientation})});
        EXPECT_EQ(LoadExif(tiff)->ExifInfo->ValueByName("Orientation"), texts[orientation - 1]) << orientation;
    }
}

// The offset in 0x9012 belongs to the digitized time, which this file lacks, so it must not be
// joined to DateTime. The speed unit likewise has no speed to qualify and keeps its raw letter.
TEST_P(ValuesAsReadTest, TimesWithoutOffsetsAndLoneReferencesStayAsTheyAre) {
    TiffBuilder tiff(GetParam());
    tiff.AddDirectory({tiff.Ascii(0x0132, "2024:05:01 10:00:00"), tiff.Pointer(0x8769, 1), tiff.Pointer(0x8825, 2)});
    tiff.AddDirectory({tiff.Ascii(0x9012, "+01:00")});
    tiff.AddDirectory({tiff.Ascii(0x000C, "K")});
    const auto img = LoadExif(tiff);
    EXPECT_EQ(img->ExifInfo->ValueByName("DateTime"), "2024:05:01 10:00:00");
    EXPECT_EQ(img->ExifInfo->ValueByName("OffsetTimeDigitized"), "+01:00");
    EXPECT_EQ(img->ExifInfo->ValueByName("GPSSpeedRef"), "K");
}

// Runs each TEST_P of this fixture twice, once per byte order; the plain ValueTextsTest cases run
// once.
INSTANTIATE_TEST_SUITE_P(ByteOrders, ValuesAsReadTest, ::testing::Bool());

}  // namespace
}  // namespace ivel

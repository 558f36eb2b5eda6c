/*
 * Checks lens naming at two levels: the lookup of a number in the table of one lens system, and
 * the routines that turn raw maker bytes and optional numbers into text. Systems that describe a
 * lens by several bytes first pack them into one key, so key functions and tables must agree on
 * the order of the bytes. An empty text means that there is nothing to show, for unknown lenses as
 * for absent or senseless values; CanonLensIdText differs in showing an unknown number itself. The
 * tests share no state and can run in any order.
 */
#include "reader/makers/lens_names.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/render.h"
#include "reader/makers/lens_text.h"

namespace ivel {
namespace {

// A number means something only within its system: 1 is a 50mm lens for Canon, a 24-70mm for
// NikonZ and nothing for FujifilmX. Zero is no general sign for "no lens" either, since SonyA has
// a lens with that number.
TEST(LensNames, EverySystemLooksUpItsOwnNumbers) {
    const struct {
        TLensSystem system;
        uint64_t id;
        const char* name;
    } cases[] = {
        {TLensSystem::Canon, 1, "Canon EF 50mm f/1.8"},
        {TLensSystem::Canon, 4156, "Canon EF 50mm f/1.8 STM"},
        {TLensSystem::Canon, 36912, "Canon EF-S 18-135mm f/3.5-5.6 IS USM"},
        {TLensSystem::Canon, 6, ""},  // a gap in the numbers
        {TLensSystem::CanonRF, 266, "Canon RF 70-200mm F2.8L IS USM"},
        {TLensSystem::NikonF, 0x7F402D5C2C348406, "AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"},
        {TLensSystem::NikonZ, 1, "Nikkor Z 24-70mm f/4 S"},
        {TLensSystem::SonyE, 32785, "Sony E 18-55mm F3.5-5.6 OSS"},
        {TLensSystem::SonyE, 50517, "Sigma 24-70mm F2.8 DG DN | A"},  // another maker's E-mount lens
        {TLensSystem::CanonRF, 303, "Canon RF 135mm F1.8 L IS USM"},
        {TLensSystem::SonyA, 0, "Minolta AF 28-85mm F3.5-4.5 New"},
        {TLensSystem::MicroFourThirds, MicroFourThirdsLensKey(0, 0x19, 0x10),
         "Olympus M.Zuiko Digital ED 12-40mm F2.8 Pro"},
        {TLensSystem::PentaxK, PentaxLensKey(2, 0), "A Series Lens"},
        {TLensSystem::PentaxK, PentaxLensKey(4, 229), "smc PENTAX-DA 18-55mm F3.5-5.6 AL II"},
        {TLensSystem::SamsungNX, 13, "Samsung NX 16-50mm F2-2.8 S ED OIS"},
        {TLensSystem::SamsungNX, 16, ""},
        {TLensSystem::FujifilmX, 1, ""},
        {TLensSystem::Canon, UINT64_MAX, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LensNameOf(c.system, c.id), c.name) << c.id;
}

// The first byte, 0x76, ends up in the top eight bits and the last, 0x02, in the lowest. Written
// in hex, the key therefore reads like the bytes in order.
TEST(LensNames, NikonFKeyIsTheEightLensDataBytesFirstHighest) {
    constexpr std::array<uint8_t, 8> bytes = {0x76, 0x58, 0x50, 0x50, 0x14, 0x14, 0x7A, 0x02};
    EXPECT_EQ(NikonFLensKey(bytes), 0x7658505014147A02u);
    EXPECT_EQ(LensNameOf(TLensSystem::NikonF, NikonFLensKey(bytes)), "AF Nikkor 50mm f/1.8D");
}

TEST(LensText, OlympusAndPentaxLensTypesAreNamedFromTheirBytes) {
    using namespace std::string_view_literals;
    // The sv literals keep zero bytes that a plain character pointer would end at. For Olympus,
    // bytes 0, 2 and 3 form the key, so 00 07 19 10 and 00 00 19 10 name the same lens, and four
    // bytes are enough. For Pentax the first two bytes count: 07 F3 is the pair 7 and 243.
    const struct {
        std::string_view (*name)(std::string_view);
        std::string_view bytes;
        const char* expected;
    } cases[] = {
        // Maker, a byte the key leaves out, model, sub-model and two more.
        {OlympusLensName, "\0\x07\x19\x10\0\0"sv, "Olympus M.Zuiko Digital ED 12-40mm F2.8 Pro"},
        {OlympusLensName, "\x02\0\x05\x10\0\0"sv, "Panasonic Lumix G 20mm F1.7 Asph."},
        {OlympusLensName, "\0\0\x19\x10"sv, "Olympus M.Zuiko Digital ED 12-40mm F2.8 Pro"},
        {OlympusLensName, "\0\0\x19"sv, ""},            // cut short
        {OlympusLensName, "\0\0\0\0\0\0"sv, ""},        // no lens
        {OlympusLensName, "\x09\0\x99\x10\0\0"sv, ""},  // unknown
        {PentaxLensName, "\x07\xF3"sv, "smc PENTAX-DA 70mm F2.4 Limited"},
        {PentaxLensName, "\x08\xE2\0\0"sv, "smc PENTAX-DA* 55mm F1.4 SDM"},  // a newer body's four bytes
        {PentaxLensName, "\x04"sv, ""},
        {PentaxLensName, ""sv, ""},
        {PentaxLensName, "\xFF\xFF"sv, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name(c.bytes), c.expected) << c.expected;
}

TEST(LensNames, NikonFLensesOfTheCommonKits) {
    // The keys ending in 8E and 0E differ in nothing but the lens type byte, which here tells the
    // lens without VR from the one with it.
    const struct {
        uint64_t key;
        const char* name;
    } cases[] = {
        {0x9A402D532C3C9C0E, "AF-S DX VR Zoom-Nikkor 18-55mm f/3.5-5.6G"},
        {0xB05450501414B206, "AF-S Nikkor 50mm f/1.8G"},
        {0xA0402D532C3CCA8E, "AF-P DX Nikkor 18-55mm f/3.5-5.6G"},
        {0xA0402D532C3CCA0E, "AF-P DX Nikkor 18-55mm f/3.5-5.6G VR"},
        {0xA0402D532C3CCA00, ""},  // the lens type byte is part of the key
    };
    for (const auto& c : cases) EXPECT_EQ(LensNameOf(TLensSystem::NikonF, c.key), c.name) << std::hex << c.key;
}

// NikonFLensNameOf forgives a difference in the second byte from the top, where LensNameOf wants
// the whole key to match. 0x76 58... and 0x76 48... name the same lens, but a change in the first
// or the last byte still finds nothing.
TEST(LensNames, NikonFLensIsFoundWithAnotherFStopsByte) {
    EXPECT_EQ(NikonFLensNameOf(0x7658505014147A02), "AF Nikkor 50mm f/1.8D");
    EXPECT_EQ(NikonFLensNameOf(0x7648505014147A02), "AF Nikkor 50mm f/1.8D");
    EXPECT_EQ(NikonFLensNameOf(0x7758505014147A02), "");  // another lens ID number
    EXPECT_EQ(NikonFLensNameOf(0x7658505014147A06), "");  // another lens type
    // Two lenses that differ only in their lens type stay apart.
    EXPECT_EQ(NikonFLensNameOf(0xA0002D532C3CCA8E), "AF-P DX Nikkor 18-55mm f/3.5-5.6G");
}

TEST(LensText, CanonNumbersSerialsAndBytes) {
    EXPECT_EQ(CanonLensIdText(237), "Canon EF 24-105mm f/4L IS USM");
    EXPECT_EQ(CanonLensIdText(9999), "9999");
    EXPECT_EQ(CanonLensIdText(65535), "");  // no lens information
    EXPECT_EQ(CanonLensIdText(std::nullopt), "");
    EXPECT_EQ(CanonRFLensText(0), "");
    EXPECT_EQ(CanonRFLensText(std::nullopt), "");
    EXPECT_EQ(CanonRFLensText(266), "Canon RF 70-200mm F2.8L IS USM");

    // The arguments are the short end, the long end and the units per millimetre: 237 / 32 is 7.41
    // and 711 / 32 is 22.22, shown with one decimal. Equal ends become one number, and zero units
    // give no text.
    EXPECT_EQ(CanonLensRangeText(237, 711, 32), "7.4-22.2mm");
    EXPECT_EQ(CanonLensRangeText(18, 55, 1), "18-55mm");
    EXPECT_EQ(CanonLensRangeText(50, 50, 1), "50mm");
    EXPECT_EQ(CanonLensRangeText(0, 0, 1), "");
    EXPECT_EQ(CanonLensRangeText(18, 55, 0), "");
    EXPECT_EQ(CanonLensRangeText(18, std::nullopt, 1), "");
    EXPECT_EQ(CanonLensRangeText(4294967295u, 4294967295u, 1), "4294967295mm");  // no overflow
    EXPECT_EQ(HexDigits(std::string("\x27\xf5\0\x0f", 4)), "27f5000f");
    EXPECT_EQ(HexDigits(""), "");
    EXPECT_EQ(CanonTimeZoneText(120), "+02:00");
    // 4294966996 is 2^32 - 300, so the unsigned number has to be taken as a signed one of 32 bits.
    EXPECT_EQ(CanonTimeZoneText(4294966996u), "-05:00");  // -300 minutes
    EXPECT_EQ(CanonTimeZoneText(330), "+05:30");
    EXPECT_EQ(CanonTimeZoneText(99999), "");
    EXPECT_EQ(CanonTimeZoneText(std::nullopt), "");
    EXPECT_EQ(CanonDaylightSavingText(60), "On");
    EXPECT_EQ(CanonDaylightSavingText(0), "Off");
    EXPECT_EQ(CanonDaylightSavingText(30), "");
    EXPECT_EQ(CanonDaylightSavingText(std::nullopt), "");
    // The name starts after the first four bytes and ends at the next zero byte.
    EXPECT_EQ(CanonBatteryText(std::string("L\0\0\0LP-E6NH\0\0", 13)), "LP-E6NH");
    EXPECT_EQ(CanonBatteryText("L\0\0"), "");
    // Serial numbers are filled up with zeros on the left to ten digits.
    EXPECT_EQ(CanonSerialText(560018150), "0560018150");
    EXPECT_EQ(CanonSerialText(123456789), "0123456789");
    EXPECT_EQ(CanonSerialText(4294967295u), "4294967295");
    // The number is in centimetres, and zeros at the end of the fraction are dropped: 250 gives
    // 2.5, not 2.50. Both 0 and 65535 stand for no distance.
    EXPECT_EQ(CanonFocusDistanceText(294), "2.94 m");
    EXPECT_EQ(CanonFocusDistanceText(250), "2.5 m");
    EXPECT_EQ(CanonFocusDistanceText(100), "1 m");
    EXPECT_EQ(CanonFocusDistanceText(5), "0.05 m");
    EXPECT_EQ(CanonFocusDistanceText(65535), "");
    EXPECT_EQ(CanonFocusDistanceText(0), "");
    EXPECT_EQ(CanonFocusDistanceText(std::nullopt), "");
    // The first five bytes are written as ten hex digits and the sixth, 0x87, is left out. That is
    // why five zero bytes give no serial even though the sixth is 1.
    EXPECT_EQ(CanonLensSerialText(std::string("\x02\x30\x00\x11\x22\x87", 6)), "0230001122");
    EXPECT_EQ(CanonLensSerialText(std::string("\0\0\0\0\0\x01", 6)), "");
    EXPECT_EQ(CanonLensSerialText("\x02\x30"), "");
}

}  // namespace
}  // namespace ivel

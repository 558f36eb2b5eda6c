/*
 * Checks the reading of Sony maker-note data against short hand-made byte strings. The cipher is
 * tested as a byte-by-byte mapping that can be undone, while the block readers get clear bytes
 * directly, so their failures do not involve the cipher. Input that cannot be used is expected to
 * give an empty result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "reader/makers/sony_blocks.h"
#include "reader/makers/sony_cipher.h"

namespace ivel {
namespace {

std::string Enciphered(const std::string& clear) {
    std::string bytes = clear;
    for (char& c : bytes) c = static_cast<char>(SonyEnciphered(static_cast<uint8_t>(c)));
    return bytes;
}

TEST(SonyCipher, TheCubeModulo249AndItsInverse) {
    EXPECT_EQ(SonyEnciphered(2), 8);
    EXPECT_EQ(SonyEnciphered(7), 94);  // 343 modulo 249
    // 250 lies past the modulus: its cube would come out as 1, the same as the cube of 1, and the
    // mapping could not be undone.
    EXPECT_EQ(SonyEnciphered(250), 250);
    std::string every;
    for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    EXPECT_EQ(SonyDeciphered(Enciphered(every)), every);
    EXPECT_EQ(SonyDeciphered(""), "");
}

TEST(SonyLensSpec, FlagsBeforeAndAfterTheRange) {
    // Between the flag bytes the hex digits are read as decimal ones: 00 18 and 00 55 are 18 and
    // 55 mm, 35 and 56 are F3.5 and F5.6. Equal ends of a range are written once.
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {std::string("\x03\x00\x18\x00\x55\x35\x56\x02", 8), "E 18-55mm F3.5-5.6 SAM"},
        {std::string("\x00\x00\x08\x00\x08\x35\x35\x80", 8), "8mm F3.5 Fisheye"},
        {std::string("\x83\x00\x18\x00\x55\x35\x56\x00", 8), "E 18-55mm F3.5-5.6 OSS"},
        {std::string("\xC3\x00\x16\x00\x16\x28\x28\x00", 8), "E PZ 16mm F2.8 OSS"},
        {std::string("\x01\x00\x16\x00\x16\x28\x28\x66", 8), "DT 16mm F2.8 Macro ZA SAM"},
        {std::string("\xA8\x00\x16\x00\x16\x28\x28\x05", 8), "16mm F2.8 ZA SSM OSS LE II"},
        {std::string("\x00\x01\x20\x01\x20\x40\x40\x00", 8), "120mm F4"},
        {std::string(8, '\0'), ""},                                // no focal length
        {std::string("\x00\x00\x1A\x00\x55\x35\x56\x00", 8), ""},  // not a decimal digit
        {std::string("\x03\x00\x18", 3), ""},                      // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(SonyLensSpecText(c.bytes), c.text) << c.text;
}

TEST(SonyBlocks, SerialShutterCountLensMountAndTemperature) {
    // The first four digit pairs are reversed, 12 34 56 78 to 78 56 34 12, and the last four
    // digits stay.
    EXPECT_EQ(SonySerialText("123456789012"), "785634129012");
    EXPECT_EQ(SonySerialText(std::string("1234\0", 5)), "1234");
    EXPECT_EQ(SonySerialText("  "), "");

    // The model decides where the three-byte little-endian count lies. Cut to 0x3C bytes, the
    // block lacks the third byte of the count that starts at 0x3A.
    std::string shot(0x60, '\0');
    shot.replace(0x32, 4, "\x56\x34\x12\x99", 4);
    shot.replace(0x3A, 4, "\x01\x02\x03\x04", 4);
    EXPECT_EQ(SonyShutterCount(shot, "NEX-5N"), 0x123456u);  // the fourth byte is not the count's
    EXPECT_EQ(SonyShutterCount(shot, "ILCE-6000"), 0x123456u);
    EXPECT_EQ(SonyShutterCount(shot, "ILCE-7M3"), 0x030201u);
    EXPECT_FALSE(SonyShutterCount(shot, "DSC-RX100").has_value());
    EXPECT_FALSE(SonyShutterCount(shot.substr(0, 0x3C), "ILCE-7M3").has_value());

    std::string lens(16, '\0');
    lens[8] = 4;
    lens.replace(9, 2, "\x11\x80", 2);  // 32785
    EXPECT_EQ(SonyLensMountLines(lens),
              (TSettingLines{{"Lens Mount", "E-mount"}, {"Lens ID", "Sony E 18-55mm F3.5-5.6 OSS"}}));
    lens.replace(9, 2, "\x01\x01", 2);
    EXPECT_EQ(SonyLensMountLines(lens).back(), (std::pair<std::string_view, std::string>{"Lens ID", "257"}));
    lens[8] = 0;
    EXPECT_TRUE(SonyLensMountLines(lens).empty());
    EXPECT_TRUE(SonyLensMountLines(lens.substr(0, 10)).empty());

    // The last byte is signed, so 0xFB is 251 - 256 = -5. A zero in the byte before it gives no
    // text.
    EXPECT_EQ(SonyTemperatureText(std::string("\0\0\0\0\x0A\x26", 6)), "38 C");
    EXPECT_EQ(SonyTemperatureText(std::string("\0\0\0\0\x0A\xFB", 6)), "-5 C");
    EXPECT_EQ(SonyTemperatureText(std::string("\0\0\0\0\x00\x26", 6)), "");
    EXPECT_EQ(SonyTemperatureText(std::string("\0\0\0\0\x0A", 5)), "");
}

}  // namespace
}  // namespace ivel

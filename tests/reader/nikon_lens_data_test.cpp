#include <gtest/gtest.h>

#include <string>

#include "reader/makers/nikon_blocks.h"
#include "reader/makers/nikon_cipher.h"
#include "reader/makers/nikon_lens_data.h"

namespace ivel {
namespace {

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// The lens data of an 18-70 mm zoom in the 0204 layout: exit pupil, AF aperture, focus
// position and distance, focal length, then the seven bytes of the lens key.
const std::string kPlain0204 = "0204" + FromHex("143a0000f1004d2e7f402d5c2c34842c") + std::string(20, '\0');
// The same bytes as a camera of serial 2100345 writes them at shutter count 70123 (the
// reference reader deciphers them to the values below).
const std::string kEnciphered0204 =
    FromHex("303230343a41355c01f11214fd7774b4c879a74a1633bdb418e927d2ea6f61c08cc56b7efeeb450c");

TEST(NikonCipher, DeciphersWithSerialAndCountAndIsItsOwnInverse) {
    const std::string body = kEnciphered0204.substr(4);
    EXPECT_EQ("0204" + NikonDeciphered(body, 2100345, 70123), kPlain0204);
    EXPECT_EQ(NikonDeciphered(NikonDeciphered(body, 5, 9), 5, 9), body);
    EXPECT_NE(NikonDeciphered(body, 2100346, 70123), kPlain0204.substr(4));  // another serial byte
    EXPECT_NE(NikonDeciphered(body, 2100345, 70124), kPlain0204.substr(4));  // another count
    EXPECT_EQ(NikonDeciphered("", 1, 1), "");
}

TEST(NikonLensData, LinesOfEachLayout) {
    const TSettingLines lines = NikonLensDataLines(kPlain0204, uint8_t{0x06});
    const TSettingLines expected = {
        {"Exit Pupil Position", "102.4 mm"},
        {"AF Aperture", "5.3"},
        {"Focus Distance", "0.84 m"},
        {"Lens ID Number", "127"},
        {"Lens F Stops", "5.33"},
        {"Min Focal Length", "18.3 mm"},
        {"Max Focal Length", "71.3 mm"},
        {"Max Aperture At Min Focal", "3.6"},
        {"Max Aperture At Max Focal", "4.5"},
        {"MCU Version", "132"},
        {"Effective Max Aperture", "3.6"},
        {"Lens ID", "AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"},
    };
    EXPECT_EQ(lines, expected);

    // The oldest layout has the key at byte 6 and nothing before it.
    const std::string plain0100 = "0100" + FromHex(
                                               "0000634"
                                               "82b442424680200");
    const TSettingLines old = NikonLensDataLines(plain0100, uint8_t{0x02});
    ASSERT_EQ(old.size(), 8u);
    EXPECT_EQ(old.front(), (std::pair<std::string_view, std::string>{"Lens ID Number", "99"}));
    EXPECT_EQ(old.back(), (std::pair<std::string_view, std::string>{"Lens ID", "AF-S Nikkor 17-35mm f/2.8D IF-ED"}));

    EXPECT_TRUE(NikonLensDataLines(kPlain0204.substr(0, 18), uint8_t{6}).empty());       // cut before the key ends
    EXPECT_TRUE(NikonLensDataLines("0999" + kPlain0204.substr(4), uint8_t{6}).empty());  // a layout not known
    EXPECT_TRUE(NikonLensDataLines("02", std::nullopt).empty());
    EXPECT_EQ(NikonLensDataLines(kPlain0204, std::nullopt).size(), 11u);  // no lens type: no name
}

TEST(NikonLensData, WhichVersionsAreEnciphered) {
    EXPECT_FALSE(NikonLensDataEnciphered("0100"));
    EXPECT_FALSE(NikonLensDataEnciphered("0101"));
    EXPECT_TRUE(NikonLensDataEnciphered("0201"));
    EXPECT_TRUE(NikonLensDataEnciphered("0204xyz"));
    EXPECT_FALSE(NikonLensDataEnciphered("020"));
}

TEST(NikonLensData, LensTypeSerialKeyAndSpec) {
    const struct {
        uint32_t bits;
        const char* text;
    } types[] = {{0, "AF"}, {1, "MF"}, {2, "D"}, {6, "G"}, {14, "G VR"}, {0x46, "E"}, {0x8E, "G VR AF-P"}, {0x10, "1"}};
    for (const auto& t : types) EXPECT_EQ(NikonLensTypeText(t.bits), t.text) << t.bits;

    EXPECT_EQ(NikonSerialKey("2100345", "NIKON D300"), 2100345u);
    EXPECT_EQ(NikonSerialKey("NO= 1005a431", "NIKON D200"), 0x60u);
    EXPECT_EQ(NikonSerialKey("", "NIKON D50"), 0x22u);

    EXPECT_EQ(NikonLensSpecText(18, 70, 3.5, 4.5, uint8_t{6}), "18-70mm f/3.5-4.5 G");
    EXPECT_EQ(NikonLensSpecText(50, 50, 1.8, 1.8, uint8_t{2}), "50mm f/1.8 D");
    EXPECT_EQ(NikonLensSpecText(17, 35, 2.8, 2.8, std::nullopt), "17-35mm f/2.8");
    EXPECT_EQ(NikonLensSpecText(0, 0, 0, 0, uint8_t{6}), "");  // a range of zeros says nothing
}

TEST(NikonBlocks, PictureControlVibrationReductionAndFocus) {
    const std::string control =
        "0100" + std::string("STANDARD\0\0\0\0\0\0\0\0\0\0\0\0", 20) + std::string("STANDARD", 8);
    const TSettingLines cut = NikonPictureControlLines(control);  // the base's field is cut short
    EXPECT_EQ(cut, (TSettingLines{{"Picture Control Name", "STANDARD"}}));
    const TSettingLines whole = NikonPictureControlLines(control + std::string(12, ' '));
    EXPECT_EQ(whole.back(), (std::pair<std::string_view, std::string>{"Picture Control Base", "STANDARD"}));

    EXPECT_EQ(NikonVibrationReductionLines(std::string("0100\x01", 5)), (TSettingLines{{"Vibration Reduction", "On"}}));
    EXPECT_EQ(NikonVibrationReductionLines(std::string("0100\x02", 5)),
              (TSettingLines{{"Vibration Reduction", "Off"}}));
    EXPECT_TRUE(NikonVibrationReductionLines(std::string("0100\x09", 5)).empty());
    EXPECT_TRUE(NikonVibrationReductionLines("0100").empty());
    EXPECT_EQ(NikonFocusLines(std::string("0100\x00", 5)), (TSettingLines{{"Contrast Detect AF", "Off"}}));
}

}  // namespace
}  // namespace ivel

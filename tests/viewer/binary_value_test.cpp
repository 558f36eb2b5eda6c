/*
 * Checks the short description given in place of a long base64 value, and the empty answer for
 * values that should stay as they are. The helpers build the input: bytes starting with a format's
 * signature are filled up to a size, encoded, and in one case broken into lines. The expected
 * sizes are those of the decoded bytes, not of the text.
 */
#include "viewer/core/binary_value.h"

#include <string>

#include <gtest/gtest.h>

namespace ivel {
namespace {

// Standard base64 of bytes.
std::string Base64(const std::string& bytes) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Without the cast to unsigned, a byte such as 0xFF could be negative as a char and spill
        // ones over the rest of the group. A lone "M" gives 0x4D0000, whose first two sixes of
        // bits are 19 and 16, so "TQ==".
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return out;
}

// The size must not be below the head's length, or the unsigned subtraction wraps round.
std::string Picture(const std::string& head, size_t size) { return head + std::string(size - head.size(), 'x'); }

// Every 76 characters a line break, as packets that hold a thumbnail write them.
std::string InLines(const std::string& text) {
    std::string out;
    // substr stops at the end of the text, so a shorter last line is fine; it gets its line break
    // too.
    for (size_t i = 0; i < text.size(); i += 76) out += text.substr(i, 76) + "\n";
    return out;
}

TEST(BinaryValueText, NamesWhatLongBase64HoldsAndItsSize) {
    struct Case {
        const char* what;
        std::string value;
        std::string shown;
    };
    // 768 and 767 bytes both encode to 1024 characters, so the lower limit shows in the decoded
    // size, not the text's length. 1000 bytes give 1336 characters ending in "==", which the cut
    // to 1334 takes off. Heads with zero bytes pass their length, as a plain literal would end at
    // the first zero; the HEIF one is split so that the "f" is not read as part of \x18.
    const Case cases[] = {
        {"a JPEG", Base64(Picture("\xFF\xD8\xFF\xE0", 936412)), "(JPEG image, 936,412 bytes)"},
        {"a PNG, padded", Base64(Picture("\x89PNG\r\n\x1A\n", 1000)), "(PNG image, 1,000 bytes)"},
        {"a TIFF", Base64(Picture(std::string("MM\0*", 4), 3000)), "(TIFF image, 3,000 bytes)"},
        {"a WebP", Base64(Picture(std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), 3000)), "(WebP image, 3,000 bytes)"},
        {"a HEIF",
         Base64(Picture(std::string("\0\0\0\x18"
                                    "ftypheic",
                                    12),
                        3000)),
         "(HEIF image, 3,000 bytes)"},
        {"other bytes", Base64(std::string(768, '\x01')), "(binary data, 768 bytes)"},
        {"in lines, with blanks around", " " + InLines(Base64(Picture("\xFF\xD8\xFF", 5000))) + " ",
         "(JPEG image, 5,000 bytes)"},
        {"unpadded", Base64(Picture("GIF89a", 1000)).substr(0, 1334), "(GIF image, 1,000 bytes)"},
        {"too short to be worth naming", Base64(std::string(767, '\xFF')), ""},
        {"a long text", std::string(2000, 'a') + " " + std::string(100, 'b') + ".", ""},
        {"a character base64 has not", Base64(std::string(2000, '\xFF')) + "-", ""},
        {"padding inside", Base64(std::string(1000, 'x')) + Base64(std::string(1000, 'x')), ""},
        {"three padding characters", Base64(std::string(1000, 'x')).substr(0, 1332) + "A===", ""},
        {"a length no base64 has", Base64(std::string(1500, 'x')) + "A", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BinaryValueText(c.value), c.shown) << c.what;
}

}  // namespace
}  // namespace ivel

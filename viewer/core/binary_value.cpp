/*
 * Recognises long base64 text and describes the data inside it without decoding it whole. One pass
 * over the value checks and counts its digits through a lookup table, a second decodes just enough
 * of the start to compare with known file signatures, and the size is worked out from the digit
 * count. Text that does not qualify gives an empty string.
 */
#include "viewer/core/binary_value.h"

#include <array>
#include <cstdint>

namespace ivel {

namespace {

// Both marks lie above 63, the highest digit value, so one lookup tells digits, blanks and other
// characters apart.
constexpr uint8_t kNotBase64 = 0xFF;
constexpr uint8_t kBlank = 0xFE;

constexpr std::array<uint8_t, 256> Base64Digits() {
    std::array<uint8_t, 256> digits{};
    digits.fill(kNotBase64);
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        digits[static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint8_t>(i);
    for (const char blank : {' ', '\t', '\r', '\n'}) digits[static_cast<unsigned char>(blank)] = kBlank;
    return digits;
}

constexpr std::array<uint8_t, 256> kDigits = Base64Digits();

// The base64 digits of value and the first bytes they stand for; false when value holds
// anything but digits, blanks and up to two "=" at the end.
struct TDecodedStart {
    size_t digits = 0;
    std::array<uint8_t, 12> head{};
    size_t headBytes = 0;
};

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
bool IsBlankOrPadding(char c) { return c == '=' || kDigits[static_cast<unsigned char>(c)] == kBlank; }

bool Decode(std::string_view value, TDecodedStart& decoded) {
    // The padding and blanks at the end, then the digits and blanks before them: a value of a
    // megabyte is gone through in one loop without a branch a byte.
    size_t end = value.size();
    size_t padding = 0;
    while (end > 0 && IsBlankOrPadding(value[end - 1])) padding += value[--end] == '=' ? 1 : 0;
    if (padding > 2) return false;
    bool other = false;
    size_t digits = 0;
    for (const char c : value.substr(0, end)) {
        const uint8_t digit = kDigits[static_cast<unsigned char>(c)];
        other |= digit == kNotBase64;
        digits += digit < 64 ? 1 : 0;
    }
    // A single digit left over carries 6 bits, too few for a byte. Padding may be missing, but if
    // present it must complete a group of four: 1366 digits go with two "=" or none, not with one.
    if (other || digits % 4 == 1 || (padding > 0 && (digits + padding) % 4 != 0)) return false;
    decoded.digits = digits;
    uint32_t bits = 0;
    int bitCount = 0;
    for (size_t at = 0; at < end && decoded.headBytes < decoded.head.size(); ++at) {
        const uint8_t digit = kDigits[static_cast<unsigned char>(value[at])];
        if (digit == kBlank) continue;
        bits = (bits << 6) | digit;
        bitCount += 6;
        // "/9j/" is 63, 61, 35, 63: after two digits 12 bits are held, the upper 8 give FF and 4
        // stay; the next two digits give D8 and FF. The cast drops bits already used.
        if (bitCount >= 8) {
            bitCount -= 8;
            decoded.head[decoded.headBytes++] = static_cast<uint8_t>(bits >> bitCount);
        }
    }
    return true;
}

// Needs at least 8 decoded bytes, as substr throws when it starts past the end; the caller's
// minimum of 1024 digits fills all 12.
std::string_view KindOf(const TDecodedStart& decoded) {
    const std::string_view head(reinterpret_cast<const char*>(decoded.head.data()), decoded.headBytes);
    if (head.starts_with("\xFF\xD8\xFF")) return "JPEG image";
    if (head.starts_with("\x89PNG\r\n\x1A\n")) return "PNG image";
    if (head.starts_with("GIF8")) return "GIF image";
    // The explicit length keeps the zero byte in the signature, where a plain literal would end.
    if (head.starts_with(std::string_view("II*\0", 4)) || head.starts_with(std::string_view("MM\0*", 4)))
        return "TIFF image";
    if (head.starts_with("RIFF") && head.substr(8, 4) == "WEBP") return "WebP image";
    if (head.substr(4, 4) == "ftyp") return "HEIF image";
    return "binary data";
}

// 936412 as "936,412".
std::string WithThousandsSeparators(size_t number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // With 7 digits, commas go before indexes 1 and 4, where 6 and 3 digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string BinaryValueText(std::string_view value) {
    if (value.size() < kMinShownBinaryChars) return {};
    TDecodedStart decoded;
    // Blanks and padding count in the length tested above but not here.
    if (!Decode(value, decoded) || decoded.digits < kMinShownBinaryChars) return {};
    // Rounds down, as leftover bits make no byte: 1366 digits give 1024 bytes.
    const size_t bytes = decoded.digits * 3 / 4;
    return "(" + std::string(KindOf(decoded)) + ", " + WithThousandsSeparators(bytes) + " bytes)";
}

}  // namespace ivel

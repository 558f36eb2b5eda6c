#include "viewer/core/binary_value.h"

#include <array>
#include <cstdint>

namespace ivel {

namespace {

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
    size_t padding = 0;
    std::array<uint8_t, 12> head{};
    size_t headBytes = 0;
};

bool Decode(std::string_view value, TDecodedStart& decoded) {
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : value) {
        const uint8_t digit = kDigits[static_cast<unsigned char>(c)];
        if (digit == kBlank) continue;
        if (c == '=') {
            if (++decoded.padding > 2) return false;
            continue;
        }
        if (digit == kNotBase64 || decoded.padding > 0) return false;
        ++decoded.digits;
        if (decoded.headBytes < decoded.head.size()) {
            bits = (bits << 6) | digit;
            bitCount += 6;
            if (bitCount >= 8) {
                bitCount -= 8;
                decoded.head[decoded.headBytes++] = static_cast<uint8_t>(bits >> bitCount);
            }
        }
    }
    return decoded.digits % 4 != 1 && (decoded.padding == 0 || (decoded.digits + decoded.padding) % 4 == 0);
}

std::string_view KindOf(const TDecodedStart& decoded) {
    const std::string_view head(reinterpret_cast<const char*>(decoded.head.data()), decoded.headBytes);
    if (head.starts_with("\xFF\xD8\xFF")) return "JPEG image";
    if (head.starts_with("\x89PNG\r\n\x1A\n")) return "PNG image";
    if (head.starts_with("GIF8")) return "GIF image";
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
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

std::string BinaryValueText(std::string_view value) {
    if (value.size() < kMinShownBinaryChars) return {};
    TDecodedStart decoded;
    if (!Decode(value, decoded) || decoded.digits < kMinShownBinaryChars) return {};
    const size_t bytes = decoded.digits * 3 / 4;
    return "(" + std::string(KindOf(decoded)) + ", " + WithThousandsSeparators(bytes) + " bytes)";
}

}  // namespace ivel

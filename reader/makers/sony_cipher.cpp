/*
 * Both directions of the substitution rest on Cube: SonyEnciphered applies it directly, while
 * SonyDeciphered looks each byte up in a table filled at compile time by running Cube over all 256
 * values.
 */
#include "reader/makers/sony_cipher.h"

#include <array>

namespace ivel {

namespace {

constexpr uint32_t kModulus = 249;

constexpr uint8_t Cube(uint32_t byte) {
    // For example 7 cubed is 343, which leaves 94, so kClearByte[94] is 7.
    return byte < kModulus ? static_cast<uint8_t>(byte * byte % kModulus * byte % kModulus)
                           : static_cast<uint8_t>(byte);
}

// The inverse of the substitution: the cube is a one-to-one map of 0..248 onto itself.
constexpr std::array<uint8_t, 256> kClearByte = [] {
    std::array<uint8_t, 256> clear{};
    for (uint32_t byte = 0; byte < 256; ++byte) clear[Cube(byte)] = static_cast<uint8_t>(byte);
    return clear;
}();

static_assert(kClearByte[Cube(2)] == 2 && kClearByte[Cube(248)] == 248 && kClearByte[255] == 255);

}  // namespace

uint8_t SonyEnciphered(uint8_t byte) { return Cube(byte); }

std::string SonyDeciphered(std::string_view bytes) {
    std::string clear(bytes);
    for (char& c : clear) c = static_cast<char>(kClearByte[static_cast<uint8_t>(c)]);
    return clear;
}

}  // namespace ivel

#pragma once
// The byte substitution Sony cameras encipher their private blocks (0x9050, 0x940x, 0x2010) with.
#include <cstdint>
#include <string>
#include <string_view>

namespace ivel {

// A camera enciphers byte b below 249 as b cubed modulo 249 and keeps the bytes 249 to 255;
// these are the bytes the camera enciphered, back in the clear.
std::string SonyDeciphered(std::string_view bytes);
// The camera's own substitution, for the tests' fixtures.
uint8_t SonyEnciphered(uint8_t byte);

}  // namespace ivel

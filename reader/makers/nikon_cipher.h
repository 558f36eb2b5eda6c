#pragma once
// The cipher of Nikon's newer lens data: deciphering is a pure function of the bytes and the
// two keys the camera writes in the same maker note.
#include <cstdint>
#include <string>
#include <string_view>

namespace ivel {

// The bytes deciphered (or enciphered: the cipher is its own inverse) with the keys of a
// camera of that serial number (its numeric value) and shutter count.
std::string NikonDeciphered(std::string_view bytes, uint32_t serial, uint32_t shutterCount);

}  // namespace ivel

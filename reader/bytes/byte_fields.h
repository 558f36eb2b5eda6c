#pragma once
// Unsigned integers at a byte position of bytes read from a file, in the byte order the caller
// names, read through TByteReader. The container readers check a record's size once and then
// pick its fields with these, a field outside reading as 0.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/bytes/byte_reader.h"

namespace ivel {

// The width bytes (1 to 8) from at, most significant first when bigEndian. A field that does
// not lie wholly inside bytes reads as 0: callers check the size first where 0 means something.
inline uint64_t UnsignedField(std::string_view bytes, size_t at, size_t width, bool bigEndian) {
    return TByteReader(bytes, ByteOrderOf(bigEndian)).Unsigned(at, width).value_or(0);
}

inline uint16_t Field16(std::string_view bytes, size_t at, bool bigEndian) {
    return static_cast<uint16_t>(UnsignedField(bytes, at, 2, bigEndian));
}

inline uint32_t Field32(std::string_view bytes, size_t at, bool bigEndian) {
    return static_cast<uint32_t>(UnsignedField(bytes, at, 4, bigEndian));
}

// Bytes at a position equal to the text given (false when they do not all lie inside).
inline bool BytesAre(std::string_view bytes, size_t at, std::string_view text) {
    return at <= bytes.size() && bytes.substr(at, text.size()) == text;
}

}  // namespace ivel

#pragma once
// Unsigned integers at a byte position of bytes read from a file, in the byte order the caller
// names. The container readers check a record's size once and then pick its fields with these.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ivel {

// The width bytes (1 to 8) from at, most significant first when bigEndian. A field that does
// not lie wholly inside bytes reads as 0: callers check the size first where 0 means something.
inline uint64_t UnsignedField(std::string_view bytes, size_t at, size_t width, bool bigEndian) {
    if (width == 0 || width > 8 || at > bytes.size() || bytes.size() - at < width) return 0;
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) {
        const size_t from = bigEndian ? at + i : at + width - 1 - i;
        value = value << 8 | static_cast<uint8_t>(bytes[from]);
    }
    return value;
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

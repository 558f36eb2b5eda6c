#pragma once
// Reads big-endian fields one after the other from bytes in memory (a box's payload) through
// TByteReader, never past their end: a read that would run past it yields zeros, and the cursor
// remembers it, so a parser reads a whole record and asks once whether it was all there.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader/bytes/byte_reader.h"

namespace ivel {

class TBigEndianCursor {
public:
    explicit TBigEndianCursor(std::string_view bytes) : bytes_(bytes) {}

    // Every read so far was within the bytes.
    bool Ok() const { return ok_; }
    size_t Position() const { return at_; }
    size_t Left() const { return bytes_.size() - at_; }

    uint8_t U8() { return static_cast<uint8_t>(Uint(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Uint(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Uint(4)); }
    uint64_t U64() { return Uint(8); }

    // An unsigned field of size bytes (0 to 8; a field of 0 bytes reads as 0).
    uint64_t Uint(size_t size) {
        if (size > 8 || !Take(size) || size == 0) return 0;
        return TByteReader(bytes_, ByteOrder::BigEndian).Unsigned(at_ - size, size).value_or(0);
    }

    std::string_view Bytes(size_t count) {
        if (!Take(count)) return {};
        return bytes_.substr(at_ - count, count);
    }

    // The bytes up to a zero byte, which is stepped over; without one, the bytes up to the end.
    std::string_view CString() {
        const std::string_view rest = bytes_.substr(at_);
        const size_t zero = rest.find('\0');
        if (zero == std::string_view::npos) {
            at_ = bytes_.size();
            return rest;
        }
        at_ += zero + 1;
        return rest.substr(0, zero);
    }

    void Skip(size_t count) { Take(count); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    bool ok_ = true;

    bool Take(size_t count) {
        if (count > Left()) {
            at_ = bytes_.size();
            ok_ = false;
            return false;
        }
        at_ += count;
        return true;
    }
};

}  // namespace ivel

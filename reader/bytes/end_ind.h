#pragma once
// A data block with 1-based positions and its byte order; every read is bounds-checked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "reader/bytes/data_block.h"

namespace ivel {

class tEndInd {
public:
    bool BigEndian = false;
    TDataBlock Block;

    // Throw ReaderError when any byte of the read lies outside Block. Inline: every entry of
    // every directory is read through them.
    uint16_t Get16(int64_t pos) const {
        if (pos < 1 || pos > static_cast<int64_t>(Block.size()) - 1) ThrowReadOutside(2, pos);
        const auto at = static_cast<size_t>(pos - 1);  // the check above keeps it inside the block
        const auto b1 = static_cast<uint8_t>(Block[at]);
        const auto b2 = static_cast<uint8_t>(Block[at + 1]);
        return BigEndian ? static_cast<uint16_t>(b1 << 8 | b2) : static_cast<uint16_t>(b2 << 8 | b1);
    }
    int32_t Get32(int64_t pos) const {
        if (pos < 1 || pos > static_cast<int64_t>(Block.size()) - 3) ThrowReadOutside(4, pos);
        const auto at = static_cast<size_t>(pos - 1);  // the check above keeps it inside the block
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(Block[at + i])); };
        const uint32_t value = BigEndian ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                                         : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
        return static_cast<int32_t>(value);
    }

private:
    [[noreturn]] static void ThrowReadOutside(int bytes, int64_t pos);
};

// The bytes of data from 1-based position pos, count of them, limited to those that lie
// inside data (none when count is not positive). Positions and counts come from files, so
// nothing here trusts them.
std::string ClippedBytes(const std::string& data, int64_t pos, int64_t count);

// A number read from a file rounded to the nearest integer, halves to the even neighbour,
// and held inside the 32-bit range (NaN gives 0).
int32_t RoundToInt32(double value);

// A 64-bit figure computed from file values, held inside the 32-bit range.
int32_t ClampToInt32(int64_t value);

}  // namespace ivel

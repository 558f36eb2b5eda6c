/*
 * Builds 16- and 32-bit numbers byte by byte in the order BigEndian selects, so the host's own
 * byte order and alignment do not matter.
 */
#include "reader/end_ind.h"

#include "reader/reader_error.h"

namespace ivel {

uint16_t tEndInd::Get16(int64_t pos) const {
    // Signed, so a block shorter than the read gives a bound below 1 and refuses every pos instead
    // of wrapping.
    const int64_t size = static_cast<int64_t>(Block.size());
    if (pos < 1 || pos > size - 1) throw ReaderError("Read of 2 bytes outside the data at position " + std::to_string(pos));
    const auto b1 = static_cast<uint8_t>(Block[pos - 1]);
    const auto b2 = static_cast<uint8_t>(Block[pos]);
    return BigEndian ? static_cast<uint16_t>(b1 << 8 | b2) : static_cast<uint16_t>(b2 << 8 | b1);
}

int32_t tEndInd::Get32(int64_t pos) const {
    const int64_t size = static_cast<int64_t>(Block.size());
    if (pos < 1 || pos > size - 3) throw ReaderError("Read of 4 bytes outside the data at position " + std::to_string(pos));
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // Most significant byte first: little-endian 78 56 34 12 is taken from its end, giving
        // 0x12345678.
        const auto byte = static_cast<uint8_t>(Block[pos - 1 + (BigEndian ? i : 3 - i)]);
        value = value << 8 | byte;
    }
    // Values from 0x80000000 up come out negative.
    return static_cast<int32_t>(value);
}

}  // namespace ivel

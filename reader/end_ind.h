#pragma once
// A data block with 1-based positions and its byte order; every read is bounds-checked.
#include <cstdint>
#include <string>

namespace ivel {

class tEndInd {
public:
    bool BigEndian = false;
    std::string Block;

    // Throw ReaderError when any byte of the read lies outside Block.
    uint16_t Get16(int64_t pos) const;
    int32_t Get32(int64_t pos) const;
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

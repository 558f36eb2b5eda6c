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

}  // namespace ivel

#pragma once
// A value a TIFF stream does not hold because it was read from the file at its own offset: an XMP
// packet written after the picture data lies far past the directories, and the stream need not
// reach it for the walk to have its bytes.
#include <cstdint>
#include <string>

namespace ivel {

struct THeldValue {
    uint64_t Offset = 0;  // from the TIFF header, as the entry writes it
    std::string Bytes;
};

}  // namespace ivel

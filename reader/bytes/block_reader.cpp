#include "reader/bytes/block_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "reader/reader_error.h"
#include "reader/text/text_format.h"

namespace ivel {

std::string TBlockReader::Clipped(int64_t pos, int64_t count) const {
    // Positions come from 32-bit offsets and small bases: the shift cannot overflow.
    return ClippedBytes(Block, pos - Origin + 1, count);
}

std::string TBlockReader::ReadOutsideText(int bytes, int64_t pos) {
    return "Read of " + std::to_string(bytes) + " bytes outside the data at position " + std::to_string(pos);
}

void TBlockReader::ThrowReadOutside(int bytes, int64_t pos) { throw ReaderError(ReadOutsideText(bytes, pos)); }

}  // namespace ivel

namespace ivel {

std::string ClippedBytes(const std::string& data, int64_t pos, int64_t count) {
    if (count <= 0) return {};
    // The bytes before position 1 are lost from count (a positive count and a position below 1
    // cannot overflow their sum).
    if (pos < 1) {
        if (count + pos <= 1) return {};
        count = count + pos - 1;
        pos = 1;
    }
    const TByteReader reader(data, ByteOrder::LittleEndian);
    return std::string(reader.Clipped(static_cast<uint64_t>(pos - 1), static_cast<uint64_t>(count)));
}

int32_t RoundToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(RoundHalfEven(value));
}

int32_t ClampToInt32(int64_t value) {
    if (value < INT32_MIN) return INT32_MIN;
    if (value > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(value);
}

}  // namespace ivel

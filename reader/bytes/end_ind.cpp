/*
 * Holds the throwing end of tEndInd's bounds checks, and the functions that cut ranges and numbers
 * taken from files down to what the data or 32 bits can hold.
 */
#include "reader/bytes/end_ind.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "reader/reader_error.h"
#include "reader/text/text_format.h"

namespace ivel {

void tEndInd::ThrowReadOutside(int bytes, int64_t pos) {
    throw ReaderError("Read of " + std::to_string(bytes) + " bytes outside the data at position " +
                      std::to_string(pos));
}

}  // namespace ivel

namespace ivel {

std::string ClippedBytes(const std::string& data, int64_t pos, int64_t count) {
    if (count <= 0) return {};
    const int64_t size = static_cast<int64_t>(data.size());
    const int64_t first = pos < 1 ? 1 : pos;
    // pos + count - 1 could overflow for hostile values; compare against the remaining room instead.
    const int64_t lastWanted = (pos > 0 && count > INT64_MAX - pos) ? INT64_MAX : pos + count - 1;
    const int64_t last = lastWanted > size ? size : lastWanted;
    // Position -1 with count 4 wants -1 to 2 and gives the bytes at 1 and 2. A range wholly before
    // or after the data, or empty data, ends here.
    if (first > last) return {};
    return data.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

int32_t RoundToInt32(double value) {
    // NaN compares false with both limits and would reach the cast, which is undefined for it as
    // for values out of range.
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

#include "reader/makers/misplaced_values.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "reader/bytes/byte_fields.h"
#include "reader/exif/directory_entry.h"
#include "reader/exif/tag_entry.h"

namespace ivel {

std::optional<int64_t> MisplacedValuesShift(std::string_view note, int64_t start, bool bigEndian, int64_t origin) {
    const auto size = static_cast<int64_t>(note.size());
    if (start < 0 || start > size - 2) return std::nullopt;
    const int64_t count = Field16(note, static_cast<size_t>(start), bigEndian);
    // A directory cut short has no end of its own to measure from.
    const int64_t directoryEnd = start + 2 + kEntrySize * count + 4;
    if (directoryEnd > size) return std::nullopt;
    int64_t firstValue = std::numeric_limits<int64_t>::max();
    int64_t lastEnd = std::numeric_limits<int64_t>::min();
    int64_t outOfLine = 0;
    for (int64_t i = 0; i < count; ++i) {
        const auto entry = static_cast<size_t>(start + 2 + kEntrySize * i);
        const auto type = static_cast<TFieldType>(Field16(note, entry + 2, bigEndian));
        const int64_t bytes = int64_t{Field32(note, entry + 4, bigEndian)} * BytesPerFormat(type);
        if (bytes <= 4) continue;
        ++outOfLine;
        const int64_t at = int64_t{Field32(note, entry + 8, bigEndian)} - origin;
        firstValue = std::min(firstValue, at);
        lastEnd = std::max(lastEnd, at + bytes);
    }
    if (lastEnd <= size || firstValue <= directoryEnd) return std::nullopt;
    // Both ends must meet, for more than one value, by less than the note's size: one offset
    // gone astray in a damaged note moves no value.
    const int64_t shift = firstValue - directoryEnd;
    if (outOfLine < 2 || shift >= size || lastEnd - shift != size) return std::nullopt;
    return shift;
}

}  // namespace ivel

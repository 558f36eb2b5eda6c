#pragma once
// One 12-byte directory entry as the walks read it: a TIFF directory's and a maker note's alike.
#include <cstdint>
#include <optional>
#include <string>

#include "reader/bytes/block_reader.h"
#include "reader/exif/tag_entry.h"
#include "reader/exif/tiff_types.h"

namespace ivel {

// The walks that read entries: they read, look up, render and keep an entry the same way, and
// differ only where this is passed: how ASCII and UNDEFINED values (and a TIFF UserComment) are
// shown, whether a value that cannot be rendered ends the directory, the group, how a place is
// named.
enum class TEntryWalk { Directory, MakerNote };

inline constexpr int kEntrySize = 12;  // bytes of one entry

// The text of a value of text rather than numbers (ASCII, UTF-8 or UNDEFINED). A TIFF directory
// shows a text value as its bytes up to the first zero byte or its count, whichever comes
// first, and an UNDEFINED one in quotes up to its first zero byte; a maker note quotes a text
// value up to its first zero byte and an UNDEFINED one whole.
std::string TextValueOf(TEntryWalk walk, TFieldType type, const std::string& raw);

struct TEntryFields {
    int64_t At = 0;  // the entry's own offset in the block read
    uint16_t Tag = 0;
    TFieldType Type = {};
    int64_t Size = 0;     // count times the type's size: 0 for a type of no size, below 0 for a negative count
    int64_t Offset = 0;   // the value's offset as written; 0 for a value held in the entry
    int64_t ValueAt = 0;  // the value's offset in the block read
};

// The read that found a field of an entry outside the block: that many bytes at that offset.
struct TOutsideRead {
    int Bytes = 0;
    int64_t At = 0;
};

// The entry at offset `at` of the block, which is read at 0-based offsets; an offset O written
// in the entry names the block's byte O - `origin` (0 where the offsets count from the block's
// own offset 0). None when a field lies outside the block, `outside` then saying which read
// (the first of them). Inline: every entry of every directory passes here.
inline std::optional<TEntryFields> ReadEntryFieldsAt(const TBlockReader& block, int64_t at, int64_t origin,
                                                     TOutsideRead& outside) {
    const auto fail = [&](int bytes, int64_t where) {
        outside = {bytes, where};
        return std::nullopt;
    };
    const auto tag = block.U16At(at);
    if (!tag) return fail(2, at);
    const auto type = block.U16At(at + 2);
    if (!type) return fail(2, at + 2);
    const auto count = block.U32At(at + 4);
    if (!count) return fail(4, at + 4);
    TEntryFields entry;
    entry.At = at;
    entry.Tag = *tag;
    entry.Type = static_cast<TFieldType>(*type);
    // 64-bit: a count from the file cannot overflow it. The count is read as a signed number.
    entry.Size = int64_t{static_cast<int32_t>(*count)} * BytesPerFormat(entry.Type);
    entry.ValueAt = at + 8;  // a value of four bytes or fewer sits in the entry itself
    if (entry.Size > 4) {
        const auto offset = block.U32At(at + 8);
        if (!offset) return fail(4, at + 8);
        entry.Offset = static_cast<int32_t>(*offset);
        entry.ValueAt = entry.Offset - origin;
    }
    return entry;
}

}  // namespace ivel

#pragma once
// One 12-byte directory entry as the walks read it: a TIFF directory's and a maker note's alike.
#include <cstdint>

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

struct TEntryFields {
    int64_t Pos = 0;  // the entry's own position in the block read
    uint16_t Tag = 0;
    TFieldType Type = {};
    int64_t Size = 0;      // count times the type's size: 0 for a type of no size, below 0 for a negative count
    int64_t Offset = 0;    // the value's offset as written; 0 for a value held in the entry
    int64_t ValuePos = 0;  // where the value lies in the block read
};

// The entry at `pos` of the reader's block; an offset from the entry lands at `valueBase` +
// offset. Inline: every entry of every directory passes here.
inline TEntryFields ReadEntryFields(const TBlockReader& reader, int64_t pos, int64_t valueBase) {
    TEntryFields entry;
    entry.Pos = pos;
    entry.Tag = reader.Get16(pos);
    entry.Type = static_cast<TFieldType>(reader.Get16(pos + 2));
    // 64-bit: a count from the file cannot overflow it.
    entry.Size = int64_t{reader.Get32(pos + 4)} * BytesPerFormat(entry.Type);
    entry.ValuePos = pos + 8;  // a value of four bytes or fewer sits in the entry itself
    if (entry.Size > 4) {
        entry.Offset = reader.Get32(pos + 8);
        entry.ValuePos = entry.Offset + valueBase;
    }
    return entry;
}

}  // namespace ivel

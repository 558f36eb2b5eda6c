#pragma once
// One 12-byte directory entry as the walks read it: a TIFF directory's and a maker note's alike.
#include <cstdint>
#include <optional>
#include <string>

#include "reader/bytes/block_reader.h"
#include "reader/reader_error.h"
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
    int64_t Pos = 0;  // the entry's own position in the block read
    uint16_t Tag = 0;
    TFieldType Type = {};
    int64_t Size = 0;      // count times the type's size: 0 for a type of no size, below 0 for a negative count
    int64_t Offset = 0;    // the value's offset as written; 0 for a value held in the entry
    int64_t ValuePos = 0;  // where the value lies in the block read
};

// The entry at `pos` of the block; an offset from the entry lands at `valueBase` + offset. None
// when a field lies outside the block, `problem` then saying which read (the first of them).
// Inline: every entry of every directory passes here.
inline std::optional<TEntryFields> ReadEntryFieldsAt(const TBlockReader& block, int64_t pos, int64_t valueBase,
                                                     std::string& problem) {
    const auto outside = [&](int bytes, int64_t at) {
        problem = TBlockReader::ReadOutsideText(bytes, at);
        return std::nullopt;
    };
    const auto tag = block.U16At(pos);
    if (!tag) return outside(2, pos);
    const auto type = block.U16At(pos + 2);
    if (!type) return outside(2, pos + 2);
    const auto count = block.U32At(pos + 4);
    if (!count) return outside(4, pos + 4);
    TEntryFields entry;
    entry.Pos = pos;
    entry.Tag = *tag;
    entry.Type = static_cast<TFieldType>(*type);
    // 64-bit: a count from the file cannot overflow it. The count is read as a signed number.
    entry.Size = int64_t{static_cast<int32_t>(*count)} * BytesPerFormat(entry.Type);
    entry.ValuePos = pos + 8;  // a value of four bytes or fewer sits in the entry itself
    if (entry.Size > 4) {
        const auto offset = block.U32At(pos + 8);
        if (!offset) return outside(4, pos + 8);
        entry.Offset = static_cast<int32_t>(*offset);
        entry.ValuePos = entry.Offset + valueBase;
    }
    return entry;
}

// The same, a field outside the block ending the directory with a ReaderError.
inline TEntryFields ReadEntryFields(const TBlockReader& block, int64_t pos, int64_t valueBase) {
    std::string problem;
    const std::optional<TEntryFields> entry = ReadEntryFieldsAt(block, pos, valueBase, problem);
    if (!entry) throw ReaderError(problem);
    return *entry;
}

}  // namespace ivel

#pragma once
// Positions as reasons and kept entries show them. The walks find every directory, entry and
// value by its 0-based offset; a position is made from an offset here alone, where it is shown.
#include <cstdint>

namespace ivel {

// The position shown for the byte at that offset of a block whose offset 0 is shown at
// `shownAtZero`: a TIFF structure's offsets count from its header, shown at the position the
// header has in the block holding it (9 in an EXIF section); a maker note's bytes are shown from
// kNoteShownAtZero.
constexpr int64_t ShownPosition(int64_t offset, int64_t shownAtZero) { return offset + shownAtZero; }

// A maker note's first byte is shown at position 1.
inline constexpr int64_t kNoteShownAtZero = 1;

// The position shown for the byte at that offset of a maker note.
constexpr int64_t NotePosition(int64_t offset) { return ShownPosition(offset, kNoteShownAtZero); }

}  // namespace ivel

// The maker notes of Sony Ericsson's phones: "SEMC MS" and zero bytes, a directory from byte 20,
// its offsets counted from byte 12 of the note.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagTableRow> SonyEricssonTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0201, "PreviewImageStart", "Preview Image Start"},
        {0x0202, "PreviewImageLength", "Preview Image Length"},
        {0x2000, "MakerNoteVersion", "Maker Note Version"},
    };
    // clang-format on
    static_assert(std::size(rows) == kSonyEricssonTagTableRows);
    return rows;
}

}  // namespace ivel

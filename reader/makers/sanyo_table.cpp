// Sanyo maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

// Labels the tags of "SANYO" notes, which start at byte 8 and adjust by P as Olympus notes do. The
// rows stay separate because 0x0201 has no code list here.
std::span<const TTagTableRow> SanyoTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0200, "Special Mode", "Special Mode"},
        {0x0201, "JpegQuality", "JpegQuality"},
        {0x0202, "Macro", "Macro"},
        {0x0203, "Skip", "Skip"},
        {0x0204, "DigiZoom", "DigiZoom"},
        {0x0F00, "DataDump", "DataDump"},
    };
    // clang-format on
    static_assert(std::size(rows) == kSanyoTagTableRows);
    return rows;
}

}  // namespace ivel

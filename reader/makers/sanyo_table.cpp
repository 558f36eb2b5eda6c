// Sanyo maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagEntry> SanyoTagTable() {
    // clang-format off
    static const TTagEntry rows[] = {
        MakerRow(0x0200, "Special Mode", "Special Mode"),
        MakerRow(0x0201, "JpegQuality", "JpegQuality"),
        MakerRow(0x0202, "Macro", "Macro"),
        MakerRow(0x0203, "Skip", "Skip"),
        MakerRow(0x0204, "DigiZoom", "DigiZoom"),
        MakerRow(0x0F00, "DataDump", "DataDump"),
    };
    // clang-format on
    static_assert(std::size(rows) == kSanyoTagTableRows);
    return rows;
}

}  // namespace ivel

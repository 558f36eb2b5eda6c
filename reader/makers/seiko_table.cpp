// Seiko Epson maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

// Hands out a view of a fixed table that pairs tag numbers with texts. The rows are static, so the
// span stays valid after the return. The static_assert stops the build when a row is added without
// changing kSeikoTagTableRows.
std::span<const TTagTableRow> SeikoTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0200, "Special Mode", "Special Mode"},
        {0x0201, "JpegQuality", "JpegQuality"},
        {0x0202, "Macro", "Macro"},
        {0x0203, "Skip", "Skip"},
        {0x0204, "DigiZoom", "DigiZoom"},
        {0x0209, "CameraID", "CameraID"},
        {0x020A, "Comments", "Comments"},
        {0x020B, "Width", "Width"},
        {0x020C, "Height", "Height"},
        {0x020D, "SoftRelease", "SoftRelease"},
        {0x0300, "??", "??"},
        {0x0F00, "skip", "skip"},
    };
    // clang-format on
    static_assert(std::size(rows) == kSeikoTagTableRows);
    return rows;
}

}  // namespace ivel

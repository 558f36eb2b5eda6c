// Seiko Epson maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagEntry> SeikoTagTable() {
    // clang-format off
    static const TTagEntry rows[] = {
        MakerRow(0x0200, "Special Mode", "Special Mode"),
        MakerRow(0x0201, "JpegQuality", "JpegQuality"),
        MakerRow(0x0202, "Macro", "Macro"),
        MakerRow(0x0203, "Skip", "Skip"),
        MakerRow(0x0204, "DigiZoom", "DigiZoom"),
        MakerRow(0x0209, "CameraID", "CameraID"),
        MakerRow(0x020A, "Comments", "Comments"),
        MakerRow(0x020B, "Width", "Width"),
        MakerRow(0x020C, "Height", "Height"),
        MakerRow(0x020D, "SoftRelease", "SoftRelease"),
        MakerRow(0x0300, "??", "??"),
        MakerRow(0x0F00, "skip", "skip"),
    };
    // clang-format on
    static_assert(std::size(rows) == kSeikoTagTableRows);
    return rows;
}

}  // namespace ivel

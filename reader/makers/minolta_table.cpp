// Minolta maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagEntry> MinoltaTagTable() {
    // clang-format off
    static const TTagEntry rows[] = {
        MakerRow(0x0000, "ModelID", "ModelID"),
        MakerRow(0x0E00, "PIMdata", "PIMdata"),
    };
    // clang-format on
    static_assert(std::size(rows) == kMinoltaTagTableRows);
    return rows;
}

}  // namespace ivel

// Minolta maker notes.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagTableRow> MinoltaTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0000, "ModelID", "ModelID"},
        {0x0E00, "PIMdata", "PIMdata"},
    };
    // clang-format on
    static_assert(std::size(rows) == kMinoltaTagTableRows);
    return rows;
}

}  // namespace ivel

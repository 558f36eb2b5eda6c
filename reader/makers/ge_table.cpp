// The maker notes of General Imaging's GE cameras: "GE", two zero bytes, and a directory from
// byte 18.
#include <iterator>

#include "reader/makers/maker_tables.h"

namespace ivel {

std::span<const TTagTableRow> GeTagTable() {
    // clang-format off
    static constexpr TTagTableRow rows[] = {
        {0x0202, "Macro", "Macro", "0:Off,1:On"},
        {0x0207, "GEModel", "GE Model"},
        {0x0300, "GEMake", "GE Make"},
    };
    // clang-format on
    static_assert(std::size(rows) == kGeTagTableRows);
    return rows;
}

}  // namespace ivel

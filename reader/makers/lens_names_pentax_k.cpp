// Pentax K-mount lenses by series and number (see PentaxLensKey).
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {0x0000, "M-42 or No Lens"},
    {0x0100, "K or M Lens"},
    {0x0200, "A Series Lens"},
};
// clang-format on
static_assert(std::size(kRows) == kPentaxKLensNames);
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

std::span<const TLensName> PentaxKLensNames() { return kRows; }

}  // namespace ivel

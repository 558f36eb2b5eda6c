// Minolta and Sony A-mount lenses by the lens type of the maker note.
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {0, "Minolta AF 28-85mm F3.5-4.5 New"},
    {1, "Minolta AF 80-200mm F2.8 HS-APO G"},
    {2, "Minolta AF 28-70mm F2.8 G"},
    {3, "Minolta AF 28-80mm F4-5.6"},
    {5, "Minolta AF 35-70mm F3.5-4.5"},
    {6, "Minolta AF 24-85mm F3.5-4.5"},
};
// clang-format on
static_assert(std::size(kRows) == kSonyALensNames);
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

std::span<const TLensName> SonyALensNames() { return kRows; }

}  // namespace ivel

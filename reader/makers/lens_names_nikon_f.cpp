// Nikon F lenses by eight bytes of their lens data (see NikonFLensKey).
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {0x63482B4424246802, "AF-S Nikkor 17-35mm f/2.8D IF-ED"},
    {0x7658505014147A02, "AF Nikkor 50mm f/1.8D"},
    {0x7F402D5C2C348406, "AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"},
};
// clang-format on
static_assert(std::size(kRows) == kNikonFLensNames);
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

std::span<const TLensName> NikonFLensNames() { return kRows; }

}  // namespace ivel

// Pentax K-mount lenses by series and number (see PentaxLensKey).
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {0x0000, "M-42 or No Lens"},
    {0x0100, "K or M Lens"},
    {0x0200, "A Series Lens"},
    {0x0401, "smc PENTAX-FA SOFT 28mm F2.8"},
    {0x0402, "smc PENTAX-FA 80-320mm F4.5-5.6"},
    {0x0403, "smc PENTAX-FA 43mm F1.9 Limited"},
    {0x0406, "smc PENTAX-FA 35-80mm F4-5.6"},
    {0x04E5, "smc PENTAX-DA 18-55mm F3.5-5.6 AL II"},
    {0x04E7, "smc PENTAX-DA 18-250mm F3.5-6.3 ED AL [IF]"},
    {0x04F3, "smc PENTAX-DA 70mm F2.4 Limited"},
    {0x04F4, "smc PENTAX-DA 21mm F3.2 AL Limited"},
    {0x07D6, "smc PENTAX-DA 35mm F2.4 AL"},
};
// clang-format on
static_assert(std::size(kRows) == kPentaxKLensNames);
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

std::span<const TLensName> PentaxKLensNames() { return kRows; }

}  // namespace ivel

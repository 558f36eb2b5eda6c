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
    {0x0311, "smc PENTAX-FA SOFT 85mm F2.8"},
    {0x0313, "smc PENTAX-F 24-50mm F4"},
    {0x0314, "smc PENTAX-F 35-80mm F4-5.6"},
    {0x0315, "smc PENTAX-F 80-200mm F4.7-5.6"},
    {0x0316, "smc PENTAX-F FISH-EYE 17-28mm F3.5-4.5"},
    {0x0401, "smc PENTAX-FA SOFT 28mm F2.8"},
    {0x0402, "smc PENTAX-FA 80-320mm F4.5-5.6"},
    {0x0403, "smc PENTAX-FA 43mm F1.9 Limited"},
    {0x0406, "smc PENTAX-FA 35-80mm F4-5.6"},
    {0x04E5, "smc PENTAX-DA 18-55mm F3.5-5.6 AL II"},
    {0x04E6, "Tamron SP AF 17-50mm F2.8 XR Di II"},
    {0x04E7, "smc PENTAX-DA 18-250mm F3.5-6.3 ED AL [IF]"},
    {0x04F1, "smc PENTAX-DA* 50-135mm F2.8 ED [IF] SDM"},
    {0x04F2, "smc PENTAX-DA* 16-50mm F2.8 ED AL [IF] SDM"},
    {0x04F3, "smc PENTAX-DA 70mm F2.4 Limited"},
    {0x04F4, "smc PENTAX-DA 21mm F3.2 AL Limited"},
    {0x04F7, "smc PENTAX-DA FISH-EYE 10-17mm F3.5-4.5 ED [IF]"},
    {0x04F8, "smc PENTAX-DA 12-24mm F4 ED AL [IF]"},
    {0x04F9, "Tamron XR Di II 18-200mm F3.5-6.3 (A14)"},
    {0x04FA, "smc PENTAX-DA 50-200mm F4-5.6 ED"},
    {0x04FB, "smc PENTAX-DA 40mm F2.8 Limited"},
    {0x04FC, "smc PENTAX-DA 18-55mm F3.5-5.6 AL"},
    {0x04FD, "smc PENTAX-DA 14mm F2.8 ED [IF]"},
    {0x04FE, "smc PENTAX-DA 16-45mm F4 ED AL"},
    {0x07CA, "smc PENTAX-DA L 18-55mm F3.5-5.6 AL WR"},
    {0x07CB, "HD PENTAX-DA 55-300mm F4-5.8 ED WR"},
    {0x07CC, "HD PENTAX-DA 15mm F4 ED AL Limited"},
    {0x07CD, "HD PENTAX-DA 35mm F2.8 Macro Limited"},
    {0x07CE, "HD PENTAX-DA 70mm F2.4 Limited"},
    {0x07CF, "HD PENTAX-DA 21mm F3.2 ED AL Limited"},
    {0x07D0, "HD PENTAX-DA 40mm F2.8 Limited"},
    {0x07D4, "smc PENTAX-DA 50mm F1.8"},
    {0x07D5, "smc PENTAX-DA 40mm F2.8 XS"},
    {0x07D6, "smc PENTAX-DA 35mm F2.4 AL"},
    {0x07D8, "smc PENTAX-DA L 55-300mm F4-5.8 ED"},
    {0x07D9, "smc PENTAX-DA 50-200mm F4-5.6 ED WR"},
    {0x07DA, "smc PENTAX-DA 18-55mm F3.5-5.6 AL WR"},
    {0x07DD, "smc PENTAX-DA L 50-200mm F4-5.6 ED"},
    {0x07DE, "smc PENTAX-DA L 18-55mm F3.5-5.6"},
    {0x07E0, "smc PENTAX-DA 15mm F4 ED AL Limited"},
    {0x07E5, "smc PENTAX-DA 18-55mm F3.5-5.6 AL II"},
    {0x07E7, "smc PENTAX-DA 18-250mm F3.5-6.3 ED AL [IF]"},
    {0x07E9, "smc PENTAX-DA 35mm F2.8 Macro Limited"},
    {0x07EB, "smc PENTAX-DA* 200mm F2.8 ED [IF] SDM"},
    {0x07EC, "smc PENTAX-DA 55-300mm F4-5.8 ED"},
    {0x07F1, "smc PENTAX-DA* 50-135mm F2.8 ED [IF] SDM"},
    {0x07F2, "smc PENTAX-DA* 16-50mm F2.8 ED AL [IF] SDM"},
    {0x07F3, "smc PENTAX-DA 70mm F2.4 Limited"},
    {0x07F4, "smc PENTAX-DA 21mm F3.2 AL Limited"},
    {0x0803, "Sigma 18-125mm F3.8-5.6 DC HSM"},
    {0x0804, "Sigma 50mm F1.4 EX DG HSM"},
    {0x0807, "Sigma 24-70mm F2.8 IF EX DG HSM"},
    {0x0812, "Sigma 8-16mm F4.5-5.6 DC HSM"},
    {0x0815, "Sigma 17-50mm F2.8 EX DC OS HSM"},
    {0x0817, "Sigma 70-200mm F2.8 APO EX DG OS HSM"},
    {0x08E2, "smc PENTAX-DA* 55mm F1.4 SDM"},
    {0x08E3, "smc PENTAX-DA* 60-250mm F4 [IF] SDM"},
    {0x08E8, "smc PENTAX-DA 17-70mm F4 AL [IF] SDM"},
    {0x08EA, "smc PENTAX-DA* 300mm F4 ED [IF] SDM"},
    {0x08EB, "smc PENTAX-DA* 200mm F2.8 ED [IF] SDM"},
    {0x08F1, "smc PENTAX-DA* 50-135mm F2.8 ED [IF] SDM"},
    {0x08F2, "smc PENTAX-DA* 16-50mm F2.8 ED AL [IF] SDM"},
};
// clang-format on
static_assert(std::size(kRows) == kPentaxKLensNames);
// The key holds the series in its high byte and the number in its low one, so 0x04FC is series 4,
// number 252. The order is therefore by series first, then by number. The number alone does not
// name a lens: 3 is the FA 43mm in series 4 (0x0403) but the Sigma 18-125mm in series 8 (0x0803).
// Names may repeat while keys ascend: the DA* 16-50mm stands at 0x04F2, 0x07F2 and 0x08F2, and
// each row is needed because each is a different key.
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

// The first row has key 0x0000 and a text of its own, so zero is an ordinary key here and not a
// sign of missing data; a caller that wants to treat it as no lens has to test for it before the
// lookup. The rows for 0x0100 and 0x0200 likewise name a family of lenses, not one model, so a
// name from this table does not always carry a focal length. The view refers to static storage and
// stays valid throughout the run.
std::span<const TLensName> PentaxKLensNames() { return kRows; }

}  // namespace ivel

// Sony E-mount lenses by the E-mount lens type of the camera's deciphered blocks.
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {32784, "Sony E 16mm F2.8"},
    {32785, "Sony E 18-55mm F3.5-5.6 OSS"},
    {32786, "Sony E 55-210mm F4.5-6.3 OSS"},
    {32787, "Sony E 18-200mm F3.5-6.3 OSS"},
    {32788, "Sony E 30mm F3.5 Macro"},
    {32789, "Sony E 24mm F1.8 ZA"},
    {32790, "Sony E 50mm F1.8 OSS"},
    {32791, "Sony E 16-70mm F4 ZA OSS"},
    {32792, "Sony E 10-18mm F4 OSS"},
    {32793, "Sony E PZ 16-50mm F3.5-5.6 OSS"},
    {32794, "Sony FE 35mm F2.8 ZA"},
    {32795, "Sony FE 24-70mm F4 ZA OSS"},
    {32796, "Sony FE 85mm F1.8"},
    {32797, "Sony E 18-200mm F3.5-6.3 OSS LE"},
    {32798, "Sony E 20mm F2.8"},
    {32799, "Sony E 35mm F1.8 OSS"},
    {32800, "Sony E PZ 18-105mm F4 G OSS"},
    {32801, "Sony FE 12-24mm F4 G"},
    {32802, "Sony FE 90mm F2.8 Macro G OSS"},
    {32803, "Sony E 18-50mm F4-5.6"},
    {32804, "Sony FE 24mm F1.4 GM"},
    {32805, "Sony FE 24-105mm F4 G OSS"},
    {32807, "Sony E PZ 18-200mm F3.5-6.3 OSS"},
    {32808, "Sony FE 55mm F1.8 ZA"},
    {32810, "Sony FE 70-200mm F4 G OSS"},
    {32811, "Sony FE 16-35mm F4 ZA OSS"},
    {32812, "Sony FE 50mm F2.8 Macro"},
    {32813, "Sony FE 28-70mm F3.5-5.6 OSS"},
    {32814, "Sony FE 35mm F1.4 ZA"},
    {32815, "Sony FE 24-240mm F3.5-6.3 OSS"},
    {32816, "Sony FE 28mm F2"},
    {32817, "Sony FE PZ 28-135mm F4 G OSS"},
    {32819, "Sony FE 100mm F2.8 STF GM OSS"},
    {32820, "Sony E PZ 18-110mm F4 G OSS"},
    {32821, "Sony FE 24-70mm F2.8 GM"},
    {32822, "Sony FE 50mm F1.4 ZA"},
    {32823, "Sony FE 85mm F1.4 GM"},
    {32824, "Sony FE 50mm F1.8"},
    {32828, "Sony FE 70-300mm F4.5-5.6 G OSS"},
    {32829, "Sony FE 100-400mm F4.5-5.6 GM OSS"},
    {32830, "Sony FE 70-200mm F2.8 GM OSS"},
    {32831, "Sony FE 16-35mm F2.8 GM"},
    {32848, "Sony FE 400mm F2.8 GM OSS"},
    {32849, "Sony E 18-135mm F3.5-5.6 OSS"},
    {32850, "Sony FE 135mm F1.8 GM"},
    {32851, "Sony FE 200-600mm F5.6-6.3 G OSS"},
    {32852, "Sony FE 600mm F4 GM OSS"},
    {32853, "Sony E 16-55mm F2.8 G"},
    {32854, "Sony E 70-350mm F4.5-6.3 G OSS"},
    {32858, "Sony FE 35mm F1.8"},
    {32859, "Sony FE 20mm F1.8 G"},
    {32860, "Sony FE 12-24mm F2.8 GM"},
    {32862, "Sony FE 50mm F1.2 GM"},
    {32863, "Sony FE 14mm F1.8 GM"},
    {32864, "Sony FE 28-60mm F4-5.6"},
    {32865, "Sony FE 35mm F1.4 GM"},
    {32866, "Sony FE 24mm F2.8 G"},
    {32867, "Sony FE 40mm F2.5 G"},
    {32868, "Sony FE 50mm F2.5 G"},
    {32871, "Sony FE PZ 16-35mm F4 G"},
    {32873, "Sony E PZ 10-20mm F4 G"},
    {32874, "Sony FE 70-200mm F2.8 GM OSS II"},
    {32875, "Sony FE 24-70mm F2.8 GM II"},
};
// clang-format on
static_assert(std::size(kRows) == kSonyELensNames);
// The order follows the number, so E and FE lenses mix: 32793 is an E lens and 32794 an FE one.
// Close names are separate lenses with their own numbers, such as the three E 18-200mm rows at
// 32787, 32797 and 32807, or the FE 24-70mm F2.8 GM at 32821 and its successor at 32875. Gaps in
// the numbering, such as 32832 to 32847, are allowed; only the order and the row count are
// checked.
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

// Every number here is above 32767, so it must be read as an unsigned 16-bit value or a wider one.
// Read as signed 16 bits, 32784 would become -32752 and match no row. The view itself points at
// constant static rows and needs no release.
std::span<const TLensName> SonyELensNames() { return kRows; }

}  // namespace ivel

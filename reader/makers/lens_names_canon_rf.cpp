// Canon RF lenses by the RF lens type of the file information.
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {257, "Canon RF 50mm F1.2L USM"},
    {258, "Canon RF 24-105mm F4L IS USM"},
    {259, "Canon RF 28-70mm F2L USM"},
    {260, "Canon RF 35mm F1.8 MACRO IS STM"},
    {261, "Canon RF 85mm F1.2L USM"},
    {262, "Canon RF 85mm F1.2L USM DS"},
    {263, "Canon RF 24-70mm F2.8L IS USM"},
    {264, "Canon RF 15-35mm F2.8L IS USM"},
    {265, "Canon RF 24-240mm F4-6.3 IS USM"},
    {266, "Canon RF 70-200mm F2.8L IS USM"},
    {267, "Canon RF 85mm F2 MACRO IS STM"},
    {268, "Canon RF 600mm F11 IS STM"},
    {269, "Canon RF 600mm F11 IS STM + RF1.4x"},
    {270, "Canon RF 600mm F11 IS STM + RF2x"},
    {271, "Canon RF 800mm F11 IS STM"},
    {272, "Canon RF 800mm F11 IS STM + RF1.4x"},
    {273, "Canon RF 800mm F11 IS STM + RF2x"},
    {274, "Canon RF 24-105mm F4-7.1 IS STM"},
    {275, "Canon RF 100-500mm F4.5-7.1L IS USM"},
    {276, "Canon RF 100-500mm F4.5-7.1L IS USM + RF1.4x"},
    {277, "Canon RF 100-500mm F4.5-7.1L IS USM + RF2x"},
    {278, "Canon RF 70-200mm F4L IS USM"},
    {279, "Canon RF 100mm F2.8L MACRO IS USM"},
    {280, "Canon RF 50mm F1.8 STM"},
    {281, "Canon RF 14-35mm F4L IS USM"},
    {282, "Canon RF-S 18-45mm F4.5-6.3 IS STM"},
    {283, "Canon RF 100-400mm F5.6-8 IS USM"},
    {284, "Canon RF 100-400mm F5.6-8 IS USM + RF1.4x"},
    {285, "Canon RF 100-400mm F5.6-8 IS USM + RF2x"},
    {286, "Canon RF-S 18-150mm F3.5-6.3 IS STM"},
    {287, "Canon RF 24mm F1.8 MACRO IS STM"},
    {288, "Canon RF 16mm F2.8 STM"},
    {289, "Canon RF 400mm F2.8L IS USM"},
    {290, "Canon RF 400mm F2.8L IS USM + RF1.4x"},
    {291, "Canon RF 400mm F2.8L IS USM + RF2x"},
    {292, "Canon RF 600mm F4L IS USM"},
    {295, "Canon RF 800mm F5.6L IS USM"},
    {296, "Canon RF 800mm F5.6L IS USM + RF1.4x"},
    {297, "Canon RF 800mm F5.6L IS USM + RF2x"},
    {298, "Canon RF 1200mm F8L IS USM"},
    {299, "Canon RF 1200mm F8L IS USM + RF1.4x"},
    {300, "Canon RF 1200mm F8L IS USM + RF2x"},
    {302, "Canon RF 15-30mm F4.5-6.3 IS STM"},
    {303, "Canon RF 135mm F1.8 L IS USM"},
    {304, "Canon RF 24-50mm F4.5-6.3 IS STM"},
    {305, "Canon RF-S 55-210mm F5-7.1 IS STM"},
};
// clang-format on
static_assert(std::size(kRows) == kCanonRFLensNames);
// LensNameOf searches these rows with a binary search, so a row out of order could make a known
// lens impossible to find; this check stops the build instead. The numbers have gaps, so a row's
// position cannot be worked out as its number minus 257: 293, 294 and 301 are absent. A lookup of
// 293 lands on the row for 295, sees that the numbers differ and returns an empty name. A new lens
// must go in at its sorted place, and kCanonRFLensNames must grow with it.
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

// The array is private to this source file, so other code reaches it through this function. It has
// static storage and its names are string literals, so both the span and a name taken from it stay
// valid after the call.
std::span<const TLensName> CanonRFLensNames() { return kRows; }

}  // namespace ivel

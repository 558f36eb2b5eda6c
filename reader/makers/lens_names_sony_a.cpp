// Minolta and Sony A-mount lenses by the lens type of the maker note.
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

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
    {20, "Minolta/Sony 135mm F2.8 [T4.5] STF"},
    {25, "Minolta AF 100-300mm F4.5-5.6 APO (D)"},
    {27, "Minolta AF 85mm F1.4 G (D)"},
    {28, "Minolta/Sony AF 100mm F2.8 Macro (D)"},
    {29, "Minolta/Sony AF 75-300mm F4.5-5.6 (D)"},
    {31, "Minolta/Sony AF 50mm F2.8 Macro (D)"},
    {32, "Minolta/Sony AF 300mm F2.8 G"},
    {33, "Minolta/Sony AF 70-200mm F2.8 G"},
    {35, "Minolta AF 85mm F1.4 G (D) Limited"},
    {2550, "Minolta AF 50mm F1.7"},
    {2551, "Minolta AF 35-70mm F4"},
    {2552, "Minolta AF 28-85mm F3.5-4.5"},
    {2553, "Minolta AF 28-135mm F4-4.5"},
    {2554, "Minolta AF 35-105mm F3.5-4.5"},
    {2555, "Minolta AF 70-210mm F4 Macro"},
    {2556, "Minolta AF 135mm F2.8"},
    {2558, "Minolta AF 24-50mm F4"},
    {2560, "Minolta AF 100-200mm F4.5"},
    {2561, "Minolta AF 75-300mm F4.5-5.6"},
    {2562, "Minolta AF 50mm F1.4"},
    {2564, "Minolta AF 50mm F2.8 Macro"},
    {2565, "Minolta AF 600mm F4 APO"},
    {2566, "Minolta AF 24mm F2.8"},
    {2581, "Minolta AF 100mm F2.8 Macro"},
    {2585, "Minolta AF 35-105mm F3.5-4.5 New"},
    {2588, "Minolta AF 70-210mm F3.5-4.5"},
    {2589, "Minolta AF 80-200mm F2.8 APO"},
    {2591, "Minolta AF 35mm F1.4"},
    {2593, "Minolta AF 200mm F2.8 APO"},
    {2596, "Minolta AF 28mm F2"},
    {2597, "Minolta AF 35mm F2"},
    {2598, "Minolta AF 100mm F2"},
    {2612, "Minolta AF 200mm F2.8 HS-APO G"},
    {2613, "Minolta AF 50mm F1.7 New"},
    {2615, "Minolta AF 28-105mm F3.5-4.5 xi"},
    {2616, "Minolta AF 35-200mm F4.5-5.6 xi"},
    {2618, "Minolta AF 28-80mm F4-5.6 xi"},
    {2619, "Minolta AF 80-200mm F4.5-5.6 xi"},
    {2620, "Minolta AF 28-70mm F2.8 G"},
    {2621, "Minolta AF 100-300mm F4.5-5.6 xi"},
    {2624, "Minolta AF 35-80mm F4-5.6 Power Zoom"},
    {2628, "Minolta AF 80-200mm F2.8 HS-APO G"},
    {2629, "Minolta AF 85mm F1.4 New"},
    {2631, "Minolta AF 100-300mm F4.5-5.6 APO"},
    {2632, "Minolta AF 24-50mm F4 New"},
    {2638, "Minolta AF 50mm F2.8 Macro New"},
    {2639, "Minolta AF 100mm F2.8 Macro"},
    {2641, "Minolta/Sony AF 20mm F2.8 New"},
    {2642, "Minolta AF 24mm F2.8 New"},
    {2644, "Minolta AF 100-400mm F4.5-6.7 APO"},
    {2662, "Minolta AF 50mm F1.4 New"},
    {2667, "Minolta AF 35mm F2 New"},
    {2668, "Minolta AF 28mm F2 New"},
    {2672, "Minolta AF 24-105mm F3.5-4.5 (D)"},
};
// clang-format on
static_assert(std::size(kRows) == kSonyALensNames);
// The numbers fall into two runs, 0 to 35 and 2550 to 2672, both with gaps, so the order follows
// the number and not the lens's name. The same name can stand in both runs: the 28-70mm F2.8 G is
// at 2 and at 2620, and the 80-200mm F2.8 HS-APO G at 1 and at 2628. Such rows are not spare
// copies, since removing one would leave its number without a name.
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

// Number 0 is a real lens in this table, the 28-85mm F3.5-4.5 New, so a caller must not take zero
// to mean that no lens was recorded; absence has to be told apart before the number is looked up.
// The view covers static rows, so it can be held for as long as the program runs.
std::span<const TLensName> SonyALensNames() { return kRows; }

}  // namespace ivel

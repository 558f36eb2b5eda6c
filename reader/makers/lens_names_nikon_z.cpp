// Nikon Z lenses by the lens ID of the newer lens data.
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {1, "Nikkor Z 24-70mm f/4 S"},
    {2, "Nikkor Z 14-30mm f/4 S"},
    {4, "Nikkor Z 35mm f/1.8 S"},
    {8, "Nikkor Z 58mm f/0.95 S Noct"},
    {9, "Nikkor Z 50mm f/1.8 S"},
    {11, "Nikkor Z DX 16-50mm f/3.5-6.3 VR"},
    {12, "Nikkor Z DX 50-250mm f/4.5-6.3 VR"},
    {13, "Nikkor Z 24-70mm f/2.8 S"},
    {14, "Nikkor Z 85mm f/1.8 S"},
    {15, "Nikkor Z 24mm f/1.8 S"},
    {16, "Nikkor Z 70-200mm f/2.8 VR S"},
    {17, "Nikkor Z 20mm f/1.8 S"},
    {18, "Nikkor Z 24-200mm f/4-6.3 VR"},
    {21, "Nikkor Z 50mm f/1.2 S"},
    {22, "Nikkor Z 24-50mm f/4-6.3"},
    {23, "Nikkor Z 14-24mm f/2.8 S"},
    {24, "Nikkor Z MC 105mm f/2.8 VR S"},
    {25, "Nikkor Z 40mm f/2"},
    {26, "Nikkor Z DX 18-140mm f/3.5-6.3 VR"},
    {27, "Nikkor Z MC 50mm f/2.8"},
    {28, "Nikkor Z 100-400mm f/4.5-5.6 VR S"},
    {29, "Nikkor Z 28mm f/2.8"},
    {30, "Nikkor Z 400mm f/2.8 TC VR S"},
    {32, "Nikkor Z 800mm f/6.3 VR S"},
    {35, "Nikkor Z 28-75mm f/2.8"},
    {36, "Nikkor Z 400mm f/4.5 VR S"},
    {37, "Nikkor Z 600mm f/4 TC VR S"},
    {39, "Nikkor Z 17-28mm f/2.8"},
};
// clang-format on
static_assert(std::size(kRows) == kNikonZLensNames);
// The IDs have gaps, so a row's position is not its ID: index 2 holds ID 4 and index 3 holds ID 8.
// A new lens is inserted at its number, for example 31 between 30 and 32, and kNikonZLensNames
// must grow with it or the count check above fails.
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

// Callers get a read-only view of static rows, so they may keep it without owning or freeing
// anything.
std::span<const TLensName> NikonZLensNames() { return kRows; }

}  // namespace ivel

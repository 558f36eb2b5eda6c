// Four Thirds and Micro Four Thirds lenses as Olympus and OM System bodies name them: by maker
// (0 Olympus, 1 Sigma, 2 Panasonic), model and sub-model byte (see MicroFourThirdsLensKey).
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {0x000100, "Olympus Zuiko Digital ED 50mm F2.0 Macro"},
    {0x000110, "Olympus M.Zuiko Digital ED 14-42mm F3.5-5.6"},
    {0x000200, "Olympus Zuiko Digital ED 150mm F2.0"},
    {0x000210, "Olympus M.Zuiko Digital 17mm F2.8 Pancake"},
    {0x000300, "Olympus Zuiko Digital ED 300mm F2.8"},
    {0x000310, "Olympus M.Zuiko Digital ED 14-150mm F4.0-5.6"},
    {0x000410, "Olympus M.Zuiko Digital ED 9-18mm F4.0-5.6"},
    {0x000500, "Olympus Zuiko Digital 14-54mm F2.8-3.5"},
    {0x000510, "Olympus M.Zuiko Digital ED 14-42mm F3.5-5.6 L"},
    {0x000600, "Olympus Zuiko Digital ED 50-200mm F2.8-3.5"},
    {0x000610, "Olympus M.Zuiko Digital ED 40-150mm F4.0-5.6"},
    {0x000700, "Olympus Zuiko Digital 11-22mm F2.8-3.5"},
    {0x000710, "Olympus M.Zuiko Digital ED 12mm F2.0"},
    {0x000810, "Olympus M.Zuiko Digital ED 75-300mm F4.8-6.7"},
    {0x000910, "Olympus M.Zuiko Digital 14-42mm F3.5-5.6 II"},
    {0x001010, "Olympus M.Zuiko Digital ED 12-50mm F3.5-6.3 EZ"},
    {0x001110, "Olympus M.Zuiko Digital 45mm F1.8"},
    {0x001210, "Olympus M.Zuiko Digital ED 60mm F2.8 Macro"},
    {0x001310, "Olympus M.Zuiko Digital 14-42mm F3.5-5.6 II R"},
    {0x001410, "Olympus M.Zuiko Digital ED 40-150mm F4.0-5.6 R"},
    {0x001510, "Olympus M.Zuiko Digital ED 75mm F1.8"},
    {0x001610, "Olympus M.Zuiko Digital 17mm F1.8"},
    {0x001810, "Olympus M.Zuiko Digital ED 75-300mm F4.8-6.7 II"},
    {0x001910, "Olympus M.Zuiko Digital ED 12-40mm F2.8 Pro"},
    {0x002010, "Olympus M.Zuiko Digital ED 40-150mm F2.8 Pro"},
    {0x002110, "Olympus M.Zuiko Digital ED 14-42mm F3.5-5.6 EZ"},
    {0x002210, "Olympus M.Zuiko Digital 25mm F1.8"},
    {0x002300, "Olympus Zuiko Digital ED 14-42mm F3.5-5.6"},
    {0x002310, "Olympus M.Zuiko Digital ED 7-14mm F2.8 Pro"},
    {0x002400, "Olympus Zuiko Digital ED 40-150mm F4.0-5.6"},
    {0x002410, "Olympus M.Zuiko Digital ED 300mm F4.0 IS Pro"},
    {0x002510, "Olympus M.Zuiko Digital ED 8mm F1.8 Fisheye Pro"},
    {0x002610, "Olympus M.Zuiko Digital ED 12-100mm F4.0 IS Pro"},
    {0x002710, "Olympus M.Zuiko Digital ED 30mm F3.5 Macro"},
    {0x002810, "Olympus M.Zuiko Digital ED 25mm F1.2 Pro"},
    {0x002910, "Olympus M.Zuiko Digital ED 17mm F1.2 Pro"},
    {0x003010, "Olympus M.Zuiko Digital ED 45mm F1.2 Pro"},
    {0x003210, "Olympus M.Zuiko Digital ED 12-200mm F3.5-6.3"},
    {0x003410, "Olympus M.Zuiko Digital ED 12-45mm F4.0 Pro"},
    {0x003510, "Olympus M.Zuiko 100-400mm F5.0-6.3"},
    {0x003610, "Olympus M.Zuiko Digital ED 8-25mm F4.0 Pro"},
    {0x003710, "Olympus M.Zuiko Digital ED 40-150mm F4.0 Pro"},
    {0x003910, "Olympus M.Zuiko Digital ED 90mm F3.5 Macro IS Pro"},
    {0x010110, "Sigma 30mm F2.8 EX DN"},
    {0x010210, "Sigma 19mm F2.8 EX DN"},
    {0x010310, "Sigma 30mm F2.8 DN | A"},
    {0x010410, "Sigma 19mm F2.8 DN | A"},
    {0x010510, "Sigma 60mm F2.8 DN | A"},
    {0x010610, "Sigma 30mm F1.4 DC DN | C"},
    {0x020110, "Panasonic Lumix G Vario 14-45mm F3.5-5.6 Asph. Mega OIS"},
    {0x020210, "Panasonic Lumix G Vario 45-200mm F4.0-5.6 Mega OIS"},
    {0x020310, "Panasonic Lumix G Vario HD 14-140mm F4.0-5.8 Asph. Mega OIS"},
    {0x020410, "Panasonic Lumix G Vario 7-14mm F4.0 Asph."},
    {0x020510, "Panasonic Lumix G 20mm F1.7 Asph."},
    {0x020610, "Panasonic Leica DG Macro-Elmarit 45mm F2.8 Asph. Mega OIS"},
    {0x020710, "Panasonic Lumix G Vario 14-42mm F3.5-5.6 Asph. Mega OIS"},
    {0x020810, "Panasonic Lumix G Fisheye 8mm F3.5"},
    {0x020910, "Panasonic Lumix G Vario 100-300mm F4.0-5.6 Mega OIS"},
    {0x021010, "Panasonic Lumix G 14mm F2.5 Asph."},
    {0x021310, "Panasonic Lumix G X Vario PZ 45-175mm F4.0-5.6 Asph. Power OIS"},
    {0x021610, "Panasonic Lumix G Vario 45-150mm F4.0-5.6 Asph. Mega OIS"},
    {0x021710, "Panasonic Lumix G X Vario 35-100mm F2.8 Power OIS"},
    {0x021810, "Panasonic Lumix G Vario 14-42mm F3.5-5.6 II Asph. Mega OIS"},
    {0x021910, "Panasonic Lumix G Vario 14-140mm F3.5-5.6 Asph. Power OIS"},
    {0x022010, "Panasonic Lumix G Vario 12-32mm F3.5-5.6 Asph. Mega OIS"},
    {0x022210, "Panasonic Leica DG Summilux 15mm F1.7 Asph."},
};
// clang-format on
static_assert(std::size(kRows) == kMicroFourThirdsLensNames);
// The hexadecimal keys show their parts directly: two digits each for maker, model and sub-model.
// Maker 0, model 0x01 and sub-model 0x10 give 0x000110, the 14-42mm lens, while sub-model 0x00
// gives 0x000100, the 50mm macro, so the last byte cannot be dropped. Ascending order thus means
// by maker, then model, then sub-model, and the binary search in LensNameOf depends on it. Put a
// new row where its whole key belongs: 0x002300 goes between 0x002210 and 0x002310, not beside the
// other keys that end in 00.
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

// LensNames returns this view for the MicroFourThirds system, and LensNameOf then searches it with
// a key from MicroFourThirdsLensKey. The model bytes in the table go from 0x09 straight to 0x10
// and use no digits A to F, so they must be passed as raw bytes: decimal 10 would build 0x000A10,
// land on the row 0x001010, fail the equality test and give an empty name. A key above the last
// row, 0x022210, makes the search end past the rows, which LensNameOf tests before it reads a row.
// The span refers to static data and needs no release.
std::span<const TLensName> MicroFourThirdsLensNames() { return kRows; }

}  // namespace ivel

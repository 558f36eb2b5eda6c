// Nikon F lenses by eight bytes of their lens data (see NikonFLensKey and NikonFLensNameOf).
#include <iterator>

#include "reader/makers/lens_names.h"
#include "reader/exif/tag_table_row.h"

namespace ivel {

namespace {

// clang-format off
constexpr TLensName kRows[] = {
    {0x63482B4424246802, "AF-S Nikkor 17-35mm f/2.8D IF-ED"},
    {0x7658505014147A02, "AF Nikkor 50mm f/1.8D"},
    {0x77485C8024247B0E, "AF-S VR Zoom-Nikkor 70-200mm f/2.8G IF-ED"},
    {0x7A3C1F3730307E06, "AF-S DX Zoom-Nikkor 12-24mm f/4G IF-ED"},
    {0x7F402D5C2C348406, "AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"},
    {0x893C5380303C8B06, "AF-S DX Zoom-Nikkor 55-200mm f/4-5.6G ED"},
    {0x8B402D802C3C8D0E, "AF-S DX VR Zoom-Nikkor 18-200mm f/3.5-5.6G IF-ED"},
    {0x8B402D802C3CFD0E, "AF-S DX Nikkor 18-200mm f/3.5-5.6G ED VR II"},
    {0x8C402D532C3C8E06, "AF-S DX Zoom-Nikkor 18-55mm f/3.5-5.6G ED"},
    {0x8D445C8E343C8F0E, "AF-S VR Zoom-Nikkor 70-300mm f/4.5-5.6G IF-ED"},
    {0x9348375C24249506, "AF-S Zoom-Nikkor 24-70mm f/2.8G ED"},
    {0x9A402D532C3C9C0E, "AF-S DX VR Zoom-Nikkor 18-55mm f/3.5-5.6G"},
    {0x9E402D6A2C3CA00E, "AF-S DX VR Zoom-Nikkor 18-105mm f/3.5-5.6G ED"},
    {0x9F4844441414A106, "AF-S DX Nikkor 35mm f/1.8G"},
    {0xA0402D532C3CCA0E, "AF-P DX Nikkor 18-55mm f/3.5-5.6G VR"},
    {0xA0402D532C3CCA8E, "AF-P DX Nikkor 18-55mm f/3.5-5.6G"},
    {0xA05450500C0CA206, "AF-S Nikkor 50mm f/1.4G"},
    {0xA13C18372C34A306, "AF-S DX Nikkor 10-24mm f/3.5-4.5G ED"},
    {0xA4402D8E2C40BF0E, "AF-S DX Nikkor 18-300mm f/3.5-6.3G ED VR"},
    {0xA4485C802424CF0E, "AF-S Nikkor 70-200mm f/2.8E FL ED VR"},
    {0xA5403C8E2C3CA70E, "AF-S Nikkor 28-300mm f/3.5-5.6G ED VR"},
    {0xAA3C376E3030AC0E, "AF-S Nikkor 24-120mm f/4G ED VR"},
    {0xAC38538E343CAE0E, "AF-S DX Nikkor 55-300mm f/4.5-5.6G ED VR"},
    {0xAD3C2D8E2C3CAF0E, "AF-S DX Nikkor 18-300mm f/3.5-5.6G ED VR"},
    {0xB05450501414B206, "AF-S Nikkor 50mm f/1.8G"},
};
// clang-format on
static_assert(std::size(kRows) == kNikonFLensNames);
// A new row goes where its key falls as an unsigned number, not by lens name or focal length; a
// row out of order stops the build here. Keys from 0x893C5380303C8B06 on have their top bit set,
// so as signed numbers they would sort before 0x63482B4424246802. Near twins can part very late:
// the two AF-P 18-55mm rows share seven bytes and differ in the last, 0x0E before 0x8E, which
// alone tells the VR lens from the plain one.
static_assert(KeysAscend(std::span<const TLensName>(kRows), &TLensName::Id));

}  // namespace

// The span views kRows without copying it. The array has static storage, so the view stays valid
// for the whole run, and its length comes from the array itself.
std::span<const TLensName> NikonFLensNames() { return kRows; }

}  // namespace ivel

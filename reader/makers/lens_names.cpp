// The lookup of a lens by its number in the table of its system.
#include "reader/makers/lens_names.h"

#include <algorithm>

namespace ivel {

std::span<const TLensName> LensNames(TLensSystem system) {
    switch (system) {
        case TLensSystem::Canon: return CanonLensNames();
        case TLensSystem::CanonRF: return CanonRFLensNames();
        case TLensSystem::NikonF: return NikonFLensNames();
        case TLensSystem::NikonZ: return NikonZLensNames();
        case TLensSystem::SonyA: return SonyALensNames();
        case TLensSystem::SonyE: return SonyELensNames();
        case TLensSystem::FujifilmX: return {};
        case TLensSystem::MicroFourThirds: return MicroFourThirdsLensNames();
        case TLensSystem::PentaxK: return PentaxKLensNames();
    }
    return {};
}

std::string_view LensNameOf(TLensSystem system, uint64_t id) {
    const std::span<const TLensName> rows = LensNames(system);
    const auto row = std::ranges::lower_bound(rows, id, {}, &TLensName::Id);
    return row != rows.end() && row->Id == id ? row->Name : std::string_view();
}

}  // namespace ivel

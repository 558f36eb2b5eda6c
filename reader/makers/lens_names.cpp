// The lookup of a lens by its number in the table of its system.
#include "reader/makers/lens_names.h"

#include <algorithm>

namespace ivel {

// Finds a lens name by picking the table of its system and searching it by number. Nikon F keys
// get a second, looser search when the exact one fails. An unknown lens, or a system without a
// table, gives an empty result rather than an error.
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
        case TLensSystem::SamsungNX: return SamsungNXLensNames();
    }
    return {};
}

std::string_view LensNameOf(TLensSystem system, uint64_t id) {
    const std::span<const TLensName> rows = LensNames(system);
    // Binary search works only on ascending rows. It stops at the first Id not below the wanted
    // one, so the next line must still check for equality.
    const auto row = std::ranges::lower_bound(rows, id, {}, &TLensName::Id);
    return row != rows.end() && row->Id == id ? row->Name : std::string_view();
}

std::string_view NikonFLensNameOf(uint64_t key) {
    if (const std::string_view name = LensNameOf(TLensSystem::NikonF, key); !name.empty()) return name;
    // With the first key byte highest, the f-stops byte, which is the second, fills bits 48 to 55;
    // the mask clears just those.
    constexpr uint64_t kWithoutFStops = ~(uint64_t{0xFF} << 48);
    std::string_view found;
    for (const TLensName& row : NikonFLensNames()) {
        if ((row.Id & kWithoutFStops) != (key & kWithoutFStops)) continue;
        // A second match makes the lens ambiguous, so no name is better than a guess.
        if (!found.empty()) return {};
        found = row.Name;
    }
    return found;
}

}  // namespace ivel

#pragma once
// The image resource blocks of a Photoshop APP13 section: after "Photoshop 3.0" and a zero
// byte, blocks of a signature ("8BIM"), a 16-bit id, a name (a length byte and that many
// characters, padded to an even size) and a 32-bit size, then the data, padded to an even size.
// Numbers are big-endian.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ivel {

struct TPhotoshopResource {
    uint16_t Id = 0;
    std::string_view Data;  // fewer bytes than declared when the section ends first (Cut)
    bool Cut = false;
};

// The resource blocks of an APP13 section's data as the section scan keeps it (beginning with
// the two length bytes), in order; none when the data does not begin with the signature. The
// walk ends at the first bytes that are no resource block, and after a cut one.
std::vector<TPhotoshopResource> PhotoshopResources(std::string_view sectionData);

inline constexpr uint16_t kXmpResourceId = 0x0424;

// The XMP packet an APP13 section holds in its resource 1060; empty when it holds none.
std::string_view XmpPacketOfApp13(std::string_view sectionData);

}  // namespace ivel

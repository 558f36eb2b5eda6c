// The walk over the resource blocks of a Photoshop APP13 section.
#include "reader/xmp/photoshop_resources.h"

#include <algorithm>
#include <array>

#include "reader/bytes/byte_fields.h"

namespace ivel {

namespace {

constexpr std::string_view kPhotoshopSignature{"Photoshop 3.0\0", 14};
constexpr size_t kLengthBytes = 2;
// "8BIM" from Photoshop; the others from older programs that wrote the same blocks.
constexpr std::array<std::string_view, 5> kBlockSignatures = {"8BIM", "PHUT", "AgHg", "DCSR", "MeSa"};
constexpr size_t kSignatureSize = 4;

bool IsBlockSignature(std::string_view bytes) {
    return std::ranges::find(kBlockSignatures, bytes) != kBlockSignatures.end();
}

}  // namespace

std::vector<TPhotoshopResource> PhotoshopResources(std::string_view sectionData) {
    std::vector<TPhotoshopResource> resources;
    if (sectionData.size() < kLengthBytes || !sectionData.substr(kLengthBytes).starts_with(kPhotoshopSignature))
        return resources;
    const size_t size = sectionData.size();
    size_t pos = kLengthBytes + kPhotoshopSignature.size();
    // Signature, id and the name's length byte; every step moves on by at least the 12 bytes
    // of a block with no name and no data.
    while (size - pos >= kSignatureSize + 3 && IsBlockSignature(sectionData.substr(pos, kSignatureSize))) {
        TPhotoshopResource resource;
        resource.Id = Field16(sectionData, pos + kSignatureSize, true);
        const size_t nameLength = static_cast<unsigned char>(sectionData[pos + kSignatureSize + 2]);
        const size_t sizeField = pos + kSignatureSize + 2 + ((nameLength + 2) & ~size_t{1});
        if (sizeField > size || size - sizeField < 4) break;
        const size_t declared = Field32(sectionData, sizeField, true);
        const size_t dataStart = sizeField + 4;
        resource.Cut = declared > size - dataStart;
        resource.Data = sectionData.substr(dataStart, declared);
        resources.push_back(resource);
        if (resource.Cut) break;
        pos = dataStart + declared + (declared & 1);
        if (pos >= size) break;
    }
    return resources;
}

std::string_view XmpPacketOfApp13(std::string_view sectionData) {
    for (const TPhotoshopResource& resource : PhotoshopResources(sectionData)) {
        if (resource.Id == kXmpResourceId) return resource.Data;
    }
    return {};
}

}  // namespace ivel

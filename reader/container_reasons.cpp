// Reasons kept by the container readers.
#include "reader/container_reasons.h"

namespace ivel {

// Words warnings as place, colon and problem and hands them to the metadata, whose add methods do
// the bounding.
std::string AtOffset(const std::string& what, uint64_t offset) { return what + " at offset " + std::to_string(offset); }

std::string TypeText(std::string_view type) {
    std::string text(type);
    // Bytes from 0x80 up fail one comparison or the other, whether char is signed or not.
    for (char& c : text)
        if (c < ' ' || c > '~') c = '?';
    return text;
}

void KeepReason(TContainerMetadata& metadata, const std::string& place, const std::string& problem) {
    metadata.AddWarning(place + ": " + problem);
}

void KeepStructureFault(TContainerMetadata& metadata, const std::string& place, const std::string& problem) {
    metadata.AddStructureFault(place + ": " + problem);
}

}  // namespace ivel

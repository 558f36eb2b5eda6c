// Reasons kept by the container readers.
#include "reader/containers/container_reasons.h"

namespace ivel {

void KeepReason(TContainerMetadata& metadata, const std::string& place, const std::string& problem) {
    metadata.AddWarning(place + ": " + problem);
}

void KeepStructureFault(TContainerMetadata& metadata, const std::string& place, const std::string& problem) {
    metadata.AddStructureFault(place + ": " + problem);
}

}  // namespace ivel

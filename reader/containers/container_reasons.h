#pragma once
// Reasons a container reader gave up a part of a file, worded alike by every reader and kept
// with a bound, so a hostile file cannot fill memory with them.
#include <cstdint>
#include <string>
#include <string_view>

#include "reader/diagnostics.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// Keeps "<place>: <problem>" in metadata.Warnings, within its bound.
void KeepReason(TContainerMetadata& metadata, const std::string& place, const std::string& problem);
// The same for a structure that lies (TContainerMetadata::StructureFault).
void KeepStructureFault(TContainerMetadata& metadata, const std::string& place, const std::string& problem);

}  // namespace ivel

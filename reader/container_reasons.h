#pragma once
// Reasons a container reader gave up a part of a file, worded alike by every reader and kept
// with a bound, so a hostile file cannot fill memory with them.
#include <cstdint>
#include <string>
#include <string_view>

#include "reader/container_metadata.h"

namespace ivel {

// "<what> at offset <offset>", the way the container readers name a place in the file.
std::string AtOffset(const std::string& what, uint64_t offset);

// A four-character box or chunk type as text, bytes outside printable ASCII shown as "?".
std::string TypeText(std::string_view type);

// Keeps "<place>: <problem>" in metadata.Warnings, within its bound.
void KeepReason(TContainerMetadata& metadata, const std::string& place, const std::string& problem);
// The same for a structure that lies (TContainerMetadata::StructureFault).
void KeepStructureFault(TContainerMetadata& metadata, const std::string& place, const std::string& problem);

}  // namespace ivel

#pragma once
// Lookups the tests make and the reader itself has no use for: a stored entry by name and a
// tag table's row by tag, each as a copy.
#include <cstdint>
#include <string>

#include "reader/exif/image_info.h"
#include "reader/exif/tag_entry.h"
#include "reader/exif/tiff_types.h"

namespace ivel::fixtures {

// A copy of the first entry of the main store with that name (ignoring case, as the lookups
// by name match); an entry with every member zero or empty when there is none.
TTagEntry TagByName(const TImageInfo& info, const std::string& name);

// The row the directory walk names a tag of that directory kind by, as an entry; the
// "Unknown" row (tag 0) when the kind's table does not know the tag.
TTagEntry FindTagRow(uint16_t tagNo, TDirectoryKind kind);

}  // namespace ivel::fixtures

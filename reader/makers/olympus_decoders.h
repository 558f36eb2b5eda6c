#pragma once
// Olympus and OM System maker-note values as text (TagDecoder signature), thin over the pure
// function beside each.
#include <cstdint>
#include <string>

#include "reader/exif/tag_entry.h"

namespace ivel {

// The equipment directory's apertures: a 16-bit value v stands for the f-number sqrt(2)^(v/256)
// (1024 is F4.0).
std::string OlympusApertureText(int32_t value);
std::string DecodeOlympusAperture(const TTagValue& value, TAddedEntries& added);

// The equipment directory's lens type (0x0201): the lens's name, also kept as a "Lens ID" line,
// when the table knows it; else its bytes as they are.
std::string DecodeOlympusLensType(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel

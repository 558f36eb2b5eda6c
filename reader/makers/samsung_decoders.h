#pragma once
// Samsung maker-note values as text (TagDecoder signature).
#include <string>

#include "reader/exif/tag_entry.h"

namespace ivel {

// 0xA003, the lens type of an NX body: the NX lens's name, or its number, also kept as a
// "Lens ID" line; as it stands for 0 (no lens that tells its type), for a value that is no
// number and for other bodies.
std::string DecodeSamsungLensType(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel

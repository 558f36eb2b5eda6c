#pragma once
// Ricoh maker-note values as text (TagDecoder signature), thin over maker_value_text.h.
#include <string>

#include "reader/exif/tag_entry.h"

namespace ivel {

// The text note's version, hundredths written as four digits: "0207" gives "2.07".
std::string DecodeRicohTextVersion(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel

#pragma once
// Pentax (and Pentax-made Ricoh) maker-note values as text. Each decoder (TagDecoder
// signature) only hands its rendered value to a pure function of maker_value_text.h.
#include <string>

#include "reader/exif/tag_entry.h"

namespace ivel {

// 0x0013 (tenths) and 0x001D (hundredths of a millimetre).
std::string DecodePentaxFNumber(const TTagValue& value, TAddedEntries& added);
std::string DecodePentaxFocalLength(const TTagValue& value, TAddedEntries& added);

// 0x003F, the lens type: the lens's name, also kept as a "Lens ID" line, when the table knows
// it; else the bytes as they are.
std::string DecodePentaxLensType(const TTagValue& value, TAddedEntries& added);

// 0x005D, the shutter count: deciphered with the date (0x0006) and time (0x0007) kept before
// it; "enciphered" when either is missing.
std::string DecodePentaxShutterCount(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel

#pragma once
// Decoders named by maker-table rows: each turns the rendered value of one maker entry into
// the text shown for it. The Canon ones also add every translated setting as a named entry of
// its own, which the walk keeps after the entry decoded.
#include <string>

#include "reader/exif/tag_entry.h"

namespace ivel {

// Nikon 0x008D: the colour-mode code ("MODE1" ...) as a description.
std::string DecodeColorMode(const TTagValue& value, TAddedEntries& added);
// Nikon 0x0084: four fractions (focal range, aperture range) as "18.0-70.0(mm)  F3.5-F4.5".
std::string DecodeLensInformation(const TTagValue& value, TAddedEntries& added);
// Canon 0x0001 (camera settings), 0x0004 (shot information), 0x000F (custom functions):
// setting lines, each a CR LF, the label, " = " and the value.
std::string DecodeExposureInfo1(const TTagValue& value, TAddedEntries& added);
std::string DecodeExposureInfo2(const TTagValue& value, TAddedEntries& added);
std::string DecodeCustomFunctions(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel

#pragma once
// Decoders that several makers' tables name (TagDecoder signature); each hands the value's
// bytes or its one integer to a pure function of maker_value_text.h, and shows a value of
// another kind as its text without the decoder.
#include <string>

#include "reader/exif/tag_entry.h"

namespace ivel {

// Version bytes joined by dots ("0.1.0.21").
std::string DecodeVersionBytes(const TTagValue& value, TAddedEntries& added);
// A text field without the zero bytes and blanks that pad it.
std::string DecodeFieldText(const TTagValue& value, TAddedEntries& added);
// Hundredths of a second as "0:00:33.03".
std::string DecodeHundredthsAsClock(const TTagValue& value, TAddedEntries& added);
// Date bytes (a 16-bit year, most significant byte first, a month, a day) as "2007:03:17";
// time bytes (hour, minute, second and, where there is one, hundredths) as "14:05:09.62".
std::string DecodeDateBytes(const TTagValue& value, TAddedEntries& added);
std::string DecodeTimeBytes(const TTagValue& value, TAddedEntries& added);
// An exposure time in hundred-thousandths of a second, as "1/250".
std::string DecodeExposureHundredThousandths(const TTagValue& value, TAddedEntries& added);
// An integer in hundredths: "230" gives "2.30"; as an f-number, "390" gives "F3.9".
std::string DecodeHundredths(const TTagValue& value, TAddedEntries& added);
std::string DecodeFNumberHundredths(const TTagValue& value, TAddedEntries& added);

}  // namespace ivel

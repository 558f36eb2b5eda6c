#pragma once
// Decoders that several makers' tables name (TagDecoder signature); each only hands its
// rendered value to a pure function of maker_value_text.h.
#include <string>

#include "reader/tag_entry.h"

namespace ivel {

// Version bytes joined by dots ("0.1.0.21").
std::string DecodeVersionBytes(const std::string& text, TImageInfo& reader);
// A text field without the zero bytes and blanks that pad it.
std::string DecodeFieldText(const std::string& text, TImageInfo& reader);
// Hundredths of a second as "0:00:33.03".
std::string DecodeHundredthsAsClock(const std::string& text, TImageInfo& reader);
// Date bytes (a 16-bit year, most significant byte first, a month, a day) as "2007:03:17";
// time bytes (hour, minute, second and, where there is one, hundredths) as "14:05:09.62".
std::string DecodeDateBytes(const std::string& text, TImageInfo& reader);
std::string DecodeTimeBytes(const std::string& text, TImageInfo& reader);
// An exposure time in hundred-thousandths of a second, as "1/250".
std::string DecodeExposureHundredThousandths(const std::string& text, TImageInfo& reader);
// An integer in hundredths: "230" gives "2.30"; as an f-number, "390" gives "F3.9".
std::string DecodeHundredths(const std::string& text, TImageInfo& reader);
std::string DecodeFNumberHundredths(const std::string& text, TImageInfo& reader);

}  // namespace ivel

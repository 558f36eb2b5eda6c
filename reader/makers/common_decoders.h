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

}  // namespace ivel

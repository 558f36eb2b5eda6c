#pragma once
// Pentax (and Pentax-made Ricoh) maker-note values as text. Each decoder (TagDecoder
// signature) only hands its rendered value to a pure function of maker_value_text.h.
#include <string>

#include "reader/tag_entry.h"

namespace ivel {

// 0x0006 and 0x0007: the date and time bytes as "2007:03:17" and "14:05:09".
std::string DecodePentaxDate(const std::string& text, TImageInfo& reader);
std::string DecodePentaxTime(const std::string& text, TImageInfo& reader);
// 0x0012: the exposure time in hundred-thousandths of a second, as seconds.
std::string DecodePentaxExposureTime(const std::string& text, TImageInfo& reader);
// 0x0013 (tenths) and 0x001D (hundredths of a millimetre).
std::string DecodePentaxFNumber(const std::string& text, TImageInfo& reader);
std::string DecodePentaxFocalLength(const std::string& text, TImageInfo& reader);

}  // namespace ivel

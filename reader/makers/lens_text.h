#pragma once
// The texts the maker decoders show for a lens, a serial number and a count: pure functions of
// numbers and bytes, so that each can be checked on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/makers/lens_names.h"

namespace ivel {

// The lens of that number named from the system's table, else the number itself.
std::string LensIdText(TLensSystem system, uint64_t id);

// Canon's lens type of the camera settings: named, or its number; empty for 65535 (no lens
// information) and for none.
std::string CanonLensIdText(std::optional<uint32_t> id);
// The focal range of Canon's camera settings (its shortest and longest focal length in focal
// units, and the units per millimetre) as "7.4-22.2mm"; empty when a number is missing or the
// range is zero.
std::string CanonLensRangeText(std::optional<uint32_t> shortFocal, std::optional<uint32_t> longFocal,
                               std::optional<uint32_t> units);
// The RF lens type of the file information: named, or its number; empty for 0 (no RF lens) and
// for none.
std::string CanonRFLensText(std::optional<uint32_t> id);
// A focus distance of the file information, in centimetres, as "2.94 m"; empty for 0 and
// 65535 (none, or infinity) and for no number.
std::string CanonFocusDistanceText(std::optional<uint32_t> centimetres);
// Canon's body serial number (0x000C) with the leading zeros of the ten digits the body shows.
std::string CanonSerialText(uint32_t serial);
// Bytes as lower-case hexadecimal digits, two a byte.
std::string HexDigits(std::string_view bytes);
// Canon's time information (0x0035: its size, the time zone in minutes, the city, the daylight
// saving minutes): the time zone, its second number, as "+02:00"; empty for none.
std::string CanonTimeZoneText(std::optional<uint32_t> minutes);
// Whether daylight saving was on, from its fourth number: "On", "Off", or empty.
std::string CanonDaylightSavingText(std::optional<uint32_t> minutes);
// Canon's battery type (0x0038): the text after the block's four-byte size, up to its zero.
std::string CanonBatteryText(std::string_view bytes);
// The lens serial number Canon keeps in the first five bytes of its lens information, as ten
// hexadecimal digits; empty when there are fewer bytes or all five are zero.
std::string CanonLensSerialText(std::string_view bytes);

// The Micro Four Thirds lens of an Olympus or OM System lens type (0x0201 of the equipment
// directory: the maker byte, a byte left unused, the model and the sub-model, then two more):
// its name, or empty when there are fewer than four bytes or the table does not know it.
std::string_view OlympusLensName(std::string_view bytes);
// The K-mount lens of a Pentax lens type (0x003F: the series and the number; newer bodies write
// more bytes after them): its name, or empty when there are fewer than two bytes or the table
// does not know it.
std::string_view PentaxLensName(std::string_view bytes);

}  // namespace ivel

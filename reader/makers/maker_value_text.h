#pragma once
// Small text routines the maker decoders share: pure functions of a value's numbers or bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"

namespace ivel {

// The bytes a maker note shows of a value between quotes: an UNDEFINED value's whole, a text
// value's up to its first zero byte; none for a value of numbers.
std::optional<std::string_view> BlockBytes(const TTagValue& value);
// The raw bytes of the maker entry of that tag the walk kept last before this value; none when
// there is none. A note's entries are kept in the order they come, and the makers whose values
// are read with others (Nikon, Pentax) write their tags in ascending order, so a decoder finds
// those of lower tags already kept.
std::optional<std::string_view> EarlierMakerBytes(const TTagValue& value, uint16_t tag);

// The text a camera wrote into a fixed-size field: its printable characters, without the zero
// bytes and blanks that pad it at either end ("\0\0S0106\0" gives "S0106").
std::string FieldText(std::string_view bytes);
// Bytes as numbers joined by dots, as firmware versions are written ("\0\1\0\x15": "0.1.0.21").
std::string DottedBytes(std::string_view bytes);
// At least `width` digits, zeros in front.
std::string Padded(int64_t value, size_t width);
// An integer divided by `divisor`, with `decimals` decimals: 35 by 10 with 1 gives "3.5" (a
// divisor of 0 leaves the integer as it is).
std::string ScaledText(int64_t value, int64_t divisor, int decimals);
// An exposure time in seconds as people read it: "1/250" below a quarter of a second,
// else "0.5", "2" (seconds).
std::string ExposureSecondsText(double seconds);
// A date held as a 16-bit year (most significant byte first), a month and a day:
// "2007:03:17"; a time as hour, minute and second bytes, and hundredths where there is a
// fourth: "14:05:09", "21:00:09.62".
std::string DateBytesText(std::string_view bytes);
std::string TimeBytesText(std::string_view bytes);
// Pentax's shutter count (0x005D), which the camera writes enciphered with the picture's date
// and time: the four count bytes, the date bytes (0x0006) and the time bytes (0x0007), each
// read most significant byte first, the count XOR the date XOR the time's complement (the time
// in the upper three bytes). Nothing when a value is short.
std::optional<uint32_t> PentaxShutterCount(std::string_view count, std::string_view date, std::string_view time);
// A duration in hundredths of a second as "h:mm:ss.hh".
std::string HundredthsAsClock(int64_t hundredths);

}  // namespace ivel

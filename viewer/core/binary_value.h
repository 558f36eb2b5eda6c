#pragma once
// A value that is binary data written out in base64 (an XMP packet's thumbnail, a portrait
// shot's picture and depth map) is shown as what it holds, not as a line of a megabyte:
// "(JPEG image, 936,412 bytes)". The window's grid and ivel-dump's text show this; ivel-dump's
// JSON keeps the value, whole.
#include <string>
#include <string_view>

namespace ivel {

// Base64 texts shorter than this are shown as they are: a checksum or a short key is text
// the reader may want to see.
inline constexpr size_t kMinShownBinaryChars = 1024;

// "(<what>, <decoded size with thousands separators> bytes)" when value, blanks and line
// breaks aside, is at least kMinShownBinaryChars of base64 (A-Z, a-z, 0-9, + and /, with at
// most two "=" at its end); <what> says what its first bytes are ("JPEG image", "PNG image",
// "TIFF image", "GIF image", "WebP image", "HEIF image", else "binary data"). Empty otherwise.
std::string BinaryValueText(std::string_view value);

}  // namespace ivel

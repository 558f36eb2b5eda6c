#pragma once
// The EXIF data of a HEIF `Exif` item and of a JPEG XL `Exif` box: a 4-byte big-endian offset,
// then data whose TIFF header lies that many bytes further. Writers get it wrong in known ways
// (no offset at all, an offset that misses, "Exif\0\0" left before the header), and each is
// read all the same.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ivel {

// Where the TIFF header of an Exif payload starts; none when it holds none. note tells how the
// payload strays from its form, or why nothing was found, for a reason naming the item or box;
// it is empty for a payload as it should be.
std::optional<size_t> TiffHeaderInExifPayload(std::string_view payload, std::string& note);

}  // namespace ivel

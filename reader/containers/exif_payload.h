#pragma once
// The EXIF data of a HEIF `Exif` item and of a JPEG XL `Exif` box: a 4-byte big-endian offset,
// then data whose TIFF header lies that many bytes further. Writers get it wrong in known ways
// (no offset at all, an offset that misses, "Exif\0\0" left before the header), and each is
// read all the same.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "reader/containers/container_metadata.h"

namespace ivel {

// Where the TIFF header of an Exif payload starts; none when it holds none. note tells how the
// payload strays from its form, or why nothing was found, for a reason naming the item or box;
// it is empty for a payload as it should be.
std::optional<size_t> TiffHeaderInExifPayload(std::string_view payload, std::string& note);

// The step every container with Exif payloads takes: the payload's TIFF stream added to result,
// with a reason naming `what` when the payload strays from its form or holds none. fileOffsetOf
// tells where a byte of the payload lies in the file.
void AddExifPayloadStream(std::string_view payload, const std::string& what,
                          const std::function<uint64_t(size_t)>& fileOffsetOf, TContainerMetadata& result);

}  // namespace ivel

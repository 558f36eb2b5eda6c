#pragma once
// The XMP packet a TIFF directory holds as the value of its tag 0x02BC, read from the file at the
// value's own offset: a packet lies wherever its writer put it, often far past the directories.
#include <cstdint>
#include <optional>
#include <string>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"
#include "reader/containers/tiff/tiff_file_directory.h"

namespace ivel {

inline constexpr uint16_t kXmpTag = 0x02BC;
// A larger value is not read: the XMP parser reads no more of a packet than this.
inline constexpr uint64_t kMaxXmpTagBytes = kMaxMetadataBytes;

// The bytes of an XMP tag's value; nothing, with problem set, when it holds more than
// kMaxXmpTagBytes or runs past the end of the file.
std::optional<std::string> XmpTagPacket(TByteSource& source, const TTiffFrame& frame, const TFileEntry& entry,
                                        std::string& problem);

}  // namespace ivel

#pragma once
// The eight bytes that open a TIFF structure: the byte-order mark, the magic number (TIFF's own
// or a raw maker's: Olympus "IIRO"/"MMOR"/"IIRS", Panasonic "IIU\0") and the offset of the first
// directory. TiffHeaderAt (reader/containers/container_metadata.h) is answered from here too.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/containers/container_metadata.h"
#include "reader/file_kind.h"

namespace ivel {

struct TTiffHeader {
    bool BigEndian = false;
    uint32_t FirstDirectory = 0;       // counted from the header's first byte
    TFileKind Kind = TFileKind::Tiff;  // Tiff, Orf or Rw2, by the magic number
};

inline constexpr size_t kTiffHeaderBytes = 8;

// What stands before the TIFF header in a JPEG's EXIF segment and in some containers' EXIF.
inline constexpr std::string_view kExifPrefix{"Exif\0\0", 6};

// The header at the start of bytes; nothing when they do not begin with one.
std::optional<TTiffHeader> ParseTiffHeader(std::string_view bytes);

// The kind of file a TIFF header at the start of head makes: Tiff, Cr2 ("CR" at byte 8), Orf or
// Rw2; Unknown when head does not begin with a TIFF header.
TFileKind TiffKindOf(std::string_view head);

// A whole TIFF stream of the bytes from their TIFF header on (after an "Exif\0\0" prefix when
// they hold one); nothing when they hold no header. fileOffset is where bytes[0] stood in the file.
std::optional<TTiffStream> TiffStreamOf(const std::string& bytes, uint64_t fileOffset);

}  // namespace ivel

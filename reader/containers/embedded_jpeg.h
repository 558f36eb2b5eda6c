#pragma once
// A JPEG picture embedded in another file (a raw file's preview, RAF's picture, RW2's
// JpgFromRaw): whether it is one, its size from its frame header, and on request the EXIF and
// XMP of its APP1 segments. Only segment headers are read, never the compressed picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

struct TEmbeddedJpeg {
    bool StartsAsJpeg = false;  // its bytes begin FF D8 FF
    // A lossless frame (SOF3, 7, 11, 15) holds raw sensor data coded as JPEG, not a picture to show.
    bool Lossless = false;
    int32_t Width = 0;  // 0 when no frame header was found
    int32_t Height = 0;
    std::optional<TTiffStream> Exif;      // the first APP1 "Exif\0\0" segment, header on
    std::vector<std::string> XmpPackets;  // APP1 segments of the XMP namespace
};

enum class TJpegScan { SizeOnly, WithMetadata };

// The embedded picture record of a JPEG found at offset, length bytes long.
TEmbeddedPicture PictureOf(const TEmbeddedJpeg& jpeg, uint64_t offset, uint64_t length, TEmbeddedPicture::TUse use);

// Scans the segments of the JPEG at offset, length bytes long (clipped to the file), up to its
// frame header or its first scan.
TEmbeddedJpeg ScanEmbeddedJpeg(TByteSource& source, uint64_t offset, uint64_t length, TJpegScan scan);

}  // namespace ivel

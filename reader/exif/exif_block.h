#pragma once
// The EXIF block as the walks read it: the bytes of an APP1 segment, two length bytes and
// "Exif", 0, 0 before the TIFF header, which thus stands at position 9. Offsets read from the
// TIFF structure count from that header: an offset o lies at position o + 9. Where the first
// directory starts and what a thumbnail link points at are found from here alone. A TIFF file's
// block stands elsewhere (kTiffFileHeaderPosition); the positions of both are set here.
#include <cstdint>

#include "reader/bytes/block_reader.h"

namespace ivel {

inline constexpr int64_t kExifTiffHeaderPosition = 9;
// A TIFF file's block holds its bytes from file offset 8 on, the first of them at position 1:
// the header, at offset 0, stands at position -7, and an offset o lies at position o - 7.
inline constexpr int64_t kTiffFileHeaderPosition = -7;
// The first directory's offset ends the TIFF header.
inline constexpr int64_t kExifFirstDirectoryOffsetPosition = kExifTiffHeaderPosition + 4;
// The size figure a segment's walks are given: its declared size less this.
inline constexpr int64_t kExifSizeFigureShortfall = 6;

// The position of a directory whose TIFF offset is given.
constexpr int64_t ExifPositionOf(int64_t tiffOffset) { return tiffOffset + kExifTiffHeaderPosition; }

// Where the first directory starts: at the offset the header gives, an offset of 0 taken as 8.
// Throws as Get32 does when the block is too short to hold the header.
inline int64_t FirstDirectoryPosition(const TBlockReader& block) {
    constexpr int32_t kDefaultFirstDirectory = 8;
    int32_t offset = block.Get32(kExifFirstDirectoryOffsetPosition);
    if (offset == 0) offset = kDefaultFirstDirectory;
    return ExifPositionOf(offset);
}

}  // namespace ivel

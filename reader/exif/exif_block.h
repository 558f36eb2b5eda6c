#pragma once
// The EXIF block as the walks read it: the bytes of an APP1 segment, two length bytes and
// "Exif", 0, 0 before the TIFF header, which thus stands at position 9. Offsets read from the
// TIFF structure count from that header: the walks read the block at those offsets, and a
// position is shown only from them (ShownPosition). A TIFF file's block has its header elsewhere
// (kTiffFileHeaderPosition); where the header stands in each is set here.
#include <cstdint>

#include "reader/bytes/block_reader.h"
#include "reader/exif/shown_position.h"
#include "reader/reader_error.h"

namespace ivel {

inline constexpr int64_t kExifTiffHeaderPosition = 9;
// A TIFF file's block holds its bytes from file offset 8 on, the first of them at position 1:
// the header, at offset 0, stands at position -7.
inline constexpr int64_t kTiffFileHeaderPosition = -7;
// The first directory's offset ends the TIFF header.
inline constexpr int64_t kFirstDirectoryLinkOffset = 4;
inline constexpr int64_t kExifFirstDirectoryOffsetPosition =
    ShownPosition(kFirstDirectoryLinkOffset, kExifTiffHeaderPosition);
// The size figure a segment's walks are given: its declared size less this.
inline constexpr int64_t kExifSizeFigureShortfall = 6;

// An EXIF block read at offsets from its TIFF header.
inline TBlockReader ExifOffsetReader(const TBlockReader& block) {
    return {block.Block, block.BigEndian, block.Origin - kExifTiffHeaderPosition};
}

// The first directory's offset from the TIFF header: the one the header gives, 0 taken as 8.
// Throws a ReaderError when the block is too short to hold the header.
inline int64_t FirstDirectoryOffset(const TBlockReader& block) {
    constexpr int32_t kDefaultFirstDirectory = 8;
    const std::optional<uint32_t> link = ExifOffsetReader(block).U32At(kFirstDirectoryLinkOffset);
    if (!link) throw ReaderError(TBlockReader::ReadOutsideText(4, kExifFirstDirectoryOffsetPosition));
    const auto offset = static_cast<int32_t>(*link);
    return offset == 0 ? kDefaultFirstDirectory : offset;
}

}  // namespace ivel

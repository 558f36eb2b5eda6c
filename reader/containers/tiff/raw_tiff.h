#pragma once
// What a TIFF-based file holds for the reader: TIFF itself and the raw files built on it (CR2,
// ORF, RW2, DNG, NEF, ARW, PEF, SRW). Its TIFF stream is the file's first bytes; its previews are
// the JPEG pictures its directories point at.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_metadata.h"

namespace ivel {

// How much of the file the TIFF stream holds: from the header to the furthest directory or
// value of the directories walked here (the chain from the first directory, SubIFDs, the EXIF,
// GPS and interoperability directories, the maker note's value), but at least the first
// kRawTiffStreamFloor bytes, since a maker note may point past its own value, and never more
// than kRawTiffStreamCap bytes, whatever a directory claims. Picture data and the XMP packets
// read are not counted: they are read at their own offsets, and a packet the stream does not hold
// whole goes with it (TTiffStream::ValuesApart) for the walk of its directory.
inline constexpr uint64_t kRawTiffStreamFloor = 8 + 256000;
inline constexpr uint64_t kRawTiffStreamCap = uint64_t{8} << 20;

// Reads the file's header (any TIFF magic number: Kind says which variant), walks its directories
// (at most 64, nested at most 4 deep, none twice) and returns:
// - TiffStreams: the file's own stream (Role Whole). For RW2, whose first directory holds
//   Panasonic's raw tags, the EXIF of the JPEG its tag 0x002E holds takes that place when there
//   is one.
// - Pictures: the JPEGs of JPEGInterchangeFormat/Length in the directory chain and SubIFDs, of a
//   single strip whose Compression is 6 or 7 (but not lossless raw data), of RW2's 0x002E and of
//   the makers' preview pointers (reader/makers/maker_previews.h); each only when its bytes lie in the
//   file and begin FF D8 FF. The one in the second directory of the chain is a Thumbnail, every
//   other a Preview.
// - XmpPackets: the values of XMP tags (0x02BC) in the chain and SubIFDs.
TContainerMetadata ReadRawTiff(TByteSource& source);

// The XMP tag (0x02BC) of the file's first directory, as the walk found it: where its value
// lies, and either the packet's place among the walk's XmpPackets or why it was not read.
struct TFirstDirectoryXmp {
    uint64_t Offset = 0;
    std::optional<size_t> PacketIndex;
    std::string Problem;
};

// What the walk of a TIFF-based file found: the container's metadata, and the first directory's
// XMP tag, when it has one.
struct TRawTiffContents {
    TContainerMetadata Metadata;
    std::optional<TFirstDirectoryXmp> FirstDirectoryXmp;
};

// The walk of ReadRawTiff, with what a TIFF file's reader takes from it besides.
TRawTiffContents ReadRawTiffContents(TByteSource& source);

}  // namespace ivel

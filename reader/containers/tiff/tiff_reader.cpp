// TIFF-family files named as TIFF (".tif", ".tiff", ".nef"): one walk of the file finds the
// directories wherever the header and their pointers say, takes the bytes they reach, the
// previews they point at and the first directory's XMP; the EXIF walk then reads those bytes as
// the file's EXIF block.
#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "reader/bytes/byte_source.h"
#include "reader/containers/tiff/raw_tiff.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/exif/companion_values.h"
#include "reader/exif/exif_block.h"
#include "reader/exif/walk_reasons.h"
#include "reader/img_data.h"

namespace ivel {

namespace {

constexpr uint32_t kDefaultFirstDirectory = 8;

// The packet of the first directory's XMP tag, which the file's walk read wherever it lies.
void ReadFirstDirectoryXmp(TimgData& data, const TRawTiffContents& contents) {
    if (!contents.FirstDirectoryXmp) return;
    const TFirstDirectoryXmp& xmp = *contents.FirstDirectoryXmp;
    const std::string place = AtOffset("XMP packet", xmp.Offset);
    if (!xmp.PacketIndex) {
        data.AddWarning(place + ": " + xmp.Problem);
        return;
    }
    try {
        data.ReadXmpPacket(contents.Metadata.XmpPackets.at(*xmp.PacketIndex), place);
    } catch (const std::exception& error) {
        data.AddWarning(StopReason("XMP", error));
    }
}

}  // namespace

bool TimgData::ReadTiffFile(std::istream& in) {
    bool result = false;
    TRawTiffContents contents;
    try {
        TByteSource source(in);
        // The walk of the EXIF block tells of the faults of the directories it reads, so the
        // reasons of the file's walk are not kept beside them.
        contents = ReadRawTiffContents(source);
        TContainerMetadata& metadata = contents.Metadata;
        EmbeddedPictures = std::move(metadata.Pictures);
        if (metadata.TiffStreams.empty()) return false;
        TTiffStream& stream = metadata.TiffStreams.front();
        const std::optional<TTiffHeader> header = ParseTiffHeader(stream.Bytes);
        if (!header) return false;

        // The bytes after the header, held from offset 8 or from where the directories begin.
        ExifBytes.assign(stream.Bytes, std::min(stream.Bytes.size(), kTiffHeaderBytes));
        ExifFound = true;
        const uint64_t heldFrom = stream.HeldFrom == 0 ? kTiffHeaderBytes : stream.HeldFrom;

        ExifInfo = NewExifInfo();
        ExifInfo->IsTiffFile = true;
        ExifInfo->ValuesApart = std::move(stream.ValuesApart);
        Block = TDataBlock::Viewing(ExifBytes);  // not overwritten before the next load
        BigEndian = header->BigEndian;
        // A block held from a later offset than 8 starts at the position that offset has.
        BlockOrigin = static_cast<int64_t>(heldFrom) + kTiffFileHeaderPosition;
        ExifInfo->Block = Block;
        ExifInfo->BigEndian = BigEndian;
        ExifInfo->BlockOrigin = BlockOrigin;
        const TBlockReader exif = ExifInfo->ExifBlock();
        const uint32_t first = header->FirstDirectory == 0 ? kDefaultFirstDirectory : header->FirstDirectory;
        const int64_t end = static_cast<int64_t>(heldFrom + ExifBytes.size());
        // A walk that stops early has kept its reason; the load then fails.
        if (!ExifInfo->WalkDirectoryAt(TDirectoryWalk{exif, kTiffFileHeaderPosition, end}, int64_t{first},
                                       TDirectoryKind::Image)) {
            ExifInfo->DeriveFocalLength35();
            JoinCompanionValues(ExifInfo->Tags);
            result = true;
        }
    } catch (const std::exception& error) {
        KeepStopReason("TIFF data", error);
    }
    // Read after the EXIF block, so that it never changes what the block gave.
    ReadFirstDirectoryXmp(*this, contents);
    return result;
}

}  // namespace ivel

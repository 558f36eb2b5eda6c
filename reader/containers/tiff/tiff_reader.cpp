// TIFF-family files named as TIFF (".tif", ".tiff", ".nef"): one walk of the file finds the
// directories wherever the header and their pointers say, takes the bytes they reach and the
// previews they point at; the EXIF walk then reads those bytes as the file's EXIF block.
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
#include "reader/img_data.h"

namespace ivel {

namespace {

// The block starts at file offset 8, so a file offset o lies at block position o - 7; a block
// held from a later offset starts at the position that offset has.
constexpr int64_t kTiffBase = -7;
constexpr uint32_t kDefaultFirstDirectory = 8;

}  // namespace

bool TimgData::ReadTiffFile(std::istream& in) {
    bool result = false;
    try {
        TByteSource source(in);
        // The walk of the EXIF block tells of the faults of the directories it reads, so the
        // reasons of the file's walk are not kept beside them.
        TContainerMetadata metadata = ReadRawTiff(source);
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
        Block = TDataBlock::Viewing(ExifBytes);  // not overwritten before the next load
        BigEndian = header->BigEndian;
        BlockOrigin = static_cast<int64_t>(heldFrom) + kTiffBase;
        ExifInfo->Block = Block;
        ExifInfo->BigEndian = BigEndian;
        ExifInfo->BlockOrigin = BlockOrigin;
        const TBlockReader exif = ExifInfo->ExifBlock();
        const uint32_t first = header->FirstDirectory == 0 ? kDefaultFirstDirectory : header->FirstDirectory;
        const int64_t end = static_cast<int64_t>(heldFrom + ExifBytes.size());
        // A walk that stops early has kept its reason; the load then fails.
        if (!ExifInfo->ReadDirectory(TDirectoryWalk{exif, kTiffBase, end}, int64_t{first} + kTiffBase,
                                     TDirectoryKind::Image)) {
            ExifInfo->DeriveFocalLength35();
            JoinCompanionValues(ExifInfo->Tags);
            result = true;
        }
    } catch (const std::exception& error) {
        KeepStopReason("TIFF data", error);
    }
    ReadTiffXmp(in);
    return result;
}

}  // namespace ivel

// Every kind of file takes one path: its container's reader (the JPEG reader among them) finds
// the TIFF streams, XMP packets, pictures and a JPEG's segments; each stream then goes through
// the directory walk, the rest to the file-level reader.
//
// A JPEG's EXIF segment is kept whole from its two length bytes on, so that positions count from
// its first length byte: the TIFF header stands at position 9, offsets have the base 9. The
// stream a container gives as its EXIF block is kept from its TIFF header on and read as a block
// whose first byte stands at position 9, where an EXIF segment has its header: the first
// directory is where the header says, the thumbnail link, the maker-note placement and
// ThumbnailJpegBytes work as for a JPEG, and HasExifSection and HasMetadata answer as for one.
// Each stream apart from it is read the same way.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_reasons.h"
#include "reader/containers/jpeg_reader.h"
#include "reader/exif/companion_values.h"
#include "reader/exif/exif_block.h"
#include "reader/img_data.h"
#include "reader/makers/maker_tables.h"
#include "reader/makers/makernote.h"
#include "reader/containers/tiff/raw_tiff.h"
#include "reader/reader_choice.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/exif/walk_reasons.h"
#include "reader/reader_error.h"
#include "reader/xmp/xmp_jpeg.h"

namespace ivel {

namespace {

// The size figure of a stream's walks: what it is for an EXIF section holding the stream, whose
// size counts the two length bytes and "Exif", 0, 0 before the header.
int64_t SizeFigureOf(std::string_view tiff) {
    return static_cast<int64_t>(kExifTiffHeaderPosition - 1 + tiff.size()) - kExifSizeFigureShortfall;
}

const char* RoleName(TTiffStream::TRole role) {
    switch (role) {
        case TTiffStream::TRole::Whole: return "EXIF data";
        case TTiffStream::TRole::ExifDirectory: return "EXIF directory stream";
        case TTiffStream::TRole::CanonMakerNote: return "Canon maker-note stream";
        case TTiffStream::TRole::GpsDirectory: return "GPS directory stream";
    }
    return "TIFF stream";
}

}  // namespace

bool TimgData::ReadJpegFile(std::istream& in) {
    TByteSource source(in);
    TContainerMetadata metadata = ReadJpeg(source, segmentRoom_);
    const bool result = TakeContainerMetadata(metadata);
    segmentRoom_.GiveBack(metadata);
    return result;
}

bool TimgData::ReadContainerFile(std::istream& in) {
    const TContainerReader read = ContainerReaderOf(FileKind);
    if (read == nullptr) return false;
    TByteSource source(in);
    TContainerMetadata metadata = read(source);
    return TakeContainerMetadata(metadata);
}

bool TimgData::TakeContainerMetadata(TContainerMetadata& metadata) {
    Warnings.Take(metadata.Warnings);
    TJpegSegments& jpeg = metadata.Jpeg;
    TakeJpegPart(jpeg.UpToExif);
    const bool walked = WalkTiffStreams(metadata.TiffStreams);
    // A JPEG whose EXIF walk stopped early is read no further than its EXIF segment.
    if (walked) TakeJpegPart(jpeg.AfterExif);
    ReadCasioRecordSegment(jpeg, walked);
    const bool endedByError = jpeg.UpToExif.EndedByError || (walked && jpeg.AfterExif.EndedByError);

    ReadJpegXmpSegments(jpeg, walked);
    const std::string kind(FileKindName(FileKind));
    for (size_t i = 0; i < metadata.XmpPackets.size(); ++i)
        ReadXmpPacket(metadata.XmpPackets[i], "XMP packet " + std::to_string(i + 1) + " of the " + kind + " file");
    EmbeddedPictures = std::move(metadata.Pictures);
    PictureWidth = metadata.Width;
    PictureHeight = metadata.Height;
    PictureRotation = metadata.Rotation;
    PictureMirror = metadata.Mirror;
    StructureFault = std::move(metadata.StructureFault);
    return walked && !endedByError && (HasMetadata() || !metadata.XmpPackets.empty());
}

void TimgData::ReadJpegXmpSegments(TJpegSegments& jpeg, bool exifWalked) {
    if (exifWalked) {
        ReadJpegXmp(jpeg.Xmp);
        return;
    }
    TXmpJpegSegments upToExif;
    try {
        for (const TJpegSegment& segment : jpeg.XmpBeforeExif)
            upToExif.Offer(std::string_view(segment.Data).substr(2), static_cast<int64_t>(segment.FileOffset) + 1);
        if (jpeg.XmpBeforeExifCut)
            AddWarning("XMP: the segments before the EXIF segment past " +
                       std::to_string(TJpegSegments::kMaxXmpBeforeExifBytes >> 20) + " MB are left out");
    } catch (const std::exception& error) {
        AddWarning(StopReason("XMP", error));
    }
    ReadJpegXmp(upToExif);
}

void TimgData::ReadCasioRecordSegment(const TJpegSegments& jpeg, bool exifWalked) {
    const std::optional<TJpegSegment>& segment =
        jpeg.UpToExif.CasioRecord || !exifWalked ? jpeg.UpToExif.CasioRecord : jpeg.AfterExif.CasioRecord;
    if (!segment) return;
    // Its fields are the maker's: a file without EXIF data gets a reader for them alone.
    if (!ExifInfo) ExifInfo = NewExifInfo();
    ReadCasioQvciRecord(*ExifInfo, segment->Data.substr(std::min<size_t>(2, segment->Data.size())));
    ExifInfo->MakerNoteDecoded = 1;
}

void TimgData::TakeJpegPart(TJpegSegmentPart& part) {
    Warnings.Take(part.Warnings);
    if (part.Resources) {
        IptcSegment = std::move(part.Resources->Data);
        IptcInfo = std::make_unique<TIPTCdata>(this);
    }
    if (part.Comment) {
        if (CommentSegment) segmentRoom_.GiveBack(std::move(*CommentSegment));
        CommentSegment = std::move(part.Comment->Data);
    }
}

bool TimgData::WalkTiffStreams(std::vector<TTiffStream>& streams) {
    bool besideTheBlock = false;
    for (TTiffStream& stream : streams) {
        if (stream.Framing == TTiffStream::TFraming::JpegExifSegment) {
            if (!ExifFound && !WalkExifSegment(stream)) return false;
            continue;
        }
        const std::string place = AtOffset(RoleName(stream.Role), stream.FileOffset);
        const size_t headerAt = TiffHeaderAt(stream.Bytes);
        if (headerAt == std::string::npos) {
            AddWarning(place + ": not read: it does not begin with a TIFF header");
            continue;
        }
        const std::string_view tiff = std::string_view(stream.Bytes).substr(headerAt);
        if (!ExifFound) {
            if (!TakeExifStream(stream, tiff, place)) return false;
            continue;
        }
        if (stream.Role == TTiffStream::TRole::Whole) {
            AddWarning(place + ": not read: the file's first EXIF data is the one read");
            continue;
        }
        const std::string bytes(tiff);
        try {
            const TBlockReader block(TDataBlock::Viewing(bytes), ParseTiffHeader(tiff)->BigEndian,
                                     kExifTiffHeaderPosition);
            WalkStreamAs(block, stream.Role);
        } catch (const std::exception& error) {
            KeepStopReason(place, error);
        }
        besideTheBlock = true;
    }
    // The focal length and the sensor's resolution may come from different streams.
    if (besideTheBlock) {
        ExifInfo->DeriveFocalLength35();
        JoinCompanionValues(ExifInfo->Tags);
    }
    return true;
}

bool TimgData::WalkExifSegment(TTiffStream& stream) {
    ExifBytes.swap(stream.Bytes);
    ExifFound = true;
    ExifInfo = NewExifInfo();
    Block = TDataBlock::Viewing(ExifBytes);  // not overwritten before the next load
    const std::string_view mark = std::string_view(ExifBytes).substr(std::min<size_t>(8, ExifBytes.size()), 2);
    if (mark == "II") {
        BigEndian = false;
    } else if (mark == "MM") {
        BigEndian = true;
    } else {
        ErrorText = "Invalid Exif alignment marker";
        return true;
    }
    BlockOrigin = 1;
    try {
        return WalkExifBlock(static_cast<int64_t>(ExifBytes.size()) - kExifSizeFigureShortfall);
    } catch (const std::exception& error) {
        KeepStopReason(AtOffset("EXIF segment", stream.FileOffset), error, "; the segments after it are not read");
        return false;
    }
}

bool TimgData::TakeExifStream(const TTiffStream& stream, std::string_view tiff, const std::string& place) {
    const std::optional<TTiffHeader> header = ParseTiffHeader(tiff);
    // A stream held from a later offset than its header's end: the block is those bytes alone,
    // standing at the positions their offsets give, and the first directory is the header's.
    const bool heldApart = stream.HeldFrom != 0 && stream.Role == TTiffStream::TRole::Whole;
    ExifBytes.assign(heldApart ? tiff.substr(std::min(tiff.size(), kTiffHeaderBytes)) : tiff);
    const int64_t heldFrom = heldApart ? static_cast<int64_t>(stream.HeldFrom) : 0;
    const int32_t size = ClampToInt32(kExifTiffHeaderPosition - 1 + heldFrom + static_cast<int64_t>(ExifBytes.size()));
    ExifFound = true;
    ExifInfo = NewExifInfo();
    ExifInfo->ValuesApart = stream.ValuesApart;
    Block = TDataBlock::Viewing(ExifBytes);  // not overwritten before the next load
    BigEndian = header->BigEndian;
    BlockOrigin = kExifTiffHeaderPosition + heldFrom;
    try {
        if (heldApart) return WalkExifBlock(size - kExifSizeFigureShortfall, int64_t{header->FirstDirectory});
        if (stream.Role == TTiffStream::TRole::Whole) return WalkExifBlock(SizeFigureOf(tiff));
        ExifInfo->Block = Block;
        ExifInfo->BigEndian = BigEndian;
        ExifInfo->BlockOrigin = BlockOrigin;
        return WalkStreamAs(ExifInfo->ExifBlock(), stream.Role);
    } catch (const std::exception& error) {
        KeepStopReason(place, error);
        return false;
    }
}

bool TimgData::WalkExifBlock(int64_t sizeFigure, std::optional<int64_t> firstDirectory) const {
    ExifInfo->Block = Block;
    ExifInfo->BigEndian = BigEndian;
    ExifInfo->BlockOrigin = BlockOrigin;
    const TBlockReader exif = ExifInfo->ExifBlock();
    // The TIFF header ends with the first directory's offset.
    if (!firstDirectory && exif.LastPosition() < kExifFirstDirectoryOffsetPosition + 3)
        throw ReaderError("Too short for its first-directory offset");
    const TDirectoryWalk walk{exif, kExifTiffHeaderPosition, sizeFigure};
    const int64_t first = firstDirectory ? *firstDirectory : FirstDirectoryOffset(exif);
    if (ExifInfo->WalkDirectoryAt(walk, first, TDirectoryKind::Image)) return false;
    ExifInfo->DeriveFocalLength35();
    JoinCompanionValues(ExifInfo->Tags);
    return true;
}

bool TimgData::WalkStreamAs(const TBlockReader& block, TTiffStream::TRole role) const {
    TImageInfo& exif = *ExifInfo;
    const int64_t first = FirstDirectoryOffset(block);
    const int64_t length = block.LastPosition() - kExifSizeFigureShortfall;
    // A directory of a stream apart from the EXIF block (a CR3's EXIF directory) links within its
    // own stream, so its link cannot lead into the block.
    const TDirectoryWalk walk{block, kExifTiffHeaderPosition, length, role != TTiffStream::TRole::ExifDirectory};
    switch (role) {
        case TTiffStream::TRole::Whole:
        case TTiffStream::TRole::ExifDirectory: return !exif.WalkDirectoryAt(walk, first, TDirectoryKind::Image);
        case TTiffStream::TRole::GpsDirectory: return !exif.WalkDirectoryAt(walk, first, TDirectoryKind::Gps);
        case TTiffStream::TRole::CanonMakerNote: {
            // The maker note as the Canon placement expects it: its directory first, its offsets
            // counting from the stream's TIFF header, `first` bytes before it.
            exif.MakerNoteRaw = ExifOffsetReader(block).Clipped(first, block.LastPosition());
            exif.MakerNoteOffset = first;
            exif.MakerNotePosition = ClampToInt32(ShownPosition(first, kExifTiffHeaderPosition));
            exif.MakerNoteDecoded = TmsInfo::ReadMakerNoteAs(exif, "CANON", block.BigEndian) ? 1 : 0;
            return true;
        }
    }
    return true;
}

}  // namespace ivel

// A container file through the reader: its own reader finds the TIFF streams, XMP packets and
// pictures; the streams then go through the very walk a JPEG's EXIF section goes through.
//
// The stream taken as the EXIF block becomes an APP1 segment as a JPEG holds it: two length
// bytes, "Exif\0\0", then the TIFF header at position 9. So the first directory is where the
// header says, offsets have the base 9, the thumbnail link, the maker-note placement and
// ThumbnailJpegBytes work as for a JPEG, and HasExifSection and HasMetadata answer as for one.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "reader/block_swap.h"
#include "reader/byte_source.h"
#include "reader/container_reasons.h"
#include "reader/img_data.h"
#include "reader/makernote.h"
#include "reader/raw_tiff.h"
#include "reader/reader_choice.h"
#include "reader/tiff_header.h"
#include "reader/walk_reasons.h"

namespace ivel {

namespace {

constexpr int32_t kApp1 = 0xE1;
constexpr int64_t kTiffHeaderPosition = 9;
constexpr int64_t kFirstDirectoryOffsetPos = 13;
constexpr int32_t kDefaultFirstDirectory = 8;
// The size figure a JPEG's EXIF section gives its walks: the segment's Size less this.
constexpr int64_t kSizeFigureShortfall = 6;

// The APP1 segment's bytes for a TIFF structure, over the slot's earlier bytes. Its length bytes
// hold at most 65535; Size holds the whole length, which may be more.
void FillExifSegment(tSection& slot, std::string_view tiff) {
    const size_t size = 2 + kExifPrefix.size() + tiff.size();
    const auto lengthBytes = static_cast<uint16_t>(std::min<size_t>(size, 0xFFFF));
    slot.Data.clear();
    slot.Data.reserve(size);
    slot.Data.push_back(static_cast<char>(lengthBytes >> 8));
    slot.Data.push_back(static_cast<char>(lengthBytes & 0xFF));
    slot.Data.append(kExifPrefix);
    slot.Data.append(tiff);
    slot.Kind = kApp1;
    slot.Size = ClampToInt32(static_cast<int64_t>(size));
}

std::string SegmentOf(std::string_view tiff) {
    tSection slot;
    FillExifSegment(slot, tiff);
    return std::move(slot.Data);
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

// Where the first directory of a segment made by FillExifSegment starts (an offset of 0 is taken
// as 8, as for a JPEG), read in the reader's byte order.
int64_t FirstDirectoryPosition(const tEndInd& reader) {
    int32_t offset = reader.Get32(kFirstDirectoryOffsetPos);
    if (offset == 0) offset = kDefaultFirstDirectory;
    return static_cast<int64_t>(offset) + kTiffHeaderPosition;
}

// Holds the thumbnail link as it was: a directory of a stream apart from the EXIF block (a CR3's
// EXIF directory) links within its own stream, so its link cannot lead into the block.
class ThumbnailLinkGuard {
public:
    explicit ThumbnailLinkGuard(TImageInfo& reader)
        : reader_(reader), start_(reader.ThumbnailStart), length_(reader.ThumbnailLength) {}
    ~ThumbnailLinkGuard() {
        reader_.ThumbnailStart = start_;
        reader_.ThumbnailLength = length_;
    }
    ThumbnailLinkGuard(const ThumbnailLinkGuard&) = delete;
    ThumbnailLinkGuard& operator=(const ThumbnailLinkGuard&) = delete;

private:
    TImageInfo& reader_;
    int32_t start_;
    int32_t length_;
};

}  // namespace

bool TimgData::ReadContainerFile(std::istream& in) {
    const TContainerReader read = ContainerReaderOf(FileKind);
    if (read == nullptr) return false;
    TByteSource source(in);
    TContainerMetadata metadata = read(source);
    for (std::string& reason : metadata.Warnings) AddWarning(std::move(reason));

    const bool walked = WalkTiffStreams(metadata.TiffStreams);
    const std::string kind(FileKindName(FileKind));
    for (size_t i = 0; i < metadata.XmpPackets.size(); ++i)
        ReadXmpPacket(metadata.XmpPackets[i], "XMP packet " + std::to_string(i + 1) + " of the " + kind + " file");
    EmbeddedPictures = std::move(metadata.Pictures);
    PictureWidth = metadata.Width;
    PictureHeight = metadata.Height;
    PictureRotation = metadata.Rotation;
    PictureMirror = metadata.Mirror;
    StructureFault = std::move(metadata.StructureFault);
    return walked && (HasMetadata() || !metadata.XmpPackets.empty());
}

void TimgData::TakeRawTiffPictures(std::istream& in) {
    TByteSource source(in);
    EmbeddedPictures = ReadRawTiffPictures(source);
}

bool TimgData::WalkTiffStreams(const std::vector<TTiffStream>& streams) {
    bool besideTheBlock = false;
    for (const TTiffStream& stream : streams) {
        const std::string place = AtOffset(RoleName(stream.Role), stream.FileOffset);
        const size_t headerAt = TiffHeaderAt(stream.Bytes);
        if (headerAt == std::string::npos) {
            AddWarning(place + ": not read: it does not begin with a TIFF header");
            continue;
        }
        const std::string_view tiff = std::string_view(stream.Bytes).substr(headerAt);
        if (ExifSection == nullptr) {
            if (!TakeExifStream(stream, tiff, place)) return false;
            continue;
        }
        if (stream.Role == TTiffStream::TRole::Whole) {
            AddWarning(place + ": not read: the file's first EXIF data is the one read");
            continue;
        }
        const std::string segment = SegmentOf(tiff);
        try {
            const BlockSwap swap(*ExifInfo, segment, ParseTiffHeader(tiff)->BigEndian);
            WalkStreamAs(stream.Role, segment);
        } catch (const std::exception& error) {
            KeepStopReason(place, error);
        }
        besideTheBlock = true;
    }
    // The focal length and the sensor's resolution may come from different streams.
    if (besideTheBlock) ExifInfo->DeriveFocalLength35();
    return true;
}

bool TimgData::TakeExifStream(const TTiffStream& stream, std::string_view tiff, const std::string& place) {
    tSection& slot = Sections[1];
    FillExifSegment(slot, tiff);
    SectionCount = 1;
    ExifSection = &slot;
    ExifInfo = NewExifInfo();
    Block = TDataBlock::Viewing(slot.Data);  // the slot is not overwritten before the next load
    try {
        if (stream.Role == TTiffStream::TRole::Whole) {
            ReadExifSection();
        } else {
            BigEndian = ParseTiffHeader(tiff)->BigEndian;
            ExifInfo->Block = Block;
            ExifInfo->BigEndian = BigEndian;
            WalkStreamAs(stream.Role, slot.Data);
        }
        return true;
    } catch (const std::exception& error) {
        KeepStopReason(place, error);
        return false;
    }
}

void TimgData::WalkStreamAs(TTiffStream::TRole role, const std::string& segment) const {
    TImageInfo& exif = *ExifInfo;
    const int64_t first = FirstDirectoryPosition(exif);
    const int64_t length = static_cast<int64_t>(segment.size()) - kSizeFigureShortfall;
    switch (role) {
        case TTiffStream::TRole::Whole:
            exif.ReadDirectory(first, kTiffHeaderPosition, length, TDirectoryKind::Image);
            break;
        case TTiffStream::TRole::ExifDirectory: {
            const ThumbnailLinkGuard link(exif);
            exif.ReadDirectory(first, kTiffHeaderPosition, length, TDirectoryKind::Image);
            break;
        }
        case TTiffStream::TRole::GpsDirectory:
            exif.ReadDirectory(first, kTiffHeaderPosition, length, TDirectoryKind::Gps);
            break;
        case TTiffStream::TRole::CanonMakerNote: {
            // The maker note as the Canon placement expects it: its directory first, its offsets
            // counting from a TIFF header that lies first - 9 bytes before it.
            exif.MakerNoteRaw = ClippedBytes(segment, first, static_cast<int64_t>(segment.size()));
            exif.MakerNotePosition = ClampToInt32(first);
            TmsInfo makerNote(false, exif);
            exif.MakerNoteDecoded = makerNote.ReadMakerNoteAs(exif, "CANON") ? 1 : 0;
            break;
        }
    }
}

}  // namespace ivel

// A container file through the reader: its own reader finds the TIFF streams, XMP packets and
// pictures; the streams then go through the very walk a JPEG's EXIF section goes through.
//
// The stream taken as the EXIF block is kept in the EXIF slot as it is, from its TIFF header on,
// and read as a block whose first byte stands at position 9, where an EXIF section has its
// header: the first directory is where the header says, offsets have the base 9, the thumbnail
// link, the maker-note placement and ThumbnailJpegBytes work as for a JPEG, and HasExifSection
// and HasMetadata answer as for one. Each stream apart from it is read the same way.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "reader/bytes/byte_source.h"
#include "reader/containers/container_reasons.h"
#include "reader/exif/companion_values.h"
#include "reader/exif/exif_block.h"
#include "reader/img_data.h"
#include "reader/makers/makernote.h"
#include "reader/containers/tiff/raw_tiff.h"
#include "reader/reader_choice.h"
#include "reader/containers/tiff/tiff_header.h"
#include "reader/exif/walk_reasons.h"

namespace ivel {

namespace {

constexpr int32_t kApp1 = 0xE1;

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

bool TimgData::ReadContainerFile(std::istream& in) {
    const TContainerReader read = ContainerReaderOf(FileKind);
    if (read == nullptr) return false;
    TByteSource source(in);
    TContainerMetadata metadata = read(source);
    Warnings.Take(metadata.Warnings);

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

bool TimgData::TakeExifStream(const TTiffStream& stream, std::string_view tiff, const std::string& place) {
    tSection& slot = Sections[1];
    const std::optional<TTiffHeader> header = ParseTiffHeader(tiff);
    // A stream held from a later offset than its header's end: the block is those bytes alone,
    // standing at the positions their offsets give, and the first directory is the header's.
    const bool heldApart = stream.HeldFrom != 0 && stream.Role == TTiffStream::TRole::Whole;
    slot.Data.assign(heldApart ? tiff.substr(std::min(tiff.size(), kTiffHeaderBytes)) : tiff);
    slot.Kind = kApp1;
    const int64_t heldFrom = heldApart ? static_cast<int64_t>(stream.HeldFrom) : 0;
    slot.Size = ClampToInt32(kExifTiffHeaderPosition - 1 + heldFrom + static_cast<int64_t>(slot.Data.size()));
    SectionCount = 1;
    ExifSection = &slot;
    ExifInfo = NewExifInfo();
    ExifInfo->ValuesApart = stream.ValuesApart;
    Block = TDataBlock::Viewing(slot.Data);  // the slot is not overwritten before the next load
    BigEndian = header->BigEndian;
    BlockOrigin = kExifTiffHeaderPosition + heldFrom;
    try {
        if (heldApart)
            return WalkExifBlock(slot.Size - kExifSizeFigureShortfall, ExifPositionOf(header->FirstDirectory));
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

bool TimgData::WalkStreamAs(const TBlockReader& block, TTiffStream::TRole role) const {
    TImageInfo& exif = *ExifInfo;
    const int64_t first = FirstDirectoryPosition(block);
    const int64_t length = block.LastPosition() - kExifSizeFigureShortfall;
    // A directory of a stream apart from the EXIF block (a CR3's EXIF directory) links within its
    // own stream, so its link cannot lead into the block.
    const TDirectoryWalk walk{block, kExifTiffHeaderPosition, length, role != TTiffStream::TRole::ExifDirectory};
    switch (role) {
        case TTiffStream::TRole::Whole:
        case TTiffStream::TRole::ExifDirectory: return !exif.ReadDirectory(walk, first, TDirectoryKind::Image);
        case TTiffStream::TRole::GpsDirectory: return !exif.ReadDirectory(walk, first, TDirectoryKind::Gps);
        case TTiffStream::TRole::CanonMakerNote: {
            // The maker note as the Canon placement expects it: its directory first, its offsets
            // counting from a TIFF header that lies first - 9 bytes before it.
            exif.MakerNoteRaw = block.Clipped(first, block.LastPosition());
            exif.MakerNotePosition = ClampToInt32(first);
            TmsInfo makerNote(false, exif);
            exif.MakerNoteDecoded = makerNote.ReadMakerNoteAs(exif, "CANON", block.BigEndian) ? 1 : 0;
            return true;
        }
    }
    return true;
}

}  // namespace ivel

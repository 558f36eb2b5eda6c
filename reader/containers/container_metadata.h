#pragma once
// What a container file (JPEG, HEIF/AVIF, CR3, PNG, WebP, JPEG XL, RAF, raw TIFF variants) holds
// for the reader, found without parsing any of it: the TIFF streams to walk, the XMP packets, a
// JPEG's resource block and comment, and where its own thumbnail and previews lie. Each
// container's reader fills one; the file-level reader hands the TIFF streams to the directory
// walk and the packets to the XMP parser.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reader/diagnostics.h"
#include "reader/containers/jpeg_segments.h"
#include "reader/file_kind.h"

namespace ivel {

// The most bytes of one piece of metadata read into memory: an Exif or XMP item, box, chunk or
// tag value, a box holding a TIFF stream, an inflated packet.
inline constexpr uint64_t kMaxMetadataBytes = uint64_t{16} << 20;
// The most bytes a container's metadata may take over the whole file, read and inflated.
inline constexpr uint64_t kMaxMetadataBytesPerFile = uint64_t{64} << 20;

// A TIFF stream: bytes beginning with a TIFF header ("II*\0" or "MM\0*", or a raw variant's own
// magic number), whose offsets count from that header. A container may also hand over bytes
// that begin with "Exif\0\0" before the header; TiffHeaderAt tells where the header starts.
struct TTiffStream {
    // What the stream's first directory is: most containers hold a whole TIFF structure (IFD0
    // with its EXIF and GPS pointers, IFD1 after it); CR3 keeps each directory in a stream of
    // its own.
    enum class TRole { Whole, ExifDirectory, CanonMakerNote, GpsDirectory };
    TRole Role = TRole::Whole;
    // How Bytes hold the structure: from its TIFF header on, or as a JPEG's EXIF segment from
    // the segment's two length bytes on, "Exif", 0, 0 and the header after them. Positions in
    // such a segment count from its first length byte (the header at 9), and of its header
    // only the byte-order mark is looked at.
    enum class TFraming { FromHeader, JpegExifSegment };
    TFraming Framing = TFraming::FromHeader;
    std::string Bytes;
    uint64_t FileOffset = 0;  // where Bytes[0] stood in the file, for reasons and places
    // 0 when Bytes hold the structure whole from its header on. Otherwise Bytes hold the
    // header's eight bytes and then the structure's bytes from this offset on (counted from the
    // header): a file whose directories lie far from its header, after its picture data.
    uint64_t HeldFrom = 0;
};

// Where a TIFF header starts in bytes: 0 for one at the start, 6 after an "Exif\0\0" prefix;
// npos when neither holds one.
size_t TiffHeaderAt(std::string_view bytes);

// A picture the file carries besides its main one, found by the container (not decoded).
struct TEmbeddedPicture {
    enum class TUse { Thumbnail, Preview };
    enum class TCoding { Jpeg, HeifItem };
    TUse Use = TUse::Preview;
    TCoding Coding = TCoding::Jpeg;
    uint64_t Offset = 0;  // in the file; for a HEIF item, where its first extent starts
    uint64_t Length = 0;
    uint32_t ItemId = 0;  // a HEIF item's id (TCoding::HeifItem)
    int32_t Width = 0;    // 0 when the container does not say
    int32_t Height = 0;
};

struct TContainerMetadata {
    TFileKind Kind = TFileKind::Unknown;
    std::vector<TTiffStream> TiffStreams;  // in the order they are to be walked
    std::vector<std::string> XmpPackets;   // the packets' bytes as stored (decompressed)
    std::vector<TEmbeddedPicture> Pictures;
    // The main picture as the container describes it (HEIF: the primary item's ispe, irot and
    // imir); 0 where it says nothing. Rotation is anticlockwise in degrees (0, 90, 180, 270);
    // Mirror is 0 (none), 1 (about a vertical axis: left and right swap) or 2 (horizontal axis).
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Rotation = 0;
    int32_t Mirror = 0;
    // Why a part of the file was given up while reading went on, one short reason each.
    TDiagnostics Warnings;
    // A JPEG's segments besides its EXIF segment (which is its TIFF stream); none for other kinds.
    TJpegSegments Jpeg;
    // The first reason of those that say the file's structure lies: a chunk or box that claims
    // more bytes than the file holds, more chunks or boxes than a walk reads. A picture codec
    // takes such claims at their word, so such a file is not handed to one. Empty when none.
    std::string StructureFault;

    // Keeps a reason in Warnings that is also a fault of the structure; what the walk did about
    // it (more) is told in Warnings only.
    void AddStructureFault(const std::string& fault, const std::string& more = {}) {
        if (StructureFault.empty()) StructureFault = fault;
        AddWarning(fault + more);
    }

    void AddWarning(std::string reason) { Warnings.Add(std::move(reason)); }
    static constexpr size_t kMaxWarnings = TDiagnostics::kMaxReasons;
};

}  // namespace ivel

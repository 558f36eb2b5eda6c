#pragma once
// The file-level object of the reader: opens one image file, has its container's reader find its
// metadata, and owns the EXIF and IPTC readers of the current file. Never throws to its caller.
#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/bytes/block_reader.h"
#include "reader/containers/container_metadata.h"
#include "reader/containers/jpeg_reader.h"
#include "reader/diagnostics.h"
#include "reader/exif/crop_factors.h"
#include "reader/file_kind.h"
#include "reader/exif/image_info.h"
#include "reader/iptc/iptc.h"
#include "reader/jpeg_image.h"
#include "reader/exif/tiff_types.h"
#include "reader/xmp/xmp_jpeg.h"
#include "reader/xmp/xmp_list.h"

namespace ivel {

class TimgData {
public:
    explicit TimgData(TBuildMode buildMode);
    ~TimgData();
    TimgData(const TimgData&) = delete;
    TimgData& operator=(const TimgData&) = delete;

    // The bytes the EXIF block views while the file stays loaded: a JPEG's EXIF segment from its
    // two length bytes on, a container's TIFF stream, a TIFF file's data after its header. The
    // next file's are read over them.
    std::string ExifBytes;
    // The file has EXIF data: a JPEG's EXIF segment (even one whose header is rejected), a
    // container's TIFF stream, a TIFF file's data.
    bool ExifFound = false;
    // A JPEG's first APP13 segment (Photoshop resources, the IPTC data sets among them) and its
    // last comment segment, each from its two length bytes on; none for other kinds.
    std::optional<std::string> IptcSegment;
    std::optional<std::string> CommentSegment;
    // The EXIF block (ExifBytes) and its byte order, as the walks and the thumbnail read them.
    TDataBlock Block;
    bool BigEndian = false;
    int64_t BlockOrigin = 1;  // the position of the block's first byte (TBlockReader::Origin)
    TBlockReader ExifBlock() const { return {Block, BigEndian, BlockOrigin}; }
    TBuildMode BuildMode = {};
    std::string FileName;
    int64_t FileSize = 0;
    std::string ErrorText;
    // Why a walk stopped early and the reading went on (a sub-directory, a maker note, the
    // thumbnail directory, IPTC data sets), one short reason each, oldest first. Never shown
    // by the viewer; ivel-dump --warnings prints them. Cleared at each load.
    TDiagnostics Warnings;
    std::unique_ptr<TImageInfo> ExifInfo;
    std::unique_ptr<TIPTCdata> IptcInfo;
    // The crop factors of camera bodies the 35 mm focal length may be derived from; none when
    // null (the reader's own tests, the fuzz targets). Not owned.
    const TCropFactors* CropFactors = nullptr;

    // What the last file is by its content (its first bytes), whatever its name says.
    TFileKind FileKind = TFileKind::Unknown;
    // The pictures the file carries besides its main one (a container's own thumbnail, raw
    // previews, a RAF's JPEG), as its container gives them; not decoded here.
    std::vector<TEmbeddedPicture> EmbeddedPictures;
    // The main picture as the container describes it (HEIF: ispe, irot, imir); 0 where it says
    // nothing. See TContainerMetadata.
    int32_t PictureWidth = 0;
    int32_t PictureHeight = 0;
    int32_t PictureRotation = 0;
    int32_t PictureMirror = 0;
    // Why the container's structure lies, so that no picture codec may read the file; empty
    // when its walk found it sound or the file is no container. See TContainerMetadata.
    std::string StructureFault;
    // The leaves of the file's XMP packets, in the order the packets and their leaves come. A
    // JPEG's come in this order: its standard APP1 packet, the extended packet that one names,
    // then the packet of its APP13 section (Photoshop resource 1060); a TIFF's from its tag
    // 0x02BC in the directory its header names. A leaf two packets both hold is listed twice.
    // XMP is no section of its own: it changes no status or section. Its Reasons stay empty:
    // the packets' reasons are kept in Warnings.
    TXmpList Xmp;
    // Parses one XMP packet found at place into Xmp; its reasons go to Warnings.
    void ReadXmpPacket(std::string_view packet, const std::string& place);

    void ClearImageData();
    void AddWarning(std::string reason) { Warnings.Add(std::move(reason)); }
    static constexpr size_t kMaxWarnings = TDiagnostics::kMaxReasons;
    // Keeps why a read ended on an error: the place, the error and what follows from it.
    void KeepStopReason(const std::string& place, const std::exception& error, std::string_view consequence = {});
    // Reads a file; its first bytes choose the reader (reader/reader_choice.h), its name only
    // where the content is a JPEG or TIFF as the name says, or is unknown. True when the file
    // yielded metadata: a JPEG's EXIF, comment or IPTC section as HasMetadata tells, another
    // container's EXIF or XMP.
    bool LoadImageFile(const std::string& fileName);
    // Reads file bytes already in memory, as LoadImageFile; fileName is recorded as given. The
    // file system is not touched.
    bool LoadImageBytes(const std::string& fileName, const std::string& bytes);
    // Reads a file its caller has opened (and found to be a regular file) from the stream,
    // only as far as the reader needs, as LoadImageFile. The stream must be able to seek.
    bool LoadImageStream(const std::string& fileName, std::istream& in);

    bool HasExifSection() const { return ExifFound; }
    bool HasComment() const { return CommentSegment.has_value(); }
    // EXIF data, a comment, an IPTC section or a maker's record outside the EXIF data (Casio's
    // "QVCI" segment, which makes ExifInfo without EXIF data) is there.
    // A container's XMP alone does not: its load succeeds ("<none>") while this stays false, so
    // whatever lists XMP must not wait for it.
    bool HasMetadata() const;
    bool HasThumbnailData() const;
    std::string CommentText() const;

    std::string ThumbnailJpegBytes() const;
    // The bytes of the thumbnail picture: ThumbnailJpegBytes when the thumbnail directory says
    // JPEG (Compression 6), otherwise the JPEG at JPEGInterchangeFormat when it begins FF D8 FF
    // (whatever Compression says, or without one); empty when there is none. Known once the
    // thumbnail directory has been read.
    std::string ThumbnailPictureBytes() const;
    // ThumbnailPictureBytes decoded; null when there is none.
    // Throws JpegDecodeError when the bytes cannot be decoded.
    std::unique_ptr<JpegImage> ThumbnailJpegImage() const;

private:
    // The stores' storage of the last file's EXIF reader, for the next one.
    TImageInfo::TStoreRoom storeRoom_;

    // The strings a JPEG's segments are read into, kept from file to file.
    TJpegSegmentRoom segmentRoom_;

    // A new EXIF reader for the current file, given the room the last one's stores made.
    std::unique_ptr<TImageInfo> NewExifInfo();

    // Never throws: an error escaping the reader chosen leaves "Illegal Exif construction".
    bool ReadByContent(const std::string& fileName, std::istream& in);
    // The status and reason of an error that escaped the reader; false.
    bool FailedRead(const std::exception& error);
    // A JPEG: its reader's segments, then its EXIF segment's walk, as for every container.
    bool ReadJpegFile(std::istream& in);
    // What a container's reader found: its TIFF streams through the directory walk, a JPEG's
    // comment, IPTC section and XMP segments, the XMP packets, pictures and picture facts
    // (reader/containers/container_load.cpp). True when the file yielded metadata.
    bool TakeContainerMetadata(TContainerMetadata& metadata);
    // A JPEG's XMP segments: all of them when its EXIF walk finished (or it has none), else
    // those before its EXIF segment; then the XMP of the IPTC section (ReadJpegXmp).
    void ReadJpegXmpSegments(TJpegSegments& jpeg, bool exifWalked);
    // The fields of a JPEG's Casio "QVCI" segment, as maker entries (in a reader of their own
    // when the file has no EXIF data); the one after the EXIF segment only when its walk finished.
    void ReadCasioRecordSegment(const TJpegSegments& jpeg, bool exifWalked);
    // A JPEG's comment, IPTC section and reasons of one side of its EXIF segment.
    void TakeJpegPart(TJpegSegmentPart& part);
    // Walks a JPEG's EXIF segment held in ExifBytes; false when the walk stopped early (its
    // reason kept). A header without a byte-order mark only sets the status.
    bool WalkExifSegment(TTiffStream& stream);
    // Walks the EXIF block from its first directory (ExifInfo takes the block over first), the
    // one its header names unless firstDirectory says where it is (a block that does not hold
    // its header); sizeFigure is what its directories must fit in. False when the walk stopped
    // early (its reason kept): the load fails.
    bool WalkExifBlock(int64_t sizeFigure, std::optional<int64_t> firstDirectory = std::nullopt) const;
    // The XMP of the APP1 segments offered, then that of the IPTC section's resource 1060.
    void ReadJpegXmp(TXmpJpegSegments& segments);
    // A TIFF named as one (a NEF too): the raw file reader's walk gives its EXIF block, its
    // previews and its reasons; the block is walked from the first directory the header names.
    bool ReadTiffFile(std::istream& in);
    // A container file (FileKind says which): its own reader, then TakeContainerMetadata.
    bool ReadContainerFile(std::istream& in);
    // False when the stream taken as the EXIF block fails as a JPEG's EXIF section would.
    bool WalkTiffStreams(std::vector<TTiffStream>& streams);
    bool TakeExifStream(const TTiffStream& stream, std::string_view tiff, const std::string& place);
    // Walks a stream in the block given (the EXIF block or a stream apart from it) by its role.
    // False when the walk stopped early (its reason kept).
    bool WalkStreamAs(const TBlockReader& block, TTiffStream::TRole role) const;
    // Appends a list's leaves to Xmp and its reasons to Warnings.
    void KeepXmp(TXmpList&& list);
};

}  // namespace ivel

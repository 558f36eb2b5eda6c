#pragma once
// The file-level object of the reader: opens one image file, records its JPEG sections and
// owns the EXIF and IPTC readers of the current file. Never throws to its caller.
#include <array>
#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/container_metadata.h"
#include "reader/end_ind.h"
#include "reader/file_kind.h"
#include "reader/image_info.h"
#include "reader/iptc.h"
#include "reader/jpeg_image.h"
#include "reader/tiff_types.h"
#include "reader/xmp_list.h"

namespace ivel {

struct tSection {
    std::string Data;  // begins with the two length bytes
    int32_t Kind = 0;  // marker code
    int32_t Size = 0;  // declared length, counting the length bytes
};

class TimgData : public tEndInd {
public:
    explicit TimgData(TBuildMode buildMode);
    ~TimgData();
    TimgData(const TimgData&) = delete;
    TimgData& operator=(const TimgData&) = delete;

    std::array<tSection, 22> Sections;  // slots 1..21 used; slot 0 unused
    TBuildMode BuildMode = {};
    int32_t SectionCount = 0;
    tSection* ExifSection = nullptr;
    tSection* IptcSection = nullptr;
    tSection* CommentSection = nullptr;
    std::string FileName;
    int64_t FileSize = 0;
    std::string ErrorText;
    // Why a walk stopped early and the reading went on (a sub-directory, a maker note, the
    // thumbnail directory, IPTC data sets), one short reason each, oldest first. Never shown
    // by the viewer; ivel-dump --warnings prints them. Cleared at each load.
    std::vector<std::string> Warnings;
    std::unique_ptr<TImageInfo> ExifInfo;
    std::unique_ptr<TIPTCdata> IptcInfo;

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
    // The leaves of the file's XMP packets, in the order the packets and their leaves come.
    TXmpList Xmp;
    // Parses one XMP packet found at place into Xmp; its reasons go to Warnings.
    void ReadXmpPacket(std::string_view packet, const std::string& place);

    void ClearImageData();
    // Keeps a reason in Warnings; past kMaxWarnings one closing line says more were left out,
    // so a hostile file cannot fill memory with reasons.
    void AddWarning(std::string reason);
    static constexpr size_t kMaxWarnings = 100;
    // Keeps why a read ended on an error: the place, the error and what follows from it. An
    // error a walk has kept its reason for (ReasonKeptError) gets no second one.
    void KeepStopReason(const std::string& place, const std::exception& error, std::string_view consequence = {});
    bool LoadImageFile(const std::string& fileName);
    // Reads file bytes already in memory; fileName chooses the reader by its extension
    // and is recorded as given. The file system is not touched.
    bool LoadImageBytes(const std::string& fileName, const std::string& bytes);
    // Reads a file its caller has opened (and found to be a regular file) from the stream,
    // only as far as the reader needs; fileName chooses the reader by its extension.
    bool LoadImageStream(const std::string& fileName, std::istream& in);

    bool HasExifSection() const;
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

    // A new EXIF reader for the current file, given the room the last one's stores made.
    std::unique_ptr<TImageInfo> NewExifInfo();
    // Never throws: an error escaping the reader chosen leaves "Illegal Exif construction".
    bool ReadByExtension(const std::string& fileName, std::istream& in);
    // The status and reason of an error that escaped the reader; false.
    bool FailedRead(const std::exception& error);
    bool ReadJpegFile(std::istream& in);
    // segmentOffset follows the segment being read, for the reason of an error.
    bool ScanSections(std::istream& in, int64_t& segmentOffset);
    // Acts on one recorded segment by its marker code; false when the scan ends here.
    bool ExamineSegment(tSection& slot, bool& result);
    void ReadExifSection();
    bool ReadTiffFile(std::istream& in);
};

}  // namespace ivel

// The embedded preview of an EXIF section: its directory, its JPEG bytes and its decoded picture.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "reader/exif/exif_block.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"

namespace ivel {

namespace {

// Below these figures the link and the area cannot hold a directory and a preview.
constexpr int32_t kMinThumbnailStart = 21;
constexpr int32_t kMinThumbnailLength = 256;
constexpr uint16_t kJpegInterchangeFormat = 0x0201;
constexpr uint16_t kJpegInterchangeFormatLength = 0x0202;
constexpr int32_t kJpegCompression = 6;

// Start of image followed by any marker: previews begin with a table, an APP0 or APP1 header,
// a comment, whatever their writer chose.
constexpr std::string_view kStartOfImage{"\xFF\xD8\xFF", 3};
constexpr std::string_view kEndOfImage{"\xFF\xD9", 2};

// The one SHORT or LONG value of a thumbnail entry; none when the entry is missing or holds
// anything else.
std::optional<uint32_t> ThumbnailNumber(const TImageInfo& info, uint16_t tag) {
    for (const TTagEntry& entry : info.ThumbTags) {
        if (entry.Tag != tag) continue;
        const bool oneNumber = (entry.ValueType == kShort || entry.ValueType == kLong) &&
                               entry.RawBytes.size() == static_cast<size_t>(BytesPerFormat(entry.ValueType));
        if (!oneNumber) return std::nullopt;
        return static_cast<uint32_t>(info.BytesToInt(entry.RawBytes));
    }
    return std::nullopt;
}

// The bytes from a start of image up to and including the first end of image; empty when
// there is none, as a preview cut off before it is no picture (handing it on would only fail later).
std::string UpToEndOfImage(std::string_view bytes) {
    const size_t end = bytes.find(kEndOfImage, kStartOfImage.size());
    if (end == std::string_view::npos) return {};
    return std::string(bytes.substr(0, end + kEndOfImage.size()));
}

// The preview where the thumbnail directory says it is, when that lies inside the block and
// begins with a start of image; empty otherwise.
std::string DeclaredPreview(const TBlockReader& block, const TImageInfo& info) {
    const std::optional<uint32_t> offset = ThumbnailNumber(info, kJpegInterchangeFormat);
    const std::optional<uint32_t> length = ThumbnailNumber(info, kJpegInterchangeFormatLength);
    if (!offset || !length) return {};
    const int64_t first = int64_t{*offset} - ExifOffsetReader(block).Origin;  // 0-based in the block
    const auto size = static_cast<int64_t>(block.Block.size());
    if (*length < kStartOfImage.size() || first < 0 || first > size || *length > size - first) return {};
    const std::string_view preview = std::string_view(block.Block.str()).substr(static_cast<size_t>(first), *length);
    if (!preview.starts_with(kStartOfImage)) return {};
    return UpToEndOfImage(preview);
}

// The first start of image in the thumbnail area, up to its end of image.
std::string SearchedPreview(const std::string& area) {
    const size_t begin = area.find(kStartOfImage);
    if (begin == std::string::npos) return {};
    return UpToEndOfImage(std::string_view(area).substr(begin));
}

}  // namespace

void TImageInfo::ReadThumbnailDirectory() {
    // The link counts from the TIFF header, which starts at position 9 of the EXIF section. A
    // damaged thumbnail directory leaves the entries read so far; the viewer asks nothing more.
    // The walk keeps the reason.
    const TBlockReader exif = ExifBlock();
    WalkDirectoryAt(TDirectoryWalk{exif, kExifTiffHeaderPosition, static_cast<int64_t>(ThumbnailLength) - 12},
                    ThumbnailStart, TDirectoryKind::Thumbnail);
}

bool TimgData::HasThumbnailData() const {
    return ExifFound && ExifInfo != nullptr && ExifInfo->ThumbnailStart > kMinThumbnailStart &&
           ExifInfo->ThumbnailLength > kMinThumbnailLength;
}

std::string TimgData::ThumbnailJpegBytes() const {
    if (!HasThumbnailData()) return {};
    const TBlockReader block = ExifBlock();
    std::string preview = DeclaredPreview(block, *ExifInfo);
    if (!preview.empty()) return preview;
    // Without a usable offset the preview is searched for in the area, which begins nine bytes
    // before the thumbnail directory.
    return SearchedPreview(block.Clipped(ExifInfo->ThumbnailStart, ExifInfo->ThumbnailLength));
}

// A mend: writers that leave out Compression or set it to 1 still put a JPEG where
// JPEGInterchangeFormat points, and that JPEG is the thumbnail. A directory that does not say
// JPEG has only that place looked at: a search could find JPEG-looking bytes among pixels.
std::string TimgData::ThumbnailPictureBytes() const {
    if (!HasThumbnailData()) return {};
    if (ExifInfo->ThumbnailCompression == kJpegCompression) return ThumbnailJpegBytes();
    return DeclaredPreview(ExifBlock(), *ExifInfo);
}

}  // namespace ivel

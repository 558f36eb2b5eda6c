// The embedded preview of an EXIF section: its directory, its JPEG bytes and its decoded picture.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "reader/image_info.h"
#include "reader/img_data.h"
#include "reader/jpeg_image.h"

namespace ivel {

namespace {

constexpr int32_t kJpegCompression = 6;
// Below these figures the link and the area cannot hold a directory and a preview.
constexpr int32_t kMinThumbnailStart = 21;
constexpr int32_t kMinThumbnailLength = 256;

// Start of image followed by a quantisation table, or else by a Huffman table.
constexpr std::string_view kStartWithQuantTable{"\xFF\xD8\xFF\xDB", 4};
constexpr std::string_view kStartWithHuffmanTable{"\xFF\xD8\xFF\xC4", 4};
constexpr std::string_view kEndOfImage{"\xFF\xD9", 2};

}  // namespace

void TImageInfo::ReadThumbnailDirectory() {
    try {
        // The link counts from the TIFF header, which starts at position 9 of the EXIF section.
        ReadDirectory(static_cast<int64_t>(ThumbnailStart) + 9, 9, static_cast<int64_t>(ThumbnailLength) - 12,
                      TDirectoryKind::Thumbnail);
    } catch (const std::exception&) {
        // A damaged thumbnail directory leaves the entries read so far; the viewer asks nothing more.
    }
}

bool TimgData::HasThumbnailData() const {
    return ExifSection != nullptr && ExifInfo != nullptr && ExifInfo->ThumbnailStart > kMinThumbnailStart &&
           ExifInfo->ThumbnailLength > kMinThumbnailLength;
}

std::string TimgData::ThumbnailJpegBytes() const {
    if (!HasThumbnailData()) return {};
    // The area begins nine bytes before the thumbnail directory; the preview is found by searching.
    const std::string area = ClippedBytes(Block, ExifInfo->ThumbnailStart, ExifInfo->ThumbnailLength);
    size_t begin = area.find(kStartWithQuantTable);
    if (begin == std::string::npos) begin = area.find(kStartWithHuffmanTable);
    if (begin == std::string::npos) return {};
    const size_t end = area.find(kEndOfImage, begin);
    // A preview cut off before its end of image is no picture; handing it on would only fail later.
    if (end == std::string::npos) return {};
    return area.substr(begin, end + kEndOfImage.size() - begin);
}

std::unique_ptr<JpegImage> TimgData::ThumbnailJpegImage() const {
    if (!HasThumbnailData() || ExifInfo->ThumbnailCompression != kJpegCompression) return nullptr;
    const std::string bytes = ThumbnailJpegBytes();
    if (bytes.empty()) return nullptr;
    return DecodeJpeg(bytes);
}

}  // namespace ivel

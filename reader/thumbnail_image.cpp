// The embedded thumbnail decoded. A file of its own: a program that reads metadata only (the
// dump tool) then never links the picture decoding nor loads its library.
#include <cstdint>
#include <memory>
#include <string>

#include "reader/img_data.h"
#include "reader/jpeg_image.h"

namespace ivel {

namespace {

constexpr int32_t kJpegCompression = 6;

}  // namespace

std::unique_ptr<JpegImage> TimgData::ThumbnailJpegImage() const {
    if (!HasThumbnailData() || ExifInfo->ThumbnailCompression != kJpegCompression) return nullptr;
    const std::string bytes = ThumbnailJpegBytes();
    if (bytes.empty()) return nullptr;
    return DecodeJpeg(bytes);
}

}  // namespace ivel

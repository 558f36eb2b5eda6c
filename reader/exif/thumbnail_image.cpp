// The embedded thumbnail decoded. A file of its own: a program that reads metadata only (the
// dump tool) then never links the picture decoding nor loads its library.
#include <memory>
#include <string>

#include "reader/img_data.h"
#include "reader/jpeg_image.h"

namespace ivel {

std::unique_ptr<JpegImage> TimgData::ThumbnailJpegImage() const {
    const std::string bytes = ThumbnailPictureBytes();
    if (bytes.empty()) return nullptr;
    return DecodeJpeg(bytes);
}

}  // namespace ivel

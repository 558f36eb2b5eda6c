#pragma once
// Decoding JPEG bytes into pixels (libjpeg-turbo), for thumbnails, measurements and the full view.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ivel {

class JpegDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JpegImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgb;  // Width * Height * 3 bytes, rows top to bottom
};

// Width and height from the JPEG header without decoding; throws JpegDecodeError.
void JpegDimensions(const std::string& bytes, int& width, int& height);
// Decodes the picture; with maxWidth/maxHeight above 0 the library's DCT scaling picks the
// smallest scale that still covers that box. Throws JpegDecodeError, also for a header that
// claims more than 2^28 pixels.
std::unique_ptr<JpegImage> DecodeJpeg(const std::string& bytes, int maxWidth = 0, int maxHeight = 0);

}  // namespace ivel

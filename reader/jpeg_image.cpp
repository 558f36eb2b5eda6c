// JPEG decoding through libjpeg-turbo's TurboJPEG interface.
#include "reader/jpeg_image.h"

#include <turbojpeg.h>

#include <climits>
#include <new>
#include <string>

namespace ivel {

namespace {

// Owns a decompressor handle for the length of one call.
class Decompressor {
public:
    Decompressor() : handle_(tjInitDecompress()) {
        if (handle_ == nullptr) throw JpegDecodeError("JPEG decoder could not be created");
    }
    ~Decompressor() { tjDestroy(handle_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    tjhandle get() const { return handle_; }
    std::string LastError() const { return tjGetErrorStr2(handle_); }

private:
    tjhandle handle_;
};

struct Header {
    int width = 0;
    int height = 0;
};

// A header may claim up to 65535 x 65535 pixels in a few hundred bytes. The largest camera
// pictures hold some 150 million pixels; a claim beyond this bound is refused before the
// decoder (or the pixel buffer) asks for gigabytes.
constexpr long long kMaxPixels = 1LL << 28;

Header ReadHeader(const Decompressor& decompressor, const std::string& bytes) {
    if (bytes.empty() || bytes.size() > ULONG_MAX) throw JpegDecodeError("No JPEG data");
    Header header;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decompressor.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<unsigned long>(bytes.size()), &header.width, &header.height, &subsampling,
                            &colorspace) != 0)
        throw JpegDecodeError("Not a readable JPEG picture: " + decompressor.LastError());
    if (header.width <= 0 || header.height <= 0) throw JpegDecodeError("JPEG picture without pixels");
    return header;
}

// The smallest reduction the decoder offers that still covers the box in both directions;
// full size when none does or no box is given. Never enlarges.
tjscalingfactor ChooseScale(const Header& header, int maxWidth, int maxHeight) {
    tjscalingfactor best{1, 1};
    if (maxWidth <= 0 && maxHeight <= 0) return best;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    if (factors == nullptr) return best;
    long long bestArea = static_cast<long long>(header.width) * header.height;
    for (int i = 0; i < count; ++i) {
        const tjscalingfactor f = factors[i];
        if (f.num <= 0 || f.denom <= 0 || f.num > f.denom) continue;
        const int w = TJSCALED(header.width, f);
        const int h = TJSCALED(header.height, f);
        if ((maxWidth > 0 && w < maxWidth) || (maxHeight > 0 && h < maxHeight)) continue;
        const long long area = static_cast<long long>(w) * h;
        if (area < bestArea) {
            bestArea = area;
            best = f;
        }
    }
    return best;
}

}  // namespace

void JpegDimensions(const std::string& bytes, int& width, int& height) {
    const Decompressor decompressor;
    const Header header = ReadHeader(decompressor, bytes);
    width = header.width;
    height = header.height;
}

std::unique_ptr<JpegImage> DecodeJpeg(const std::string& bytes, int maxWidth, int maxHeight) {
    const Decompressor decompressor;
    const Header header = ReadHeader(decompressor, bytes);
    if (static_cast<long long>(header.width) * header.height > kMaxPixels)
        throw JpegDecodeError("JPEG picture too large: " + std::to_string(header.width) + " x " +
                              std::to_string(header.height) + " pixels");
    const tjscalingfactor scale = ChooseScale(header, maxWidth, maxHeight);
    auto image = std::make_unique<JpegImage>();
    image->Width = TJSCALED(header.width, scale);
    image->Height = TJSCALED(header.height, scale);
    try {
        image->Rgb.resize(static_cast<size_t>(image->Width) * static_cast<size_t>(image->Height) * 3);
    } catch (const std::bad_alloc&) {
        throw JpegDecodeError("No memory for a picture of " + std::to_string(image->Width) + " x " +
                              std::to_string(image->Height) + " pixels");
    }
    if (tjDecompress2(decompressor.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<unsigned long>(bytes.size()), image->Rgb.data(), image->Width, 0, image->Height,
                      TJPF_RGB, 0) != 0) {
        // A warning still yields a whole picture (a few damaged blocks); only a real error fails.
        if (tjGetErrorCode(decompressor.get()) == TJERR_FATAL)
            throw JpegDecodeError("JPEG picture could not be decoded: " + decompressor.LastError());
    }
    return image;
}

}  // namespace ivel

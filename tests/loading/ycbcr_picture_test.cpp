// Colours made from a codec's planes at the size shown: the same as libheif makes them, and
// each pixel the mean of the samples it covers.
#include "viewer/loading/ycbcr_picture.h"

#include <gtest/gtest.h>

#include <libheif/heif.h>

#include <cstdlib>
#include <vector>

#include "loading_fixture.h"
#include "samples.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/heif_picture.h"
#include "viewer/loading/picture_decoding.h"

namespace ivel {
namespace {

// The primary picture as libheif turns it into colours, at full size.
QImage LibheifColours(const QString& path) {
    heif_context* context = heif_context_alloc();
    QImage image;
    heif_image_handle* handle = nullptr;
    heif_image* picture = nullptr;
    if (heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code == heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok &&
        heif_decode_image(handle, &picture, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code ==
            heif_error_Ok) {
        int stride = 0;
        const uint8_t* rows = heif_image_get_plane_readonly(picture, heif_channel_interleaved, &stride);
        image = QImage(rows, heif_image_get_width(picture, heif_channel_interleaved),
                       heif_image_get_height(picture, heif_channel_interleaved), stride, QImage::Format_RGB888)
                    .convertToFormat(QImage::Format_RGB32);
    }
    heif_image_release(picture);
    heif_image_handle_release(handle);
    heif_context_free(context);
    return image;
}

// The AVIF sample is left out: its container says BT.709, which its colours follow here, where
// this libheif makes them by BT.601.
TEST(YCbCrPicture, HeifColoursAreLibheifsAtFullSizeAndScaled) {
    SKIP_WITHOUT_SAMPLES();
    const QSize box(120, 90);
    for (const char* sample : {"formats/cheers_1440x960.heic", "formats/phone-IMG_2927.heic"}) {
        SCOPED_TRACE(sample);
        const QImage reference = LibheifColours(SamplePath(sample));
        ASSERT_FALSE(reference.isNull());
        const TFileSource file(SamplePath(sample));
        const QImage full = DecodeHeifPicture(file, 0);
        ASSERT_EQ(full.size(), reference.size());
        EXPECT_LT(MeanDifference(full, reference), 1.0);
        const QImage scaled = DecodeHeifPicture(file, 0, box);
        const QImage referenceScaled = ScaledToCover(reference, box);
        ASSERT_EQ(scaled.size(), referenceScaled.size());
        EXPECT_LT(MeanDifference(scaled, referenceScaled), 1.5);
    }
}

// Planes of one sample value each, width x height luma samples.
struct Planes {
    std::vector<uint16_t> y, cb, cr;
    TYCbCrPlanes view;
    Planes(int width, int height, int bits, uint16_t luma, uint16_t blue, uint16_t red, bool halfChroma)
        : y(static_cast<size_t>(width * height), luma) {
        const int cw = halfChroma ? (width + 1) / 2 : width;
        const int ch = halfChroma ? (height + 1) / 2 : height;
        cb.assign(static_cast<size_t>(cw * ch), blue);
        cr.assign(static_cast<size_t>(cw * ch), red);
        view.Bits = bits;
        view.Y = Plane(y, width, height);
        view.Cb = Plane(cb, cw, ch);
        view.Cr = Plane(cr, cw, ch);
    }
    // Wide samples as they are; 8-bit ones packed into bytes in place.
    TSamplePlane Plane(std::vector<uint16_t>& samples, int width, int height) {
        if (view.Bits <= 8) {
            auto* bytes = reinterpret_cast<uint8_t*>(samples.data());
            for (size_t i = 0; i < samples.size(); ++i) bytes[i] = static_cast<uint8_t>(samples[i]);
            return {bytes, width, width, height};
        }
        return {reinterpret_cast<const uint8_t*>(samples.data()), 2 * static_cast<qsizetype>(width), width, height};
    }
};

bool Near(QRgb pixel, int r, int g, int b) {
    return std::abs(qRed(pixel) - r) <= 1 && std::abs(qGreen(pixel) - g) <= 1 && std::abs(qBlue(pixel) - b) <= 1;
}

TEST(YCbCrPicture, SampleRangesAndMatrices) {
    const struct {
        const char* what;
        int bits;
        bool fullRange;
        double kr, kb;
        uint16_t y, cb, cr;
        int r, g, b;
    } cases[] = {
        {"studio-range white", 8, false, 0.2126, 0.0722, 235, 128, 128, 255, 255, 255},
        {"studio-range black", 8, false, 0.2126, 0.0722, 16, 128, 128, 0, 0, 0},
        {"full-range grey", 8, true, 0.299, 0.114, 128, 128, 128, 128, 128, 128},
        {"full-range red, BT.601", 8, true, 0.299, 0.114, 76, 85, 255, 254, 0, 0},
        {"studio-range blue, BT.709", 8, false, 0.2126, 0.0722, 32, 240, 118, 0, 0, 255},
        {"10-bit full-range white", 10, true, 0.299, 0.114, 1023, 512, 512, 255, 255, 255},
        {"10-bit studio-range black", 10, false, 0.299, 0.114, 64, 512, 512, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Planes planes(5, 3, c.bits, c.y, c.cb, c.cr, true);
        planes.view.FullRange = c.fullRange;
        planes.view.Kr = c.kr;
        planes.view.Kb = c.kb;
        const QImage image = RgbCoveringBox(planes.view, QSize());
        ASSERT_EQ(image.size(), QSize(5, 3)) << c.what;
        EXPECT_TRUE(Near(image.pixel(4, 2), c.r, c.g, c.b))
            << c.what << ": " << qRed(image.pixel(4, 2)) << " " << qGreen(image.pixel(4, 2)) << " "
            << qBlue(image.pixel(4, 2));
    }
}

TEST(YCbCrPicture, EachPixelIsTheMeanOfTheSamplesItCovers) {
    // Luma 8 x 4, its left half black and right half white; grey, no chroma.
    std::vector<uint8_t> luma(32, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) luma[static_cast<size_t>(y * 8 + x)] = 255;
    TYCbCrPlanes planes;
    planes.Y = {luma.data(), 8, 8, 4};
    const QImage halves = RgbCoveringBox(planes, QSize(2, 1));
    ASSERT_EQ(halves.size(), QSize(2, 1));
    EXPECT_TRUE(Near(halves.pixel(0, 0), 0, 0, 0));
    EXPECT_TRUE(Near(halves.pixel(1, 0), 255, 255, 255));
    const QImage one = RgbCoveringBox(planes, QSize(1, 1));
    ASSERT_EQ(one.size(), QSize(2, 1));  // covers the box, its aspect kept
    // Never enlarged, and planes that do not make a picture make none.
    EXPECT_EQ(RgbCoveringBox(planes, QSize(100, 100)).size(), QSize(8, 4));
    planes.Bits = 20;
    EXPECT_TRUE(RgbCoveringBox(planes, QSize()).isNull());
    planes.Bits = 8;
    planes.Cb = {luma.data(), 8, 8, 4};  // chroma without its second plane
    EXPECT_TRUE(RgbCoveringBox(planes, QSize()).isNull());
}

}  // namespace
}  // namespace ivel

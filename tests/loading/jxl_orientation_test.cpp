// A JPEG XL picture whose codestream says it is turned stands upright whether it is made whole
// or straight at the size shown, libjxl's rows added up as they come.
#include <gtest/gtest.h>

#include <jxl/encode.h>
#include <jxl/encode_cxx.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "loading_fixture.h"
#include "viewer/loading/decoded_image.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/jxl_picture.h"
#include "viewer/loading/picture_decoding.h"

namespace ivel {
namespace {

// A lossless JPEG XL picture of width x height, its left half red and its right half blue,
// whose codestream says it is to be turned a quarter clockwise.
QByteArray TurnedJxl(uint32_t width, uint32_t height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
            pixel[0] = x < width / 2 ? 255 : 0;
            pixel[2] = x < width / 2 ? 0 : 255;
        }
    }
    const JxlEncoderPtr encoder = JxlEncoderMake(nullptr);
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = width;
    info.ysize = height;
    info.bits_per_sample = 8;
    info.uses_original_profile = JXL_TRUE;
    info.orientation = JXL_ORIENT_ROTATE_90_CW;
    JxlColorEncoding colour;
    JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder.get(), nullptr);
    const JxlPixelFormat format = {3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    if (JxlEncoderSetBasicInfo(encoder.get(), &info) != JXL_ENC_SUCCESS ||
        JxlEncoderSetColorEncoding(encoder.get(), &colour) != JXL_ENC_SUCCESS ||
        JxlEncoderSetFrameLossless(settings, JXL_TRUE) != JXL_ENC_SUCCESS ||
        JxlEncoderAddImageFrame(settings, &format, pixels.data(), pixels.size()) != JXL_ENC_SUCCESS)
        return {};
    JxlEncoderCloseInput(encoder.get());
    QByteArray out(4096, '\0');
    size_t written = 0;
    for (;;) {
        auto* next = reinterpret_cast<uint8_t*>(out.data()) + written;
        size_t room = static_cast<size_t>(out.size()) - written;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder.get(), &next, &room);
        written = static_cast<size_t>(next - reinterpret_cast<uint8_t*>(out.data()));
        if (status == JXL_ENC_SUCCESS) break;
        if (status != JXL_ENC_NEED_MORE_OUTPUT) return {};
        out.resize(out.size() * 2);
    }
    out.resize(static_cast<qsizetype>(written));
    return out;
}

TEST(JxlOrientation, ATurnedPictureStandsUprightWholeAndMadeAtTheSizeShown) {
    const QByteArray jxl = TurnedJxl(96, 48);
    ASSERT_FALSE(jxl.isEmpty());
    QTemporaryDir dir;
    const TFileSource file(WriteFile(QDir(dir.path()), QStringLiteral("turned.jxl"), jxl));
    const QImage whole = DecodeJxlPicture(file);
    ASSERT_EQ(whole.size(), QSize(48, 96));
    // Turned a quarter clockwise: the left half, red, is now on top.
    EXPECT_EQ(qRed(whole.pixel(24, 10)), 255);
    EXPECT_EQ(qBlue(whole.pixel(24, 85)), 255);
    const QSize box(12, 12);
    const QImage made = DecodeJxlPicture(file, box);
    ASSERT_EQ(made.size(), CoveringSize(whole.size(), box));
    EXPECT_EQ(qRed(made.pixel(6, 2)), 255);
    EXPECT_EQ(qBlue(made.pixel(6, 21)), 255);
}

}  // namespace
}  // namespace ivel

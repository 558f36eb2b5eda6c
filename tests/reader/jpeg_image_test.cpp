// Decoding JPEG bytes: full size, reduced to cover a box, and bytes that are no picture.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "reader/jpeg_image.h"

namespace ivel {
namespace {

using fixtures::PreviewJpeg;

TEST(JpegImageTest, ReductionIsTheSmallestThatCoversTheBox) {
    const std::string jpeg = PreviewJpeg(640, 480);
    struct Case {
        int maxWidth, maxHeight, width, height;
    };
    const Case cases[] = {
        {0, 0, 640, 480},      // no box: full size
        {100, 100, 160, 120},  // 1/8 would be 80 x 60, too small
        {300, 0, 320, 240},    // width only
        {0, 250, 400, 300},    // height only: 5/8
        {700, 700, 640, 480},  // never enlarged
    };
    for (const Case& c : cases) {
        const auto image = DecodeJpeg(jpeg, c.maxWidth, c.maxHeight);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Width, c.width) << c.maxWidth << "x" << c.maxHeight;
        EXPECT_EQ(image->Height, c.height) << c.maxWidth << "x" << c.maxHeight;
        EXPECT_EQ(image->Rgb.size(), static_cast<size_t>(c.width) * c.height * 3);
    }
    int width = 0, height = 0;
    JpegDimensions(jpeg, width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

TEST(JpegImageTest, BytesThatAreNoPictureThrow) {
    int width = 0, height = 0;
    for (const std::string& bytes :
         {std::string(), std::string("not a jpeg at all"), std::string("\xFF\xD8\xFF\xD9")}) {
        EXPECT_THROW(DecodeJpeg(bytes), JpegDecodeError);
        EXPECT_THROW(JpegDimensions(bytes, width, height), JpegDecodeError);
    }
}

TEST(JpegImageTest, HeaderClaimingAHugePictureIsRefusedBeforeAnyPixelIsKept) {
    std::string jpeg = PreviewJpeg(64, 48);
    const size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    jpeg.replace(frame + 5, 4, std::string("\xFF\x00\xFF\x00", 4));  // height and width 65280
    int width = 0, height = 0;
    JpegDimensions(jpeg, width, height);  // the header alone is read as it stands
    EXPECT_EQ(width, 65280);
    EXPECT_EQ(height, 65280);
    EXPECT_THROW(DecodeJpeg(jpeg), JpegDecodeError);
    EXPECT_THROW(DecodeJpeg(jpeg, 100, 100), JpegDecodeError);
}

TEST(JpegImageTest, PictureCutShortStillDecodesToItsFullSize) {
    const std::string jpeg = PreviewJpeg(320, 240);
    const auto image = DecodeJpeg(jpeg.substr(0, jpeg.size() * 2 / 3));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width, 320);
    EXPECT_EQ(image->Height, 240);
}

}  // namespace
}  // namespace ivel

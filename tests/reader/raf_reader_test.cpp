// The RAF reader: the header's pointer to the JPEG that holds the EXIF.
#include <gtest/gtest.h>

#include <string>

#include "container_fixtures.h"
#include "fixtures.h"
#include "reader/containers/raf_reader.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;

// The header as the camera writes it (magic, format version, camera id and name, directory
// version), the JPEG's offset and length at bytes 84 and 88, then the JPEG.
std::string RafFile(const std::string& jpeg, uint32_t declaredLength = 0) {
    const NumberWriter order{true};
    // These are 43 characters: 16 of magic, 4 of version, 8 of camera id and 15 of name. The name
    // starts at byte 28 and zeros fill its field up to byte 60.
    std::string header = "FUJIFILMCCD-RAW 0201FF383501FinePix6900ZOOM";
    header.resize(60, '\0');
    header += "0100";
    header.resize(84, '\0');
    // The offset is 148 because the header is padded to that size before the JPEG is added. A
    // declaredLength of 0 means the JPEG's real size, so a test cannot declare a length of zero.
    header += order.U32(148) + order.U32(declaredLength != 0 ? declaredLength : static_cast<uint32_t>(jpeg.size()));
    header.resize(148, '\0');
    return header + jpeg;
}

TContainerMetadata ReadRafBytes(const std::string& bytes) { return ReadBytes(ReadRaf, bytes); }

TEST(RafReaderTest, JpegHoldsTheExifAndIsThePreview) {
    SKIP_WITHOUT_SAMPLES();
    const std::string jpeg = ReadFileBytes(SampleDir() + "/cameras/Fujifilm_FinePix6900ZOOM.jpg");
    const TContainerMetadata metadata = ReadRafBytes(RafFile(jpeg));
    EXPECT_EQ(metadata.Kind, TFileKind::Raf);
    ASSERT_EQ(metadata.TiffStreams.size(), 1u);
    EXPECT_EQ(CameraFactsOf(metadata.TiffStreams[0].Bytes),
              (TCameraFacts{"FUJIFILM", "FinePix6900ZOOM", "2001:02:19 06:40:05"}));
    // The count 4 makes the search include the NUL in the TIFF header. The offset expected is from
    // the start of the RAF file, hence the 148 added to the place within the JPEG.
    EXPECT_EQ(metadata.TiffStreams[0].FileOffset, 148u + jpeg.find("MM\0*", 0, 4));
    ASSERT_EQ(metadata.Pictures.size(), 1u);
    const TEmbeddedPicture& picture = metadata.Pictures[0];
    EXPECT_EQ(picture.Use, TEmbeddedPicture::TUse::Preview);
    EXPECT_EQ(picture.Coding, TEmbeddedPicture::TCoding::Jpeg);
    EXPECT_EQ(picture.Offset, 148u);
    EXPECT_EQ(picture.Length, jpeg.size());
    EXPECT_EQ(picture.Width, 100);
    EXPECT_EQ(picture.Height, 75);
    EXPECT_TRUE(metadata.Warnings.empty());
}

TEST(RafReaderTest, ProblemsGiveReasons) {
    const std::string preview = PreviewJpeg(16, 8);
    const struct {
        const char* name;
        std::string file;
        std::string warning;
        // A picture without EXIF still counts as a preview, so that row expects 1; the other rows
        // have no usable JPEG. The row cut at byte 90 ends inside the length field, which covers
        // bytes 88 to 91.
        size_t pictures;
    } cases[] = {
        {"past the end", RafFile(preview, 100000), "RAF JPEG at offset 148: 100000 bytes run past the end of the file",
         0},
        {"not a JPEG", RafFile("GIF89a and more"), "RAF JPEG at offset 148: the bytes there are not a JPEG picture", 0},
        {"no EXIF", RafFile(preview), "RAF JPEG at offset 148: the JPEG holds no EXIF", 1},
        {"header cut short", RafFile(preview).substr(0, 90), "RAF header: the file does not begin with a whole one", 0},
    };
    for (const auto& c : cases) {
        const TContainerMetadata metadata = ReadRafBytes(c.file);
        EXPECT_TRUE(metadata.TiffStreams.empty()) << c.name;
        EXPECT_EQ(metadata.Pictures.size(), c.pictures) << c.name;
        // A failure here ends the whole test, so later rows are not run; the next line needs the
        // one warning to exist.
        ASSERT_EQ(metadata.Warnings.size(), 1u) << c.name;
        EXPECT_EQ(metadata.Warnings[0], c.warning);
    }
}

}  // namespace
}  // namespace ivel

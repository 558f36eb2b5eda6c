// CR3 files: the Canon box's TIFF streams with their roles, the thumbnail and preview JPEGs
// and the XMP packet, in a crafted file and in a real one.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "iso_box_writer.h"
#include "reader/cr3_reader.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;
using TRole = TTiffStream::TRole;

constexpr std::array<uint8_t, 16> kCanonUuid = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                                0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};
constexpr std::array<uint8_t, 16> kPreviewUuid = {0xea, 0xf4, 0x2b, 0x5e, 0x1c, 0x98, 0x4b, 0x88,
                                                  0xb9, 0xfb, 0xb7, 0xdc, 0x40, 0x6e, 0x4d, 0x16};
constexpr std::array<uint8_t, 16> kXmpUuid = {0xbe, 0x7a, 0xcf, 0xcb, 0x97, 0xa9, 0x42, 0xe8,
                                              0x9c, 0x71, 0x99, 0x94, 0x91, 0xe3, 0xaf, 0xac};

TContainerMetadata Read(const std::string& bytes) { return ReadContainer(ReadCr3, bytes); }

std::string Thumbnail(uint16_t width, uint16_t height, const std::string& jpeg, uint32_t declared) {
    return FullBox("THMB", 0, 0, Be16(width) + Be16(height) + Be32(declared) + Be16(1) + Be16(0) + jpeg);
}

std::string Preview(uint16_t width, uint16_t height, const std::string& jpeg) {
    const std::string prvw = Box("PRVW", Be32(0) + Be16(1) + Be16(width) + Be16(height) + Be16(1) +
                                             Be32(static_cast<uint32_t>(jpeg.size())) + jpeg);
    return UuidBox(kPreviewUuid, Be64(1) + prvw);
}

struct Cr3Parts {
    std::string ifd0 = SmallTiff("Canon", "Canon EOS R6");
    std::string exif = SmallTiff("exif", "directory");
    std::string makerNote = SmallTiff("maker", "note");
    std::string gps = SmallTiff("gps", "directory");
    std::string thumbnail = PreviewJpeg(16, 8);
    std::string preview = PreviewJpeg(32, 16);
    std::string xmp = "<x:xmpmeta/>";
};

// The boxes in the order cameras write them, but CMT2 before CMT1.
std::string Cr3File(const Cr3Parts& p, const std::string& thumbnailBox) {
    const std::string canon =
        UuidBox(kCanonUuid, Box("CNCV", "CanonCR3_001") + Box("CMT2", p.exif) + Box("CMT1", p.ifd0) +
                                Box("CMT3", p.makerNote) + Box("CMT4", p.gps) + thumbnailBox);
    return Box("ftyp", std::string("crx ") + Be32(1) + "crx isom") + Box("moov", canon + Box("mvhd", "")) +
           UuidBox(kXmpUuid, p.xmp) + Preview(32, 16, p.preview) + Box("mdat", "raw sensor data");
}

TEST(Cr3ReaderTest, StreamsComeInWalkOrderWithTheirRolesAndPicturesWhereTheirJpegsLie) {
    const Cr3Parts parts;
    const std::string file =
        Cr3File(parts, Thumbnail(16, 8, parts.thumbnail, static_cast<uint32_t>(parts.thumbnail.size())));
    const TContainerMetadata result = Read(file);
    EXPECT_EQ(result.Kind, TFileKind::Cr3);
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    const std::pair<TRole, std::string> expected[] = {
        {TRole::Whole, parts.ifd0},
        {TRole::ExifDirectory, parts.exif},
        {TRole::CanonMakerNote, parts.makerNote},
        {TRole::GpsDirectory, parts.gps},
    };
    ASSERT_EQ(result.TiffStreams.size(), 4U);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(result.TiffStreams[i].Role, expected[i].first) << i;
        EXPECT_EQ(result.TiffStreams[i].Bytes, expected[i].second) << i;
        EXPECT_EQ(file.substr(result.TiffStreams[i].FileOffset, expected[i].second.size()), expected[i].second) << i;
    }
    ASSERT_EQ(result.Pictures.size(), 2U);
    const TEmbeddedPicture& thumbnail = result.Pictures[0];
    EXPECT_EQ(thumbnail.Use, TEmbeddedPicture::TUse::Thumbnail);
    EXPECT_EQ(thumbnail.Coding, TEmbeddedPicture::TCoding::Jpeg);
    EXPECT_EQ(file.substr(thumbnail.Offset, thumbnail.Length), parts.thumbnail);
    EXPECT_EQ(thumbnail.Width, 16);
    EXPECT_EQ(thumbnail.Height, 8);
    const TEmbeddedPicture& preview = result.Pictures[1];
    EXPECT_EQ(preview.Use, TEmbeddedPicture::TUse::Preview);
    EXPECT_EQ(file.substr(preview.Offset, preview.Length), parts.preview);
    EXPECT_EQ(preview.Width, 32);
    EXPECT_EQ(preview.Height, 16);
    EXPECT_EQ(result.XmpPackets, std::vector<std::string>{parts.xmp});
}

TEST(Cr3ReaderTest, DamagedBoxesAreLeftOutWithAReason) {
    struct Case {
        const char* name;
        std::string file;
        size_t streams;
        size_t pictures;
        const char* reason;
    };
    Cr3Parts notTiff;
    notTiff.makerNote = "not a TIFF structure";
    const Cr3Parts parts;
    const auto thumbnailSize = static_cast<uint32_t>(parts.thumbnail.size());
    const Case cases[] = {
        {"a CMT box without a TIFF header", Cr3File(notTiff, ""), 3, 1, "box 'CMT3' at offset"},
        {"a thumbnail box without a JPEG", Cr3File(parts, Thumbnail(16, 8, "no JPEG here", 12)), 4, 1,
         "no JPEG where its fields end"},
        {"a thumbnail box too short for its fields", Cr3File(parts, Box("THMB", "short")), 4, 1,
         "too short to hold a JPEG"},
        {"a JPEG longer than its box", Cr3File(parts, Thumbnail(16, 8, parts.thumbnail, thumbnailSize + 100)), 4, 2,
         "its JPEG runs past the box's end; cut there"},
        {"no Canon box", Box("ftyp", "crx ") + Box("moov", Box("mvhd", "")), 0, 0, "holds no Canon metadata box"},
        {"no moov box", Box("ftyp", "crx ") + Box("mdat", ""), 0, 0, "no 'moov' box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TContainerMetadata result = Read(c.file);
        EXPECT_EQ(result.TiffStreams.size(), c.streams);
        EXPECT_EQ(result.Pictures.size(), c.pictures);
        EXPECT_TRUE(AnyWarningHas(result, c.reason));
        for (const TEmbeddedPicture& picture : result.Pictures)
            EXPECT_LE(picture.Offset + picture.Length, c.file.size());
    }
}

TEST(Cr3ReaderTest, ARealFileGivesWhatOtherReadersSee) {
    SKIP_WITHOUT_SAMPLES();
    const std::string bytes = ReadFileBytes(SampleDir() + "/formats/Canon_R6_pruned.cr3");
    const TContainerMetadata result = Read(bytes);
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    struct Expected {
        TRole role;
        uint64_t offset;
        size_t size;
        const char* has;
    };
    const Expected expected[] = {
        {TRole::Whole, 0x140, 512, "Canon EOS R6"},
        {TRole::ExifDirectory, 0x348, 1536, nullptr},
        {TRole::CanonMakerNote, 0x950, 13824, "RF70-200mm F2.8 L IS USM"},
        {TRole::GpsDirectory, 0x3f58, 2048, nullptr},
    };
    ASSERT_EQ(result.TiffStreams.size(), 4U);
    for (size_t i = 0; i < 4; ++i) {
        const TTiffStream& stream = result.TiffStreams[i];
        EXPECT_EQ(stream.Role, expected[i].role) << i;
        EXPECT_EQ(stream.FileOffset, expected[i].offset) << i;
        EXPECT_EQ(stream.Bytes.size(), expected[i].size) << i;
        EXPECT_EQ(stream.Bytes.substr(0, 4), std::string("II*\0", 4)) << i;
        if (expected[i].has != nullptr) {
            EXPECT_NE(stream.Bytes.find(expected[i].has), std::string::npos) << i;
        }
    }
    ASSERT_EQ(result.Pictures.size(), 2U);
    const TEmbeddedPicture& thumbnail = result.Pictures[0];
    EXPECT_EQ(thumbnail.Use, TEmbeddedPicture::TUse::Thumbnail);
    EXPECT_EQ(thumbnail.Offset, 0x4770U);
    EXPECT_EQ(thumbnail.Length, 16005U);
    EXPECT_EQ(thumbnail.Width, 160);
    EXPECT_EQ(thumbnail.Height, 120);
    const TEmbeddedPicture& preview = result.Pictures[1];
    EXPECT_EQ(preview.Use, TEmbeddedPicture::TUse::Preview);
    EXPECT_EQ(preview.Offset, 0x18f20U);
    EXPECT_EQ(preview.Length, 389450U);
    EXPECT_EQ(preview.Width, 1620);
    EXPECT_EQ(preview.Height, 1080);
    for (const TEmbeddedPicture& picture : result.Pictures) {
        EXPECT_EQ(bytes.substr(picture.Offset, 2), "\xFF\xD8");
        EXPECT_EQ(bytes.substr(picture.Offset + picture.Length - 2, 2), "\xFF\xD9");
    }
    ASSERT_EQ(result.XmpPackets.size(), 1U);
    EXPECT_EQ(result.XmpPackets[0].size(), 65536U);
    EXPECT_EQ(result.XmpPackets[0].rfind("<?xpacket begin=", 0), 0U);
}

}  // namespace
}  // namespace ivel

// CR3 files: the Canon box's TIFF streams with their roles, the thumbnail and preview JPEGs
// and the XMP packet, in a crafted file and in a real one.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "iso_box_writer.h"
#include "reader/containers/iso/cr3_reader.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;
using TRole = TTiffStream::TRole;

// Runs whole CR3 files, held in memory as strings, through ReadCr3 and compares the streams,
// pictures, XMP packets and warnings that come back. Crafted files are built from a Cr3Parts and a
// thumbnail box, so the expected bytes are the very parts the file was made of. Offsets are
// checked by cutting the file at them, which proves that they count from the start of the file and
// not from a box. The real file is held against fixed numbers instead.
TContainerMetadata Read(const std::string& bytes) { return ReadContainer(ReadCr3, bytes); }

TEST(Cr3ReaderTest, StreamsComeInWalkOrderWithTheirRolesAndPicturesWhereTheirJpegsLie) {
    const Cr3Parts parts;
    const std::string file =
        Cr3File(parts, Cr3Thumbnail(16, 8, parts.thumbnail, static_cast<uint32_t>(parts.thumbnail.size())));
    const TContainerMetadata result = Read(file);
    EXPECT_EQ(result.Kind, TFileKind::Cr3);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    const std::pair<TRole, std::string> expected[] = {
        {TRole::Whole, parts.ifd0},
        {TRole::ExifDirectory, parts.exif},
        {TRole::CanonMakerNote, parts.makerNote},
        {TRole::GpsDirectory, parts.gps},
    };
    // ASSERT ends the test here on a wrong count; with EXPECT the loop below would index past the
    // end of the streams.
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
    // The thumbnail's 16 by 8 was passed to Cr3Thumbnail above; the preview's size is not set in
    // this test, so 32 by 16 must stay in step with what Cr3File writes.
    EXPECT_EQ(preview.Width, 32);
    EXPECT_EQ(preview.Height, 16);
    EXPECT_EQ(result.XmpPackets, std::vector<std::string>{parts.xmp});
}

// Damage costs only the item it touches: a bad CMT3 leaves 4 - 1 = 3 streams, and a bad thumbnail
// box leaves the preview as the one picture. A JPEG that is merely declared too long is still
// counted, so that case keeps 2 pictures.
TEST(Cr3ReaderTest, DamagedBoxesAreLeftOutWithAReason) {
    struct Case {
        const char* name;
        std::string file;
        size_t streams;
        size_t pictures;
        // A fragment that a warning has to contain; the first case stops before the offset's
        // number, so the layout of the crafted file may change.
        const char* reason;
    };
    // Its file gets an empty string for the thumbnail box, so the one picture expected there is
    // the preview.
    Cr3Parts notTiff;
    notTiff.makerNote = "not a TIFF structure";
    const Cr3Parts parts;
    const auto thumbnailSize = static_cast<uint32_t>(parts.thumbnail.size());
    const Case cases[] = {
        {"a CMT box without a TIFF header", Cr3File(notTiff, ""), 3, 1, "box 'CMT3' at offset"},
        {"a thumbnail box without a JPEG", Cr3File(parts, Cr3Thumbnail(16, 8, "no JPEG here", 12)), 4, 1,
         "no JPEG where its fields end"},
        {"a thumbnail box too short for its fields", Cr3File(parts, Box("THMB", "short")), 4, 1,
         "too short to hold a JPEG"},
        {"a JPEG longer than its box", Cr3File(parts, Cr3Thumbnail(16, 8, parts.thumbnail, thumbnailSize + 100)), 4, 2,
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
        // Holds for a shortened picture too: cutting Offset and Length out of the file must never
        // reach past its end.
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
        // Text to be found somewhere in the stream, or null where only role, place, size and
        // header are compared.
        const char* has;
    };
    // The places follow from each other: 0x140 + 512 is 0x340, and 8 bytes of box header lead to
    // 0x348. In the same way 0x348 + 1536 + 8 is 0x950, and 0x950 + 13824 + 8 is 0x3f58.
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
        // The explicit length 4 keeps the zero byte, at which a plain literal would end. Each
        // stream starts with its own little-endian TIFF header.
        EXPECT_EQ(stream.Bytes.substr(0, 4), std::string("II*\0", 4)) << i;
        if (expected[i].has != nullptr) {
            EXPECT_NE(stream.Bytes.find(expected[i].has), std::string::npos) << i;
        }
    }
    ASSERT_EQ(result.Pictures.size(), 2U);
    const TEmbeddedPicture& thumbnail = result.Pictures[0];
    EXPECT_EQ(thumbnail.Use, TEmbeddedPicture::TUse::Thumbnail);
    // The GPS stream ends at 0x3f58 + 2048 = 0x4758; the box header and the fields before the JPEG
    // take the 24 bytes up to here.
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
        // Length includes the end-of-image marker: the thumbnail ends at 18288 + 16005 = 34293, so
        // its marker lies at 34291.
        EXPECT_EQ(bytes.substr(picture.Offset + picture.Length - 2, 2), "\xFF\xD9");
    }
    ASSERT_EQ(result.XmpPackets.size(), 1U);
    EXPECT_EQ(result.XmpPackets[0].size(), 65536U);
    // rfind with position 0 looks at the very start alone, so this asks whether the packet begins
    // with the text.
    EXPECT_EQ(result.XmpPackets[0].rfind("<?xpacket begin=", 0), 0U);
}

}  // namespace
}  // namespace ivel

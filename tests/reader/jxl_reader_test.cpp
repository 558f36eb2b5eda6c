// JPEG XL files: Exif and XMP in plain and in Brotli-compressed boxes, compressed data that
// inflates without end or is damaged, and files that are no container.
#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <string>

#include "fixtures.h"
#include "iso_box_writer.h"
#include "reader/containers/jxl_reader.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;

// Runs ReadJxl over bytes in memory, so a test can build a file as a string and look at all that
// comes back: kind, TIFF streams, XMP packets and warnings.
TContainerMetadata Read(const std::string& bytes) { return ReadContainer(ReadJxl, bytes); }

// Gives a complete Brotli stream of the bytes. The buffer starts at the encoder's worst-case size,
// so running out of room is no reason to fail.
std::string Compressed(const std::string& bytes) {
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
    // Goes in as the room available and comes back as the length written.
    size_t size = out.size();
    const bool done = BrotliEncoderCompress(/*quality=*/1, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                                            reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                                            reinterpret_cast<uint8_t*>(out.data()));
    EXPECT_TRUE(done);
    // Without this cut the stream would be followed by the unused zero bytes of the buffer.
    out.resize(size);
    return out;
}

// The wrapped box's type stands uncompressed in front of the Brotli stream, so innerType must have
// exactly four characters, as in "xml " with its blank.
std::string Brob(const std::string& innerType, const std::string& content) {
    return Box("brob", innerType + Compressed(content));
}

const std::string kTiff = SmallTiff("Maker", "Camera");
const std::string kXmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>";

TEST(JxlReaderTest, ExifAndXmpAreFoundInPlainAndCompressedBoxes) {
    const std::string compressedTiff = SmallTiff("Compressed", "Camera");
    // The four bytes before the TIFF data say how many bytes to skip after them; 0 means that the
    // TIFF data follows at once.
    const std::string plainExif = Box("Exif", Be32(0) + kTiff);
    // The compressed Exif box has a skip count of 6, which passes over "Exif\0\0". The "jumb" box
    // must be left alone without a warning. The box made by BoxToEnd has to be last, since it
    // takes up the rest of the file.
    const std::string file =
        JxlFile({Box("jxll", "\x05"), plainExif, Box("xml ", kXmp),
                 Brob("Exif", Be32(6) + std::string("Exif\0\0", 6) + compressedTiff), Brob("xml ", "<compressed/>"),
                 Brob("jumb", "other metadata"), Box("jxlp", "codestream part"), BoxToEnd("jxlc", "codestream")});
    const TContainerMetadata result = Read(file);
    EXPECT_EQ(result.Kind, TFileKind::JxlContainer);
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    ASSERT_EQ(result.TiffStreams.size(), 2U);
    EXPECT_EQ(result.TiffStreams[0].Bytes, kTiff);
    // 12 is the box's size, its type and the skip count, four bytes each.
    EXPECT_EQ(result.TiffStreams[0].FileOffset, file.find(plainExif) + 12);
    EXPECT_EQ(result.TiffStreams[1].Bytes, compressedTiff);
    EXPECT_EQ(result.XmpPackets, (std::vector<std::string>{kXmp, "<compressed/>"}));
}

TEST(JxlReaderTest, CompressedBoxesThatCannotBeInflatedSayWhy) {
    const std::string compressed = Compressed(kXmp);
    struct Case {
        const char* name;
        std::string box;
        const char* reason;
    };
    // 20 << 20 is 20971520 blanks, above the limit of 16777216 (16 << 20), yet they compress to a
    // small box. The size of the box therefore tells nothing about what it inflates to.
    const Case cases[] = {
        {"inflates without end", Brob("xml ", std::string(20 << 20, ' ')), "inflates to more than 16777216 bytes"},
        {"cut short", Box("brob", "xml " + compressed.substr(0, compressed.size() / 2)), "ends before the stream does"},
        {"not Brotli at all", Box("brob", "Exif" + std::string(40, '\xFF')), "its compressed data is damaged"},
        {"no compressed data", Box("brob", "xml "), "ends before the stream does"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TContainerMetadata result = Read(JxlFile({c.box, Box("xml ", kXmp)}));
        EXPECT_EQ(result.XmpPackets, std::vector<std::string>{kXmp});  // the next box is still read
        EXPECT_TRUE(result.TiffStreams.empty());
        // An ASSERT, because the next line reads the first warning.
        ASSERT_EQ(result.Warnings.size(), 1U);
        EXPECT_NE(result.Warnings[0].find(c.reason), std::string::npos) << result.Warnings[0];
    }
}

TEST(JxlReaderTest, FilesWithoutAContainerHoldNoMetadata) {
    // FF 0A opens a bare codestream. That is a valid file without boxes, hence a kind of its own
    // and no warning.
    TContainerMetadata result = Read("\xFF\x0A codestream");
    EXPECT_EQ(result.Kind, TFileKind::JxlCodestream);
    EXPECT_TRUE(result.Warnings.empty());
    EXPECT_TRUE(result.TiffStreams.empty());

    result = Read(Box("ftyp", "jxl ") + Box("Exif", Be32(0) + kTiff));  // no signature box
    EXPECT_EQ(result.Kind, TFileKind::Unknown);
    EXPECT_TRUE(result.TiffStreams.empty());
    EXPECT_EQ(result.Warnings.size(), 1U);
}

TEST(JxlReaderTest, ARealFileGivesWhatOtherReadersSee) {
    SKIP_WITHOUT_SAMPLES();
    const std::string bytes = ReadFileBytes(SampleDir() + "/formats/Reagan.jxl");
    const TContainerMetadata result = Read(bytes);
    EXPECT_EQ(result.Kind, TFileKind::JxlContainer);
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    ASSERT_EQ(result.TiffStreams.size(), 1U);
    const TTiffStream& stream = result.TiffStreams[0];
    EXPECT_EQ(stream.FileOffset, 0x2CU);
    // The four bytes taken off are the skip count, which is not part of the stream.
    EXPECT_EQ(stream.Bytes.size(), 5714U - 4);
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    EXPECT_EQ(stream.Bytes.substr(0, 4), std::string("MM\0*", 4));
    EXPECT_NE(stream.Bytes.find("NIKON D1X"), std::string::npos);
    ASSERT_EQ(result.XmpPackets.size(), 1U);
    EXPECT_EQ(result.XmpPackets[0].size(), 5298U);
    // rfind from position 0 can match only at the start, so this asks whether the packet begins
    // with the text.
    EXPECT_EQ(result.XmpPackets[0].rfind("<?xpacket begin=", 0), 0U);
}

TEST(JxlReaderTest, ARealFilesMetadataReadsTheSameCompressed) {
    SKIP_WITHOUT_SAMPLES();
    const TContainerMetadata plain = Read(ReadFileBytes(SampleDir() + "/formats/Reagan.jxl"));
    const TContainerMetadata compressed =
        Read(ReadFileBytes(std::string(IVEL_TEST_DATA_DIR) + "/containers/compressed-exif-and-xmp.jxl"));
    EXPECT_TRUE(compressed.Warnings.empty()) << compressed.Warnings.front();
    ASSERT_EQ(compressed.TiffStreams.size(), 1U);
    // at(0) throws if the plain file gave no stream, where [0] would be undefined.
    EXPECT_EQ(compressed.TiffStreams[0].Bytes, plain.TiffStreams.at(0).Bytes);
    EXPECT_EQ(compressed.XmpPackets, plain.XmpPackets);
}

}  // namespace
}  // namespace ivel

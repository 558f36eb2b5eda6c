// The WebP reader: RIFF chunks, odd sizes, sizes from the frame headers; real files.
#include <gtest/gtest.h>

#include <string>

#include "container_fixtures.h"
#include "fixtures.h"
#include "reader/containers/webp_reader.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;
using namespace std::string_literals;

// Gives the tests one call from the bytes of a whole WebP file to its metadata; the chunk helpers
// below build those files piece by piece.
TContainerMetadata ReadWebPBytes(const std::string& bytes) { return ReadBytes(ReadWebP, bytes); }

std::string CameraTiff() {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Maker"), tiff.Ascii(0x0110, "Model 9")});
    return tiff.Build();
}

// VP8X: flags, 3 reserved bytes, width - 1 and height - 1 in 24 bits each.
std::string CanvasChunk(uint32_t width, uint32_t height) {
    const NumberWriter order{false};
    // The first three bytes are the low 24 bits only because the order is little-endian: a width
    // of 3000 is stored as 2999, bytes B7 0B 00. The s suffix keeps the zero bytes, where a plain
    // literal would end at the first of them.
    return RiffChunk("VP8X", "\x0C\0\0\0"s + order.U32(width - 1).substr(0, 3) + order.U32(height - 1).substr(0, 3));
}

// VP8: frame tag, start code, 14-bit width and height.
std::string LossyFrame(uint16_t width, uint16_t height) {
    const NumberWriter order{false};
    return RiffChunk("VP8 ", "\x10\x02\x00\x9D\x01\x2A"s + order.U16(width) + order.U16(height) + "frame");
}

// VP8L: signature 2F, then width - 1 and height - 1 in 14 bits each, low bits first.
std::string LosslessFrame(uint32_t width, uint32_t height) {
    const NumberWriter order{false};
    // The shift binds tighter than the |, so the height lands above the width's 14 bits: 300 by
    // 200 gives 299 | 199 << 14, or 3260715.
    return RiffChunk("VP8L", "\x2F"s + order.U32((width - 1) | (height - 1) << 14) + "frame");
}

TEST(WebPReaderTest, ChunksAroundOddSizesAndUnknownTypes) {
    // The EXIF payload may start with the TIFF header or with "Exif\0\0" before it; both must give
    // the same stream.
    for (const std::string& prefix : {""s, "Exif\0\0"s}) {
        // The canvas and the frame differ in size, so the checks show which one is used. "odd" and
        // "a" have odd lengths, so a reader that did not step over the RIFF padding byte would
        // lose the chunks after them.
        const std::string webp = WebPFile({CanvasChunk(3000, 2000), RiffChunk("ICCP", "odd"), RiffChunk("ALPH", "a"),
                                           LosslessFrame(300, 200), RiffChunk("EXIF", prefix + CameraTiff()),
                                           RiffChunk("XMP ", "<x:xmpmeta/>"), RiffChunk("ZZZZ", "tail")});
        const TContainerMetadata metadata = ReadWebPBytes(webp);
        EXPECT_EQ(metadata.Kind, TFileKind::WebP);
        EXPECT_EQ(metadata.Width, 3000);  // the canvas, not the frame
        EXPECT_EQ(metadata.Height, 2000);
        ASSERT_EQ(metadata.TiffStreams.size(), 1u);
        EXPECT_EQ(metadata.TiffStreams[0].Bytes, CameraTiff());
        // The offset has to lead to the TIFF header in the file, past any "Exif\0\0"; its 8 bytes
        // are compared there.
        EXPECT_EQ(webp.substr(metadata.TiffStreams[0].FileOffset, 8), CameraTiff().substr(0, 8));
        EXPECT_EQ(CameraFactsOf(metadata.TiffStreams[0].Bytes).Model, "Model 9");
        ASSERT_EQ(metadata.XmpPackets.size(), 1u);
        EXPECT_EQ(metadata.XmpPackets[0], "<x:xmpmeta/>");
        EXPECT_TRUE(metadata.Warnings.empty());
    }
}

TEST(WebPReaderTest, SizeOfASimpleFile) {
    const struct {
        std::string frame;
        // A VP8 payload of one byte is too short for a frame header, and the size then stays 0 by
        // 0.
        int32_t width, height;
    } cases[] = {{LossyFrame(776, 909), 776, 909}, {LosslessFrame(16383, 1), 16383, 1}, {RiffChunk("VP8 ", "x"), 0, 0}};
    for (const auto& c : cases) {
        const TContainerMetadata metadata = ReadWebPBytes(WebPFile({c.frame}));
        EXPECT_EQ(metadata.Width, c.width);
        EXPECT_EQ(metadata.Height, c.height);
    }
}

TEST(WebPReaderTest, ProblemsGiveReasons) {
    std::string longChunk = WebPFile({RiffChunk("EXIF", CameraTiff()), RiffChunk("XMP ", "<x/>")});
    // The four letters come first, then the little-endian size at +4, so +5 is the byte worth 256
    // each: 16 * 256 + 4 = 4100.
    const size_t xmpAt = longChunk.find("XMP ");
    longChunk[xmpAt + 5] = '\x10';  // declares 4096 + 4 bytes
    const TContainerMetadata cut = ReadWebPBytes(longChunk);
    EXPECT_EQ(cut.TiffStreams.size(), 1u);  // the chunks before it are kept
    EXPECT_TRUE(cut.XmpPackets.empty());
    ASSERT_EQ(cut.Warnings.size(), 1u);
    EXPECT_EQ(cut.Warnings[0], "WebP chunk 'XMP ' at offset " + std::to_string(xmpAt) +
                                   ": the chunk declares 4100 bytes, 4 are left in the file");

    // The prefix is present, but "JFIF" is no TIFF byte-order mark. Offset 12 is the first chunk,
    // after "RIFF", the size and "WEBP".
    const TContainerMetadata noTiff = ReadWebPBytes(WebPFile({RiffChunk("EXIF", "Exif\0\0JFIF"s)}));
    EXPECT_TRUE(noTiff.TiffStreams.empty());
    ASSERT_EQ(noTiff.Warnings.size(), 1u);
    EXPECT_EQ(noTiff.Warnings[0], "WebP chunk 'EXIF' at offset 12: the EXIF data holds no TIFF header");

    // A RIFF size short of the file: what follows it is not read.
    std::string shortRiff = WebPFile({RiffChunk("XMP ", "<x/>"), RiffChunk("EXIF", CameraTiff())});
    // 16 covers "WEBP" (4), the XMP chunk's header (8) and its text (4), so the RIFF ends at byte
    // 24, where EXIF begins. Only the low byte is set, which works while the size fits in one
    // byte.
    shortRiff[4] = 16;
    const TContainerMetadata riffEnd = ReadWebPBytes(shortRiff);
    EXPECT_EQ(riffEnd.XmpPackets.size(), 1u);
    EXPECT_TRUE(riffEnd.TiffStreams.empty());
    EXPECT_TRUE(riffEnd.Warnings.empty());
}

TEST(WebPReaderTest, RealFiles) {
    SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* file;
        int32_t width, height;
        TCameraFacts facts;
    } samples[] = {
        {"HTC_Desire.webp", 776, 909, {"HTC", "HTC Desire", "2011:05:06 09:59:48"}},
        {"Nikon_D1X.webp", 600, 391, {"NIKON CORPORATION", "NIKON D1X", "2003:08:06 18:04:34"}},
    };
    for (const auto& sample : samples) {
        const TContainerMetadata metadata = ReadWebPBytes(ReadFileBytes(SampleDir() + "/formats/" + sample.file));
        EXPECT_EQ(metadata.Width, sample.width);
        EXPECT_EQ(metadata.Height, sample.height);
        // An ASSERT leaves the whole test, so a sample without its stream also ends the loop over
        // the samples after it.
        ASSERT_EQ(metadata.TiffStreams.size(), 1u) << sample.file;
        EXPECT_EQ(CameraFactsOf(metadata.TiffStreams[0].Bytes), sample.facts);
        EXPECT_TRUE(metadata.XmpPackets.empty());
        EXPECT_TRUE(metadata.Warnings.empty());
    }
}

}  // namespace
}  // namespace ivel

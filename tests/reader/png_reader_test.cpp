// The PNG reader: chunk walk, eXIf, raw profiles, XMP text, bounded inflation; real files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container_fixtures.h"
#include "fixtures.h"
#include "reader/bytes/inflate.h"
#include "reader/containers/png_reader.h"
#include "reader/containers/raw_profile.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;
using namespace std::string_literals;

// A small TIFF structure with a camera's make and model.
std::string CameraTiff(bool bigEndian = true) {
    // The byte order is a parameter so that two streams can hold the same facts in different
    // bytes; ExifChunksComeBeforeProfiles tells its two streams apart by it.
    TiffBuilder tiff(bigEndian);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Maker"), tiff.Ascii(0x0110, "Model 7")});
    return tiff.Build();
}

// The length 6 is given because the literal ends in NUL bytes: built from the bare pointer, the
// string would stop at "Exif", four bytes.
const std::string kExifPrefix("Exif\0\0", 6);
const std::string kXmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>";

TContainerMetadata ReadPngBytes(const std::string& bytes) { return ReadBytes(ReadPng, bytes); }

TEST(PngReaderTest, ExifChunkWithOrWithoutPrefixIsATiffStream) {
    // Both elements must be std::string for the loop's list type to be deduced, hence the s on the
    // empty literal.
    for (const std::string& prefix : {""s, kExifPrefix}) {
        const std::string png = PngFile({PngChunk("eXIf", prefix + CameraTiff())}, 640, 480);
        const TContainerMetadata metadata = ReadPngBytes(png);
        EXPECT_EQ(metadata.Kind, TFileKind::Png);
        EXPECT_EQ(metadata.Width, 640);
        EXPECT_EQ(metadata.Height, 480);
        ASSERT_EQ(metadata.TiffStreams.size(), 1u);
        const TTiffStream& stream = metadata.TiffStreams[0];
        EXPECT_EQ(stream.Role, TTiffStream::TRole::Whole);
        EXPECT_EQ(stream.Bytes, CameraTiff());
        // The offset must point at the TIFF header itself, past any prefix. An offset to the start
        // of the chunk's data would pass without the prefix and be six bytes out with it.
        EXPECT_EQ(png.substr(stream.FileOffset, stream.Bytes.size()), stream.Bytes);
        EXPECT_EQ(CameraFactsOf(stream.Bytes).Model, "Model 7");
        EXPECT_TRUE(metadata.Warnings.empty());
    }
}

// What a text chunk yields: a TIFF stream, an XMP packet, a reason, or nothing at all.
struct TextCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold no
    // spaces or punctuation.
    const char* name;
    // A whole chunk, put into an otherwise plain PNG file by the test.
    std::string chunk;
    std::string stream;  // the TIFF stream's bytes expected, empty for none
    std::string packet;  // the XMP packet expected, empty for none
    std::string reason;  // words of the reason expected, empty for none
};

class PngTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PngTextTest, TextChunkYields) {
    const TextCase& c = GetParam();
    const TContainerMetadata metadata = ReadPngBytes(PngFile({c.chunk}));
    std::vector<std::string> streams;
    for (const TTiffStream& stream : metadata.TiffStreams) streams.push_back(stream.Bytes);
    // Turns an expected value into the list the reader should give. An empty string stands for an
    // empty list, so a row without a stream also fails if the reader adds a stream of no bytes.
    const auto oneOrNone = [](const std::string& bytes) {
        return bytes.empty() ? std::vector<std::string>{} : std::vector<std::string>{bytes};
    };
    EXPECT_EQ(streams, oneOrNone(c.stream));
    EXPECT_EQ(metadata.XmpPackets, oneOrNone(c.packet));
    // A row without a reason allows no warning at all, so ignored chunks must be ignored silently.
    // The text after << is evaluated when the check fails, which is when Warnings[0] exists.
    if (c.reason.empty())
        EXPECT_TRUE(metadata.Warnings.empty()) << metadata.Warnings[0];
    else
        EXPECT_TRUE(HasWarning(metadata, c.reason))
            << (metadata.Warnings.empty() ? "no warning" : metadata.Warnings[0]);
}

std::string CorruptDeflate() {
    // Byte 2 is the first after the two-byte zlib header. Its low three bits are the last-block
    // flag and the block type; 0xFF sets the type to 3, which deflate reserves, so inflation fails
    // at the first block.
    std::string bytes = Deflated(std::string(4000, 'x') + "y");
    bytes[2] = '\xFF';  // a block type that does not exist
    return bytes;
}

// The first NUL ends the keyword and the second is compression method 0. The data goes in as
// given, which lets a row pass a damaged or shortened stream.
std::string ZtxtRaw(const std::string& keyword, const std::string& compressed) {
    return PngChunk("zTXt", keyword + '\0' + '\0' + compressed);
}

// These constants are initialised in the order they are written: kExifProfile reads kExifPrefix
// and kCamera and must stay below both.
const std::string kCamera = CameraTiff();
const std::string kExifProfile = HexProfile("exif", kExifPrefix + kCamera);

// The rows cover good profiles and packets, chunks to pass over, and damage.
// OtherKeywordIsNotInflated holds the same bad data as Corrupt but expects no warning, which shows
// that the keyword is checked before inflation. ProfileWithABadDigit and
// ProfileShorterThanItsLength expect a stream as well as a reason: bytes decoded before the
// trouble are kept, 12 of them in the first case. InflatesWithoutEnd is one byte over the limit
// and yields no packet.
INSTANTIATE_TEST_SUITE_P(
    Chunks, PngTextTest,
    ::testing::Values(
        TextCase{"ExifProfileCompressed", PngCompressedText("Raw profile type exif", kExifProfile), kCamera, "", ""},
        TextCase{"ExifProfileWithoutPrefix", PngText("Raw profile type exif", HexProfile("exif", kCamera)), kCamera, "",
                 ""},
        TextCase{"App1ProfileLowerCase", PngText("Raw profile type APP1", HexProfile("app1", kExifPrefix + kCamera)),
                 kCamera, "", ""},
        TextCase{
            "App1ProfileHoldingXmp",
            PngCompressedText("Raw profile type APP1", HexProfile("APP1", "http://ns.adobe.com/xap/1.0/\0"s + kXmp)),
            "", kXmp, ""},
        TextCase{"XmpProfile", PngCompressedText("Raw profile type xmp", HexProfile("xmp", kXmp)), "", kXmp, ""},
        TextCase{"XmpText", PngInternationalText("XML:com.adobe.xmp", kXmp, false), "", kXmp, ""},
        // Some writers put the packet in a Latin-1 or compressed text chunk under the same keyword.
        TextCase{"XmpLatinText", PngText("XML:com.adobe.xmp", kXmp), "", kXmp, ""},
        TextCase{"XmpCompressedLatinText", PngCompressedText("XML:com.adobe.xmp", kXmp), "", kXmp, ""},
        TextCase{"XmpTextCompressed", PngInternationalText("XML:com.adobe.xmp", kXmp, true), "", kXmp, ""},
        TextCase{"OtherProfile", PngCompressedText("Raw profile type 8bim", HexProfile("8bim", "xyz")), "", "", ""},
        TextCase{"OtherKeywordIsNotInflated", ZtxtRaw("Comment", CorruptDeflate()), "", "", ""},
        TextCase{"InflatesWithoutEnd",
                 PngInternationalText("XML:com.adobe.xmp", std::string(kMaxInflatedBytes + 1, ' '), true), "", "",
                 "inflates past 16777216 bytes"},
        TextCase{"Corrupt", ZtxtRaw("Raw profile type exif", CorruptDeflate()), "", "", "damaged"},
        TextCase{"CutShort", ZtxtRaw("Raw profile type exif", Deflated(kExifProfile).substr(0, 20)), "", "",
                 "ends before its end"},
        TextCase{"ProfileWithABadDigit",
                 PngText("Raw profile type exif", HexProfile("exif", kCamera).replace(40, 1, "g")),
                 kCamera.substr(0, 12), "", "not a hex digit"},
        TextCase{"ProfileShorterThanItsLength",
                 PngText("Raw profile type exif", "\nexif\n    9999\n" + HexProfile("exif", kCamera).substr(15)),
                 kCamera, "", "of the 9999 bytes it declares"},
        TextCase{"ProfileWithoutLength", PngText("Raw profile type exif", "\nexif\nabcdef"), "", "",
                 "length is not a number"},
        TextCase{"ProfileOfNoTiff", PngText("Raw profile type exif", HexProfile("exif", "not a tiff")), "", "",
                 "no TIFF header"},
        TextCase{"TextWithoutKeywordEnd", PngChunk("zTXt", "Raw profile type exif"), "", "", "fields"}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST(PngReaderTest, ChunkLongerThanTheFileStopsTheWalk) {
    std::string png = PngFile({PngChunk("eXIf", CameraTiff()), PngChunk("tEXt", "Comment\0text"s)});
    png += PngChunk("eXIf", CameraTiff(false));  // after IEND: never read
    // The search finds the chunk's type; its four-byte length field lies just before, and the
    // chunk's offset is counted from there.
    const size_t textAt = png.find("tEXt") - 4;
    // The data "Comment", NUL, "text" is 12 bytes long, so the length 0x0000000C becomes
    // 0x7F00000C, which is 2130706444.
    png[textAt] = '\x7F';  // the tEXt chunk now declares more than 2 GB
    const TContainerMetadata metadata = ReadPngBytes(png);
    // The eXIf chunk ahead of the bad one is kept: stopping the walk does not discard what was
    // already found.
    EXPECT_EQ(metadata.TiffStreams.size(), 1u);
    ASSERT_EQ(metadata.Warnings.size(), 1u);
    // The 8 taken off is the chunk's own length and type, so the count left starts at its data.
    EXPECT_EQ(metadata.Warnings[0], "PNG chunk 'tEXt' at offset " + std::to_string(textAt) +
                                        ": the chunk declares 2130706444 bytes, " +
                                        std::to_string(png.size() - textAt - 8) + " are left in the file");
}

TEST(PngReaderTest, WalkStopsAtTheEndChunk) {
    std::string png = PngFile({});
    // This chunk is well formed, so nothing but its place after the end chunk can keep it out of
    // the result.
    png += PngChunk("eXIf", CameraTiff());
    EXPECT_TRUE(ReadPngBytes(png).TiffStreams.empty());
}

TEST(PngReaderTest, ExifChunksComeBeforeProfiles) {
    const std::string first = CameraTiff(false);
    // The profile comes first in the file and the eXIf chunk second, the reverse of the order
    // expected in the result.
    const std::string png =
        PngFile({PngText("Raw profile type exif", HexProfile("exif", CameraTiff())), PngChunk("eXIf", first)});
    const TContainerMetadata metadata = ReadPngBytes(png);
    ASSERT_EQ(metadata.TiffStreams.size(), 2u);
    EXPECT_EQ(metadata.TiffStreams[0].Bytes, first);
    EXPECT_EQ(metadata.TiffStreams[1].Bytes, CameraTiff());
}

TEST(PngReaderTest, NotAPngOrCutInsideAChunkHeader) {
    EXPECT_TRUE(HasWarning(ReadPngBytes("GIF89a"), "does not begin"));
    // IHDR takes 25 bytes: 4 of length, 4 of type, 13 of data and 4 of checksum.
    const std::string cut = PngFile({}).substr(0, 8 + 25 + 5);  // signature, IHDR, 5 bytes of IDAT's header
    const TContainerMetadata metadata = ReadPngBytes(cut);
    // IHDR was whole, so the size is still reported; 8 is the width PngFile writes when none is
    // passed.
    EXPECT_EQ(metadata.Width, 8);
    EXPECT_TRUE(HasWarning(metadata, "ends inside the chunk's header"));
}

TEST(InflateTest, BoundedInflation) {
    const std::string text(100000, 'a');
    EXPECT_EQ(InflateBounded(Deflated(text)).Bytes, text);
    EXPECT_EQ(InflateBounded(Deflated(text), text.size()).Bytes, text);  // exactly the bound
    // One byte under the size needed gives a reason and no bytes, rather than the first 99999.
    const TInflated over = InflateBounded(Deflated(text), text.size() - 1);
    EXPECT_TRUE(over.Bytes.empty());
    EXPECT_EQ(over.Problem, "inflates past 99999 bytes");
    EXPECT_NE(InflateBounded("").Problem, "");
}

TEST(RawProfileTest, HeadLinesAndDigits) {
    // Line ends of CR LF, digits of either case and a line break between the digits are all
    // accepted. The second argument is the most bytes a profile may declare.
    const TRawProfile upper = DecodeRawProfile("\r\nAPP1\r\n4\r\n0A0b\r\nFF00\r\n", 16);
    EXPECT_EQ(upper.Name, "APP1");
    // The s suffix keeps the final zero byte; without it the expected string would be three bytes
    // long.
    EXPECT_EQ(upper.Bytes, "\x0A\x0B\xFF\x00"s);
    EXPECT_EQ(upper.Problem, "");
    // The declared length alone is refused here: the digits that follow make a single byte.
    EXPECT_EQ(DecodeRawProfile("\nexif\n   17\n00", 16).Problem,
              "the profile declares 17 bytes, more than 16 are read");
    EXPECT_EQ(DecodeRawProfile("\nexif", 16).Problem, "the profile has no length line");
    const TRawProfile odd = DecodeRawProfile("\nexif\n2\nabc", 16);  // a digit without its pair
    // "ab" makes the byte 0xAB and the lone "c" is dropped, which leaves one byte of the two
    // declared.
    EXPECT_EQ(odd.Bytes, "\xAB");
    EXPECT_EQ(odd.Problem, "the profile holds 1 of the 2 bytes it declares");
}

TEST(PngReaderTest, RealFiles) {
    // Skips the whole test, including the loop over the files kept with the tests.
    SKIP_WITHOUT_SAMPLES();
    const std::string photoshop = ReadFileBytes(SampleDir() + "/formats/photoshop-8x12-rgb24-all-metadata.png");
    const TContainerMetadata edited = ReadPngBytes(photoshop);
    EXPECT_EQ(edited.Width, 8);
    EXPECT_EQ(edited.Height, 12);
    EXPECT_TRUE(edited.TiffStreams.empty());
    // Must be an ASSERT, since the next check indexes the list.
    ASSERT_EQ(edited.XmpPackets.size(), 1u);
    EXPECT_NE(edited.XmpPackets[0].find("xmp:CreatorTool=\"Adobe Photoshop CS6 (Windows)\""), std::string::npos);
    EXPECT_TRUE(edited.Warnings.empty());

    // Written by a metadata tool (eXIf after IDAT) and by a picture tool (a compressed "Raw
    // profile type app1"), each with a camera's EXIF.
    const struct {
        const char* file;
        TCameraFacts facts;
    } made[] = {
        {"exif-chunk.png", {"Canon", "Canon EOS 40D", "2008:05:30 15:56:01"}},
        {"raw-profile-app1.png", {"FUJIFILM", "FinePix6900ZOOM", "2001:02:19 06:40:05"}},
    };
    for (const auto& file : made) {
        const TContainerMetadata metadata =
            ReadPngBytes(ReadFileBytes(std::string(IVEL_TEST_DATA_DIR) + "/formats/" + file.file));
        ASSERT_EQ(metadata.TiffStreams.size(), 1u) << file.file;
        EXPECT_EQ(CameraFactsOf(metadata.TiffStreams[0].Bytes), file.facts);
        EXPECT_TRUE(metadata.Warnings.empty()) << file.file;
    }
}

}  // namespace
}  // namespace ivel

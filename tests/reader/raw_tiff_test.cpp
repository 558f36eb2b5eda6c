// The reader of TIFF-based raw files: previews in the directory chain, SubIFDs and maker notes,
// the walk's budgets, the TIFF stream's reach, the raw variants; real files.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "container_fixtures.h"
#include "fixtures.h"
#include "reader/containers/embedded_jpeg.h"
#include "reader/containers/tiff/raw_tiff.h"
#include "reader/img_data.h"
#include "samples.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;
using namespace std::string_literals;
using TUse = TEmbeddedPicture::TUse;

// Builds small TIFF-based raw files in memory, runs them through ReadRawTiff and checks the
// metadata that comes back: the file kind, the embedded pictures, the TIFF stream, XMP packets and
// warnings. A test lays out directories and blobs with a TiffBuilder, asks the builder where they
// landed, and compares those offsets with the reported ones. Where a pointer's value depends on
// the final layout, the entries are written twice, first with placeholders of the same size and
// then with the real offsets. The last test reads real sample files instead and is skipped when
// the samples are absent.
TContainerMetadata ReadRawBytes(const std::string& bytes) { return ReadBytes(ReadRawTiff, bytes); }

// Looks a picture up by its file offset, so that the tests do not depend on the order in which the
// reader lists pictures. The pointer returned points into metadata.Pictures and is valid only
// while that object lives unchanged; null means no picture starts there.
const TEmbeddedPicture* PictureAt(const TContainerMetadata& metadata, uint64_t offset) {
    for (const TEmbeddedPicture& picture : metadata.Pictures)
        if (picture.Offset == offset) return &picture;
    return nullptr;
}

// Raw sensor data coded as lossless JPEG: a frame header SOF3 in place of SOF0.
std::string LosslessJpeg() {
    // The two marker bytes are swapped for two others, so the length stays that of the plain JPEG.
    // If the marker were not found, find would give npos and replace would throw.
    std::string jpeg = PreviewJpeg(32, 16);
    jpeg.replace(jpeg.find("\xFF\xC0"), 2, "\xFF\xC3");
    return jpeg;
}

// The parameter is the byte order handed to TiffBuilder: false for little-endian "II", true for
// big-endian "MM".
class RawPicturesTest : public ::testing::TestWithParam<bool> {};

// IFD0: a JPEG strip and three SubIFDs, then IFD1 with the thumbnail; SubIFD 1: a JPEG at
// JPEGInterchangeFormat; SubIFD 2: lossless raw data as a JPEG strip; SubIFD 3: a strip of
// sensor data (CFA) whose Compression says JPEG.
TEST_P(RawPicturesTest, PreviewsOfTheChainAndTheSubIfds) {
    // Five candidates go in and three pictures must come out. The lossless strip and the CFA strip
    // have to be passed over without a warning, since the test also demands that no warnings are
    // kept.
    TiffBuilder tiff(GetParam());
    const std::string strip = PreviewJpeg(320, 240), thumbnail = PreviewJpeg(160, 120), large = PreviewJpeg(640, 480);
    const int stripBlob = tiff.AddBlob(strip), thumbnailBlob = tiff.AddBlob(thumbnail);
    const int largeBlob = tiff.AddBlob(large), rawBlob = tiff.AddBlob(LosslessJpeg()), cfaBlob = tiff.AddBlob("CFA!");
    const auto jpegStrip = [&](int blob, uint32_t length, std::vector<Entry> more) {
        // Compression 7 is JPEG, and tags 0x0111 and 0x0117 give the strip's offset and byte
        // count. These three entries are shared by the preview, the lossless strip and the CFA
        // strip, so what tells them apart is the frame header in the data or the entries added
        // through more.
        std::vector<Entry> entries{tiff.Short(0x0103, {7}), tiff.PointerToBlob(0x0111, blob),
                                   tiff.Long(0x0117, {length})};
        entries.insert(entries.end(), more.begin(), more.end());
        return entries;
    };
    // The first directory's SubIFDs are known once the others are placed: written again then.
    const auto firstDirectory = [&](std::vector<uint32_t> subIfds) {
        return jpegStrip(stripBlob, uint32_t(strip.size()), {tiff.Short(0x0106, {6}), tiff.Long(0x014A, subIfds)});
    };
    // Three zeros stand in for the three SubIFD offsets. The count matters: three LONG values take
    // 12 bytes and are stored outside the entry, so the rewrite below keeps the directory's size
    // and the offsets already asked for stay true.
    tiff.AddDirectory(firstDirectory({0, 0, 0}));
    // This directory has index 1 and becomes IFD1 through SetNextDirectory; being second in the
    // chain is what makes its picture a thumbnail. The next one has the same two tags but hangs
    // off SubIFDs, and counts as a preview.
    tiff.AddDirectory({tiff.PointerToBlob(0x0201, thumbnailBlob), tiff.Long(0x0202, {uint32_t(thumbnail.size())})});
    tiff.AddDirectory({tiff.PointerToBlob(0x0201, largeBlob), tiff.Long(0x0202, {uint32_t(large.size())})});
    tiff.AddDirectory(jpegStrip(rawBlob, uint32_t(LosslessJpeg().size()), {}));
    // Photometric interpretation 32803 is CFA, sensor data. The four bytes "CFA!" are no JPEG, so
    // a reader that trusted Compression alone would warn here, as it does in the case
    // StripThatIsNoJpeg.
    tiff.AddDirectory(jpegStrip(cfaBlob, 4, {tiff.Short(0x0106, {32803})}));
    // Indexes 2, 3 and 4 are the directories added after IFD1, in the order of the SubIFDs.
    tiff.SetEntries(0, firstDirectory({tiff.DirectoryOffset(2), tiff.DirectoryOffset(3), tiff.DirectoryOffset(4)}));
    tiff.SetNextDirectory(0, 1);
    const std::string file = tiff.Build();

    const TContainerMetadata metadata = ReadRawBytes(file);
    EXPECT_EQ(metadata.Kind, TFileKind::Tiff);
    ASSERT_EQ(metadata.Pictures.size(), 3u);
    const struct {
        int blob;
        TUse use;
        int32_t width, height;
    } expected[] = {{stripBlob, TUse::Preview, 320, 240},
                    {thumbnailBlob, TUse::Thumbnail, 160, 120},
                    {largeBlob, TUse::Preview, 640, 480}};
    for (const auto& e : expected) {
        // Found by offset, then checked against the size its own JPEG was made with, so a picture
        // credited with another one's dimensions fails.
        const TEmbeddedPicture* picture = PictureAt(metadata, tiff.BlobOffset(e.blob));
        ASSERT_NE(picture, nullptr) << e.blob;
        EXPECT_EQ(picture->Use, e.use);
        EXPECT_EQ(picture->Width, e.width);
        EXPECT_EQ(picture->Height, e.height);
        EXPECT_EQ(file.substr(picture->Offset, 3), "\xFF\xD8\xFF");
    }
    // The message after << is evaluated only when the check fails, which is when there is at least
    // one warning, so index 0 exists.
    EXPECT_TRUE(metadata.Warnings.empty()) << metadata.Warnings[0];
    ASSERT_EQ(metadata.TiffStreams.size(), 1u);
    EXPECT_EQ(metadata.TiffStreams[0].Bytes, file);  // a small file is held whole
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, RawPicturesTest, ::testing::Bool());

// A file shaped by a test: its directories built on the builder given.
using TiffShape = std::function<void(TiffBuilder&)>;

// One malformed or excessive file. The shape function adds the directories, and the walk must end
// with a single warning that contains the given words.
struct WalkCase {
    const char* name;
    TiffShape shape;
    std::string warning;  // words of the one reason expected
};

class RawWalkProblemsTest : public ::testing::TestWithParam<WalkCase> {};

// Exactly one warning is wanted, so a loop or an exceeded limit must not be reported again for
// each step. The problem also must not cost the caller the TIFF stream, which is still delivered.
TEST_P(RawWalkProblemsTest, GiveOneReasonAndEnd) {
    TiffBuilder tiff(false);
    GetParam().shape(tiff);
    const TContainerMetadata metadata = ReadRawBytes(tiff.Build());
    // This check can fail with no warnings at all as well as with too many, so the message tests
    // for empty before it takes the last one.
    ASSERT_EQ(metadata.Warnings.size(), 1u) << (metadata.Warnings.empty() ? "" : metadata.Warnings.back());
    EXPECT_NE(metadata.Warnings[0].find(GetParam().warning), std::string::npos) << metadata.Warnings[0];
    EXPECT_TRUE(metadata.Pictures.empty());
    EXPECT_EQ(metadata.TiffStreams.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RawWalkProblemsTest,
    ::testing::Values(
        WalkCase{"PreviewPastTheEnd",
                 [](TiffBuilder& tiff) {
                     // The first directory stands right after the 8-byte header, hence "offset 8"
                     // in the warning. The claimed picture would end at 60 + 5000000, far beyond
                     // this tiny file.
                     tiff.AddDirectory({tiff.Long(0x0201, {60}), tiff.Long(0x0202, {5000000})});
                 },
                 "TIFF directory at offset 8: the JPEG at offset 60 (5000000 bytes) runs past the end of the file"},
        WalkCase{
            "StripThatIsNoJpeg",
            [](TiffBuilder& tiff) {
                // The text is exactly 10 bytes, matching the byte count below, so the strip lies
                // inside the file and only its content is at fault.
                const int blob = tiff.AddBlob("not a JPEG");
                tiff.AddDirectory({tiff.Short(0x0103, {6}), tiff.PointerToBlob(0x0111, blob), tiff.Long(0x0117, {10})});
            },
            "does not begin as a JPEG picture"},
        WalkCase{"SubIfdPointingBackToTheFirst",
                 [](TiffBuilder& tiff) {
                     // Pointer takes a directory's index, which may be one that is added later, as
                     // here. Directory 0 leads to 1 and 1 back to 0, so the directory named in the
                     // warning is the first, at offset 8.
                     tiff.AddDirectory({tiff.Pointer(0x014A, 1)});
                     tiff.AddDirectory({tiff.Pointer(0x014A, 0)});
                 },
                 "TIFF directory at offset 8: the directory was read already"},
        WalkCase{"SubIfdPointingAtItself",
                 [](TiffBuilder& tiff) {
                     tiff.AddDirectory({tiff.Pointer(0x014A, 1)});
                     tiff.AddDirectory({tiff.Pointer(0x014A, 1)});
                 },
                 "the directory was read already"},
        WalkCase{"ChainLoop",
                 [](TiffBuilder& tiff) {
                     // The same kind of loop made through next-directory links instead of SubIFDs:
                     // 0 to 1, then 1 to 0. Both kinds must be caught by the same record of
                     // directories already read.
                     tiff.AddDirectory({tiff.Short(0x0100, {1})});
                     tiff.AddDirectory({tiff.Short(0x0100, {2})});
                     tiff.SetNextDirectory(0, 1);
                     tiff.SetNextDirectory(1, 0);
                 },
                 "the directory was read already"},
        WalkCase{"LongChain",
                 [](TiffBuilder& tiff) {
                     // 70 linked directories against a limit of 64 leave six unread. Each link is
                     // set from the previous directory once the new one exists, so the first round
                     // sets none.
                     for (int i = 0; i < 70; ++i) {
                         tiff.AddDirectory({tiff.Short(0x0100, {uint16_t(i)})});
                         if (i > 0) tiff.SetNextDirectory(i - 1, i);
                     }
                 },
                 "more than 64 directories; the rest are not read"},
        WalkCase{"DeepSubIfds",
                 [](TiffBuilder& tiff) {
                     // Directories 0 to 6 each point to the next one and directory 7 is empty,
                     // which makes seven levels below the first against a limit of four. No
                     // directory repeats, so the depth limit is what ends the walk, not the check
                     // for directories already read.
                     for (int i = 0; i < 7; ++i) tiff.AddDirectory({tiff.Pointer(0x014A, i + 1)});
                     tiff.AddDirectory({});
                 },
                 "nested more than 4 directories deep"},
        WalkCase{"DirectoryClaimingTooManyEntries",
                 [](TiffBuilder& tiff) {
                     // The bad directory is reached through the EXIF pointer 0x8769, so the first
                     // directory itself is sound. It holds one real entry, and only its declared
                     // count is raised to 5000.
                     tiff.AddDirectory({tiff.Pointer(0x8769, 1)});
                     tiff.AddDirectory({tiff.Short(0x0100, {1})});
                     tiff.SetDeclaredCount(1, 5000);
                 },
                 "the directory claims 5000 entries"},
        WalkCase{"DirectoryPastTheEnd",
                 [](TiffBuilder& tiff) { tiff.AddDirectory({tiff.AtOffset(0x8769, 4, 1, 900000)}); },
                 "TIFF directory at offset 900000: the directory lies past the end of the file"}),
    [](const ::testing::TestParamInfo<WalkCase>& row) { return std::string(row.param.name); });

// A file of size bytes whose first directory points at an EXIF directory at exifAt, whose Make
// value stands at makeAt.
std::string FileWithDirectoryAt(size_t size, uint32_t exifAt, uint32_t makeAt) {
    // The directory at offset 8 has one entry and takes 2 + 12 + 4 = 18 bytes, ending at 26;
    // exifAt and makeAt must lie beyond that. The EXIF directory is also 18 bytes long, so exifAt
    // + 18 may not exceed size, or the later replace would lengthen the file.
    const NumberWriter order{false};
    const EntryMaker maker{order};
    std::string file = "II*\0"s + order.U32(8) + DirectoryBytes(order, {maker.Long(0x8769, {exifAt})}, 8);
    file.resize(size, '\0');
    // Make is declared 100 bytes long though only "Maker" and its NUL are written. The reach of
    // the value is therefore makeAt + 100, and the rest of it is the zero filling.
    const std::string exif = DirectoryBytes(order, {maker.AtOffset(0x010F, kAscii, 100, makeAt)}, exifAt);
    file.replace(exifAt, exif.size(), exif);
    file.replace(makeAt, 6, "Maker\0"s);
    return file;
}

// The stream is expected to run to the furthest end of a directory or value, but no less than the
// floor and no more than the cap. A value at 700000 with 100 bytes gives 700100; a directory at
// 999982 with 18 bytes gives 1000000, the file's last byte. At 8900000 the reach is 8900018, above
// the cap, so the stream is cut and a warning says so.
TEST(RawTiffTest, StreamReachesTheFurthestDirectoryOrValue) {
    const struct {
        const char* name;
        std::string file;
        size_t streamBytes;
        std::string warning;
    } cases[] = {
        {"metadata near the start", FileWithDirectoryAt(1000000, 100, 200), kRawTiffStreamFloor, ""},
        {"a value far in", FileWithDirectoryAt(1000000, 600000, 700000), 700100, ""},
        {"directory at the end", FileWithDirectoryAt(1000000, 999982, 200), 1000000, ""},
        {"past the cap", FileWithDirectoryAt(9000000, 8900000, 200), kRawTiffStreamCap,
         "TIFF stream: the directories reach to offset 8900018; only the first 8388608 bytes are read"},
    };
    for (const auto& c : cases) {
        const TContainerMetadata metadata = ReadRawBytes(c.file);
        ASSERT_EQ(metadata.TiffStreams.size(), 1u) << c.name;
        EXPECT_EQ(metadata.TiffStreams[0].Bytes.size(), c.streamBytes) << c.name;
        // The size alone would not show a stream taken from the wrong place; it must be a prefix
        // of the file.
        EXPECT_EQ(metadata.TiffStreams[0].Bytes, c.file.substr(0, c.streamBytes)) << c.name;
        EXPECT_EQ(metadata.Warnings.empty() ? "" : metadata.Warnings[0], c.warning) << c.name;
    }
}

// A file of size bytes whose first directory's XMP value (tag 0x02BC) stands at packetAt, as a
// writer that appends the packet after the picture data puts it.
std::string FileWithXmpAt(size_t size, uint32_t packetAt, const std::string& packet) {
    // The first directory has two entries and so takes 2 + 24 + 4 = 30 bytes, ending at 38.
    // packetAt must be at least that, and the packet must fit before size so that replace
    // overwrites without lengthening the file.
    const NumberWriter order{false};
    const EntryMaker maker{order};
    std::string file =
        "II*\0"s + order.U32(8) +
        DirectoryBytes(
            order, {maker.Short(0x0100, {16}), maker.AtOffset(0x02BC, kByte, uint32_t(packet.size()), packetAt)}, 8);
    file.resize(size, '\0');
    file.replace(packetAt, packet.size(), packet);
    return file;
}

// The packet is read where it lies; the stream need not reach it, and goes with the packet's
// bytes when it does not hold them, so that the directory's walk still has the value whole.
TEST(RawTiffTest, AnXmpPacketDoesNotWidenTheStream) {
    const std::string packet = XmpPacket("<xmp:Rating>4</xmp:Rating>");
    const struct {
        const char* name;
        size_t size;
        uint32_t packetAt;
        // Whether the packet lies outside the stream and so has to be carried in ValuesApart.
        bool heldApart;
    } cases[] = {
        {"near the header", 400000, 200, false},
        {"after the picture data", 2000000, 1900000, true},
        {"past the stream's cap", 9000000, 8900000, true},
    };
    for (const auto& c : cases) {
        const TContainerMetadata metadata = ReadRawBytes(FileWithXmpAt(c.size, c.packetAt, packet));
        ASSERT_EQ(metadata.TiffStreams.size(), 1u) << c.name;
        const TTiffStream& stream = metadata.TiffStreams[0];
        // The same size is expected in all three cases, wherever the packet lies. In the last one
        // the packet even stands beyond the cap, yet no warning may come, because the packet does
        // not count towards the stream's reach.
        EXPECT_EQ(stream.Bytes.size(), kRawTiffStreamFloor) << c.name;
        EXPECT_EQ(metadata.XmpPackets, std::vector<std::string>{packet}) << c.name;
        EXPECT_TRUE(metadata.Warnings.empty()) << c.name << ": " << metadata.Warnings.front();
        // An assertion that ends the test, since the lines below index the first element. A packet
        // the stream already holds must not be listed a second time.
        ASSERT_EQ(stream.ValuesApart.size(), c.heldApart ? 1u : 0u) << c.name;
        if (c.heldApart) {
            // The offset kept is the packet's place in the file, the same number the directory
            // entry holds, which lets the walk match the two.
            EXPECT_EQ(stream.ValuesApart[0].Offset, c.packetAt) << c.name;
            EXPECT_EQ(stream.ValuesApart[0].Bytes, packet) << c.name;
        }
    }
}

// Both loads of a TIFF-based file (a TIFF by name, a raw file by its content) list the XMP tag
// with the packet's bytes although the stream they walk stops far before it.
TEST(RawTiffTest, TheXmpEntryKeepsThePacketReadApart) {
    // The packet at 8900000 lies past the stream's cap of 8388608 bytes, so its bytes can reach
    // the tag list only through the value held apart.
    const std::string packet = XmpPacket("<xmp:Rating>4</xmp:Rating>");
    const std::string file = FileWithXmpAt(9000000, 8900000, packet);
    for (const char* name : {"x.tif", "x.dng"}) {
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageBytes(name, file)) << name;
        const int index = img.ExifInfo->IndexByName("ExtensibleMetadataPlatform");
        ASSERT_GE(index, 0) << name;
        // RawBytes must equal the whole packet, while the next check shows that the packet was
        // parsed into properties as well.
        EXPECT_EQ(img.ExifInfo->Tags[size_t(index)].RawBytes, packet) << name;
        EXPECT_EQ(PairsOf(img.Xmp), (XmpPairs{{"xmp:Rating", "4"}})) << name;
    }
}

TEST(RawTiffTest, HeaderVariants) {
    // Builds an ordinary TIFF and overwrites its first four bytes. The byte order of the builder
    // follows the first letter, because the directory behind the header must agree with it.
    const auto variant = [](std::string magic) {
        TiffBuilder tiff(magic[0] == 'M');
        tiff.AddDirectory({tiff.Ascii(0x010F, "Maker")});
        return tiff.Build().replace(0, 4, magic);
    };
    // The CR2 header is longer than a TIFF's: 8 bytes, then "CR", two version bytes and a 4-byte
    // offset, 16 in all. The first directory therefore starts at 16, and the header's offset says
    // so.
    const NumberWriter little{false};
    const std::string cr2 = "II*\0"s + little.U32(16) + "CR\x02\0"s + little.U32(0) +
                            DirectoryBytes(little, {EntryMaker{little}.Ascii(0x010F, "Maker")}, 16);
    const struct {
        // The strings with a NUL inside need the s suffix; as plain literals they would be cut at
        // the NUL and the header would be too short.
        std::string file;
        TFileKind kind;
    } cases[] = {{variant("IIRO"), TFileKind::Orf},    {variant("IIRS"), TFileKind::Orf},
                 {variant("MMOR"), TFileKind::Orf},    {variant("IIU\0"s), TFileKind::Rw2},
                 {variant("MM\0*"s), TFileKind::Tiff}, {cr2, TFileKind::Cr2}};
    for (const auto& c : cases) {
        const TContainerMetadata metadata = ReadRawBytes(c.file);
        EXPECT_EQ(metadata.Kind, c.kind) << c.file.substr(0, 4);
        ASSERT_EQ(metadata.TiffStreams.size(), 1u);
        EXPECT_EQ(metadata.TiffStreams[0].Bytes, c.file);
        EXPECT_EQ(CameraFactsOf(metadata.TiffStreams[0].Bytes).Make, "Maker");
        EXPECT_TRUE(metadata.Warnings.empty());
    }
    // Eight bytes are enough for a header and the byte order mark is valid, so the magic number is
    // what gets the file turned down.
    EXPECT_TRUE(HasWarning(ReadRawBytes("IIXX\x08\0\0\0"s), "TIFF header: the file does not begin with one"));
}

TEST(RawTiffTest, Rw2ExifComesFromItsEmbeddedJpeg) {
    // Two TIFF structures are nested here: the EXIF block goes into a JPEG right after its two SOI
    // bytes, and that JPEG becomes the value of tag 0x002E in the outer file. The stream reported
    // must be the inner one, and the model proves it, since the outer directory has only a make.
    TiffBuilder exif(false);
    exif.AddDirectory({exif.Ascii(0x010F, "Panasonic"), exif.Ascii(0x0110, "DMC-GH1")});
    const std::string plain = PreviewJpeg(64, 48);
    const std::string jpeg = plain.substr(0, 2) + ExifSegment(exif.Build()) + plain.substr(2);

    TiffBuilder rw2(false);
    rw2.AddDirectory({rw2.Undefined(0x0001, "0310"), rw2.Ascii(0x010F, "Panasonic"), rw2.Undefined(0x002E, jpeg)});
    const std::string file = rw2.Build().replace(0, 4, "IIU\0"s);
    // Index 2 is the third entry as listed above, the embedded JPEG.
    const uint32_t jpegAt = rw2.ValueOffset(0, 2);

    const TContainerMetadata metadata = ReadRawBytes(file);
    EXPECT_EQ(metadata.Kind, TFileKind::Rw2);
    ASSERT_EQ(metadata.TiffStreams.size(), 1u);
    EXPECT_EQ(metadata.TiffStreams[0].Bytes, exif.Build());
    EXPECT_EQ(metadata.TiffStreams[0].FileOffset, jpegAt + 2 + 4 + 6);  // SOI, marker and length, "Exif\0\0"
    EXPECT_EQ(CameraFactsOf(metadata.TiffStreams[0].Bytes).Model, "DMC-GH1");
    ASSERT_EQ(metadata.Pictures.size(), 1u);
    EXPECT_EQ(metadata.Pictures[0].Offset, jpegAt);
    EXPECT_EQ(metadata.Pictures[0].Length, jpeg.size());
    EXPECT_EQ(metadata.Pictures[0].Width, 64);
    EXPECT_TRUE(metadata.Warnings.empty());
}

// A maker note that points at a preview: its bytes given where the note and the preview stand
// in the file.
using NoteMaker = std::function<std::string(uint32_t noteAt, uint32_t previewAt, uint32_t previewLength)>;

// One maker's note layout. The note function is called twice, so for the same layout it must
// return the same number of bytes whatever offsets it is given.
struct MakerCase {
    const char* name;
    NoteMaker note;
};

// Objects in one source file are initialised in the order they are declared, so kLittle has to
// stand before kLittleEntries, which is built from it.
const NumberWriter kLittle{false};
const EntryMaker kLittleEntries{kLittle};

// The note's head, then a directory whose pointer tag leads to a second directory with the
// preview's start and length; offsets count from base.
std::string NoteWithPreviewDirectory(const std::string& head, uint32_t base, uint32_t noteAt, uint16_t pointerTag,
                                     uint16_t startTag, uint16_t lengthTag, uint32_t previewAt, uint32_t length) {
    // Positions inside the note are turned into offsets from base. For Nikon the head is 18 bytes
    // and base is noteAt + 10, so mainAt is 8, as the embedded header says, and the second
    // directory follows at 8 + 18 = 26. For Olympus the head is 12 bytes and base is noteAt, which
    // gives 12 and 30.
    const uint32_t mainAt = noteAt + static_cast<uint32_t>(head.size()) - base;
    const uint32_t previewDirectoryAt = mainAt + DirectorySize({kLittleEntries.Long(pointerTag, {0})});
    return head +
           DirectoryBytes(kLittle, {kLittleEntries.Raw(pointerTag, 13, 1, kLittle.U32(previewDirectoryAt))}, mainAt) +
           DirectoryBytes(kLittle,
                          {kLittleEntries.Long(startTag, {previewAt - base}), kLittleEntries.Long(lengthTag, {length})},
                          previewDirectoryAt);
}

// The note's head, then its directory holding the preview's start and length, counted from base.
std::string NoteWithPreviewTags(const std::string& head, uint32_t base, uint16_t startTag, uint16_t lengthTag,
                                uint32_t previewAt, uint32_t length) {
    // Both values are single LONGs kept inside their entries, so the directory holds no offsets to
    // outside data and the position given as 0 has no effect on its bytes.
    return head + DirectoryBytes(
                      kLittle,
                      {kLittleEntries.Long(lengthTag, {length}), kLittleEntries.Long(startTag, {previewAt - base})}, 0);
}

class MakerPreviewTest : public ::testing::TestWithParam<MakerCase> {};

// Each layout was checked against exiftool on the same files: it finds the same preview.
TEST_P(MakerPreviewTest, NotePointsAtThePreview) {
    // The note is built twice. The first pass, with zeros, only reserves the right number of
    // bytes; previewAt - base may wrap round there, which is harmless because the entry is
    // replaced. Once the note and the preview have their places, the second pass writes the real
    // offsets.
    const std::string preview = PreviewJpeg(48, 32);
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Maker"), tiff.Pointer(0x8769, 1)});
    tiff.AddDirectory({tiff.Undefined(0x927C, GetParam().note(0, 0, 0))});
    const int blob = tiff.AddBlob(preview);
    const uint32_t noteAt = tiff.ValueOffset(1, 0), previewAt = tiff.BlobOffset(blob);
    // Must come before Build, and the new note is as long as the old one, so noteAt and previewAt
    // still hold.
    tiff.SetEntries(1, {tiff.Undefined(0x927C, GetParam().note(noteAt, previewAt, uint32_t(preview.size())))});

    const TContainerMetadata metadata = ReadRawBytes(tiff.Build());
    ASSERT_EQ(metadata.Pictures.size(), 1u);
    EXPECT_EQ(metadata.Pictures[0].Use, TUse::Preview);
    EXPECT_EQ(metadata.Pictures[0].Offset, previewAt);
    EXPECT_EQ(metadata.Pictures[0].Length, preview.size());
    EXPECT_EQ(metadata.Pictures[0].Width, 48);
    EXPECT_TRUE(metadata.Warnings.empty()) << metadata.Warnings[0];
}

INSTANTIATE_TEST_SUITE_P(
    Makers, MakerPreviewTest,
    ::testing::Values(MakerCase{"Nikon",
                                [](uint32_t noteAt, uint32_t previewAt, uint32_t length) {
                                    // "Nikon", 0, version, 0, 0, then a TIFF header the note's offsets count from.
                                    return NoteWithPreviewDirectory("Nikon\0\x02\x10\0\0II*\0"s + kLittle.U32(8),
                                                                    noteAt + 10, noteAt, 0x0011, 0x0201, 0x0202,
                                                                    previewAt, length);
                                }},
                      MakerCase{"Olympus",
                                [](uint32_t noteAt, uint32_t previewAt, uint32_t length) {
                                    return NoteWithPreviewDirectory("OLYMPUS\0II\x03\0"s, noteAt, noteAt, 0x2020,
                                                                    0x0101, 0x0102, previewAt, length);
                                }},
                      MakerCase{"OmSystem",
                                [](uint32_t noteAt, uint32_t previewAt, uint32_t length) {
                                    return NoteWithPreviewDirectory("OM SYSTEM\0\0\0II\x04\0"s, noteAt, noteAt, 0x2020,
                                                                    0x0101, 0x0102, previewAt, length);
                                }},
                      MakerCase{"OlympusOld",
                                [](uint32_t, uint32_t previewAt, uint32_t length) {
                                    // Base 0 means the offsets count from the start of the TIFF
                                    // data and not from the note, so the note's own position is
                                    // not needed. The AOC layout below does the same, while
                                    // "PENTAX " counts from the note.
                                    return NoteWithPreviewTags("OLYMP\0\x01\0"s, 0, 0x0088, 0x0089, previewAt, length);
                                }},
                      MakerCase{"PentaxAoc",
                                [](uint32_t, uint32_t previewAt, uint32_t length) {
                                    return NoteWithPreviewTags("AOC\0II"s, 0, 0x0004, 0x0003, previewAt, length);
                                }},
                      MakerCase{"Pentax",
                                [](uint32_t noteAt, uint32_t previewAt, uint32_t length) {
                                    return NoteWithPreviewTags("PENTAX \0II"s, noteAt, 0x0004, 0x0003, previewAt,
                                                               length);
                                }}),
    [](const ::testing::TestParamInfo<MakerCase>& row) { return std::string(row.param.name); });

TEST(RawTiffTest, RealFiles) {
    // The files read below are not part of every checkout, so the test ends here when they are
    // missing.
    SKIP_WITHOUT_SAMPLES();
    // A phone's DNG whose large preview was cut away: its directory points past the end.
    const TContainerMetadata dng = ReadRawBytes(ReadFileBytes(SampleDir() + "/formats/IMG_1361.dng"));
    EXPECT_EQ(dng.Kind, TFileKind::Tiff);
    ASSERT_EQ(dng.TiffStreams.size(), 1u);
    EXPECT_EQ(CameraFactsOf(dng.TiffStreams[0].Bytes),
              (TCameraFacts{"Apple", "iPhone 12 Pro", "2020:12:29 14:24:45 -05:00"}));
    ASSERT_EQ(dng.XmpPackets.size(), 1u);
    EXPECT_NE(dng.XmpPackets[0].find("x:xmptk=\"XMP Core 6.0.0\""), std::string::npos);
    EXPECT_TRUE(dng.Pictures.empty());
    // The picture that is cut away gives a warning and no entry in Pictures, while the camera
    // facts and the XMP packet are still read.
    ASSERT_EQ(dng.Warnings.size(), 1u);
    EXPECT_EQ(dng.Warnings[0],
              "TIFF directory at offset 18: the JPEG at offset 64104 (5364435 bytes) runs past the end of the file");

    // A NEF whose preview and JpgFromRaw are 26 and 29 bytes of something else.
    const TContainerMetadata nef = ReadRawBytes(ReadFileBytes(SampleDir() + "/makernotes/Nikon.nef"));
    EXPECT_TRUE(nef.Pictures.empty());
    EXPECT_TRUE(HasWarning(nef, "the JPEG at offset 1120 (29 bytes) does not begin as a JPEG picture"));
    EXPECT_TRUE(HasWarning(nef, "preview directory at offset 5864: the JPEG at offset 5958 (26 bytes)"));
    // Unreadable previews must not stop the camera facts from being read. The at call throws if
    // there is no stream, where an index would be undefined.
    EXPECT_EQ(CameraFactsOf(nef.TiffStreams.at(0).Bytes).Model, "NIKON D70");

    // The EXIF of a JPEG from a Nikon: its maker note's preview directory and IFD1's thumbnail,
    // where exiftool finds them.
    const std::string jpeg = ReadFileBytes(SampleDir() + "/formats/Nikon_247-1.nef");
    // Despite its name this sample is scanned as a JPEG from offset 0 to its end, and the raw
    // reader is then given just the EXIF bytes found in it.
    std::istringstream in(jpeg);
    TByteSource source(in);
    const TEmbeddedJpeg scanned = ScanEmbeddedJpeg(source, 0, jpeg.size(), TJpegScan::WithMetadata);
    ASSERT_TRUE(scanned.Exif);
    const TContainerMetadata nikon = ReadRawBytes(scanned.Exif->Bytes);
    ASSERT_EQ(nikon.Pictures.size(), 2u);
    // Offsets count from the start of the EXIF bytes, since that is all the reader was given. The
    // numbers fit together: the thumbnail at 6708 with 1381 bytes ends at 8089, where the preview
    // begins.
    const TEmbeddedPicture* preview = PictureAt(nikon, 8089);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Length, 10518u);
    EXPECT_EQ(preview->Width, 425);
    EXPECT_EQ(preview->Height, 640);
    const TEmbeddedPicture* thumbnail = PictureAt(nikon, 6708);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Use, TUse::Thumbnail);
    EXPECT_EQ(thumbnail->Length, 1381u);
    EXPECT_EQ(thumbnail->Width, 106);
}

}  // namespace
}  // namespace ivel

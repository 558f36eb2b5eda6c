// The file-level reader: choice by extension, the JPEG section scan, the EXIF header check,
// TIFF-family files, file facts and the status text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures.h"
#include "reader/containers/jpeg_reader.h"
#include "reader/img_data.h"
#include "reader/xmp/xmp_jpeg.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

// The explicit length of 14 keeps the zero bytes; built from the literal alone, the string would
// end after JFIF. The same holds for the frame and scan headers below.
const std::string kApp0 = Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
// One byte for precision and table number, then 64 table values, makes 65.
const std::string kDqt = Segment(0xDB, std::string(65, '\x01'));
// Describes an 8 by 8 picture with 8-bit samples and one component. The scan looks at segments, so
// no real picture data has to follow.
const std::string kSof0 = Segment(0xC0, std::string("\x08\0\x08\0\x08\x01\x01\x11\0", 9));
const std::string kSos = Segment(0xDA, std::string("\x01\x01\0\0\x3F\0", 6));

// Builds the smallest useful EXIF segment: one directory holding one tag, 0x010F, the camera make.
// Tests tell which of several EXIF segments was taken by the make they pass in.
std::string SimpleExif(bool bigEndian = false, const std::string& make = "Canon") {
    TiffBuilder tiff(bigEndian);
    tiff.AddDirectory({tiff.Ascii(0x010F, make)});
    return ExifSegment(tiff.Build());
}

std::string XmpSegment(const std::string& content = "<xmp:Rating>4</xmp:Rating>") {
    return Segment(0xE1, std::string(kXmpApp1Signature) + XmpPacket(content));
}

// Holds the reader by pointer so that the object stays at one address when this is returned.
// ExifSection and its siblings point into the reader's own Sections, and tests compare those
// addresses.
struct Loaded {
    bool result;
    std::unique_ptr<TimgData> img;
};

// Reads from memory, so no file named picture.jpg has to exist. The result is kept beside the
// reader because a failed load still leaves state worth checking.
Loaded Load(const std::string& bytes, const std::string& name = "picture.jpg") {
    auto img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    const bool result = img->LoadImageBytes(name, bytes);
    return {result, std::move(img)};
}

// Every segment up to the start of scan is read, and an APP1 is EXIF by its signature alone.
TEST(SectionScanTest, ExifIsFoundInAnyApp1BeforeTheStartOfScan) {
    struct Case {
        const char* what;
        std::vector<std::string> segments;
        bool result;
        bool hasExif;
    };
    const std::string exif = SimpleExif();
    const std::string bigEndianExif = SimpleExif(true);
    const std::string comment = CommentSegment("hello");
    const std::string ffAfterSignature = Segment(
        0xE1, std::string("Exif\0\xFF", 6) + [] {
            TiffBuilder tiff(false);
            tiff.AddDirectory({tiff.Ascii(0x010F, "Canon")});
            return tiff.Build();
        }());
    const Case cases[] = {
        {"EXIF first", {exif, kDqt, kSof0, kSos}, true, true},
        {"EXIF after APP0", {kApp0, exif, kDqt, kSos}, true, true},
        {"EXIF as fifth segment without metadata before", {kApp0, kDqt, kDqt, kSof0, exif, kSos}, true, true},
        {"EXIF as sixth segment", {comment, kApp0, kDqt, kDqt, kSof0, bigEndianExif, kSos}, true, true},
        {"EXIF after an XMP APP1", {kApp0, XmpSegment(), exif, kSos}, true, true},
        {"EXIF after twenty-five segments",
         {kApp0, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt,  kDqt, kDqt, kDqt,
          kDqt,  kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kDqt, kSof0, exif, kSos},
         true,
         true},
        {"signature followed by 0xFF", {ffAfterSignature, kSos}, true, true},
        {"EXIF after the start of scan is not read", {kApp0, kDqt, kSos, exif}, false, false},
        {"an APP1 of another writer is not EXIF", {Segment(0xE1, "FLIR\0\0data"), kSos}, false, false},
        {"no metadata at all", {kApp0, kDqt, kSof0, kSos}, false, false},
        {"only a comment", {comment}, true, false},
    };
    for (const Case& c : cases) {
        const Loaded loaded = Load(JpegFile(c.segments));
        EXPECT_EQ(loaded.result, c.result) << c.what;
        EXPECT_EQ(loaded.img->HasExifSection(), c.hasExif) << c.what;
        EXPECT_EQ(loaded.img->ErrorText, c.result ? "<none>" : "Not an EXIF file") << c.what;
        if (c.hasExif) {
            EXPECT_EQ(loaded.img->ExifInfo->CameraMake, "Canon") << c.what;
        }
    }
}

// A file of tiny segments ends within the budget; comments, each replacing the one before,
// take no more room than one and leave the EXIF after them readable.
TEST(SectionScanTest, ManySegmentsAreReadWithinBounds) {
    std::vector<std::string> segments(5000, kDqt);
    segments.push_back(SimpleExif());
    Loaded loaded = Load(JpegFile(segments));
    EXPECT_FALSE(loaded.result);
    EXPECT_FALSE(loaded.img->HasExifSection());
    EXPECT_EQ(loaded.img->Warnings, std::vector<std::string>{"segment at offset 282626: more than 4096 segments "
                                                             "before the start of scan; the rest are not read"});

    std::vector<std::string> comments(40, CommentSegment("c"));
    comments.push_back(CommentSegment("last"));
    comments.push_back(SimpleExif());
    loaded = Load(JpegFile(comments));
    EXPECT_TRUE(loaded.result);
    EXPECT_TRUE(loaded.img->HasExifSection());
    EXPECT_EQ(loaded.img->CommentText(), "last");
    EXPECT_TRUE(loaded.img->Warnings.empty()) << loaded.img->Warnings.front();
}

TEST(SectionScanTest, SecondApp1LeavesTheFirstExifAndTheSegmentsAfterIt) {
    const Loaded loaded =
        Load(JpegFile({SimpleExif(), SimpleExif(false, "Nikon"), XmpSegment(), CommentSegment("after"), kSos}));
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.img->ExifInfo->CameraMake, "Canon");
    EXPECT_EQ(loaded.img->CommentText(), "after");
}

TEST(SectionScanTest, CommentIsTheLastCommentSegmentWithoutItsLengthBytes) {
    const std::string text("first\0", 6);
    const Loaded loaded = Load(JpegFile({CommentSegment("ignored"), CommentSegment(text), kSos}));
    ASSERT_TRUE(loaded.result);
    ASSERT_TRUE(loaded.img->HasComment());
    EXPECT_EQ(loaded.img->CommentText(), text);  // the zero byte is kept
    EXPECT_FALSE(loaded.img->HasExifSection());
}

TEST(SectionScanTest, FirstApp13IsTheIptcSection) {
    const std::string first = Segment(0xED, "Photoshop 3.0\0first");
    const std::string second = Segment(0xED, "Photoshop 3.0\0second");
    const Loaded loaded = Load(JpegFile({kApp0, first, second, kSos}));
    ASSERT_TRUE(loaded.result);
    ASSERT_TRUE(loaded.img->IptcSegment);
    EXPECT_NE(loaded.img->IptcInfo, nullptr);
    EXPECT_EQ(*loaded.img->IptcSegment, first.substr(2));
}

TEST(SectionScanTest, FillBytesBeforeAMarkerAreSkipped) {
    const std::string comment = CommentSegment("filled");
    // The comment's own FF is cut off and three are put in its place: two are fill, the third
    // belongs to the marker. FF D9 then ends the image.
    const Loaded loaded = Load("\xFF\xD8\xFF\xFF\xFF" + comment.substr(1) + "\xFF\xD9");
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.img->CommentText(), "filled");
}

TContainerMetadata ReadJpegBytes(const std::string& bytes, TJpegSegmentRoom& room) {
    std::istringstream in(bytes, std::ios::binary);
    TByteSource source(in);
    return ReadJpeg(source, room);
}

// The reader keeps the EXIF segment whole as the file's TIFF stream, and the segments the load
// takes besides it on their side of it: what follows it is read only when its walk finished.
TEST(JpegReaderTest, SegmentsAreKeptOnTheirSideOfTheExifSegment) {
    const std::string exif = SimpleExif();
    const std::string firstIptc = Segment(0xED, "Photoshop 3.0\0first");
    const std::string before = JpegFile({kApp0, CommentSegment("a"), XmpSegment(), firstIptc}, false);
    const std::string bytes = before + exif + CommentSegment("b") + Segment(0xED, "Photoshop 3.0\0second") +
                              XmpSegment("<xmp:Label>x</xmp:Label>") + CommentSegment("c") + kSos;
    TJpegSegmentRoom room;
    const TContainerMetadata read = ReadJpegBytes(bytes, room);
    ASSERT_EQ(read.TiffStreams.size(), 1u);
    const TTiffStream& stream = read.TiffStreams.front();
    EXPECT_EQ(stream.Framing, TTiffStream::TFraming::JpegExifSegment);
    EXPECT_EQ(stream.Bytes, exif.substr(2));  // from its two length bytes on
    EXPECT_EQ(stream.FileOffset, before.size());

    const TJpegSegmentPart& upTo = read.Jpeg.UpToExif;
    ASSERT_TRUE(upTo.Comment && upTo.Resources);
    EXPECT_EQ(upTo.Comment->Data, CommentSegment("a").substr(2));
    EXPECT_EQ(upTo.Resources->Data, firstIptc.substr(2));
    // The XMP before the EXIF segment is also kept, for a walk of it that stops early.
    ASSERT_EQ(read.Jpeg.XmpBeforeExif.size(), 1u);
    EXPECT_EQ(read.Jpeg.XmpBeforeExif[0].FileOffset, 2 + kApp0.size() + CommentSegment("a").size());

    const TJpegSegmentPart& after = read.Jpeg.AfterExif;
    ASSERT_TRUE(after.Comment);
    EXPECT_EQ(after.Comment->Data, CommentSegment("c").substr(2));  // the last one
    EXPECT_FALSE(after.Resources);                                  // the first APP13 came before
    EXPECT_TRUE(upTo.Warnings.empty() && after.Warnings.empty());

    // Not a JPEG: nothing at all.
    const TContainerMetadata none = ReadJpegBytes("\xFF\xD9" + exif, room);
    EXPECT_TRUE(none.TiffStreams.empty());
    EXPECT_FALSE(none.Jpeg.UpToExif.Comment);
}

// A reader kept for file after file reads a file's segments over the strings the last file's
// were read into, as long as they are not larger than the room keeps.
TEST(JpegReaderTest, SegmentsAreReadOverTheStringsTheLastFileGaveBack) {
    const std::string bytes = JpegFile({CommentSegment(std::string(100, 'a')), SimpleExif(), kSos});
    TJpegSegmentRoom room;
    TContainerMetadata first = ReadJpegBytes(bytes, room);
    const char* const exifAt = first.TiffStreams.at(0).Bytes.data();
    const char* const commentAt = first.Jpeg.UpToExif.Comment->Data.data();
    room.GiveBack(first);
    const TContainerMetadata second = ReadJpegBytes(bytes, room);
    const std::set<const char*> given{exifAt, commentAt};
    EXPECT_TRUE(given.contains(second.TiffStreams.at(0).Bytes.data()));
    EXPECT_TRUE(given.contains(second.Jpeg.UpToExif.Comment->Data.data()));

    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", bytes));
    const char* const loadedAt = img.ExifBytes.data();
    ASSERT_TRUE(img.LoadImageBytes("b.jpg", bytes));
    ASSERT_TRUE(img.LoadImageBytes("c.jpg", bytes));
    EXPECT_EQ(img.ExifBytes.data(), loadedAt);  // two strings take turns
    EXPECT_EQ(img.ExifInfo->CameraMake, "Canon");
}

// The scan reads the segments one after the other, whatever the fill bytes before a marker,
// and stops where the file's bytes stop making a segment: the comment read last shows how far.
TEST(JpegReaderTest, TheScanGoesAsFarAsWholeSegmentsGo) {
    const std::string first = CommentSegment("first");
    const std::string second = CommentSegment("second");
    struct Case {
        const char* name;
        std::string after;  // the bytes after the first comment
        std::string lastComment;
    };
    const Case cases[] = {
        {"many fill bytes", std::string(9, '\xFF') + second.substr(1), "second"},
        {"ends in fill bytes", std::string(5, '\xFF'), "first"},
        {"ends after a marker code", "\xFF\xFE", "first"},
        {"ends after one length byte", std::string("\xFF\xFE\x00", 3), "first"},
        {"length below two", std::string("\xFF\xFE\x00\x01", 4) + second, "first"},
        {"segment cut short", second.substr(0, second.size() - 1), "first"},
        // Segments larger than what one read takes ahead.
        {"after a large segment", Segment(0xE2, std::string(20000, 'x')) + second, "second"},
        {"large segment cut short", Segment(0xE2, std::string(20000, 'x')).substr(0, 10000), "first"},
    };
    for (const Case& c : cases) {
        TJpegSegmentRoom room;
        const TContainerMetadata read = ReadJpegBytes("\xFF\xD8" + first + c.after, room);
        ASSERT_TRUE(read.Jpeg.UpToExif.Comment) << c.name;
        EXPECT_EQ(read.Jpeg.UpToExif.Comment->Data, CommentSegment(c.lastComment).substr(2)) << c.name;
    }
}

// The content chooses the reader: a JPEG is scanned as one whatever its name says.
TEST(SectionScanTest, JpegContentIsScannedWhateverItsName) {
    const std::string jpeg = JpegFile({SimpleExif()});
    // The names cover upper case, a TIFF-family extension, no extension at all and a .jpg that
    // belongs to the folder instead of the file.
    for (const char* name : {"a.jpg", "A.JPG", "c.jpe", "a.jfif", "a.nef", "a.png", "jpg", "dir.jpg/file"}) {
        const Loaded loaded = Load(jpeg, name);
        EXPECT_TRUE(loaded.result) << name;
        EXPECT_EQ(loaded.img->ErrorText, "<none>") << name;
        EXPECT_EQ(loaded.img->FileKind, TFileKind::Jpeg) << name;
    }
}

// An EXIF signature with a header that cannot be read still makes the EXIF section, and a
// later EXIF segment is not read in its place.
TEST(SectionScanTest, RejectedExifHeaderStillCountsAsTheExifSection) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon")});
    std::string badMark = tiff.Build();
    badMark[0] = 'X';
    const Loaded loaded = Load(JpegFile({ExifSegment(badMark), SimpleExif(false, "Nikon"), kSos}));
    EXPECT_TRUE(loaded.result);
    EXPECT_TRUE(loaded.img->HasExifSection());
    ASSERT_NE(loaded.img->ExifInfo, nullptr);
    EXPECT_EQ(loaded.img->ExifInfo->TagCount(), 0);
    EXPECT_EQ(loaded.img->ErrorText, "<none>");
}

// Without the signature an APP1 is no EXIF section: the EXIF after it is read.
TEST(SectionScanTest, App1WithoutTheExifSignatureIsPassedOver) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon")});
    const std::string cases[] = {"Exig\0\0" + tiff.Build(), "Ex", std::string("Exif\0\x01", 6) + tiff.Build()};
    for (const std::string& body : cases) {
        const Loaded loaded = Load(JpegFile({Segment(0xE1, body), SimpleExif(false, "Nikon"), kSos}));
        EXPECT_TRUE(loaded.result) << body;
        ASSERT_TRUE(loaded.img->HasExifSection()) << body;
        EXPECT_EQ(loaded.img->ExifInfo->CameraMake, "Nikon") << body;
    }
}

TEST(SectionScanTest, FirstDirectoryOffsetZeroMeansEight) {
    TiffBuilder tiff(true);
    tiff.AddDirectory({tiff.Ascii(0x0110, "Model")});
    // The directory itself still lies at offset 8, right after the eight-byte TIFF header, so the
    // model can be read only if 0 is taken as 8.
    tiff.SetFirstDirectoryField(0);
    const Loaded loaded = Load(JpegFile({ExifSegment(tiff.Build())}));
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.img->ExifInfo->CameraModel, "Model");
    // Zero reads the same in both byte orders, so the order is checked separately.
    EXPECT_TRUE(loaded.img->ExifInfo->BigEndian);
}

TEST(SectionScanTest, ErrorInTheFirstDirectoryFailsTheLoadButKeepsWhatWasFound) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon")});
    tiff.SetFirstDirectoryField(5000);  // far outside the segment
    const Loaded loaded = Load(JpegFile({CommentSegment("c"), ExifSegment(tiff.Build()), kSos}));
    EXPECT_FALSE(loaded.result);
    EXPECT_EQ(loaded.img->ErrorText, "Not an EXIF file");
    EXPECT_TRUE(loaded.img->HasMetadata());
    EXPECT_TRUE(loaded.img->HasExifSection());
    EXPECT_TRUE(loaded.img->HasComment());
}

// An EXIF segment that ends inside its TIFF header raises an error that ends the scan: the
// segments after it are not read and the file is taken for one without metadata, as with any
// error of the scan. The reason names the segment by where it starts in the file.
TEST(SectionScanTest, ExifSegmentTooShortForItsFirstDirectoryOffsetEndsTheScanWithAReason) {
    const std::string tooShort = Segment(0xE1, std::string("Exif\0\0II*\0\x08\0", 12));  // two offset bytes of four
    const std::string comment = CommentSegment("c");                                     // 5 bytes in the file
    struct Case {
        const char* what;
        std::string bytes;
        int64_t offset;      // where the EXIF segment starts
        bool commentBefore;  // a comment segment came before it
        bool xmpBefore = false;
    };
    const std::string xmp = XmpSegment();
    const Case cases[] = {
        {"first segment", JpegFile({tooShort, comment}), 2, false},
        {"after a comment", JpegFile({comment, tooShort, comment}), 7, true},
        {"after a comment and fill bytes", JpegFile({comment, "\xFF\xFF" + tooShort, comment}), 9, true},
        {"before an XMP segment", JpegFile({tooShort, xmp}), 2, false},
        {"after an XMP segment", JpegFile({xmp, tooShort, xmp}), 2 + static_cast<int64_t>(xmp.size()), false, true},
    };
    for (const Case& c : cases) {
        const Loaded loaded = Load(c.bytes);
        EXPECT_FALSE(loaded.result) << c.what;
        EXPECT_EQ(loaded.img->ErrorText, "Not an EXIF file") << c.what;
        EXPECT_TRUE(loaded.img->HasExifSection()) << c.what;
        EXPECT_EQ(loaded.img->HasComment(), c.commentBefore) << c.what;  // the one after is not read
        EXPECT_EQ(loaded.img->Xmp.Entries.size(), c.xmpBefore ? 1u : 0u) << c.what;
        EXPECT_EQ(loaded.img->ExifInfo->TagCount(), 0) << c.what;
        EXPECT_EQ(loaded.img->Warnings, std::vector<std::string>{"EXIF segment at offset " + std::to_string(c.offset) +
                                                                 ": too short for its first-directory offset; the "
                                                                 "segments after it are not read"})
            << c.what;
    }
}

TEST(SectionScanTest, ANewLoadForgetsThePreviousFile) {
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({SimpleExif(), CommentSegment("x")})));
    EXPECT_FALSE(img.LoadImageBytes("b.jpg", "not a jpeg"));
    EXPECT_FALSE(img.HasMetadata());
    EXPECT_EQ(img.ExifInfo, nullptr);
    EXPECT_FALSE(img.HasComment());
    EXPECT_FALSE(img.HasExifSection());
    EXPECT_EQ(img.FileName, "b.jpg");
}

// The parameter is the byte order handed to the builder: true for big-endian, false for
// little-endian.
class SectionScanTiffTest : public ::testing::TestWithParam<bool> {};

TEST_P(SectionScanTiffTest, TiffFileIsWalkedFromTheDirectoryItsHeaderNames) {
    TiffBuilder tiff(GetParam());
    tiff.AddDirectory({tiff.Ascii(0x010F, "NIKON CORPORATION"), tiff.Short(0x0100, {3000})});
    tiff.SetFirstDirectoryField(0);  // taken as 8
    tiff.SetNextLinkRaw(0, 100);     // a TIFF file has no EXIF thumbnail link
    const Loaded loaded = Load(tiff.Build(), "photo.NEF");
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.img->ErrorText, "<none>");
    ASSERT_NE(loaded.img->ExifInfo, nullptr);
    const TImageInfo& info = *loaded.img->ExifInfo;
    EXPECT_TRUE(info.IsTiffFile);
    EXPECT_EQ(info.BigEndian, GetParam());
    EXPECT_EQ(info.CameraMake, "NIKON CORPORATION");
    EXPECT_EQ(info.ImageWidth, 3000);
    EXPECT_EQ(info.ThumbnailStart, 0);
    EXPECT_FALSE(loaded.img->HasThumbnailData());
    EXPECT_TRUE(loaded.img->HasExifSection());
    EXPECT_EQ(loaded.img->ExifBytes, tiff.Build().substr(8));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, SectionScanTiffTest, ::testing::Bool());

TEST(SectionScanTest, TiffBlockHoldsAtMost256000BytesAfterTheHeader) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Big")});
    const std::string bytes = tiff.Build() + std::string(300000, 'x');
    const Loaded loaded = Load(bytes, "a.tif");
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.img->ExifBytes.size(), 256000u);
}

TEST(SectionScanTest, TiffFileWithoutByteOrderMarkIsRejected) {
    // The first has a full eight-byte header with a wrong mark; the other two are too short to
    // hold a header.
    for (const std::string& bytes : {std::string("XX*\0\x08\0\0\0", 8), std::string("I"), std::string("II*\0")}) {
        const Loaded loaded = Load(bytes, "a.tiff");
        EXPECT_FALSE(loaded.result);
        EXPECT_EQ(loaded.img->ErrorText, "Not an EXIF file");
    }
}

// File facts come from the file system; the reading itself is the same as for bytes.
TEST(SectionScanTest, LoadImageFileRecordsFileFacts) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "ivel_section_scan_facts.JPG";
    const std::string bytes = JpegFile({SimpleExif(), kSos});
    {
        // The inner block closes the stream, so the bytes are on disk before the load. Binary mode
        // stops newline translation, which would change the size compared below.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageFile(path.string()));
    EXPECT_EQ(img.FileName, path.string());
    EXPECT_EQ(img.FileSize, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(img.ErrorText, "<none>");
    std::filesystem::remove(path);

    // Loading the removed file with the same object must also drop the name and size recorded by
    // the load before.
    EXPECT_FALSE(img.LoadImageFile(path.string()));
    EXPECT_EQ(img.ErrorText, "");
    EXPECT_EQ(img.FileName, "");
    EXPECT_EQ(img.FileSize, 0);
}

TEST(SectionScanTest, FileThatCannotBeOpenedIsAnIllegalConstruction) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "ivel_section_scan_locked.jpg";
    {
        std::ofstream out(path, std::ios::binary);
        out << JpegFile({SimpleExif()});
    }
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Some users, such as root, can read a file whatever its permissions, so the test tries it
    // first. The answer decides below whether the expectations make sense.
    const bool readable = static_cast<bool>(std::ifstream(path));
    TimgData img(TBuildMode::RenderAndStore);
    const bool result = img.LoadImageFile(path.string());
    // Removed before the skip and the checks, because GTEST_SKIP returns from the test at once and
    // would leave the file behind.
    std::filesystem::remove(path);
    if (readable) GTEST_SKIP() << "this user reads files whatever their permissions";
    EXPECT_FALSE(result);
    EXPECT_EQ(img.ErrorText, "Illegal Exif construction");
    // Unlike a path that does not exist, a file that is there but cannot be opened keeps its name.
    EXPECT_EQ(img.FileName, path.string());
}

TEST(SectionScanTest, FolderIsNoFile) {
    TimgData img(TBuildMode::RenderAndStore);
    // The folder's name ends in .jpg, so the name alone cannot give it away.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ivel_section_scan_folder.jpg";
    // Does not fail if the folder is left over from an earlier run.
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(img.LoadImageFile(folder.string()));
    EXPECT_EQ(img.ErrorText, "");
    std::filesystem::remove(folder);
}

}  // namespace
}  // namespace ivel

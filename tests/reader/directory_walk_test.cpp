// The directory walk of TImageInfo: order of the stored entries, rendering, side effects,
// refused and damaged directories, and the queries over the stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "test_lookups.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/exif/tag_tables.h"

namespace ivel {
namespace {

using namespace fixtures;

// Builds small TIFF structures directory by directory, wraps them in the EXIF segment of a JPEG
// and loads that, so that the walk runs as it does for a file; the tests then read the entries and
// fields left in ExifInfo. The result of the load is not checked here, so a test that depends on
// it looks at ErrorText or at the entries. ExifInfo is reached through the returned image, which
// has to stay alive while a test holds a reference into it. Tests of the stores, the cursors and
// the error text skip the file and call TImageInfo directly.
std::unique_ptr<TimgData> LoadExif(const TiffBuilder& tiff, TBuildMode buildMode = TBuildMode::RenderAndStore) {
    auto img = std::make_unique<TimgData>(buildMode);
    img->LoadImageBytes("walk.jpg", JpegFile({ExifSegment(tiff.Build())}));
    return img;
}

// Keeps the order of the store and its duplicates, so one comparison checks which entries were
// stored, how often and in what sequence.
std::vector<std::string> StoredNames(const std::vector<TTagEntry>& store) {
    std::vector<std::string> names;
    for (const TTagEntry& entry : store) names.emplace_back(entry.Name);
    return names;
}

// The parameter is the byte order handed to TiffBuilder, true for big-endian.
class DirectoryWalkOrderTest : public ::testing::TestWithParam<bool> {};

// A pointer entry is stored only after the directory it leads to has been walked. The second
// argument of Pointer is the index of a directory in the order of the AddDirectory calls, and it
// may name one that is added later: 1 is EXIF, 2 is GPS and 3 is interoperability.
TEST_P(DirectoryWalkOrderTest, SubDirectoryEntriesComeBeforeTheirPointer) {
    TiffBuilder tiff(GetParam());
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Ascii(0x0110, "PowerShot"),
                       tiff.Ascii(0x0132, "2004:01:02 03:04:05"), tiff.Pointer(0x8769, 1), tiff.Pointer(0x8825, 2),
                       tiff.Short(0x0213, {2})});
    tiff.AddDirectory({tiff.Rational(0x829A, 1, 60), tiff.Rational(0x829D, 28, 10), tiff.Pointer(0xA005, 3)});
    // The minutes are 5125/100 = 51.25, and the seconds are 0; the quarter of a minute has to show
    // as 15.00 seconds in the text expected below.
    tiff.AddDirectory({tiff.Ascii(0x0001, "N"), tiff.Rationals(0x0002, {{48, 1}, {5125, 100}, {0, 1}})});
    tiff.AddDirectory({tiff.Ascii(0x0001, "R98")});
    const auto img = LoadExif(tiff);
    ASSERT_EQ(img->ErrorText, "<none>");
    const TImageInfo& info = *img->ExifInfo;
    // The nesting shows in the order: InteroperabilityIndex comes before its pointer
    // InteroperabilityOffset, and that one, as the last entry of the EXIF directory, comes before
    // ExifOffset.
    const std::vector<std::string> expected = {"Make",
                                               "Model",
                                               "DateTime",
                                               "ExposureTime",
                                               "FNumber",
                                               "InteroperabilityIndex",
                                               "InteroperabilityOffset",
                                               "ExifOffset",
                                               "GPSLatitudeRef",
                                               "GPSLatitude",
                                               "GPSInfo",
                                               "YCbCrPositioning"};
    EXPECT_EQ(StoredNames(info.Tags), expected);
    EXPECT_EQ(info.ValueByName("ExposureTime"), "1/60 sec");
    EXPECT_EQ(info.ValueByName("FNumber"), "F2.8");
    EXPECT_EQ(info.ValueByName("GPSLatitude"), "48 Degrees 51 Minutes 15.00 Seconds");
    EXPECT_EQ(info.ValueByName("YCbCrPositioning"), "Co-sited");
    EXPECT_EQ(info.ValueByName("InteroperabilityIndex"), "R98");
    const TTagEntry make = TagByName(info, "Make");
    EXPECT_EQ(make.Label, "Make");
    EXPECT_EQ(make.ValueType, kAscii);
    // The raw bytes keep the terminating zero, hence 6 bytes for a text of 5 characters.
    EXPECT_EQ(make.RawBytes, std::string("Canon\0", 6));
    EXPECT_EQ(make.RawSize, 6);
    EXPECT_EQ(make.Group, 0u);
    // Positions in the block count from 1, and the TIFF header is at 9, behind the segment's
    // length and its Exif prefix. Then come 8 bytes of header, 2 of entry count, three entries of
    // 12 bytes, and the 8 bytes of tag, type and count in the pointer's own entry: 63 in all.
    EXPECT_EQ(TagByName(info, "ExifOffset").ValuePos, 9 + 8 + 2 + 12 * 3 + 8);  // inside its entry
}

// Bool() supplies false and true, so each test of the suite runs once in either byte order;
// without an instantiation none of them would run.
INSTANTIATE_TEST_SUITE_P(ByteOrders, DirectoryWalkOrderTest, ::testing::Bool());

TEST(DirectoryWalkTest, RenderedTextsAndSideEffects) {
    TiffBuilder tiff(false);
    // The pointer to the EXIF directory is the last entry, so the width and height stored there
    // are met after the 640 and 480 given here.
    tiff.AddDirectory({
        tiff.AsciiExact(0x010F, std::string("Canon\0\0\0\0\0", 10)),
        tiff.Ascii(0x010E, std::string(60, 'd')),
        tiff.Short(0x0100, {640}),
        tiff.Short(0x0101, {480}),
        tiff.Short(0x0103, {6}),  // not the thumbnail directory: no ThumbnailCompression
        tiff.Pointer(0x8769, 1),
    });
    tiff.AddDirectory({
        tiff.Undefined(0x9000, "0220"), tiff.Undefined(0x9101, std::string("\x01\x02\x03\0", 4)),
        tiff.Long(0xA002, {1600}), tiff.Rational(0xA003, 2401, 2),  // 1200.5 rounds to the even 1200
        tiff.Short(0x9999, {1}),                                    // unknown: rendered, not stored
        tiff.Raw(0x9209, 0, 1, "xxxx"),                             // type 0: no size, skipped
        tiff.Raw(0x9207, 13, 1, "xxxx"),                            // type 13: no size, skipped
    });
    const auto img = LoadExif(tiff);
    const TImageInfo& info = *img->ExifInfo;
    EXPECT_EQ(info.ValueByName("Make"), "Canon");
    EXPECT_EQ(info.CameraMake, "Canon");
    EXPECT_EQ(info.ValueByName("ImageDescription"), std::string(60, 'd'));
    // The EXIF directory's 1600 replaced the 640 of the first directory, as the later entry wins.
    EXPECT_EQ(info.ImageWidth, 1600);
    EXPECT_EQ(info.ImageHeight, 1200);
    EXPECT_EQ(info.ThumbnailCompression, 0);
    // The field holds the bare characters, while the stored entry's text shows them in quotes.
    EXPECT_EQ(info.ExifVersion, "0220");
    EXPECT_EQ(info.ValueByName("ExifVersion"), "\"0220\"");
    // The component codes 1, 2 and 3 give Y, Cb and Cr; the closing 0 stands for no component and
    // adds nothing.
    EXPECT_EQ(info.ValueByName("ComponentsConfiguration"), "YCbCr");
    EXPECT_EQ(info.IndexByName("Unknown"), -1);
    // Flash is tag 0x9209 and MeteringMode is 0x9207, the two entries whose types have no size. An
    // index of -1 says that no entry has the name.
    EXPECT_EQ(info.IndexByName("Flash"), -1);
    EXPECT_EQ(info.IndexByName("MeteringMode"), -1);
}

// Runs the text tests in both byte orders. Plain texts and the XP texts read the same in either,
// whereas a UNICODE UserComment has its units in the order of the file.
class DirectoryWalkTextTest : public ::testing::TestWithParam<bool> {};

// Text values as the file holds them: up to the first zero byte or the count, whichever comes
// first, nothing dropped, padding not shown, long values whole; UTF-8 (type 129) passed on.
TEST_P(DirectoryWalkTextTest, TextValuesAreTheirBytesUpToTheFirstZeroOrTheCount) {
    struct Case {
        const char* what;
        // The tag also decides which name is queried, so it must have a row in the table of the
        // image directory.
        uint16_t tag;
        uint16_t type;
        std::string bytes;
        std::string text;
    };
    const std::string longText(350, 'x');
    const Case cases[] = {
        {"no terminator", 0x010F, kAscii, "HTC", "HTC"},
        {"terminated", 0x0110, kAscii, std::string("EASTMAN KODAK COMPANY\0", 22), "EASTMAN KODAK COMPANY"},
        {"zero padding", 0x0131, kAscii, std::string("LEICA CAMERA AG\0\0\0\0\0\0\0", 22), "LEICA CAMERA AG"},
        {"a time without its zero", 0x0132, kAscii, "2020:01:02 09:47:21", "2020:01:02 09:47:21"},
        {"longer than fifty", 0x010E, kAscii, longText, longText},
        {"text after the zero", 0x013B, kAscii, std::string("Ann\0junk", 8), "Ann"},
        {"control bytes", 0x8298, kAscii, std::string("a\nb\0", 4), "a.b"},
        {"UTF-8", 0x013C, kUtf8, std::string("J\xC3\xB6rg\0", 6), "J\xC3\xB6rg"},
    };
    for (const Case& c : cases) {
        TiffBuilder tiff(GetParam());
        // The count is the number of bytes given. Values of up to four bytes, such as HTC, lie
        // inside the entry itself and longer ones elsewhere in the structure, so the cases cover
        // both placements.
        tiff.AddDirectory(
            {tiff.Pointer(0x8769, 1), tiff.Raw(c.tag, c.type, static_cast<uint32_t>(c.bytes.size()), c.bytes)});
        // A directory without entries: the walk has to return from it and go on to the text entry,
        // which stands behind the pointer.
        tiff.AddDirectory({});
        const auto img = LoadExif(tiff);
        const TTagTableRow* row = FindTableRow(TableOf(TDirectoryKind::Image), c.tag);
        // Ends the test before the row is dereferenced if a case names a tag the table does not
        // have.
        ASSERT_NE(row, nullptr) << c.what;
        EXPECT_EQ(img->ExifInfo->ValueByName(std::string(row->Name)), c.text) << c.what;
    }
}

// The Windows XP texts are UTF-16LE in BYTE values: shown as text, however long.
TEST_P(DirectoryWalkTextTest, XPTextsAreUtf16TextWhole) {
    std::string utf16;
    // The length 2 is needed to keep the zero byte, the high half of each little-endian unit.
    for (int i = 0; i < 100; ++i) utf16 += std::string("A\0", 2);
    utf16 += std::string("\xC4\0\0\0", 4);  // U+00C4, then the terminator
    TiffBuilder tiff(GetParam());
    // The value has 100 * 2 + 4 = 204 bytes. They stay little-endian in a big-endian file too,
    // since single bytes have no order for the file to set.
    tiff.AddDirectory({tiff.Bytes(0x9C9B, std::vector<uint8_t>(utf16.begin(), utf16.end()))});
    const auto img = LoadExif(tiff);
    // U+00C4 becomes the two UTF-8 bytes C3 84, and the terminator leaves no trace.
    EXPECT_EQ(img->ExifInfo->ValueByName("Title"), std::string(100, 'A') + "\xC3\x84");
}

TEST_P(DirectoryWalkTextTest, XPTextOfAnotherTypeLeavesTheRestOfTheDirectory) {
    // An XP text written as UNDEFINED is the same UTF-16LE text; one of a type of no text
    // shows its numbers. Neither ends the directory: the entries after them are kept.
    TiffBuilder tiff(GetParam());
    tiff.AddDirectory({
        tiff.Ascii(0x010F, "Canon"),
        tiff.Undefined(0x9C9B, std::string("T\0i\0t\0l\0e\0\0\0", 12)),
        tiff.Rational(0x9C9C, 1, 2),
        tiff.Ascii(0x9C9D, "Author"),
        tiff.Short(0xA001, {1}),
    });
    const auto img = LoadExif(tiff);
    const TImageInfo& info = *img->ExifInfo;
    EXPECT_EQ(info.ValueByName("Title"), "Title");
    EXPECT_EQ(info.ValueByName("Comments"), "1/2");
    EXPECT_EQ(info.ValueByName("Author"), "Author");
    // The last entry of the directory: it is only found if none of the three odd XP texts ended
    // the walk.
    EXPECT_EQ(info.ValueByName("ColorSpace"), "sRGB");
}

// The first 8 bytes name the character code and are never part of the text. Blanks go at both
// ends, so the first case loses two in front and one behind, but the blank between its words
// stays.
TEST_P(DirectoryWalkTextTest, UserCommentDropsItsCodePrefixAndBlanks) {
    struct Case {
        std::string raw;
        std::string text;
    };
    const bool big = GetParam();
    // One character as a 16-bit unit in the file's byte order. The braces build the string from
    // two single characters, so the zero byte is kept wherever it stands.
    const auto unit = [big](char c) { return big ? std::string{'\0', c} : std::string{c, '\0'}; };
    // Explicit lengths keep the zero bytes of the prefixes. In the UNICODE case the zero unit ends
    // the text, so the x after it must not appear.
    const Case cases[] = {
        {std::string("ASCII\0\0\0  Hello world \0", 24), "Hello world"},
        {std::string("ASCII\0\0\0Hi", 10), "Hi"},  // no terminator: nothing dropped
        {std::string("ASCII\0\0\0Screenshot\0\0\0", 21), "Screenshot"},
        {std::string("ASCII\0\0\0", 8), ""},
        {std::string("ASC", 3), ""},  // too short for the prefix: nothing, and nothing negative
        {std::string("UNICODE\0", 8) + unit('O') + unit('k') + unit('\0') + unit('x'), "Ok"},
    };
    for (const Case& c : cases) {
        TiffBuilder tiff(big);
        tiff.AddDirectory({tiff.Undefined(0x9286, c.raw)});
        const auto img = LoadExif(tiff);
        EXPECT_EQ(img->ExifInfo->ValueByName("UserComment"), c.text) << c.raw;
        // Only the shown text is trimmed; the stored bytes still hold the prefix, the padding and
        // whatever follows the zero.
        EXPECT_EQ(TagByName(*img->ExifInfo, "UserComment").RawBytes, c.raw);
    }
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, DirectoryWalkTextTest, ::testing::Bool());

TEST(DirectoryWalkTest, ValuesLeavingTheBlockYieldTheBytesInside) {
    TiffBuilder tiff(false);
    // The arguments are tag, type, count and offset from the TIFF header. As a signed 32-bit
    // number 0xFFFFFF00 is -256, which lies before the block. The doubles would take 0x7FFFFFFF *
    // 8 bytes, more than 32 bits can count, so the size has to be worked out in a wider type
    // before it is cut to the block.
    tiff.AddDirectory({tiff.AtOffset(0x010E, kAscii, 0x7FFFFFFF, 8), tiff.AtOffset(0x8298, kAscii, 20, 0xFFFFFF00),
                       tiff.AtOffset(0x013B, kDouble, 0x7FFFFFFF, 0)});
    const auto img = LoadExif(tiff);
    const TImageInfo& info = *img->ExifInfo;
    EXPECT_EQ(img->ErrorText, "<none>");
    const size_t blockSize = img->Block.size();
    // Offset 8 is position 9 + 8 = 17, and the bytes from 17 to the block's end, both included,
    // number blockSize - 17 + 1.
    EXPECT_EQ(TagByName(info, "ImageDescription").RawBytes.size(), blockSize - (8 + 9) + 1);
    EXPECT_EQ(TagByName(info, "Copyright").RawBytes, "");  // offset before the block
    EXPECT_EQ(TagByName(info, "Artist").RawBytes.size(), blockSize - 9 + 1);
}

// Storing needs both halves of the work: a mode that lacks either one leaves no entries. The
// fields differ: CameraMake is filled only when values are rendered, ImageWidth without rendering
// too.
TEST(DirectoryWalkTest, BuildModeDecidesRenderingAndStoring) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Short(0x0100, {640})});
    const auto renderOnly = LoadExif(tiff, TBuildMode::RenderOnly);
    EXPECT_EQ(renderOnly->ExifInfo->TagCount(), 0);
    EXPECT_EQ(renderOnly->ExifInfo->CameraMake, "Canon");
    const auto storeOnly = LoadExif(tiff, TBuildMode::StoreOnly);
    EXPECT_EQ(storeOnly->ExifInfo->TagCount(), 0);  // no row looked up, nothing to store
    EXPECT_EQ(storeOnly->ExifInfo->CameraMake, "");
    EXPECT_EQ(storeOnly->ExifInfo->ImageWidth, 640);
    // A number outside the modes used above; it has to be accepted without storing anything.
    const auto neither = LoadExif(tiff, static_cast<TBuildMode>(7));
    EXPECT_EQ(neither->ExifInfo->TagCount(), 0);
}

TEST(DirectoryWalkTest, ThumbnailLinkOfTheFirstImageDirectory) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon")});
    tiff.AddDirectory({tiff.Short(0x0103, {6})});
    // Makes directory 1 the successor of directory 0 through the link behind the entries. No
    // pointer entry leads to it, so the walk only notes where it starts.
    tiff.SetNextDirectory(0, 1);
    const std::string segment = ExifSegment(tiff.Build());
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({segment})));
    // The block leaves out the two marker bytes of the segment but keeps the length bytes that
    // follow them.
    const int32_t size = static_cast<int32_t>(segment.size()) - 2;
    EXPECT_EQ(img.ExifInfo->ThumbnailStart, static_cast<int32_t>(tiff.DirectoryOffset(1)));
    EXPECT_EQ(img.ExifInfo->ThumbnailLength, size + 3 - img.ExifInfo->ThumbnailStart);
}

// Each pointer is stored even when its target is refused; only the entries of the target are
// missing.
TEST(DirectoryWalkTest, RefusedDirectoriesLeaveTheRestOfTheWalk) {
    TiffBuilder tiff(false);
    const std::vector<Entry> exif = {tiff.Rational(0x829A, 1, 60), tiff.Pointer(0x8769, 1)};  // points to itself
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, 1), tiff.AtOffset(0x8825, kLong, 1, 99999),
                       tiff.Pointer(0xA005, 2), tiff.Ascii(0x8298, "(c)")});
    tiff.AddDirectory(exif);
    tiff.AddDirectory({tiff.Ascii(0x0001, "R98")});
    // 10000 entries of 12 bytes need 120,000 bytes, while a JPEG segment can hold no more than
    // 65,535 with its length.
    tiff.SetDeclaredCount(2, 10000);  // far too many entries for the segment
    const auto img = LoadExif(tiff);
    const TImageInfo& info = *img->ExifInfo;
    EXPECT_EQ(StoredNames(info.Tags), (std::vector<std::string>{"Make", "ExposureTime", "ExifOffset", "ExifOffset",
                                                                "GPSInfo", "InteroperabilityOffset", "Copyright"}));
    EXPECT_EQ(img->ErrorText, "<none>");
}

TEST(DirectoryWalkTest, OversizedDirectoryIsReportedAndSkipped) {
    // Declared before info, which is given its address, so that it is destroyed after it. It also
    // receives the error text.
    TimgData parent(TBuildMode::RenderAndStore);
    TImageInfo info(&parent, TBuildMode::RenderAndStore);
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon")});
    tiff.SetDeclaredCount(0, 10000);
    // The 8 zero bytes take the place of the segment's length and prefix, which puts the TIFF
    // header at position 9. The block must be filled before ExifBlock makes a reader for it.
    info.Block = std::string(8, '\0') + tiff.Build() + std::string(30000, '\0');
    const TBlockReader block = info.ExifBlock();
    info.WalkDirectoryAt(TDirectoryWalk{block, 9, 30000}, 8, TDirectoryKind::Image);
    EXPECT_EQ(parent.ErrorText, "Illegally sized directory");
    EXPECT_EQ(info.TagCount(), 0);
    EXPECT_EQ(info.ThumbnailStart, 0);
}

TEST(DirectoryWalkTest, ErrorInsideASubDirectoryIsCaughtAtThePointer) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, 1), tiff.Ascii(0x8298, "(c)")});
    // Flash stored as text cannot be decoded: the decoder fails inside the sub-directory.
    tiff.AddDirectory({tiff.Rational(0x829A, 1, 60), tiff.Ascii(0x9209, "bright"), tiff.Rational(0x829D, 28, 10)});
    const auto img = LoadExif(tiff);
    EXPECT_EQ(img->ErrorText, "<none>");
    EXPECT_EQ(StoredNames(img->ExifInfo->Tags),
              (std::vector<std::string>{"Make", "ExposureTime", "ExifOffset", "Copyright"}));
}

// None of these directories repeats, so a check for cycles would not end the descent; only a limit
// on the depth does.
TEST(DirectoryWalkTest, DeeplyNestedDirectoriesStopAtTheDepthBound) {
    TiffBuilder tiff(true);
    const int levels = 40;
    for (int i = 0; i < levels; ++i)
        tiff.AddDirectory({tiff.Short(0x0100, {static_cast<uint16_t>(i)}), tiff.Pointer(0x8769, i + 1)});
    tiff.AddDirectory({tiff.Short(0x0100, {999})});
    const auto img = LoadExif(tiff);
    EXPECT_EQ(img->ErrorText, "<none>");
    const int stored = img->ExifInfo->TagCount();
    // Each level entered stores its width and its pointer, and the whole chain would give 2 * 40 +
    // 1 = 81 entries. More than 16 shows that over eight levels are followed, fewer than 80 that
    // the descent stops early; the exact limit is left open.
    EXPECT_GT(stored, 2 * 8);
    EXPECT_LT(stored, 2 * levels);
}

TEST(DirectoryWalkTest, QueriesByNameIgnoreCaseAndTakeTheFirstEntry) {
    TImageInfo info(nullptr, TBuildMode::RenderAndStore);
    // Stored first, so queries for this name find it and never reach the entry with the text Auto
    // below.
    info.AddNamedEntry("WhiteBalance", "Daylight", kAscii);
    TTagEntry balance;
    balance.Tag = 0xA403;
    balance.Name = "WhiteBalance";
    balance.Text = "Auto";
    info.AddTag(balance);
    TTagEntry half;
    half.Tag = 0x829D;
    half.Name = "FNumber";
    half.ValueType = kRational;
    half.RawBytes = NumberWriter{false}.Rational(5, 2);
    info.AddTag(half);
    // The same object is changed and added again; the entry stored before must keep its own name
    // and bytes, as the FNumber query below confirms.
    half.Name = "Other";
    half.RawBytes = NumberWriter{false}.Rational(7, 2);
    info.AddTag(half);

    EXPECT_EQ(info.ValueByName("whitebalance"), "Daylight");
    EXPECT_EQ(info.IndexByName("WHITEBALANCE"), 0);
    EXPECT_EQ(info.ValueByName("nothing"), "");
    EXPECT_EQ(TagByName(info, "nothing").Name, "");
    EXPECT_DOUBLE_EQ(info.NumericValueByName("fnumber"), 2.5);
    // 5/2 = 2.5 goes down to 2 and 7/2 = 3.5 goes up to 4. Rounding halves upwards would give 3
    // for the first.
    EXPECT_EQ(info.IntValueByName("fnumber"), 2);  // halves go to the even neighbour
    EXPECT_EQ(info.IntValueByName("other"), 4);
    EXPECT_EQ(info.NumericValueByName("WhiteBalance"), 0.0);  // the named entry has tag 0
}

// The result is the index of the last entry in the store, whether or not the call added one. An
// empty store gives -1, but a refused entry after a stored one gives 0, so the result alone does
// not tell that an entry was taken.
TEST(DirectoryWalkTest, StoresRefuseTagZeroAndReturnTheLastIndex) {
    TImageInfo info(nullptr, TBuildMode::RenderAndStore);
    TTagEntry entry;
    entry.Name = "GPSVersionID";
    EXPECT_EQ(info.AddTag(entry), -1);
    EXPECT_EQ(info.AddThumbTag(entry), -1);
    entry.Tag = 1;
    EXPECT_EQ(info.AddTag(entry), 0);
    entry.Tag = 0;
    EXPECT_EQ(info.AddTag(entry), 0);
    EXPECT_EQ(info.TagCount(), 1);
    EXPECT_EQ(info.ThumbTagCount(), 0);
}

TEST(DirectoryWalkTest, CursorsVisitOneGroupAndStopAtTheEnd) {
    TImageInfo info(nullptr, TBuildMode::RenderAndStore);
    for (uint32_t group : {0u, 1u, 0u, 1u}) {
        TTagEntry entry;
        // The count is read before the entry is added, so the tags run from 1 to 4. Groups 0 and 1
        // alternate, which puts tags 1 and 3 in group 0, and 2 and 4 in group 1. Starting at 0
        // would lose the first entry.
        entry.Tag = static_cast<uint16_t>(info.TagCount() + 1);
        entry.Group = group;
        info.AddTag(entry);
        info.AddThumbTag(entry);
    }
    auto visit = [](auto next) {
        std::vector<int> tags;
        TTagEntry entry;
        while (next(entry)) tags.push_back(entry.Tag);
        EXPECT_EQ(entry.Tag, 0);  // emptied when nothing is left
        return tags;
    };
    info.ResetTagCursor();
    EXPECT_EQ(visit([&](TTagEntry& e) { return info.NextTag(0, e); }), (std::vector<int>{1, 3}));
    // One cursor serves all groups: the search for group 0 has already moved it past the end, so
    // group 1 yields nothing until the cursor is reset.
    EXPECT_EQ(visit([&](TTagEntry& e) { return info.NextTag(1, e); }), std::vector<int>{});
    info.ResetTagCursor();
    EXPECT_EQ(visit([&](TTagEntry& e) { return info.NextTag(1, e); }), (std::vector<int>{2, 4}));
    // The thumbnail store has a cursor of its own, with its own reset.
    info.ResetThumbTagCursor();
    EXPECT_EQ(visit([&](TTagEntry& e) { return info.NextThumbTag(1, e); }), (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace ivel

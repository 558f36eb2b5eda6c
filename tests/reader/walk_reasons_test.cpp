// Why a walk stopped early: each place where the reader gives up part of a file and goes on
// keeps a reason naming what stopped and where, on the file-level reader.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"

namespace ivel {
namespace {

using namespace fixtures;

// An offset from the TIFF header that lies far beyond the small files built here, yet fits a LONG.
// A directory there fails at its very first read, the two bytes of its entry count.
constexpr uint32_t kFarAway = 0xFFFF00;
// Block positions are 1-based and count from the APP1 length bytes; the TIFF header is at 9.
constexpr int64_t kFarAwayPosition = kFarAway + 9;
// The position is 16776960 + 9 = 16776969.
const std::string kFarAwayRead = "read of 2 bytes outside the data at position " + std::to_string(kFarAwayPosition);

// Loads the file as the viewer does: the thumbnail directory and the IPTC data sets are read after the load.
void LoadAsTheViewer(TimgData& img, const std::string& bytes) {
    // The result is ignored because the tests judge a load by its Warnings. The two later steps
    // add their reasons to the same list, so they have to run before it is compared.
    img.LoadImageBytes("damaged.jpg", bytes);
    if (img.HasThumbnailData()) img.ExifInfo->ReadThumbnailDirectory();
    if (img.IptcInfo && img.IptcSegment) img.IptcInfo->ListDataSets(*img.IptcSegment);
}

// Lets a table row describe its whole file in one expression. The order is fixed to little-endian,
// since the reasons do not depend on it.
std::string ExifFile(const std::function<void(TiffBuilder&)>& build) {
    TiffBuilder tiff(false);
    build(tiff);
    return JpegFile({ExifSegment(tiff.Build())});
}

// A maker note whose directory declares five entries and holds one.
std::string ShortMakerNote(const NumberWriter& order) {
    // The count takes 2 bytes and the one entry 12, so the note ends after 14 bytes and the second
    // entry would start at position 15.
    return order.U16(5) + order.U16(0x0001) + order.U16(kShort) + order.U32(1) + order.U32(7);
}

// Each file has a single defect and must give exactly one reason, so a walk that reports the same
// stop twice fails as well.
TEST(WalkReasonsTest, EachStoppedWalkNamesItsDirectoryAndPosition) {
    struct Case {
        const char* what;
        std::string bytes;
        // The reason expected, given the loaded reader (some positions are only known then).
        std::function<std::string(const TimgData&)> reason;
    };
    const Case cases[] = {
        {"EXIF pointer outside the data",
         ExifFile([](TiffBuilder& t) { t.AddDirectory({t.AtOffset(0x8769, kLong, 1, kFarAway)}); }),
         [](const TimgData&) {
             return "EXIF directory at position " + std::to_string(kFarAwayPosition) + ": " + kFarAwayRead;
         }},
        {"GPS pointer outside the data",
         ExifFile([](TiffBuilder& t) { t.AddDirectory({t.AtOffset(0x8825, kLong, 1, kFarAway)}); }),
         [](const TimgData&) {
             return "GPS directory at position " + std::to_string(kFarAwayPosition) + ": " + kFarAwayRead;
         }},
        {"interoperability pointer outside the data", ExifFile([](TiffBuilder& t) {
             // The pointer sits in the EXIF directory, so the walk has to get through two
             // directories before it meets the bad offset.
             t.AddDirectory({t.Pointer(0x8769, 1)});
             t.AddDirectory({t.AtOffset(0xA005, kLong, 1, kFarAway)});
         }),
         [](const TimgData&) {
             return "interoperability directory at position " + std::to_string(kFarAwayPosition) + ": " + kFarAwayRead;
         }},
        {"first directory outside the data", ExifFile([](TiffBuilder& t) {
             t.AddDirectory({t.Ascii(0x010F, "Canon")});
             // Only the header's offset is changed: the directory is still in the file, but
             // nothing leads to it.
             t.SetFirstDirectoryField(kFarAway);
         }),
         [](const TimgData&) {
             return "image directory at position " + std::to_string(kFarAwayPosition) + ": " + kFarAwayRead;
         }},
        {"EXIF directory pointing back to the first", ExifFile([](TiffBuilder& t) {
             t.AddDirectory({t.Pointer(0x8769, 1)});
             // Index 0 is the directory the walk started from, so following this pointer without a
             // record of the directories already read would never end.
             t.AddDirectory({t.Pointer(0xA005, 0)});
         }),
         [](const TimgData&) {
             // The first directory follows the 8-byte TIFF header, and 9 + 8 = 17.
             return std::string("image directory at position 17 not read: already read on this walk");
         }},
        {"EXIF directory declaring more entries than the data holds", ExifFile([](TiffBuilder& t) {
             t.AddDirectory({t.Pointer(0x8769, 1)});
             t.AddDirectory({t.Short(0x8827, {100})});
             // The directory still holds one entry; only its count is false. 65535 entries of 12
             // bytes would need 786420 bytes, so the directory is refused before an entry is read.
             t.SetDeclaredCount(1, 0xFFFF);
         }),
         [](const TimgData&) {
             // The first directory starts at 17 and takes 2 + 12 + 4 = 18 bytes, which puts this
             // one at 35.
             return std::string("image directory at position 35 not read: its 65535 entries do not fit in the data");
         }},
        {"maker-note directory running off the maker note", ExifFile([](TiffBuilder& t) {
             t.AddDirectory({t.Ascii(0x010F, "Canon"), t.Undefined(0x927C, ShortMakerNote(t.order))});
         }),
         [](const TimgData& img) {
             // Positions within the note count from its own start, so the reason also gives the
             // place of the note in the block. A small false count such as five is not refused
             // beforehand; the walk goes on until a read falls outside.
             return "maker-note directory at position 1 of the maker note at position " +
                    std::to_string(img.ExifInfo->MakerNotePosition) +
                    ": read of 2 bytes outside the data at position 15";
         }},
        {"maker note of a maker without a table", ExifFile([](TiffBuilder& t) {
             // The note has the same false count as the one above, but without a table it is not
             // walked, so the missing table is the only reason.
             t.AddDirectory({t.Ascii(0x010F, "Hasselblad"), t.Undefined(0x927C, ShortMakerNote(t.order))});
         }),
         [](const TimgData& img) {
             return "maker note at position " + std::to_string(img.ExifInfo->MakerNotePosition) +
                    " not read: no maker table for the make \"Hasselblad\"";
         }},
        {"thumbnail directory declaring more entries than the data holds", ExifFile([](TiffBuilder& t) {
             t.AddDirectory({t.Ascii(0x010F, "Canon")});
             t.AddDirectory({t.Short(0x0103, {6})});
             // The thumbnail directory is reached through the first directory's link to the next
             // one, not through a pointer entry.
             t.SetNextDirectory(0, 1);
             t.SetDeclaredCount(1, 0xFFFF);
             t.AddBlob(std::string(300, 'x'));
         }),
         [](const TimgData& img) {
             // ThumbnailStart counts from the TIFF header, and adding 9 turns it into a 1-based
             // position in the block.
             return "thumbnail directory at position " + std::to_string(img.ExifInfo->ThumbnailStart + 9) +
                    " not read: its 65535 entries do not fit in the data";
         }},
        {"IPTC data set longer than the section",
         JpegFile({Segment(0xED, std::string("Photoshop 3.0") + std::string("\x1C\x02\x78\x01\x00", 5) + "short")}),
         [](const TimgData&) {
             // The header bytes are written out as record 2, data set 0x78 = 120 and the
             // big-endian length 0x0100 = 256, but only the five letters of "short" follow.
             return std::string(
                 "IPTC data set 2:120 at position 17 of the section cut short: 256 bytes declared, 5 there");
         }},
    };
    for (const Case& c : cases) {
        TimgData img(TBuildMode::RenderAndStore);
        LoadAsTheViewer(img, c.bytes);
        // ASSERT, not EXPECT, because the next line reads Warnings[0]. The message tests for an
        // empty list for the same reason.
        ASSERT_EQ(img.Warnings.size(), 1u) << c.what << (img.Warnings.empty() ? "" : ": " + img.Warnings[0]);
        // The expected text is made only now, after the load, as some rows take positions from
        // ExifInfo.
        EXPECT_EQ(img.Warnings[0], c.reason(img)) << c.what;
    }
}

TEST(WalkReasonsTest, ThumbnailDirectoryRunningOffTheBlock) {
    TimgData img(TBuildMode::RenderAndStore);
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Camera")});
    // The last two bytes of the segment declare five entries that are not there.
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({ExifSegment(tiff.Build() + std::string("\x05\x00", 2))})));
    const auto size = static_cast<int64_t>(img.Block.size());
    // Put by hand on the last two bytes of the block: size - 10 from the TIFF header is position
    // size - 10 + 9 = size - 1. The count there can be read, and the first entry, at size + 1, is
    // already outside.
    img.ExifInfo->ThumbnailStart = static_cast<int32_t>(size - 10);
    img.ExifInfo->ThumbnailLength = 100000;
    img.ExifInfo->ReadThumbnailDirectory();
    // Comparing the whole list also shows that the load itself gave no reason.
    EXPECT_EQ(img.Warnings,
              std::vector<std::string>{"thumbnail directory at position " + std::to_string(size - 1) +
                                       ": read of 2 bytes outside the data at position " + std::to_string(size + 1)});
}

// The walk keeps the reason of a first directory it cannot read; the file-level reader, which
// then fails the load, keeps no second one.
TEST(WalkReasonsTest, TiffFileEndingBeforeItsFirstDirectoryHasOneReason) {
    TimgData img(TBuildMode::RenderAndStore);
    // The header points to offset 8, where just one byte of the two-byte entry count is left. The
    // explicit length of 9 is needed because the literal contains zeros.
    EXPECT_FALSE(img.LoadImageBytes("a.tif", std::string("II*\0\x08\0\0\0\x01", 9)));
    EXPECT_EQ(img.ErrorText, "Not an EXIF file");
    EXPECT_EQ(img.Warnings, std::vector<std::string>{
                                "image directory at position 1: read of 2 bytes outside the data at position 1"});
}

TEST(WalkReasonsTest, AHostileFileCannotFloodTheList) {
    TiffBuilder tiff(false);
    std::vector<Entry> pointers;
    // The offsets are 16 apart, so each pointer names another position and gives a reason of its
    // own, not a repeat of a directory already met.
    for (uint32_t i = 0; i < 150; ++i) pointers.push_back(tiff.AtOffset(0x8825, kLong, 1, kFarAway + i * 16));
    tiff.AddDirectory(pointers);
    TimgData img(TBuildMode::RenderAndStore);
    LoadAsTheViewer(img, JpegFile({ExifSegment(tiff.Build())}));
    // The extra item is the closing mark. The 150 pointers must outnumber kMaxWarnings, or the
    // mark is not reached.
    ASSERT_EQ(img.Warnings.size(), TimgData::kMaxWarnings + 1);
    EXPECT_EQ(img.Warnings.back(), "... more reasons left out");
}

TEST(WalkReasonsTest, SoundFilesGiveNoReasonAndEachLoadStartsAfresh) {
    const std::string damaged =
        ExifFile([](TiffBuilder& t) { t.AddDirectory({t.AtOffset(0x8769, kLong, 1, kFarAway)}); });
    // One reader is used for all the loads, so a reason left over from the damaged file would show
    // up in the first sample's list.
    TimgData img(TBuildMode::RenderAndStore);
    LoadAsTheViewer(img, damaged);
    ASSERT_FALSE(img.Warnings.empty());
    for (const char* sample : {"makernotes/Canon.jpg", "makernotes/Nikon.jpg", "makernotes/Olympus.jpg"}) {
        const std::string path = SampleDir() + "/" + sample;
        img.LoadImageFile(path);
        if (img.HasThumbnailData()) img.ExifInfo->ReadThumbnailDirectory();
        // Without this check a sample that is missing or was not read could pass, as its list of
        // reasons might be empty too.
        ASSERT_TRUE(img.HasExifSection()) << sample;
        EXPECT_EQ(img.Warnings, std::vector<std::string>{}) << sample;
    }
}

}  // namespace
}  // namespace ivel

// TIFF structures laid out as writers lay them out: directories after the picture data, far
// from the header, and SubIFDs pointing at several pictures. Every name a TIFF file may have
// takes the same walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "reader/img_data.h"

namespace ivel {
namespace {

using namespace fixtures;

struct FarTiff {
    std::string bytes;
    uint32_t directoryOffset = 0;
};

// A header, picture data of `pictureBytes`, then IFD0 (Make, Model, strips, GPS pointer) and
// its GPS directory: the layout of a file whose writer puts the directories last.
FarTiff TiffWithDirectoriesAfter(bool bigEndian, uint32_t pictureBytes) {
    const EntryMaker maker{NumberWriter{bigEndian}};
    const NumberWriter& order = maker.order;
    const uint32_t first = 8 + pictureBytes;
    std::vector<Entry> gps = {maker.Raw(0x0001, 2, 2, std::string("N\0", 2))};
    std::vector<Entry> ifd0 = {maker.Ascii(0x010F, "Far Make"), maker.Ascii(0x0110, "Far Model"),
                               maker.Long(0x0111, {8}), maker.Long(0x0117, {pictureBytes}), maker.Long(0x8825, {0})};
    const uint32_t gpsOffset = first + DirectorySize(ifd0);
    ifd0.back() = maker.Long(0x8825, {gpsOffset});
    std::string bytes = bigEndian ? std::string("MM") : std::string("II");
    bytes += order.U16(42) + order.U32(first);
    bytes += std::string(pictureBytes, '\x55');
    bytes += DirectoryBytes(order, ifd0, first);
    bytes += DirectoryBytes(order, gps, gpsOffset);
    return {bytes, first};
}

class TiffLayoutTest : public ::testing::TestWithParam<bool> {};

TEST_P(TiffLayoutTest, DirectoriesAfterLargePictureDataAreRead) {
    // Near the header, past the bytes a stream holds from the start, and past 8 MB.
    for (const uint32_t pictureBytes : {1000u, 300000u, 9u << 20}) {
        const FarTiff tiff = TiffWithDirectoriesAfter(GetParam(), pictureBytes);
        for (const char* name : {"far.tif", "far.dng"}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(pictureBytes));
            TimgData img(TBuildMode::RenderAndStore);
            ASSERT_TRUE(img.LoadImageBytes(name, tiff.bytes));
            EXPECT_EQ(img.ErrorText, "<none>");
            ASSERT_NE(img.ExifInfo, nullptr);
            EXPECT_EQ(img.ExifInfo->CameraMake, "Far Make");
            EXPECT_EQ(img.ExifInfo->ValueByName("Model"), "Far Model");
            EXPECT_EQ(img.ExifInfo->ValueByName("GPSLatitudeRef"), "N");
            EXPECT_TRUE(img.Warnings.empty()) << img.Warnings.front();
            // Only the directories' part of a large file is held, not its picture data.
            if (pictureBytes > (8u << 20)) {
                EXPECT_LT(img.ExifBytes.size(), size_t{1} << 20);
            }
        }
    }
}

// A raw file's SubIFDs: a preview, the full-size picture and a mask; each is listed.
TEST_P(TiffLayoutTest, EverySubIfdIsWalked) {
    TiffBuilder tiff(GetParam());
    const int preview = 1, raw = 2, mask = 3;
    tiff.AddDirectory({tiff.Long(0x00FE, {1}), tiff.Ascii(0x010F, "Raw Maker"), tiff.Long(0x0100, {160}),
                       tiff.Long(0x0101, {120}), tiff.Raw(0x014A, 4, 3, std::string(12, '\0'))});
    tiff.AddDirectory({tiff.Long(0x00FE, {1}), tiff.Long(0x0100, {640}), tiff.Long(0x0101, {480})});
    tiff.AddDirectory({tiff.Long(0x00FE, {0}), tiff.Long(0x0100, {6000}), tiff.Long(0x0101, {4000})});
    tiff.AddDirectory({tiff.Long(0x00FE, {4}), tiff.Long(0x0100, {3000}), tiff.Long(0x0101, {2000})});
    const NumberWriter order{GetParam()};
    std::vector<Entry> ifd0 = {tiff.Long(0x00FE, {1}), tiff.Ascii(0x010F, "Raw Maker"), tiff.Long(0x0100, {160}),
                               tiff.Long(0x0101, {120})};
    ifd0.push_back(tiff.Raw(0x014A, 4, 3,
                            order.U32(tiff.DirectoryOffset(preview)) + order.U32(tiff.DirectoryOffset(raw)) +
                                order.U32(tiff.DirectoryOffset(mask))));
    tiff.SetEntries(0, ifd0);
    for (const char* name : {"a.nef", "a.dng"}) {
        SCOPED_TRACE(name);
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageBytes(name, tiff.Build()));
        std::vector<std::string> widths;
        for (const TTagEntry& entry : img.ExifInfo->Tags)
            if (entry.Name == "ImageWidth") widths.push_back(entry.Text);
        // IFD0's own width comes before its SubIFDs pointer, whose directories are walked in turn.
        EXPECT_EQ(widths, (std::vector<std::string>{"160", "640", "6000", "3000"}));
        // The summary's size is the full-size picture's, not the preview's of IFD0.
        EXPECT_EQ(img.ExifInfo->MainPictureWidth, 6000);
        EXPECT_EQ(img.ExifInfo->MainPictureHeight, 4000);
        EXPECT_TRUE(img.Warnings.empty());
    }
}

// Without NewSubfileType, the first image directory is the main picture's.
TEST_P(TiffLayoutTest, FirstDirectoryWithoutSubfileTypeIsTheMainPicture) {
    TiffBuilder tiff(GetParam());
    tiff.AddDirectory({tiff.Short(0x0100, {320}), tiff.Short(0x0101, {200})});
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("scan.tif", tiff.Build()));
    EXPECT_EQ(img.ExifInfo->MainPictureWidth, 320);
    EXPECT_EQ(img.ExifInfo->MainPictureHeight, 200);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, TiffLayoutTest, ::testing::Bool());

}  // namespace
}  // namespace ivel

namespace ivel {
namespace {

// DNGPrivateData holding a Canon note as the converter keeps it: its offsets count from the
// original file's TIFF header, where the note stood at originalOffset, in the note's own order.
std::string PrivateDataWithCanonNote(bool noteBigEndian, uint32_t originalOffset) {
    const EntryMaker note{NumberWriter{noteBigEndian}};
    const std::string noteBytes = DirectoryBytes(note.order, {note.Ascii(0x0006, "Original type")}, originalOffset, 0);
    const NumberWriter be{true};
    return std::string("Adobe\0MakN", 10) + be.U32(static_cast<uint32_t>(6 + noteBytes.size())) +
           (noteBigEndian ? "MM" : "II") + be.U32(originalOffset) + noteBytes;
}

class OriginalMakerNoteTest : public ::testing::TestWithParam<bool> {};

TEST_P(OriginalMakerNoteTest, DngPrivateDataHandsItsNoteToTheMakerDispatch) {
    const bool bigEndian = GetParam();
    TiffBuilder tiff(bigEndian);
    // The note in the other byte order than the file's, as a converted file may have it.
    const std::string data = PrivateDataWithCanonNote(!bigEndian, 5000);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Raw(0xC634, 1, static_cast<uint32_t>(data.size()), data)});
    for (const char* name : {"converted.dng", "converted.tif"}) {
        SCOPED_TRACE(name);
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageBytes(name, tiff.Build()));
        EXPECT_EQ(img.ExifInfo->MakerNoteDecoded, 1);
        std::vector<std::string> types;
        for (const TTagEntry& entry : img.ExifInfo->Tags)
            if (entry.Name == "ImageType") types.push_back(entry.Text);
        EXPECT_EQ(types, std::vector<std::string>{"\"Original type\""});
    }
}

TEST(OriginalMakerNoteTest, PrivateDataOfAnotherKindIsLeftAlone) {
    for (const std::string& data : {std::string("Adobe\0MakN", 10), std::string("Adobe\0MakN\0\0\0\x10XX\0\0\0\0", 20),
                                    std::string("Other private data of 24b", 24)}) {
        TiffBuilder tiff(false);
        tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Raw(0xC634, 1, static_cast<uint32_t>(data.size()), data)});
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageBytes("a.dng", tiff.Build()));
        EXPECT_EQ(img.ExifInfo->MakerNoteDecoded, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, OriginalMakerNoteTest, ::testing::Bool());

}  // namespace
}  // namespace ivel

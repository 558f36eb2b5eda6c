// Damaged and hostile files: every one ends with a status text, never with a crash, a hang
// or memory exhaustion.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fixtures.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/jpeg_image.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;

std::string ExifWithMake(const std::string& make = "Canon") {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, make)});
    return ExifSegment(tiff.Build());
}

TEST(DamagedFilesTest, SectionScanEndsAtTheEndOfTheData) {
    const std::string comment = CommentSegment("kept");
    const std::string exif = ExifWithMake();
    struct Case {
        const char* what;
        std::string bytes;
        bool result;
        bool hasExif;
    };
    const Case cases[] = {
        {"only start of image", "\xFF\xD8", false, false},
        {"nothing at all", "", false, false},
        {"one byte", "\xFF", false, false},
        {"fill bytes to the end", "\xFF\xD8\xFF\xFF\xFF", false, false},
        {"marker without length", "\xFF\xD8\xFF\xE1", false, false},
        {"half a length", "\xFF\xD8\xFF\xE1\x01", false, false},
        {"EXIF segment cut short", "\xFF\xD8" + exif.substr(0, exif.size() - 3), false, false},
        {"comment, then a cut EXIF segment", "\xFF\xD8" + comment + exif.substr(0, 20), true, false},
        {"comment without end of image", "\xFF\xD8" + comment, true, false},
        {"length 0", std::string("\xFF\xD8\xFF\xE1\x00\x00", 6), false, false},
        {"length 1", std::string("\xFF\xD8\xFF\xE1\x00\x01", 6), false, false},
        {"comment, then length 0", "\xFF\xD8" + comment + std::string("\xFF\xE1\x00\x00", 4) + exif, true, false},
        {"comment, then length 1", "\xFF\xD8" + comment + std::string("\xFF\xFE\x00\x01", 4) + exif, true, false},
        {"EXIF, then the data ends", "\xFF\xD8" + exif, true, true},
    };
    for (const Case& c : cases) {
        TimgData img(TBuildMode::RenderAndStore);
        EXPECT_EQ(img.LoadImageBytes("damaged.jpg", c.bytes), c.result) << c.what;
        EXPECT_EQ(img.ErrorText, c.result ? "<none>" : "Not an EXIF file") << c.what;
        EXPECT_EQ(img.HasExifSection(), c.hasExif) << c.what;
    }
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", "\xFF\xD8" + comment + exif.substr(0, 20)));
    EXPECT_EQ(img.CommentText(), "kept");
}

TEST(DamagedFilesTest, SegmentCutShortIsNotExaminedThoughReadOverTheLastFilesBytes) {
    const std::string comment = CommentSegment("kept");
    const std::string exif = ExifWithMake();
    TimgData img(TBuildMode::RenderAndStore);
    // A first file leaves a whole EXIF segment's bytes for the next file's to be read over.
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", "\xFF\xD8" + comment + exif));
    ASSERT_TRUE(img.HasExifSection());
    // The next file's second segment ends early: it is not examined, so nothing of the bytes
    // it was read over is taken for EXIF.
    ASSERT_TRUE(img.LoadImageBytes("b.jpg", "\xFF\xD8" + comment + exif.substr(0, 20)));
    EXPECT_FALSE(img.HasExifSection());
    EXPECT_EQ(img.ExifInfo, nullptr);
    EXPECT_EQ(img.CommentText(), "kept");
    // A length that cannot hold its own bytes ends the scan: neither it nor what follows is read.
    ASSERT_TRUE(img.LoadImageBytes("c.jpg", "\xFF\xD8" + comment + std::string("\xFF\xFE\x00\x01", 4) + exif));
    EXPECT_FALSE(img.HasExifSection());
    EXPECT_EQ(img.CommentText(), "kept");
}

TEST(DamagedFilesTest, DirectoryCyclesOfAnyLengthAreRefused) {
    struct Case {
        const char* what;
        int exifTarget;     // where the EXIF pointer of IFD0 leads
        int interopTarget;  // where the interoperability pointer of the EXIF directory leads
        int gpsTarget;      // where the GPS pointer of the GPS directory leads
    };
    // Directories: 0 = IFD0, 1 = EXIF, 2 = GPS (which points to itself unless told otherwise).
    const Case cases[] = {
        {"IFD0 points to itself", 0, 1, 2},
        {"EXIF directory points to itself", 1, 1, 2},
        {"two-step cycle back to IFD0", 1, 0, 2},
        {"GPS directory points back to IFD0", 1, 1, 0},
    };
    for (bool bigEndian : {false, true}) {
        for (const Case& c : cases) {
            TiffBuilder tiff(bigEndian);
            tiff.AddDirectory(
                {tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, c.exifTarget), tiff.Pointer(0x8825, 2)});
            tiff.AddDirectory({tiff.Rational(0x829A, 1, 60), tiff.Pointer(0xA005, c.interopTarget)});
            tiff.AddDirectory({tiff.Ascii(0x0001, "N"), tiff.Pointer(0x8825, c.gpsTarget)});
            for (const std::string& name : {std::string("a.jpg"), std::string("a.tif")}) {
                TimgData img(TBuildMode::RenderAndStore);
                const std::string bytes = name == "a.jpg" ? JpegFile({ExifSegment(tiff.Build())}) : tiff.Build();
                ASSERT_TRUE(img.LoadImageBytes(name, bytes)) << c.what;
                const TImageInfo& info = *img.ExifInfo;
                int makes = 0;
                for (const TTagEntry& entry : info.Tags) makes += entry.Name == "Make";
                EXPECT_EQ(makes, 1) << c.what << " " << name;
                EXPECT_LE(info.TagCount(), 10) << c.what << " " << name;
                EXPECT_EQ(img.ErrorText, "<none>") << c.what;
            }
        }
    }
}

TEST(DamagedFilesTest, DirectoriesPointingManyTimesAtEachOtherAreWalkedOnce) {
    // Ten directories, each pointing forty times at the next: walking every path would take
    // 40^9 directory walks.
    TiffBuilder tiff(false);
    const int levels = 10;
    for (int level = 0; level < levels; ++level) {
        std::vector<Entry> entries = {tiff.Short(0x0100, {static_cast<uint16_t>(level)})};
        if (level + 1 < levels)
            for (int k = 0; k < 40; ++k) entries.push_back(tiff.Pointer(k % 2 ? 0x8769 : 0x014A, level + 1));
        tiff.AddDirectory(entries);
    }
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({ExifSegment(tiff.Build())})));
    int widths = 0;
    for (const TTagEntry& entry : img.ExifInfo->Tags) widths += entry.Name == "ImageWidth";
    EXPECT_EQ(widths, levels);
    EXPECT_EQ(img.ExifInfo->ImageWidth, levels - 1);  // the deepest directory is met last
}

TEST(DamagedFilesTest, ThumbnailDirectoryLeadingBackIntoTheWalkIsRefused) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, 1)});
    tiff.AddDirectory({tiff.Short(0x0103, {6}), tiff.Pointer(0x8769, 0), tiff.Pointer(0x014A, 1)});
    tiff.SetNextDirectory(0, 1);
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({ExifSegment(tiff.Build() + std::string(300, '\0'))})));
    img.ExifInfo->ReadThumbnailDirectory();
    EXPECT_EQ(img.ExifInfo->ThumbTagCount(), 3);
    EXPECT_EQ(img.ExifInfo->ThumbnailCompression, 6);
}

// Directories that overlap, each beginning one entry into the one before, whose entries all
// point to the next: every directory is a new one, so only a bound on the entries of one walk
// keeps the work (and the store) from growing with the square of the size.
std::string OverlappingDirectories(bool bigEndian, int entries, int64_t entryOffsetBase) {
    const NumberWriter order{bigEndian};
    std::string bytes = order.U16(static_cast<uint16_t>(entries));
    for (int j = 0; j < entries; ++j)
        bytes += order.U16(0x8769) + order.U16(kLong) + order.U32(1) +
                 order.U32(static_cast<uint32_t>(entryOffsetBase + 12 * (j + 1)));
    return bytes + std::string(4, '\0');
}

TEST(DamagedFilesTest, OverlappingDirectoriesCostOnlyTheEntriesTheBlockHolds) {
    for (bool bigEndian : {false, true}) {
        // A TIFF file: the pool starts at offset 8 (block position 1); directory k at block
        // position 1 + 12k has as its count the last two bytes of entry k - 1.
        const std::string tiffHeader =
            bigEndian ? std::string("MM\0\x2A\0\0\0\x08", 8) : std::string("II\x2A\0\x08\0\0\0", 8);
        const std::string tiffFile = tiffHeader + OverlappingDirectories(bigEndian, 20000, 8);
        // An EXIF segment: the pool starts at TIFF offset 8.
        const std::string exifTiff = tiffHeader + OverlappingDirectories(bigEndian, 5000, 8);
        const std::string jpegFile = JpegFile({ExifSegment(exifTiff)});
        for (const auto& [name, bytes] :
             {std::pair<std::string, std::string>{"a.tif", tiffFile}, {"a.jpg", jpegFile}}) {
            TimgData img(TBuildMode::RenderAndStore);
            const auto started = std::chrono::steady_clock::now();
            ASSERT_TRUE(img.LoadImageBytes(name, bytes)) << name;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            EXPECT_LE(img.ExifInfo->TagCount(), static_cast<int>(img.ExifInfo->Block.size() / 12 + 1)) << name;
            EXPECT_GT(img.ExifInfo->TagCount(), 1000) << name;
            EXPECT_LT(seconds, 10.0) << name;
        }
    }
}

TEST(DamagedFilesTest, EntryCountOf65535) {
    for (int directory : {0, 1}) {
        TiffBuilder tiff(true);
        tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, 1)});
        tiff.AddDirectory({tiff.Rational(0x829A, 1, 60)});
        tiff.SetDeclaredCount(directory, 65535);
        for (const std::string& name : {std::string("a.jpg"), std::string("a.tif")}) {
            TimgData img(TBuildMode::RenderAndStore);
            const std::string bytes = name == "a.jpg" ? JpegFile({ExifSegment(tiff.Build())}) : tiff.Build();
            ASSERT_TRUE(img.LoadImageBytes(name, bytes)) << name;
            EXPECT_EQ(img.ErrorText, "<none>");
            // An oversized first directory is skipped whole; an oversized EXIF directory leaves IFD0.
            EXPECT_EQ(img.ExifInfo->TagCount(), directory == 0 ? 0 : 2) << name;
        }
    }
}

TEST(DamagedFilesTest, MakerNoteWithCount65535EndsWithItsStatusText) {
    TiffBuilder tiff(false);
    const EntryMaker& maker = tiff;
    std::string note =
        DirectoryBytes(maker.order, {maker.Short(0x0001, {1, 2, 3, 4}), maker.Short(0x0003, {5})}, 0, 0, 65535);
    note.resize(note.size() - 4);  // no link: the data ends after the two entries
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon"), tiff.Pointer(0x8769, 1)});
    tiff.AddDirectory({tiff.Undefined(0x927C, note)});
    // The note's offsets count from the TIFF header; with only small values nothing depends on them.
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({ExifSegment(tiff.Build())})));
    const TImageInfo& info = *img.ExifInfo;
    EXPECT_EQ(info.MakerNoteDecoded, 1);
    EXPECT_EQ(info.MakerNoteRaw, note);
    EXPECT_GE(info.IndexByName("MakerNote"), 0);
    EXPECT_EQ(info.Block, img.Block);  // the walk changed no block

    // The status text shows before a successful load replaces it.
    TImageInfo direct(&img, TBuildMode::RenderAndStore);
    direct.Block = img.Block;
    direct.ReadMakerDirectory(TBlockReader(note, false, 0), std::span<const TTagTableRow>(), 0, 0, 0);
    EXPECT_EQ(img.ErrorText.rfind("Error Detected = ", 0), 0u) << img.ErrorText;
    EXPECT_EQ(direct.Block, img.Block);
}

TEST(DamagedFilesTest, HugeCountsCostOnlyTheBytesThatAreThere) {
    // Two thousand entries all pointing at the same 100,000 bytes: what the store keeps of
    // value bytes and texts (a UserComment keeps its whole text) stays bounded.
    TiffBuilder tiff(false);
    std::vector<Entry> entries;
    for (int i = 0; i < 2000; ++i) entries.push_back(tiff.AtOffset(i % 2 ? 0x9286 : 0x8773, kUndefined, 0x7FFFFFFF, 8));
    tiff.AddDirectory(entries);
    const std::string bytes = tiff.Build() + std::string(100000, 'v');
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageBytes("hostile.tif", bytes));
    size_t kept = 0;
    for (const TTagEntry& entry : img.ExifInfo->Tags) kept += entry.RawBytes.size() + entry.Text.size();
    EXPECT_EQ(img.ExifInfo->TagCount(), 2000);
    EXPECT_LE(kept, size_t{64} << 20);
    EXPECT_EQ(img.ExifInfo->Tags[0].RawBytes.size(), bytes.size() - 8);  // offset 8 is the block's start
}

// Every sample cut at many lengths and with bytes overwritten at random: each read ends,
// and every query afterwards answers.
TEST(DamagedFilesTest, TruncatedAndCorruptedSamplesNeverCrash) {
    SKIP_WITHOUT_SAMPLES();
    std::vector<std::string> files;
    for (const char* folder : {"cameras", "exif-org", "makernotes"})
        for (const auto& item : std::filesystem::directory_iterator(SampleDir() + "/" + folder))
            files.push_back(item.path().string());
    std::mt19937 random(20261214);
    auto exercise = [](const std::string& name, const std::string& bytes) {
        TimgData img(TBuildMode::RenderAndStore);
        img.LoadImageBytes(name, bytes);
        img.HasMetadata();
        if (img.HasComment()) img.CommentText();
        if (!img.ExifInfo) return;
        TImageInfo& info = *img.ExifInfo;
        if (img.HasThumbnailData()) info.ReadThumbnailDirectory();
        img.ThumbnailJpegBytes();
        try {
            img.ThumbnailJpegImage();
        } catch (const JpegDecodeError&) {
        }
        TTagEntry entry;
        info.ResetTagCursor();
        while (info.NextTag(0, entry)) {
        }
        info.ValueByName("Make");
        info.IntValueByName("FocalPlaneXResolution");
    };
    for (const std::string& path : files) {
        const std::string bytes = ReadFileBytes(path);
        const std::string name = "sample" + std::filesystem::path(path).extension().string();
        for (int cut = 1; cut <= 40; ++cut) exercise(name, bytes.substr(0, bytes.size() * cut / 41));
        for (int round = 0; round < 40; ++round) {
            std::string damaged = bytes;
            const size_t limit = std::min<size_t>(damaged.size(), 70000);
            for (int k = 0; k < 12; ++k) damaged[random() % limit] = static_cast<char>(random());
            exercise(name, damaged);
        }
    }
}

}  // namespace
}  // namespace ivel

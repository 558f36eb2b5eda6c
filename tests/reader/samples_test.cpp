// Whole-file behaviour of the reader over the shared sample files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures.h"
#include "test_lookups.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;

std::string Sample(const std::string& relative) { return SampleDir() + "/" + relative; }

// Lists the files directly inside the three folders. The iterator throws if a folder does not
// exist, so a test has to check for the samples before it calls this.
std::vector<std::string> SampleFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"cameras", "exif-org", "makernotes"})
        for (const auto& item : std::filesystem::directory_iterator(Sample(folder)))
            files.push_back(item.path().string());
    // The order in which a directory is iterated is unspecified; sorting makes every run visit the
    // files in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

// The thumbnail is checked from two sides: its bytes must be those that the file's own directory
// points to, and they must decode to a picture of the known size.
TEST(SamplesTest, ExifOrgThumbnailsAreTheBytesTheirDirectoryPointsTo) {
    SKIP_WITHOUT_SAMPLES();
    struct Case {
        const char* file;
        int width;
        int height;
    };
    const Case cases[] = {
        {"canon-ixus.jpg", 160, 120},    {"fujifilm-dx10.jpg", 160, 120}, {"fujifilm-finepix40i.jpg", 160, 120},
        {"kodak-dc240.jpg", 160, 120},   {"nikon-e950.jpg", 160, 120},    {"olympus-c960.jpg", 160, 120},
        {"ricoh-rdc5300.jpg", 160, 120}, {"sanyo-vpcg250.jpg", 80, 60},   {"sanyo-vpcsx550.jpg", 160, 120},
    };
    for (const Case& c : cases) {
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageFile(Sample(std::string("exif-org/") + c.file))) << c.file;
        ASSERT_TRUE(img.HasThumbnailData()) << c.file;
        TImageInfo& info = *img.ExifInfo;
        // Loading the file does not take the place of this call: the thumbnail directory is read
        // here, before its compression and tags are looked at.
        info.ReadThumbnailDirectory();
        EXPECT_EQ(info.ThumbnailCompression, 6) << c.file;
        TTagEntry entry;
        // If the length tag is missing, the -1 stays and the check on the length below stops the
        // test before the sizes are compared.
        int offset = -1, length = -1;
        // The cursor belongs to the info object, so it is put back to the start before the loop,
        // which then takes one entry per call until none is left.
        info.ResetThumbTagCursor();
        while (info.NextThumbTag(0, entry)) {
            if (entry.Name == "JPEGInterchangeFormat")
                offset = static_cast<int>(info.NumericValue(entry.RawBytes, entry.ValueType));
            if (entry.Name == "JPEGInterchangeFormatLength")
                length = static_cast<int>(info.NumericValue(entry.RawBytes, entry.ValueType));
        }
        const std::string bytes = img.ThumbnailJpegBytes();
        ASSERT_GT(length, 0) << c.file;
        // The directory's offset plus 8 is the place of the picture in Block. Only as many bytes
        // as were returned are compared, since they may be fewer than the directory states. For a
        // stated length of 5000, the two checks below accept 4984 to 5000 bytes.
        EXPECT_EQ(bytes, img.Block.substr(offset + 8, bytes.size())) << c.file;
        EXPECT_LE(bytes.size(), static_cast<size_t>(length)) << c.file;
        EXPECT_GE(bytes.size() + 16, static_cast<size_t>(length)) << c.file;  // at most some padding after the end
        const auto image = img.ThumbnailJpegImage();
        // This has to stop the test, because the size is read through the pointer next.
        ASSERT_NE(image, nullptr) << c.file;
        EXPECT_EQ(image->Width, c.width) << c.file;
        EXPECT_EQ(image->Height, c.height) << c.file;
    }
}

// Most of these previews begin with an APP0 header rather than a table; two cameras write no
// Compression (Olympus C8080WZ) or 1 (Ricoh Caplio RR330) over a JPEG, which is taken all the same.
TEST(SamplesTest, EveryCameraJpegPreviewIsFoundAndDecodes) {
    SKIP_WITHOUT_SAMPLES();
    // Files without a thumbnail are passed over, so the loop alone would also succeed if no
    // preview were found at all. The names collected here let the last check demand two particular
    // files.
    std::vector<std::string> withPicture;
    for (const auto& item : std::filesystem::directory_iterator(Sample("cameras"))) {
        const std::string file = item.path().string();
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageFile(file)) << file;
        if (!img.HasThumbnailData()) continue;
        img.ExifInfo->ReadThumbnailDirectory();
        // FF D8 is the start marker of a JPEG, and the third FF opens the marker after it.
        EXPECT_EQ(img.ThumbnailJpegBytes().substr(0, 3), "\xFF\xD8\xFF") << file;
        EXPECT_NE(img.ThumbnailJpegImage(), nullptr) << file;
        withPicture.push_back(item.path().filename().string());
    }
    for (const char* mended : {"Olympus_C8080WZ.jpg", "Ricoh_Caplio_RR330.jpg"})
        EXPECT_NE(std::find(withPicture.begin(), withPicture.end(), mended), withPicture.end()) << mended;
}

// A stored value is used as it is. Otherwise one is worked out where the file gives enough to do
// so; if not, no tag is added and the lookup by name returns empty text.
TEST(SamplesTest, FocalLengthIn35mmIsDerivedOnlyWhenMissing) {
    SKIP_WITHOUT_SAMPLES();
    struct Case {
        const char* file;
        const char* text;
        bool derived;
    };
    const Case cases[] = {
        {"exif-org/canon-ixus.jpg", "71.44 mm", true},  // from the focal-plane resolution
        {"exif-org/fujifilm-dx10.jpg", "42.17 mm", true},
        {"makernotes/NikonD70.jpg", "84.00 mm", false},  // carried by the file
        {"exif-org/nikon-e950.jpg", "", false},          // no focal-plane resolution, no crop factor given
        {"cameras/Canon_40D.jpg", "", false},            // resized to 100 pixels: the resolution is the original's
    };
    for (const Case& c : cases) {
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageFile(Sample(c.file))) << c.file;
        EXPECT_EQ(img.ExifInfo->ValueByName("FocalLengthIn35mmFilm"), c.text) << c.file;
        if (c.derived) {
            // The derived entry is added after all the others, so it is the last one, and its
            // label sets it apart from a value stored in the file.
            EXPECT_EQ(img.ExifInfo->Tags.back().Label, "Focal Length in 35mm Film (derived)") << c.file;
        }
    }
}

// The entries of a sub-directory come before the entry that points to it. The maker note's tags
// lie inside the Exif directory, so the expected order is Make, ExposureTime, the first maker tag,
// MakerNote and finally ExifOffset.
TEST(SamplesTest, CameraFileStoresSubDirectoriesBeforeTheirPointers) {
    SKIP_WITHOUT_SAMPLES();
    TimgData img(TBuildMode::RenderAndStore);
    ASSERT_TRUE(img.LoadImageFile(Sample("makernotes/Canon.jpg")));
    const TImageInfo& info = *img.ExifInfo;
    EXPECT_EQ(info.CameraMake, "Canon");
    EXPECT_EQ(info.MakerNoteDecoded, 1);
    const int make = info.IndexByName("Make");
    const int exposure = info.IndexByName("ExposureTime");
    const int makerNote = info.IndexByName("MakerNote");
    const int exifOffset = info.IndexByName("ExifOffset");
    int firstMaker = -1;
    // Group 1 marks the entries that come from the maker note. The loop ends at the first of them,
    // because its condition also tests firstMaker.
    for (int i = 0; i < info.TagCount() && firstMaker < 0; ++i)
        if (info.Tags[i].Group == 1) firstMaker = i;
    // A missing tag would have a negative index. Only two indexes are checked, as the others must
    // be greater than one of these in the comparisons that follow.
    ASSERT_GE(make, 0);
    ASSERT_GE(firstMaker, 0);
    EXPECT_LT(make, exposure);
    EXPECT_LT(exposure, firstMaker);
    EXPECT_LT(firstMaker, makerNote);
    EXPECT_LT(makerNote, exifOffset);
    EXPECT_EQ(TagByName(info, "MakerNote").RawBytes, info.MakerNoteRaw);
    // The position counts from 1 while substr counts from 0, hence the minus 1.
    EXPECT_EQ(img.Block.substr(info.MakerNotePosition - 1, info.MakerNoteRaw.size()), info.MakerNoteRaw);
}

// A file that is refused makes the load return false without an exception, leaves no Exif section
// and sets a status text to show. This holds for a JPEG without Exif data as well as for another
// format.
TEST(SamplesTest, FilesWithoutUsableExif) {
    SKIP_WITHOUT_SAMPLES();
    struct Case {
        const char* file;
        bool result;
        bool exif;
        const char* status;
    };
    const Case cases[] = {
        {"exif-org/olympus-d320l.jpg", false, false, "Not an EXIF file"},  // JFIF, JFXX, APP12 only
        {"makernotes/BMP.bmp", false, false, "Not an EXIF file"},
    };
    for (const Case& c : cases) {
        TimgData img(TBuildMode::RenderAndStore);
        EXPECT_EQ(img.LoadImageFile(Sample(c.file)), c.result) << c.file;
        EXPECT_EQ(img.HasExifSection(), c.exif) << c.file;
        EXPECT_EQ(img.ErrorText, c.status) << c.file;
        if (c.exif) {
            EXPECT_EQ(img.ExifInfo->TagCount(), 0) << c.file;
        }
    }
}

// These files load through the same call as a JPEG, but are flagged as TIFF and report no
// thumbnail. The lower limit on the tag count makes sure that the directories were really read.
TEST(SamplesTest, TiffFamilyFilesAreReadWithoutThumbnail) {
    SKIP_WITHOUT_SAMPLES();
    for (const char* file : {"makernotes/Nikon.nef", "makernotes/ExifTool.tif"}) {
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageFile(Sample(file))) << file;
        const TImageInfo& info = *img.ExifInfo;
        EXPECT_TRUE(info.IsTiffFile) << file;
        EXPECT_EQ(info.ThumbnailStart, 0) << file;
        EXPECT_FALSE(img.HasThumbnailData()) << file;
        EXPECT_GT(info.TagCount(), 10) << file;
    }
    // Loaded once more outside the loop, because the camera make and the decoded maker note are
    // expected of this file alone.
    TimgData nef(TBuildMode::RenderAndStore);
    ASSERT_TRUE(nef.LoadImageFile(Sample("makernotes/Nikon.nef")));
    EXPECT_EQ(nef.ExifInfo->CameraMake, "NIKON CORPORATION");
    EXPECT_EQ(nef.ExifInfo->MakerNoteDecoded, 1);
}

TEST(SamplesTest, IptcAndGpsSections) {
    SKIP_WITHOUT_SAMPLES();
    TimgData iptc(TBuildMode::RenderAndStore);
    ASSERT_TRUE(iptc.LoadImageFile(Sample("makernotes/IPTC.jpg")));
    // Stops the test if there is no segment, since it is dereferenced two lines further down.
    ASSERT_TRUE(iptc.IptcSegment);
    EXPECT_NE(iptc.IptcInfo, nullptr);
    EXPECT_FALSE(iptc.IptcInfo->ListDataSets(*iptc.IptcSegment).empty());

    TimgData gps(TBuildMode::RenderAndStore);
    ASSERT_TRUE(gps.LoadImageFile(Sample("makernotes/GPS.jpg")));
    // The word shows that the coordinate decoder produced the text; plain fractions such as "48/1,
    // 51/1" would not contain it.
    EXPECT_NE(gps.ExifInfo->ValueByName("GPSLatitude").find("Degrees"), std::string::npos);
    EXPECT_GE(gps.ExifInfo->IndexByName("GPSInfo"), 0);
}

// Runs over every sample, also those that fail to load: the result, the status text and the file
// size have to agree for them too.
TEST(SamplesTest, ReadingBytesGivesTheSameResultAsReadingTheFile) {
    SKIP_WITHOUT_SAMPLES();
    for (const std::string& path : SampleFiles()) {
        TimgData fromFile(TBuildMode::RenderAndStore), fromBytes(TBuildMode::RenderAndStore);
        const bool fileResult = fromFile.LoadImageFile(path);
        // The path goes along with the bytes, so both readers are given the same name and differ
        // only in where the content comes from.
        const bool bytesResult = fromBytes.LoadImageBytes(path, ReadFileBytes(path));
        EXPECT_EQ(fileResult, bytesResult) << path;
        EXPECT_EQ(fromFile.ErrorText, fromBytes.ErrorText) << path;
        EXPECT_EQ(fromFile.FileSize, fromBytes.FileSize) << path;
        // Either both have Exif data or neither has, so the check of one pointer below is enough
        // for both.
        ASSERT_EQ(fromFile.ExifInfo != nullptr, fromBytes.ExifInfo != nullptr) << path;
        if (!fromFile.ExifInfo) continue;
        // The counts must be equal before the loop, which uses one index for both lists.
        ASSERT_EQ(fromFile.ExifInfo->TagCount(), fromBytes.ExifInfo->TagCount()) << path;
        for (int i = 0; i < fromFile.ExifInfo->TagCount(); ++i)
            EXPECT_EQ(fromFile.ExifInfo->Tags[i].Text, fromBytes.ExifInfo->Tags[i].Text) << path << " #" << i;
    }
}

}  // namespace
}  // namespace ivel

// The embedded preview (thumbnail directory, JPEG bytes, decoded picture) and the derived
// 35 mm focal length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "test_lookups.h"
#include "reader/exif/focal_length_35mm.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/jpeg_image.h"

namespace ivel {
namespace {

using namespace fixtures;

// The bytes in after follow the preview but are left out of the declared length, so a preview cut
// too long would carry them.
struct ThumbnailFile {
    std::string preview;
    uint16_t compression = 6;
    bool bigEndian = false;
    std::string after = "TRAILER";
};

// The thumbnail directory is linked as the one after the camera's, and it is left for the caller
// to read with ReadThumbnailDirectory.
std::unique_ptr<TimgData> LoadWithThumbnail(const ThumbnailFile& file) {
    TiffBuilder tiff(file.bigEndian);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Camera")});
    const int blob = tiff.AddBlob(file.preview + file.after);
    tiff.AddDirectory({tiff.Short(0x0103, {file.compression}), tiff.Rational(0x011A, 72, 1),
                       tiff.PointerToBlob(0x0201, blob),
                       tiff.Long(0x0202, {static_cast<uint32_t>(file.preview.size())})});
    tiff.SetNextDirectory(0, 1);
    auto img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    img->LoadImageBytes("thumb.jpg", JpegFile({ExifSegment(tiff.Build())}));
    return img;
}

// The parameter is the byte order of the TIFF block, true for big-endian.
class ThumbnailTest : public ::testing::TestWithParam<bool> {};

// Loading alone shows that there is thumbnail data; the compression and the picture become
// available once ReadThumbnailDirectory has run.
TEST_P(ThumbnailTest, PreviewIsCutOutAndDecoded) {
    const std::string preview = PreviewJpeg(160, 120);
    const auto img = LoadWithThumbnail({preview, 6, GetParam()});
    ASSERT_TRUE(img->HasThumbnailData());
    TImageInfo& info = *img->ExifInfo;
    EXPECT_EQ(info.ThumbnailCompression, 0);  // known only once the directory is read
    EXPECT_EQ(img->ThumbnailJpegImage(), nullptr);

    info.ReadThumbnailDirectory();
    EXPECT_EQ(info.ThumbnailCompression, 6);
    ASSERT_EQ(info.ThumbTagCount(), 4);
    EXPECT_EQ(info.ThumbTags[0].Name, "Compression");
    EXPECT_EQ(info.ThumbTags[0].Text, "Jpeg");
    EXPECT_EQ(info.ThumbTags[1].Text, "72.00");
    EXPECT_EQ(info.IndexByName("Compression"), -1);  // not in the main store

    EXPECT_EQ(img->ThumbnailJpegBytes(), preview);  // ends exactly at the end of image
    const auto image = img->ThumbnailJpegImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width, 160);
    EXPECT_EQ(image->Height, 120);
    EXPECT_EQ(image->Rgb.size(), 160u * 120u * 3u);

    info.ReadThumbnailDirectory();  // a second call appends the same entries again
    EXPECT_EQ(info.ThumbTagCount(), 8);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, ThumbnailTest, ::testing::Bool());

// The preview with a segment of the given marker put right after its start of image.
std::string PreviewBeginningWith(uint8_t marker, const std::string& payload) {
    const std::string plain = PreviewJpeg(64, 48);
    // Bytes 0 and 1 are the marker FF D8, so the cut at 2 falls between segments.
    return plain.substr(0, 2) + Segment(marker, payload) + plain.substr(2);
}

// A thumbnail directory whose JPEGInterchangeFormat and length fields hold the figures given
// (the offset counted from the start of the blob), over a blob that holds a decoy preview, the
// preview and a trailer. Whenever the fields cannot be used, the area is searched and the
// decoy, being first, is found.
struct PlacedPreview {
    std::string preview;
    // Counted from the decoy's first byte, so the decoy's size as offset points exactly at the
    // preview.
    int64_t offsetFromBlob = 0;
    int64_t length = 0;
    uint16_t compression = 6;  // 0: no Compression entry
};

// The entries go in first with offset 0 and again with the real one, once both directories are in
// and the blob's place can be asked for. Both passes have the same number of entries, so the
// directory keeps its size.
std::unique_ptr<TimgData> LoadWithPlacedPreview(const std::string& decoy, const PlacedPreview& placed) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Camera")});
    // Leaves room for a length that runs 200 bytes past the preview and still ends inside the
    // block.
    const int blob = tiff.AddBlob(decoy + placed.preview + std::string(300, 'x'));
    auto thumbnailEntries = [&](uint32_t offset) {
        std::vector<Entry> entries{tiff.AtOffset(0x0201, kLong, 1, offset),
                                   tiff.AtOffset(0x0202, kLong, 1, static_cast<uint32_t>(placed.length))};
        // Goes to the front because TIFF keeps directory entries in ascending tag order, and
        // 0x0103 is below 0x0201.
        if (placed.compression != 0) entries.insert(entries.begin(), tiff.Short(0x0103, {placed.compression}));
        return entries;
    };
    tiff.AddDirectory(thumbnailEntries(0));
    tiff.SetEntries(1, thumbnailEntries(static_cast<uint32_t>(tiff.BlobOffset(blob) + placed.offsetFromBlob)));
    tiff.SetNextDirectory(0, 1);
    auto img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    img->LoadImageBytes("thumb.jpg", JpegFile({ExifSegment(tiff.Build())}));
    return img;
}

TEST(ThumbnailTest, PreviewsAreFoundWhateverMarkerFollowsTheStartOfImage) {
    const std::string quantFirst = PreviewJpeg(64, 48);  // FF D8 FF DB ...
    // The row labels and the patched byte below depend on the encoder writing FF DB first.
    ASSERT_EQ(quantFirst.substr(0, 4), "\xFF\xD8\xFF\xDB");
    std::string huffmanFirst = quantFirst;  // only the bytes are looked at here
    // The marker changes but the table behind it does not, so the bytes can be cut out but not
    // decoded.
    huffmanFirst[3] = '\xC4';
    struct Case {
        const char* what;
        std::string preview;
        bool decodes;
    };
    // Payloads with zero bytes need an explicit length, as a plain literal ends at its first zero.
    // The fill byte row begins FF D8 FF FF DB.
    const Case cases[] = {
        {"quantisation table", quantFirst, true},
        {"Huffman table", huffmanFirst, false},
        {"APP0 header", PreviewBeginningWith(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14)), true},
        {"APP1 header", PreviewBeginningWith(0xE1, std::string("Exif\0\0", 6)), true},
        {"comment", PreviewBeginningWith(0xFE, "made by a camera"), true},
        {"fill byte before the table", "\xFF\xD8\xFF" + quantFirst.substr(2), true},
    };
    for (const Case& c : cases) {
        // Found at the declared offset, and by the search when the offset field is of no use.
        for (bool declared : {true, false}) {
            // With no decoy the preview sits at offset 0, so the length alone chooses the route:
            // the true size for the declared offset, 0 for the search.
            const PlacedPreview placed{c.preview, 0, declared ? static_cast<int64_t>(c.preview.size()) : 0};
            const auto img = LoadWithPlacedPreview("", placed);
            ASSERT_TRUE(img->HasThumbnailData()) << c.what;
            img->ExifInfo->ReadThumbnailDirectory();
            EXPECT_EQ(img->ThumbnailJpegBytes(), c.preview) << c.what << (declared ? ", declared" : ", searched");
            if (c.decodes) {
                const auto image = img->ThumbnailJpegImage();
                ASSERT_NE(image, nullptr) << c.what;
                EXPECT_EQ(image->Width, 64) << c.what;
            }
        }
    }
}

// The result tells which route was taken: the preview means the declared offset, the decoy the
// search.
TEST(ThumbnailTest, DeclaredOffsetIsTakenOnlyWhenItHoldsAStartOfImageInsideTheBlock) {
    const std::string decoy = PreviewJpeg(16, 16);
    const std::string preview = PreviewBeginningWith(0xE0, "JFIF");
    const auto decoySize = static_cast<int64_t>(decoy.size());
    const auto previewSize = static_cast<int64_t>(preview.size());
    struct Case {
        const char* what;
        PlacedPreview placed;
        std::string expected;
    };
    // A length that is too long but stays in the block is accepted, and the preview is cut at its
    // end of image. A length two bytes short leaves out the closing FF D9 and is rejected. One
    // byte further on, the offset lands on D8 instead of FF D8.
    const Case cases[] = {
        {"inside the block", {preview, decoySize, previewSize}, preview},
        {"length reaching past the end of image", {preview, decoySize, previewSize + 200}, preview},
        {"offset beyond the block", {preview, 1 << 20, previewSize}, decoy},
        {"length running past the block", {preview, decoySize, 1 << 20}, decoy},
        {"offset one byte off", {preview, decoySize + 1, previewSize}, decoy},
        {"length too short to hold the end of image", {preview, decoySize, previewSize - 2}, decoy},
        {"no length", {preview, decoySize, 0}, decoy},
    };
    for (const Case& c : cases) {
        const auto img = LoadWithPlacedPreview(decoy, c.placed);
        ASSERT_TRUE(img->HasThumbnailData()) << c.what;
        img->ExifInfo->ReadThumbnailDirectory();
        EXPECT_EQ(img->ThumbnailJpegBytes(), c.expected) << c.what;
    }
}

// HasThumbnailData is true although there is no usable preview, so a caller has to check the bytes
// or the picture as well.
TEST(ThumbnailTest, NoPreviewWithoutAStartOfImageOrAnEndOfImage) {
    const std::string preview = PreviewJpeg(64, 48);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no end of image", preview.substr(0, preview.size() - 2)},
        {"start of image without a marker", "\xFF\xD8\x00" + preview.substr(3)},
    };
    for (const auto& c : cases) {
        for (int64_t length : {static_cast<int64_t>(c.bytes.size()), int64_t{0}}) {
            const auto img = LoadWithPlacedPreview("", {c.bytes, 0, length});
            ASSERT_TRUE(img->HasThumbnailData()) << c.what;
            img->ExifInfo->ReadThumbnailDirectory();
            EXPECT_EQ(img->ThumbnailJpegBytes(), "") << c.what;
            EXPECT_EQ(img->ThumbnailJpegImage(), nullptr) << c.what;
        }
    }
}

// No picture at all gives null, but a preview that is there and cannot be decoded throws. Its
// bytes can still be cut out.
TEST(ThumbnailTest, PreviewClaimingAHugePictureReachesTheCallerAsADecodingError) {
    std::string preview = PreviewJpeg(64, 48);
    const size_t frame = preview.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // A frame header is FF C0, two length bytes and one precision byte, so height and width start
    // at frame + 5 with two bytes each. At three bytes a pixel this picture would need about 12.8
    // GB.
    preview.replace(frame + 5, 4, std::string("\xFF\x00\xFF\x00", 4));  // 65280 x 65280
    const auto img = LoadWithThumbnail({preview, 6, false, std::string(300, 'x')});
    img->ExifInfo->ReadThumbnailDirectory();
    EXPECT_EQ(img->ThumbnailJpegBytes(), preview);
    EXPECT_THROW(img->ThumbnailJpegImage(), JpegDecodeError);
}

// A mend: the JPEG where JPEGInterchangeFormat points is the thumbnail whatever Compression
// says. Without Compression 6 the area is not searched: JPEG-looking bytes elsewhere in it give
// no picture.
TEST(ThumbnailTest, JpegAtTheDeclaredOffsetIsThePictureWhateverCompressionSays) {
    const std::string preview = PreviewJpeg(64, 48);
    const auto size = static_cast<int64_t>(preview.size());
    // In the last row the shifted offset misses FF D8, and with Compression 1 there is no search
    // to fall back on.
    const struct {
        const char* what;
        PlacedPreview placed;
        bool picture;
    } cases[] = {
        {"JPEG, declared", {preview, 0, size, 6}, true},
        {"JPEG, found by searching", {preview, 0, 0, 6}, true},
        {"uncompressed, declared", {preview, 0, size, 1}, true},
        {"uncompressed, JPEG-looking bytes in the area", {preview, 0, 0, 1}, false},
        {"no Compression, declared", {preview, 0, size, 0}, true},
        {"no Compression, JPEG-looking bytes in the area", {preview, 0, 0, 0}, false},
        {"uncompressed, declared offset one byte off", {preview, 1, size, 1}, false},
    };
    for (const auto& c : cases) {
        const auto img = LoadWithPlacedPreview("", c.placed);
        img->ExifInfo->ReadThumbnailDirectory();
        // ThumbnailJpegBytes falls back to searching whatever Compression says, so it finds bytes
        // even in the rows without a picture.
        EXPECT_FALSE(img->ThumbnailJpegBytes().empty()) << c.what;  // the thumbnail tab's bytes are the same
        EXPECT_EQ(img->ThumbnailPictureBytes().empty(), !c.picture) << c.what;
        const auto image = img->ThumbnailJpegImage();
        EXPECT_EQ(image != nullptr, c.picture) << c.what;
        if (image) {
            EXPECT_EQ(image->Width, 64) << c.what;
        }
    }
}

// Probes both limits from either side: the start must be above 21 and the area above 256 bytes, so
// 22 with 257 passes, while 21 with 1000 and 22 with 256 do not.
TEST(ThumbnailTest, LinkAndAreaMustBeLargeEnough) {
    struct Case {
        int32_t start;
        int32_t length;
        bool has;
    };
    const Case cases[] = {{20, 1000, false}, {21, 1000, false}, {22, 1000, true}, {22, 256, false}, {22, 257, true}};
    for (const Case& c : cases) {
        TimgData img(TBuildMode::RenderAndStore);
        ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({CommentSegment("c")})));
        // A file with just a comment has no EXIF section, so the info object is made by hand and
        // ExifFound is set later.
        img.ExifInfo = std::make_unique<TImageInfo>(&img, TBuildMode::RenderAndStore);
        img.ExifInfo->ThumbnailStart = c.start;
        img.ExifInfo->ThumbnailLength = c.length;
        EXPECT_FALSE(img.HasThumbnailData()) << "no EXIF section";
        img.ExifFound = true;
        EXPECT_EQ(img.HasThumbnailData(), c.has) << c.start << " " << c.length;
    }
}

// The size check passes here, so the directory read itself has to stop at the end of the block and
// leave no partial entries.
TEST(ThumbnailTest, ThumbnailDirectoryRunningOffTheBlockIsHarmless) {
    TimgData img(TBuildMode::RenderAndStore);
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Camera")});
    // The last two bytes of the segment declare five entries that are not there.
    ASSERT_TRUE(img.LoadImageBytes("a.jpg", JpegFile({ExifSegment(tiff.Build() + std::string("\x05\x00", 2))})));
    img.ExifInfo->ThumbnailStart = static_cast<int32_t>(img.Block.size()) - 10;
    img.ExifInfo->ThumbnailLength = 100000;
    ASSERT_TRUE(img.HasThumbnailData());
    img.ExifInfo->ReadThumbnailDirectory();
    EXPECT_EQ(img.ExifInfo->ThumbTagCount(), 0);
    EXPECT_EQ(img.ThumbnailJpegBytes(), "");
    EXPECT_EQ(img.ThumbnailJpegImage(), nullptr);
}

// FocalLength 58/10 mm on a 640 x 480 picture at 2000 pixels per centimetre: a 3.2 x 2.4 mm
// sensor, 4.0 mm across, factor 10.8166538275.
struct FocalFile {
    bool withUnit = true;
    uint16_t unit = 3;
    uint16_t resolutionUnit = 0;
    bool withY = true;
    bool with35 = false;
};

// The width is a parameter so that a test can imitate a resized picture: the resolution stays 2000
// while the pixel count shrinks.
std::unique_ptr<TimgData> LoadFocal(const FocalFile& file, bool tiffFile = false,
                                    const TCropFactors* cropFactors = nullptr, uint32_t width = 640) {
    TiffBuilder tiff(false);
    std::vector<Entry> ifd0 = {tiff.Ascii(0x010F, "Camera")};
    if (file.resolutionUnit) ifd0.push_back(tiff.Short(0x0128, {file.resolutionUnit}));
    ifd0.push_back(tiff.Pointer(0x8769, 1));
    std::vector<Entry> exif = {tiff.Rational(0x920A, 58, 10), tiff.Long(0xA002, {width}), tiff.Long(0xA003, {480}),
                               tiff.Rational(0xA20E, 2000, 1)};
    if (file.withY) exif.push_back(tiff.Rational(0xA20F, 2000, 1));
    if (file.withUnit) exif.push_back(tiff.Short(0xA210, {file.unit}));
    if (file.with35) exif.push_back(tiff.Short(0xA405, {38}));
    tiff.AddDirectory(ifd0);
    tiff.AddDirectory(exif);
    auto img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    // Has to be set before the load, which is when the derived entry is stored. It is a plain
    // pointer, so the caller's object must last until then.
    img->CropFactors = cropFactors;
    if (tiffFile)
        img->LoadImageBytes("focal.tif", tiff.Build());
    else
        img->LoadImageBytes("focal.jpg", JpegFile({ExifSegment(tiff.Build())}));
    return img;
}

// 5.8 mm times 10.8167 is 62.737, hence 62.74 mm. A JPEG and a bare TIFF file must give the same
// entry.
TEST(FocalLength35Test, DerivedFromTheFocalPlaneResolution) {
    for (bool tiffFile : {false, true}) {
        const auto img = LoadFocal({}, tiffFile);
        const TImageInfo& info = *img->ExifInfo;
        const TTagEntry derived = TagByName(info, "focallengthin35mmfilm");
        EXPECT_EQ(derived.Tag, 0xA405);
        EXPECT_EQ(derived.Text, "62.74 mm");
        EXPECT_EQ(derived.Label, "Focal Length in 35mm Film (derived)");  // told apart from the file's
        EXPECT_TRUE(IsDerivedFocalLength35(derived));
        // The value exists as text alone: there is no pattern, there are no raw bytes, and the
        // numeric lookup below gives 0.
        EXPECT_EQ(derived.FormatPattern, "");
        EXPECT_EQ(derived.ValueType, kRational);
        EXPECT_EQ(derived.Group, 0u);
        EXPECT_EQ(derived.RawBytes, "");
        EXPECT_EQ(info.NumericValueByName("FocalLengthin35mmFilm"), 0.0);
        EXPECT_EQ(info.Tags.back().Tag, 0xA405);  // added after the walk
    }
}

// The braces hold withUnit, unit, resolutionUnit, withY and with35. A tag stored in the file wins
// over the derivation, so the first row keeps its own 38 mm. Without a Y resolution or a known
// unit nothing is stored.
TEST(FocalLength35Test, CasesWithoutADerivedEntry) {
    struct Case {
        const char* what;
        FocalFile file;
        std::string text;  // of the stored FocalLengthin35mmFilm, empty when none
    };
    const Case cases[] = {
        {"the file carries the tag", {true, 3, 0, true, true}, "38.00 mm"},
        {"only the X resolution", {true, 3, 0, false, false}, ""},
        {"an unknown unit", {true, 1, 0, true, false}, ""},
        {"no unit at all", {false, 0, 0, true, false}, ""},
    };
    for (const Case& c : cases) {
        const auto img = LoadFocal(c.file);
        EXPECT_EQ(img->ExifInfo->ValueByName("FocalLengthin35mmFilm"), c.text) << c.what;
    }
}

TEST(FocalLength35Test, ResolutionUnitStandsInForAMissingFocalPlaneUnit) {
    const auto img = LoadFocal({false, 0, 2, true, false});
    // Inches: 640 * 25.4 / 2000 by 480 * 25.4 / 2000 mm, 10.16 mm across.
    const double expected = 5.8 * 43.26661531 / 10.16;
    char text[32];
    std::snprintf(text, sizeof text, "%5.2f mm", expected);
    EXPECT_EQ(img->ExifInfo->ValueByName("FocalLengthin35mmFilm"), text);
}

// A crop factor for the bodies a test names.
class FakeCropFactors final : public TCropFactors {
public:
    explicit FakeCropFactors(double factor) : factor_(factor) {}
    double CropFactorOf(std::string_view make, std::string_view) const override {
        return make == "Camera" ? factor_ : 0.0;
    }

private:
    double factor_;
};

// A known crop factor needs no pixel counts, so 5.8 mm at factor 1.0 gives 5.80 mm at width 640
// and at width 64 alike. Factor 0 and a null pointer both lead to the focal-plane calculation.
TEST(FocalLength35Test, TheBodysCropFactorComesFirstAndTheFocalPlaneOnlyForTheOriginalWidth) {
    const FakeCropFactors fullFrame(1.0);
    const FakeCropFactors unknown(0.0);
    struct Case {
        const char* what;
        const TCropFactors* factors;
        uint32_t width;
        const char* text;
    };
    const Case cases[] = {
        {"the body's crop factor", &fullFrame, 640, " 5.80 mm"},
        {"even for a resized picture", &fullFrame, 64, " 5.80 mm"},
        {"a body the database does not know", &unknown, 640, "62.74 mm"},
        {"no database", nullptr, 640, "62.74 mm"},
        // A tenth of the width: a sensor of 0.4 mm, which no camera has. The picture was
        // resized, and the resolution counts the pixels of the original.
        {"a resized picture", nullptr, 64, ""},
    };
    for (const Case& c : cases) {
        const auto img = LoadFocal({}, false, c.factors, c.width);
        EXPECT_EQ(img->ExifInfo->ValueByName("FocalLengthin35mmFilm"), c.text) << c.what;
    }
}

// A plane lists focal length, millimetres per resolution unit, X and Y resolution, width and
// height. In the second row the sensor is 3888 * 25.4 / 4438 = 22.25 mm by 14.83 mm, 26.74 mm
// across, so 50 mm becomes about 80.9 mm. A missing value or an implausible sensor gives 0: 3888
// pixels at 10 per inch would be nearly ten metres wide.
TEST(FocalLength35Test, SensorSizesOfNoCameraGiveNoLength) {
    const struct {
        TFocalPlane plane;
        double expected;
    } cases[] = {
        {{5.8, 10.0, 2000, 2000, 640, 480}, 5.8 * 43.26661531 / 4.0},  // a 3.2 x 2.4 mm sensor
        {{50, 25.4, 4438, 4438, 3888, 2592}, 50 * 43.26661531 / std::hypot(3888 * 25.4 / 4438, 2592 * 25.4 / 4438)},
        {{50, 25.4, 4438, 4438, 100, 68}, 0},    // resized to 100 pixels: 0.6 mm across
        {{50, 25.4, 10, 10, 3888, 2592}, 0},     // a sensor of metres
        {{0, 25.4, 4438, 4438, 3888, 2592}, 0},  // no focal length
        {{50, 0, 4438, 4438, 3888, 2592}, 0},    // a unit of no length
        {{50, 25.4, 0, 4438, 3888, 2592}, 0},    // no X resolution
        {{50, 25.4, 4438, 4438, 3888, 0}, 0},    // no height
    };
    for (const auto& c : cases) EXPECT_NEAR(FocalLengthFromFocalPlane(c.plane), c.expected, 0.01) << c.plane.width;
    // The product may differ in its last bits, so the comparison allows for that. A missing factor
    // or focal length must give exactly 0, which means no length.
    EXPECT_DOUBLE_EQ(FocalLengthFromCropFactor(135, 1.62), 218.7);
    EXPECT_EQ(FocalLengthFromCropFactor(135, 0), 0.0);
    EXPECT_EQ(FocalLengthFromCropFactor(0, 1.6), 0.0);
}

}  // namespace
}  // namespace ivel

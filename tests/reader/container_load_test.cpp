// Whole loads of files other than a JPEG or TIFF named as such: the content chooses the reader,
// a container's EXIF goes through the directory walk a JPEG's goes through, and damage inside a
// container is told in the reasons while the rest of the file is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "container_fixtures.h"
#include "fixtures.h"
#include "iso_box_writer.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;

constexpr uint16_t kMake = 0x010F;
constexpr uint16_t kModel = 0x0110;
constexpr uint16_t kExifPointer = 0x8769;
constexpr uint16_t kDateTimeOriginal = 0x9003;
constexpr uint16_t kMakerNote = 0x927C;

struct Loaded {
    bool result = false;
    std::unique_ptr<TimgData> img = std::make_unique<TimgData>(TBuildMode::RenderAndStore);

    std::string Value(const std::string& name) const { return img->ExifInfo ? img->ExifInfo->ValueByName(name) : ""; }
    bool Warned(const std::string& words) const {
        return std::any_of(img->Warnings.begin(), img->Warnings.end(),
                           [&](const std::string& reason) { return reason.find(words) != std::string::npos; });
    }
    std::string AllWarnings() const {
        std::string all;
        for (const std::string& reason : img->Warnings) all += reason + "\n";
        return all;
    }
    // The maker-note entries as the Maker tab lists them.
    std::vector<std::string> MakerLines() const {
        std::vector<std::string> lines;
        if (!img->ExifInfo) return lines;
        for (const TTagEntry& entry : img->ExifInfo->Tags)
            if (entry.Group == 1) lines.push_back(std::string(entry.Label) + " = " + entry.Text);
        return lines;
    }
};

Loaded Load(const std::string& bytes, const std::string& name) {
    Loaded loaded;
    loaded.result = loaded.img->LoadImageBytes(name, bytes);
    return loaded;
}

// IFD0 with Make and an EXIF directory holding DateTimeOriginal.
std::string CameraTiff(const std::string& make, bool bigEndian = false) {
    TiffBuilder tiff(bigEndian);
    tiff.AddDirectory({tiff.Ascii(kMake, make), tiff.Pointer(kExifPointer, 1)});
    tiff.AddDirectory({tiff.Ascii(kDateTimeOriginal, "2024:01:02 03:04:05")});
    return tiff.Build();
}

// The same EXIF in every container: the same entries come out of the walk.
TEST(ContainerLoadTest, EveryContainerHandsItsExifToTheDirectoryWalk) {
    const std::string tiff = CameraTiff("Maker", true);
    HeifSpec heif;
    heif.items = {{1, "hvc1", "", "pixels"}, {2, "Exif", "", ExifItemPayload(tiff)}};
    heif.references = {{"cdsc", 2, {1}}};
    HeifSpec avif = heif;
    avif.majorBrand = "avif";
    struct Case {
        const char* name;
        std::string file;
        TFileKind kind;
    };
    const Case cases[] = {
        {"photo.heic", HeifFile(heif), TFileKind::Heif},
        {"photo.avif", HeifFile(avif), TFileKind::Avif},
        {"photo.png", PngFile({PngChunk("eXIf", tiff)}), TFileKind::Png},
        {"photo.webp", WebPFile({RiffChunk("EXIF", std::string("Exif\0\0", 6) + tiff)}), TFileKind::WebP},
        {"photo.jxl", JxlFile({Box("Exif", Be32(0) + tiff)}), TFileKind::JxlContainer},
        {"photo.dng", tiff, TFileKind::Tiff},
        {"a TIFF named .jpg", tiff, TFileKind::Tiff},
    };
    const Loaded jpeg = Load(JpegFile({ExifSegment(tiff)}), "photo.jpg");
    ASSERT_TRUE(jpeg.result);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.file, c.name);
        EXPECT_TRUE(loaded.result);
        EXPECT_EQ(loaded.img->ErrorText, "<none>");
        EXPECT_EQ(loaded.img->FileKind, c.kind);
        EXPECT_TRUE(loaded.img->HasExifSection());
        EXPECT_TRUE(loaded.img->HasMetadata());
        EXPECT_EQ(loaded.Value("Make"), "Maker");
        EXPECT_EQ(loaded.Value("DateTimeOriginal"), "2024:01:02 03:04:05");
        ASSERT_NE(loaded.img->ExifInfo, nullptr);
        EXPECT_EQ(loaded.img->ExifInfo->TagCount(), jpeg.img->ExifInfo->TagCount());
        EXPECT_TRUE(loaded.img->Warnings.empty()) << loaded.AllWarnings();
    }
}

// The Parts' TIFF reader takes the first directory at offset 8 whatever the header says; a raw
// file's first directory is where its header says.
TEST(ContainerLoadTest, TiffContentIsReadAsTiffOnlyUnderATiffName) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(kMake, "At eight")});
    const int second = tiff.AddDirectory({tiff.Ascii(kMake, "Where the header says")});
    tiff.SetFirstDirectoryField(tiff.DirectoryOffset(second));
    const std::string bytes = tiff.Build();
    std::string orf = bytes;
    orf.replace(0, 4, "IIRO");
    struct Case {
        const char* name;
        std::string file;
        const char* make;
    };
    const Case cases[] = {
        {"a.tif", bytes, "Where the header says"}, {"a.NEF", bytes, "Where the header says"},
        {"a.dng", bytes, "Where the header says"}, {"a.cr2", bytes, "Where the header says"},
        {"a.orf", orf, "Where the header says"},   {"an ORF named .tif", orf, "Where the header says"},
    };
    for (const Case& c : cases) {
        const Loaded loaded = Load(c.file, c.name);
        EXPECT_TRUE(loaded.result) << c.name;
        EXPECT_EQ(loaded.Value("Make"), c.make) << c.name;
    }
}

// A NEF named as one keeps the TIFF reader's results, and its previews are found all the same.
TEST(ContainerLoadTest, ATiffNamedAsOneHasItsPreviewsFound) {
    const std::string preview = PreviewJpeg(16, 8);
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(kMake, "NIKON CORPORATION")});
    const int blob = tiff.AddBlob(preview);
    const int ifd1 = tiff.AddDirectory(
        {tiff.PointerToBlob(0x0201, blob), tiff.Long(0x0202, {static_cast<uint32_t>(preview.size())})});
    tiff.SetNextDirectory(0, ifd1);
    const std::string bytes = tiff.Build();
    const Loaded loaded = Load(bytes, "raw.nef");
    EXPECT_TRUE(loaded.result);
    EXPECT_TRUE(loaded.img->ExifInfo->IsTiffFile);
    EXPECT_FALSE(loaded.img->HasThumbnailData());  // the TIFF reader records no thumbnail link
    ASSERT_EQ(loaded.img->EmbeddedPictures.size(), 1U);
    const TEmbeddedPicture& picture = loaded.img->EmbeddedPictures[0];
    EXPECT_EQ(picture.Use, TEmbeddedPicture::TUse::Thumbnail);
    EXPECT_EQ(bytes.substr(picture.Offset, picture.Length), preview);
}

TEST(ContainerLoadTest, FilesWithoutMetadataAreNotExifFiles) {
    const std::string tiff = CameraTiff("Maker");
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"no EXIF, no XMP.png", PngFile({})},
        {"a BMP.bmp", "BM" + std::string(60, '\0')},
        {"a JPEG XL codestream.jxl", std::string("\xFF\x0A", 2) + tiff},
        {"text named.heic", "just some words"},
        {"empty.webp", ""},
        // Unknown content under a JPEG name gets the section scan, which finds no JPEG.
        {"unknown.jpg", "not a picture"},
    };
    for (const Case& c : cases) {
        const Loaded loaded = Load(c.file, c.name);
        EXPECT_FALSE(loaded.result) << c.name;
        EXPECT_EQ(loaded.img->ErrorText, "Not an EXIF file") << c.name;
        EXPECT_FALSE(loaded.img->HasMetadata()) << c.name;
    }
}

// XMP alone is metadata the file yields: the load succeeds, while HasMetadata (a JPEG's EXIF,
// comment or IPTC section) stays false and the EXIF lists stay empty.
TEST(ContainerLoadTest, AContainerWithOnlyXmpIsReadWithoutAnExifSection) {
    const std::string xmp =
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Rating='5'/></rdf:RDF></x:xmpmeta>";
    const Loaded loaded = Load(PngFile({PngInternationalText("XML:com.adobe.xmp", xmp, false)}), "only-xmp.png");
    EXPECT_TRUE(loaded.result);
    EXPECT_EQ(loaded.img->ErrorText, "<none>");
    EXPECT_FALSE(loaded.img->HasMetadata());
    EXPECT_FALSE(loaded.img->HasExifSection());
    ASSERT_EQ(loaded.img->Xmp.Entries.size(), 1U);
    EXPECT_EQ(loaded.img->Xmp.Entries[0].Key, "xmp:Rating");
    EXPECT_EQ(loaded.img->Xmp.Entries[0].Value, "5");
}

// A Canon maker note whose values lie after its directory, at offsets from the TIFF header.
std::vector<Entry> CanonNoteEntries(const EntryMaker& make) {
    std::vector<uint16_t> settings(30, 0);
    settings[1] = 1;  // macro mode: macro
    return {make.Short(0x0001, settings), make.Ascii(0x0006, "Canon EOS R6"),
            make.Ascii(0x0007, "Firmware Version 1.3.1"), make.Long(0x0008, {1234567})};
}

// TIFF data whose EXIF directory holds that note.
std::string TiffWithCanonNote(const NumberWriter& order, const std::vector<Entry>& canon) {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(kMake, "Canon"), tiff.Pointer(kExifPointer, 1)});
    tiff.AddDirectory({tiff.Undefined(kMakerNote, std::string(DirectorySize(canon), '\0'))});
    const uint32_t noteOffset = tiff.ValueOffset(1, 0);
    tiff.SetEntries(1, {tiff.Undefined(kMakerNote, DirectoryBytes(order, canon, noteOffset))});
    return tiff.Build();
}

// The note's values are found by its offset from the TIFF header, wherever the file's block
// shows that header: a TIFF file reads the note a JPEG's EXIF segment holds the same way.
TEST(ContainerLoadTest, AMakerNoteReadsTheSameInATiffFileAndInAJpeg) {
    const NumberWriter order{false};
    const std::string tiff = TiffWithCanonNote(order, CanonNoteEntries(EntryMaker{order}));
    const Loaded jpeg = Load(JpegFile({ExifSegment(tiff)}), "canon.jpg");
    const Loaded tiffFile = Load(tiff, "canon.tif");
    ASSERT_TRUE(tiffFile.result);
    EXPECT_EQ(tiffFile.img->ExifInfo->MakerNoteDecoded, 1);
    const std::vector<std::string> lines = tiffFile.MakerLines();
    EXPECT_EQ(lines, jpeg.MakerLines());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FirmwareVersion = \"Firmware Version 1.3.1\""), lines.end());
}

// A CR3 keeps its Canon maker note in a stream of its own; it is decoded with the Canon table
// exactly as the same directory inside a JPEG's EXIF.
TEST(ContainerLoadTest, ACr3sCanonMakerNoteIsDecodedAsInAJpeg) {
    const NumberWriter order{false};
    const std::vector<Entry> canon = CanonNoteEntries(EntryMaker{order});
    const Loaded jpeg = Load(JpegFile({ExifSegment(TiffWithCanonNote(order, canon))}), "canon.jpg");

    Cr3Parts parts;
    parts.makerNote = std::string("II*\0\x08\0\0\0", 8) + DirectoryBytes(order, canon, 8);
    const Loaded cr3 = Load(Cr3File(parts, ""), "canon.cr3");

    ASSERT_TRUE(cr3.result);
    EXPECT_EQ(cr3.img->FileKind, TFileKind::Cr3);
    EXPECT_EQ(cr3.img->ExifInfo->MakerNoteDecoded, 1);
    EXPECT_EQ(cr3.Value("Model"), "Canon EOS R6");
    const std::vector<std::string> lines = cr3.MakerLines();
    EXPECT_EQ(lines, jpeg.MakerLines());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Macro mode = Macro"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FirmwareVersion = \"Firmware Version 1.3.1\""), lines.end());
    // Its other streams were walked as the EXIF and GPS directories, its preview kept.
    EXPECT_EQ(cr3.Value("Make"), "Canon");
    EXPECT_EQ(cr3.img->EmbeddedPictures.size(), 1U);
}

// A CR3's EXIF directory stream links to a directory after it within its own stream: that link
// is no thumbnail of the file's EXIF block, which has none.
TEST(ContainerLoadTest, AStreamApartFromTheExifBlockGivesNoThumbnailLink) {
    TiffBuilder exif(false);
    exif.AddDirectory({exif.Ascii(kDateTimeOriginal, "2021:01:02 03:04:05")});
    exif.AddDirectory({exif.Ascii(kModel, "after the link")});
    exif.SetNextDirectory(0, 1);
    Cr3Parts parts;
    parts.exif = exif.Build();
    const Loaded cr3 = Load(Cr3File(parts, ""), "canon.cr3");
    ASSERT_TRUE(cr3.result);
    EXPECT_EQ(cr3.Value("DateTimeOriginal"), "2021:01:02 03:04:05");
    EXPECT_EQ(cr3.img->ExifInfo->ThumbnailStart, 0);
    EXPECT_FALSE(cr3.img->HasThumbnailData());
}

// Damage inside a container costs the part it is in: the reason is kept and the rest is read.
TEST(ContainerLoadTest, DamageInsideAContainerKeepsItsReason) {
    struct Case {
        const char* name;
        std::string file;
        bool result;
        const char* make;  // what is read all the same
        const char* reason;
    };

    TiffBuilder outside(false);
    outside.AddDirectory({outside.Ascii(kMake, "Maker"), outside.AtOffset(kExifPointer, kLong, 1, 0x00FFFFF0)});
    TiffBuilder firstDirectoryOutside(false);
    firstDirectoryOutside.AddDirectory({firstDirectoryOutside.Ascii(kMake, "Maker")});
    firstDirectoryOutside.SetFirstDirectoryField(0x7FFFFFF0);
    HeifSpec damagedHeif;
    damagedHeif.items = {{1, "hvc1", "", "pixels"}, {2, "Exif", "", ExifItemPayload(firstDirectoryOutside.Build())}};

    Cr3Parts shortNote;
    shortNote.makerNote = std::string("II*\0\x08\0\0\0\x05", 9);

    TiffBuilder loop(false);
    loop.AddDirectory({loop.Ascii(kMake, "Maker"), loop.Pointer(kExifPointer, 1)});
    loop.AddDirectory({loop.Ascii(kDateTimeOriginal, "2024:01:02 03:04:05"), loop.Pointer(kExifPointer, 2)});
    loop.AddDirectory({loop.Pointer(kExifPointer, 0)});

    const Case cases[] = {
        {"a HEIF whose EXIF has its first directory outside", HeifFile(damagedHeif), false, "",
         "image directory at position"},
        {"a CR3 whose maker-note stream is too short", Cr3File(shortNote, ""), true, "Canon",
         "maker-note directory at position 1"},
        {"a PNG whose eXIf points outside", PngFile({PngChunk("eXIf", outside.Build())}), true, "Maker",
         "EXIF directory at position"},
        {"a raw TIFF whose directories loop.dng", loop.Build(), true, "Maker", "already read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.file, c.name);
        EXPECT_EQ(loaded.result, c.result);
        EXPECT_EQ(loaded.img->ErrorText, c.result ? "<none>" : "Not an EXIF file");
        EXPECT_EQ(loaded.Value("Make"), c.make);
        EXPECT_TRUE(loaded.Warned(c.reason)) << loaded.AllWarnings();
    }
}

// Only the first EXIF of a file is read (the primary item's in a HEIF), as a JPEG reads its
// first EXIF segment; the others are named in the reasons.
TEST(ContainerLoadTest, OnlyTheFirstExifIsRead) {
    HeifSpec spec;
    spec.items = {
        {1, "hvc1", "", "primary"},
        {2, "hvc1", "", "thumbnail"},
        {5, "Exif", "", ExifItemPayload(CameraTiff("of the thumbnail"))},
        {6, "Exif", "", ExifItemPayload(CameraTiff("of the primary"))},
    };
    spec.references = {{"thmb", 2, {1}}, {"cdsc", 5, {2}}, {"cdsc", 6, {1}}};
    const Loaded loaded = Load(HeifFile(spec), "two.heic");
    EXPECT_EQ(loaded.Value("Make"), "of the primary");
    EXPECT_TRUE(loaded.Warned("the file's first EXIF data is the one read")) << loaded.AllWarnings();
}

// A container's EXIF thumbnail is found as a JPEG's is: the link after IFD0, base 9.
TEST(ContainerLoadTest, AContainersExifThumbnailIsCutOutAsAJpegs) {
    const std::string preview = PreviewJpeg(16, 8);
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(kMake, "Maker")});
    const int blob = tiff.AddBlob(preview);
    const int ifd1 = tiff.AddDirectory({tiff.Short(0x0103, {6}), tiff.PointerToBlob(0x0201, blob),
                                        tiff.Long(0x0202, {static_cast<uint32_t>(preview.size())})});
    tiff.SetNextDirectory(0, ifd1);
    const Loaded loaded = Load(WebPFile({RiffChunk("EXIF", tiff.Build())}), "thumbnail.webp");
    ASSERT_TRUE(loaded.img->HasThumbnailData());
    EXPECT_EQ(loaded.img->ThumbnailJpegBytes(), preview);
    loaded.img->ExifInfo->ReadThumbnailDirectory();
    EXPECT_EQ(loaded.img->ExifInfo->ThumbnailCompression, 6);
}

// Every regular file is opened and its content looked at, whatever its name; a missing file
// still yields nothing and no status.
TEST(ContainerLoadTest, LoadImageFileLooksAtEveryRegularFile) {
    const std::string path = testing::TempDir() + "ivel-container-load.data";
    {
        std::ofstream out(path, std::ios::binary);
        out << PngFile({PngChunk("eXIf", CameraTiff("From a file"))});
    }
    TimgData img(TBuildMode::RenderAndStore);
    EXPECT_TRUE(img.LoadImageFile(path));
    EXPECT_EQ(img.FileKind, TFileKind::Png);
    EXPECT_EQ(img.ExifInfo->ValueByName("Make"), "From a file");
    std::remove(path.c_str());
    EXPECT_FALSE(img.LoadImageFile(path));
    EXPECT_EQ(img.ErrorText, "");
}

// The camera facts other readers show for each real file.
TEST(ContainerLoadTest, RealFilesShowWhatOtherReadersShow) {
    SKIP_WITHOUT_SAMPLES();
    struct Case {
        const char* file;
        TFileKind kind;
        const char* status;
        const char* make;
        const char* model;
        const char* taken;
        bool makerNote;
        bool xmp;
    };
    const Case cases[] = {
        {"32Bit-72dpi-sRGB-800x600.avif", TFileKind::Avif, "<none>", "", "", "", false, false},
        {"Canon_R6_pruned.cr3", TFileKind::Cr3, "<none>", "Canon", "Canon EOS R6", "2021:05:12 12:21:21 +02:00", true,
         true},
        {"HTC_Desire.webp", TFileKind::WebP, "<none>", "HTC", "HTC Desire", "2011:05:06 09:59:48", false, false},
        {"IMG_1361.dng", TFileKind::Tiff, "<none>", "Apple", "iPhone 12 Pro", "2020:12:29 14:24:45 -05:00", true, true},
        {"Nikon_247-1.nef", TFileKind::Jpeg, "<none>", "NIKON CORPORATION", "NIKON D70s", "2010:03:01 21:50:21", true,
         false},
        {"Nikon_D1X.webp", TFileKind::WebP, "<none>", "NIKON CORPORATION", "NIKON D1X", "2003:08:06 18:04:34", true,
         false},
        {"Reagan.jxl", TFileKind::JxlContainer, "<none>", "NIKON CORPORATION", "NIKON D1X", "2004:06:21 23:37:53",
         false, true},
        {"cheers_1440x960.heic", TFileKind::Heif, "Not an EXIF file", "", "", "", false, false},
        {"phone-IMG_2927.heic", TFileKind::Heif, "<none>", "Apple", "iPhone 11 Pro", "2020:05:04 18:39:11 -04:00", true,
         true},
        {"photoshop-8x12-rgb24-all-metadata.png", TFileKind::Png, "<none>", "", "", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Loaded loaded;
        loaded.result = loaded.img->LoadImageFile(SampleDir() + "/formats/" + c.file);
        EXPECT_EQ(loaded.img->FileKind, c.kind);
        EXPECT_EQ(loaded.img->ErrorText, c.status);
        EXPECT_EQ(loaded.Value("Make"), c.make);
        EXPECT_EQ(loaded.Value("Model"), c.model);
        EXPECT_EQ(loaded.Value("DateTimeOriginal"), c.taken);
        EXPECT_EQ(loaded.img->ExifInfo && loaded.img->ExifInfo->MakerNoteDecoded != 0, c.makerNote);
        EXPECT_EQ(!loaded.img->Xmp.Entries.empty(), c.xmp);
    }
}

}  // namespace
}  // namespace ivel

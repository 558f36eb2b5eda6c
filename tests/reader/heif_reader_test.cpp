// HEIF and AVIF files: the items the reader hands on, however the file lays them out, and the
// ways real files get their boxes wrong.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixtures.h"
#include "iso_box_writer.h"
#include "reader/containers/iso/heif_reader.h"
#include "samples.h"

namespace ivel {
namespace {

using namespace fixtures;

// ReadHeif run over bytes held in memory. The test with the huge 'mdat' calls ReadHeif itself, as
// its six gigabytes would be too much for a string.
TContainerMetadata Read(const std::string& bytes) { return ReadContainer(ReadHeif, bytes); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kTiff = SmallTiff("Maker", "Camera");
const std::string kXmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
const std::string kThumbnailData = "thumbnail pixels";

// A phone's photo in small: primary 1 with a thumbnail 2, an Exif item and an XMP item that
// describe the primary, the primary turned a quarter and mirrored.
HeifSpec PhotoSpec() {
    HeifSpec spec;
    // Tests reach into this list by position, not by id: items[1] is the thumbnail with id 2,
    // items[2] the Exif item with id 3, items[3] the XMP item. Reordering the entries would make
    // the layout changes hit other items.
    spec.items = {
        {1, "hvc1", "", "primary pixels"},
        {2, "hvc1", "", kThumbnailData},
        {3, "Exif", "", ExifItemPayload(kTiff)},
        {4, "mime", "application/rdf+xml", kXmp},
    };
    // Each reference runs from the item that serves to the one it serves: {"thmb", 2, {1}} makes
    // item 2 a thumbnail of item 1.
    spec.references = {{"thmb", 2, {1}}, {"cdsc", 3, {1}}, {"cdsc", 4, {1}}};
    spec.properties = {Ispe(4032, 3024), Irot(1), Imir(1), Ispe(320, 240)};
    // Property indices count from 1 in the order of spec.properties. Item 1 gets 1, 2 and 3: its
    // size, rotation and mirroring; item 2 gets 4, its size of 320 by 240. A property inserted in
    // front would shift these numbers.
    spec.associations = {{1, {1, 2, 3}}, {2, {4}}};
    return spec;
}

// Checks a read of PhotoSpec in whatever layout; `file` serves to look up the reported offset. The
// ASSERT lines leave only this function, so the caller goes on after a failure and must not count
// on a picture being there.
void ExpectPhoto(const std::string& file, const TContainerMetadata& result) {
    EXPECT_EQ(result.Kind, TFileKind::Heif);
    ASSERT_EQ(result.TiffStreams.size(), 1U);
    const TTiffStream& stream = result.TiffStreams[0];
    EXPECT_EQ(stream.Bytes, kTiff);
    EXPECT_EQ(stream.Role, TTiffStream::TRole::Whole);
    // FileOffset counts from the start of the file and lands on the TIFF header, not on the start
    // of the Exif item. Only four bytes are compared, since an item of several extents need not
    // lie in one piece.
    EXPECT_EQ(file.substr(stream.FileOffset, 4), kTiff.substr(0, 4));
    EXPECT_EQ(result.XmpPackets, std::vector<std::string>{kXmp});
    ASSERT_EQ(result.Pictures.size(), 1U);
    const TEmbeddedPicture& thumbnail = result.Pictures[0];
    EXPECT_EQ(thumbnail.Use, TEmbeddedPicture::TUse::Thumbnail);
    EXPECT_EQ(thumbnail.Coding, TEmbeddedPicture::TCoding::HeifItem);
    EXPECT_EQ(thumbnail.ItemId, 2U);
    EXPECT_EQ(thumbnail.Length, kThumbnailData.size());
    EXPECT_EQ(thumbnail.Width, 320);
    EXPECT_EQ(thumbnail.Height, 240);
    // The primary's own size, not the thumbnail's, and not swapped for the quarter turn: 4032 by
    // 3024 comes together with a Rotation of 90.
    EXPECT_EQ(result.Width, 4032);
    EXPECT_EQ(result.Height, 3024);
    EXPECT_EQ(result.Rotation, 90);
    // The stored value 1 comes out as 2, which leaves 0 free to mean no mirroring.
    EXPECT_EQ(result.Mirror, 2);
}

TEST(HeifReaderTest, ItemsAreFoundHoweverTheFileLaysThemOut) {
    struct Layout {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one alters
        // a fresh PhotoSpec.
        void (*change)(HeifSpec&);
    };
    const Layout layouts[] = {
        {"iloc version 1, 4-byte fields", [](HeifSpec&) {}},
        {"iloc version 0", [](HeifSpec& s) { s.ilocVersion = 0; }},
        {"8-byte offsets and lengths, base offsets, extent indices",
         [](HeifSpec& s) {
             s.offsetSize = 8;
             s.lengthSize = 8;
             s.baseOffsetSize = 8;
             s.indexSize = 4;
         }},
        {"32-bit ids everywhere, 15-bit property indices",
         [](HeifSpec& s) {
             s.ilocVersion = 2;
             s.infeVersion = 3;
             s.wideIds = true;
             s.wideIndices = true;
             s.baseOffsetSize = 4;
             s.indexSize = 8;
         }},
        {"no offset fields: base offsets place every item",
         [](HeifSpec& s) {
             // Without an offset field in the extents, the base offset has to carry an item's
             // whole position, so it needs a size above 0 here.
             s.offsetSize = 0;
             s.baseOffsetSize = 4;
         }},
        {"metadata in idat",
         [](HeifSpec& s) {
             // The Exif and XMP data move into 'idat' while the pictures stay in 'mdat'. Offsets
             // then count from the start of the 'idat' data, yet the reported FileOffset must
             // still be a position in the file.
             s.items[2].construction = 1;
             s.items[3].construction = 1;
         }},
        {"several extents, joined in order",
         [](HeifSpec& s) {
             // Thumbnail, Exif and XMP are all split. The thumbnail's Length must still be the sum
             // of its pieces, 16 bytes.
             s.items[1].extents = 2;
             s.items[2].extents = 3;
             s.items[3].extents = 2;
         }},
        {"several extents in idat",
         [](HeifSpec& s) {
             s.items[2].construction = 1;
             s.items[2].extents = 4;
         }},
        {"meta after mdat", [](HeifSpec& s) { s.metaAfterMdat = true; }},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        HeifSpec spec = PhotoSpec();
        layout.change(spec);
        const std::string file = HeifFile(spec);
        const TContainerMetadata result = Read(file);
        ExpectPhoto(file, result);
        // front() is evaluated only when the check fails, and so only when there is a warning to
        // show.
        EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
        // One offset and one length can give the thumbnail's bytes only if they lie in one run, so
        // the layout that splits it is left out. The empty check covers an ExpectPhoto that gave
        // up early.
        if (spec.items[1].extents == 1 && !result.Pictures.empty()) {
            EXPECT_EQ(file.substr(result.Pictures[0].Offset, result.Pictures[0].Length), kThumbnailData);
        }
    }
}

TEST(HeifReaderTest, LengthsOfZeroRunToTheEndOfTheFile) {
    HeifSpec spec;
    spec.items = {{1, "hvc1", "", "pixels"}, {2, "Exif", "", ExifItemPayload(kTiff)}};
    // With neither offsets nor lengths in the extents, the 8-byte base offset alone places each
    // item, and nothing but the end of the file ends it. Another item after the Exif item would
    // therefore show up as extra bytes in the stream.
    spec.offsetSize = 0;
    spec.lengthSize = 0;
    spec.baseOffsetSize = 8;
    const TContainerMetadata result = Read(HeifFile(spec));
    ASSERT_EQ(result.TiffStreams.size(), 1U);
    EXPECT_EQ(result.TiffStreams[0].Bytes, kTiff);  // the Exif item is the last in the file
}

TEST(HeifReaderTest, ExifPayloadsAreReadInEveryFormWritersUse) {
    // The big-endian counterpart of kTiff, so that a bare TIFF header is tried in both byte
    // orders.
    const std::string tiffMm = [] {
        TiffBuilder tiff(/*bigEndian=*/true);
        tiff.AddDirectory({tiff.Ascii(0x010F, "Maker")});
        return tiff.Build();
    }();
    struct Case {
        const char* name;
        std::string payload;
        std::string tiff;  // empty: none found
        // Null means the payload is well formed and must give no warning; otherwise the single
        // warning has to contain this text.
        const char* reason;
    };
    // The length is passed because a plain literal would end at its first zero byte and lose both
    // of them.
    const std::string exifPrefix("Exif\0\0", 6);
    // An Exif item opens with a 4-byte offset counted from the byte after it: Be32(6) skips the
    // six bytes of the Exif prefix, Be32(0) skips none. Later rows leave the offset out or
    // misstate it; where there is a TIFF header it must still be found, with a warning. Taken for
    // an offset, the letters "Exif" would be 0x45786966, far past the end.
    const Case cases[] = {
        {"offset to the TIFF header after Exif\\0\\0", Be32(6) + exifPrefix + kTiff, kTiff, nullptr},
        {"offset 0, the TIFF header right after it", Be32(0) + tiffMm, tiffMm, nullptr},
        {"offset 0, then an APP1 header", Be32(0) + exifPrefix + kTiff, kTiff, nullptr},
        {"no offset, Exif\\0\\0 first", exifPrefix + kTiff, kTiff, "no offset before its EXIF data"},
        {"no offset, big-endian TIFF first", tiffMm, tiffMm, "no offset before its EXIF data"},
        {"no offset, little-endian TIFF first", kTiff, kTiff, "no offset before its EXIF data"},
        {"an offset past the end", Be32(5000) + kTiff, kTiff, "its offset 5000 misses the TIFF header"},
        {"an offset to the middle", Be32(2) + exifPrefix + kTiff, kTiff, "its offset 2 misses the TIFF header"},
        {"no TIFF header at all", Be32(0) + "not a TIFF structure", "", "no TIFF header where its offset points"},
        {"empty", "", "", "no TIFF header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeifSpec spec;
        spec.items = {{1, "hvc1", "", "pixels"}, {2, "Exif", "", c.payload}};
        const TContainerMetadata result = Read(HeifFile(spec));
        if (c.tiff.empty()) {
            EXPECT_TRUE(result.TiffStreams.empty());
        } else {
            ASSERT_EQ(result.TiffStreams.size(), 1U);
            EXPECT_EQ(result.TiffStreams[0].Bytes, c.tiff);
        }
        if (c.reason == nullptr) {
            EXPECT_TRUE(result.Warnings.empty());
        } else {
            ASSERT_EQ(result.Warnings.size(), 1U);
            EXPECT_TRUE(Contains(result.Warnings[0], "Exif item 2: ")) << result.Warnings[0];
            EXPECT_TRUE(Contains(result.Warnings[0], c.reason)) << result.Warnings[0];
        }
    }
}

TEST(HeifReaderTest, TheExifItemDescribingThePrimaryComesFirst) {
    HeifSpec spec;
    spec.items = {
        {1, "hvc1", "", "primary"},
        {2, "hvc1", "", "thumbnail"},
        {5, "Exif", "", ExifItemPayload(SmallTiff("Maker", "of the thumbnail"))},
        {6, "Exif", "", ExifItemPayload(SmallTiff("Maker", "of the primary"))},
        {7, "Exif", "", ExifItemPayload(SmallTiff("Maker", "of nothing"))},
    };
    // Item 5 describes the thumbnail, item 6 the primary, and item 7 has no reference. The file's
    // order 5, 6, 7 must come out as 6, 5, 7: the primary's item moves to the front, the others
    // keep their order and none is dropped.
    spec.references = {{"thmb", 2, {1}}, {"cdsc", 5, {2}}, {"cdsc", 6, {1}}};
    const TContainerMetadata result = Read(HeifFile(spec));
    ASSERT_EQ(result.TiffStreams.size(), 3U);
    EXPECT_TRUE(Contains(result.TiffStreams[0].Bytes, "of the primary"));
    EXPECT_TRUE(Contains(result.TiffStreams[1].Bytes, "of the thumbnail"));
    EXPECT_TRUE(Contains(result.TiffStreams[2].Bytes, "of nothing"));
}

TEST(HeifReaderTest, ReferenceLoopsSelfReferencesAndShortListsAreHarmless) {
    HeifSpec spec;
    spec.items = {{1, "hvc1", "", "primary"}, {2, "hvc1", "", "thumbnail"}, {3, "hvc1", "", "other"}};
    // Only item 2 is another item's thumbnail reference to primary 1. Two references say so, yet
    // it must come out once. Item 1 must not become its own thumbnail, and item 3, which points at
    // 2, must not get in by way of the loop.
    spec.references = {
        {"thmb", 1, {1}},        // the primary its own thumbnail
        {"thmb", 2, {3, 1, 2}},  // the thumbnail also of another item and of itself
        {"thmb", 3, {2}},        // a loop between 2 and 3
        {"thmb", 2, {1}},        // named twice
        {"dimg", 1, {1}},
    };
    std::string file = HeifFile(spec);
    TContainerMetadata result = Read(file);
    ASSERT_EQ(result.Pictures.size(), 1U);
    EXPECT_EQ(result.Pictures[0].ItemId, 2U);
    EXPECT_TRUE(result.Warnings.empty());

    // A reference box that claims 65535 targets and holds one.
    spec.references = {{"thmb", 2, {1}}};
    file = HeifFile(spec);
    // The reference as it lies in the file: four bytes of type, two of the item's id, two of the
    // target count. The search relies on 16-bit ids.
    const std::string claim = std::string("thmb") + Be16(2) + Be16(1);
    const size_t at = file.find(claim);
    // Needed before the patch: npos + 6 wraps around to 5, so the replacement would land near the
    // start of the file.
    ASSERT_NE(at, std::string::npos);
    // Offset 6 is past the type and the id, on the count. Two bytes replace two, so box sizes and
    // item offsets still hold, and the one target present must still be used.
    file.replace(at + 6, 2, Be16(65535));
    result = Read(file);
    ASSERT_EQ(result.Pictures.size(), 1U);
    EXPECT_TRUE(AnyWarningHas(result, "cut short")) << result.Warnings.size();
}

TEST(HeifReaderTest, DataPastTheEndOfTheFileIsCutOrRefused) {
    // The last item in 'mdat' loses its last 10 bytes: metadata keeps what is there, a
    // thumbnail that cannot be whole is refused.
    const std::string exif = ExifItemPayload(kTiff);
    HeifSpec spec;
    spec.items = {{1, "hvc1", "", "primary"}, {2, "hvc1", "", kThumbnailData}, {3, "Exif", "", exif}};
    spec.references = {{"thmb", 2, {1}}};
    std::string file = HeifFile(spec);
    TContainerMetadata result = Read(file.substr(0, file.size() - 10));
    ASSERT_EQ(result.TiffStreams.size(), 1U);
    EXPECT_EQ(result.TiffStreams[0].Bytes, kTiff.substr(0, kTiff.size() - 10));
    EXPECT_TRUE(AnyWarningHas(result, "Exif item 3 runs past the end of the file"));
    EXPECT_EQ(result.Pictures.size(), 1U);

    // Swapping changes the order of the data but not the ids, so the reference still fits and
    // thumbnail 2 is now last. Only 6 of its 16 bytes remain after the cut.
    std::swap(spec.items[1], spec.items[2]);
    file = HeifFile(spec);
    result = Read(file.substr(0, file.size() - 10));
    EXPECT_EQ(result.TiffStreams.size(), 1U);
    EXPECT_TRUE(result.Pictures.empty());
    EXPECT_TRUE(AnyWarningHas(result, "thumbnail item 2 not read: its data runs past the end of the file"));
}

TEST(HeifReaderTest, EveryCutOfAFileReadsWithoutHarm) {
    HeifSpec spec = PhotoSpec();
    // With the Exif data in 'idat', some cuts fall inside metadata stored in 'meta' and others
    // inside 'mdat'.
    spec.items[2].construction = 1;
    const std::string file = HeifFile(spec);
    // The loop stops one byte short of the full file, because each cut, the empty file included,
    // must leave a warning.
    for (size_t size = 0; size < file.size(); ++size) {
        const TContainerMetadata result = Read(file.substr(0, size));
        // A shortened stream may end early but must not hold foreign bytes, so it has to be a
        // prefix of kTiff. Pictures must lie wholly within the cut.
        for (const TTiffStream& stream : result.TiffStreams)
            EXPECT_EQ(stream.Bytes, kTiff.substr(0, stream.Bytes.size()));
        for (const TEmbeddedPicture& picture : result.Pictures) EXPECT_LE(picture.Offset + picture.Length, size);
        EXPECT_FALSE(result.Warnings.empty()) << size;
    }
}

TEST(HeifReaderTest, MetaAfterAHugeMdatIsFoundWithoutReadingIt) {
    // Six gigabytes of picture data (a 64-bit size) before 'meta', the Exif item at 5 GB.
    const uint64_t exifAt = 5ULL << 30;
    const uint64_t metaAt = 6ULL << 30;
    HeifSpec spec;
    spec.items = {{1, "Exif", "", ExifItemPayload(kTiff)}};
    // The Exif item's position, 5,368,709,120, is more than a 4-byte offset can hold.
    spec.offsetSize = 8;
    const HeifParts parts = HeifFileParts(spec, exifAt);
    // A 32-bit size of 1 says that a 64-bit size follows the type. That size counts the header
    // too; taking the size of 'ftyp' off metaAt makes 'mdat' end exactly where 'meta' begins.
    const std::string mdatHeader = Be32(1) + "mdat" + Be64(metaAt - parts.ftyp.size());
    SparseStreamBuf buffer(metaAt + parts.meta.size(),
                           {{0, parts.ftyp + mdatHeader}, {exifAt, parts.mdatPayload}, {metaAt, parts.meta}});
    std::istream in(&buffer);
    TByteSource file(in);
    const TContainerMetadata result = ReadHeif(file);
    ASSERT_EQ(result.TiffStreams.size(), 1U);
    EXPECT_EQ(result.TiffStreams[0].Bytes, kTiff);
    // A 4-byte offset and the six bytes of the Exif prefix come before the TIFF header, hence 10.
    EXPECT_EQ(result.TiffStreams[0].FileOffset, exifAt + 10);
    // A bound far below the size of 'mdat' shows that the reader seeks past the picture data.
    EXPECT_LT(buffer.BytesRead(), 64U * 1024);
}

TEST(HeifReaderTest, FilesThatAreNotPictureCollectionsSayWhy) {
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    // This file and the next are PhotoSpec with one change each, so a missing size or thumbnail
    // comes from that change.
    HeifSpec video = PhotoSpec();
    video.handler = "vide";
    HeifSpec noPrimary = PhotoSpec();
    noPrimary.primary.reset();
    const Case cases[] = {
        {"no meta box", Box("ftyp", "heic") + Box("mdat", "pixels"), "no 'meta' box"},
        {"another handler", HeifFile(video), "the handler is 'vide', not 'pict'"},
        {"no primary item", HeifFile(noPrimary), "names no primary item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TContainerMetadata result = Read(c.file);
        EXPECT_TRUE(result.Pictures.empty());
        EXPECT_EQ(result.Width, 0);
        EXPECT_TRUE(AnyWarningHas(result, c.reason));
    }
    // Without a primary item, the Exif and XMP items are still read.
    const TContainerMetadata result = Read(HeifFile(noPrimary));
    EXPECT_EQ(result.TiffStreams.size(), 1U);
    EXPECT_EQ(result.XmpPackets.size(), 1U);
}

// The reader's kind is the one the file's first bytes give: a generic major brand with an AVIF
// brand among the compatible ones is AVIF, as it is for the choice of reader.
TEST(HeifReaderTest, AvifIsToldByItsBrandsAsTheFileKindTellsIt) {
    struct Case {
        const char* major;
        const char* compatible;
        TFileKind kind;
    };
    // 'mif1' does not name the coding, so the compatible brands decide, and without an AVIF brand
    // the kind is Heif. 'heic' names it already and wins over 'avif' in the compatible list.
    const Case cases[] = {
        {"avif", "", TFileKind::Avif},
        {"mif1", "avif", TFileKind::Avif},
        {"heic", "avif", TFileKind::Heif},
        {"mif1", "", TFileKind::Heif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.major) + "/" + c.compatible);
        HeifSpec spec = PhotoSpec();
        spec.majorBrand = c.major;
        spec.compatibleBrands = c.compatible;
        const std::string file = HeifFile(spec);
        EXPECT_EQ(Read(file).Kind, c.kind);
        EXPECT_EQ(FileKindOf(file), c.kind);
    }
}

TEST(HeifReaderTest, HostileCountsAndSizesAreBounded) {
    HeifSpec spec;
    spec.items.push_back({1, "hvc1", "", "pixels"});
    // Ids 2 to 39 make 38 well-formed Exif items, so only the limit on their number can stop the
    // reader at 16.
    for (uint32_t id = 2; id < 40; ++id) spec.items.push_back({id, "Exif", "", ExifItemPayload(kTiff)});
    TContainerMetadata result = Read(HeifFile(spec));
    EXPECT_EQ(result.TiffStreams.size(), 16U);
    EXPECT_TRUE(AnyWarningHas(result, "more than 16 Exif and XMP items"));

    // Field sizes the format does not know.
    spec = PhotoSpec();
    spec.offsetSize = 2;
    result = Read(HeifFile(spec));
    EXPECT_TRUE(result.TiffStreams.empty());
    EXPECT_TRUE(AnyWarningHas(result, "field sizes other than 0, 4 and 8 bytes"));

    // Property indices past 'ipco'.
    spec = PhotoSpec();
    // PhotoSpec has four properties, so index 9 names none. Index 1 in the same list must still
    // apply, which the width shows.
    spec.associations = {{1, {1, 9}}};
    result = Read(HeifFile(spec));
    EXPECT_EQ(result.Width, 4032);
    EXPECT_TRUE(AnyWarningHas(result, "property 9 of item 1 is not in 'ipco'"));
}

TEST(HeifReaderTest, RealFilesGiveWhatOtherReadersSee) {
    SKIP_WITHOUT_SAMPLES();
    struct Case {
        const char* file;
        TFileKind kind;
        const char* exifHas;  // null: no Exif
        // Where the TIFF header lies, written as the item's start plus what precedes the header:
        // 10 bytes when the Exif prefix follows the 4-byte offset, 4 when the header follows it
        // directly.
        uint64_t exifOffset;
        size_t xmpBytes;  // 0: no XMP
        uint32_t thumbnailId;
        int32_t thumbnailWidth, thumbnailHeight;
        int32_t width, height;
    };
    const Case cases[] = {
        {"phone-IMG_2927.heic", TFileKind::Heif, "iPhone 11 Pro", 0xcf7 + 10, 2618, 0, 0, 0, 3024, 4032},
        {"cheers_1440x960.heic", TFileKind::Heif, nullptr, 0, 0, 1005, 240, 160, 1440, 960},
        {"32Bit-72dpi-sRGB-800x600.avif", TFileKind::Avif, "paint.net", 0x24b + 4, 0, 0, 0, 0, 800, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = ReadFileBytes(SampleDir() + "/formats/" + c.file);
        const TContainerMetadata result = Read(bytes);
        EXPECT_EQ(result.Kind, c.kind);
        EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
        if (c.exifHas == nullptr) {
            EXPECT_TRUE(result.TiffStreams.empty());
        } else {
            ASSERT_EQ(result.TiffStreams.size(), 1U);
            const TTiffStream& stream = result.TiffStreams[0];
            EXPECT_TRUE(Contains(stream.Bytes, c.exifHas));
            EXPECT_EQ(stream.FileOffset, c.exifOffset);
            // The Exif items of these files lie in one run, so the whole stream can be compared,
            // not just four bytes as in ExpectPhoto.
            EXPECT_EQ(bytes.substr(stream.FileOffset, stream.Bytes.size()), stream.Bytes);
        }
        if (c.xmpBytes == 0) {
            EXPECT_TRUE(result.XmpPackets.empty());
        } else {
            ASSERT_EQ(result.XmpPackets.size(), 1U);
            EXPECT_EQ(result.XmpPackets[0].size(), c.xmpBytes);
            EXPECT_TRUE(Contains(result.XmpPackets[0], "<x:xmpmeta"));
        }
        if (c.thumbnailId == 0) {
            EXPECT_TRUE(result.Pictures.empty());
        } else {
            ASSERT_EQ(result.Pictures.size(), 1U);
            EXPECT_EQ(result.Pictures[0].ItemId, c.thumbnailId);
            EXPECT_EQ(result.Pictures[0].Width, c.thumbnailWidth);
            EXPECT_EQ(result.Pictures[0].Height, c.thumbnailHeight);
        }
        EXPECT_EQ(result.Width, c.width);
        EXPECT_EQ(result.Height, c.height);
        EXPECT_EQ(result.Rotation, 0);
        EXPECT_EQ(result.Mirror, 0);
    }
}

}  // namespace
}  // namespace ivel

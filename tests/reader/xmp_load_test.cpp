// XMP found by the file-level reader: in the APP1 segments wherever they stand (changing no
// status), in the IPTC section's Photoshop resource and in a TIFF's tag 700
// wherever its directory and value lie; the packets in a fixed order.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures.h"
#include "reader/img_data.h"
#include "reader/xmp/xmp_jpeg.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

// Builds JPEG and TIFF files in memory, loads them through TimgData::LoadImageBytes and compares
// the XMP pairs, the warnings and the status that come out. The JPEG layouts are rows of a table
// run by one parameterised test, so a new layout needs only a new row. The TIFF tests instead move
// the directory and the value of tag 700 about by padding with zero bytes. The last test leaves
// the loader out and drives TXmpJpegSegments itself, offering the segments first and reading once
// at the end.
std::string XmpSegment(const std::string& content) {
    return Segment(0xE1, std::string(kXmpApp1Signature) + XmpPacket(content));
}

// An EXIF segment whose first directory holds one tag.
std::string SmallExifSegment() {
    TiffBuilder tiff(false);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Canon")});
    return ExifSegment(tiff.Build());
}

std::string Iptc4Xmp1060Segment(const std::string& content) {
    // One IPTC dataset: a five-byte header whose last two bytes give the length 3, then "Sea". The
    // count 8 must be given because the header holds a zero byte, at which a plain C string would
    // end.
    const std::string iptc("\x1C\x02\x05\x00\x03Sea", 8);
    // The 14 bytes are the 13 characters of the name and its closing zero. The IPTC block stands
    // beside the XMP one so that the packet has to be found among other resources.
    return Segment(0xED, std::string("Photoshop 3.0\0", 14) + PhotoshopBlock(0x0404, "", iptc) +
                             PhotoshopBlock(0x0424, "", XmpPacket(content)));
}

std::string ExtendedChunk(const std::string& guid, const std::string& packet) {
    // After the GUID come the full length of the extended packet and this chunk's offset in it.
    // With offset 0 and the whole size, one chunk carries the complete packet.
    return Segment(0xE1, std::string(kExtendedXmpApp1Signature) + guid + BigEndian(uint32_t(packet.size()), 4) +
                             BigEndian(0, 4) + packet);
}

const std::string kRating = "<xmp:Rating>4</xmp:Rating>";

// The bytes up to and with the first occurrence of text.
std::string CutAfter(const std::string& bytes, const std::string& text) {
    // The text must occur in bytes: for a missing one, npos plus the size wraps round to size - 1,
    // and a few leading bytes would come back instead of an error.
    return bytes.substr(0, bytes.find(text) + text.size());
}

struct JpegCase {
    const char* what;
    std::vector<std::string> segments;
    bool endOfImage = true;
    // What the reader says whatever XMP there is: the load's result, status and whether the
    // EXIF section has entries.
    bool result = true;
    std::string status = "<none>";
    bool exifEntries = false;
    XmpPairs xmp = {};
    std::string reason = {};  // the end of a reason in Warnings, when one is expected
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JpegCase. Failures then show the row's description.
void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.what; }

const std::string kGuid = "0123456789ABCDEF0123456789ABCDEF";
const std::string kNamesExtended = kRating + "<xmpNote:HasExtendedXMP>" + kGuid + "</xmpNote:HasExtendedXMP>";

const XmpPairs kRatingLeaf = {{"xmp:Rating", "4"}};

// Rows name only what differs from the defaults in JpegCase, in the order of its fields, as
// designated initialisers require. The row with three packets puts its segments in the reverse of
// the expected order, and its standard packet names the GUID the extended chunk carries. In the
// cut row the file ends inside the second list item, at "qu": the finished item "boats" is kept,
// the partial one gives no pair, and the parser's message becomes the reason.
const JpegCase kJpegCases[] = {
    {.what = "EXIF, then XMP: both are read",
     .segments = {SmallExifSegment(), XmpSegment(kRating)},
     .exifEntries = true,
     .xmp = kRatingLeaf},
    {.what = "XMP alone: no EXIF section, no metadata section, and its packet is read",
     .segments = {XmpSegment(kRating)},
     .result = false,
     .status = "Not an EXIF file",
     .xmp = kRatingLeaf},
    {.what = "XMP before EXIF: both are read",
     .segments = {XmpSegment(kRating), SmallExifSegment()},
     .exifEntries = true,
     .xmp = kRatingLeaf},
    {.what = "XMP as the fifth segment, after four without metadata: the packet is read",
     .segments = {Segment(0xE0, "JFIF"), Segment(0xDB, "q"), Segment(0xDB, "q"), Segment(0xC0, "f"),
                  XmpSegment(kRating)},
     .result = false,
     .status = "Not an EXIF file",
     .xmp = kRatingLeaf},
    {.what = "standard, extended, then the IPTC section's packet, whatever the segments' order",
     .segments = {Iptc4Xmp1060Segment("<xmp:Label>app13</xmp:Label>"), SmallExifSegment(),
                  ExtendedChunk(kGuid, XmpPacket("<xmp:Nickname>extended</xmp:Nickname>")), XmpSegment(kNamesExtended)},
     .exifEntries = true,
     .xmp = {{"xmp:Rating", "4"},
             {"xmpNote:HasExtendedXMP", kGuid},
             {"xmp:Nickname", "extended"},
             {"xmp:Label", "app13"}}},
    {.what = "an XMP segment cut by the end of the file shows what it held",
     .segments = {SmallExifSegment(),
                  CutAfter(XmpSegment(kRating + "<dc:subject><rdf:Bag><rdf:li>boats</rdf:li><rdf:li>quay</rdf:li>"
                                                "</rdf:Bag></dc:subject>"),
                           "<rdf:li>qu")},
     .endOfImage = false,
     .exifEntries = true,
     .xmp = {{"xmp:Rating", "4"}, {"dc:subject[1]", "boats"}},
     .reason = "no element found"},
    {.what = "a second standard packet is left out with a reason",
     .segments = {SmallExifSegment(), XmpSegment(kRating), XmpSegment("<xmp:Label>second</xmp:Label>")},
     .exifEntries = true,
     .xmp = kRatingLeaf,
     .reason = "left out: the first XMP packet of the file is read"},
};

class XmpInJpeg : public testing::TestWithParam<JpegCase> {};

TEST_P(XmpInJpeg, IsReadWithoutChangingWhatTheOtherSegmentsGive) {
    const JpegCase& c = GetParam();
    TimgData img(TBuildMode::RenderAndStore);
    EXPECT_EQ(img.LoadImageBytes("x.jpg", JpegFile(c.segments, c.endOfImage)), c.result);
    EXPECT_EQ(img.ErrorText, c.status);
    EXPECT_EQ(img.HasExifSection(), c.exifEntries);
    // Rows without EXIF may have no ExifInfo at all, so the tag check is made only when there is
    // one.
    if (img.ExifInfo) {
        img.ExifInfo->ResetTagCursor();
        EXPECT_EQ(img.ExifInfo->NextTagOf(0) != nullptr, c.exifEntries);
    }
    EXPECT_EQ(PairsOf(img.Xmp), c.xmp);
    if (c.reason.empty()) {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(img.Warnings.empty()) << img.Warnings.front();
    } else {
        // ASSERT rather than EXPECT, because back() on the next line needs an element.
        ASSERT_FALSE(img.Warnings.empty());
        EXPECT_NE(img.Warnings.back().find(c.reason), std::string::npos) << img.Warnings.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, XmpInJpeg, testing::ValuesIn(kJpegCases));

// A TIFF whose header names a first directory far past the 256,000 bytes the EXIF walk reads
// (as writers that put the directory after the picture data do), with its XMP value beyond it.
std::string TiffWithDistantXmp(const std::string& packet, uint32_t directoryOffset, uint32_t packetOffset) {
    const NumberWriter order{false};
    const EntryMaker maker{order};
    // Magic and offset make up the 8-byte header, so directoryOffset must be at least 8 or the
    // resize below would cut into it.
    std::string tiff = std::string("II*\0", 4) + order.U32(directoryOffset);
    tiff.resize(directoryOffset, '\0');
    tiff += DirectoryBytes(
        order, {maker.Short(0x0100, {16}), maker.AtOffset(0x02BC, kByte, uint32_t(packet.size()), packetOffset)},
        directoryOffset);
    // The max keeps a directory that lies after the packet: with the directory at 300000 and the
    // value at 20000 the file keeps its length, and the packet overwrites zero bytes. With the
    // value at 400000 the file grows to there and replace appends the packet.
    tiff.resize(std::max<size_t>(tiff.size(), packetOffset), '\0');
    tiff.replace(packetOffset, packet.size(), packet);
    return tiff;
}

TEST(XmpInTiff, TheTag700ValueIsReadWhereverItLies) {
    const std::string packet = XmpPacket(kRating);
    struct {
        const char* what;
        uint32_t directory;
        uint32_t value;
    } const cases[] = {
        {"directory and value at the start", 8, 64},
        {"directory at the start, value past the EXIF block", 8, 400000},
        {"directory and value past the EXIF block", 300000, 400000},
        {"value before the directory", 300000, 20000},
    };
    for (const auto& c : cases) {
        TimgData img(TBuildMode::RenderAndStore);
        EXPECT_TRUE(img.LoadImageBytes("x.tif", TiffWithDistantXmp(packet, c.directory, c.value))) << c.what;
        EXPECT_EQ(PairsOf(img.Xmp), (XmpPairs{{"xmp:Rating", "4"}})) << c.what;
        EXPECT_TRUE(img.Warnings.empty()) << c.what << ": " << img.Warnings.front();
    }
}

TEST(XmpInTiff, AValuePastTheEndIsAReasonAndTheRestIsReadAsBefore) {
    // The directory at 8 ends well before the cut, so its tags stay readable. The value starts at
    // 200 and keeps at most 100 bytes, while its entry still states the full length.
    std::string tiff = TiffWithDistantXmp(XmpPacket(kRating), 8, 200);
    tiff.resize(300);  // the packet is cut
    TimgData img(TBuildMode::RenderAndStore);
    EXPECT_TRUE(img.LoadImageBytes("x.tif", tiff));
    EXPECT_EQ(img.ErrorText, "<none>");
    img.ExifInfo->ResetTagCursor();
    EXPECT_NE(img.ExifInfo->NextTagOf(0), nullptr) << "the directory's own tags are listed";
    EXPECT_TRUE(img.Xmp.Entries.empty());
    ASSERT_EQ(img.Warnings.size(), 1U);
    EXPECT_EQ(img.Warnings[0], "XMP packet at offset 200: the packet runs past the end of the file");
}

TEST(XmpInJpegSegments, ManyLeftOutSegmentsKeepAHundredReasonsAndACount) {
    TXmpJpegSegments segments;
    const std::string body = std::string(kXmpApp1Signature) + XmpPacket(kRating);
    for (int i = 0; i < 100000; ++i) segments.Offer(body, i);
    const TXmpList list = segments.Read();
    EXPECT_EQ(PairsOf(list), (XmpPairs{{"xmp:Rating", "4"}}));
    // The first of the 100000 packets is read and 99999 are left out. A hundred of those keep a
    // reason of their own, and one closing line counts the other 99899, so the list stays short
    // however many segments a file has.
    ASSERT_EQ(list.Reasons.size(), TXmpJpegSegments::kMaxReasons + 1);
    EXPECT_EQ(list.Reasons.back(), "99899 more reasons about XMP segments left out");
}

}  // namespace
}  // namespace ivel

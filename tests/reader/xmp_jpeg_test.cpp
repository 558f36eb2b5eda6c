// The XMP of a JPEG file from its APP1 segments: the standard packet, and the extended packet
// joined from the chunks the standard packet names, refusing chunks that do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "reader/xmp/xmp_jpeg.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

// A GUID takes 32 characters in a chunk's header. Both constants have that length, so a mismatch
// comes from their content and not from a shifted header.
const std::string kGuid = "0123456789ABCDEF0123456789ABCDEF";
const std::string kOtherGuid = "FEDCBA9876543210FEDCBA9876543210";

std::string StandardBody(const std::string& guid) {
    // An empty guid drops the whole element, which gives a standard packet that names no extended
    // packet.
    const std::string note = guid.empty() ? "" : "<xmpNote:HasExtendedXMP>" + guid + "</xmpNote:HasExtendedXMP>";
    return std::string(kXmpApp1Signature) + XmpPacket("<xmp:Rating>4</xmp:Rating>" + note);
}

std::string BigEndian32(uint32_t value) {
    // Each cast keeps the low eight bits of the shifted value: 400 becomes the bytes 00 00 01 90.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The extended packet the chunks below cut up: its leaves follow the standard packet's.
const std::string kExtended = XmpPacket("<xmp:Label>" + std::string(300, 'L') + "</xmp:Label>" +
                                        "<dc:subject><rdf:Bag><rdf:li>boats</rdf:li></rdf:Bag></dc:subject>");
// Variables at namespace scope are initialised in the order of their definitions within a file, so
// this must stay below kExtended, and the chunks below must stay after this and kGuid, which they
// copy.
const uint32_t kFull = static_cast<uint32_t>(kExtended.size());

// The defaults describe a chunk that matches kExtended, so a row spells out only the fields it
// wants to be wrong.
struct Chunk {
    uint32_t offset = 0;
    uint32_t size = 0;
    std::string guid = kGuid;
    uint32_t fullLength = kFull;
};

std::string ChunkBody(const Chunk& chunk) {
    // substr throws when its start lies past the end, so the offset is clamped for the data alone;
    // the header still carries the offset as given. An offset of kFull + 5 therefore makes a chunk
    // with no data, and a size that is too large is clipped to what is left.
    const std::string data = kExtended.substr(std::min<size_t>(chunk.offset, kExtended.size()), chunk.size);
    return std::string(kExtendedXmpApp1Signature) + chunk.guid + BigEndian32(chunk.fullLength) +
           BigEndian32(chunk.offset) + data;
}

// Three chunks of the extended packet, in the order of its bytes.
const uint32_t kCut1 = 400;
// The cuts are chosen for what a parser meets there: byte 400 lies inside the x:xmpmeta start tag,
// which begins at byte 54, and byte 900 lies among the 300 L characters of the label. Changing
// kXmpNamespaces or the label's length moves both places and can change the expected reasons.
const uint32_t kCut2 = 900;
const Chunk kFirst{0, kCut1};
const Chunk kSecond{kCut1, kCut2 - kCut1};
const Chunk kThird{kCut2, kFull - kCut2};

// What remains when the extended packet adds nothing; the name of the extended packet is itself
// listed as a leaf.
const XmpPairs kStandardLeaves = {{"xmp:Rating", "4"}, {"xmpNote:HasExtendedXMP", kGuid}};
const XmpPairs kAllLeaves = {{"xmp:Rating", "4"},
                             {"xmpNote:HasExtendedXMP", kGuid},
                             {"xmp:Label", std::string(300, 'L')},
                             {"dc:subject[1]", "boats"}};
// The extended packet cut within its xmp:Label: nothing of it is listed.
const XmpPairs& kCutLeaves = kStandardLeaves;

struct JoinCase {
    const char* what;
    std::string standardGuid;   // named by the standard packet; none when empty
    std::vector<Chunk> chunks;  // in the order of the segments, after the standard packet's
    XmpPairs expected;
    std::vector<std::string> reasons;  // each the end of a reason, in order
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.what; }

class XmpJpegJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(XmpJpegJoin, JoinsTheNamedChunksThatFit) {
    TXmpJpegSegments segments;
    // Offer returns true for a segment it recognises as XMP, even if Read later leaves it out with
    // a reason.
    EXPECT_TRUE(segments.Offer(StandardBody(GetParam().standardGuid), 3));
    int64_t position = 1000;
    // The position grows before each call, so the chunks stand at 2000, 3000, 4000 and so on. The
    // reasons in the table name these numbers, which makes the order of a row's chunks matter.
    for (const Chunk& chunk : GetParam().chunks) EXPECT_TRUE(segments.Offer(ChunkBody(chunk), position += 1000));
    const TXmpList list = segments.Read();
    EXPECT_EQ(PairsOf(list), GetParam().expected) << GetParam().what;
    // An ASSERT, because the loop below indexes the expected reasons by the position of the actual
    // ones.
    ASSERT_EQ(list.Reasons.size(), GetParam().reasons.size())
        << GetParam().what << ": " << testing::PrintToString(list.Reasons);
    for (size_t i = 0; i < list.Reasons.size(); ++i)
        EXPECT_TRUE(list.Reasons[i].ends_with(GetParam().reasons[i])) << GetParam().what << ": " << list.Reasons[i];
}

const JoinCase kJoinCases[] = {
    {"chunks in order", kGuid, {kFirst, kSecond, kThird}, kAllLeaves, {}},
    {"chunks in any order", kGuid, {kThird, kFirst, kSecond}, kAllLeaves, {}},
    {"a chunk repeated",
     kGuid,
     {kFirst, kSecond, kSecond, kThird},
     kAllLeaves,
     {"extended XMP chunk at position 4000: left out: its bytes 400 to 900 overlap the bytes before 900"}},
    {"chunks that overlap",
     kGuid,
     {kFirst, Chunk{kCut1 - 10, 20}, kSecond, kThird},
     kAllLeaves,
     {"extended XMP chunk at position 3000: left out: its bytes 390 to 410 overlap the bytes before 400"}},
    {"a chunk past the full length",
     kGuid,
     {kFirst, kSecond, Chunk{kCut2, kFull - kCut2 + 1, kGuid, kFull - 1}},
     kCutLeaves,
     {"at position 4000: left out: its full length " + std::to_string(kFull - 1) + " is not " + std::to_string(kFull),
      "extended XMP packet at position 2000: bytes 900 to " + std::to_string(kFull) + " are missing",
      "extended XMP packet at position 2000: cut at byte 900: no element found"}},
    {"an offset past the full length",
     kGuid,
     {kFirst, kSecond, kThird, Chunk{kFull + 5, 0}},
     kAllLeaves,
     {"extended XMP chunk at position 5000: left out: its bytes " + std::to_string(kFull + 5) + " to " +
      std::to_string(kFull + 5) + " pass the full length " + std::to_string(kFull)}},
    {"a gap",
     kGuid,
     {kFirst, kThird},
     kCutLeaves,
     {"extended XMP chunk at position 3000: left out with the chunks after it: bytes 400 to 900 before it are missing",
      "extended XMP packet at position 2000: cut at byte 54: unclosed token"}},
    {"the last chunk missing",
     kGuid,
     {kFirst, kSecond},
     kCutLeaves,
     {"extended XMP packet at position 2000: bytes 900 to " + std::to_string(kFull) + " are missing",
      "cut at byte 900: no element found"}},
    // A full length every chunk claims, far past what they hold: what they hold is read, the rest
    // said to be missing.
    {"a full length that lies",
     kGuid,
     {Chunk{0, kCut1, kGuid, 0xFFFFFFFF}, Chunk{kCut1, kFull - kCut1, kGuid, 0xFFFFFFFF}},
     kAllLeaves,
     {"extended XMP packet at position 2000: bytes " + std::to_string(kFull) + " to 4294967295 are missing"}},
    {"chunks of another GUID",
     kGuid,
     {kFirst, Chunk{kCut1, kCut2 - kCut1, kOtherGuid}, kSecond, kThird},
     kAllLeaves,
     {"extended XMP chunk at position 3000: left out: its GUID " + kOtherGuid + " is not " + kGuid}},
    {"only chunks of another GUID",
     kOtherGuid,
     {kFirst, kSecond},
     {{"xmp:Rating", "4"}, {"xmpNote:HasExtendedXMP", kOtherGuid}},
     {"left out: its GUID " + kGuid + " is not " + kOtherGuid, "left out: its GUID " + kGuid + " is not " + kOtherGuid,
      "XMP packet at position 3: its extended packet " + kOtherGuid + " is not in the file"}},
    {"chunks the standard packet does not name",
     "",
     {kFirst},
     {{"xmp:Rating", "4"}},
     {"extended XMP chunk at position 2000: left out: its GUID " + kGuid + " is named by no XMP packet"}},
};

INSTANTIATE_TEST_SUITE_P(Chunks, XmpJpegJoin, testing::ValuesIn(kJoinCases));

TEST(XmpJpegSegments, TakesOnlyXmpSegmentsAndTheFirstStandardPacket) {
    TXmpJpegSegments segments;
    EXPECT_TRUE(segments.Empty());
    // The length is passed because the body holds zero bytes. Offer refuses it, and Empty stays
    // true below, so a refused segment leaves no trace.
    EXPECT_FALSE(segments.Offer(std::string("Exif\0\0MM\0*", 10), 3));
    // The signature includes its closing zero byte, so the bare address followed by other text
    // does not match.
    EXPECT_FALSE(segments.Offer("http://ns.adobe.com/xap/1.0/ no zero byte", 30));
    EXPECT_TRUE(segments.Empty());
    // Extended chunks may come before the standard packet that names them.
    EXPECT_TRUE(segments.Offer(ChunkBody(Chunk{0, kFull}), 50));
    // The signature takes 35 bytes and the GUID 32, so two more make 69, while the full length and
    // the offset would need eight and a header of 75.
    EXPECT_TRUE(segments.Offer(std::string(kExtendedXmpApp1Signature) + kGuid + std::string(2, '\0'), 60));
    EXPECT_TRUE(segments.Offer(StandardBody(kGuid), 70));
    EXPECT_TRUE(segments.Offer(std::string(kXmpApp1Signature) + XmpPacket("<xmp:Rating>5</xmp:Rating>"), 80));
    EXPECT_FALSE(segments.Empty());
    const TXmpList list = segments.Read();
    EXPECT_EQ(PairsOf(list), kAllLeaves);
    // Whole reasons are compared here, positions included: the short chunk is reported before the
    // second standard packet.
    EXPECT_EQ(list.Reasons, (std::vector<std::string>{
                                "extended XMP chunk at position 60: left out: 69 bytes cannot hold its header",
                                "XMP packet at position 80: left out: the first XMP packet of the file is read"}));
}

TEST(XmpJpegSegments, StoresNoMoreChunkBytesThanAPacketMayHold) {
    TXmpLimits limits;
    // The first two chunks hold 400 + 500 bytes and fill the budget exactly, so the third is the
    // one left out. The standard packet is longer than 900 bytes as well, but its leaves end
    // before byte 800 and are still listed.
    limits.MaxPacketBytes = kCut2;
    TXmpJpegSegments segments(limits);
    segments.Offer(StandardBody(kGuid), 3);
    for (const Chunk& chunk : {kFirst, kSecond, kThird}) segments.Offer(ChunkBody(chunk), 100);
    const TXmpList list = segments.Read();
    EXPECT_EQ(PairsOf(list), kCutLeaves);
    ASSERT_FALSE(list.Reasons.empty());
    // Only the first reason is checked, because others may follow it once the extended packet ends
    // early.
    EXPECT_EQ(list.Reasons[0], "1 extended XMP chunks left out: more than 1024 chunks or 900 bytes");
}

// The chunks of any extended packet, cut every 60,000 bytes, after the standard packet.
TXmpList ReadExtended(const std::string& packet) {
    TXmpJpegSegments segments;
    segments.Offer(StandardBody(kGuid), 3);
    const auto full = static_cast<uint32_t>(packet.size());
    for (uint32_t offset = 0; offset < full; offset += 60000) {
        segments.Offer(std::string(kExtendedXmpApp1Signature) + kGuid + BigEndian32(full) + BigEndian32(offset) +
                           packet.substr(offset, 60000),
                       1000 + offset);
    }
    return segments.Read();
}

// Values of megabytes (a picture in base64) are listed whole, wherever their tag stands among
// the chunks, however many there are in a tag; one the parser must expand is read as any other.
TEST(XmpJpegSegments, LongValuesOfTheExtendedPacketAreListedWhole) {
    const std::string picture = Repeated("/9j/4AAQSkZJRgABAQ+=", 20000);
    const std::string depth = Repeated("iVBORw0KGgo", 9000);
    const std::string expanded = Repeated("a&amp;b ", 10000);
    const std::string packet = XmpPacket("<a:s a:first=\"" + picture + "\" xmlns:b=\"urn:example:b\" b:second=\"" +
                                             depth + "\"/>" + "<xmp:Label>after</xmp:Label>",
                                         " a:data=\"" + depth + "\" a:text=\"" + expanded + "\"");
    const TXmpList list = ReadExtended(packet);
    EXPECT_TRUE(list.Reasons.empty()) << list.Reasons.front();
    EXPECT_EQ(PairsOf(list), (XmpPairs{{"xmp:Rating", "4"},
                                       {"xmpNote:HasExtendedXMP", kGuid},
                                       {"a:data", depth},
                                       {"a:text", Repeated("a&b ", 10000)},
                                       {"a:s/a:first", picture},
                                       {"a:s/b:second", depth},
                                       {"xmp:Label", "after"}}));
}

// A fault after a long value is placed in the packet's own bytes, where a parse of the packet
// as one piece places it.
TEST(XmpJpegSegments, AFaultAfterALongValueIsPlacedInThePacketsBytes) {
    const std::string packet = XmpPacket("<xmp:Label>x</xmp:Lable>", " a:data=\"" + std::string(70000, 'Q') + "\"");
    const TXmpList list = ReadExtended(packet);
    const TXmpList whole = ParsedXmp(packet);
    ASSERT_EQ(list.Reasons.size(), 1u);
    ASSERT_EQ(whole.Reasons.size(), 1u);
    const std::string cut = whole.Reasons[0].substr(whole.Reasons[0].find(": cut at byte "));
    EXPECT_TRUE(cut.starts_with(": cut at byte 706")) << cut;
    EXPECT_EQ(list.Reasons[0], "extended XMP packet at position 1000" + cut);
    EXPECT_EQ(PairsOf(list).back(), (std::pair<std::string, std::string>{"a:data", std::string(70000, 'Q')}));
}

// The packet in chunks of chunkSize bytes, offered in order or last first, after the standard
// packet: chunks that come in order are handed to the parser as they come, the others put
// together first.
TXmpList ReadInChunks(const std::string& packet, size_t chunkSize, bool lastFirst, const TXmpLimits& limits = {}) {
    TXmpJpegSegments segments(limits);
    segments.Offer(StandardBody(kGuid), 3);
    std::vector<size_t> offsets;
    for (size_t offset = 0; offset < packet.size(); offset += chunkSize) offsets.push_back(offset);
    if (lastFirst) std::reverse(offsets.begin(), offsets.end());
    const auto full = static_cast<uint32_t>(packet.size());
    for (const size_t offset : offsets) {
        segments.Offer(std::string(kExtendedXmpApp1Signature) + kGuid + BigEndian32(full) +
                           BigEndian32(static_cast<uint32_t>(offset)) + packet.substr(offset, chunkSize),
                       static_cast<int64_t>(1000 + offset));
    }
    return segments.Read();
}

// However a packet is cut into chunks, those that come in order give the leaves of the packet
// parsed as one piece and the reasons of the same chunks put together: long values taken out wherever a chunk ends
// (within a value, a name, a quote), markup passed over, start tags with too many attributes, padding and faults placed
// in the packet's own bytes.
TEST(XmpJpegSegments, ChunksInOrderReadAsTheSameChunksPutTogether) {
    const std::string picture = Repeated("/9j/4AAQSkZJRgABAQ+=", 4000);
    const std::string plain(70000, 'Q');
    const struct {
        const char* what;
        std::string packet;
    } packets[] = {
        {"long values among others",
         XmpPacket("<a:s a:first=\"" + picture + "\" xmlns:b=\"urn:example:b\" b:second='" + plain + "'/>",
                   " a:data=\"" + plain + "\" a:text=\"" + Repeated("a&amp;b ", 10000) + "\"")},
        {"a long namespace, a value with a blank byte, a value not closed",
         XmpPacket("<xmp:Label>x</xmp:Label>", " xmlns:long=\"" + plain + "\" a:tab=\"" + plain + "\t\"") +
             "<x a:open=\"" + plain},
        {"names spaced from their equals signs",
         XmpPacket("<a:s xmlns =\"urn:x\" a:v = \"" + plain + "\" xmlns:c\n=\"" + plain + "\"/>")},
        {"comments, sections and instructions holding markup",
         "<!-->" +
             XmpPacket("<!-- <a:b c=\"" + plain + "\"> --->" + "<?pi <a:c d=\"e\"?>" + "<xmp:Label><![CDATA[<a:d e=\"" +
                           plain + "\">]]></xmp:Label>",
                       " a:after=\"" + plain + "\"") +
             "<!DOCTYPE"},
        {"padding", XmpPacket("", " a:data=\"" + plain + "\"") + std::string(5000, '\0')},
        {"a byte of nothing within", XmpPacket("<xmp:Label>x</xmp:Label>", " a:data=\"" + plain + "\"") + '\0' + "x"},
        {"a fault after a long value", XmpPacket("<xmp:Label>x</xmp:Lable>", " a:data=\"" + plain + "\"")},
        {"a start tag with too many attributes",
         XmpPacket("<a:s a:v=\"" + plain + "\" " + Repeated("a:x=\"1\" ", 40) + "/>", " a:data=\"" + plain + "\"")},
        {"a packet of padding", std::string(3000, '\0')},
    };
    TXmpLimits limits;
    limits.MaxAttributes = 32;
    for (const auto& p : packets) {
        const TXmpList together = ReadInChunks(p.packet, (p.packet.size() + 1) / 2, true, limits);
        // The leaves are those of the packet parsed as one piece, after the standard packet's.
        XmpPairs leaves = kStandardLeaves;
        for (auto& leaf : PairsOf(ParsedXmp(p.packet, limits))) leaves.push_back(std::move(leaf));
        // As small as a file's count of chunks allows, and sizes that end within values and names.
        const size_t smallest = std::max<size_t>(7, p.packet.size() / 1000 + 1);
        for (const size_t chunkSize : {smallest, smallest + 244, size_t{4093}, size_t{65533}}) {
            const TXmpList inOrder = ReadInChunks(p.packet, chunkSize, false, limits);
            // Compared whole, so that a value of megabytes is not printed.
            EXPECT_TRUE(PairsOf(inOrder) == leaves) << p.what << ", chunks of " << chunkSize;
            EXPECT_EQ(inOrder.Reasons, together.Reasons) << p.what << ", chunks of " << chunkSize;
        }
    }
}

}  // namespace
}  // namespace ivel

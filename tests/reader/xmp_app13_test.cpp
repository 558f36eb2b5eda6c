// The XMP packet of a Photoshop APP13 section, found by walking its image resource blocks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "reader/xmp/photoshop_resources.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

// The section's data as the scan keeps it: two length bytes, the signature, the blocks.
std::string Section(const std::string& blocks, const std::string& signature = std::string("Photoshop 3.0\0", 14)) {
    // The length counts its own two bytes, so a section with nothing after it would hold 2. Two
    // bytes hold at most 65535, which limits the signature and blocks to 65533.
    const std::string body = signature + blocks;
    return BigEndian(static_cast<uint32_t>(body.size() + 2), 2) + body;
}

// Of an odd size, so that its block is padded.
std::string OddSized(std::string packet) { return packet.size() % 2 == 0 ? packet + " " : packet; }

const std::string kPacket = OddSized(XmpPacket("<xmp:Rating>5</xmp:Rating>"));
// The explicit length keeps the zero byte that would otherwise end the literal. Eight bytes is
// even, so this block gets no padding, unlike the one of kPacket.
const std::string kIptc = std::string("\x1C\x02\x05\x00\x03Sea", 8);

struct App13Case {
    const char* what;
    std::string section;
    std::vector<uint16_t> ids;  // of the blocks walked
    // Empty where no packet is to be found.
    std::string packet;         // XmpPacketOfApp13
};

// googletest calls this to print a parameter; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const App13Case& c, std::ostream* out) { *out << c.what; }

class XmpApp13 : public testing::TestWithParam<App13Case> {};

// 1060 is 0x0424 in the cases. The ids are compared too, since an empty packet alone would not
// tell where the walk stopped.
TEST_P(XmpApp13, WalksTheBlocksToResource1060) {
    std::vector<uint16_t> ids;
    for (const TPhotoshopResource& resource : PhotoshopResources(GetParam().section)) ids.push_back(resource.Id);
    EXPECT_EQ(ids, GetParam().ids) << GetParam().what;
    EXPECT_EQ(XmpPacketOfApp13(GetParam().section), GetParam().packet) << GetParam().what;
}

// A block whose data is cut short still counts as walked and gives the bytes it has: 5000
// declared, 100 there. A broken signature or a name past the end (255 declared, 5 there) adds no
// id and ends the walk. These cases use kPacket and kIptc, so they must stay below them: globals
// of one source file are initialized in order.
const App13Case kApp13Cases[] = {
    {"after the IPTC block, padded, named, and followed by more",
     Section(PhotoshopBlock(0x0404, "", kIptc) + PhotoshopBlock(0x0424, "XMP", kPacket) +
             PhotoshopBlock(0x040C, "ab", "thumb")),
     {0x0404, 0x0424, 0x040C},
     kPacket},
    {"written by an older program", Section(PhotoshopBlock(0x0424, "", kPacket, -1, "PHUT")), {0x0424}, kPacket},
    {"no resource 1060", Section(PhotoshopBlock(0x0404, "", kIptc)), {0x0404}, ""},
    {"no Photoshop signature", Section(PhotoshopBlock(0x0424, "", kPacket), "Photoshop 2.5"), {}, ""},
    {"cut short: the bytes that are there",
     Section(PhotoshopBlock(0x0404, "", kIptc) + PhotoshopBlock(0x0424, "", kPacket.substr(0, 100), 5000)),
     {0x0404, 0x0424},
     kPacket.substr(0, 100)},
    {"a block signature broken: the walk ends there",
     Section(PhotoshopBlock(0x0404, "", kIptc) + "8BIN" + PhotoshopBlock(0x0424, "", kPacket).substr(4)),
     {0x0404},
     ""},
    {"a name running past the end", Section(std::string("8BIM\x04\x24\xFF", 7) + "short"), {}, ""},
    {"a section of two bytes", std::string("\x00\x02", 2), {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Sections, XmpApp13, testing::ValuesIn(kApp13Cases));

TEST(XmpApp13, ThePacketParsesAndACutOneSaysWhere) {
    const std::string whole = Section(PhotoshopBlock(0x0424, "", kPacket));
    const TXmpList list = ParsedXmp(XmpPacketOfApp13(whole));
    EXPECT_EQ(PairsOf(list), (XmpPairs{{"xmp:Rating", "5"}}));
    EXPECT_TRUE(list.Reasons.empty());
    // The wrapper's first line takes 54 bytes, so 100 bytes end inside the start tag of x:xmpmeta:
    // no property has been read, and the parser gives one reason.
    const TXmpList cut = ParsedXmp(XmpPacketOfApp13(Section(PhotoshopBlock(0x0424, "", kPacket.substr(0, 100), 5000))));
    EXPECT_TRUE(cut.Entries.empty());
    ASSERT_EQ(cut.Reasons.size(), 1U);
}

}  // namespace
}  // namespace ivel

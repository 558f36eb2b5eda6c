// The XMP packet of a Photoshop APP13 section, found by walking its image resource blocks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "reader/photoshop_resources.h"
#include "xmp_fixtures.h"

namespace ivel {
namespace {

using namespace fixtures;

std::string BigEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// One resource block; declaredSize stands in for the data's size when given.
std::string Block(uint16_t id, const std::string& name, const std::string& data, int64_t declaredSize = -1,
                  const std::string& signature = "8BIM") {
    std::string nameField = static_cast<char>(name.size()) + name;
    if (nameField.size() % 2 != 0) nameField += '\0';
    const auto size = static_cast<uint32_t>(declaredSize >= 0 ? declaredSize : static_cast<int64_t>(data.size()));
    std::string block = signature + BigEndian(id, 2) + nameField + BigEndian(size, 4) + data;
    if (data.size() % 2 != 0 && declaredSize < 0) block += '\0';
    return block;
}

// The section's data as the scan keeps it: two length bytes, the signature, the blocks.
std::string Section(const std::string& blocks, const std::string& signature = std::string("Photoshop 3.0\0", 14)) {
    const std::string body = signature + blocks;
    return BigEndian(static_cast<uint32_t>(body.size() + 2), 2) + body;
}

// Of an odd size, so that its block is padded.
std::string OddSized(std::string packet) { return packet.size() % 2 == 0 ? packet + " " : packet; }

const std::string kPacket = OddSized(XmpPacket("<xmp:Rating>5</xmp:Rating>"));
const std::string kIptc = std::string("\x1C\x02\x05\x00\x03Sea", 8);

struct App13Case {
    const char* what;
    std::string section;
    std::vector<uint16_t> ids;  // of the blocks walked
    std::string packet;         // XmpPacketOfApp13
};

void PrintTo(const App13Case& c, std::ostream* out) { *out << c.what; }

class XmpApp13 : public testing::TestWithParam<App13Case> {};

TEST_P(XmpApp13, WalksTheBlocksToResource1060) {
    std::vector<uint16_t> ids;
    for (const TPhotoshopResource& resource : PhotoshopResources(GetParam().section)) ids.push_back(resource.Id);
    EXPECT_EQ(ids, GetParam().ids) << GetParam().what;
    EXPECT_EQ(XmpPacketOfApp13(GetParam().section), GetParam().packet) << GetParam().what;
}

const App13Case kApp13Cases[] = {
    {"after the IPTC block, padded, named, and followed by more",
     Section(Block(0x0404, "", kIptc) + Block(0x0424, "XMP", kPacket) + Block(0x040C, "ab", "thumb")),
     {0x0404, 0x0424, 0x040C},
     kPacket},
    {"written by an older program", Section(Block(0x0424, "", kPacket, -1, "PHUT")), {0x0424}, kPacket},
    {"no resource 1060", Section(Block(0x0404, "", kIptc)), {0x0404}, ""},
    {"no Photoshop signature", Section(Block(0x0424, "", kPacket), "Photoshop 2.5"), {}, ""},
    {"cut short: the bytes that are there",
     Section(Block(0x0404, "", kIptc) + Block(0x0424, "", kPacket.substr(0, 100), 5000)),
     {0x0404, 0x0424},
     kPacket.substr(0, 100)},
    {"a block signature broken: the walk ends there",
     Section(Block(0x0404, "", kIptc) + "8BIN" + Block(0x0424, "", kPacket).substr(4)),
     {0x0404},
     ""},
    {"a name running past the end", Section(std::string("8BIM\x04\x24\xFF", 7) + "short"), {}, ""},
    {"a section of two bytes", std::string("\x00\x02", 2), {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Sections, XmpApp13, testing::ValuesIn(kApp13Cases));

TEST(XmpApp13, ThePacketParsesAndACutOneSaysWhere) {
    const std::string whole = Section(Block(0x0424, "", kPacket));
    const TXmpList list = ParsedXmp(XmpPacketOfApp13(whole));
    EXPECT_EQ(PairsOf(list), (XmpPairs{{"xmp:Rating", "5"}}));
    EXPECT_TRUE(list.Reasons.empty());
    const TXmpList cut = ParsedXmp(XmpPacketOfApp13(Section(Block(0x0424, "", kPacket.substr(0, 100), 5000))));
    EXPECT_TRUE(cut.Entries.empty());
    ASSERT_EQ(cut.Reasons.size(), 1U);
}

}  // namespace
}  // namespace ivel

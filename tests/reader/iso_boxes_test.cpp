// Box headers of every form, and boxes that lie about their size or nest without end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "iso_box_writer.h"
#include "reader/containers/iso/iso_boxes.h"

namespace ivel {
namespace {

using namespace fixtures;

// The members are built in the order declared, and each one uses those above it: file needs in,
// boxes needs file and result. Moving boxes up would hand it objects not yet constructed.
struct Walk {
    explicit Walk(const std::string& bytes) : in(bytes), file(in), boxes(file, result) {}
    std::istringstream in;
    TByteSource file;
    TContainerMetadata result;
    TBoxReader boxes;
};

TEST(IsoBoxesTest, EveryHeaderFormGivesTheBoxItsPlace) {
    const std::array<uint8_t, 16> uuid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::string plain = Box("free", "abc");
    const std::string large = LargeBox("skip", "defg");
    const std::string extended = UuidBox(uuid, "hi");
    const std::string toEnd = BoxToEnd("mdat", "the rest");
    // The box of size 0 has to stand last, since it takes in everything up to the end of the file.
    Walk walk(plain + large + extended + toEnd);
    const auto top = walk.boxes.TopLevel();
    ASSERT_EQ(top.size(), 4U);
    struct Expected {
        const char* type;
        uint64_t start;
        uint64_t headerSize;
        uint64_t size;
    };
    const uint64_t uuidStart = plain.size() + large.size();
    // The four boxes are 11, 20, 26 and 16 bytes long, so they start at 0, 11, 31 and 57.
    const Expected expected[] = {
        {"free", 0, 8, plain.size()},
        {"skip", plain.size(), 16, large.size()},
        {"uuid", uuidStart, 24, extended.size()},
        {"mdat", uuidStart + extended.size(), 8, toEnd.size()},
    };
    for (size_t i = 0; i < top.size(); ++i) {
        SCOPED_TRACE(expected[i].type);
        EXPECT_EQ(top[i].Type, FourCc(expected[i].type));
        EXPECT_EQ(top[i].Start, expected[i].start);
        EXPECT_EQ(top[i].PayloadStart, expected[i].start + expected[i].headerSize);
        EXPECT_EQ(top[i].End, expected[i].start + expected[i].size);
    }
    EXPECT_EQ(top[2].Uuid, uuid);
    EXPECT_TRUE(walk.result.Warnings.empty());
}

TEST(IsoBoxesTest, ABoxRunningPastItsParentIsCutThereAndEndsTheList) {
    // An inner box claims 100 bytes in a parent of 30; a box after the parent is still read.
    const std::string inner = Be32(100) + "free" + std::string(14, 'x');
    // The inner box is really 22 bytes, which makes 'moov' 30. It starts at 8 and claims to end at
    // 108, 78 bytes past its parent.
    const std::string file = Box("moov", inner) + Box("free", "");
    Walk walk(file);
    const auto top = walk.boxes.TopLevel();
    ASSERT_EQ(top.size(), 2U);
    const auto children = walk.boxes.Children(top[0]);
    ASSERT_EQ(children.size(), 1U);
    EXPECT_EQ(children[0].End, top[0].End);
    ASSERT_EQ(walk.result.Warnings.size(), 1U);
    EXPECT_NE(walk.result.Warnings[0].find("runs 78 bytes past the end of box 'moov' at offset 0"), std::string::npos)
        << walk.result.Warnings[0];
}

TEST(IsoBoxesTest, DamagedHeadersEndTheListWithAReason) {
    struct Case {
        const char* name;
        std::string bytes;
        size_t boxesBefore;
        const char* reason;
    };
    const std::string good = Box("free", "");
    // A box with a readable header but too long a size is still listed, so those cases expect 2; a
    // header that is cut off or contradicts itself gives no box, so only the good one counts. In
    // the 1000-byte case the box starts at 8 and would end at 1008 in a file of 16, hence 992. In
    // the last case start plus size would wrap around in 64 bits, so the end can't be checked by
    // plain addition.
    const Case cases[] = {
        {"size smaller than its header", good + Be32(4) + "free", 1, "its size 4 is smaller than its header"},
        {"64-bit size smaller than its header", good + Be32(1) + "free" + Be64(12), 1,
         "its size 12 is smaller than its header"},
        {"64-bit size cut off", good + Be32(1) + "free" + Be32(0), 1, "its header is cut off"},
        {"uuid cut off", good + Be32(40) + "uuid" + "12345", 1, "its header is cut off"},
        {"a few bytes after the last box", good + "abc", 1, "3 bytes at the end of the file are too few"},
        {"box longer than the file", good + Be32(1000) + "mdat", 2, "runs 992 bytes past the end of the file"},
        {"64-bit size past any file", good + Be32(1) + "mdat" + Be64(~0ULL), 2, "past the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walk walk(c.bytes);
        EXPECT_EQ(walk.boxes.TopLevel().size(), c.boxesBefore);
        ASSERT_EQ(walk.result.Warnings.size(), 1U);
        EXPECT_NE(walk.result.Warnings[0].find(c.reason), std::string::npos) << walk.result.Warnings[0];
    }
}

TEST(IsoBoxesTest, NestingPastTheBudgetStopsWithAReason) {
    std::string nested = Box("free", "");
    // Gives 41 levels, the innermost box included; the test needs kMaxDepth to stay below 40 for
    // the limit to be reached.
    for (int i = 0; i < 40; ++i) nested = Box("moov", nested);
    Walk walk(nested);
    auto level = walk.boxes.TopLevel();
    int depth = 0;
    while (!level.empty()) {
        level = walk.boxes.Children(level[0]);
        ++depth;
    }
    // The top level counts as one list, so kMaxDepth further levels of children come out before an
    // empty list ends the loop.
    EXPECT_EQ(depth, TBoxReader::kMaxDepth + 1);
    ASSERT_EQ(walk.result.Warnings.size(), 1U);
    EXPECT_NE(walk.result.Warnings[0].find("nested more than"), std::string::npos);
}

TEST(IsoBoxesTest, TheBoxCountIsBounded) {
    std::string many;
    for (size_t i = 0; i < TBoxReader::kMaxBoxes + 10; ++i) many += Box("free", "");
    Walk walk(many);
    EXPECT_EQ(walk.boxes.TopLevel().size(), TBoxReader::kMaxBoxes);
    EXPECT_TRUE(walk.boxes.TopLevel().empty());  // the budget is the file's, not one list's
    // The second, refused listing adds no warning of its own.
    ASSERT_EQ(walk.result.Warnings.size(), 1U);
    EXPECT_NE(walk.result.Warnings[0].find("more than 65536 boxes"), std::string::npos);
}

TEST(IsoBoxesTest, PayloadReadsKeepToTheirLimitAndToTheFilesBudget) {
    Walk walk(Box("Exif", std::string(100, 'e')));
    const TIsoBox box = walk.boxes.TopLevel().at(0);
    std::string payload;
    // A payload over the limit is refused whole rather than cut, and costs nothing from the
    // budget, as the sums below show.
    EXPECT_FALSE(walk.boxes.ReadPayload(box, 99, payload));
    EXPECT_TRUE(walk.boxes.ReadPayload(box, 100, payload));
    EXPECT_EQ(payload, std::string(100, 'e'));
    // The last argument skips 96 bytes of the payload, so only 4 are read and charged.
    EXPECT_TRUE(walk.boxes.ReadPayload(box, 100, payload, 96));
    EXPECT_EQ(payload, "eeee");
    // The reads so far took 100 + 4 = 104 bytes. A request for the full budget fails without
    // taking anything, which is why exactly kMaxBytes - 104 still fits afterwards and leaves zero.
    EXPECT_FALSE(walk.boxes.TakeBytes(TBoxReader::kMaxBytes, "inflated data"));
    EXPECT_TRUE(walk.boxes.TakeBytes(TBoxReader::kMaxBytes - 104, "inflated data"));
    EXPECT_FALSE(walk.boxes.ReadPayload(box, 100, payload));
    // One warning for each refusal: the limit of 99, the oversized request and the read from the
    // spent budget.
    EXPECT_EQ(walk.result.Warnings.size(), 3U);
}

}  // namespace
}  // namespace ivel

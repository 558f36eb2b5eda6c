// The maker-note directory walk: naming with a maker table, rendering, SKIP rows, values
// outside the maker data, damaged directories, and entries added by name.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures.h"
#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "reader/reader_error.h"

namespace ivel {
namespace {

using namespace fixtures;

// Adds three entries, and shows what the walk gave it: the text rendered, the type, the count,
// the bytes and their order.
std::string AddThreeNamedEntries(const TTagValue& value, TAddedEntries& added) {
    for (const char* name : {"Macro", "Quality", "Flash Mode"})
        added.push_back({name, std::string(name) + " value", kAscii});
    const bool big = value.Order == ByteOrder::BigEndian;
    const int number = static_cast<uint8_t>(value.Bytes[big ? 1 : 0]);
    return "decoded " + DefaultText(value) + " of type " + std::to_string(value.Type) + " x" +
           std::to_string(value.Count) + " in " + std::to_string(value.Bytes.size()) + " bytes " +
           (big ? "MM " : "II ") + std::to_string(number);
}

std::string FailingDecoder(const TTagValue&, TAddedEntries&) { throw ReaderError("cannot decode"); }

constexpr TTagTableRow Row(uint16_t tag, const char* label, const char* decodeList = "", const char* pattern = "",
                           TagDecoder decoder = nullptr) {
    return {tag, label, label, decodeList, pattern, decoder};
}

constexpr TTagTableRow kTable[] = {
    Row(0x0001, "Settings", "", "", AddThreeNamedEntries),
    Row(0x0002, "skip"),
    Row(0x0003, "SkIp"),
    Row(0x0004, "Quality", "1:Normal", "%s!"),
    Row(0x0005, "Owner"),
    Row(0x0006, "Undefined"),
    Row(0x0007, "Far"),
    Row(0x0008, "Length", "", "%s mm"),
    Row(0x000A, "Broken", "", "", FailingDecoder),
    Row(0x0004, "Quality again", "1:Fine", ""),  // never looked at: the first row of a tag holds it all
};

struct MakerFixture {
    explicit MakerFixture(bool bigEndian)
        : parent(TBuildMode::RenderAndStore),
          info(&parent, TBuildMode::RenderAndStore),
          maker{NumberWriter{bigEndian}} {
        parent.Block = std::string(5007, '.') + "LBACKVALUE";
        info.Block = parent.Block;
        info.BigEndian = bigEndian;
    }
    TimgData parent;
    TImageInfo info;
    EntryMaker maker;

    // The directory at byte 0 of the maker data, offsets counted from that byte.
    void Walk(const std::vector<Entry>& entries, std::optional<uint16_t> declaredCount = std::nullopt) {
        const std::string data = DirectoryBytes(maker.order, entries, 0, 0, declaredCount);
        info.ReadMakerDirectory(TBlockReader(data, info.BigEndian, 0), kTable, 0, 0, 8);
    }
};

class MakerDirectoryTest : public ::testing::TestWithParam<bool> {};

TEST_P(MakerDirectoryTest, EntriesAreNamedRenderedAndStoredAsGroupOne) {
    MakerFixture f(GetParam());
    const std::string blockBefore = f.info.Block;
    f.Walk({
        f.maker.Short(0x0001, {7}), f.maker.Short(0x0002, {1}), f.maker.Short(0x0003, {1}), f.maker.Short(0x0004, {1}),
        f.maker.AsciiExact(0x0005, std::string("ABCD\0xyz", 8)), f.maker.Undefined(0x0006, std::string("ab\0cd", 5)),
        f.maker.AtOffset(0x0007, kAscii, 8, 5000),                // past the maker data: read from the EXIF block
        f.maker.Short(0x0008, {35}), f.maker.Short(0x0009, {1}),  // not in the table
    });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Macro", "Macro value"},
        {"Quality", "Quality value"},
        {"Flash Mode", "Flash Mode value"},
        {"Settings", std::string("decoded 7 of type 3 x1 in 2 bytes ") + (GetParam() ? "MM 7" : "II 7")},
        {"Quality", "Normal!"},
        {"Owner", "\"ABCD\""},
        {"Undefined", "\"ab.cd\""},
        {"Far", "\"LBACKVAL\""},
        {"Length", "35 mm"},
    };
    ASSERT_EQ(f.info.TagCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const TTagEntry& entry = f.info.Tags[i];
        EXPECT_EQ(entry.Group, 1u) << i;
        EXPECT_EQ(entry.Label, expected[i].first) << i;
        EXPECT_EQ(entry.Text, expected[i].second) << i;
    }
    // Offsets come from the walk only; an entry added by name keeps its value as bytes.
    const TTagEntry& named = f.info.Tags[0];
    EXPECT_EQ(named.Tag, 0);
    EXPECT_EQ(named.Name, "Macro");
    EXPECT_EQ(named.RawBytes, "Macro value");
    EXPECT_EQ(named.RawSize, 11);
    EXPECT_EQ(named.ValueType, kAscii);
    const TTagEntry& settings = f.info.Tags[3];
    EXPECT_EQ(settings.Tag, 0x0001);
    EXPECT_EQ(settings.ValueType, kShort);
    EXPECT_EQ(settings.RawBytes, f.maker.order.U16(7));
    EXPECT_EQ(settings.RawSize, 0);
    EXPECT_EQ(f.info.Tags[7].RawBytes, "LBACKVAL");  // at fallback base 8 + offset 5000 of the EXIF block
    EXPECT_EQ(f.info.Block, blockBefore);
    EXPECT_EQ(f.parent.ErrorText, "");
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, MakerDirectoryTest, ::testing::Bool());

TEST(MakerDirectoryTest, OversizedCountEndsAtTheFirstReadOutsideTheData) {
    MakerFixture f(false);
    const std::string blockBefore = f.info.Block;
    f.Walk({f.maker.Short(0x0004, {1}), f.maker.Short(0x0008, {2})}, 65535);
    EXPECT_EQ(f.info.TagCount(), 2);
    EXPECT_EQ(f.parent.ErrorText.rfind("Error Detected = ", 0), 0u) << f.parent.ErrorText;
    EXPECT_GT(f.parent.ErrorText.size(), std::string("Error Detected = ").size());
    EXPECT_EQ(f.info.Block, blockBefore);
}

TEST(MakerDirectoryTest, FailingDecoderEndsTheWalkAndKeepsEarlierEntries) {
    MakerFixture f(true);
    f.Walk({f.maker.Short(0x0004, {1}), f.maker.Short(0x000A, {1}), f.maker.Short(0x0008, {2})});
    ASSERT_EQ(f.info.TagCount(), 1);
    EXPECT_EQ(f.info.Tags[0].Label, "Quality");
    EXPECT_EQ(f.parent.ErrorText, "Error Detected = cannot decode");
}

TEST(MakerDirectoryTest, DataTooShortForTheCount) {
    MakerFixture f(false);
    const std::string blockBefore = f.info.Block;
    f.info.ReadMakerDirectory(TBlockReader(std::string("\x01", 1), f.info.BigEndian, 0), kTable, 0, 0, 0);
    EXPECT_EQ(f.info.TagCount(), 0);
    EXPECT_EQ(f.parent.ErrorText.rfind("Error Detected = ", 0), 0u);
    EXPECT_EQ(f.info.Block, blockBefore);
}

TEST(MakerDirectoryTest, DirectoryAfterAHeaderWithOffsetsFromAnotherOrigin) {
    // A maker note at offset 100 of the TIFF data: an 8-byte header, then the directory; its
    // value offsets count from the TIFF header as the EXIF offsets do.
    MakerFixture f(false);
    const uint32_t makerOffset = 100;
    const std::string data =
        std::string("MAKER\0\0\0", 8) +
        DirectoryBytes(f.maker.order, {f.maker.Ascii(0x0005, "A long owner name")}, makerOffset + 8);
    f.info.ReadMakerDirectory(TBlockReader(data, f.info.BigEndian, 0), kTable, 8, makerOffset, 0);
    ASSERT_EQ(f.info.TagCount(), 1);
    EXPECT_EQ(f.info.Tags[0].Text, "\"A long owner name\"");
}

TEST(MakerDirectoryTest, NothingIsStoredOrDecodedWithoutStoringBuildMode) {
    MakerFixture f(false);
    f.info.BuildMode = TBuildMode::RenderOnly;
    f.Walk({f.maker.Short(0x0001, {1}), f.maker.Short(0x000A, {1})});
    f.info.AddNamedEntry("Name", "Value", kAscii);
    EXPECT_EQ(f.info.TagCount(), 0);
    EXPECT_EQ(f.parent.ErrorText, "");  // the failing decoder was not reached
}

}  // namespace
}  // namespace ivel

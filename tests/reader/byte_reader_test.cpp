#include "reader/bytes/byte_reader.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "reader/bytes/block_reader.h"

#include <gtest/gtest.h>

namespace ivel {
namespace {

using namespace std::string_literals;

const std::string kBytes = "\x01\x02\x03\x04\x05"s;
constexpr uint64_t kHuge = std::numeric_limits<uint64_t>::max();

// A read inside gives the number in the reader's order; one that reaches past the end, or
// starts at an offset whose sum with the width would wrap, gives none.
TEST(ByteReaderTest, ReadsInsideAndNothingThatReachesOutside) {
    const TByteReader little(kBytes, ByteOrder::LittleEndian);
    const TByteReader big = little.InOrder(ByteOrder::BigEndian);
    struct Case {
        uint64_t at;
        std::optional<uint16_t> little16, big16;
        std::optional<uint32_t> little32, big32;
    };
    const Case cases[] = {
        {0, 0x0201, 0x0102, 0x04030201, 0x01020304},
        {1, 0x0302, 0x0203, 0x05040302, 0x02030405},
        {3, 0x0504, 0x0405, std::nullopt, std::nullopt},
        {4, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {kHuge - 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(little.U16(c.at), c.little16);
        EXPECT_EQ(big.U16(c.at), c.big16);
        EXPECT_EQ(little.U32(c.at), c.little32);
        EXPECT_EQ(big.U32(c.at), c.big32);
    }
    EXPECT_EQ(big.Unsigned(0, 5), 0x0102030405U);
    EXPECT_EQ(big.Unsigned(0, 0), std::nullopt);
    EXPECT_EQ(big.Unsigned(0, 9), std::nullopt);
}

// A span is there whole or not at all; a clipped run and a sub-range keep what lies inside.
TEST(ByteReaderTest, SpansAndSubRangesStayInside) {
    const TByteReader reader(kBytes, ByteOrder::BigEndian);
    EXPECT_EQ(reader.Span(1, 4), "\x02\x03\x04\x05"s);
    EXPECT_EQ(reader.Span(1, 5), std::nullopt);
    EXPECT_EQ(reader.Span(5, 0), ""s);
    EXPECT_EQ(reader.Clipped(3, kHuge), "\x04\x05"s);
    EXPECT_EQ(reader.Clipped(kHuge, 2), ""s);
    const TByteReader sub = reader.Sub(2, 10);
    EXPECT_EQ(sub.Size(), 3U);
    EXPECT_EQ(sub.U16(0), 0x0304);
    EXPECT_EQ(sub.U16(2), std::nullopt);
    EXPECT_EQ(sub.Order(), ByteOrder::BigEndian);
}

// The 1-based block reads over it: a read outside throws, a clipped run from any position and
// count a file holds keeps the bytes inside.
TEST(ByteReaderTest, TheBlockReadsAndClippedBytesRestOnIt) {
    TBlockReader block;
    block.Block = kBytes;
    block.BigEndian = true;
    EXPECT_EQ(block.Get16(1), 0x0102);
    EXPECT_EQ(block.Get32(2), 0x02030405);
    EXPECT_ANY_THROW(block.Get16(0));
    EXPECT_ANY_THROW(block.Get16(5));
    EXPECT_ANY_THROW(block.Get32(std::numeric_limits<int64_t>::min()));
    struct Case {
        int64_t pos, count;
        std::string bytes;
    };
    const Case cases[] = {
        {1, 5, kBytes},
        {2, 2, "\x02\x03"s},
        {4, 100, "\x04\x05"s},
        {0, 2, "\x01"s},
        {-1, 3, "\x01"s},
        {-1, 5, "\x01\x02\x03"s},
        {-1, 2, ""s},
        {6, 1, ""s},
        {3, 0, ""s},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), ""s},
        {2, std::numeric_limits<int64_t>::max(), "\x02\x03\x04\x05"s},
    };
    for (const Case& c : cases) EXPECT_EQ(ClippedBytes(kBytes, c.pos, c.count), c.bytes) << c.pos << " " << c.count;
}

// A block whose first byte stands at a later position (a container's TIFF stream, read where an
// EXIF section has its header): the same positions read the same bytes, those before it none.
TEST(ByteReaderTest, ABlockWithALaterOriginReadsTheSamePositions) {
    const std::string segment = "LLExif\0\0"s + kBytes;
    const TBlockReader dressed(segment, true);
    const TBlockReader stream(kBytes, true, 9);
    EXPECT_EQ(stream.LastPosition(), dressed.LastPosition());
    for (int64_t pos = 9; pos <= 12; ++pos) EXPECT_EQ(stream.Get16(pos), dressed.Get16(pos)) << pos;
    EXPECT_EQ(stream.Get32(9), dressed.Get32(9));
    EXPECT_ANY_THROW(stream.Get16(8));
    EXPECT_ANY_THROW(stream.Get16(13));
    EXPECT_EQ(stream.Clipped(10, 3), dressed.Clipped(10, 3));
    EXPECT_EQ(stream.Clipped(7, 4), "\x01\x02"s);  // the bytes before the origin are not there
    EXPECT_EQ(stream.Clipped(13, 4), "\x05"s);
    EXPECT_EQ(stream.Clipped(14, 4), ""s);
}

}  // namespace
}  // namespace ivel

// Value offsets all off by one amount: found only where the values then lie packed between
// the directory's end and the note's end.
#include "reader/makers/misplaced_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ivel {
namespace {

struct Value {
    uint16_t type;
    uint32_t count;
    int64_t offset;  // as written, from note byte 0
};

// A little-endian directory at byte 0 of a note of `size` bytes whose entries point where
// they are told to.
std::string Note(const std::vector<Value>& values, size_t size) {
    std::string note;
    const auto put = [&note](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) note += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(values.size(), 2);
    for (const Value& v : values) {
        put(0x0100, 2);
        put(v.type, 2);
        put(v.count, 4);
        put(static_cast<uint64_t>(v.offset), 4);
    }
    put(0, 4);
    note.resize(size, '\0');
    return note;
}

struct ShiftCase {
    const char* name;
    std::vector<Value> values;
    size_t size;
    std::optional<int64_t> shift;
};

// Two entries: the directory ends at byte 2 + 24 + 4 = 30.
const ShiftCase kCases[] = {
    {"PackedValuesOffBy76", {{7, 40, 30 + 76}, {10, 1, 30 + 76 + 40}}, 30 + 48, 76},
    {"ValuesInside", {{7, 40, 30}, {10, 1, 70}}, 78, std::nullopt},
    {"InPlaceValuesOnly", {{4, 1, 0x7FFFFF00}, {3, 2, 0x7FFFFF00}}, 30, std::nullopt},
    {"OneOffsetAstray", {{7, 40, 30}, {10, 1, 0x7FFFFF00}}, 78, std::nullopt},
    {"LoneValueFarOut", {{7, 8, 0x7FFFFF00}}, 18 + 8, std::nullopt},
    {"LoneValueNear", {{7, 8, 18 + 4}}, 18 + 8, std::nullopt},
    {"ShiftAsLargeAsTheNote", {{7, 20, 30 + 78}, {7, 28, 30 + 78 + 20}}, 78, std::nullopt},
    {"GapLeftAtTheEnd", {{7, 40, 30 + 76}, {10, 1, 30 + 76 + 40}}, 30 + 48 + 4, std::nullopt},
};

class MisplacedValues : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(MisplacedValues, ShiftOnlyWhereBothEndsMeet) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(MisplacedValuesShift(Note(c.values, c.size), 0, false, 0), c.shift);
}

INSTANTIATE_TEST_SUITE_P(Cases, MisplacedValues, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MisplacedValues, DirectoryCutShortOrOutsideHasNone) {
    const std::string note = Note({{7, 40, 30 + 76}, {10, 1, 30 + 76 + 40}}, 78);
    EXPECT_EQ(MisplacedValuesShift(note.substr(0, 20), 0, false, 0), std::nullopt);
    EXPECT_EQ(MisplacedValuesShift(note, 77, false, 0), std::nullopt);
    EXPECT_EQ(MisplacedValuesShift(note, -1, false, 0), std::nullopt);
    // The same note read with offsets from its byte 10.
    EXPECT_EQ(MisplacedValuesShift(note, 0, false, 10), 66);
}

}  // namespace
}  // namespace ivel

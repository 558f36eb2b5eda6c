#include "shell/kv.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ivel {
namespace {

struct HexCase {
    const char* text;
    uint32_t color;
};

TEST(KvHexToColor, ReadsRedGreenBlueIntoLowToHighBytes) {
    const HexCase cases[] = {
        {"b4dafe", 16702132}, {"B4DAFE", 16702132},   {"e5e5e5", 15066597}, {"ff8000", 33023},
        {"FFFFFF", 16777215}, {"b4dafe99", 16702132}, {"abcde", 970155},    {"000000", 0},
    };
    for (const HexCase& c : cases) EXPECT_EQ(HexToColor(c.text), c.color) << c.text;
}

TEST(KvHexToColor, RejectsGroupsThatAreNotHexadecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"#b4daf", "'$#b' is not a valid integer value"},
        {"b4da", "'$' is not a valid integer value"},
        {"zz0000", "'$zz' is not a valid integer value"},
        {"", "'$' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            HexToColor(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), message) << text;
        }
    }
}

struct SplitCase {
    const char* text;
    const char* left;
    const char* right;
};

TEST(KvSplitText, CutsAtTheFirstSeparatorAndTrims) {
    const SplitCase cases[] = {
        {"Make = Canon", "Make", "Canon"},
        {"Resolution = 72 = 72", "Resolution", "72 = 72"},
        {"Hello", "", "Hello"},
        {"= x", "", "x"},
        {"x =", "x", ""},
        {"\t Name =\r\n value \x01", "Name", "value"},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitText(c.text, "=", true), c.left) << c.text;
        EXPECT_EQ(SplitText(c.text, "=", false), c.right) << c.text;
    }
}

TEST(KvSplitText, LongerAndEmptySeparators) {
    EXPECT_EQ(SplitText("a := b := c", ":=", false), "b := c");
    EXPECT_EQ(SplitText("a := b", ":=", true), "a");
    EXPECT_EQ(SplitText(" a = b ", "", true), "");
    EXPECT_EQ(SplitText(" a = b ", "", false), "a = b");
}

TEST(KvPadText, PadsUpToTheWidthAndNeverShortens) {
    EXPECT_EQ(PadText("ab", " ", 5, false), "ab   ");
    EXPECT_EQ(PadText("ab", " ", 5, true), "   ab");
    EXPECT_EQ(PadText("abcdef", " ", 5, false), "abcdef");
    EXPECT_EQ(PadText("ab", "xyz", 4, false), "abxyz");
    EXPECT_EQ(PadText("ab", "xyz", 4, true), "xyzab");
    EXPECT_EQ(PadText("ab", " ", -3, false), "ab");
}

TEST(KvPadText, EmptyPadStringLeavesTheTextAsItIs) { EXPECT_EQ(PadText("ab", "", 10, true), "ab"); }

TEST(KvTaskbar, SwitchingDoesNothingWithoutATaskbarWindow) {
    EnableTaskbar(false);
    ShowTaskbar(false);
    EnableTaskbar(true);
    ShowTaskbar(true);
    SUCCEED();
}

}  // namespace
}  // namespace ivel

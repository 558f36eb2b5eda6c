/*
 * Checks the conversion of hexadecimal colour texts to numbers, and that the taskbar switches run
 * through where there is no taskbar window.
 */
#include "common/kv.h"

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
    // Red is the lowest byte: ff8000 gives 0x0080ff, or 33023. Digits after the sixth are ignored,
    // and abcde is read as ab, cd and e.
    const HexCase cases[] = {
        {"b4dafe", 16702132}, {"B4DAFE", 16702132},   {"e5e5e5", 15066597}, {"ff8000", 33023},
        {"FFFFFF", 16777215}, {"b4dafe99", 16702132}, {"abcde", 970155},    {"000000", 0},
    };
    for (const HexCase& c : cases) EXPECT_EQ(HexToColor(c.text), c.color) << c.text;
}

TEST(KvHexToColor, RejectsGroupsThatAreNotHexadecimal) {
    // The message quotes the first pair that fails: b4da has no third pair, so the quoted text is
    // a bare $.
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

TEST(KvTaskbar, SwitchingDoesNothingWithoutATaskbarWindow) {
    EnableTaskbar(false);
    ShowTaskbar(false);
    EnableTaskbar(true);
    ShowTaskbar(true);
    SUCCEED();
}

}  // namespace
}  // namespace ivel

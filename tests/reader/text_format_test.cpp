/*
 * Checks the printf-like formatter in two ways. Tables of hand-written cases fix the rules for
 * rounding, width, precision and odd patterns. Bulk comparisons then send the same pattern and
 * value through the reference formatter, FormatText and AppendFormatted, and the texts must agree
 * exactly. RoundHalfEven is tested here too, and it breaks ties differently from the fixed-point
 * conversions.
 */
#include "reader/text/text_format.h"

#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "reader/text_format_reference.h"

namespace ivel {
namespace {

struct FormatCase {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

// FormatText takes an initializer list; the cases hold up to three arguments.
std::string Apply(const FormatCase& c) {
    switch (c.args.size()) {
        case 0: return FormatText(c.pattern, {});
        case 1: return FormatText(c.pattern, {c.args[0]});
        case 2: return FormatText(c.pattern, {c.args[0], c.args[1]});
        // Reads three arguments whatever the count, so a case with a fourth would lose it silently
        // and needs its own branch.
        default: return FormatText(c.pattern, {c.args[0], c.args[1], c.args[2]});
    }
}

TEST(TextFormatTest, FixedPointRoundsHalvesAwayFromZero) {
    const FormatCase cases[] = {
        {"%5.2f", {0.125}, " 0.13"},
        {"%0.1f", {2.25}, "2.3"},
        {"%0.0f", {0.5}, "1"},
        {"%0.0f", {-0.5}, "-1"},
        {"%0.0f", {1.5}, "2"},
        {"%0.0f", {2.5}, "3"},
        {"%0.1f", {-2.25}, "-2.3"},
        // The decimal a double stands for is rounded, not its binary expansion.
        {"%5.2f", {2.675}, " 2.68"},
        {"%0.1f", {0.15}, "0.2"},
        {"%0.2f", {1.005}, "1.01"},
        // Carry through every digit.
        {"%0.2f", {9.995}, "10.00"},
        {"%0.0f", {99.5}, "100"},
        {"%4.4f", {0.00390625}, "0.0039"},
        {"%4.4f", {0.015625}, "0.0156"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Apply(c), c.expected) << c.pattern;
}

// The width is a minimum and does not cut: 123456.789 under %5.2f keeps its nine characters. A
// negative value that rounds to zero loses its sign, an integer argument is formatted as a real
// number, and a bare %f gives six decimals.
TEST(TextFormatTest, FixedPointWidthAndMagnitudes) {
    const FormatCase cases[] = {
        {"%5.2f", {72.0}, "72.00"},
        {"%5.2f", {5.0}, " 5.00"},
        {"%5.2f", {123456.789}, "123456.79"},
        {"%5.2f mm", {35.0}, "35.00 mm"},
        {"F%0.1f", {2.8}, "F2.8"},
        {"%0.0f", {0.0}, "0"},
        {"%0.2f", {-0.001}, "0.00"},  // no "-0.00"
        {"%0.0f", {1e20}, "100000000000000000000"},
        {"%0.3f", {1e-7}, "0.000"},
        {"%0.10f", {1e-7}, "0.0000001000"},
        {"%0.4f", {5e-5}, "0.0001"},
        {"%0.2f", {std::nan("")}, "NAN"},
        {"%0.2f", {-std::numeric_limits<double>::infinity()}, "-INF"},
        {"%0.1f", {int64_t{3}}, "3.0"},
        {"%f", {1.0}, "1.000000"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Apply(c), c.expected) << c.pattern;
}

// %d of 2.9 drops the fraction instead of rounding it, and %x of -1 gives eight digits, the low 32
// bits of a 64-bit argument. A precision cuts text (%.2s of abcd is ab) but pads hex digits with
// zeros (%.4x of 0x1a is 001a). Unknown conversions and a lone percent sign stay as written, and
// surplus arguments are ignored.
TEST(TextFormatTest, TextIntegerAndLiteralConversions) {
    const FormatCase cases[] = {
        {"%s sec", {std::string("1/60")}, "1/60 sec"},
        {"%d/%d", {int64_t{1}, int64_t{60}}, "1/60"},
        {"%d/%d", {int64_t{-5}, int64_t{0}}, "-5/0"},
        {" (1/%d)", {int64_t{256}}, " (1/256)"},
        {"%d", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"%d", {2.9}, "2"},
        {"%s", {int64_t{42}}, "42"},
        {"%s", {1.5}, "1.5"},
        {"%-5s|", {std::string("ab")}, "ab   |"},
        {"%5s|", {std::string("ab")}, "   ab|"},
        {"%.2s", {std::string("abcd")}, "ab"},
        {"%3d", {int64_t{7}}, "  7"},
        {"%.4x%.4X", {int64_t{0x1a}, int64_t{0xbeef}}, "001aBEEF"},
        {"%x", {int64_t{-1}}, "ffffffff"},
        {"100%%", {}, "100%"},
        {"%q and %", {}, "%q and %"},
        {"'%s' is not a valid integer value", {std::string("$G")}, "'$G' is not a valid integer value"},
        {"no conversions", {int64_t{1}}, "no conversions"},
        {"%0.0f:%0.0f:%0.0f", {14.0, 30.0, 25.4}, "14:30:25"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(Apply(c), c.expected) << c.pattern;
}

// Running out of arguments is no error: %d/%d given just 1 puts 0 in the second place, which makes
// 1/0.
TEST(TextFormatTest, MissingArgumentsFormatAsEmptyOrZero) {
    EXPECT_EQ(FormatText("%d/%d", {int64_t{1}}), "1/0");
    EXPECT_EQ(FormatText("[%s]", {}), "[]");
    EXPECT_EQ(FormatText("%0.1f", {}), "0.0");
}

// Unlike %0.0f, which turns 2.5 into 3, a tie here goes to the even integer, so 2.5 gives 2 and
// 3.5 gives 4. 256.00000000000006 is the next double above 256 and must still come down to it.
TEST(TextFormatTest, RoundHalfEvenGoesToTheEvenNeighbour) {
    const struct {
        double value;
        int64_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {0.5, 0},
        {1.5, 2},
        {-2.5, -2},
        {-3.5, -4},
        {-0.5, 0},
        {1.49, 1},
        {1.51, 2},
        {-1.51, -2},
        {256.00000000000006, 256},
        {0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// Converting a double outside the range of int64_t is undefined in C++, so such values have to be
// caught before the cast. Too large a value gives the nearest end of the range, and NaN gives 0.
TEST(TextFormatTest, RoundHalfEvenClampsWhatDoesNotFit) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven(inf), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(RoundHalfEven(-inf), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<int64_t>::max());
}

// The numbers the fast formatter is held to the reference with: decimals as files carry them
// (and their halves), the neighbours of every rounding edge, signed zeros, the ends of the
// double range and whatever a random bit pattern gives.
std::vector<double> NumbersToCompare() {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that literal is stored as
    // 9007199254740992.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::nan(""),
                                  1e15,
                                  1e16,
                                  1e17,
                                  9007199254740993.0,
                                  123456789012345678901234567890.0,
                                  1e-5,
                                  1e-300,
                                  0.5,
                                  -0.5,
                                  9.5,
                                  99.995,
                                  999999.9999995};
    // For n = 5 and scale = 10 the four values are 0.5, the doubles just above and below it, and
    // 0.505, which is a rounding edge at two decimals.
    for (int scale : {1, 10, 100, 1000, 10000, 100000}) {
        for (int n = -2100; n <= 2100; ++n) {
            const double value = static_cast<double>(n) / scale;
            values.push_back(value);
            values.push_back(std::nextafter(value, 1e300));
            values.push_back(std::nextafter(value, -1e300));
            values.push_back(value + 0.5 / scale / 10);  // a half in the next place
        }
    }
    // The seed is fixed and the standard defines this generator's output, so a mismatch comes back
    // with the same value on the next run.
    std::mt19937_64 random(20261214);
    // Short decimals of every length, the decimal halves between them, and their neighbours:
    // where the shortest text and the binary value can fall on two sides of a rounding edge.
    double scale = 1;
    for (int places = 1; places <= 13; ++places) {
        scale *= 10;
        for (int i = 0; i < 2000; ++i) {
            // Below 2^53, so the integer is exact. With digits = 123 and scale = 10 the pair is
            // 12.3 and 247 / 20 = 12.35, halfway to 12.4.
            const double digits = static_cast<double>(random() % 2000000000);
            for (const double value : {digits / scale, (2 * digits + 1) / (2 * scale)}) {
                values.push_back(value);
                values.push_back(-value);
                values.push_back(std::nextafter(value, 1e300));
                values.push_back(std::nextafter(std::nextafter(value, -1e300), -1e300));
            }
        }
    }
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = random();
        double value = 0;
        static_assert(sizeof value == sizeof bits);
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
        // and a number of everyday size: a ratio of two 32-bit numbers, as a RATIONAL gives
        const auto num = static_cast<int32_t>(random());
        // The + 1 keeps the divisor between 1 and 100000, so there is no division by zero.
        const auto den = static_cast<int32_t>(random() % 100000 + 1);
        values.push_back(static_cast<double>(num) / den);
        values.push_back(static_cast<double>(num % 100000) / den);
    }
    return values;
}

// Integer and text conversions are in the list as well, because a double argument has to be
// accepted by them too.
TEST(TextFormatTest, GivesTheReferenceFormattersTextForEveryNumberAndPattern) {
    const char* patterns[] = {"%5.2f",  "%0.1f",  "%0.0f", "%4.4f sec", "%f",   "%0.10f", "%.3f", "%-9.3f|",
                              "%12.5f", "%0.20f", "%d",    "%5d",       "%.4d", "%x",     "%.4X", "%s",
                              "%.3s",   "%-12s|", "%s mm", "F%0.1f",    "%u",   "%.0f",   "%9.9d"};
    int mismatches = 0;
    for (const double value : NumbersToCompare()) {
        for (const char* pattern : patterns) {
            const std::string expected = reference::FormatText(pattern, {value});
            const std::string got = FormatText(pattern, {value});
            // Starts non-empty to prove that AppendFormatted keeps what is already there.
            std::string appended = "x";
            AppendFormatted(appended, pattern, {value});
            if (got != expected || appended != "x" + expected) {
                // Hexfloat shows the exact value, so neighbouring doubles that print alike in
                // decimal can be told apart.
                ADD_FAILURE() << pattern << " of " << std::hexfloat << value << ": " << got << " instead of "
                              << expected;
                // Gives up at the 21st mismatch, because a broken formatter could otherwise report
                // millions of failures.
                if (++mismatches > 20) return;
            }
        }
    }
}

TEST(TextFormatTest, GivesTheReferenceFormattersTextForIntegersAndTexts) {
    const std::vector<FormatArg> args = {int64_t{0},
                                         int64_t{-1},
                                         int64_t{255},
                                         std::numeric_limits<int64_t>::min(),
                                         std::numeric_limits<int64_t>::max(),
                                         int64_t{std::numeric_limits<int32_t>::min()},
                                         std::string(),
                                         std::string("1/60"),
                                         std::string("-12.5e3"),
                                         std::string("abcdefghijklmnop")};
    // The last two patterns mix a literal percent sign with an unknown conversion, and ask for a
    // very large width and precision.
    const char* patterns[] = {"%d",   "%-6d|", "%.8d",  "%x",     "%.4X",       "%s",
                              "%.2s", "%8s|",  "%0.2f", "%%%d%q", "%1000.1000f"};
    for (const FormatArg& arg : args) {
        for (const char* pattern : patterns) {
            const std::string expected = reference::FormatText(pattern, {arg});
            EXPECT_EQ(FormatText(pattern, {arg}), expected) << pattern;
            std::string appended;
            // The visit unwraps the held type, so a view is built from an integer, a double or a
            // string as the case may be.
            std::visit([&](const auto& value) { AppendFormatted(appended, pattern, {FormatArgView(value)}); }, arg);
            EXPECT_EQ(appended, expected) << pattern;
        }
    }
}

}  // namespace
}  // namespace ivel

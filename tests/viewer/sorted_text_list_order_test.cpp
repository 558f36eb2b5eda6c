// The lists order by a comparison that avoids the collator for plain ASCII lines; it must give
// exactly the order Qt's collation of the display texts gives, on real lines and tricky ones.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "samples.h"
#include "sorted_text_list_qt_order.h"
#include "viewer/core/sorted_text_list.h"
#include "viewer/core/viewer_document.h"
#include "viewer/list_lines.h"

namespace ivel {
namespace {

std::vector<std::string> SampleLines() {
    std::vector<std::string> lines;
    ViewerDocument document;
    for (const char* folder : {"cameras", "exif-org", "makernotes"}) {
        const QDir dir(QStringLiteral(IVEL_SAMPLES_DIR "/") + folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            document.LoadFile(dir.filePath(name).toStdString());
            for (int tab = 0; tab < kTabCount; ++tab)
                for (const std::string& line : LinesOf(document.TabLines(tab))) lines.push_back(line);
        }
    }
    return lines;
}

// Case, accents in both encodings, bytes above 127, invalid UTF-8, control and ignorable
// characters, punctuation against letters and digits, prefixes and empty texts.
std::vector<std::string> TrickyLines() {
    std::vector<std::string> lines = {
        "",
        "a",
        "A",
        "ab",
        "aB",
        "Ab",
        "a b",
        "a-b",
        "a_b",
        "a.b",
        "a1",
        "a10",
        "a9",
        "a = 1",
        "a=1",
        "A = 1",
        "Make = Canon",
        "MAKE = canon",
        "make = Canon ",
        "Note = a",
        std::string("Note = a\x01", 9),
        std::string("Note = \x00"
                    "a",
                    9),
        "Note = a\x7F",
        "Note\t= a",
        "Note\r\n= a",
        "Note = \\a",
        "caf\xC3\xA9 = 1",
        "caf\xC3\x89 = 1",
        "caf\xE9 = 1",
        "caf\xC9 = 1",
        "cafe = 1",
        "CAFE = 1",
        "caf\xC3\xA8 = 1",
        "\xC3\xA9",
        "\xC3\x89",
        "e",
        "E",
        "\xE9",
        "f",
        "\xC3\x85 = 4",
        "\xC5 = 4",
        "z = 5",
        "\xC3\xB6",
        "o",
        "oe",
        "\xC3\x9F",
        "ss",
        "SS",
        "\x80\x81\x8D",
        "\xFF\xFE",
        "\xC3",
        "\xE2\x82",
        "\xED\xA0\x80",
        "\xEF\xBB\xBF"
        "a",
        "\xE2\x82\xAC = euro",
        "\x80 = euro",
        "\xEF\xBF\xBE",
        "Thumbnail Length = 4761",
        "Thumbnail Start = 5120",
        "ThumbnailOffset = 5120",
        "\x01",
        "\x01\x02",
        " ",
        "  ",
        "'",
        "\"",
        "-",
        "~",
        // ASCII up to a character beyond it: combining marks, ignorables, expansions, letters
        // of other scripts, and the reader's own Windows-1252 degree sign.
        "e\xCC\x81",
        "e\xCC\x81x",
        "ex",
        "e\xCC\xA7",
        "a\xCC\x8A = 4",
        "a\xC2\xAD",
        "ab\xC2\xAD",
        "ab",
        "a\xE2\x80\x8B"
        "b",
        "ae = 1",
        "\xC3\xA6 = 1",
        "af = 1",
        "ad = 1",
        "\xC3\x86",
        "A\xC3\xA6",
        "Orientation = Clockwise 90\xB0",
        "Orientation = Clockwise 90\xC2\xB0",
        "Orientation = Clockwise 90",
        "Orientation = Clockwise 900",
        "Orientation = Clockwise 90 ",
        "Orientation = Clockwise 90\x01\xB0",
        "\xCE\xB1",
        "a\xCE\xB1",
        "a\xD0\xB0",
        "\xEF\xBC\xA1",
        "a\xEF\xBC\xA1",
        "a\xC2\xA0"
        "b",
        "a b",
        "1\xC2\xBD",
        "1 1/2",
        "\xE2\x84\xAB",
        "\xC3\x85",
        "\xC2\xB5",
        "\xCE\xBC",
        "m",
        "x\xF0\x9F\x93\xB7",
        "x",
    };
    for (int c = 0; c < 0x80; ++c) {
        lines.push_back(std::string(1, static_cast<char>(c)));
        lines.push_back("x" + std::string(1, static_cast<char>(c)) + "y");
    }
    return lines;
}

// Every two-character ASCII text: each character's weight against every other's in context.
std::vector<std::string> AsciiPairs() {
    std::vector<std::string> lines;
    for (int first = 0; first < 0x80; ++first)
        for (int second = 0; second < 0x80; ++second)
            lines.push_back(std::string{static_cast<char>(first), static_cast<char>(second)});
    return lines;
}

// Sorted by the list's comparison, every two neighbours compare as Qt's comparison says; as
// both are orders, all pairs then agree. A sample of random pairs is checked as well.
void ExpectSameOrder(std::vector<std::string> lines) {
    const auto ours = [](const std::string& a, const std::string& b) { return SortedTextList::CompareLines(a, b); };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const std::string& a, const std::string& b) { return ours(a, b) < 0; });
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& a = lines[i - 1];
        const std::string& b = lines[i];
        ASSERT_EQ(ours(a, b), QtListOrder(a, b)) << '"' << a << "\" / \"" << b << '"';
        ASSERT_EQ(ours(b, a), QtListOrder(b, a)) << '"' << b << "\" / \"" << a << '"';
    }
    std::mt19937 random(14);
    std::uniform_int_distribution<size_t> pick(0, lines.size() - 1);
    for (int n = 0; n < 20000; ++n) {
        const std::string& a = lines[pick(random)];
        const std::string& b = lines[pick(random)];
        ASSERT_EQ(ours(a, b), QtListOrder(a, b)) << '"' << a << "\" / \"" << b << '"';
    }
}

TEST(SortedTextListOrder, SampleLinesOrderAsQtOrdersThem) {
    SKIP_WITHOUT_SAMPLES();
    ExpectSameOrder(SampleLines());
}

TEST(SortedTextListOrder, TrickyLinesOrderAsQtOrdersThem) {
    std::vector<std::string> lines = TrickyLines();
    for (const std::string& line : SampleLines()) lines.push_back(line);
    ExpectSameOrder(lines);
}

TEST(SortedTextListOrder, AllAsciiPairsOrderAsQtOrdersThem) { ExpectSameOrder(AsciiPairs()); }

// The list built by AddText is the one a sorted insert with Qt's comparison builds, duplicates
// dropped the same way (the first of lines equal but for case stays).
TEST(SortedTextListOrder, AddingKeepsWhatQtsComparisonKeeps) {
    std::vector<std::string> lines = TrickyLines();
    for (const std::string& line : SampleLines()) lines.push_back(line);
    std::mt19937 random(3);
    std::shuffle(lines.begin(), lines.end(), random);

    SortedTextList list;
    std::vector<std::string> expected;
    for (const std::string& line : lines) {
        const auto before = [](const std::string& a, const std::string& b) { return QtListOrder(a, b) < 0; };
        const auto at = std::lower_bound(expected.begin(), expected.end(), line, before);
        const bool duplicate = at != expected.end() && QtListOrder(*at, line) == 0;
        if (!duplicate) expected.insert(at, line);
        list.AddText(line);
    }
    EXPECT_EQ(LinesOf(list), expected);
}

}  // namespace
}  // namespace ivel

// Pairing two files' lines: by label and occurrence, in the viewer's order, every line kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/export/list_comparison.h"

namespace ivel {
namespace {

// The second member is the length of the label, so it marks where the label ends and the separator
// begins. Pair("A", "") still has a separator after its label, unlike FreeText("A").
OwnedLine Pair(const std::string& label, const std::string& value) {
    return {label + std::string(kTagLineSeparator) + value, label.size()};
}

// kFreeText stands where a label's length would, so the line counts as having no label, whatever
// its text holds.
OwnedLine FreeText(const std::string& text) { return {text, TagLine::kFreeText}; }

// "=A" same, "~A" changed, "<A" only in the first, ">A" only in the second; A the line's label,
// or its text for a free text.
std::vector<std::string> Marks(const std::vector<ComparedLine>& lines) {
    std::vector<std::string> marks;
    for (const ComparedLine& line : lines) {
        // The first side wins when both are there, so a changed free text is marked with its old
        // wording, "~old comment". The second side is read only when the first is empty, which
        // relies on each compared line having at least one side.
        const OwnedLine& shown = line.first ? *line.first : *line.second;
        const std::string label(shown.Tag().Label());
        switch (line.difference) {
            case LineDifference::Same: marks.push_back("=" + label); break;
            case LineDifference::Changed: marks.push_back("~" + label); break;
            case LineDifference::OnlyInFirst: marks.push_back("<" + label); break;
            case LineDifference::OnlyInSecond: marks.push_back(">" + label); break;
        }
    }
    return marks;
}

struct ComparisonCase {
    const char* name;
    std::vector<OwnedLine> first;
    std::vector<OwnedLine> second;
    std::vector<std::string> marks;
};

TEST(LineComparison, PairsLinesByLabelInTheViewersOrder) {
    // In the case with a label twice, the first A lines are equal, the second differ (2 against
    // 9), and the third has no partner, hence "=A", "~A", ">A". In the last case both lines read
    // "A" as label, yet they give two marks, so being free text counts in the pairing too.
    const ComparisonCase cases[] = {
        {"identical lists", {Pair("A", "1"), Pair("B", "2")}, {Pair("A", "1"), Pair("B", "2")}, {"=A", "=B"}},
        {"a changed value", {Pair("A", "1"), Pair("B", "2")}, {Pair("A", "1"), Pair("B", "3")}, {"=A", "~B"}},
        {"a value's letter case is a change", {Pair("A", "x")}, {Pair("A", "X")}, {"~A"}},
        {"lines of one file only, each where its file has it",
         {Pair("A", "1"), Pair("C", "3")},
         {Pair("B", "2"), Pair("C", "3"), Pair("D", "4")},
         {"<A", ">B", "=C", ">D"}},
        {"an empty side", {}, {Pair("A", "1")}, {">A"}},
        {"a label twice pairs by occurrence",
         {Pair("A", "1"), Pair("A", "2")},
         {Pair("A", "1"), Pair("A", "9"), Pair("A", "3")},
         {"=A", "~A", ">A"}},
        {"free texts pair with each other", {FreeText("old comment")}, {FreeText("new comment")}, {"~old comment"}},
        {"a free text never pairs with a label", {FreeText("A")}, {Pair("A", "")}, {"<A", ">A"}},
    };
    for (const ComparisonCase& c : cases) EXPECT_EQ(Marks(CompareLines(c.first, c.second)), c.marks) << c.name;
}

TEST(LineComparison, ChangedLinesKeepBothValues) {
    const std::vector<ComparedLine> lines = CompareLines({Pair("Make", "Canon")}, {Pair("Make", "NIKON")});
    // Stops the test here on any other count, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first->Tag().Value(), "Canon");
    EXPECT_EQ(lines[0].second->Tag().Value(), "NIKON");
}

}  // namespace
}  // namespace ivel

#include "viewer/core/tag_line.h"
#include "viewer/text/display_qstring.h"

#include <gtest/gtest.h>

#include <string>

namespace ivel {
namespace {

struct SplitCase {
    const char* what;
    std::string line;
    std::string key;
    std::string value;
};

class TagLineSplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TagLineSplitCases, SplitsAtFirstEqualsSignTrimmed) {
    const TagLineParts parts = SplitTagLine(GetParam().line);
    EXPECT_EQ(parts.key, GetParam().key) << GetParam().what;
    EXPECT_EQ(parts.value, GetParam().value) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    TagLine, TagLineSplitCases,
    ::testing::Values(SplitCase{"tag line", "Make = Canon", "Make", "Canon"},
                      SplitCase{"value holding '='", "User comment = a=b = c", "User comment", "a=b = c"},
                      SplitCase{"no '=': empty key, whole line", "  just a comment  ", "", "just a comment"},
                      SplitCase{"empty value", "Model = ", "Model", ""},
                      SplitCase{"empty key", " = value", "", "value"},
                      SplitCase{"control bytes trimmed", "\tKey\x01 =\r\nvalue\n", "Key", "value"},
                      SplitCase{"empty line", "", "", ""}));

TEST(TagLineDisplay, WholeLineDecidesTheEncoding) {
    const TagLineDisplayParts parts = SplitTagLineForDisplay("Orientation = Rotated 180\xB0");
    EXPECT_EQ(parts.key, QStringLiteral("Orientation"));
    EXPECT_EQ(parts.value, QString::fromUtf8("Rotated 180\xC2\xB0"));
}

TEST(TagLineDisplay, Utf8ValueKeptWithEqualsInside) {
    const TagLineDisplayParts parts = SplitTagLineForDisplay("Caption = caf\xC3\xA9 = bar ");
    EXPECT_EQ(parts.key, QStringLiteral("Caption"));
    EXPECT_EQ(parts.value, QString::fromUtf8("caf\xC3\xA9 = bar"));
}

TEST(TagLineDisplay, ByteOrderMarksAtTheStartOfKeyAndValueKept) {
    const TagLineDisplayParts parts = SplitTagLineForDisplay("\xEF\xBB\xBFNote = \xEF\xBB\xBFtext");
    EXPECT_EQ(parts.key, QString(QChar(0xFEFF)) + QStringLiteral("Note"));
    EXPECT_EQ(parts.value, QString(QChar(0xFEFF)) + QStringLiteral("text"));
}

}  // namespace
}  // namespace ivel

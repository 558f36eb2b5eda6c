/*
 * Checks what a line of a list shows in the grid's two columns. Each case is put into a
 * SortedTextList as a pair or a free text, read back as the list's one line and passed to
 * ShownParts, so the way the list stores a line is tested along with the way it is shown.
 */
#include "viewer/core/tag_line.h"

#include <gtest/gtest.h>

#include <string>

#include "viewer/core/sorted_text_list.h"
#include "viewer/text/display_qstring.h"

namespace ivel {
namespace {

// A line as the lists keep it.
struct Entry {
    // Chooses between AddPair and AddText; when false, the value is not used.
    bool pair;
    std::string label;  // the free text when the line is none
    std::string value;
};

// The entry to store and the two column texts expected from it; the first member merely names the
// case in a failure message.
struct ColumnsCase {
    const char* what;
    Entry entry;
    QString first;
    QString second;
};

class TagLineColumns : public ::testing::TestWithParam<ColumnsCase> {};

// The grid's columns come from the pair itself: a value holding " = " stays whole, a label is
// never cut, and a comment is never split.
TEST_P(TagLineColumns, AreTheTrimmedPartsReadInTheWholeLinesEncoding) {
    const Entry& entry = GetParam().entry;
    SortedTextList list;
    if (entry.pair)
        list.AddPair(entry.label, entry.value);
    else
        list.AddText(entry.label);
    const TagLineDisplayParts parts = ShownParts(list[0]);
    EXPECT_EQ(parts.key, GetParam().first) << GetParam().what;
    EXPECT_EQ(parts.value, GetParam().second) << GetParam().what;
}

// The byte B0 alone is not valid UTF-8, so that whole line is read as Windows-1252 and the two
// bytes of the label's é show as two characters. In the base64 case 4 + 1500 = 1504 characters
// stand for 1504 / 4 * 3 = 1128 bytes.
INSTANTIATE_TEST_SUITE_P(
    TagLine, TagLineColumns,
    ::testing::Values(
        ColumnsCase{"tag", {true, "Make", "Canon"}, "Make", "Canon"},
        ColumnsCase{"value holding ' = '", {true, "User comment", "a=b = c"}, "User comment", "a=b = c"},
        ColumnsCase{"empty value", {true, "Model", ""}, "Model", ""},
        ColumnsCase{"empty label", {true, "", "value"}, "", "value"},
        ColumnsCase{"blanks and control bytes trimmed", {true, "\tKey\x01 ", "\r\nvalue\n"}, "Key", "value"},
        ColumnsCase{
            "comment whole, untrimmed, '=' and all", {false, " Shot at f=8 = sharp ", ""}, " Shot at f=8 = sharp ", ""},
        ColumnsCase{"Windows-1252 value: the label is read the same way",
                    {true, "Caf\xC3\xA9 name", "Rotated 180\xB0"},
                    QString::fromUtf8("Caf\xC3\x83\xC2\xA9 name"),
                    QString::fromUtf8("Rotated 180\xC2\xB0")},
        ColumnsCase{"a picture in base64 named by what it holds",
                    {true, "GImage:Data", "/9j/" + std::string(1500, 'A')},
                    "GImage:Data",
                    "(JPEG image, 1,128 bytes)"},
        ColumnsCase{"UTF-8 throughout",
                    {true, "Caption", "caf\xC3\xA9 = bar "},
                    "Caption",
                    QString::fromUtf8("caf\xC3\xA9 = bar")},
        ColumnsCase{"byte-order marks at the start of label and value kept",
                    {true, "\xEF\xBB\xBFNote", "\xEF\xBB\xBFtext"},
                    QString(QChar(0xFEFF)) + QStringLiteral("Note"),
                    QString(QChar(0xFEFF)) + QStringLiteral("text")}));

}  // namespace
}  // namespace ivel

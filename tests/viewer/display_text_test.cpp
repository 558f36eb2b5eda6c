/*
 * Checks that text of unknown encoding is shown as UTF-8 when the whole of it is valid and as
 * Windows-1252 otherwise, and that control bytes and backslashes can be escaped first. One table
 * of cases drives two parameterised tests: the first compares DisplayText with written-out
 * results, the second uses DisplayText as the reference for the functions that append UTF-8 to a
 * std::string. The last tests cover single bytes and the escaping by itself.
 */
#include "viewer/core/display_text.h"
#include "viewer/text/display_qstring.h"

#include <gtest/gtest.h>

#include <string>

namespace ivel {
namespace {

struct DisplayCase {
    const char* what;
    // A std::string rather than a C string, so a case can hold NUL bytes by giving its length.
    std::string bytes;
    QString expected;
};

class DisplayTextCases : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTextCases, ConvertsAsUtf8OrWindows1252) {
    EXPECT_EQ(DisplayText(GetParam().bytes), GetParam().expected) << GetParam().what;
}

std::string Utf8Of(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// The byte-to-byte conversions print what the conversion through QString prints.
TEST_P(DisplayTextCases, DirectUtf8IsTheDisplayTextInUtf8) {
    const std::string& bytes = GetParam().bytes;
    // Starts non-empty, so a conversion that overwrote its target instead of appending would fail.
    std::string direct = "prefix ";
    AppendDisplayUtf8(direct, bytes);
    EXPECT_EQ(direct, "prefix " + Utf8Of(DisplayText(bytes))) << GetParam().what;
    std::string escaped;
    AppendEscapedDisplayUtf8(escaped, bytes);
    EXPECT_EQ(escaped, Utf8Of(DisplayText(EscapeControlBytes(bytes)))) << GetParam().what;
}

// One byte decides for the whole text: C3 A9 20 E9 ends in a lone lead byte, so C3 and A9 become
// two characters of their own instead of one é.
INSTANTIATE_TEST_SUITE_P(
    DisplayText, DisplayTextCases,
    ::testing::Values(
        DisplayCase{"plain ASCII", "Canon EOS 40D", QStringLiteral("Canon EOS 40D")},
        DisplayCase{"empty", "", QString()},
        DisplayCase{"valid UTF-8 stays",
                    "Gr\xC3\xBC\xC3\x9F"
                    "e \xE2\x82\xAC \xF0\x9F\x93\xB7",
                    QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                      "e \xE2\x82\xAC \xF0\x9F\x93\xB7")},
        DisplayCase{"degree sign of the reader's tables", "Rotated 180\xB0", QString::fromUtf8("Rotated 180\xC2\xB0")},
        DisplayCase{"Windows-1252 upper half", "\x80\x85\x99\x9F\xE9",
                    QString::fromUtf8("\xE2\x82\xAC\xE2\x80\xA6\xE2\x84\xA2\xC5\xB8\xC3\xA9")},
        DisplayCase{"undefined bytes become C1 controls", std::string("\x81\x8D\x8F\x90\x9D"),
                    QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D)},
        DisplayCase{"leading byte-order mark kept", "\xEF\xBB\xBFnote",
                    QString(QChar(0xFEFF)) + QStringLiteral("note")},
        DisplayCase{"NUL bytes kept", std::string("a\0b", 3), QString(QChar('a')) + QChar(0) + QChar('b')},
        DisplayCase{"overlong form is not UTF-8", "\xC0\x80", QString::fromUtf8("\xC3\x80\xE2\x82\xAC")},
        DisplayCase{"surrogate is not UTF-8", "\xED\xA0\x80", QString::fromUtf8("\xC3\xAD\xC2\xA0\xE2\x82\xAC")},
        DisplayCase{"truncated sequence is not UTF-8", "ab\xC3", QString::fromUtf8("ab\xC3\x83")},
        DisplayCase{"beyond U+10FFFF is not UTF-8", "\xF4\x90\x80\x80",
                    QString::fromUtf8("\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC")},
        DisplayCase{"one bad byte turns the whole text to Windows-1252", "\xC3\xA9 \xE9",
                    QString::fromUtf8("\xC3\x83\xC2\xA9 \xC3\xA9")},
        DisplayCase{"noncharacters are UTF-8 too", "\xEF\xBF\xBE \xEF\xB7\x90 \xF4\x8F\xBF\xBF",
                    QString::fromUtf8("\xEF\xBF\xBE \xEF\xB7\x90 \xF4\x8F\xBF\xBF")},
        DisplayCase{"control bytes beside Windows-1252", std::string("\\\t\x01\x7F\xE9\x00\x9D", 7),
                    QString::fromUtf8("\\\t\x01\x7F\xC3\xA9") + QChar(0) + QChar(0x9D)}));

// Every byte alone and after a lead byte, through both conversions.
TEST(DisplayTextDirect, EveryByteConvertsAsThroughQString) {
    for (int byte = 0; byte < 256; ++byte) {
        // After the lead byte C3, 80 to BF completes a UTF-8 character and any other byte makes
        // the text Windows-1252: A9 gives é, 41 gives Ã and A. The final backslash checks escaping
        // after the converted byte.
        for (const std::string& bytes :
             {std::string(1, static_cast<char>(byte)), std::string("\xC3") + static_cast<char>(byte) + "\\"}) {
            std::string direct;
            AppendEscapedDisplayUtf8(direct, bytes);
            EXPECT_EQ(direct, Utf8Of(DisplayText(EscapeControlBytes(bytes)))) << byte;
            // Both functions append, so the first result must be cleared.
            direct.clear();
            AppendDisplayUtf8(direct, bytes);
            EXPECT_EQ(direct, Utf8Of(DisplayText(bytes))) << byte;
        }
    }
}

TEST(DisplayTextEscape, EscapesControlBytesAndBackslash) {
    // The length 11 keeps the NUL before z; it comes out as \x00, like the other control bytes
    // without a short form.
    EXPECT_EQ(EscapeControlBytes(std::string("a\\b\r\n\t\x01\x1F\x7F\0z", 11)), "a\\\\b\\r\\n\\t\\x01\\x1F\\x7F\\x00z");
}

TEST(DisplayTextEscape, LeavesHighBytesAlone) {
    EXPECT_EQ(EscapeControlBytes("180\xB0 \xC3\xA9 ~"), "180\xB0 \xC3\xA9 ~");
}

}  // namespace
}  // namespace ivel

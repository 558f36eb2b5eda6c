#include "viewer/text/path_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>
#include <string>

namespace ivel {
namespace {

QByteArray Bytes(const std::string& bytes) { return QByteArray::fromStdString(bytes); }

// Every byte string comes back whole; valid UTF-8 is the ordinary text, so that paths of
// UTF-8 names compare equal to the paths Qt gives.
TEST(PathBytes, EveryByteStringComesBackWhole) {
    const struct {
        const char* what;
        std::string bytes;
        bool plainUtf8;
    } cases[] = {
        {"ASCII", "/tmp/a.jpg", true},
        {"UTF-8 letters", "/tmp/caf\xC3\xA9/\xE6\x97\xA5.jpg", true},
        {"a character beyond U+FFFF", "/tmp/\xF0\x9F\x93\xB7.jpg", true},
        {"Latin-1", "/tmp/caf\xE9.jpg", false},
        {"a cut sequence at the end", "/tmp/a\xC3", false},
        {"overlong slash", "/tmp/\xC0\xAF.jpg", false},
        {"an encoded surrogate", "/tmp/\xED\xB2\x80.jpg", false},
        {"beyond U+10FFFF", "/tmp/\xF4\x90\x80\x80", false},
        {"every high byte", std::string("\x80\x81\x9F\xA0\xBF\xC1\xF5\xFE\xFF"), false},
    };
    for (const auto& c : cases) {
        const QString path = PathFromBytes(Bytes(c.bytes));
        EXPECT_EQ(PathBytes(path), Bytes(c.bytes)) << c.what;
        EXPECT_EQ(path == QString::fromUtf8(Bytes(c.bytes)), c.plainUtf8) << c.what;
    }
}

// A pair of surrogates is a character of its own, even when its second half is one of the
// values that stand for a byte.
TEST(PathBytes, ARealSurrogatePairIsNotTakenForAByte) {
    const QString path = QString::fromUtf8("\xF0\x9F\x93\xB7");  // U+1F4F7: D83D DCF7
    ASSERT_EQ(path.size(), 2);
    EXPECT_EQ(PathBytes(path), QByteArray("\xF0\x9F\x93\xB7"));
}

TEST(PathBytes, FileUrlsArePercentDecodedToBytes) {
    EXPECT_EQ(PathBytes(PathFromUrl(QUrl::fromEncoded("file:///tmp/caf%E9.jpg"))), QByteArray("/tmp/caf\xE9.jpg"));
    EXPECT_EQ(PathFromUrl(QUrl::fromLocalFile(QString::fromUtf8("/tmp/caf\xC3\xA9 x/"))),
              QString::fromUtf8("/tmp/caf\xC3\xA9 x"));
    EXPECT_TRUE(PathFromUrl(QUrl(QStringLiteral("https://example.org/a.jpg"))).isEmpty());
}

TEST(PathBytes, RelativePathsAreTakenFromTheCurrentFolder) {
    EXPECT_EQ(AbsolutePath(QStringLiteral("a/../b.jpg")), QDir::currentPath() + QStringLiteral("/b.jpg"));
    const QString latin1 = PathFromBytes("/x/./caf\xE9//b.jpg");
    EXPECT_EQ(PathBytes(AbsolutePath(latin1)), QByteArray("/x/caf\xE9/b.jpg"));
}

// Each name of a path is shown by the display rules on its own: a Latin-1 name in a UTF-8
// folder reads right, and so does the folder.
TEST(PathBytes, EachNameIsShownByTheDisplayRules) {
    const QString path = PathFromBytes("/home/j\xC3\xB6rg/caf\xE9 \x80.jpg");
    EXPECT_EQ(DisplayPath(path), QString::fromUtf8("/home/j\xC3\xB6rg/caf\xC3\xA9 \xE2\x82\xAC.jpg"));
    EXPECT_EQ(DisplayFileName(path), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC.jpg"));
    EXPECT_EQ(PathFileName(QStringLiteral("/a/b.jpg")), QStringLiteral("b.jpg"));
}

}  // namespace
}  // namespace ivel

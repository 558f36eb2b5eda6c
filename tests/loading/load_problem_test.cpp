/*
 * Checks the words a user reads when a file cannot be shown: the sentence for each cause, the
 * whole message built around a file name, and the messages that thrown errors and metadata error
 * texts turn into. The second test compares with text written out in full. The last two take
 * CannotShowMessage itself as the expected value, so they check which cause is chosen and leave
 * the wording to the tests before them. Paths here are only text; no file is opened.
 */
#include "viewer/loading/load_problem.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <stdexcept>

#include "reader/jpeg_image.h"
#include "viewer/text/path_bytes.h"

namespace ivel {
namespace {

TEST(LoadProblem, EveryCauseHasOneSentenceOfItsOwn) {
    std::set<QString> texts;
    for (const TLoadProblemText& row : kLoadProblemTexts) {
        // The same detail goes to each row, whether or not its sentence has a place for it; a "%1"
        // left in the result means the placeholder was not filled.
        const QString text = LoadProblemText(row.Problem, QStringLiteral("Permission denied"));
        EXPECT_TRUE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("%1"))) << text.toStdString();
        EXPECT_TRUE(texts.insert(text).second) << text.toStdString();
    }
    // Holds only while Unknown is the last cause and the values count up from zero. A cause added
    // before it without a row in the table then fails here.
    EXPECT_EQ(static_cast<int>(texts.size()), static_cast<int>(TLoadProblem::Unknown) + 1);
}

TEST(LoadProblem, MessageNamesTheFileWithoutItsFolderAndGivesTheReason) {
    const struct {
        TLoadProblem problem;
        QString detail;
        const char* expected;
    } cases[] = {
        {TLoadProblem::NotRegularFile, {}, "\"a.jpg\" cannot be shown. It is not a regular file."},
        {TLoadProblem::CannotOpen, QStringLiteral("Permission denied"),
         "\"a.jpg\" cannot be shown. It could not be opened: Permission denied."},
        {TLoadProblem::OutOfMemory, {}, "\"a.jpg\" cannot be shown. There is not enough memory to show this picture."},
        {TLoadProblem::FileEnded, {}, "\"a.jpg\" cannot be shown. The file ended before the picture did."},
    };
    // A name that is not UTF-8 reads as the list shows it.
    EXPECT_EQ(CannotShowMessage(PathFromBytes("/x/caf\xE9.jpg"), TLoadProblem::NotAPicture),
              QString::fromUtf8("\"caf\xC3\xA9.jpg\" cannot be shown. It is not a picture this program can read."));
    for (const auto& c : cases) {
        EXPECT_EQ(CannotShowMessage(QStringLiteral("/some/folder/a.jpg"), c.problem, c.detail),
                  QString::fromUtf8(c.expected));
        EXPECT_EQ(QString::fromUtf8(TCannotShow(QStringLiteral("/x/a.jpg"), c.problem, c.detail).what()),
                  QString::fromUtf8(c.expected));
    }
}

// Whatever is thrown while a file is read reaches the user in words, never as the name of an
// exception type or the library's own text.
TEST(LoadProblem, ThrownErrorsBecomeWords) {
    const QString file = QStringLiteral("/x/b.jpg");
    auto messageFor = [&](auto&& thrower) {
        try {
            thrower();
        } catch (...) {
            // Called inside the handler because it is not passed the error: it can only look at
            // the exception being handled at that moment.
            return MessageForCurrentException(file);
        }
        return QString();
    };
    EXPECT_EQ(messageFor([] { throw std::bad_alloc(); }), CannotShowMessage(file, TLoadProblem::OutOfMemory));
    EXPECT_EQ(messageFor([] { throw JpegDecodeError("Not a readable JPEG picture: bogus"); }),
              CannotShowMessage(file, TLoadProblem::DamagedThumbnail));
    EXPECT_EQ(messageFor([] { throw std::length_error("basic_string::_M_create"); }),
              CannotShowMessage(file, TLoadProblem::Unknown));
    // An int does not derive from std::exception, so this passes only if anything at all that is
    // thrown gets words.
    EXPECT_EQ(messageFor([] { throw 42; }), CannotShowMessage(file, TLoadProblem::Unknown));
    EXPECT_EQ(messageFor([&] { FailToShow(file, TLoadProblem::FileEnded); }),
              CannotShowMessage(file, TLoadProblem::FileEnded));
}

TEST(LoadProblem, LoadSequenceErrorsBecomeWords) {
    const QString file = QStringLiteral("/x/c.jpg");
    // Here the error arrives as text, not as an exception. The text is taken from a real bad_alloc
    // because its wording belongs to the standard library in use.
    EXPECT_EQ(MetadataProblemMessage(file, std::bad_alloc().what()),
              CannotShowMessage(file, TLoadProblem::OutOfMemory));
    EXPECT_EQ(MetadataProblemMessage(file, "basic_string::_M_create"), CannotShowMessage(file, TLoadProblem::Unknown));
}

}  // namespace
}  // namespace ivel

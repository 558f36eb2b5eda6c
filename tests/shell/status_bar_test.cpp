/*
 * Drives a real status bar widget and checks both what it shows and what it remembers. The bar
 * takes its time from a clock function that reads a field of the fixture, so a test ages messages
 * by changing that field, without waiting. The fixture first sets the usual text, which the
 * history test expects to find missing from the remembered messages.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "shell/status_bar.h"
#include "shell_test_app.h"

namespace ivel {
namespace {

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads now_ at each call, so a later change to now_ is seen without setting
        // the clock again.
        bar_.SetClock([this] { return now_; });
        bar_.resize(300, 19);
        bar_.SetSimpleText(QStringLiteral("Drop picture file(s) here."));
    }
    QDateTime now_{QDate(2026, 5, 4), QTime(14, 2, 31)};
    // Declared before bar_ because members are built in that order and a widget needs the
    // application to exist.
    QApplication& application_ = EnsureTestApplication();
    TSimpleStatusBar bar_;
};

TEST_F(StatusBarTest, ALongMessageIsCutWithAnEllipsisAndWholeInTheTooltip) {
    const QString message =
        QStringLiteral("6 files not added: a.txt, b.txt, c.txt, d.txt, e.txt and 1 more that is not a photo.");
    bar_.SetSimpleText(message);
    bar_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
    auto* panel = bar_.findChild<QLabel*>(QStringLiteral("SimplePanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->toolTip(), message);
    // The cut is for display; the getter still gives the whole message.
    EXPECT_EQ(bar_.SimpleText(), message);
    EXPECT_LE(panel->width(), bar_.width());
    const QImage shown = panel->grab().toImage();
    // The last pixel column stays free: the text is cut before the panel's edge, not clipped at it.
    bool lastColumnBlank = true;
    // Each pixel is compared with the top one of its column, so the test need not know the
    // background colour; a letter running into the edge would differ.
    for (int y = 0; y < shown.height(); ++y)
        if (shown.pixel(shown.width() - 1, y) != shown.pixel(shown.width() - 1, 0)) lastColumnBlank = false;
    EXPECT_TRUE(lastColumnBlank);
}

TEST_F(StatusBarTest, TheMessagesOfTheLastMinutesCanBeReadAgain) {
    bar_.SetSimpleText(QStringLiteral("\"a.jpg\" cannot be shown. It is not a regular file."));
    bar_.SetSimpleText(QStringLiteral("Drop picture file(s) here."));  // the usual text is no message
    now_ = now_.addSecs(61);
    bar_.SetSimpleText(QStringLiteral("2 files not added: x.txt and y.txt."));
    EXPECT_EQ(bar_.RecentMessages(), QStringList({"14:02:31  \"a.jpg\" cannot be shown. It is not a regular file.",
                                                  "14:03:32  2 files not added: x.txt and y.txt."}));
    // The second message is now kKeptSeconds - 30 old and stays. The first is 61 seconds older, at
    // kKeptSeconds + 31, and drops out.
    now_ = now_.addSecs(TSimpleStatusBar::kKeptSeconds - 30);
    EXPECT_EQ(bar_.RecentMessages(), QStringList({"14:03:32  2 files not added: x.txt and y.txt."}));

    QTest::mouseClick(&bar_, Qt::LeftButton);
    // The bar has no parent here, so window() is the bar itself and the dialog is looked for among
    // its descendants.
    const auto* window = bar_.window()->findChild<QDialog*>(QStringLiteral("dlgRecentMessages"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QPlainTextEdit*>()->toPlainText(),
              QStringLiteral("14:03:32  2 files not added: x.txt and y.txt."));
}

}  // namespace
}  // namespace ivel

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QMenu>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>

#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiCopyAndKeys : public ViewerFixture {
protected:
    void SetUp() override {
        ViewerFixture::SetUp();
        QApplication::clipboard()->clear();
    }

    QString Clipboard() const { return QApplication::clipboard()->text(); }

    // A key as the platform hands it to the window: the shortcut machinery runs first, then the
    // focused widget gets what is left.
    void PressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(shell_->windowHandle(), key, modifiers);
    }

    // A click on a row's tag (column 0) or value (column 1).
    void ClickCell(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = Grid().visualRect(Grid().model()->index(row, column));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    QString RowLine(int row) const { return Cell(row, 0) + " = " + Cell(row, 1); }
    TTagListTabs& Tabs() const { return *Widget<TTagListTabs>("pnEXIFTabs"); }
    int Tab() const { return Widget<QTabBar>("tsEXIF")->currentIndex(); }
};

// Clicks on tags or values select rows, Shift and Ctrl extend the selection, and both copy keys
// put the selected rows on the clipboard as tag lines, in the grid's order, one a line.
TEST_F(GuiCopyAndKeys, ClickedRowsAreCopiedAsTagLinesByEitherCopyKey) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    ShowActive();
    ASSERT_GT(Grid().model()->rowCount(), 6);
    const struct {
        int row;
        int column;
        Qt::KeyboardModifiers modifiers;
        Qt::Key copyKey;
        QList<int> copied;
    } steps[] = {
        {1, 0, {}, Qt::Key_C, {1}},                          // a tag's name
        {2, 1, {}, Qt::Key_Insert, {2}},                     // a value
        {5, 0, Qt::ShiftModifier, Qt::Key_C, {2, 3, 4, 5}},  // a range
        {0, 1, Qt::ControlModifier, Qt::Key_C, {0, 2, 3, 4, 5}},
        {3, 0, Qt::ControlModifier, Qt::Key_Insert, {0, 2, 4, 5}},
    };
    for (const auto& step : steps) {
        ClickCell(step.row, step.column, step.modifiers);
        PressInWindow(step.copyKey);
        QStringList lines;
        for (int row : step.copied) lines.append(RowLine(row));
        EXPECT_EQ(Clipboard(), lines.join('\n')) << "row " << step.row << " column " << step.column;
    }
}

// Ctrl+A selects every row of the grid wherever the focus is but in a text field; with nothing
// selected the copy keys leave the clipboard alone.
TEST_F(GuiCopyAndKeys, SelectAllThenCopyGivesEveryRowAndNothingSelectedCopiesNothing) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    ShowActive();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    Widget<QListView>("lbFileList")->setFocus();
    PressInWindow(Qt::Key_C);
    EXPECT_EQ(Clipboard(), QStringLiteral("kept"));
    ClickCell(1, 0);
    Grid().clearSelection();
    PressInWindow(Qt::Key_Insert);
    EXPECT_EQ(Clipboard(), QStringLiteral("kept"));

    Widget<QListView>("lbFileList")->setFocus();
    PressInWindow(Qt::Key_A);
    PressInWindow(Qt::Key_C);
    QStringList all;
    for (int row = 0; row < Grid().model()->rowCount(); ++row) all.append(RowLine(row));
    EXPECT_EQ(Clipboard(), all.join('\n'));
    EXPECT_TRUE(Widget<QListView>("lbFileList")->hasFocus());
}

// The value column is wider than the grid: selecting a value, or moving along a row, keeps the
// tags in view; a sideways scroll of the user's own lasts until another list is shown.
TEST_F(GuiCopyAndKeys, SelectingNeverScrollsTheTagsOutOfView) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    ShowActive();
    QScrollBar& sideways = *Grid().horizontalScrollBar();
    ASSERT_GT(sideways.maximum(), 0);
    ClickCell(2, 1);
    QTest::keyClick(&Grid(), Qt::Key_Down);
    QTest::keyClick(&Grid(), Qt::Key_Right);
    EXPECT_EQ(sideways.value(), 0);
    sideways.setValue(sideways.maximum());
    QTest::keyClick(&Grid(), Qt::Key_Down);
    EXPECT_EQ(sideways.value(), sideways.maximum());
    Drop({SamplePath("exif-org/fujifilm-dx10.jpg")});
    EXPECT_EQ(sideways.value(), 0);
}

TEST_F(GuiCopyAndKeys, ContextMenuCopiesTheValueOrTheWholeListOfTheTab) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    QStringList captions;
    for (const QAction* action : Widget<QMenu>("pmEXIF")->actions()) captions.append(action->text());
    EXPECT_EQ(captions, QStringList({"Copy", "Copy value", "Copy all", "", "Show on map", "Copy coordinates"}));

    Grid().selectRow(2);
    Widget<QAction>("actCopyValue")->trigger();
    EXPECT_EQ(Clipboard(), Cell(2, 1));

    Widget<QTabBar>("tsEXIF")->setCurrentIndex(3);
    QStringList all;
    for (int row = 0; row < Grid().model()->rowCount(); ++row) all.append(RowLine(row));
    ASSERT_GT(all.size(), 2);
    EXPECT_TRUE(all.contains(QStringLiteral("Thumbnail Length = 6027")));
    Widget<QAction>("actCopyAll")->trigger();
    EXPECT_EQ(Clipboard(), all.join('\n'));
}

// Free text is copied as it reads, not cut at its first "=" into a made-up tag line.
TEST_F(GuiCopyAndKeys, ACommentIsCopiedAsItsText) {
    const QByteArray comment = "speed = 1/60, \xE5sen";  // a Latin-1 letter
    QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    const int length = static_cast<int>(comment.size()) + 2;
    jpeg.insert(2, QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + comment);
    Drop({MakeFile(QStringLiteral("commented.jpg"), jpeg)});
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(4);
    ASSERT_EQ(Grid().model()->rowCount(), 1);
    Widget<QAction>("actCopyAll")->trigger();
    EXPECT_EQ(Clipboard(), QString::fromUtf8("speed = 1/60, \xC3\xA5sen"));
}

// Rows with nothing to say are left out; values lose the blanks that pad their fields.
TEST_F(GuiCopyAndKeys, CopySummaryGivesTheRowsThatSaySomethingTrimmed) {
    TSummaryPanel& summary = *Widget<TSummaryPanel>("cabtEXIF");
    ASSERT_EQ(NamedChild<QMenu>(summary, QStringLiteral("pmSummary"))->actions().value(0),
              NamedChild<QAction>(summary, QStringLiteral("actCopySummary")));
    EXPECT_EQ(NamedChild<QAction>(summary, QStringLiteral("actCopySummary"))->text(), QStringLiteral("Copy summary"));
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    NamedChild<QAction>(summary, QStringLiteral("actCopySummary"))->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("Make = Canon\n"
                                          "Model = Canon DIGITAL IXUS\n"
                                          "Digitized = 2001:06:09 15:17:32\n"
                                          "Dimension = 640 x 480\n"
                                          "FNumber = F4.0\n"
                                          "Exp. Time = 1/350 sec\n"
                                          "Flash = Off\n"
                                          "Focal Length = 10.81 mm (71.44 mm in 35 mm, derived)\n"
                                          "Metering Mode = Center\n"
                                          "White Balance = Auto"));
    Drop({SamplePath("cameras/Pentax_K10D.jpg")});
    NamedChild<QAction>(summary, QStringLiteral("actCopySummary"))->trigger();
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("Make = PENTAX Corporation\nModel = PENTAX K10D\nDigitized")))
        << Clipboard().toStdString();

    // A file without EXIF data has nothing to say: the clipboard stays as it was.
    Drop({SamplePath("makernotes/BMP.bmp")});
    NamedChild<QAction>(summary, QStringLiteral("actCopySummary"))->trigger();
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("Make = PENTAX")));
}

TEST_F(GuiCopyAndKeys, CtrlPageKeysAndCtrlTabSwitchTabsWhileTheFileListKeepsTheFocus) {
    Drop({SamplePath("exif-org/canon-ixus.jpg"), SamplePath("exif-org/fujifilm-dx10.jpg")});
    ShowActive();
    QListView& list = *Widget<QListView>("lbFileList");
    list.setFocus();
    ASSERT_EQ(Tab(), 0);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;
    } steps[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, kTabCount - 1},  // round the ends
        {Qt::Key_PageDown, Qt::ControlModifier, 0},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&list, step.key, step.modifiers);
        EXPECT_EQ(Tab(), step.tab) << "key " << step.key;
        EXPECT_TRUE(list.hasFocus());
    }
    ASSERT_EQ(list.currentIndex().row(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentIndex().row(), 1);
    WaitForChoice();
    EXPECT_EQ(Frame().ActiveFilePath(), SamplePath("exif-org/fujifilm-dx10.jpg"));
}

}  // namespace
}  // namespace ivel

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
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

    // Shortcuts need the window active, which a bare X server gives only on request.
    void ShowActive() {
        shell_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
        shell_->activateWindow();
        QApplication::setActiveWindow(shell_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell_.get()));
    }

    QString Clipboard() const { return QApplication::clipboard()->text(); }
    QString RowLine(int row) const { return Grid().item(row, 0)->text() + " = " + Grid().item(row, 1)->text(); }
    TTagListTabs& Tabs() const { return *viewer_->pnEXIFTabs; }
    int Tab() const { return Tabs().tsEXIF->currentIndex(); }
};

TEST_F(GuiCopyAndKeys, CtrlCCopiesTheSelectedRowsAsTagLines) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    ShowActive();
    ASSERT_GT(Grid().rowCount(), 3);
    Grid().setFocus();
    Grid().selectRow(1);
    QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), RowLine(1));

    // Rows chosen out of order come out in the grid's order, one a line.
    Grid().clearSelection();
    Grid().setSelectionMode(QAbstractItemView::MultiSelection);
    Grid().selectRow(3);
    Grid().selectRow(0);
    QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), RowLine(0) + "\n" + RowLine(3));
}

TEST_F(GuiCopyAndKeys, ContextMenuCopiesTheValueOrTheWholeListOfTheTab) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    QStringList captions;
    for (const QAction* action : Tabs().pmEXIF->actions()) captions.append(action->text());
    EXPECT_EQ(captions, QStringList({"Copy", "Copy value", "Copy all"}));

    Grid().selectRow(2);
    Tabs().actCopyValue->trigger();
    EXPECT_EQ(Clipboard(), Grid().item(2, 1)->text());

    Tabs().tsEXIF->setCurrentIndex(3);
    QStringList all;
    for (int row = 0; row < Grid().rowCount(); ++row) all.append(RowLine(row));
    ASSERT_GT(all.size(), 2);
    EXPECT_TRUE(all.contains(QStringLiteral("Thumbnail Length = 6027")));
    Tabs().actCopyAll->trigger();
    EXPECT_EQ(Clipboard(), all.join('\n'));
}

// Free text is copied as it reads, not cut at its first "=" into a made-up tag line.
TEST_F(GuiCopyAndKeys, ACommentIsCopiedAsItsText) {
    const QByteArray comment = "speed = 1/60, \xE5sen";  // a Latin-1 letter
    QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    const int length = static_cast<int>(comment.size()) + 2;
    jpeg.insert(2, QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + comment);
    Drop({MakeFile(QStringLiteral("commented.jpg"), jpeg)});
    Tabs().tsEXIF->setCurrentIndex(4);
    ASSERT_EQ(Grid().rowCount(), 1);
    Tabs().actCopyAll->trigger();
    EXPECT_EQ(Clipboard(), QString::fromUtf8("speed = 1/60, \xC3\xA5sen"));
}

TEST_F(GuiCopyAndKeys, CopySummaryPutsTheThirteenRowsAsTagLines) {
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    ASSERT_EQ(viewer_->cabtEXIF->pmSummary->actions().value(0), viewer_->cabtEXIF->actCopySummary);
    EXPECT_EQ(viewer_->cabtEXIF->actCopySummary->text(), QStringLiteral("Copy summary"));
    viewer_->cabtEXIF->actCopySummary->trigger();
    const QStringList lines = Clipboard().split('\n');
    ASSERT_EQ(lines.size(), kSummaryRowCount);
    EXPECT_EQ(lines[0], QStringLiteral("Make = Canon"));
    EXPECT_EQ(lines[3], QStringLiteral("Dimension = 640 x 480"));
    EXPECT_EQ(lines[12], QStringLiteral("White Balance = "));
}

TEST_F(GuiCopyAndKeys, CtrlPageKeysAndCtrlTabSwitchTabsWhileTheFileListKeepsTheFocus) {
    Drop({SamplePath("exif-org/canon-ixus.jpg"), SamplePath("exif-org/fujifilm-dx10.jpg")});
    ShowActive();
    QListWidget& list = *Frame().lbFileList;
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
    ASSERT_EQ(list.currentRow(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 1);
    WaitForChoice();
    EXPECT_EQ(Frame().ActiveFile, SamplePath("exif-org/fujifilm-dx10.jpg"));
}

}  // namespace
}  // namespace ivel

// Compare and Export in the viewer: two files chosen in the list open the comparison, and
// File > Export is in the menu.
#include <QAction>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "samples.h"
#include "shell/main_window.h"
#include "viewer/compare/comparison_window.h"
#include "viewer/compare_actions.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiCompareAndExport : public ViewerFixture {
protected:
    TCompareActions& Actions() const { return *NamedChild<TCompareActions>(*shell_, QString()); }
};

TEST_F(GuiCompareAndExport, ShiftDownThenCtrlDOpensTheComparisonOfTheTwoFiles) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg"), SamplePath("exif-org/nikon-e950.jpg"),
          SamplePath("exif-org/ricoh-rdc5300.jpg")});
    ShowActive();
    QListView& list = *Widget<QListView>("lbFileList");
    list.setFocus();
    // The start row matters: Shift+Down extends the selection from row 0 to row 1, and these are
    // the rows the comparison must open with.
    ASSERT_EQ(list.currentIndex().row(), 0);
    EXPECT_FALSE(NamedChild<QAction>(Actions(), QStringLiteral("actCompare"))->isEnabled());

    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    WaitForChoice();
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 2);
    EXPECT_TRUE(NamedChild<QAction>(Actions(), QStringLiteral("actCompare"))->isEnabled());
    // Sent to the window, not to the list, so that the key goes through shortcut handling as a
    // real one would.
    QTest::keyClick(shell_->windowHandle(), Qt::Key_D, Qt::ControlModifier);

    TComparisonWindow* comparison = Actions().Comparison();
    // Must stop the test on null, as the pointer is dereferenced from here on.
    ASSERT_NE(comparison, nullptr);
    EXPECT_TRUE(comparison->isVisible());
    EXPECT_EQ(comparison->FirstRow(), 0);
    EXPECT_EQ(comparison->SecondRow(), 1);
    // The window is visible before its contents are complete. The cell below is read only once
    // nothing is pending, with ten seconds as the limit.
    ASSERT_TRUE(QTest::qWaitFor([comparison] { return !comparison->Pending(); }, 10000));
    EXPECT_EQ(comparison->Model()->index(0, TComparisonModel::SecondColumn).data().toString(), "NIKON");
    // Looks for the very same action object in the list's context menu, so an entry that merely
    // has the same text would not pass.
    EXPECT_TRUE(
        Widget<QMenu>("pmFileList")->actions().contains(NamedChild<QAction>(Actions(), QStringLiteral("actCompare"))));
}

TEST_F(GuiCompareAndExport, ExportIsInTheFileMenuAfterTheEntriesThatOpenFiles) {
    const QMenu* file =
        NamedChild<QMenuBar>(*shell_, QStringLiteral("ActionMainMenuBar"))->findChild<QMenu*>(QStringLiteral("mmFile"));
    ASSERT_NE(file, nullptr);
    const QList<QAction*> entries = file->actions();
    // indexOf gives -1 for an action that is not in the menu. Requiring at least 1 rules that out
    // and also guarantees an entry before it, so exportAt - 1 is a valid index.
    const qsizetype exportAt = entries.indexOf(NamedChild<QAction>(Actions(), QStringLiteral("actExport")));
    ASSERT_GE(exportAt, 1);
    // An entry that opens no submenu has a null menu(), which the next line would dereference.
    ASSERT_NE(entries[exportAt - 1]->menu(), nullptr);
    EXPECT_EQ(entries[exportAt - 1]->menu()->objectName(), "mmRecent");
}

}  // namespace
}  // namespace ivel

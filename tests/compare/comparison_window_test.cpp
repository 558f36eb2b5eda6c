// The comparison window over sample files: the lines of both side by side with their
// differences, the "only differences" switch and the filter, stepping the second file, copying.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "samples.h"
#include "shell/named_child.h"
#include "shell/shell_test_app.h"
#include "viewer/compare/comparison_filter.h"
#include "viewer/compare/comparison_model.h"
#include "viewer/compare/comparison_view.h"
#include "viewer/compare/comparison_window.h"
#include "viewer/core/summary.h"

namespace ivel {
namespace {

// Drives a TComparisonWindow through its named child widgets and reads the outcome back from the
// view's model, where a row stands for one compared line. The window takes a list of files and two
// rows of it, the first file's and the second's. A comparison may still be pending after
// construction or a step, so each test goes through WaitShown before it reads rows. The fixture
// adds an exact copy of the Canon sample, which gives the tests a pair without differences.
const QString kCanon = QStringLiteral(IVEL_SAMPLES_DIR "/makernotes/Canon.jpg");
const QString kNikon = QStringLiteral(IVEL_SAMPLES_DIR "/makernotes/Nikon.jpg");

// The kind of difference is read from column 0 and comes back as a plain int, hence the casts of
// LineDifference in the callers. An invalid index would read as 0.
int Difference(const QAbstractItemModel& model, int row) {
    return model.index(row, 0).data(TComparisonModel::DifferenceRole).toInt();
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.index(row, column).data().toString();
}

class ComparisonWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        ASSERT_TRUE(folder_.isValid());
        copy_ = folder_.filePath("Canon copy.jpg");
        // Without the sample no copy is tried: a failed assertion in SetUp would fail the test
        // before its body could skip itself.
        if (QFile::exists(kCanon)) {
            ASSERT_TRUE(QFile::copy(kCanon, copy_));
        }
    }

    // Waits for the comparison the window asked for last.
    static void WaitShown(TComparisonWindow& window) {
        // The spy is connected before the event loop runs, so the signal cannot slip by unseen.
        // With nothing pending there is no wait, as one for a signal already sent would use up the
        // ten seconds.
        QSignalSpy shown(&window, &TComparisonWindow::Shown);
        if (window.Pending()) {
            ASSERT_TRUE(shown.wait(10000));
        }
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_FALSE(window.Pending());
    }

    QTemporaryDir folder_;
    QString copy_;
};

TEST_F(ComparisonWindowTest, ShowsBothFilesLinesWithTheirDifferencesTabByTab) {
    SKIP_WITHOUT_SAMPLES();
    TComparisonWindow window({kCanon, kNikon}, 0, 1);
    WaitShown(window);
    // The reference is taken once and read again after the tab changes, so the view has to keep
    // the same model object.
    const QAbstractItemModel& rows = *NamedChild<TComparisonView>(window, QStringLiteral("vleCompare"))->model();
    ASSERT_EQ(NamedChild<QTabBar>(window, QStringLiteral("tsCompare"))->currentIndex(), 0);
    ASSERT_EQ(rows.rowCount(), static_cast<int>(SummaryRows().size()));
    EXPECT_EQ(Cell(rows, 0, TComparisonModel::TagColumn), "Make");
    EXPECT_EQ(Cell(rows, 0, TComparisonModel::FirstColumn), "Canon");
    EXPECT_EQ(Cell(rows, 0, TComparisonModel::SecondColumn), "NIKON");
    EXPECT_EQ(Difference(rows, 0), static_cast<int>(LineDifference::Changed));
    // The parenthesis follows the name while the list has differences; once none are left the tab
    // shows the bare name, as the next test checks with "EXIF".
    EXPECT_TRUE(NamedChild<QTabBar>(window, QStringLiteral("tsCompare"))->tabText(0).startsWith("Summary ("));
    EXPECT_EQ(NamedChild<QLabel>(window, QStringLiteral("lbFirstFile"))->text(), "Canon.jpg");
    EXPECT_EQ(NamedChild<QLabel>(window, QStringLiteral("lbSecondFile"))->text(), "Nikon.jpg");

    // Two makers' notes share few tags: the maker tab has lines of one file only.
    NamedChild<QTabBar>(window, QStringLiteral("tsCompare"))->setCurrentIndex(2);
    bool onlyFirst = false, onlySecond = false;
    for (int row = 0; row < rows.rowCount(); ++row) {
        onlyFirst = onlyFirst || Difference(rows, row) == static_cast<int>(LineDifference::OnlyInFirst);
        onlySecond = onlySecond || Difference(rows, row) == static_cast<int>(LineDifference::OnlyInSecond);
    }
    EXPECT_TRUE(onlyFirst && onlySecond);
}

TEST_F(ComparisonWindowTest, OnlyDifferencesAndTheFilterKeepTheRowsThatMatch) {
    SKIP_WITHOUT_SAMPLES();
    // The copy sits between the two compared files, so one step back from row 2 lands on it.
    TComparisonWindow window({kCanon, copy_, kNikon}, 0, 2);
    WaitShown(window);
    NamedChild<QTabBar>(window, QStringLiteral("tsCompare"))->setCurrentIndex(1);  // EXIF
    const QAbstractItemModel& rows = *NamedChild<TComparisonView>(window, QStringLiteral("vleCompare"))->model();
    const int all = rows.rowCount();
    NamedChild<QCheckBox>(window, QStringLiteral("cxOnlyDifferences"))->setChecked(true);
    const int differing = rows.rowCount();
    EXPECT_GT(differing, 0);
    // Needs at least one EXIF line that is equal in both samples; otherwise the switch would have
    // nothing to hide.
    EXPECT_LT(differing, all);
    for (int row = 0; row < differing; ++row) EXPECT_NE(Difference(rows, row), static_cast<int>(LineDifference::Same));

    window.ShowFilter();
    NamedChild<QLineEdit>(window, QStringLiteral("edFilter"))->setText("mAKe");
    // Without this an empty result would pass the loop below unchecked.
    ASSERT_GE(rows.rowCount(), 1);
    for (int row = 0; row < rows.rowCount(); ++row)
        EXPECT_TRUE(Cell(rows, row, 0).contains("make", Qt::CaseInsensitive) ||
                    Cell(rows, row, 1).contains("make", Qt::CaseInsensitive) ||
                    Cell(rows, row, 2).contains("make", Qt::CaseInsensitive));
    // Escape drops the filter but not the switch: the count returns to the differing rows, not to
    // all of them.
    QTest::keyClick(NamedChild<QLineEdit>(window, QStringLiteral("edFilter")), Qt::Key_Escape);
    // isHidden() is asked because the window is never shown, so isVisible() would be false
    // whatever Escape did.
    EXPECT_TRUE(NamedChild<QLineEdit>(window, QStringLiteral("edFilter"))->isHidden());
    EXPECT_EQ(rows.rowCount(), differing);

    // The second file steps to the copy: nothing differs, so no row is left.
    window.StepSecondFile(-1);
    WaitShown(window);
    EXPECT_EQ(window.SecondRow(), 1);
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(NamedChild<QTabBar>(window, QStringLiteral("tsCompare"))->tabText(1), "EXIF");
}

TEST_F(ComparisonWindowTest, ArrowsStepTheSecondFilePastTheFirstAndStopAtTheEnds) {
    SKIP_WITHOUT_SAMPLES();
    TComparisonWindow window({kNikon, kCanon, copy_}, 1, 0);
    window.show();
    // Qt matches a window's shortcuts only while that window is active, so it is activated before
    // keys are sent.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WaitShown(window);
    EXPECT_FALSE(NamedChild<QToolButton>(window, QStringLiteral("btPreviousFile"))->isEnabled());
    // The second file starts at row 0 and the first stays at 1. Left at 0 stays there, Right skips
    // row 1 and gives 2, Right again stays at 2, and Left skips back to 0.
    const struct {
        Qt::Key key;
        int secondRow;
    } steps[] = {{Qt::Key_Left, 0}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Left, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(NamedChild<TComparisonView>(window, QStringLiteral("vleCompare")), step.key);
        WaitShown(window);
        EXPECT_EQ(window.SecondRow(), step.secondRow);
        EXPECT_EQ(window.FirstRow(), 1);
    }
    EXPECT_EQ(NamedChild<QLabel>(window, QStringLiteral("lbSecondFile"))->text(), "Nikon.jpg");
    QTest::keyClick(NamedChild<TComparisonView>(window, QStringLiteral("vleCompare")), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ComparisonWindowTest, CopyGivesTagLinesAndBothSidesOfADifference) {
    SKIP_WITHOUT_SAMPLES();
    TComparisonWindow window({kCanon, kNikon, copy_}, 0, 1);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WaitShown(window);
    NamedChild<TComparisonView>(window, QStringLiteral("vleCompare"))->setFocus();
    // Row 0 is Make, which differs here, so one selected row is copied as two lines: "-" for the
    // first file, "+" for the second.
    NamedChild<TComparisonView>(window, QStringLiteral("vleCompare"))->selectRow(0);
    QTest::keyClick(NamedChild<TComparisonView>(window, QStringLiteral("vleCompare")), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "-Make = Canon\n+Make = NIKON");

    // Steps to the copy at row 2, where Make is equal on both sides and is copied as one line
    // without a sign.
    window.StepSecondFile(1);
    WaitShown(window);
    NamedChild<TComparisonView>(window, QStringLiteral("vleCompare"))->selectRow(0);
    // The clipboard still holds the two lines from Ctrl+C, so the new text shows that Ctrl+Insert
    // copied as well.
    QTest::keyClick(NamedChild<TComparisonView>(window, QStringLiteral("vleCompare")), Qt::Key_Insert,
                    Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Make = Canon");
}

}  // namespace
}  // namespace ivel

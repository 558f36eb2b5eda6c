/*
 * Drives the assembled window through dropped files, chosen tabs and mouse events, and compares
 * what the widgets show with the document the viewer holds. The window tests build on
 * ViewerFixture, whose Drop and Choose return after the file has been read, so the checks behind
 * them see finished contents. A file passes from the drop into the document's sorted lists and
 * from there, through the tab in use, into the grid or the label that takes the grid's place. A
 * derived fixture starts without a settings file, and the last test runs the list model and its
 * filter without a window.
 */
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QTabBar>
#include <QMouseEvent>
#include <QAbstractItemModelTester>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "common/colors.h"
#include "samples.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "viewer/text/display_qstring.h"
#include "viewer/tag_list_model.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

using GuiViewerForm = ViewerFixture;

// The viewer form stays hidden while its panel sits inside the shell's window, which is why the
// viewer's widgets are looked up by name in shell_ and not in viewer_.
TEST_F(GuiViewerForm, StartUpConfiguresTheShellAndTheAboutBox) {
    EXPECT_EQ(Widget<QWidget>("pnlMain")->window(), shell_.get());
    EXPECT_TRUE(viewer_->isHidden());
    EXPECT_EQ(shell_->windowTitle(), QStringLiteral("Quendra Ivel"));
    EXPECT_EQ(shell_->TitleText(), QStringLiteral("Ivel - Tamsor"));
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("Drop picture file(s) here."));
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileList")->Caption(), QStringLiteral("Picture files"));
    EXPECT_EQ(shell_->WinMinWidth(), 550);
    EXPECT_EQ(shell_->WinMinHeight(), 455);
    EXPECT_TRUE(shell_->AllowFileDrop());
    EXPECT_EQ(NamedChild<QListWidget>(shell_->AboutBox(), QStringLiteral("lbCredits"))->count(), 4);
    EXPECT_TRUE(NamedChild<QListWidget>(shell_->AboutBox(), QStringLiteral("lbCredits"))->selectedItems().isEmpty());
    EXPECT_TRUE(shell_->AboutBox().MailTo().startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(shell_->AboutBox().MailTo().endsWith(QStringLiteral("subject=Quendra Ivel")));
    EXPECT_FALSE(shell_->AboutBox().URLHomePage().isEmpty());
    EXPECT_FALSE(shell_->AboutBox().HomePageTXT().isEmpty());

    for (int row = 0; row < kSummaryRowCount; ++row) EXPECT_TRUE(Value(row).isEmpty());
    EXPECT_EQ(Widget<QTabBar>("tsEXIF")->count(), kTabCount);
    EXPECT_EQ(Widget<QTabBar>("tsEXIF")->currentIndex(), 0);
    // The window has not been shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() asks whether the grid would appear once pnlMain does, which tells a grid
    // hidden on purpose from one whose window is closed.
    EXPECT_FALSE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_TRUE(Frame().UseEXIFThumbnail());
    EXPECT_TRUE(Frame().ActiveFilePath().isEmpty());
}

TEST_F(GuiViewerForm, SummaryRowsShowTheirCaptionsOnBandsFadingIntoWhite) {
    const struct {
        const char* caption;
        uint32_t colour;
    } expected[] = {
        {"Make", 16702132},          {"Model", 16702132},         {"Digitized", 15780518},   {"Dimension", 15780518},
        {"ISO Speed", 9961145},      {"FNumber", 9961145},        {"Exp. Time", 9961145},    {"Exp. Program", 12639424},
        {"Exp. Mode", 12639424},     {"Flash", 10026749},         {"Focal Length", 1031615}, {"Lens", 1031615},
        {"Metering Mode", 11579646}, {"White Balance", 15066597},
    };
    const TSummaryPanel& panel = *Widget<TSummaryPanel>("cabtEXIF");
    // Stops the test on a different row count, because the loop indexes Categories() with
    // positions taken from the expected table.
    ASSERT_EQ(panel.Categories().size(), std::size(expected));
    for (size_t row = 0; row < std::size(expected); ++row) {
        EXPECT_EQ(SummaryLabel(0, static_cast<int>(row))->text(), QString::fromLatin1(expected[row].caption));
        EXPECT_EQ(panel.Categories()[row].Color, ColorFromBGR(expected[row].colour)) << expected[row].caption;
        EXPECT_EQ(panel.Categories()[row].GradientColor, QColor(Qt::white)) << expected[row].caption;
    }
}

// Leaves out the settings file that ViewerFixture otherwise writes, which makes the About box open
// during SetUp. The closing of that box has to be arranged beforehand, since the viewer's
// constructor does not return while the modal box is open.
class GuiViewerFirstStart : public ViewerFixture {
protected:
    bool WritesSettingsFirst() const override { return false; }
    void SetUp() override {
        // A timer needs the application object, and the base SetUp that follows would come too
        // late to provide it.
        EnsureTestApplication();
        // The About box opens modally while the viewer is created; close it as a user would.
        QTimer::singleShot(200, &guard_, [this] {
            // By the time the box's own event loop runs this callback, shell_ is set: the base
            // SetUp creates the shell before the viewer. If no box is open, aboutShown_ stays
            // false and the test reports it.
            if (shell_->AboutBox().isVisible()) {
                aboutShown_ = true;
                shell_->AboutBox().reject();
            }
        });
        ViewerFixture::SetUp();
    }
    // Context object of the timer: should the fixture be destroyed before the 200 ms are over, the
    // pending call is dropped with it and does not touch a dead fixture.
    QObject guard_;
    bool aboutShown_ = false;
};

TEST_F(GuiViewerFirstStart, ShowsTheAboutBoxWhenNoSettingsFileExists) {
    EXPECT_TRUE(aboutShown_);
    // Dropping is allowed although a modal box interrupted the start, so the set-up was carried
    // through after the box closed.
    EXPECT_TRUE(shell_->AllowFileDrop());
}

TEST_F(GuiViewerForm, DroppedJpegShowsItsSummaryAndExifListWithTheValueColumnWidened) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    // One text for each summary row, in the order of the captions tested above. The empty ones are
    // rows 4, 7, 8 and 11: ISO Speed, Exp. Program, Exp. Mode and Lens, for which this sample
    // gives no value.
    const QStringList expected = {"Canon",
                                  "Canon DIGITAL IXUS",
                                  "2001:06:09 15:17:32",
                                  "640 x 480",
                                  "",
                                  "F4.0",
                                  "1/350 sec",
                                  "",
                                  "",
                                  "Off",
                                  "10.81 mm (71.44 mm in 35 mm, derived)",
                                  "",
                                  "Center",
                                  "Auto"};
    for (int row = 0; row < kSummaryRowCount; ++row) EXPECT_EQ(Value(row), expected[row]) << "row " << row;

    const SortedTextList& exif = viewer_->Document().EXIFLines;
    // Without lines the comparison below would pass with nothing compared, and with unequal counts
    // it would read cells that do not exist.
    ASSERT_GT(exif.Count(), 1);
    ASSERT_EQ(Grid().model()->rowCount(), exif.Count());
    for (int row = 0; row < exif.Count(); ++row) {
        const TagLineDisplayParts parts = ShownParts(exif[row]);
        EXPECT_EQ(Cell(row, 0), parts.key);
        EXPECT_EQ(Cell(row, 1), parts.value);
    }
    EXPECT_TRUE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_EQ(Grid().columnWidth(0), 110);
    EXPECT_EQ(Grid().columnWidth(1), 200);
}

TEST_F(GuiViewerForm, ChoosingATabShowsItsListAndHidesTheGridForAnEmptyOne) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    QTabBar& tabs = *Widget<QTabBar>("tsEXIF");
    const ViewerDocument& document = viewer_->Document();
    ASSERT_EQ(tabs.count(), kTabCount);
    // The first tab is already in use, and QTabBar signals a change only when the index differs.
    // Starting at 1 and ending at 0 makes each step a real change, tab 0 included. Index 5 is left
    // out here.
    for (int tab : {1, 3, 2, 4, 0}) {
        // The table holds pointers to members of ViewerDocument, so the list belonging to a tab is
        // picked from this document by index. The grid is thus compared with the very list the tab
        // stands for.
        const SortedTextList& lines = document.*kViewerTabs[static_cast<size_t>(tab)].lines;
        EXPECT_EQ(tabs.tabText(tab), QString::fromLatin1(kViewerTabs[static_cast<size_t>(tab)].caption));
        tabs.setCurrentIndex(tab);
        EXPECT_EQ(Grid().model()->rowCount(), lines.Count()) << "tab " << tab;
        EXPECT_EQ(Grid().isVisibleTo(Widget<QWidget>("pnlMain")), !lines.IsEmpty()) << "tab " << tab;
    }
    // These two show that the loop met both outcomes: a list with lines, which shows the grid, and
    // an empty one, which hides it.
    EXPECT_GT(document.MakerLines.Count(), 0);
    EXPECT_TRUE(document.IPTCLines.IsEmpty());
}

TEST_F(GuiViewerForm, SecondFileRemovesEverythingOfTheFirstAndSaysItsTabsAreEmpty) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    // Leaves the first tab, so that the check for index 1 after the second drop can tell a tab
    // that was kept from a fall back to 0.
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(1);
    ASSERT_TRUE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));

    Drop({SamplePath("makernotes/BMP.bmp")});
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("BMP.bmp"));
    for (int row = 0; row < kSummaryRowCount; ++row) EXPECT_TRUE(Value(row).isEmpty()) << "row " << row;
    for (int tab = 0; tab < kTabCount; ++tab) EXPECT_TRUE(viewer_->Document().TabLines(tab).IsEmpty());
    EXPECT_EQ(Grid().model()->rowCount(), 0);
    // No tab has lines: the one in use stays, and says so in the grid's place.
    EXPECT_EQ(Widget<QTabBar>("tsEXIF")->currentIndex(), 1);
    EXPECT_FALSE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_TRUE(Widget<QLabel>("lbNoLines")->isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_EQ(Widget<QLabel>("lbNoLines")->text(), QStringLiteral("No Maker data in this file."));
    for (int tab = 0; tab < kTabCount; ++tab)
        EXPECT_EQ(Widget<QTabBar>("tsEXIF")->tabTextColor(tab), QColor(Qt::darkGray)) << "tab " << tab;

    // Choosing another empty tab must change the text as well, and it puts tab 0 in use for the
    // last step.
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(0);
    EXPECT_FALSE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_EQ(Widget<QLabel>("lbNoLines")->text(), QStringLiteral("No EXIF data in this file."));

    // A file with an EXIF section and the first tab chosen shows its list.
    Choose(0);
    // Row 0 is still the JPEG dropped first: the second drop added to the list and did not replace
    // it. Going back must undo the whole empty state, which means summary, grid, label and tab
    // colour.
    EXPECT_EQ(Widget<QTabBar>("tsEXIF")->currentIndex(), 0);
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    EXPECT_TRUE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_FALSE(Widget<QLabel>("lbNoLines")->isVisibleTo(Widget<QWidget>("pnlMain")));
    EXPECT_EQ(Widget<QTabBar>("tsEXIF")->tabTextColor(0), QColor(Qt::black));
}

TEST_F(GuiViewerForm, KeyColumnIsWidenedByDraggingTheLineBetweenTheColumns) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    shell_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
    QWidget* cells = Grid().viewport();
    // The first column begins at x = 0 of the viewport, so its width is also the position of the
    // line to drag. With a width of 110, the drag runs from x = 110 to 150 and the column ends up
    // 150 wide.
    const int edge = Grid().columnWidth(0);
    QTest::mousePress(cells, Qt::LeftButton, {}, QPoint(edge, 5));
    // Built by hand so that the event reports the left button as held down during the move;
    // without a held button this would be mere hovering and not a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + 40, 5), cells->mapToGlobal(QPointF(edge + 40, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &move);
    QTest::mouseRelease(cells, Qt::LeftButton, {}, QPoint(edge + 40, 5));
    EXPECT_EQ(Grid().columnWidth(0), edge + 40);
    // A press inside a cell selects as usual.
    QTest::mouseClick(cells, Qt::LeftButton, {}, QPoint(edge + 60, 5));
    // After the drag the second column starts at edge + 40, so this click lands 20 pixels inside
    // it. The width must not follow the pointer any more, and the cell under it becomes the
    // current one.
    EXPECT_EQ(Grid().columnWidth(0), edge + 40);
    EXPECT_EQ(Grid().currentIndex().column(), 1);
}

// A JPEG comment section right after the start of the picture.
QByteArray WithComment(const QByteArray& jpeg, const QByteArray& text) {
    // The length field of a JPEG segment counts its own two bytes but not the marker. The 21
    // characters used below give 23, stored high byte first as 00 17. Two bytes hold at most
    // 65535, so text may have up to 65533 bytes.
    const int length = static_cast<int>(text.size()) + 2;
    QByteArray segment("\xFF\xFE", 2);
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF)).append(text);
    // The first two bytes are the start-of-image marker, which has to stay in front; the rest of
    // the file follows the new segment unchanged.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

TEST_F(GuiViewerForm, CommentIsShownWholeAcrossBothColumns) {
    SKIP_WITHOUT_SAMPLES();
    // The equals sign is deliberate input: a comment is free text and must not be split into key
    // and value at it.
    const QByteArray comment = "Shot at f=8, no flash";
    Drop({MakeFile(QStringLiteral("commented.jpg"),
                   WithComment(ReadBytes(SamplePath("exif-org/canon-ixus.jpg")), comment))});
    // Finds the tab by its caption, so the test does not depend on its position. The string_view
    // compares characters, where comparing the two pointers would not.
    const auto commentTab = std::find_if(kViewerTabs.begin(), kViewerTabs.end(), [](const ViewerTab& tab) {
        return std::string_view(tab.caption) == "Comment";
    });
    ASSERT_NE(commentTab, kViewerTabs.end());
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(static_cast<int>(commentTab - kViewerTabs.begin()));
    ASSERT_EQ(Grid().model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QString::fromLatin1(comment));
    EXPECT_EQ(Grid().columnSpan(0, 0), 2);
    EXPECT_TRUE(Grid().isVisibleTo(Widget<QWidget>("pnlMain")));

    // Back on a tag list, rows are split again and one text line high.
    Widget<QTabBar>("tsEXIF")->setCurrentIndex(0);
    // A span set on a QTableView stays until it is reset, so row 0 would keep covering both
    // columns if changing the list did not clear it.
    EXPECT_EQ(Grid().columnSpan(0, 0), 1);
    EXPECT_EQ(Grid().rowHeight(0), TTagListTabs::kRowHeight);
}

// Lines go in unsorted and come out sorted by their text. Two of them contain " = ", once inside a
// pair's value and once in a free text, and neither may be split there.
TEST(GuiValueList, PairsFillTheTwoColumnsAFreeTextTheFirstAndTheFilterKeepsWhatHoldsItsText) {
    EnsureTestApplication();
    SortedTextList lines;
    lines.AddPair("Make", "Canon");
    lines.AddPair("ImageDescription", "a = b");
    lines.AddPair("Artist", "");
    lines.AddText("Note = whole");
    TTagListModel model;
    // Attached before the list is set, so the tester also watches the model's signals while its
    // contents change; a broken model rule ends the program at once.
    QAbstractItemModelTester modelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TTagFilterModel filter;
    filter.setSourceModel(&model);
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetList(&lines);
    ASSERT_EQ(model.rowCount(), 4);
    const QStringList keys = {"Artist", "ImageDescription", "Make", "Note = whole"};
    const QStringList values = {"", "a = b", "Canon", ""};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(model.index(row, 0).data().toString(), keys[row]);
        EXPECT_EQ(model.index(row, 1).data().toString(), values[row]);
        // Rows 0 and 3 both have an empty second cell. This role tells the pair without a value,
        // Artist, from the free text.
        EXPECT_EQ(model.index(row, 0).data(TTagListModel::kIsPairRole).toBool(), row != 3);
        EXPECT_EQ(model.index(row, 0).data(Qt::ToolTipRole).toString(), keys[row]);
    }
    const auto kept = [&filter] {
        QStringList texts;
        for (int row = 0; row < filter.rowCount(); ++row) texts.append(filter.index(row, 0).data().toString());
        return texts;
    };
    // Matches "Canon" in the second column whatever the case, and keeps the row whose key is
    // "Make". The next filter finds its text inside a free text.
    filter.SetFilterText(QStringLiteral("CANON"));
    EXPECT_EQ(kept(), QStringList{"Make"});
    filter.SetFilterText(QStringLiteral("whole"));
    EXPECT_EQ(kept(), QStringList{"Note = whole"});
    filter.SetFilterText(QStringLiteral("nothing holds this"));
    EXPECT_TRUE(kept().isEmpty());
    filter.SetFilterText(QString());
    EXPECT_EQ(kept(), keys);
    // A null list empties the model, and the filter on top has to follow.
    model.SetList(nullptr);
    EXPECT_EQ(filter.rowCount(), 0);
}

}  // namespace
}  // namespace ivel

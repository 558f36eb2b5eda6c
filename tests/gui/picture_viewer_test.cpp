/*
 * Checks how a picture is fitted into its box, and how the full view opens from the thumbnail or
 * the list, steps through the files and closes again. Opening the full view does not return until
 * the view is closed. The tests that open it therefore queue a timer beforehand; its function runs
 * while the view is up, stores what it sees in local variables and closes the view. Most checks
 * follow once the opening call has returned. A timer function that left the view open would keep
 * its test from ending.
 */
#include <QListView>
#include <QTest>
#include <QTimer>
#include <vector>

#include "viewer_fixture.h"
#include "samples.h"

namespace ivel {
namespace {

TEST(GuiPictureBox, ShrinksToFitButNeverEnlarges) {
    // A widget can only be made once the application object exists, and a plain TEST has no
    // fixture to see to that.
    EnsureTestApplication();
    TPictureBox box;
    box.resize(200, 100);
    EXPECT_EQ(box.PictureRect(), QRect());
    struct Case {
        QSize picture;
        QRect drawn;
    };
    // In the 200 x 100 box, 50 x 20 keeps its size and is centred at (200 - 50) / 2 = 75 and (100
    // - 20) / 2 = 40. 400 x 100 is halved to 200 x 50, which leaves 25 above it. 100 x 400 shrinks
    // to a quarter, 25 x 100, and its left edge of 87.5 is cut to 87. 200 x 100 fills the box
    // exactly.
    for (const Case& c : {Case{{50, 20}, {75, 40, 50, 20}}, Case{{400, 100}, {0, 25, 200, 50}},
                          Case{{100, 400}, {87, 0, 25, 100}}, Case{{200, 100}, {0, 0, 200, 100}}}) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        box.SetPicture(picture);
        EXPECT_EQ(box.PictureRect(), c.drawn) << c.picture.width() << "x" << c.picture.height();
    }
}

using GuiPictureViewer = ViewerFixture;

TEST_F(GuiPictureViewer, DoubleClickOnTheThumbnailShowsThePictureUntilItIsClicked) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    bool shown = false;
    QSize picture;
    // Has to be queued before the double-click, which is still being handled when this runs. With
    // picView_ as the context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(100, picView_.get(), [&] {
        WaitForPictures();
        shown = picView_->isVisible();
        picture = NamedChild<TPictureBox>(*picView_, QStringLiteral("imMain"))->Picture().size();
        EXPECT_TRUE(picView_->windowState() & Qt::WindowFullScreen);
        // A click on the black part closes it as well: the picture area covers the window.
        QTest::mouseClick(NamedChild<TPictureBox>(*picView_, QStringLiteral("imMain")), Qt::LeftButton, {},
                          QPoint(1, 1));
    });
    QTest::mouseDClick(Widget<TPictureBox>("imThumb"), Qt::LeftButton);
    // Stays false if the timer's function never ran, so this also proves that the view was open in
    // the meantime.
    EXPECT_TRUE(shown);
    EXPECT_EQ(picture, QSize(640, 480));
    EXPECT_FALSE(picView_->isVisible());
}

// Return on the list opens the full view; there the arrows and page keys step through the list,
// the frame's active file moving along, each picture upright; Escape closes it.
TEST_F(GuiPictureViewer, ReturnOpensTheFullViewWhereArrowAndPageKeysStepThroughTheList) {
    SKIP_WITHOUT_SAMPLES();
    // Only the middle file is turned a quarter, so its picture size tells it from its neighbours.
    const QStringList paths = {MakeFile(QStringLiteral("a.jpg"), CameraJpeg()),
                               MakeFile(QStringLiteral("b.jpg"), CameraJpegTurned(6)),
                               MakeFile(QStringLiteral("c.jpg"), CameraJpeg())};
    Drop(paths);
    struct TShown {
        QString activeFile;
        int row;
        QSize picture;
    };
    std::vector<TShown> shown;
    // The choice is awaited first, because it decides which pictures are to be decoded.
    auto note = [&] {
        WaitForChoice();
        WaitForPictures();
        shown.push_back({Frame().ActiveFilePath(), Widget<QListView>("lbFileList")->currentIndex().row(),
                         NamedChild<TPictureBox>(*picView_, QStringLiteral("imMain"))->Picture().size()});
    };
    bool closedByEscape = false;
    QTimer::singleShot(0, picView_.get(), [&] {
        note();
        // Starting from row 0, the keys lead to rows 1, 2, 2, 1 and 0. The second Right is pressed
        // on the last file and must stay there instead of starting over. With the note taken
        // before the first key, that makes six entries.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Left}) {
            QTest::keyClick(picView_.get(), key);
            note();
        }
        QTest::keyClick(picView_.get(), Qt::Key_Escape);
        closedByEscape = !picView_->isVisible();
    });
    Widget<QListView>("lbFileList")->setFocus();
    // Returns after Escape has closed the view, when all the notes have been taken.
    QTest::keyClick(Widget<QListView>("lbFileList"), Qt::Key_Return);

    const QSize wide(640, 480);
    const QSize tall(480, 640);
    const std::vector<TShown> expected = {{paths[0], 0, wide}, {paths[1], 1, tall}, {paths[2], 2, wide},
                                          {paths[2], 2, wide}, {paths[1], 1, tall}, {paths[0], 0, wide}};
    // An ASSERT, since the loop below indexes both vectors by the same step.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t step = 0; step < expected.size(); ++step) {
        EXPECT_EQ(shown[step].activeFile, expected[step].activeFile) << step;
        EXPECT_EQ(shown[step].row, expected[step].row) << step;
        EXPECT_EQ(shown[step].picture, expected[step].picture) << step;
    }
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("a.jpg"));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

// Keys pressed faster than files are read: the files passed over are neither chosen nor decoded,
// and the view shows the last one.
TEST_F(GuiPictureViewer, FilesSteppedOverAreNotWaitedFor) {
    SKIP_WITHOUT_SAMPLES();
    QStringList paths;
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg"})
        paths.append(MakeFile(QString::fromLatin1(name), CameraJpeg()));
    Drop(paths);
    // Connected after the drop, so the choice of 1.jpg is not counted.
    int selects = 0;
    QObject::connect(&Frame(), &TfrmIDL::OnAfterImageSelect, [&selects] { ++selects; });
    QString activeFile;
    QSize picture;
    QTimer::singleShot(0, picView_.get(), [&] {
        WaitForPictures();
        // No wait between the presses: they move from 1.jpg to 4.jpg before the files in between
        // can be chosen.
        for (int step = 0; step < 3; ++step) QTest::keyClick(picView_.get(), Qt::Key_Right);
        WaitForChoice();
        WaitForPictures();
        activeFile = Frame().ActiveFilePath();
        picture = NamedChild<TPictureBox>(*picView_, QStringLiteral("imMain"))->Picture().size();
        picView_->close();
    });
    Frame().imThumbDblClick();
    // Only 4.jpg was announced. Had 2.jpg and 3.jpg been chosen on the way, this would be 3.
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(activeFile, paths[3]);
    EXPECT_EQ(picture, QSize(640, 480));
}

// A double-click on an entry opens the full view on that entry.
TEST_F(GuiPictureViewer, ADoubleClickOnTheListOpensTheFullViewOfThatEntry) {
    SKIP_WITHOUT_SAMPLES();
    // The drop makes a.jpg active, so b.jpg can only become active through the clicks. Its quarter
    // turn gives 480 x 640, which shows that the view has the right picture too.
    const QStringList paths = {MakeFile(QStringLiteral("a.jpg"), CameraJpeg()),
                               MakeFile(QStringLiteral("b.jpg"), CameraJpegTurned(8))};
    Drop(paths);
    shell_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
    QSize picture;
    QTimer::singleShot(0, picView_.get(), [&] {
        WaitForPictures();
        picture = NamedChild<TPictureBox>(*picView_, QStringLiteral("imMain"))->Picture().size();
        picView_->close();
    });
    // A double-click arrives as a click, then a second press that is the double-click.
    QListView& list = *Widget<QListView>("lbFileList");
    const QPoint entry = list.visualRect(list.model()->index(1, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, entry);
    EXPECT_EQ(Frame().ActiveFilePath(), paths[1]);
    EXPECT_EQ(picture, QSize(480, 640));
}

// The frame alone, with a picture viewer of the test's own in place of the program's.
TEST(GuiFrameAlone, WithoutAnActiveFileTheDoubleClickShowsAnEmptyBlackScreen) {
    EnsureTestApplication();
    // Declared before the frame that is given it, so it is destroyed after the frame.
    TfrmPicView standIn;
    TfrmIDL frame(standIn);
    frame.InitFrame(Qt::white);
    bool shown = false;
    QTimer::singleShot(100, &standIn, [&] {
        // Both have to hold: the view opens even with no file, and its box has no picture.
        shown = standIn.isVisible() && NamedChild<TPictureBox>(standIn, QStringLiteral("imMain"))->IsEmpty();
        QTest::mouseClick(NamedChild<TPictureBox>(standIn, QStringLiteral("imMain")), Qt::LeftButton);
    });
    QTest::mouseDClick(NamedChild<TPictureBox>(frame, QStringLiteral("imThumb")), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(standIn.isVisible());
}

}  // namespace
}  // namespace ivel

#include <QTest>
#include <QTimer>

#include "viewer_fixture.h"
#include "samples.h"

namespace ivel {
namespace {

TEST(GuiPictureBox, ShrinksToFitButNeverEnlarges) {
    EnsureTestApplication();
    TPictureBox box;
    box.resize(200, 100);
    EXPECT_EQ(box.PictureRect(), QRect());
    struct Case {
        QSize picture;
        QRect drawn;
    };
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
    QTimer::singleShot(100, picView_.get(), [&] {
        shown = picView_->isVisible();
        picture = picView_->imMain->Picture().size();
        EXPECT_TRUE(picView_->windowState() & Qt::WindowFullScreen);
        // A click on the black part closes it as well: the picture area covers the window.
        QTest::mouseClick(picView_->imMain, Qt::LeftButton, {}, QPoint(1, 1));
    });
    QTest::mouseDClick(Frame().imThumb, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(picture, QSize(640, 480));
    EXPECT_FALSE(picView_->isVisible());
}

// The frame alone, with a picture viewer of the test's own in place of the program's.
TEST(GuiFrameAlone, WithoutAnActiveFileTheDoubleClickShowsAnEmptyBlackScreen) {
    EnsureTestApplication();
    TfrmPicView standIn;
    TfrmIDL frame(standIn);
    frame.InitFrame(Qt::white);
    bool shown = false;
    QTimer::singleShot(100, &standIn, [&] {
        shown = standIn.isVisible() && standIn.imMain->IsEmpty();
        QTest::mouseClick(standIn.imMain, Qt::LeftButton);
    });
    QTest::mouseDClick(frame.imThumb, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(standIn.isVisible());
}

}  // namespace
}  // namespace ivel

// The window at its design size looks as designed; a larger one gives the room to the list,
// the thumbnail, the summary and the grid, and opens at that size the next time.
#include <QHeaderView>
#include <QTabBar>
#include <QTest>

#include "samples.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiWindowGrowth : public ViewerFixture {
protected:
    QRect InWindow(const QWidget* widget) const {
        return QRect(widget->mapTo(shell_.get(), QPoint(0, 0)), widget->size());
    }
    void Settle() {
        shell_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
        QCoreApplication::processEvents();
    }
};

TEST_F(GuiWindowGrowth, AtTheDesignSizeEveryPartHasItsDesignGeometry) {
    Settle();
    EXPECT_EQ(shell_->size(), QSize(550, 455 - shell_->FrameHeight()));
    EXPECT_EQ(Widget<TPictureBox>("imThumb")->geometry(), QRect(0, 16, 120, 90));
    EXPECT_EQ(Frame().height(), 113);
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileList")->width(), 260);
    EXPECT_EQ(Widget<QWidget>("pnEXIF")->height(), 252);  // room for the summary's fourteen rows
    EXPECT_EQ(Widget<TSummaryPanel>("cabtEXIF")->width(), 260);
    EXPECT_EQ(InWindow(Widget<TTagListTabs>("pnEXIFTabs")).left(), 260 + 32);
    EXPECT_EQ(Widget<TTagListTabs>("pnEXIFTabs")->width(), 258);
    EXPECT_EQ(Widget<QLabel>("lbFileDate")->x(), 140);
}

TEST_F(GuiWindowGrowth, ALargerWindowGivesTheRoomToListThumbnailSummaryAndGrid) {
    SKIP_WITHOUT_SAMPLES();
    Settle();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    WaitForPictures();
    const int keyColumn = Grid().columnWidth(0);
    shell_->resize(1100, 850);
    QCoreApplication::processEvents();
    EXPECT_GT(Frame().height(), 113);
    EXPECT_GT(Widget<TCaptionPanel>("pnFileList")->height(), 113 - 5);
    EXPECT_GT(Widget<TCaptionPanel>("pnFileList")->width(), 260);
    EXPECT_GT(Widget<TPictureBox>("imThumb")->height(), 90);
    EXPECT_GT(Widget<TPictureBox>("imThumb")->width(), 120);
    EXPECT_GT(Widget<QWidget>("pnEXIF")->height(), 237);
    EXPECT_GT(Widget<TSummaryPanel>("cabtEXIF")->width(), 260);
    EXPECT_GT(SummaryLabel(1, 0)->width(), 160);
    EXPECT_GT(Widget<TTagListTabs>("pnEXIFTabs")->width(), 258);
    EXPECT_GT(Grid().columnWidth(0), keyColumn);
    // The values reach the grid's right edge.
    EXPECT_GE(Grid().columnWidth(0) + Grid().columnWidth(1), Grid().viewport()->width());
    EXPECT_EQ(InWindow(Widget<TTagListTabs>("pnEXIFTabs")).right(), shell_->width() - 1);
    // The thumbnail is decoded again for the larger box once the resizing has paused.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !Widget<TPictureBox>("imThumb")->Picture().isNull() && !Frame().PicturesPending(); }));
}

TEST_F(GuiWindowGrowth, TheSizeTheUserGaveIsKeptForTheNextStart) {
    Settle();
    shell_->resize(1100, 850);
    QCoreApplication::processEvents();
    viewer_.reset();
    picView_.reset();
    shell_->close();
    shell_.reset();
    EXPECT_TRUE(ReadSettings().contains(QStringLiteral("Width=1100\nHeight=850\nMaximized=0\n"))) << ReadSettings();

    shell_ = std::make_unique<TfrmMain>();
    picView_ = std::make_unique<TfrmPicView>();
    viewer_ = std::make_unique<TfrmIvel>(*shell_, shell_->AboutBox(), *picView_);
    EXPECT_EQ(shell_->size(), QSize(1100, 850));
    // Slim keeps the panel's size: the window loses the menu bar and the status bar only.
    shell_->SetPrefsSlim(true);
    EXPECT_EQ(shell_->size(), QSize(1100, 850 - 24 - 19));
    shell_->SetPrefsSlim(false);
    EXPECT_EQ(shell_->size(), QSize(1100, 850));
}

}  // namespace
}  // namespace ivel

namespace ivel {
namespace {

class GuiWindowMaximized : public GuiWindowGrowth {
protected:
    bool WritesSettingsFirst() const override { return false; }
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile settings(dir_.filePath(QStringLiteral("ivel.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Main]\nWidth=700\nHeight=500\nMaximized=1\n");
        settings.close();
        GuiWindowGrowth::SetUp();
    }
};

// Maximised, the window keeps the size it goes back to.
TEST_F(GuiWindowMaximized, OpensMaximisedAndKeepsTheSizeItGoesBackTo) {
    Settle();
    EXPECT_TRUE(shell_->isMaximized());
    shell_->close();
    EXPECT_TRUE(ReadSettings().contains(QStringLiteral("Width=700\nHeight=500\nMaximized=1\n"))) << ReadSettings();
}

}  // namespace
}  // namespace ivel

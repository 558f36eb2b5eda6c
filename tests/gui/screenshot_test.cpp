// Pictures of the real program with a file dropped, for a look by eye: runs only when
// IVEL_GUI_SCREENSHOT_DIR names a folder, e.g. under xvfb-run with QT_QPA_PLATFORM=xcb.
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "viewer_fixture.h"
#include "samples.h"

namespace ivel {
namespace {

using GuiViewerScreenshot = ViewerFixture;

// Steps through the states of the window in turn: empty, with files dropped, on two other tabs,
// slim, and last the full view. Nothing compares the pictures; the test fails when one cannot be
// saved.
TEST_F(GuiViewerScreenshot, SavesTheViewerWithAFileDroppedAndThePictureViewer) {
    SKIP_WITHOUT_SAMPLES();
    const QString folder = qEnvironmentVariable("IVEL_GUI_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "IVEL_GUI_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);

    shell_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
    // The fixed waits give the window time to finish painting before it is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(shell_->grab().save(folder + QStringLiteral("/viewer-empty.png")));

    Drop({SamplePath("exif-org/canon-ixus.jpg"), SamplePath("makernotes/BMP.bmp"),
          SamplePath("exif-org/nikon-e950.jpg")});
    QTest::qWait(300);
    EXPECT_TRUE(shell_->grab().save(folder + QStringLiteral("/viewer-exif.png")));

    Widget<QTabBar>("tsEXIF")->setCurrentIndex(1);
    QTest::qWait(200);
    EXPECT_TRUE(shell_->grab().save(folder + QStringLiteral("/viewer-maker.png")));

    Widget<QTabBar>("tsEXIF")->setCurrentIndex(2);
    QTest::qWait(200);
    EXPECT_TRUE(shell_->grab().save(folder + QStringLiteral("/viewer-iptc-empty.png")));

    shell_->SetPrefsSlim(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
    QTest::qWait(300);
    EXPECT_TRUE(shell_->grab().save(folder + QStringLiteral("/viewer-slim.png")));
    // Back to the normal window before its thumbnail is double-clicked below.
    shell_->SetPrefsSlim(false);

    // Queued first, because the double-click returns only when the full view has been closed. The
    // picture is grabbed before the click that closes it, half a second being left for it to
    // appear.
    QTimer::singleShot(500, picView_.get(), [&] {
        EXPECT_TRUE(picView_->grab().save(folder + QStringLiteral("/picture-viewer.png")));
        QTest::mouseClick(NamedChild<TPictureBox>(*picView_, QStringLiteral("imMain")), Qt::LeftButton);
    });
    QTest::mouseDClick(Widget<TPictureBox>("imThumb"), Qt::LeftButton);
    EXPECT_FALSE(picView_->isVisible());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace ivel

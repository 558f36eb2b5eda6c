// Pictures of the real windows for a look by eye: runs only when IVEL_SHELL_SCREENSHOT_DIR
// names a folder, e.g. under xvfb-run with QT_QPA_PLATFORM=xcb.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include "shell/about_box.h"
#include "shell/named_child.h"
#include "shell/pictures.h"
#include "shell/template_icons.h"
#include "shell_window_fixture.h"

namespace ivel {
namespace {

using ShellScreenshot = ShellWindowFixture;

// The panel is returned without a parent, so it belongs to nobody until the caller hands it on.
QWidget* BlackPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlMain"));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    panel->setPalette(palette);
    // A child widget does not paint its own palette's Window colour by default; without this the
    // black would not show.
    panel->setAutoFillBackground(true);
    return panel;
}

// One form goes through all the pictures, so each step starts from what the step before left:
// normal, slim, About box, back to normal for the menus. Failed saves are EXPECTs, so one missing
// picture does not stop the rest, while a window that never appears ends the test.
TEST_F(ShellScreenshot, SavesTheShellInBothModesAndTheAboutBox) {
    const QString folder = qEnvironmentVariable("IVEL_SHELL_SCREENSHOT_DIR");
    // The skip returns from the test here, before a window is made or a folder touched.
    if (folder.isEmpty()) GTEST_SKIP() << "IVEL_SHELL_SCREENSHOT_DIR not set";
    // Saving a pixmap does not create folders, so the path is made first; one that exists already
    // is fine.
    QDir().mkpath(folder);

    TfrmMain form;
    form.SetClientPanel(BlackPanel());
    form.SetWinMinWidth(550);
    form.SetWinMinHeight(455);
    form.SetAllowFileDrop(true);
    form.setWindowTitle(QStringLiteral("Quendra Ivel"));
    form.SetTitleText(QStringLiteral("Ivel - Tamsor"));
    form.SetStatusText(QStringLiteral("Drop JPEG file(s) here."));
    form.SetPrefsSlim(form.PrefsSlim());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Exposed means that the window system shows the window, not that layout and painting have
    // settled. qWait keeps the event loop running meanwhile, which a plain sleep would not.
    QTest::qWait(300);
    EXPECT_TRUE(form.grab().save(folder + QStringLiteral("/shell-normal.png")));

    form.SetPrefsSlim(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(300);
    EXPECT_TRUE(form.grab().save(folder + QStringLiteral("/shell-slim.png")));

    for (const char* name : {"Anna Berg", "Erik Lund", "Chen Wei", "Maria Costa"})
        NamedChild<QListWidget>(form.AboutBox(), QStringLiteral("lbCredits"))->addItem(QString::fromLatin1(name));
    form.AboutBox().SetHomePageTXT(QStringLiteral("www.quendra.se"));
    form.AboutBox().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.AboutBox()));
    QTest::qWait(300);
    EXPECT_TRUE(form.AboutBox().grab().save(folder + QStringLiteral("/about-version.png")));
    NamedChild<QTabWidget>(form.AboutBox(), QStringLiteral("pcAbout"))->setCurrentIndex(1);
    QTest::qWait(100);
    EXPECT_TRUE(form.AboutBox().grab().save(folder + QStringLiteral("/about-credits.png")));
    form.AboutBox().hide();

    form.SetPrefsSlim(false);
    // popup() returns at once, where exec() would block the test until the menu closed. It takes
    // screen coordinates, hence mapToGlobal.
    NamedChild<QMenuBar>(form, QStringLiteral("ActionMainMenuBar"))
        ->actions()
        .first()
        ->menu()
        ->popup(form.mapToGlobal(QPoint(0, 24)));
    QTest::qWait(300);
    EXPECT_TRUE(NamedChild<QMenuBar>(form, QStringLiteral("ActionMainMenuBar"))
                    ->actions()
                    .first()
                    ->menu()
                    ->grab()
                    .save(folder + QStringLiteral("/menu-file.png")));
    // Closed before the next menu pops up, so that the two are not open together.
    NamedChild<QMenuBar>(form, QStringLiteral("ActionMainMenuBar"))->actions().first()->menu()->close();
    NamedChild<QMenu>(form, QStringLiteral("pabMain"))->popup(form.mapToGlobal(QPoint(100, 100)));
    QTest::qWait(300);
    EXPECT_TRUE(
        NamedChild<QMenu>(form, QStringLiteral("pabMain"))->grab().save(folder + QStringLiteral("/menu-popup.png")));
    NamedChild<QMenu>(form, QStringLiteral("pabMain"))->close();

    // The eight menu icons and the close button's three states, four times enlarged.
    QPixmap sheet(8 * 24 + 3 * 29, 29);
    // A new pixmap's pixels are undefined until filled; the grey also shows behind transparent
    // parts of the pictures.
    sheet.fill(Qt::darkGray);
    {
        // The block ends the painter before the sheet is scaled and saved below.
        QPainter painter(&sheet);
        // Cells are 24 wide with the 16-pixel icon 4 in from the left, so icon 2 starts at x = 52.
        // The sheet has room for eight; a ninth would land at 196, where the first button picture
        // goes.
        for (int index = 0; index < TkvVCForm::kImageCount; ++index)
            painter.drawPixmap(index * 24 + 4, 6, form.TemplateForm().ImageList.at(index).pixmap(16));
        const TCloseButtonState states[] = {TCloseButtonState::Normal, TCloseButtonState::MouseOver,
                                            TCloseButtonState::Pressed};
        // The buttons follow the icons' 192 pixels in cells of 29, starting at x = 196, 225 and
        // 254.
        for (int state = 0; state < 3; ++state)
            painter.drawPixmap(8 * 24 + state * 29 + 4, 4, CloseButtonPicture(states[state]));
    }
    // The default fast scaling repeats pixels without smoothing, so the 279 by 29 sheet becomes
    // 1116 by 116 with hard pixel edges.
    EXPECT_TRUE(sheet.scaled(sheet.size() * 4).save(folder + QStringLiteral("/pictures.png")));
}

}  // namespace
}  // namespace ivel

// F1 opens the help window: the keys, what each tab holds and where the settings are kept.
#include <QTest>

#include "shell/help_window.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

using GuiHelpWindow = ViewerFixture;

TEST_F(GuiHelpWindow, F1OpensThePageWithTheKeysTheTabsAndTheSettingsFile) {
    ShowActive();
    THelpWindow& help = shell_->HelpWindow();
    EXPECT_FALSE(help.isVisible());
    QTest::keyClick(shell_.get(), Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    const QString page = help.PageText();
    for (const char* text : {"Keyboard shortcuts", "Ctrl+F", "Delete", "The tabs", "Maker", "XMP"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text;
    EXPECT_TRUE(page.contains(SettingsPath())) << page.toStdString();
    help.close();

    NamedChild<QAction>(*shell_, QStringLiteral("actShortcuts"))->trigger();
    EXPECT_TRUE(help.isVisible());
}

}  // namespace
}  // namespace ivel

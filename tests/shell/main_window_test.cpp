/*
 * Runs real TfrmMain windows and checks their settings, size, actions, menus and the parts a host
 * program fills in. The suites are aliases of one ShellWindowFixture, whose helpers read and write
 * the settings file and whose errors_ and moves_ record what the window did. A window reads its
 * settings while it is constructed and has written them by the time it is destroyed, so a test
 * calls WriteSettings before making the form and ReadSettings after it is gone. Tests that need
 * real input, activation or a final layout show the window and wait for it first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QStatusTipEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/category_buttons.h"
#include "shell/named_child.h"
#include "shell/about_box.h"
#include "shell/close_button.h"
#include "shell/status_bar.h"
#include "shell/template_icons.h"
#include "shell_window_fixture.h"

namespace ivel {
namespace {

// One of the window's own actions (the template form beside them has an Exit of its own).
QAction* Action(const TfrmMain& form, const char* name) {
    return NamedChild<QAction>(*NamedChild<QObject>(form, QStringLiteral("ActionManager")), QString::fromLatin1(name));
}

using ShellWindowSettings = ShellWindowFixture;

TEST_F(ShellWindowSettings, FirstStartUsesTheDefaultsAndWritesTheFileAtTheEnd) {
    // Held by pointer so that the test can destroy the window midway and then look at the file it
    // leaves.
    auto form = std::make_unique<TfrmMain>();
    EXPECT_FALSE(QFile::exists(SettingsPath()));
    EXPECT_FALSE(form->PrefsSlim());
    EXPECT_FALSE(form->PrefsStayOnTop());
    // isHidden tells whether a widget was hidden explicitly. isVisible would be false for these
    // children whatever their state, because the window itself is not shown.
    EXPECT_FALSE(NamedChild<QMenuBar>(*form, QStringLiteral("ActionMainMenuBar"))->isHidden());
    EXPECT_FALSE(NamedChild<TSimpleStatusBar>(*form, QStringLiteral("StatusBar"))->isHidden());
    EXPECT_TRUE(NamedChild<TCloseImage>(*form, QStringLiteral("imgClose"))->isHidden());
    EXPECT_FALSE(form->AllowFileDrop());
    // The position has to be read while the window lives; the expected file text is built from it
    // below.
    const QPoint position = form->pos();
    form.reset();
    // Compares the whole file, so a new key, another order or a changed line end makes this fail.
    EXPECT_EQ(ReadSettings(),
              QStringLiteral("[Main]\nSlim=0\nStayOnTop=0\nLeft=%1\nTop=%2\n").arg(position.x()).arg(position.y()));
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(ShellWindowSettings, SavedSettingsComeBackAtTheNextStart) {
    // Top is given in hexadecimal: 0x32 is 3 * 16 + 2 = 50, which is the y value expected below.
    WriteSettings("[Main]\nSlim=1\nStayOnTop=1\nLeft=40\nTop=0x32\n");
    auto form = std::make_unique<TfrmMain>();
    EXPECT_TRUE(form->PrefsSlim());
    EXPECT_TRUE(Action(*form, "actViewSlim")->isChecked());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    // Slim mode swaps the parts around: the menu bar and status bar go, and the close picture,
    // hidden in normal mode, appears.
    EXPECT_TRUE(NamedChild<QMenuBar>(*form, QStringLiteral("ActionMainMenuBar"))->isHidden());
    EXPECT_TRUE(NamedChild<TSimpleStatusBar>(*form, QStringLiteral("StatusBar"))->isHidden());
    EXPECT_FALSE(NamedChild<TCloseImage>(*form, QStringLiteral("imgClose"))->isHidden());
    EXPECT_TRUE(form->PrefsStayOnTop());
    EXPECT_TRUE(Action(*form, "actViewStayOnTop")->isChecked());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->pos(), QPoint(40, 50));

    // One setting is changed and the other left alone, so the file must show Slim=0 beside the
    // StayOnTop=1 that was read. The move comes last, so that 70 and 80 are the final position.
    Action(*form, "actViewSlim")->trigger();
    form->move(70, 80);
    form.reset();
    EXPECT_EQ(ReadSettings(), QStringLiteral("[Main]\nSlim=0\nStayOnTop=1\nLeft=70\nTop=80\n"));
}

TEST_F(ShellWindowSettings, DamagedFileStartsWithTheDefaults) {
    // The length is passed because the text has a zero byte inside, where a plain C string would
    // end. It is 3 bytes, then 16 up to the first newline, then 11 for the last line: 30 in all.
    // The section name lacks its closing bracket and the value is not a number.
    WriteSettings(QByteArray("\xFF\xFE\x00 nonsense [Main\nSlim=maybe\n", 30));
    TfrmMain form;
    EXPECT_FALSE(form.PrefsSlim());
    EXPECT_FALSE(form.PrefsStayOnTop());
}

// The settings go to the user's own file instead, and no box comes up as the window goes.
TEST_F(ShellWindowSettings, UnwritableFileSendsTheSettingsToTheUsersFile) {
    // The folder in this path is not created, so the settings file cannot be written there.
    const QString path = dir_.filePath(QStringLiteral("missing-folder/ivel.ini"));
    // The user's settings folder is moved into the test's own directory, so the real one is left
    // alone. The old value is kept so that it can be restored at the end.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
    SetSettingsFileOverride(path);
    {
        TfrmMain form;
        form.SetPrefsStayOnTop(true);
        form.show();
        form.close();
        // The message is already there after close(), while the window still exists to be asked
        // for it.
        EXPECT_EQ(form.StatusText(), QStringLiteral("The settings could not be written to %1; they are kept in %2.")
                                         .arg(path, UserSettingsFileName()));
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n'));
    QFile user(dir_.filePath(QStringLiteral("config/ivel/ivel.ini")));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    // Only the beginning is compared, because the Left and Top lines that follow depend on where
    // the window was placed.
    EXPECT_TRUE(user.readAll().startsWith("[Main]\nSlim=0\nStayOnTop=1\n"));
    // A null array means that the variable was not set at all. It is then removed again, since
    // setting it to an empty value would be a different state.
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

using ShellWindowGeometry = ShellWindowFixture;

// The slim height is the normal height less the frame, menu bar and status bar: 455 - 30 - 24 - 19
// = 382. The result is not held at zero, as the last case shows: 0 - 0 - 24 - 19 = -43. The
// function needs no window, so this is a plain TEST.
TEST(ShellWindowSlimArithmetic, LosesFrameMenuBarAndStatusBar) {
    EXPECT_EQ(SlimWindowHeight(455, 30, 24, 19), 382);
    EXPECT_EQ(SlimWindowHeight(455, 0, 24, 19), 412);
    EXPECT_EQ(SlimWindowHeight(0, 0, 24, 19), -43);
}

TEST_F(ShellWindowGeometry, SlimAndNormalAlternateTheHeight) {
    TfrmMain form;
    form.SetWinMinWidth(550);
    form.SetWinMinHeight(455);
    form.SetAllowFileDrop(true);
    // Measured in normal mode, before the slim window drops its frame. The minimum of 455 includes
    // the frame while height() does not, so the two are added in the next checks.
    const int frame = form.FrameHeight();
    EXPECT_EQ(form.MenuBarHeight(), 24);
    EXPECT_EQ(form.height() + frame, 455);
    EXPECT_EQ(form.width(), 550);
    // Two rounds show that the height returns to the same values and does not shrink or grow a
    // little with each switch.
    for (int round = 0; round < 2; ++round) {
        Action(form, "actViewSlim")->trigger();
        EXPECT_TRUE(form.PrefsSlim());
        EXPECT_EQ(form.MinHeightConstraint(), SlimWindowHeight(455, frame, 24, 19));
        EXPECT_EQ(form.height(), form.MinHeightConstraint());
        EXPECT_EQ(form.width(), 550);
        Action(form, "actViewSlim")->trigger();
        EXPECT_FALSE(form.PrefsSlim());
        EXPECT_EQ(form.height() + form.FrameHeight(), 455);
    }
    // Accepting drops must survive the changes of window flags that the slim switches bring.
    EXPECT_TRUE(form.acceptDrops());
}

TEST_F(ShellWindowGeometry, HostsRepeatedSlimAssignmentGivesTheFinalSize) {
    WriteSettings("[Main]\nSlim=1\n");
    TfrmMain form;
    form.SetWinMinWidth(550);
    form.SetWinMinHeight(455);
    // Assigns the value the window already has. The menu bar, status bar and frame must be taken
    // off once: a second subtraction would leave the height 43 pixels plus the frame too small.
    form.SetPrefsSlim(form.PrefsSlim());
    EXPECT_EQ(form.height(), SlimWindowHeight(455, form.FrameHeight(), 24, 19));
}

// The action works as a switch, so the second trigger must clear both the setting and the window
// flag.
TEST_F(ShellWindowGeometry, StayOnTopFollowsItsAction) {
    TfrmMain form;
    Action(form, "actViewStayOnTop")->trigger();
    EXPECT_TRUE(form.PrefsStayOnTop());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    Action(form, "actViewStayOnTop")->trigger();
    EXPECT_FALSE(form.PrefsStayOnTop());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ShellWindowGeometry, CloseButtonSitsFivePixelsFromTheRightAndClosesTheWindow) {
    TfrmMain form;
    form.SetWinMinWidth(550);
    form.SetWinMinHeight(455);
    form.SetPrefsSlim(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(NamedChild<TCloseImage>(form, QStringLiteral("imgClose"))->parentWidget(),
              NamedChild<TCategoryButtons>(form, QStringLiteral("cabtTitle")));
    // The picture is 21 pixels square with its right edge 5 pixels from the window's: 550 - 21 - 5
    // = 524, with a top of 2. The coordinates are relative to the title band, its parent.
    EXPECT_EQ(NamedChild<TCloseImage>(form, QStringLiteral("imgClose"))->geometry(), QRect(550 - 21 - 5, 2, 21, 21));

    // Tells which of the three holder labels the button's picture now comes from. The pixmaps are
    // compared as images because QImage has a comparison by content and QPixmap has none.
    const auto showing = [&form](QLabel* holder) {
        return NamedChild<TCloseImage>(form, QStringLiteral("imgClose"))->pixmap().toImage() ==
               holder->pixmap().toImage();
    };
    EXPECT_TRUE(showing(NamedChild<QLabel>(form, QStringLiteral("imgClose1"))));
    // Steps through the button's states in order: resting, pointer over it, pressed, and back to
    // resting when the pointer leaves with the button still down.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(NamedChild<TCloseImage>(form, QStringLiteral("imgClose")), &enter);
    EXPECT_TRUE(showing(NamedChild<QLabel>(form, QStringLiteral("imgClose2"))));
    QTest::mousePress(NamedChild<TCloseImage>(form, QStringLiteral("imgClose")), Qt::LeftButton);
    EXPECT_TRUE(showing(NamedChild<QLabel>(form, QStringLiteral("imgClose3"))));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(NamedChild<TCloseImage>(form, QStringLiteral("imgClose")), &leave);
    EXPECT_TRUE(showing(NamedChild<QLabel>(form, QStringLiteral("imgClose1"))));
    // The release closes the window even after the leave event; mouseRelease without a position
    // aims at the middle of the picture.
    QTest::mouseRelease(NamedChild<TCloseImage>(form, QStringLiteral("imgClose")), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ShellWindowGeometry, DraggingFreeAreasMovesTheWindow) {
    TfrmMain form;
    form.SetWinMinWidth(550);
    form.SetWinMinHeight(455);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Left presses on the title band, the empty host area and the unused right part of the menu
    // bar must each start one move. The x of 500 lies well past the two menus.
    QTest::mousePress(NamedChild<TCategoryButtons>(form, QStringLiteral("cabtTitle")), Qt::LeftButton, {},
                      QPoint(100, 10));
    EXPECT_EQ(moves_, 1);
    QTest::mousePress(form.findChild<QWidget*>(QStringLiteral("pnHost")), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(moves_, 2);
    QTest::mousePress(NamedChild<QMenuBar>(form, QStringLiteral("ActionMainMenuBar")), Qt::LeftButton, {},
                      QPoint(500, 10));
    EXPECT_EQ(moves_, 3);
    // The right button must leave the count at 3. The popup menu is closed afterwards so that it
    // does not stay open beyond the test.
    QTest::mousePress(NamedChild<TCategoryButtons>(form, QStringLiteral("cabtTitle")), Qt::RightButton, {},
                      QPoint(100, 10));
    EXPECT_EQ(moves_, 3);
    NamedChild<QMenu>(form, QStringLiteral("pabMain"))->close();
}

TEST_F(ShellWindowGeometry, PressesOnTheHostsControlsAndTheStatusBarDoNotMoveTheWindow) {
    TfrmMain form;
    auto* panel = new QWidget;
    auto* label = new QLabel(QStringLiteral("Force preview"), panel);
    label->setGeometry(10, 10, 120, 20);
    // With a client panel in place, presses inside it belong to the host, while the test before
    // this one presses on the bare pnHost area.
    form.SetClientPanel(panel);
    form.SetWinMinWidth(550);
    form.SetWinMinHeight(455);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The point is relative to the label, which covers 120 by 20 pixels, so the press lands on it.
    // The next press, at 300, 200, lands on the panel's empty part.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mousePress(NamedChild<TSimpleStatusBar>(form, QStringLiteral("StatusBar")), Qt::LeftButton, {},
                      QPoint(100, 5));
    EXPECT_EQ(moves_, 0);
    // A press on the title band still counts, which shows that the zero above is not due to moves
    // going unrecorded in this setup.
    QTest::mousePress(NamedChild<TCategoryButtons>(form, QStringLiteral("cabtTitle")), Qt::LeftButton, {},
                      QPoint(100, 10));
    EXPECT_EQ(moves_, 1);
}

TEST_F(ShellWindowGeometry, StatusBarKeepsTheHostsTextWhenHintsArrive) {
    TfrmMain form;
    auto* panel = new QWidget;
    panel->setStatusTip(QStringLiteral("a hint"));
    form.SetClientPanel(panel);
    form.SetStatusText(QStringLiteral("Drop JPEG file(s) here."));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The hints are sent directly to the panel and to the popup menu, so no pointer has to rest on
    // either of them.
    QStatusTipEvent hint(QStringLiteral("a hint"));
    QApplication::sendEvent(panel, &hint);
    QStatusTipEvent menuHint(QStringLiteral("Exit the program"));
    QApplication::sendEvent(NamedChild<QMenu>(form, QStringLiteral("pabMain")), &menuHint);
    // A temporary message in a QStatusBar hides the normal widgets. The test therefore checks both
    // that no message was set and that the label with the host's text is still visible.
    EXPECT_TRUE(NamedChild<TSimpleStatusBar>(form, QStringLiteral("StatusBar"))->currentMessage().isEmpty());
    const auto* simplePanel = NamedChild<TSimpleStatusBar>(form, QStringLiteral("StatusBar"))
                                  ->findChild<QLabel*>(QStringLiteral("SimplePanel"));
    ASSERT_NE(simplePanel, nullptr);
    EXPECT_TRUE(simplePanel->isVisible());
    EXPECT_EQ(form.StatusText(), QStringLiteral("Drop JPEG file(s) here."));
}

// One expected action: its object name, category, caption, shortcut text and states.
struct ActionCase {
    const char* name;
    const char* category;
    const char* caption;
    const char* shortcut;
    // The action's own setting. What isEnabled() reports also depends on visible, so the test
    // combines the two.
    bool enabled;
    bool visible;
    bool checkable;
    // Index into the template form's ImageList, or -1 for an action that must have no icon.
    int image;
};

// In the first row, actAppExit is in category File, shows "E&xit", answers to Ctrl+Q, is enabled
// and visible, cannot be checked and uses image 2. A new row is picked up by the loop in the test
// below without further changes.
const ActionCase kActionCases[] = {
    {"actAppExit", "File", "E&xit", "Ctrl+Q", true, true, false, 2},
    {"actAbout", "Help", "&About...", "", true, true, false, 3},
    {"actHelp", "Help", "&Help", "F1", true, true, false, 0},
    {"actShortcuts", "Help", "&Keyboard shortcuts", "", true, true, false, -1},
    {"actLanguage", "File", "&Language", "", true, false, false, -1},
    {"actLangENU", "File", "English", "", true, true, true, -1},
    {"actLangSVE", "File", "&Svenska", "", true, true, true, -1},
    {"actViewStayOnTop", "View", "Stay On Top", "", true, true, true, -1},
    {"actViewSlim", "View", "Slim", "", true, true, true, -1},
    {"actOptions", "File", "Options", "", true, false, false, -1},
};

using ShellWindowActions = ShellWindowFixture;

TEST_F(ShellWindowActions, ActionsCarryTheirCaptionsShortcutsAndStates) {
    TfrmMain form;
    // Stops here if the image list has another size, because the rows index it and their numbers
    // rest on its order.
    ASSERT_EQ(form.TemplateForm().ImageList.size(), 8);
    for (const ActionCase& c : kActionCases) {
        auto* action = form.findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(action->property("category").toString(), QString::fromLatin1(c.category)) << c.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.name;
        // A hidden action is disabled as well.
        EXPECT_EQ(action->isEnabled(), c.enabled && c.visible) << c.name;
        EXPECT_EQ(action->isVisible(), c.visible) << c.name;
        EXPECT_EQ(action->isCheckable(), c.checkable) << c.name;
        // Icons are compared by the picture they draw at 16 pixels, since QIcon has no comparison
        // of its own.
        if (c.image >= 0)
            EXPECT_EQ(action->icon().pixmap(16).toImage(),
                      form.TemplateForm().ImageList.at(c.image).pixmap(16).toImage())
                << c.name;
        else
            EXPECT_TRUE(action->icon().isNull()) << c.name;
    }
    // The loop compares one parsed text with another; these two lines tie the shortcuts to the
    // actual keys.
    EXPECT_EQ(Action(form, "actAppExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(Action(form, "actHelp")->shortcut(), QKeySequence(Qt::Key_F1));
}

// Turns a menu into a list of texts that can be compared in one go. A separator becomes "-", and a
// shortcut written after a tab in the text is kept.
QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* item : menu->actions()) {
        QString entry = item->isSeparator() ? QStringLiteral("-") : item->text();
        // Hidden is tested first because a hidden action is disabled as well and would otherwise
        // be marked with the wrong word.
        if (!item->isVisible())
            entry += QStringLiteral(" (hidden)");
        else if (!item->isEnabled())
            entry += QStringLiteral(" (disabled)");
        entries.append(entry);
    }
    return entries;
}

TEST_F(ShellWindowActions, MainMenuAndPopupMenuInTheirOrder) {
    TfrmMain form;
    const QList<QAction*> menus = NamedChild<QMenuBar>(form, QStringLiteral("ActionMainMenuBar"))->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Help"));
    EXPECT_EQ(Entries(menus[0]->menu()), (QStringList{QString::fromUtf8("&Open…"), QString::fromUtf8("Open &Folder…"),
                                                      "Open &Recent (disabled)", "-", "Options (hidden)", "&Slim",
                                                      "S&tay On Top", "&Language (hidden)", "-", "E&xit\tCtrl+Q"}));
    // Index 7 counts separators and hidden entries too: it is the "&Language (hidden)" entry in
    // the list above. Its submenu can be read although the entry is not shown.
    const QMenu* language = menus[0]->menu()->actions()[7]->menu();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(Entries(language), (QStringList{"&English", "&Svenska"}));
    EXPECT_EQ(Entries(menus[1]->menu()), (QStringList{"&Help\tF1", "&Keyboard shortcuts", "-", "&About..."}));

    // Names and texts of the popup menu are checked as two lists in the same order, so the entry
    // at one place in the first is the entry at that place in the second.
    QStringList names;
    for (const QAction* item : NamedChild<QMenu>(form, QStringLiteral("pabMain"))->actions())
        names.append(item->objectName());
    EXPECT_EQ(names, (QStringList{"N1", "N3", "Options1", "Slim1", "StayOnTop1", "N4", "Exit1"}));
    EXPECT_EQ(Entries(NamedChild<QMenu>(form, QStringLiteral("pabMain"))),
              (QStringList{"&About...", "-", "Options (hidden)", "Slim", "Stay On Top", "-", "E&xit\tCtrl+Q"}));
}

TEST_F(ShellWindowActions, MenuItemsExecuteTheirActionAndShowItsCheckMark) {
    TfrmMain form;
    auto* slimItem = NamedChild<QMenu>(form, QStringLiteral("pabMain"))->findChild<QAction*>(QStringLiteral("Slim1"));
    ASSERT_NE(slimItem, nullptr);
    EXPECT_TRUE(slimItem->isCheckable());
    // The link is checked both ways: triggering the item changes the form, and changing the form
    // in code, as SetPrefsSlim(false) does below, updates the item's check mark.
    slimItem->trigger();
    EXPECT_TRUE(form.PrefsSlim());
    EXPECT_TRUE(slimItem->isChecked());
    form.SetPrefsSlim(false);
    EXPECT_FALSE(slimItem->isChecked());
    NamedChild<QMenu>(form, QStringLiteral("pabMain"))->findChild<QAction*>(QStringLiteral("StayOnTop1"))->trigger();
    EXPECT_TRUE(form.PrefsStayOnTop());
}

TEST_F(ShellWindowActions, LanguageActionsAreOneExclusiveGroup) {
    TfrmMain form;
    // The first language is triggered beforehand so that its check mark has to go when the second
    // one is chosen.
    Action(form, "actLangENU")->trigger();
    Action(form, "actLangSVE")->trigger();
    EXPECT_TRUE(Action(form, "actLangSVE")->isChecked());
    EXPECT_FALSE(Action(form, "actLangENU")->isChecked());
}

TEST_F(ShellWindowActions, ExitShortcutClosesTheWindow) {
    TfrmMain form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A real X server without a window manager activates only on request.
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    // The key press is meant for the window's shortcut, and Qt matches that only while the window
    // is active, so the test stops if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ShellWindowActions, OptionsRaisesItsEvent) {
    TfrmMain form;
    // The spy must be connected before the trigger, or the signal would be missed. The action is
    // hidden in the window, yet trigger() still raises its event once.
    QSignalSpy options(&form, &TfrmMain::OnOptionsExecute);
    Action(form, "actOptions")->trigger();
    EXPECT_EQ(options.count(), 1);
}

TEST_F(ShellWindowActions, AboutShowsTheAboutBoxInEnglish) {
    TfrmMain form;
    EXPECT_EQ(form.AboutBox().parent(), &form);
    // Starts from the other language, so that finding 0 afterwards shows that the action itself
    // switched the box to English.
    form.AboutBox().SetLanguage(1);
    bool shown = false;
    QString caption;
    // The trigger below does not return while the modal box is open. The timer is therefore set
    // beforehand and fires inside the box's event loop, where it notes what is shown and clicks
    // the close button; without it the test would hang. The captured locals stay alive because the
    // trigger returns before they go.
    QTimer::singleShot(0, [&] {
        shown = form.AboutBox().isVisible() && form.AboutBox().isModal();
        caption = form.AboutBox().windowTitle();
        NamedChild<QPushButton>(form.AboutBox(), QStringLiteral("btClose"))->click();
    });
    Action(form, "actAbout")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, QStringLiteral("About "));
    EXPECT_EQ(form.AboutBox().Language(), 0);
    EXPECT_EQ(form.AboutBox().result(), QDialog::Accepted);
}

using ShellWindowHost = ShellWindowFixture;

TEST_F(ShellWindowHost, HostSetsTitleStatusAndPanel) {
    TfrmMain form;
    form.setWindowTitle(QStringLiteral("Quendra Ivel"));
    form.SetTitleText(QStringLiteral("Ivel - Tamsor"));
    form.SetStatusText(QStringLiteral("Drop JPEG file(s) here."));
    EXPECT_EQ(NamedChild<TCategoryButtons>(form, QStringLiteral("cabtTitle"))->CategoryCaption(0),
              QStringLiteral("Ivel - Tamsor"));
    EXPECT_EQ(NamedChild<TSimpleStatusBar>(form, QStringLiteral("StatusBar"))->SimpleText(),
              QStringLiteral("Drop JPEG file(s) here."));
    EXPECT_EQ(form.FontColor(), QColor(191, 189, 15));
    const TButtonCategory& band = NamedChild<TCategoryButtons>(form, QStringLiteral("cabtTitle"))->Categories().at(0);
    EXPECT_EQ(band.Color, QColor(191, 189, 15));
    EXPECT_EQ(band.GradientColor, QColor(55, 53, 7));

    auto* panel = new QWidget;
    form.SetClientPanel(panel);
    form.SetWinMinWidth(550);
    form.SetWinMinHeight(455);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint panelTop = panel->mapTo(&form, QPoint(0, 0));
    // Above the panel lie the menu bar with 24 pixels and the title band with 26, so it starts at
    // 50.
    EXPECT_EQ(panelTop.y(), 24 + 26);
    // The status bar takes 19 pixels below. With a frame of 30 the panel gets 455 - 30 - 24 - 26 -
    // 19 = 356.
    EXPECT_EQ(panel->height(), 455 - form.FrameHeight() - 24 - 26 - 19);
    form.SetPrefsSlim(true);
    // In slim mode the menu bar is gone and only the title band is left above the panel.
    EXPECT_EQ(panel->mapTo(&form, QPoint(0, 0)).y(), 26);
    // Lets pending events run so that the layout has settled before the height is read.
    QTest::qWait(0);
    // The panel keeps its height, since the window shrinks by just the parts it loses: with a
    // frame of 30 the slim window is 382 high, and 382 - 26 is again 356.
    EXPECT_EQ(panel->height(), 455 - form.FrameHeight() - 24 - 26 - 19);
}

}  // namespace
}  // namespace ivel

// File ▸ "Open…", "Open Folder…" and "Open Recent": the dialogs are a collaborator answering at
// once, what they give is handed on as a drop with the bytes of its names, and the recent list
// lives in a section of its own of the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "answering_dialog.h"
#include "shell/named_child.h"
#include "shell/open_menu.h"
#include "shell/recent_paths.h"
#include "shell_window_fixture.h"
#include "viewer/text/path_bytes.h"

namespace ivel {
namespace {

QStringList Numbered(int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) paths.append(QStringLiteral("/p/%1.jpg").arg(i));
    return paths;
}

TEST(RecentPaths, OpenedPathsGoToTheFrontOnceAndTheListKeepsTen) {
    const struct {
        const char* what;
        QStringList recent;
        QStringList opened;
        QStringList expected;
    } cases[] = {
        {"first", {}, {"/a", "/b"}, {"/a", "/b"}},
        {"again moves to the front", {"/a", "/b", "/c"}, {"/c"}, {"/c", "/a", "/b"}},
        {"given twice in one drop", {"/x"}, {"/a", "/a", "/b"}, {"/a", "/b", "/x"}},
        {"the oldest fall off", Numbered(10), {"/new"}, QStringList{"/new"} + Numbered(9)},
        {"a drop of more than ten", {"/x"}, Numbered(12), Numbered(10)},
    };
    for (const auto& c : cases) EXPECT_EQ(WithOpened(c.recent, c.opened), c.expected) << c.what;
}

using ShellOpenSettings = ShellWindowFixture;

// Names that are not UTF-8 or hold the characters a URL or an INI line gives meaning to come
// back as they went in; the section "Main" and its keys are left as they were.
TEST_F(ShellOpenSettings, RecentPathsSurviveTheSettingsFileByteForByte) {
    WriteSettings("[Main]\nSlim=1\nStayOnTop=0\nLeft=10\nTop=20\n");
    const QStringList paths = {
        PathFromBytes("/photos/caf\xE9.jpg"),
        QString::fromUtf8("/photos/f\xC3\xB6r \xC3\xA5r.jpg"),
        QStringLiteral("/a b/100% = #1;x&y?.jpg"),
        QStringLiteral("/folder with trailing space /"),
    };
    WriteRecentPaths(SettingsPath(), paths);
    QStringList expected = paths;
    expected.last() = QStringLiteral("/folder with trailing space ");  // cleaned as a drop's URL is
    EXPECT_EQ(ReadRecentPaths(SettingsPath()), expected);
    EXPECT_TRUE(ReadSettings().startsWith(QStringLiteral("[Main]\nSlim=1\nStayOnTop=0\nLeft=10\nTop=20\n")))
        << ReadSettings();

    WriteRecentPaths(SettingsPath(), {});
    EXPECT_TRUE(ReadRecentPaths(SettingsPath()).isEmpty());
    WriteSettings("[Recent]\nFile1=not a url\nFile2=file:///kept.jpg\nFile3=file:///kept.jpg\nFile11=file:///x\n");
    EXPECT_EQ(ReadRecentPaths(SettingsPath()), QStringList{"/kept.jpg"});
}

// Qt reads a stray byte of a name as a replacement character; the name is found again among
// the folder's names as bytes, unless two of them read the same.
TEST_F(ShellOpenSettings, ANameTheDialogCouldNotReadIsFoundAgain) {
    const QByteArray folder = QFile::encodeName(dir_.path());
    const QByteArray latin = folder + "/caf\xE9";
    ASSERT_EQ(QDir().mkdir(QFile::decodeName(folder + "/ok")), true);
    for (const QByteArray& name : {latin + ".jpg", folder + "/ok/t\xE8st.jpg", folder + "/ok/t\xE9st.jpg"}) {
        FILE* made = std::fopen(name.constData(), "w");
        ASSERT_NE(made, nullptr);
        std::fclose(made);
    }
    EXPECT_EQ(PathBytes(PathFromDialog(QFile::decodeName(latin + ".jpg"))), latin + ".jpg");
    EXPECT_EQ(PathFromDialog(dir_.path() + QStringLiteral("/plain.jpg")), dir_.path() + QStringLiteral("/plain.jpg"));
    const QString twoAlike = QFile::decodeName(folder + "/ok/t\xE8st.jpg");
    EXPECT_EQ(PathFromDialog(twoAlike), twoAlike);
}

class ShellOpenMenu : public ShellWindowFixture {
protected:
    void SetUp() override {
        ShellWindowFixture::SetUp();
        form_ = std::make_unique<TfrmMain>();
        auto dialog = std::make_unique<TAnsweringDialog>();
        dialog_ = dialog.get();
        Menu().SetDialog(std::move(dialog));
        Menu().SetFileFilter(QStringLiteral("Photos (*.jpg)"));
        drops_ = std::make_unique<QSignalSpy>(form_.get(), &TfrmMain::OnAfterFileDrop);
    }
    void TearDown() override {
        drops_.reset();
        form_.reset();
        ShellWindowFixture::TearDown();
    }

    TOpenMenu& Menu() const { return *NamedChild<TOpenMenu>(*form_, QStringLiteral("OpenMenu")); }

    QList<QStringList> Dropped() const {
        QList<QStringList> lists;
        for (const QList<QVariant>& arguments : *drops_) lists.append(arguments.at(0).toStringList());
        return lists;
    }

    QStringList RecentEntries() const {
        QStringList entries;
        for (const QAction* entry : NamedChild<QMenu>(*form_, QStringLiteral("mmRecent"))->actions())
            entries.append(entry->text());
        return entries;
    }

    std::unique_ptr<TfrmMain> form_;
    TAnsweringDialog* dialog_ = nullptr;
    std::unique_ptr<QSignalSpy> drops_;
};

TEST_F(ShellOpenMenu, TheFileMenuStartsWithTheWaysToOpen) {
    const QMenu* file = NamedChild<QMenuBar>(*form_, QStringLiteral("ActionMainMenuBar"))->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    QStringList entries;
    for (const QAction* item : file->actions().mid(0, 4)) entries.append(item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(entries, (QStringList{QString::fromUtf8("&Open…"), QString::fromUtf8("Open &Folder…"),
                                    QStringLiteral("Open &Recent"), QStringLiteral("-")}));
    EXPECT_EQ(NamedChild<QAction>(Menu(), QStringLiteral("actFileOpen"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_FALSE(NamedChild<QMenu>(*form_, QStringLiteral("mmRecent"))->menuAction()->isEnabled());
}

// Ctrl+O arrives as a key press does, through the window's shortcuts, in the slim window too
// (no menu bar then); a cancelled dialog opens nothing.
TEST_F(ShellOpenMenu, CtrlOAsksForFilesAndHandsThemOnAsADrop) {
    form_->SetPrefsSlim(true);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialog_->asked, QStringList{"files  Photos (*.jpg)"});
    EXPECT_TRUE(Dropped().isEmpty());

    dialog_->files = {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.jpg")};
    QTest::keyClick(form_->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Dropped(), QList<QStringList>{dialog_->files});
}

// Every drop is remembered, the newest first; an entry opens its path again and goes to the
// top; the folder dialog gives a folder; the list outlives the window, and can be cleared.
TEST_F(ShellOpenMenu, RecentEntriesReopenWhatWasOpenedAndAreKeptForTheNextStart) {
    form_->DropFiles({PathFromBytes("/p/caf\xE9.jpg")});
    dialog_->folder = dir_.path();
    NamedChild<QAction>(Menu(), QStringLiteral("actFileOpenFolder"))->trigger();
    EXPECT_EQ(dialog_->asked, QStringList{"folder /p/"});
    ASSERT_EQ(Dropped().size(), 2);
    EXPECT_EQ(Dropped()[1], QStringList{dir_.path()});
    EXPECT_TRUE(NamedChild<QMenu>(*form_, QStringLiteral("mmRecent"))->menuAction()->isEnabled());
    EXPECT_EQ(RecentEntries(),
              (QStringList{"&1 " + dir_.path(), QString::fromUtf8("&2 /p/caf\xC3\xA9.jpg"), "", "&Clear Recent"}));

    NamedChild<QMenu>(*form_, QStringLiteral("mmRecent"))->actions()[1]->trigger();
    ASSERT_EQ(Dropped().size(), 3);
    EXPECT_EQ(PathBytes(Dropped()[2].value(0)), QByteArray("/p/caf\xE9.jpg"));
    EXPECT_EQ(Menu().RecentPaths().value(0), Dropped()[2].value(0));

    form_.reset();
    EXPECT_TRUE(ReadSettings().contains(QStringLiteral("[Recent]\nFile1=file:///p/caf%E9.jpg\n")));
    EXPECT_TRUE(ReadSettings().startsWith(QStringLiteral("[Main]\nSlim=")));
    form_ = std::make_unique<TfrmMain>();
    EXPECT_EQ(Menu().RecentPaths(), (QStringList{PathFromBytes("/p/caf\xE9.jpg"), dir_.path()}));
    EXPECT_EQ(RecentEntries().size(), 4);

    NamedChild<QAction>(Menu(), QStringLiteral("actRecentClear"))->trigger();
    EXPECT_EQ(RecentEntries(), (QStringList{"", "&Clear Recent"}));
    EXPECT_FALSE(NamedChild<QMenu>(*form_, QStringLiteral("mmRecent"))->menuAction()->isEnabled());
}

}  // namespace
}  // namespace ivel

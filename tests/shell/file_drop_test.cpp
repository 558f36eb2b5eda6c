/*
 * Drives the main window's file dropping with hand-made drag events and no real drag. Drop() sends
 * the enter event and, if the window takes it, the drop event, while a signal spy on
 * OnAfterFileDrop records what the window hands on. Tests then compare Dropped(), which has one
 * list of paths per drop. Dropping is off in a new window, so a test that expects it to work calls
 * SetAllowFileDrop(true) first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

#include "shell_window_fixture.h"

namespace ivel {
namespace {

class ShellFileDrop : public ShellWindowFixture {
protected:
    void SetUp() override {
        ShellWindowFixture::SetUp();
        form_ = std::make_unique<TfrmMain>();
        // The spy is attached to a live form, so it is made after the form and, in TearDown,
        // released before it.
        drops_ = std::make_unique<QSignalSpy>(form_.get(), &TfrmMain::OnAfterFileDrop);
    }
    void TearDown() override {
        drops_.reset();
        form_.reset();
        ShellWindowFixture::TearDown();
    }

    // The file is empty and is closed when QFile goes out of scope; only its name and its being
    // there matter. The name may contain folders, but these must exist already.
    QString MakeFile(const QString& name) const {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // Enter, then drop; tells whether the window took the drag.
    bool Drop(const QList<QUrl>& urls) {
        // The events keep only a pointer to this object. It may live on the stack because
        // sendEvent delivers at once and both events are handled before it goes away.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &enter);
        // Qt sends no drop to a widget that turned down the enter event, so the helper stops here
        // as well.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(50, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &drop);
        return drop.isAccepted();
    }

    // The paths each drop handed on.
    QList<QStringList> Dropped() const {
        QList<QStringList> lists;
        // A spy entry holds the arguments of one emission; the first is the list of paths.
        for (const QList<QVariant>& arguments : *drops_) lists.append(arguments.at(0).toStringList());
        return lists;
    }

    std::unique_ptr<TfrmMain> form_;
    std::unique_ptr<QSignalSpy> drops_;
};

// The file is real and local, so the missing permission is the only reason for refusing it.
TEST_F(ShellFileDrop, RefusedUntilTheHostAllowsIt) {
    EXPECT_FALSE(form_->acceptDrops());
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(MakeFile(QStringLiteral("a.jpg")))}));
    EXPECT_TRUE(Dropped().isEmpty());
}

TEST_F(ShellFileDrop, ListsEveryFileAndFolderInDropOrderAndRaisesTheEvent) {
    form_->SetAllowFileDrop(true);
    EXPECT_TRUE(form_->acceptDrops());
    const QString b = MakeFile(QStringLiteral("b.JPG"));
    const QString a = MakeFile(QStringLiteral("a.txt"));
    QDir(dir_.path()).mkdir(QStringLiteral("folder"));
    const QString folder = dir_.filePath(QStringLiteral("folder"));
    // One drop with a mix of things: the web address is left out without spoiling the rest, the
    // .txt file stays although it is no picture, and the folder loses its trailing slash. Having b
    // before a shows that the paths are not sorted.
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(b), QUrl(QStringLiteral("https://example.org/x.jpg")), QUrl::fromLocalFile(a),
                      QUrl::fromLocalFile(folder + QLatin1Char('/'))}));
    EXPECT_EQ(Dropped(), QList<QStringList>{(QStringList{b, a, folder})});
}

TEST_F(ShellFileDrop, EachDropHandsOnOnlyItsOwnPaths) {
    form_->SetAllowFileDrop(true);
    const QString first = MakeFile(QStringLiteral("first.jpg"));
    const QString second = MakeFile(QStringLiteral("second.bmp"));
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(first)}));
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(second)}));
    // Two signals with one path each. If paths were collected across drops, the second list would
    // hold both.
    EXPECT_EQ(Dropped(), (QList<QStringList>{QStringList{first}, QStringList{second}}));
}

TEST_F(ShellFileDrop, LongNamesArriveWhole) {
    form_->SetAllowFileDrop(true);
    // The length is spread over several names because common file systems allow at most 255 bytes
    // in one name, though a path may be longer. The part below the temporary folder is 120 + 1 +
    // 120 + 1 + 104 = 346 characters.
    const QString folder = QString(120, QLatin1Char('f')) + QLatin1Char('/') + QString(120, QLatin1Char('g'));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(folder));
    const QString longName =
        MakeFile(folder + QLatin1Char('/') + QString(100, QLatin1Char('n')) + QStringLiteral(".jpg"));
    // Guards the test's own premise: with a shorter path it would pass without showing anything
    // about long ones.
    ASSERT_GT(longName.size(), 254);
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(longName)}));
    EXPECT_EQ(Dropped(), QList<QStringList>{QStringList{longName}});
}

// Dropping is allowed here, so the refusal comes from the content: with no local file among the
// addresses the drag is not taken and no signal with an empty list is sent.
TEST_F(ShellFileDrop, DropsWithoutLocalFilesAreRefused) {
    form_->SetAllowFileDrop(true);
    EXPECT_FALSE(Drop({QUrl(QStringLiteral("https://example.org/x.jpg"))}));
    EXPECT_TRUE(Dropped().isEmpty());
}

// Permission is given once, before slim mode goes on and off, and is not given again. It has to
// survive whatever the switch does to the window.
TEST_F(ShellFileDrop, StillAcceptedAfterSwitchingSlimOnAndOff) {
    form_->SetAllowFileDrop(true);
    form_->SetWinMinHeight(455);
    form_->SetPrefsSlim(true);
    form_->SetPrefsSlim(false);
    const QString file = MakeFile(QStringLiteral("c.jpeg"));
    EXPECT_TRUE(Drop({QUrl::fromLocalFile(file)}));
    EXPECT_EQ(Dropped(), QList<QStringList>{QStringList{file}});
}

}  // namespace
}  // namespace ivel

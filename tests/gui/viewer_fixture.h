#pragma once
// The program's three forms, each handed its collaborators, with the shell's fixture underneath: a
// settings file of its own (present, so the About box stays closed), errors recorded
// instead of shown, and every line the frame gives the status bar kept. Files are dropped the
// way the shell hands a drop on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "loading/loading_fixture.h"
#include "shell/named_child.h"
#include "shell/shell_window_fixture.h"
#include "viewer/file_list_frame.h"
#include "viewer/ivel_form.h"
#include "viewer/picture_viewer.h"
#include "viewer/summary_panel.h"
#include "viewer/tag_list_tabs.h"

namespace ivel {

class ViewerFixture : public ShellWindowFixture {
protected:
    void SetUp() override {
        ShellWindowFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if (WritesSettingsFirst()) WriteSettings("[Main]\n");
        shell_ = std::make_unique<TfrmMain>();
        picView_ = std::make_unique<TfrmPicView>();
        viewer_ = std::make_unique<TfrmIvel>(*shell_, shell_->AboutBox(), *picView_);
        QObject::connect(&Frame(), &TfrmIDL::OnStatusMessage, [this](const QString& message) {
            if (!message.isEmpty()) messages_.append(message);
        });
    }

    void TearDown() override {
        viewer_.reset();
        picView_.reset();
        shell_.reset();
        QLocale::setDefault(QLocale::c());
        ShellWindowFixture::TearDown();
    }

    virtual bool WritesSettingsFirst() const { return true; }

    // Drops paths and waits until the file it activates has been read.
    void Drop(const QStringList& paths) {
        shell_->DropFiles(paths);
        WaitForChoice();
    }

    // Shortcuts need the window active, which a bare X server gives only on request.
    void ShowActive() {
        shell_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
        shell_->activateWindow();
        QApplication::setActiveWindow(shell_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell_.get()));
    }

    // Selects an entry as a click would, and waits until the frame has read it.
    void Choose(int row) {
        Widget<QListView>("lbFileList")->setCurrentIndex(Widget<QListView>("lbFileList")->model()->index(row, 0));
        WaitForChoice();
    }

    // Selections are read once the events that made them have all been handled: the frame's
    // timer for them has then run out. The file chosen is read on the frame's own threads.
    bool SelectionPending() const {
        const auto* timer = Frame().findChild<QTimer*>(QStringLiteral("selectionTimer"));
        return timer && timer->isActive();
    }
    void WaitForChoice() {
        for (int round = 0; round < 1000 && SelectionPending(); ++round) QCoreApplication::processEvents();
        ASSERT_FALSE(SelectionPending());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Frame().ReadPending(); }, 30000));
    }

    // Until the active file has been read and the pictures asked for the thumbnail box and the
    // full view have come.
    void WaitForPictures() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Frame().ReadPending() && !Frame().PicturesPending(); }, 30000));
    }

    // What the full-screen view shows for the active file, decoded when first asked for by a
    // double-click on the thumbnail: its picture, or the text in its place. The view is closed
    // again once it has come.
    QImage FullViewPicture(QString* text = nullptr) {
        QTimer::singleShot(0, picView_.get(), [this, text] {
            WaitForPictures();
            if (text) *text = NamedChild<TPictureBox>(*picView_, QStringLiteral("imMain"))->Text();
            picView_->close();
        });
        Frame().imThumbDblClick();
        return Widget<TPictureBox>("imFileInfo")->Picture();
    }

    // A file of the temporary folder with the given bytes.
    QString MakeFile(const QString& name, const QByteArray& bytes) const {
        return WriteFile(QDir(dir_.path()), name, bytes);
    }

    // A widget of the window by its object name.
    template <typename T>
    T* Widget(const QString& name) const {
        return NamedChild<T>(*shell_, name);
    }
    template <typename T>
    T* Widget(const char* name) const {
        return NamedChild<T>(*shell_, QString::fromLatin1(name));
    }

    TfrmIDL& Frame() const { return *Widget<TfrmIDL>(QStringLiteral("FrameIDL")); }
    QTableView& Grid() const { return *Widget<QTableView>("vleEXIF"); }
    // A cell's text as the grid shows it; empty for the second cell of a free text.
    QString Cell(int row, int column) const { return Grid().model()->index(row, column).data().toString(); }
    QString Value(int row) const { return SummaryLabel(1, row)->text(); }
    // A label of the summary: its caption (column 0) or its value (column 1).
    QLabel* SummaryLabel(int column, int row) const {
        return Widget<QLabel>(QStringLiteral("lblSummary%1_%2").arg(column).arg(row));
    }

    QStringList GridColumn(int column) const {
        QStringList texts;
        for (int row = 0; row < Grid().model()->rowCount(); ++row) texts.append(Cell(row, column));
        return texts;
    }

    QStringList ListTexts() const {
        QStringList texts;
        const QAbstractItemModel& model = *Widget<QListView>("lbFileList")->model();
        for (int row = 0; row < model.rowCount(); ++row) texts.append(model.index(row, 0).data().toString());
        return texts;
    }

    // The status bar's lines other than its usual text, one for each drop or choice.
    QStringList messages_;
    std::unique_ptr<TfrmMain> shell_;
    std::unique_ptr<TfrmPicView> picView_;
    std::unique_ptr<TfrmIvel> viewer_;
};

}  // namespace ivel

// File > Export: what each kind writes, where it refuses to write, and the list's export with
// its progress and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "samples.h"
#include "shell/named_child.h"
#include "shell/shell_test_app.h"
#include "viewer/core/viewer_document.h"
#include "viewer/export/csv_table.h"
#include "viewer/export/dump_writer.h"
#include "viewer/export_dialog/export_dialog.h"
#include "viewer/export_dialog/export_target.h"
#include "viewer/export_dialog/list_export.h"

namespace ivel {
namespace {

// Compares what the export dialog writes with the same text built directly from the dump
// functions, so that the two cannot drift apart unnoticed. Every dialog gets a chooser that
// returns answer_ instead of asking the user: a test sets answer_, calls ChooseTarget and then
// Export. An export of the chosen file is finished when Export returns, while the list's export
// goes on in the event loop and has to be waited for. The last test runs TListExport without a
// dialog.
const QString kCanon = QStringLiteral(IVEL_SAMPLES_DIR "/makernotes/Canon.jpg");
const QString kNikon = QStringLiteral(IVEL_SAMPLES_DIR "/makernotes/Nikon.jpg");

// A file that cannot be opened reads as empty, the same as a file with nothing in it.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        ASSERT_TRUE(folder_.isValid());
    }

    // A chooser that answers with answer_ and notes what it was offered.
    TSaveFileChooser Chooser() {
        // The lambda reads answer_ when it is called, so a test may set it after building the
        // dialog. It holds the fixture's this pointer and must not outlive the fixture.
        return [this](QWidget*, const QString& suggested, const QString&) {
            suggested_ = suggested;
            return answer_;
        };
    }

    QTemporaryDir folder_;
    // Left empty, it gives the dialog no target, and Export stays disabled.
    QString answer_;
    QString suggested_;
};

TEST_F(ExportDialogTest, TheChosenFilesListsAreWrittenAsTheDumpWritesThem) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kCanon.toStdString());
    const std::string path = kCanon.toStdString();
    // The expected texts. Only the JSON needs a frame, a start and an end around the file's block.
    std::string text, json, csv;
    dump::AppendTextBlock(text, path, document);
    json = dump::JsonDocumentStart();
    dump::AppendJsonBlock(json, path, document);
    json += dump::JsonDocumentEnd(true);
    csv = dump::ListsCsv(document);
    const struct {
        TExportKind kind;
        std::string expected;
    } cases[] = {{TExportKind::ChosenText, text}, {TExportKind::ChosenJson, json}, {TExportKind::ChosenCsv, csv}};
    for (const auto& c : cases) {
        TExportDialog dialog(&document, kCanon, {kCanon, kNikon}, Chooser());
        dialog.SetKind(c.kind);
        // The three cases share one target, so the second and third also show that an earlier
        // export is replaced completely.
        answer_ = folder_.filePath("export.out");
        dialog.ChooseTarget();
        QSignalSpy exported(&dialog, &TExportDialog::Exported);
        dialog.Export();
        // Checked without a wait: the signal has to come from within Export(). On failure the
        // status label tells why.
        ASSERT_EQ(exported.count(), 1) << NamedChild<QLabel>(dialog, QStringLiteral("lbExportStatus"))->text();
        EXPECT_EQ(Contents(exported.at(0).at(0).toString()).toStdString(), c.expected);
    }
}

TEST_F(ExportDialogTest, NothingIsWrittenBeforeAFileIsChosenAndTheSuggestionIsNotNextToThePicture) {
    SKIP_WITHOUT_SAMPLES();
    ViewerDocument document;
    document.LoadFile(kCanon.toStdString());
    TExportDialog dialog(&document, kCanon, {kCanon}, Chooser());
    EXPECT_FALSE(NamedChild<QPushButton>(dialog, QStringLiteral("btExport"))->isEnabled());
    answer_.clear();
    dialog.ChooseTarget();
    EXPECT_FALSE(NamedChild<QPushButton>(dialog, QStringLiteral("btExport"))->isEnabled());
    // The suggestion keeps the picture's base name and takes the suffix of the kind, so Canon.jpg
    // gives Canon.txt here and a .csv name once the kind is ListCsv.
    EXPECT_TRUE(suggested_.endsWith("/Canon.txt")) << suggested_;
    EXPECT_FALSE(suggested_.startsWith(QStringLiteral(IVEL_SAMPLES_DIR))) << suggested_;
    dialog.SetKind(TExportKind::ListCsv);
    dialog.ChooseTarget();
    EXPECT_TRUE(suggested_.endsWith(".csv")) << suggested_;
}

TEST_F(ExportDialogTest, PicturesAreNeverWrittenOver) {
    SKIP_WITHOUT_SAMPLES();
    // JPEG content under a neutral suffix, so only a look into the file can tell that it is a
    // picture.
    const QString copy = folder_.filePath("photo.dat");
    ASSERT_TRUE(QFile::copy(kCanon, copy));
    const QString link = folder_.filePath("link.csv");
    // The link's own name would be acceptable; it is refused for the picture it leads to.
    ASSERT_TRUE(QFile::link(kNikon, link));
    const QString listed = folder_.filePath("listed.txt");
    {
        // The block closes the file, so its text is written out before the checks below.
        QFile file(listed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture, but in the list");
    }
    const QStringList list = {kCanon, listed};
    // Only a new .csv with an absolute path is accepted. new.JPG does not exist yet, so its suffix
    // alone, in capitals, has to be enough for a refusal.
    const struct {
        QString target;
        bool refused;
    } cases[] = {
        {folder_.filePath("new.csv"), false},
        {QStringLiteral("relative.csv"), true},
        {folder_.path(), true},
        {folder_.filePath("new.JPG"), true},
        {kCanon, true},
        {copy, true},
        {link, true},
        {listed, true},
    };
    for (const auto& c : cases) EXPECT_EQ(!RefusalToWrite(c.target, list).isEmpty(), c.refused) << c.target;

    ViewerDocument document;
    document.LoadFile(kCanon.toStdString());
    TExportDialog dialog(&document, kCanon, list, Chooser());
    // The same rule has to hold when the target comes through the dialog: a reason is shown and
    // the file keeps its bytes.
    answer_ = copy;
    dialog.ChooseTarget();
    dialog.Export();
    EXPECT_FALSE(NamedChild<QLabel>(dialog, QStringLiteral("lbExportStatus"))->text().isEmpty());
    EXPECT_EQ(Contents(copy), Contents(kCanon));
}

TEST_F(ExportDialogTest, TheWholeListIsWrittenAsTheDumpsTableWithProgress) {
    SKIP_WITHOUT_SAMPLES();
    const QStringList list = {kCanon, kNikon};
    // With no document and no chosen path only the list can be exported, so the dialog starts with
    // ListCsv and the chosen file's kinds are disabled.
    TExportDialog dialog(nullptr, QString(), list, Chooser());
    EXPECT_EQ(dialog.Kind(), TExportKind::ListCsv);
    EXPECT_FALSE(NamedChild<QRadioButton>(dialog, QStringLiteral("rbChosenText"))->isEnabled());
    answer_ = folder_.filePath("list.csv");
    dialog.ChooseTarget();
    QSignalSpy exported(&dialog, &TExportDialog::Exported);
    dialog.Export();
    EXPECT_TRUE(dialog.Exporting());
    // The dialog is never shown, so isVisible() would be false; isVisibleTo() asks whether the bar
    // would show along with it.
    EXPECT_TRUE(NamedChild<QProgressBar>(dialog, QStringLiteral("pbExport"))->isVisibleTo(&dialog));
    ASSERT_TRUE(exported.wait(10000));
    // The bar counts files, and the list has two.
    EXPECT_EQ(NamedChild<QProgressBar>(dialog, QStringLiteral("pbExport"))->value(), 2);

    std::string expected;
    dump::AppendCsvHeader(expected);
    ViewerDocument document;
    for (const QString& path : list) {
        document.LoadFile(path.toStdString());
        dump::AppendCsvFixedRow(expected, dump::CsvRowOf(path.toStdString(), document, false));
    }
    EXPECT_EQ(Contents(answer_).toStdString(), expected);
}

TEST_F(ExportDialogTest, CancelStopsTheListExportAndKeepsTheDialog) {
    SKIP_WITHOUT_SAMPLES();
    QStringList many;
    // One sample repeated 2000 times makes a job long enough to be still running when it is
    // cancelled.
    for (int i = 0; i < 2000; ++i) many << kCanon;
    TExportDialog dialog(nullptr, QString(), many, Chooser());
    answer_ = folder_.filePath("cancelled.csv");
    dialog.ChooseTarget();
    dialog.show();
    dialog.Export();
    ASSERT_TRUE(dialog.Exporting());
    EXPECT_FALSE(NamedChild<QPushButton>(dialog, QStringLiteral("btExport"))->isEnabled());
    // During an export Cancel stops the job and leaves the dialog open. The job ends a little
    // later in the event loop, hence the wait below; with no export running, reject() closes the
    // dialog.
    NamedChild<QDialogButtonBox>(dialog, QStringLiteral("bbExport"))->button(QDialogButtonBox::Cancel)->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Exporting(); }, 10000));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(NamedChild<QLabel>(dialog, QStringLiteral("lbExportStatus"))->text().isEmpty());
    EXPECT_FALSE(QFile::exists(answer_));
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ExportDialogTest, ACancelledListExportWritesNothing) {
    SKIP_WITHOUT_SAMPLES();
    QStringList many;
    for (int i = 0; i < 2000; ++i) many << kCanon;
    const QString target = folder_.filePath("cancelled.csv");
    TListExport job(many, true, target);
    QSignalSpy notWritten(&job, &TListExport::NotWritten);
    QSignalSpy progress(&job, &TListExport::Progress);
    job.Start();
    // The first progress shows that the job is at work, so Cancel meets a running export and not
    // one yet to begin.
    ASSERT_TRUE(progress.wait(10000));
    job.Cancel();
    ASSERT_TRUE(notWritten.wait(10000));
    // An empty reason marks a cancelled export.
    EXPECT_TRUE(notWritten.at(0).at(0).toString().isEmpty());
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
}  // namespace ivel

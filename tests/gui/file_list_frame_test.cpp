#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTest>

#include "samples.h"
#include "viewer/loading/load_problem.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

using GuiFileListFrame = ViewerFixture;

TEST_F(GuiFileListFrame, DropListsPictureFilesSortedAndActivatesTheFirst) {
    SKIP_WITHOUT_SAMPLES();
    const QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    const QString b = MakeFile(QStringLiteral("b.JPG"), jpeg);
    const QString text = MakeFile(QStringLiteral("a.txt"), "text");
    const QString a = MakeFile(QStringLiteral("A.jpeg"), jpeg);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.jpg")));
    int selects = 0;
    QObject::connect(&Frame(), &TfrmIDL::OnAfterImageSelect, [&selects] { ++selects; });

    Drop({b, text, dir_.filePath(QStringLiteral("folder.jpg")), a});
    EXPECT_EQ(ListTexts(), (QStringList{"A.jpeg", "b.JPG"}));
    EXPECT_EQ(Frame().FilePaths(), (QStringList{a, b}));
    EXPECT_EQ(Frame().ActiveFilePath(), a);
    EXPECT_EQ(Widget<QListView>("lbFileList")->currentIndex().row(), 0);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("A.jpeg"));
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("1 file not added: a.txt is not a photo this program reads."));

    // Only other kinds of files: the list and what is shown stay.
    Drop({text});
    EXPECT_EQ(Widget<QListView>("lbFileList")->model()->rowCount(), 2);
    EXPECT_EQ(Frame().ActiveFilePath(), a);
    EXPECT_EQ(selects, 1);

    // Three listed, the fourth new: the new entry becomes the selected one. The BMP lies beside
    // the others, so that the sorted order does not depend on where the samples are checked out.
    const QString bmp = MakeFile(QStringLiteral("BMP.bmp"), ReadBytes(SamplePath("makernotes/BMP.bmp")));
    const QString c = MakeFile(QStringLiteral("c.jpg"), jpeg);
    Drop({c});
    Drop({bmp});
    EXPECT_EQ(ListTexts(), (QStringList{"A.jpeg", "b.JPG", "c.jpg", "BMP.bmp"}));
    EXPECT_EQ(Widget<QListView>("lbFileList")->currentIndex().row(), 3);
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("Drop picture file(s) here."));

    // A file listed already is not listed again: it becomes the active file, as the first of its
    // drop, new files or not.
    Drop({b, a, bmp});
    EXPECT_EQ(ListTexts(), (QStringList{"A.jpeg", "b.JPG", "c.jpg", "BMP.bmp"}));
    EXPECT_EQ(Frame().ActiveFilePath(), a);
    EXPECT_EQ(Widget<QListView>("lbFileList")->currentIndex().row(), 0);
    Frame().pmiFileListClearClick();
    Drop({b});
    EXPECT_EQ(Frame().FilePaths(), QStringList{b});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GuiFileListFrame, ShowsTheFactsAndTheExifThumbnailOfTheActiveFile) {
    SKIP_WITHOUT_SAMPLES();
    const QString path = SamplePath("exif-org/canon-ixus.jpg");
    Drop({path});
    const QFileInfo info(path);
    EXPECT_EQ(Widget<QLabel>("lbDim")->text(), QStringLiteral("640 x 480"));
    EXPECT_EQ(Widget<QLabel>("lbFilesize")->text(), QStringLiteral("0.31 MPix / ") + FileSizeText(info.size()));
    EXPECT_EQ(Widget<QLabel>("lbFileDate")->text(), FileTimeText(info.lastModified()));
    EXPECT_FALSE(Widget<QLabel>("lbFileDate")->text().isEmpty());
    EXPECT_EQ(Widget<TPictureBox>("imThumb")->toolTip(), path);
    EXPECT_EQ(Frame().PictureWidth(), 640);
    EXPECT_EQ(Frame().PictureHeight(), 480);
    WaitForPictures();  // even the file's own thumbnail is decoded off the window's thread
    ASSERT_FALSE(Widget<TPictureBox>("imThumb")->IsEmpty());
    EXPECT_EQ(Widget<TPictureBox>("imThumb")->Picture().size(), QSize(160, 120));  // the camera's own thumbnail
    EXPECT_LE(Widget<TPictureBox>("imThumb")->PictureRect().width(), TfrmIDL::kThumbWidth);
    // The picture itself is decoded only when the picture viewer first needs it.
    EXPECT_TRUE(Widget<TPictureBox>("imFileInfo")->IsEmpty());
    EXPECT_FALSE(Widget<TPictureBox>("imFileInfo")->isVisibleTo(&Frame()));
}

TEST_F(GuiFileListFrame, CaptionClickTogglesTheThumbnailSourceAndTheCheckBox) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("makernotes/BMP.bmp")});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(Frame().PictureWidth(), 1);
    EXPECT_EQ(Widget<QLabel>("lbDim")->text(),
              QStringLiteral("%1 x %2").arg(Frame().PictureWidth()).arg(Frame().PictureHeight()));
    // A BMP has no thumbnail of its own: the box shows its picture either way.
    WaitForPictures();
    EXPECT_FALSE(Widget<TPictureBox>("imThumb")->Picture().isNull());

    QTest::mouseClick(Widget<QLabel>("lbForcePreView"), Qt::LeftButton);
    EXPECT_FALSE(Frame().UseEXIFThumbnail());
    EXPECT_FALSE(Widget<QCheckBox>("cxForcePreview")->isChecked());
    WaitForPictures();
    EXPECT_FALSE(Widget<TPictureBox>("imThumb")->Picture().isNull());

    QTest::mouseClick(Widget<QCheckBox>("cxForcePreview"), Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_TRUE(Frame().UseEXIFThumbnail());
    WaitForPictures();
    EXPECT_FALSE(Widget<TPictureBox>("imThumb")->Picture().isNull());

    // With the picture as source, the next file shows its picture too, decoded at the
    // smallest scale that fills the box, not its EXIF thumbnail.
    Frame().SetUseEXIFThumbnail(false);
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    WaitForPictures();
    const QImage picture = Widget<TPictureBox>("imThumb")->Picture();
    EXPECT_EQ(picture.size(), QSize(160, 120));
    Frame().SetUseEXIFThumbnail(true);
    EXPECT_NE(Widget<TPictureBox>("imThumb")->Picture(), picture);  // the camera's own thumbnail
    EXPECT_EQ(Frame().PictureWidth(), 640);
    EXPECT_TRUE(errors_.isEmpty());
}

// No photo leaves the box empty: one without a thumbnail shows its picture, decoded off the
// window's thread, and one whose picture cannot be decoded says why there, without a message box.
TEST_F(GuiFileListFrame, APhotoWithoutAThumbnailShowsItsPictureOrWhyNot) {
    QImage plain(400, 300, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && plain.save(&buffer, "JPEG"));
    Drop({MakeFile(QStringLiteral("plain.jpg"), jpeg)});
    WaitForPictures();
    const QSize shown = Widget<TPictureBox>("imThumb")->Picture().size();
    EXPECT_TRUE(shown.width() >= TfrmIDL::kThumbWidth && shown.height() >= TfrmIDL::kThumbHeight &&
                shown.width() < plain.width())
        << shown.width() << " x " << shown.height();

    Drop({MakeFile(QStringLiteral("cut.jpg"), jpeg.left(ScanDataStart(jpeg) + 20))});
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("cut.jpg"));  // its header is sound
    WaitForPictures();
    EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Picture().isNull());
    EXPECT_EQ(Widget<TPictureBox>("imThumb")->Text(), LoadProblemText(TLoadProblem::FileEnded));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

// A file that cannot be shown ends the decodes still coming for the file before it: a late
// answer would otherwise put the other file's reason in the box and the status bar.
TEST_F(GuiFileListFrame, AFileThatCannotBeShownEndsThePictureDecodesOfTheOneBefore) {
    QImage plain(400, 300, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && plain.save(&buffer, "JPEG"));
    Drop({MakeFile(QStringLiteral("cut.jpg"), jpeg.left(ScanDataStart(jpeg) + 20))});
    ASSERT_TRUE(Frame().PicturesPending());  // its picture is decoded off the window's thread

    Drop({MakeFile(QStringLiteral("junk.jpg"), "not a picture")});
    EXPECT_FALSE(Frame().PicturesPending());
    WaitForPictures();
    QTest::qWait(50);
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("junk.jpg"));
    EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Text().startsWith(CannotShowPictureText()))
        << Widget<TPictureBox>("imThumb")->Text();
    EXPECT_TRUE(shell_->StatusText().startsWith(QStringLiteral("\"junk.jpg\" cannot be shown.")))
        << shell_->StatusText().toStdString();
}

TEST_F(GuiFileListFrame, UncheckingWithoutAnActiveFileShowsNothingAndSaysNothing) {
    QTest::mouseClick(Widget<QLabel>("lbForcePreView"), Qt::LeftButton);
    EXPECT_FALSE(Frame().UseEXIFThumbnail());
    EXPECT_TRUE(Widget<TPictureBox>("imThumb")->IsEmpty());
    QTest::mouseClick(Widget<QLabel>("lbForcePreView"), Qt::LeftButton);
    EXPECT_TRUE(Frame().UseEXIFThumbnail());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors_.isEmpty());
}

// A file that cannot be shown says so in the status bar and why in the box, and no box waits for
// an answer; nothing of the file shown before stays on screen, so that no one takes it for this
// file's: its own size and date are shown.
TEST_F(GuiFileListFrame, UndecodableFileSaysWhyInTheStatusBarAndShowsOnlyItsOwnFacts) {
    SKIP_WITHOUT_SAMPLES();
    const QString good = SamplePath("exif-org/canon-ixus.jpg");
    const QByteArray jpeg = ReadBytes(good);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"noise.jpg", QByteArray("\xFF\xD8\xFF\xE0 not really a picture", 26)},
                 {"header-only.jpg", jpeg.left(300)},
                 {"empty.bmp", QByteArray()}};
    for (const auto& c : cases) {
        Drop({good});
        ASSERT_EQ(Value(0), QStringLiteral("Canon"));
        messages_.clear();
        const QString bad = MakeFile(QString::fromLatin1(c.name), c.bytes);
        Drop({bad});
        ASSERT_EQ(messages_.size(), 1) << c.name;
        EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("\"%1\" cannot be shown. ").arg(c.name)))
            << messages_[0].toStdString();
        EXPECT_EQ(shell_->StatusText(), messages_[0]);
        EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QString::fromLatin1(c.name));
        EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Text().startsWith(CannotShowPictureText()))
            << Widget<TPictureBox>("imThumb")->Text();
        EXPECT_EQ(Widget<TPictureBox>("imThumb")->toolTip(), bad);
        EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Text().endsWith(
            messages_[0].mid(messages_[0].indexOf(QStringLiteral(". ")) + 2)))
            << Widget<TPictureBox>("imThumb")->Text();
        EXPECT_TRUE(Widget<QLabel>("lbDim")->text().isEmpty()) << c.name;
        EXPECT_FALSE(Widget<QLabel>("lbFileDate")->text().isEmpty()) << c.name;
        EXPECT_EQ(Widget<QLabel>("lbFilesize")->text(), QStringLiteral("0 KB")) << c.name;
        for (int row = 0; row < kSummaryRowCount; ++row) EXPECT_TRUE(Value(row).isEmpty()) << c.name;
        EXPECT_EQ(Grid().model()->rowCount(), 0) << c.name;
        for (int tab = 0; tab < kTabCount; ++tab) EXPECT_TRUE(viewer_->Document().TabLines(tab).IsEmpty()) << c.name;
        EXPECT_EQ(Frame().FilePaths().value(Widget<QListView>("lbFileList")->currentIndex().row()), bad);
        // Either thumbnail source says the same.
        Frame().SetUseEXIFThumbnail(false);
        EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Text().startsWith(CannotShowPictureText()))
            << Widget<TPictureBox>("imThumb")->Text();
        Frame().SetUseEXIFThumbnail(true);
        EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Text().startsWith(CannotShowPictureText()))
            << Widget<TPictureBox>("imThumb")->Text();
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

// Arrowing onto a file that went away and on to the next: one line each, and a good file brings
// back the usual text.
TEST_F(GuiFileListFrame, SelectingAFileThatHasGoneSaysSoAndTheNextFileShowsAsUsual) {
    SKIP_WITHOUT_SAMPLES();
    const QString copy = MakeFile(QStringLiteral("copy.jpg"), ReadBytes(SamplePath("exif-org/canon-ixus.jpg")));
    Drop({copy});
    Drop({SamplePath("makernotes/BMP.bmp")});
    ASSERT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("BMP.bmp"));
    ASSERT_TRUE(QFile::remove(copy));
    Widget<QListView>("lbFileList")->setFocus();
    QTest::keyClick(Widget<QListView>("lbFileList"), Qt::Key_Up);
    WaitForChoice();
    EXPECT_EQ(Frame().ActiveFilePath(), copy);
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("copy.jpg"));
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("\"copy.jpg\" cannot be shown. It could not be opened: No such "
                                                   "file or directory."));
    QTest::keyClick(Widget<QListView>("lbFileList"), Qt::Key_Down);
    WaitForChoice();
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("BMP.bmp"));
    EXPECT_FALSE(Widget<QLabel>("lbDim")->text().isEmpty());
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("Drop picture file(s) here."));
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_TRUE(errors_.isEmpty());
}

// While an arrow key is held the list moves on faster than files are read: only the
// selection that is current when the event loop comes round is read.
TEST_F(GuiFileListFrame, OutdatedSelectionsAreNotRead) {
    const QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    QStringList paths;
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg"})
        paths.append(MakeFile(QString::fromLatin1(name), jpeg));
    Drop(paths);
    int selects = 0;
    QObject::connect(&Frame(), &TfrmIDL::OnAfterImageSelect, [&selects] { ++selects; });
    Widget<QListView>("lbFileList")->setFocus();
    for (int step = 0; step < 3; ++step) QTest::keyClick(Widget<QListView>("lbFileList"), Qt::Key_Down);
    EXPECT_EQ(selects, 0);
    WaitForChoice();
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(Frame().ActiveFilePath(), paths[3]);
}

TEST_F(GuiFileListFrame, ClearListEmptiesTheListOnly) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    Widget<QAction>("pmiFileListClear")->trigger();
    EXPECT_EQ(Widget<QListView>("lbFileList")->model()->rowCount(), 0);
    EXPECT_TRUE(Frame().FilePaths().isEmpty());
    EXPECT_EQ(Frame().ActiveFilePath(), SamplePath("exif-org/canon-ixus.jpg"));
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("canon-ixus.jpg"));
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
}

}  // namespace
}  // namespace ivel

namespace ivel {
namespace {

// A copy cut short keeps the metadata at its start: they are shown with the file's own facts,
// and the box says why there is no picture.
TEST_F(GuiFileListFrame, ACutCopyStillShowsItsMetadataSizeAndDate) {
    SKIP_WITHOUT_SAMPLES();
    const QString cut =
        MakeFile(QStringLiteral("IMG_2927.heic"), ReadBytes(SamplePath("formats/phone-IMG_2927.heic")).left(60000));
    Drop({cut});
    EXPECT_EQ(Value(0), QStringLiteral("Apple"));
    EXPECT_GT(Grid().model()->rowCount(), 0);
    EXPECT_EQ(Widget<QLabel>("lbFilesize")->text().right(5), QStringLiteral("59 KB"));
    EXPECT_FALSE(Widget<QLabel>("lbFileDate")->text().isEmpty());
    WaitForPictures();
    EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Text().contains(QLatin1String("past the end of the file")))
        << Widget<TPictureBox>("imThumb")->Text().toStdString();
    EXPECT_EQ(shell_->windowTitle(), QStringLiteral("IMG_2927.heic \u2014 Quendra Ivel"));
}

}  // namespace
}  // namespace ivel

#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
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
    EXPECT_EQ(Frame().FilePaths, (QStringList{a, b}));
    EXPECT_EQ(Frame().ActiveFile, a);
    EXPECT_EQ(Frame().lbFileList->currentRow(), 0);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(Frame().pnFileInfo->Caption(), QStringLiteral("A.jpeg"));
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));

    // Only other kinds of files: nothing changes.
    Drop({text});
    EXPECT_EQ(Frame().lbFileList->count(), 2);
    EXPECT_EQ(Frame().ActiveFile, a);
    EXPECT_EQ(selects, 1);

    // The same files again are appended again; the first new entry becomes the selected one.
    // The BMP lies beside the others, so that the sorted order does not depend on where the
    // samples are checked out.
    const QString bmp = MakeFile(QStringLiteral("BMP.bmp"), ReadBytes(SamplePath("makernotes/BMP.bmp")));
    Drop({bmp, a});
    EXPECT_EQ(ListTexts(), (QStringList{"A.jpeg", "b.JPG", "A.jpeg", "BMP.bmp"}));
    EXPECT_EQ(Frame().lbFileList->currentRow(), 2);
    EXPECT_EQ(Frame().ActiveFile, a);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GuiFileListFrame, ShowsTheFactsAndTheExifThumbnailOfTheActiveFile) {
    SKIP_WITHOUT_SAMPLES();
    const QString path = SamplePath("exif-org/canon-ixus.jpg");
    Drop({path});
    const QFileInfo info(path);
    EXPECT_EQ(Frame().lbDim->text(), QStringLiteral("640 x 480"));
    EXPECT_EQ(Frame().lbFilesize->text(), QStringLiteral("0.31 MPix / ") + FileSizeText(info.size()));
    EXPECT_EQ(Frame().lbFileDate->text(), FileTimeText(info.lastModified()));
    EXPECT_FALSE(Frame().lbFileDate->text().isEmpty());
    EXPECT_EQ(Frame().imThumb->toolTip(), path);
    EXPECT_EQ(Frame().ImWidth, 640);
    EXPECT_EQ(Frame().ImHeight, 480);
    ASSERT_FALSE(Frame().imThumb->IsEmpty());
    EXPECT_EQ(Frame().imThumb->Picture().size(), QSize(160, 120));  // the camera's own thumbnail
    EXPECT_LE(Frame().imThumb->PictureRect().width(), TfrmIDL::kThumbWidth);
    // The picture itself is decoded only when the picture viewer first needs it.
    EXPECT_TRUE(Frame().imFileInfo->IsEmpty());
    EXPECT_FALSE(Frame().imFileInfo->isVisibleTo(&Frame()));
}

TEST_F(GuiFileListFrame, CaptionClickTogglesTheThumbnailSourceAndTheCheckBox) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("makernotes/BMP.bmp")});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(Frame().ImWidth, 1);
    EXPECT_EQ(Frame().lbDim->text(), QStringLiteral("%1 x %2").arg(Frame().ImWidth).arg(Frame().ImHeight));
    // A BMP has no thumbnail of its own: the box shows its picture either way.
    WaitForPictures();
    EXPECT_FALSE(Frame().imThumb->Picture().isNull());

    QTest::mouseClick(Frame().lbForcePreView, Qt::LeftButton);
    EXPECT_FALSE(Frame().UseEXIFThumbnail());
    EXPECT_FALSE(Frame().cxForcePreview->isChecked());
    WaitForPictures();
    EXPECT_FALSE(Frame().imThumb->Picture().isNull());

    QTest::mouseClick(Frame().cxForcePreview, Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_TRUE(Frame().UseEXIFThumbnail());
    WaitForPictures();
    EXPECT_FALSE(Frame().imThumb->Picture().isNull());

    // With the picture as source, the next file shows its picture too, decoded at the
    // smallest scale that fills the box, not its EXIF thumbnail.
    Frame().SetUseEXIFThumbnail(false);
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    WaitForPictures();
    const QImage picture = Frame().imThumb->Picture();
    EXPECT_EQ(picture.size(), QSize(160, 120));
    Frame().SetUseEXIFThumbnail(true);
    EXPECT_NE(Frame().imThumb->Picture(), picture);  // the camera's own thumbnail
    EXPECT_EQ(Frame().ImWidth, 640);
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
    const QSize shown = Frame().imThumb->Picture().size();
    EXPECT_TRUE(shown.width() >= TfrmIDL::kThumbWidth && shown.height() >= TfrmIDL::kThumbHeight &&
                shown.width() < plain.width())
        << shown.width() << " x " << shown.height();

    Drop({MakeFile(QStringLiteral("cut.jpg"), jpeg.left(ScanDataStart(jpeg) + 20))});
    EXPECT_EQ(Frame().pnFileInfo->Caption(), QStringLiteral("cut.jpg"));  // its header is sound
    WaitForPictures();
    EXPECT_TRUE(Frame().imThumb->Picture().isNull());
    EXPECT_EQ(Frame().imThumb->Text(), LoadProblemText(TLoadProblem::FileEnded));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GuiFileListFrame, UncheckingWithoutAnActiveFileReportsTheFailedLoadAndShowsNothing) {
    QTest::mouseClick(Frame().lbForcePreView, Qt::LeftButton);
    EXPECT_FALSE(Frame().UseEXIFThumbnail());
    EXPECT_TRUE(Frame().imThumb->IsEmpty());
    EXPECT_EQ(errors_.size(), 1);
    errors_.clear();
    QTest::mouseClick(Frame().lbForcePreView, Qt::LeftButton);  // back to the EXIF thumbnail: nothing to load
    EXPECT_TRUE(Frame().UseEXIFThumbnail());
    EXPECT_TRUE(errors_.isEmpty());
}

TEST_F(GuiFileListFrame, UndecodableFileIsReportedAndThePreviousFileStaysShown) {
    SKIP_WITHOUT_SAMPLES();
    const QString good = SamplePath("exif-org/canon-ixus.jpg");
    Drop({good});
    const QByteArray jpeg = ReadBytes(good);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"noise.jpg", QByteArray("\xFF\xD8\xFF\xE0 not really a picture", 26)},
                 {"header-only.jpg", jpeg.left(300)},
                 {"empty.bmp", QByteArray()}};
    for (const auto& c : cases) {
        errors_.clear();
        Drop({MakeFile(QString::fromLatin1(c.name), c.bytes)});
        ASSERT_EQ(errors_.size(), 1) << c.name;
        EXPECT_TRUE(errors_[0].contains(QString::fromLatin1(c.name))) << errors_[0].toStdString();
        EXPECT_EQ(Frame().pnFileInfo->Caption(), QStringLiteral("canon-ixus.jpg")) << c.name;
        EXPECT_EQ(Frame().lbDim->text(), QStringLiteral("640 x 480")) << c.name;
        EXPECT_FALSE(Frame().imThumb->IsEmpty()) << c.name;
        EXPECT_EQ(Value(0), QStringLiteral("Canon")) << c.name;
        // Its metadata too, on every tab: the file that failed was read beside it.
        EXPECT_EQ(viewer_->Document().Summary()[0], "Canon") << c.name;
        EXPECT_FALSE(viewer_->Document().MakerLines.IsEmpty()) << c.name;
        EXPECT_EQ(Frame().lbFileList->currentRow(), 0) << c.name;
    }
}

// The previous file stays shown under its own name; the one message names the file that went.
TEST_F(GuiFileListFrame, SelectingAFileThatHasGoneSaysSoOnce) {
    SKIP_WITHOUT_SAMPLES();
    const QString copy = MakeFile(QStringLiteral("copy.jpg"), ReadBytes(SamplePath("exif-org/canon-ixus.jpg")));
    Drop({copy});
    Drop({SamplePath("makernotes/BMP.bmp")});
    ASSERT_EQ(Frame().pnFileInfo->Caption(), QStringLiteral("BMP.bmp"));
    ASSERT_TRUE(QFile::remove(copy));
    Choose(0);
    EXPECT_EQ(Frame().ActiveFile, copy);
    EXPECT_EQ(Frame().pnFileInfo->Caption(), QStringLiteral("BMP.bmp"));
    EXPECT_EQ(errors_, QStringList{QStringLiteral(
                           "\"copy.jpg\" cannot be shown.\nIt could not be opened: No such file or directory.")});
    Choose(1);
    EXPECT_EQ(errors_.size(), 1);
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
    Frame().lbFileList->setFocus();
    for (int step = 0; step < 3; ++step) QTest::keyClick(Frame().lbFileList, Qt::Key_Down);
    EXPECT_EQ(selects, 0);
    WaitForChoice();
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(Frame().ActiveFile, paths[3]);
}

TEST_F(GuiFileListFrame, ClearListEmptiesTheListOnly) {
    SKIP_WITHOUT_SAMPLES();
    Drop({SamplePath("exif-org/canon-ixus.jpg")});
    EXPECT_FALSE(Frame().pmiFileListLoad->isEnabled());
    Frame().pmiFileListClear->trigger();
    EXPECT_EQ(Frame().lbFileList->count(), 0);
    EXPECT_TRUE(Frame().FilePaths.isEmpty());
    EXPECT_EQ(Frame().ActiveFile, SamplePath("exif-org/canon-ixus.jpg"));
    EXPECT_EQ(Frame().pnFileInfo->Caption(), QStringLiteral("canon-ixus.jpg"));
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
}

}  // namespace
}  // namespace ivel

/*
 * Drives the viewer with drops, command line paths and mouse clicks, and checks what reaches the
 * file list, the thumbnail box, the full view and the fact labels. Each test writes the files it
 * needs under dir_, hands them over, and then reads the state of the frame and its widgets.
 * Choosing a file and decoding its pictures finish at different times: after DropPaths or ClickRow
 * a test calls WaitForChoice before it looks at the chosen file, and WaitForPictures before it
 * looks at a decoded picture.
 */
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTest>
#include <unistd.h>

#include "shell/command_line.h"
#include "viewer/loading/load_problem.h"
#include "viewer/fact_label.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiPhotosAndFolders : public ViewerFixture {
protected:
    QByteArray Jpeg() const { return ReadBytes(SamplePath("exif-org/canon-ixus.jpg")); }

    // The click goes to the viewport because visualRect answers in viewport coordinates. The shell
    // has to be on screen first, so that the row has been laid out.
    void ClickRow(int row) {
        QListView& list = *Widget<QListView>("lbFileList");
        const QPoint centre = list.visualRect(list.model()->index(row, 0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    }

    // Makes the folder along with any missing parents. One that exists already is no failure.
    QString FolderPath(const QString& name) const {
        EXPECT_TRUE(QDir(dir_.path()).mkpath(name));
        return dir_.filePath(name);
    }
};

// Cameras store a portrait shot lying on its side: the box shows it upright, the facts the
// stored size.
TEST_F(GuiPhotosAndFolders, ThumbnailAndFullViewAreTurnedAsTheOrientationTagSays) {
    // The sizes expected after turning. 6 and 8 are quarter turns, so width and height change
    // places: 160 x 120 becomes 120 x 160. 3 is a half turn and keeps them.
    const struct {
        int orientation;
        QSize thumb;
        QSize picture;
    } cases[] = {{1, {160, 120}, {640, 480}},
                 {3, {160, 120}, {640, 480}},
                 {6, {120, 160}, {480, 640}},
                 {8, {120, 160}, {480, 640}}};
    for (const auto& c : cases) {
        const QString name = QStringLiteral("turned-%1.jpg").arg(c.orientation);
        Drop({MakeFile(name, CameraJpegTurned(c.orientation))});
        // Stops here if the file was not chosen, since the sizes below would then be those of the
        // case before.
        ASSERT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), name);
        WaitForPictures();
        EXPECT_EQ(Widget<TPictureBox>("imThumb")->Picture().size(), c.thumb) << c.orientation;
        EXPECT_EQ(FullViewPicture().size(), c.picture) << c.orientation;
        EXPECT_EQ(Widget<QLabel>("lbDim")->text(), QStringLiteral("640 x 480")) << c.orientation;

        // The picture itself in the box, scaled, stands the same way.
        Frame().SetUseEXIFThumbnail(false);
        WaitForPictures();
        const QSize decoded = Widget<TPictureBox>("imThumb")->Picture().size();
        // Only the shape is compared, as the scaled size depends on the box. For orientation 6 the
        // expected 120 x 160 is not wider than high, so the decoded picture must not be either.
        EXPECT_EQ(decoded.width() > decoded.height(), c.thumb.width() > c.thumb.height()) << c.orientation;
        // Back to the embedded thumbnail, which has to be there without another wait, and which
        // the next case starts from.
        Frame().SetUseEXIFThumbnail(true);
        EXPECT_EQ(Widget<TPictureBox>("imThumb")->Picture().size(), c.thumb) << c.orientation;
    }
    // Turned half round: the first stored row is the bottom one.
    Drop({MakeFile(QStringLiteral("plain.jpg"), Jpeg())});
    const QImage plain = FullViewPicture();
    Drop({MakeFile(QStringLiteral("half.jpg"), CameraJpegTurned(3))});
    // A half turn leaves 640 x 480 as it is, so the sizes above cannot tell it from no turn at
    // all. Comparing the pixels can.
    EXPECT_EQ(FullViewPicture(), plain.transformed(QTransform().rotate(180)));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
}

// Sorting stays within one drop: single.jpg came earlier and keeps row 0, though A.jpeg would sort
// before it. The first file of the new drop becomes the active one, hence row 1. The empty folder
// adds nothing, and neither do notes.txt and inner/0.jpg.
TEST_F(GuiPhotosAndFolders, AFolderAddsThePicturesDirectlyInsideItSortedAsOneDrop) {
    const QString folder = FolderPath(QStringLiteral("trip"));
    const QString b = MakeFile(QStringLiteral("trip/b.JPG"), Jpeg());
    MakeFile(QStringLiteral("trip/notes.txt"), "text");
    const QString a = MakeFile(QStringLiteral("trip/A.jpeg"), Jpeg());
    FolderPath(QStringLiteral("trip/inner"));
    MakeFile(QStringLiteral("trip/inner/0.jpg"), Jpeg());
    const QString single = MakeFile(QStringLiteral("single.jpg"), Jpeg());

    Drop({single});
    Drop({folder, FolderPath(QStringLiteral("empty"))});
    EXPECT_EQ(ListTexts(), QStringList({"single.jpg", "A.jpeg", "b.JPG"}));
    EXPECT_EQ(Frame().FilePaths(), QStringList({single, a, b}));
    EXPECT_EQ(Frame().ActiveFilePath(), a);
    EXPECT_EQ(Widget<QListView>("lbFileList")->currentIndex().row(), 1);

    // Folder and files of one drop are sorted together.
    Frame().pmiFileListClearClick();
    const QString last = MakeFile(QStringLiteral("zz.jpg"), Jpeg());
    // The file is given before the folder but sorts behind its contents, so the order of the
    // arguments does not count.
    Drop({last, folder});
    EXPECT_EQ(Frame().FilePaths(), QStringList({a, b, last}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
}

TEST_F(GuiPhotosAndFolders, AFolderThatCannotBeListedIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "every folder can be listed by root";
    const QString folder = FolderPath(QStringLiteral("locked"));
    MakeFile(QStringLiteral("locked/a.jpg"), Jpeg());
    // Without read permission the folder cannot be listed. a.jpg is made before this, because
    // nothing can be created in the folder afterwards.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::WriteOwner));
    const QString other = MakeFile(QStringLiteral("other.jpg"), Jpeg());
    Drop({folder, other});
    // Put back before the first ASSERT, which would leave the test at once. A folder that cannot
    // be listed cannot be emptied and removed either.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains(folder)) << messages_[0].toStdString();
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_EQ(Frame().FilePaths(), QStringList({other}));
}

// The sorted order decides here as well: b.jpg is named first, yet a.jpg becomes the active file.
// The relative names come out as full paths, and readme.txt, which was never made, does not reach
// the list.
TEST_F(GuiPhotosAndFolders, PathsFromTheCommandLineAreOneDropTakenFromTheCurrentFolder) {
    const QString b = MakeFile(QStringLiteral("b.jpg"), Jpeg());
    const QString a = MakeFile(QStringLiteral("a.jpg"), Jpeg());
    const QString folder = FolderPath(QStringLiteral("more"));
    const QString c = MakeFile(QStringLiteral("more/c.jpg"), Jpeg());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    DropPaths(*shell_, {"b.jpg", "more", "a.jpg", "readme.txt"});
    WaitForChoice();
    // The current folder belongs to the whole process, so it is restored before the checks.
    QDir::setCurrent(before);
    EXPECT_EQ(Frame().FilePaths(), QStringList({a, b, c}));
    EXPECT_EQ(Frame().ActiveFilePath(), a);
    EXPECT_EQ(viewer_->Document().EXIFLines.IsEmpty(), false);
}

// After a file vanished, a second click on its highlighted entry tries it again.
TEST_F(GuiPhotosAndFolders, ClickingTheHighlightedEntryActivatesItAgain) {
    const QByteArray jpeg = Jpeg();
    const QString a = MakeFile(QStringLiteral("a.jpg"), jpeg);
    const QString b = MakeFile(QStringLiteral("b.jpg"), jpeg);
    shell_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell_.get()));
    Drop({a, b});
    // Removed before it was ever chosen, so the click on row 1 is the first attempt to open it.
    // The entry stays active and highlighted although that attempt fails.
    ASSERT_TRUE(QFile::remove(b));
    ClickRow(1);
    WaitForChoice();
    EXPECT_EQ(Frame().ActiveFilePath(), b);
    EXPECT_TRUE(Widget<TPictureBox>("imThumb")->Text().startsWith(CannotShowPictureText()))
        << Widget<TPictureBox>("imThumb")->Text();

    MakeFile(QStringLiteral("b.jpg"), jpeg);
    // Counts from here on, so neither the drop nor the failed attempt is included. Row 1 is
    // already current, which means that the next click changes no selection and has to activate
    // the entry by itself.
    int selects = 0;
    QObject::connect(&Frame(), &TfrmIDL::OnAfterImageSelect, [&selects] { ++selects; });
    ClickRow(1);
    WaitForChoice();
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("b.jpg"));
    WaitForPictures();
    EXPECT_FALSE(Widget<TPictureBox>("imThumb")->IsEmpty());
    EXPECT_EQ(selects, 1);
    // Moving to another entry activates it once, not once more for the click.
    ClickRow(0);
    WaitForChoice();
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("a.jpg"));
    // One click adds one, from 1 to 2. If the change of row and the click both activated the
    // entry, this would be 3.
    EXPECT_EQ(selects, 2);
}

TEST_F(GuiPhotosAndFolders, AFactTooLongForItsLabelEndsInAnEllipsisWithTheWholeTextAsTooltip) {
    TFactLabel label;
    label.resize(60, 15);
    label.setText(QStringLiteral("Wednesday, 14 December 2026 11:56:42"));
    // Paints the label without putting it on screen, so that the shown text is read after a paint
    // at the width of 60.
    label.grab();
    EXPECT_TRUE(label.ShownText().endsWith(QChar(0x2026))) << label.ShownText().toStdString();
    EXPECT_EQ(label.toolTip(), label.text());
    label.setText(QStringLiteral("1 KB"));
    label.grab();
    EXPECT_EQ(label.ShownText(), label.text());
    EXPECT_TRUE(label.toolTip().isEmpty());

    // The frame's facts are such labels, wide enough for a date and time in usual locales.
    for (QLabel* fact : {Widget<QLabel>("lbFileDate"), Widget<QLabel>("lbDim"), Widget<QLabel>("lbFilesize")})
        ASSERT_NE(qobject_cast<TFactLabel*>(fact), nullptr) << fact->objectName().toStdString();
    const QString photo = MakeFile(QStringLiteral("late.jpg"), Jpeg());
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Day, month, hour, minute and second all have two digits, which makes for a long text. The
    // file has to be open for its time to be set.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(23, 58, 48)), QFileDevice::FileModificationTime));
    file.close();
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::UnitedKingdom),
          QLocale(QLocale::German), QLocale(QLocale::French), QLocale(QLocale::Swedish)}) {
        // Set before the drop, so that the date is written in this locale when the photo is chosen
        // again.
        QLocale::setDefault(locale);
        Drop({photo});
        // The loop above has established that this label is a TFactLabel, which the static_cast
        // relies on.
        const auto& date = static_cast<const TFactLabel&>(*Widget<QLabel>("lbFileDate"));
        EXPECT_EQ(date.ShownText(), date.text()) << locale.name().toStdString();
    }
}

}  // namespace
}  // namespace ivel

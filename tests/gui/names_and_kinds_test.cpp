// Which files the list takes, and names that are not UTF-8, from every road a path arrives by:
// the command line, a drop's URI list, a folder's listing and the file dialog.
#include <QListView>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

#include "samples.h"
#include "shell/answering_dialog.h"
#include "shell/command_line.h"
#include "shell/open_menu.h"
#include "viewer/text/path_bytes.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

class GuiNamesAndKinds : public ViewerFixture {
protected:
    // A file whose name is the given bytes, in the temporary folder; its path keeps them.
    QString MakeFileNamed(const QByteArray& name, const QByteArray& bytes) const {
        const QByteArray path = PathBytes(dir_.path()) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0) << path.toStdString();
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
            ::close(fd);
        }
        return PathFromBytes(path);
    }

    void DropUrls(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        shell_->FilesDropped(data);
        WaitForChoice();
    }
};

// A name from an older system, in Latin-1: listed as it reads, opened, its metadata shown, and
// the same file arriving again by another road is not listed twice.
TEST_F(GuiNamesAndKinds, ALatin1NameIsListedReadableAndOpensFromEveryRoad) {
    SKIP_WITHOUT_SAMPLES();
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("old")));
    const QString path = MakeFileNamed("old/caf\xE9.jpg", ReadBytes(SamplePath("exif-org/canon-ixus.jpg")));
    const QString cafe = QString::fromUtf8("caf\xC3\xA9.jpg");

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.filePath(QStringLiteral("old"))));
    DropPaths(*shell_, {"caf\xE9.jpg"});
    WaitForChoice();
    QDir::setCurrent(before);
    EXPECT_EQ(ListTexts(), QStringList{cafe});
    EXPECT_EQ(Frame().FilePaths(), QStringList{path});
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), cafe);
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    EXPECT_EQ(Widget<QLabel>("lbDim")->text(), QStringLiteral("640 x 480"));
    WaitForPictures();
    EXPECT_FALSE(Widget<TPictureBox>("imThumb")->IsEmpty());
    EXPECT_TRUE(Widget<TPictureBox>("imThumb")->toolTip().endsWith(QLatin1Char('/') + cafe));

    // The URI list percent-encodes the bytes; the folder lists them as they are.
    Frame().pmiFileListClearClick();
    DropUrls({QUrl::fromEncoded("file://" + PathBytes(path).toPercentEncoding("/"))});
    EXPECT_EQ(Frame().FilePaths(), QStringList{path});
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    Drop({dir_.filePath(QStringLiteral("old"))});
    DropPaths(*shell_, {PathBytes(path).toStdString()});
    WaitForChoice();
    EXPECT_EQ(ListTexts(), QStringList{cafe});
    EXPECT_EQ(Frame().ActiveFilePath(), path);

    // The dialog gives the name as Qt reads it, a replacement character for the stray byte.
    auto dialog = std::make_unique<TAnsweringDialog>();
    dialog->files = {QFile::decodeName(PathBytes(path))};
    NamedChild<TOpenMenu>(*shell_, QStringLiteral("OpenMenu"))->SetDialog(std::move(dialog));
    Frame().pmiFileListClearClick();
    Widget<QAction>("actFileOpen")->trigger();
    WaitForChoice();
    EXPECT_EQ(Frame().FilePaths(), QStringList{path});
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();

    // When it cannot be shown, the message names it as the list does.
    ASSERT_EQ(::unlink(PathBytes(path).constData()), 0);
    Frame().pmiFileListClearClick();
    Drop({path});
    EXPECT_EQ(shell_->StatusText(),
              QStringLiteral("\"%1\" cannot be shown. It could not be opened: No such file or directory.").arg(cafe));
}

// The list's "Load image(s)" opens the same dialog as File > "Open...", offering the kinds the
// list takes, then every file.
TEST_F(GuiNamesAndKinds, LoadImagesAsksForPhotosOfEveryKind) {
    SKIP_WITHOUT_SAMPLES();
    auto owned = std::make_unique<TAnsweringDialog>();
    TAnsweringDialog& dialog = *owned;
    NamedChild<TOpenMenu>(*shell_, QStringLiteral("OpenMenu"))->SetDialog(std::move(owned));
    dialog.files = {SamplePath("exif-org/canon-ixus.jpg"), SamplePath("formats/phone-IMG_2927.heic")};
    ASSERT_TRUE(Widget<QAction>("pmiFileListLoad")->isEnabled());
    Widget<QAction>("pmiFileListLoad")->trigger();
    WaitForChoice();
    ASSERT_EQ(dialog.asked.size(), 1);
    for (const char* pattern :
         {"Photos (*.jpg *.JPG *.jpeg", " *.hif *.HIF ", " *.cr3 *.CR3 ", "*.raf *.RAF);;All files (*)"})
        EXPECT_TRUE(dialog.asked[0].contains(QLatin1String(pattern))) << dialog.asked[0];
    EXPECT_EQ(Frame().FilePaths(), dialog.files);
    EXPECT_EQ(Frame().ActiveFilePath(), dialog.files[0]);
}

// Every kind the reader reads is listed: by its extension, or, for another extension, by its
// first bytes. Anything else is left out, and the status bar says which, for the whole drop.
TEST_F(GuiNamesAndKinds, EveryPhotoKindIsListedAndTheRestIsNamedInOneStatusLine) {
    SKIP_WITHOUT_SAMPLES();
    const QString folder = dir_.filePath(QStringLiteral("today"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList samples = {"formats/phone-IMG_2927.heic",
                                 "formats/Canon_R6_pruned.cr3",
                                 "formats/photoshop-8x12-rgb24-all-metadata.png",
                                 "formats/HTC_Desire.webp",
                                 "formats/Reagan.jxl",
                                 "formats/IMG_1361.dng",
                                 "formats/32Bit-72dpi-sRGB-800x600.avif"};
    QStringList expected;
    for (const QString& sample : samples) {
        const QString name = PathFileName(sample);
        WriteFile(QDir(folder), name, ReadBytes(SamplePath(sample.toLatin1().constData())));
        expected.append(name);
    }
    const QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    WriteFile(QDir(folder), QStringLiteral("scan.jfif"), jpeg);  // no listed extension, a JPEG inside
    WriteFile(QDir(folder), QStringLiteral("IMG_0001"), jpeg);
    WriteFile(QDir(folder), QStringLiteral("clip.mp4"),
              QByteArray("\0\0\0\x18"
                         "ftypisom\0\0\0\0isommp41",
                         24));
    WriteFile(QDir(folder), QStringLiteral("notes.txt"), "a text file");
    expected += {QStringLiteral("IMG_0001"), QStringLiteral("scan.jfif")};

    Drop({folder});
    QStringList listed = ListTexts();
    listed.sort(Qt::CaseInsensitive);
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, expected);
    // After what the first file's choice had to say, if anything.
    EXPECT_TRUE(shell_->StatusText().endsWith(
        QStringLiteral("2 files not added: clip.mp4, notes.txt are not photos this program reads.")))
        << shell_->StatusText().toStdString();

    // A drop of only such files changes nothing but the status line; a long list is cut short.
    const int count = Widget<QListView>("lbFileList")->model()->rowCount();
    QStringList others;
    for (int i = 0; i < 7; ++i) others.append(MakeFile(QStringLiteral("n%1.txt").arg(i), "text"));
    Drop(others);
    EXPECT_EQ(Widget<QListView>("lbFileList")->model()->rowCount(), count);
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("7 files not added: n0.txt, n1.txt, n2.txt, n3.txt, n4.txt and 2 "
                                                   "more are not photos this program reads."));
    Drop({others[0]});
    EXPECT_EQ(shell_->StatusText(), QStringLiteral("1 file not added: n0.txt is not a photo this program reads."));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace ivel

// The window through damaged, odd and vanishing files: nothing crashes or waits, every problem
// reaches the user as one status line in words naming the file, no box asks for an answer, and
// the list stays usable.
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "reader/fixtures.h"
#include "viewer/loading/load_problem.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

using namespace ivel::fixtures;

class GuiHostileFiles : public ViewerFixture {
protected:
    // Every message names a file and gives one sentence of reason; no library or exception
    // text gets through.
    void ExpectOnlyWordedMessages(const char* what) {
        static const QRegularExpression kWorded(QStringLiteral("^\"[^\"\\n]+\" cannot be shown\\. [A-Z][^\\n]*\\.$"));
        EXPECT_TRUE(errors_.isEmpty()) << what << ": " << errors_.join(QLatin1Char('\n')).toStdString();
        for (const QString& message : messages_) {
            EXPECT_TRUE(kWorded.match(message).hasMatch()) << what << ": " << message.toStdString();
            for (const char* bare : {"std::", "basic_string", "bad_alloc", "JPEG", "jpeg", "Qt"})
                EXPECT_FALSE(message.contains(QLatin1String(bare))) << what << ": " << message.toStdString();
        }
    }

    // Shows the file as a user would try: chosen, its picture in the thumbnail box and in the
    // picture viewer. At most one message per step.
    void TryEverything(const QString& path, const char* what) {
        messages_.clear();
        Drop({path});
        EXPECT_LE(messages_.size(), 1) << what;
        Frame().SetUseEXIFThumbnail(false);
        Frame().SetUseEXIFThumbnail(true);
        QTimer::singleShot(0, picView_.get(), [this] { picView_->close(); });
        Frame().imThumbDblClick();
        EXPECT_FALSE(picView_->isVisible()) << what;
        EXPECT_LE(messages_.size(), 4) << what;
        ExpectOnlyWordedMessages(what);
    }

    void ExpectGoodFileShows() {
        messages_.clear();
        Drop({SamplePath("exif-org/canon-ixus.jpg")});
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("canon-ixus.jpg"));
        EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    }

    QString Make(const QString& name, const std::string& bytes) const {
        return MakeFile(name, QByteArray::fromStdString(bytes));
    }
};

// A decodable picture behind the crafted EXIF segment, so that the window gets past the header.
std::string WithPicture(const std::string& exifTiff) {
    return "\xFF\xD8" + ExifSegment(exifTiff) + PreviewJpeg(64, 48).substr(2);
}

TEST_F(GuiHostileFiles, CraftedMetadataAndCutOrChangedPicturesAreShownOrReportedInWords) {
    std::vector<std::pair<const char*, std::string>> files;
    {
        TiffBuilder tiff(false);
        tiff.AddDirectory({tiff.Pointer(0x8769, 0)});  // EXIF pointer to its own directory
        files.push_back({"directory pointing at itself", WithPicture(tiff.Build())});
    }
    {
        TiffBuilder tiff(true);
        tiff.AddDirectory({tiff.Short(0x0100, {5})});
        tiff.SetDeclaredCount(0, 0xFFFF);
        files.push_back({"entry count 65535", WithPicture(tiff.Build())});
    }
    {
        TiffBuilder tiff(false);
        const int thumbnail = tiff.AddBlob("\xFF\xD8\xFF\xDB\x00\x43garbage\xFF\xD9");
        tiff.AddDirectory({tiff.Short(0x0100, {5})});
        tiff.AddDirectory({tiff.Short(0x0103, {6}), tiff.PointerToBlob(0x0201, thumbnail), tiff.Long(0x0202, {20})});
        tiff.SetNextDirectory(0, 1);
        files.push_back({"damaged thumbnail", WithPicture(tiff.Build())});
    }
    {
        std::string preview = PreviewJpeg(16, 16);
        const size_t frame = preview.find("\xFF\xC0");
        if (frame != std::string::npos) preview.replace(frame + 5, 4, "\xFF\xFF\xFF\xFF");  // 65535 x 65535
        TiffBuilder tiff(false);
        const int thumbnail = tiff.AddBlob(preview);
        tiff.AddDirectory({tiff.Short(0x0100, {5})});
        tiff.AddDirectory({tiff.Short(0x0103, {6}), tiff.PointerToBlob(0x0201, thumbnail),
                           tiff.Long(0x0202, {static_cast<uint32_t>(preview.size())})});
        tiff.SetNextDirectory(0, 1);
        files.push_back({"thumbnail claiming 65535 x 65535 pixels", WithPicture(tiff.Build())});
    }
    {
        TiffBuilder tiff(false);
        tiff.AddDirectory({tiff.Short(0x0100, {5})});
        tiff.AddDirectory({tiff.Short(0x0103, {6}), tiff.Long(0x0201, {0xFFFFFFF0}), tiff.Long(0x0202, {0xFFFF})});
        tiff.SetNextDirectory(0, 1);
        files.push_back({"thumbnail past the end", WithPicture(tiff.Build())});
    }
    files.push_back({"start of image only", "\xFF\xD8"});
    files.push_back({"fill bytes to the end", "\xFF\xD8" + std::string(5000, '\xFF')});
    files.push_back({"segment length past the end", "\xFF\xD8\xFF\xE1\xFF\xFF" + std::string("Exif\0\0II*\0", 10)});
    files.push_back({"frame header of zero pixels",
                     JpegFile({Segment(0xC0, std::string("\x08\x00\x00\x00\x00\x01\x01\x11\x00", 9))})});

    // A camera file cut at many places, and with single bytes changed across it.
    const QByteArray camera = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    for (int cut = 1; cut < 40; ++cut) {
        files.push_back({"camera file cut short",
                         camera.left(static_cast<int>(static_cast<qint64>(camera.size()) * cut / 40)).toStdString()});
    }
    for (int change = 1; change < 40; ++change) {
        QByteArray changed = camera;
        const int at = static_cast<int>(static_cast<qint64>(camera.size()) * change / 40);
        changed[at] = static_cast<char>(changed[at] ^ 0x5A);
        files.push_back({"camera file with a byte changed", changed.toStdString()});
    }

    int index = 0;
    for (const auto& [what, bytes] : files) TryEverything(Make(QStringLiteral("f%1.jpg").arg(index++), bytes), what);
    ExpectGoodFileShows();
}

TEST_F(GuiHostileFiles, FilesThatAreNotRegularAreRefusedAtOnce) {
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"FIFO", MakeFifo(dir_.filePath(QStringLiteral("fifo.jpg")))},
        {"socket", MakeSocket(dir_.filePath(QStringLiteral("socket.jpg")))},
        {"link to a device", MakeLink(dir_.filePath(QStringLiteral("zero.jpg")), QStringLiteral("/dev/zero"))},
        {"link to a FIFO",
         MakeLink(dir_.filePath(QStringLiteral("link.jpg")), dir_.filePath(QStringLiteral("fifo.jpg")))},
    };
    for (const auto& c : cases) {
        TryEverything(c.path, c.what);
        EXPECT_EQ(messages_.value(0), CannotShowMessage(c.path, TLoadProblem::NotRegularFile)) << c.what;
    }
    ExpectGoodFileShows();
}

TEST_F(GuiHostileFiles, HugeFileBeginningWithAPictureIsShown) {
    const QString path = MakeSparseFile(dir_.filePath(QStringLiteral("huge.jpg")),
                                        ReadBytes(SamplePath("exif-org/canon-ixus.jpg")), 6LL << 30);
    Drop({path});
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Widget<QLabel>("lbFilesize")->text(), QStringLiteral("0.31 MPix / 6291456 KB"));
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
}

// Files that change between being listed, chosen, read and shown.
TEST_F(GuiHostileFiles, FilesThatChangeUnderTheWindowGiveOneMessageAndNothingOfAnotherFile) {
    const QByteArray jpeg = ReadBytes(SamplePath("exif-org/canon-ixus.jpg"));
    const QString first = MakeFile(QStringLiteral("a.jpg"), jpeg);
    const QString second = MakeFile(QStringLiteral("b.jpg"), jpeg);
    Drop({first, second});
    ASSERT_EQ(Frame().ActiveFilePath(), first);

    // Replaced by a folder between being listed and being chosen.
    ASSERT_TRUE(QFile::remove(second));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("b.jpg")));
    Choose(1);
    EXPECT_EQ(messages_, QStringList{CannotShowMessage(second, TLoadProblem::NotRegularFile)});
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("b.jpg"));
    EXPECT_TRUE(Widget<QLabel>("lbDim")->text().isEmpty());

    // Cut short after being chosen: the full view says so in place of the picture.
    messages_.clear();
    Choose(0);
    ASSERT_TRUE(messages_.isEmpty());
    {
        QFile file(first);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(jpeg.size() / 2));
    }
    QString shown;
    EXPECT_TRUE(FullViewPicture(&shown).isNull());
    EXPECT_EQ(shown, CannotShowMessage(first, TLoadProblem::FileEnded));
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_FALSE(picView_->isVisible());

    // Removed as soon as it was chosen, before the viewer shows it: the one read of the file
    // gave the viewer its metadata too, so it shows them and nothing is reported.
    messages_.clear();
    const QString third = MakeFile(QStringLiteral("c.jpg"), jpeg);
    QObject::disconnect(&Frame(), &TfrmIDL::OnAfterImageSelect, viewer_.get(), &TfrmIvel::DoAfterImageSelect);
    const QMetaObject::Connection removeFirst =
        QObject::connect(&Frame(), &TfrmIDL::OnAfterImageSelect, [&third] { QFile::remove(third); });
    QObject::connect(&Frame(), &TfrmIDL::OnAfterImageSelect, viewer_.get(), &TfrmIvel::DoAfterImageSelect);
    Drop({third});
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(third));
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("c.jpg"));
    EXPECT_EQ(Value(0), QStringLiteral("Canon"));
    EXPECT_FALSE(viewer_->Document().MakerLines.IsEmpty());
    QObject::disconnect(removeFirst);
    ExpectGoodFileShows();
}

}  // namespace
}  // namespace ivel

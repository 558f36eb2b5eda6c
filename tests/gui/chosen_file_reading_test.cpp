// A chosen file is read on the frame's reading threads: the window goes on meanwhile, shows the
// file once it has been read, and never shows a file read for a choice made before the last.
#include <QCoreApplication>
#include <QListView>
#include <QTest>
#include <atomic>
#include <future>
#include <memory>

#include "samples.h"
#include "viewer/loading/chosen_file.h"
#include "viewer/loading/chosen_file_reader.h"
#include "viewer_fixture.h"

namespace ivel {
namespace {

// Holds back the read of one file until it is opened; opened at the latest when it goes, so that
// a failed test never leaves a reading thread waiting.
class TReadGate {
public:
    explicit TReadGate(QString heldPath) : heldPath_(std::move(heldPath)), opened_(open_.get_future().share()) {}
    ~TReadGate() { Open(); }

    void Open() {
        if (!isOpen_.exchange(true)) open_.set_value();
    }
    // Whether the held file's read has begun, and waits at the gate.
    bool Entered() const { return entered_.load(); }
    // Reads as the window does, the held file once the gate is open.
    TChosenFile Read(const QString& path, const QSize& largestBox) {
        if (path == heldPath_) {
            entered_.store(true);
            opened_.wait();
        }
        return ReadChosenFile(path, largestBox);
    }

private:
    QString heldPath_;
    std::promise<void> open_;
    std::shared_future<void> opened_;
    std::atomic<bool> isOpen_{false};
    std::atomic<bool> entered_{false};
};

class GuiChosenFileReading : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestApplication(); }

    QString Make(const char* name, const char* sample) const {
        return WriteFile(QDir(dir_.path()), QString::fromLatin1(name), ReadBytes(SamplePath(sample)));
    }
    void Choose(TfrmIDL& frame, int row) const {
        auto* list = NamedChild<QListView>(frame, QStringLiteral("lbFileList"));
        list->setCurrentIndex(list->model()->index(row, 0));
        const auto* timer = frame.findChild<QTimer*>(QStringLiteral("selectionTimer"));
        ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
    }
    // Until every read has ended, wanted or not, and what they posted has been handled.
    static void WaitForEveryRead(const TfrmIDL& frame) {
        const auto* reader = frame.findChild<TChosenFileReader*>(QStringLiteral("fileReader"));
        ASSERT_TRUE(QTest::qWaitFor([reader] { return !reader->Running(); }, 30000));
        QCoreApplication::processEvents();
    }
    static QString Caption(const TfrmIDL& frame) {
        return NamedChild<TCaptionPanel>(frame, QStringLiteral("pnFileInfo"))->Caption();
    }
    static QString BoxText(const TfrmIDL& frame) {
        return NamedChild<TPictureBox>(frame, QStringLiteral("imThumb"))->Text();
    }
    static int ExifLineCount(const QString& path) { return ReadChosenFile(path, QSize()).Document->EXIFLines.Count(); }

    QTemporaryDir dir_;
};

// a is shown; b is slow: a stays for a moment, then the frame says b is being read and shows
// nothing of a; c is chosen meanwhile and shown; b's answer, when it comes, is dropped.
TEST_F(GuiChosenFileReading, AnAnswerForAnOlderChoiceIsDroppedAndASlowFileSaysItIsBeingRead) {
    SKIP_WITHOUT_SAMPLES();
    const QString a = Make("a.jpg", "exif-org/canon-ixus.jpg");
    const QString b = Make("b.jpg", "exif-org/fujifilm-dx10.jpg");
    const QString c = Make("c.jpg", "exif-org/nikon-e950.jpg");
    ASSERT_NE(ExifLineCount(a), ExifLineCount(c));
    auto gate = std::make_shared<TReadGate>(b);
    TfrmPicView pictureViewer;
    TfrmIDL frame(pictureViewer, nullptr,
                  [gate](const QString& path, const QSize& box) { return gate->Read(path, box); });
    frame.InitFrame(Qt::black);
    QStringList shown;
    QObject::connect(&frame, &TfrmIDL::OnAfterImageSelect, [&] { shown.append(frame.ShownFilePath()); });
    int readingShown = 0;
    QObject::connect(&frame, &TfrmIDL::OnImageReading, [&] { ++readingShown; });

    frame.OonAfterFileDrop({a, b, c});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.ReadPending(); }, 30000));
    EXPECT_EQ(shown, QStringList{a});

    Choose(frame, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->Entered(); }, 30000));
    EXPECT_TRUE(frame.ReadPending());
    EXPECT_EQ(frame.ActiveFilePath(), b);
    EXPECT_EQ(frame.ShownFilePath(), a);
    EXPECT_EQ(Caption(frame), QStringLiteral("a.jpg"));
    EXPECT_EQ(frame.Document().EXIFLines.Count(), ExifLineCount(a));

    ASSERT_TRUE(QTest::qWaitFor([&] { return readingShown == 1; }, 30000));
    EXPECT_EQ(Caption(frame), QStringLiteral("b.jpg"));
    EXPECT_EQ(BoxText(frame), QString::fromUtf8("Reading\u2026"));
    EXPECT_TRUE(frame.ShownFilePath().isEmpty());
    EXPECT_TRUE(frame.Document().EXIFLines.IsEmpty());
    EXPECT_TRUE(NamedChild<QLabel>(frame, QStringLiteral("lbDim"))->text().isEmpty());

    Choose(frame, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.ReadPending(); }, 30000));
    gate->Open();
    WaitForEveryRead(frame);
    EXPECT_EQ(shown, QStringList({a, c}));
    EXPECT_EQ(frame.ShownFilePath(), c);
    EXPECT_EQ(Caption(frame), QStringLiteral("c.jpg"));
    EXPECT_EQ(frame.Document().EXIFLines.Count(), ExifLineCount(c));
}

// A drop while a slow file is read: the drop's file takes its place, and the status line says
// what the drop left out once that file has been read.
TEST_F(GuiChosenFileReading, ADropWhileAFileIsReadSupersedesItAndKeepsItsLine) {
    SKIP_WITHOUT_SAMPLES();
    const QString slow = Make("slow.jpg", "exif-org/canon-ixus.jpg");
    const QString next = Make("next.jpg", "exif-org/fujifilm-dx10.jpg");
    const QString notes = WriteFile(QDir(dir_.path()), QStringLiteral("notes.txt"), "text");
    auto gate = std::make_shared<TReadGate>(slow);
    TfrmPicView pictureViewer;
    TfrmIDL frame(pictureViewer, nullptr,
                  [gate](const QString& path, const QSize& box) { return gate->Read(path, box); });
    frame.InitFrame(Qt::black);
    QStringList messages;
    QObject::connect(&frame, &TfrmIDL::OnStatusMessage, [&](const QString& message) { messages.append(message); });

    frame.OonAfterFileDrop({slow});
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->Entered(); }, 30000));
    EXPECT_TRUE(frame.ReadPending());
    frame.OonAfterFileDrop({next, notes});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.ReadPending(); }, 30000));
    gate->Open();
    WaitForEveryRead(frame);
    EXPECT_EQ(frame.ShownFilePath(), next);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("notes.txt"))) << messages[0].toStdString();
}

// A read that throws is answered all the same: the file is not shown, and the frame says why.
TEST_F(GuiChosenFileReading, AReadThatThrowsIsAnsweredWithItsReason) {
    const QString path = WriteFile(QDir(dir_.path()), QStringLiteral("big.jpg"), "\xFF\xD8");
    TfrmPicView pictureViewer;
    TfrmIDL frame(pictureViewer, nullptr, [](const QString&, const QSize&) -> TChosenFile { throw std::bad_alloc(); });
    frame.InitFrame(Qt::black);
    QStringList messages;
    QObject::connect(&frame, &TfrmIDL::OnStatusMessage, [&](const QString& message) { messages.append(message); });
    int notShown = 0;
    QObject::connect(&frame, &TfrmIDL::OnImageNotShown, [&] { ++notShown; });
    frame.OonAfterFileDrop({path});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.ReadPending(); }, 30000));
    EXPECT_EQ(notShown, 1);
    EXPECT_EQ(frame.ShownFilePath(), path);
    EXPECT_TRUE(frame.Document().EXIFLines.IsEmpty());
    EXPECT_EQ(
        messages,
        QStringList{QStringLiteral("\"big.jpg\" cannot be shown. There is not enough memory to show this picture.")});
    EXPECT_TRUE(BoxText(frame).contains(QStringLiteral("not enough memory"))) << BoxText(frame).toStdString();
}

using GuiSteppingThroughFiles = ViewerFixture;

// The empty boxes of a HEIF after its file-type box, before its meta box: a walk long enough to
// be overtaken by the next choice.
QByteArray HeifWithFreeBoxes(int count) {
    const QByteArray heif = ReadBytes(SamplePath("formats/cheers_1440x960.heic"));
    const auto ftypSize = static_cast<qsizetype>(static_cast<uint8_t>(heif[2]) << 8 | static_cast<uint8_t>(heif[3]));
    const QByteArray freeBox(
        "\0\0\0\x08"
        "free",
        8);
    return heif.left(ftypSize) + freeBox.repeated(count) + heif.mid(ftypSize);
}

// Down held over photos and slow files: the list ends on the last, and everything the window
// shows is the last file's.
TEST_F(GuiSteppingThroughFiles, SteppingQuicklyThroughManyFilesEndsShowingTheLast) {
    SKIP_WITHOUT_SAMPLES();
    const QByteArray photo = CameraJpeg();
    const QByteArray slow = HeifWithFreeBoxes(1000000);
    QStringList paths;
    for (int file = 0; file < 12; ++file)
        paths.append(file % 3 == 1 ? MakeFile(QStringLiteral("%1.heic").arg(file, 2, 10, QLatin1Char('0')), slow)
                                   : MakeFile(QStringLiteral("%1.jpg").arg(file, 2, 10, QLatin1Char('0')), photo));
    const QString last = MakeFile(QStringLiteral("99.jpg"), ReadBytes(SamplePath("exif-org/fujifilm-dx10.jpg")));
    paths.append(last);
    Drop(paths);
    QListView& list = *Widget<QListView>("lbFileList");
    list.setFocus();
    for (int step = 0; step + 1 < paths.size(); ++step) {
        QTest::keyClick(&list, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    WaitForChoice();
    EXPECT_EQ(Frame().ActiveFilePath(), last);
    EXPECT_EQ(Frame().ShownFilePath(), last);
    EXPECT_EQ(Widget<TCaptionPanel>("pnFileInfo")->Caption(), QStringLiteral("99.jpg"));
    EXPECT_EQ(Value(0), QStringLiteral("FUJIFILM"));
    EXPECT_EQ(Frame().Document().EXIFLines.Count(), ReadChosenFile(last, QSize()).Document->EXIFLines.Count());
    EXPECT_TRUE(shell_->windowTitle().startsWith(QStringLiteral("99.jpg"))) << shell_->windowTitle().toStdString();
    WaitForPictures();
    EXPECT_FALSE(Widget<TPictureBox>("imThumb")->Picture().isNull());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace ivel

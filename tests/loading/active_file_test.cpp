/*
 * Checks how TActiveFile reads a chosen file and what it reports when it cannot. The constructor
 * opens the file, fills the ViewerDocument handed to it and learns the picture's size; pixels are
 * decoded later, through Pictures(). Failures of either stage arrive as TCannotShow carrying a
 * TLoadProblem, so the tests separate files refused at construction from those that fail when a
 * picture is asked for. The inputs are samples and files made in a temporary folder, among them
 * cut, damaged, special and very large ones.
 */
#include "viewer/loading/active_file.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>
#include <optional>
#include <unistd.h>

#include "loading_fixture.h"
#include "viewer/loading/file_facts.h"
#include "viewer/loading/jpeg_picture.h"
#include "viewer/loading/load_problem.h"

namespace ivel {
namespace {

// What the full view shows, decoded here and now: the file's largest picture, no smaller than
// needed to cover box (a null box: full size), upright.
QImage LargestPicture(TActiveFile& file, const QSize& box) {
    const std::optional<TPictureRole> largest = file.Pictures().Choice().Largest();
    // FailToShow must not return: the line below dereferences the optional, which is empty in this
    // case.
    if (!largest) FailToShow(file.Path(), TLoadProblem::NotAPicture);
    return file.Pictures().Picture(*largest, box);
}

class ActiveFileTest : public ::testing::Test {
protected:
    QString Make(const QString& name, const QByteArray& bytes) const {
        return WriteFile(QDir(dir_.path()), name, bytes);
    }
    // The problem choosing path reports; none when it can be chosen.
    std::optional<TLoadProblem> ProblemChoosing(const QString& path) {
        // Construction alone is the trial, and the object is gone again when the block ends. An
        // exception of another type is not caught here and fails the test that called.
        try {
            TActiveFile file(path, metadata_);
        } catch (const TCannotShow& error) {
            return error.Problem();
        }
        return std::nullopt;
    }
    QTemporaryDir dir_;
    ViewerDocument metadata_;
};

// One read gives everything the window shows at once: the metadata goes to the document given.
// No picture is decoded while the file is chosen, not even its own thumbnail: that is a job.
TEST_F(ActiveFileTest, ChoosingReadsTheFactsMetadataAndHeaderAndDecodesNothing) {
    const QString path = SamplePath("exif-org/canon-ixus.jpg");
    TActiveFile file(path, metadata_);
    EXPECT_EQ(file.Name(), QStringLiteral("canon-ixus.jpg"));
    // The expected size and date texts are computed from the file on disk, so the test holds
    // wherever and whenever the sample was copied.
    EXPECT_EQ(file.SizeText(), FileSizeText(QFileInfo(path).size()));
    EXPECT_EQ(file.DateText(), FileTimeText(QFileInfo(path).lastModified()));
    EXPECT_EQ(file.Width(), 640);
    EXPECT_EQ(file.Height(), 480);
    // This must come before the Picture() call below, which decodes the thumbnail and also leaves
    // it where Thumbnail() finds it. The result, 160 x 120, is larger than the box asked for.
    EXPECT_TRUE(file.Pictures().Thumbnail().isNull());
    EXPECT_EQ(file.Pictures().Picture(TPictureRole::Thumbnail, QSize(120, 90)).size(), QSize(160, 120));
    EXPECT_EQ(file.Pictures().Thumbnail().size(), QSize(160, 120));
    EXPECT_TRUE(metadata_.SummaryFilled());
    EXPECT_EQ(metadata_.Summary()[0], "Canon");
    EXPECT_FALSE(metadata_.MakerLines.IsEmpty());
    EXPECT_FALSE(metadata_.ThumbnailLines.IsEmpty());
}

// Scales go in eighths. For 640 x 480 and a 120 x 90 box, one eighth gives 80 x 60, too small, and
// two give 160 x 120. A 300 x 300 box is decided by the height: four eighths give 240, five give
// 300, hence 400 x 300.
TEST_F(ActiveFileTest, PictureIsDecodedAtTheSmallestScaleThatCoversTheBox) {
    TActiveFile file(SamplePath("exif-org/canon-ixus.jpg"), metadata_);
    EXPECT_EQ(LargestPicture(file, QSize(120, 90)).size(), QSize(160, 120));
    EXPECT_EQ(LargestPicture(file, QSize(300, 300)).size(), QSize(400, 300));
    EXPECT_EQ(LargestPicture(file, QSize()).size(), QSize(640, 480));
    EXPECT_EQ(LargestPicture(file, QSize(5000, 5000)).size(), QSize(640, 480));  // never enlarged
}

// Both sides must reach the box, and the larger need wins: for 6000 x 4000 and 1280 x 1024, two
// eighths give 1500 x 1000, too low, so three are taken. A zero side sets no demand: 1000 of 4000
// is two eighths. Scaled sizes round up, so 9 x 9 at two eighths, 2.25, becomes 3 and covers 3 x
// 3, where plain division would ask for three eighths.
TEST(JpegScale, EighthsThatCoverTheBox) {
    const struct {
        QSize picture, box;
        int eighths;
    } cases[] = {{{6000, 4000}, {120, 90}, 1}, {{6000, 4000}, {1280, 1024}, 3},
                 {{640, 480}, {120, 90}, 2},   {{640, 480}, {640, 480}, 8},
                 {{640, 480}, {}, 8},          {{100, 100}, {120, 90}, 8},
                 {{6000, 4000}, {0, 1000}, 2}, {{9, 9}, {3, 3}, 2}};
    for (const auto& c : cases) EXPECT_EQ(ScaleEighthsToCover(c.picture, c.box), c.eighths) << c.box.width();
}

// The file stays open: a picture decoded after its name was taken away is still the one chosen.
TEST_F(ActiveFileTest, PictureDecodedLaterIsThatOfTheFileChosen) {
    const QString path = Make(QStringLiteral("photo.jpg"), CameraJpeg());
    TActiveFile file(path, metadata_);
    // Removing comes first on purpose. The open file keeps its data after its name is gone, and
    // Make then creates a separate file; writing over the old one in place would change the very
    // bytes being read.
    ASSERT_TRUE(QFile::remove(path));
    Make(QStringLiteral("photo.jpg"), QByteArray("something else"));
    EXPECT_EQ(LargestPicture(file, QSize()).size(), QSize(640, 480));
}

TEST_F(ActiveFileTest, DamagedPictureDataIsReportedWhenThePictureIsFirstAskedFor) {
    const QByteArray jpeg = CameraJpeg();
    const int scan = ScanDataStart(jpeg);
    ASSERT_GT(scan, 0);
    // Keeps all headers and a third of what follows the start of the scan data. With 1000 bytes
    // and a scan starting at 400, the first 600 would remain.
    const QString cut = Make(QStringLiteral("cut.jpg"), jpeg.left(scan + (jpeg.size() - scan) / 3));
    TActiveFile file(cut, metadata_);  // the header is sound: choosing works
    EXPECT_EQ(file.Width(), 640);
    try {
        LargestPicture(file, QSize());
        FAIL() << "decoded a picture cut short";
    } catch (const TCannotShow& error) {
        EXPECT_EQ(error.Problem(), TLoadProblem::FileEnded);
        EXPECT_EQ(QString::fromUtf8(error.what()), CannotShowMessage(cut, TLoadProblem::FileEnded));
    }
}

TEST_F(ActiveFileTest, FilesThatCannotBeChosenSayWhy) {
    const QByteArray jpeg = CameraJpeg();
    QByteArray brokenThumbnail = jpeg;
    // The thumbnail's own start of frame is damaged; the picture's is left alone.
    const qsizetype thumbnailFrame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    // The first frame marker in the file belongs to the thumbnail, because the metadata that
    // embeds it stands before the picture's own frame header. The asserts make sure a marker was
    // found ahead of the scan data.
    ASSERT_GT(thumbnailFrame, 0);
    ASSERT_LT(thumbnailFrame, ScanDataStart(jpeg));
    // Overwrites the eight bytes after the marker: segment length, sample precision, height, width
    // and number of components. Replacing eight bytes by eight keeps all later offsets and the
    // enclosing segment's length valid.
    brokenThumbnail.replace(thumbnailFrame + 2, 8, QByteArray(8, '\xFF'));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.jpg")));

    // Special files carry picture names here, so the extension cannot decide. Opening a FIFO
    // without a writer can block and /dev/zero has no end, so the kind of file has to be settled
    // before its contents are read, also behind a link. A JPEG that stops within its metadata
    // counts as ended early, while one that is complete but has no frame is not a picture.
    const struct {
        const char* what;
        QString path;
        TLoadProblem problem;
    } cases[] = {
        {"missing", dir_.filePath(QStringLiteral("gone.jpg")), TLoadProblem::CannotOpen},
        {"folder", dir_.filePath(QStringLiteral("folder.jpg")), TLoadProblem::NotRegularFile},
        {"FIFO", MakeFifo(dir_.filePath(QStringLiteral("fifo.jpg"))), TLoadProblem::NotRegularFile},
        {"socket", MakeSocket(dir_.filePath(QStringLiteral("socket.jpg"))), TLoadProblem::NotRegularFile},
        {"link to a device", MakeLink(dir_.filePath(QStringLiteral("zero.jpg")), QStringLiteral("/dev/zero")),
         TLoadProblem::NotRegularFile},
        {"link to a FIFO",
         MakeLink(dir_.filePath(QStringLiteral("to-fifo.jpg")), dir_.filePath(QStringLiteral("fifo.jpg"))),
         TLoadProblem::NotRegularFile},
        {"empty", Make(QStringLiteral("empty.jpg"), QByteArray()), TLoadProblem::NotAPicture},
        {"text", Make(QStringLiteral("text.jpg"), QByteArray("just some text")), TLoadProblem::NotAPicture},
        {"metadata cut short", Make(QStringLiteral("short.jpg"), jpeg.left(300)), TLoadProblem::FileEnded},
        {"no frame header", Make(QStringLiteral("noframe.jpg"), QByteArray("\xFF\xD8\xFF\xD9", 4)),
         TLoadProblem::NotAPicture},
        {"empty BMP", Make(QStringLiteral("empty.bmp"), QByteArray()), TLoadProblem::NotAPicture},
        {"text BMP", Make(QStringLiteral("text.bmp"), QByteArray("BM but nothing else")), TLoadProblem::NotAPicture},
    };
    for (const auto& c : cases) EXPECT_EQ(ProblemChoosing(c.path), c.problem) << c.what;
    // The counterpart to the two refused BMP files: a real one can be chosen.
    EXPECT_EQ(ProblemChoosing(SamplePath("makernotes/BMP.bmp")), std::nullopt);

    // A damaged thumbnail is found when it is decoded, for the box.
    TActiveFile file(Make(QStringLiteral("thumb.jpg"), brokenThumbnail), metadata_);
    try {
        file.Pictures().Picture(TPictureRole::Thumbnail, QSize(120, 90));
        FAIL() << "decoded a damaged thumbnail";
    } catch (const TCannotShow& error) {
        EXPECT_EQ(error.Problem(), TLoadProblem::DamagedThumbnail);
    }
}

TEST_F(ActiveFileTest, UnreadableFileSaysThePermissionIsMissing) {
    // Permission bits do not stop root from reading, so the open would succeed and the test would
    // fail for no fault of the code.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const QString path = Make(QStringLiteral("locked.jpg"), CameraJpeg());
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    try {
        TActiveFile file(path, metadata_);
        FAIL();
    } catch (const TCannotShow& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("\"locked.jpg\" cannot be shown. It could not be opened: Permission denied."));
    }
}

// Only what comes before the picture data and the picture's own bytes are read, whatever
// follows them.
TEST_F(ActiveFileTest, HugeFileBeginningWithAPictureIsChosenAndShown) {
    // 6LL << 30 is 6442450944 bytes, more than 32 bits can hold, and divided by 1024 it gives the
    // 6291456 KB expected below. The shift needs the LL, since the result does not fit an int. The
    // file is sparse, so it does not take up that much disk space.
    const QString path = MakeSparseFile(dir_.filePath(QStringLiteral("huge.jpg")), CameraJpeg(), 6LL << 30);
    TActiveFile file(path, metadata_);
    EXPECT_EQ(file.SizeText(), QStringLiteral("6291456 KB"));
    EXPECT_EQ(LargestPicture(file, QSize()).size(), QSize(640, 480));
}

}  // namespace
}  // namespace ivel

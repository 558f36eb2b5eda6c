/*
 * Drives the picture loader as a viewer would: requests go in under a purpose, the event loop is
 * run until nothing is pending, and the recorded answers are checked. The fixture turns both of
 * the loader's signals into entries of one list, so a test can check how many answers came, in
 * what order and with what content. The tests cover replaced and cancelled requests, a failed
 * decode, a decode shared by two purposes, and a loader destroyed while it works.
 */
#include "viewer/loading/picture_loader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <vector>

#include "loading_fixture.h"
#include "samples.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"

namespace ivel {
namespace {

// Results come back through the event loop of the thread that asked.
void EnsureEventLoop() {
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
    // static. The application is made once, by the first test that needs it, and is never deleted.
    static int argc = 1;
    static char name[] = "ivel_loading_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

class PictureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureEventLoop();
        QObject::connect(&loader_, &TPictureLoader::PictureReady,
                         [this](TPicturePurpose purpose, const TPictureJob& job, const QImage& picture) {
                             // A success has an empty message; a failure has an invalid size and a
                             // key of 0.
                             answers_.push_back({purpose, job.Box, picture.size(), QString(), picture.cacheKey()});
                         });
        QObject::connect(&loader_, &TPictureLoader::PictureFailed,
                         [this](TPicturePurpose purpose, const TPictureJob& job, const QString& message) {
                             answers_.push_back({purpose, job.Box, QSize(), message, 0});
                         });
    }

    // Each call opens its own TFileSource. Requests that are to name the same one must copy a job,
    // as the sharing test does.
    TPictureJob Job(const QString& path, const QSize& box) {
        return {std::make_shared<TFileSource>(path), TPictureSource(), TPictureRole::Picture, box};
    }

    void WaitForAnswers() {
        // Answers arrive only while events are processed, so the thread cannot simply sleep. The
        // bound of 3000 rounds of 5 ms makes a stuck loader fail after some 15 seconds instead of
        // hanging the run.
        for (int round = 0; round < 3000 && loader_.Pending(); ++round) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        // A failure here leaves only this helper, so the tests go on to check the number of
        // answers themselves.
        ASSERT_FALSE(loader_.Pending());
    }

    struct TAnswer {
        TPicturePurpose Purpose;
        QSize Box;
        QSize Picture;
        QString Message;
        qint64 Made;  // the picture's cache key: equal for one decode's picture
    };
    TPictureLoader loader_;
    std::vector<TAnswer> answers_;
};

TEST_F(PictureLoaderTest, OnlyTheLastRequestOfAPurposeIsAnswered) {
    SKIP_WITHOUT_SAMPLES();
    const QString photo = SamplePath("exif-org/canon-ixus.jpg");
    // No events run between the requests, so all three are made before any answer can be recorded.
    for (const QSize& box : {QSize(), QSize(300, 300), QSize(120, 90)})
        loader_.Request(TPicturePurpose::Box, Job(photo, box));
    loader_.Request(TPicturePurpose::FullView, Job(photo, QSize()));
    loader_.Cancel(TPicturePurpose::FullView);
    EXPECT_TRUE(loader_.Pending());
    WaitForAnswers();
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].Purpose, TPicturePurpose::Box);
    EXPECT_EQ(answers_[0].Box, QSize(120, 90));
    // The picture covers the box and need not equal it: 160 x 120 is a quarter of 640 x 480, while
    // an eighth, 80 x 60, would be too small.
    EXPECT_EQ(answers_[0].Picture, QSize(160, 120));
}

TEST_F(PictureLoaderTest, AFailedDecodeIsAnsweredWithItsReasonInWords) {
    SKIP_WITHOUT_SAMPLES();
    QTemporaryDir dir;
    const QByteArray jpeg = CameraJpeg();
    const QString cut = WriteFile(QDir(dir.path()), QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2));
    loader_.Request(TPicturePurpose::FullView, Job(cut, QSize()));
    WaitForAnswers();
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].Purpose, TPicturePurpose::FullView);
    // Compared with the message built for the same path and problem, so the test fixes the reason
    // and not the wording.
    EXPECT_EQ(answers_[0].Message, CannotShowMessage(cut, TLoadProblem::FileEnded));
}

// The full view asking for the very picture the box waits for (a picture decoded whole, once
// for both) waits for that decode; it goes on when the box no longer wants it.
TEST_F(PictureLoaderTest, BothPurposesAskingForOnePictureShareItsDecode) {
    SKIP_WITHOUT_SAMPLES();
    const TPictureJob job = Job(SamplePath("formats/cheers_1440x960.heic"), QSize(640, 480));
    TPictureJob heif = job;
    heif.Source.Coding = TPictureCoding::HeifItem;
    loader_.Request(TPicturePurpose::Box, heif);
    loader_.Request(TPicturePurpose::FullView, heif);
    WaitForAnswers();
    ASSERT_EQ(answers_.size(), 2u);
    EXPECT_EQ(answers_[0].Purpose, TPicturePurpose::Box);
    EXPECT_EQ(answers_[1].Purpose, TPicturePurpose::FullView);
    // Covering 640 x 480 from 1440 x 960 takes the larger of the two scales, 0.44 and 0.5, hence
    // 720 x 480.
    EXPECT_EQ(answers_[0].Picture, QSize(720, 480));
    // Copies of a QImage keep its cache key while separately made images differ, so equal keys
    // show that one decode served both.
    EXPECT_EQ(answers_[0].Made, answers_[1].Made);

    answers_.clear();
    loader_.Request(TPicturePurpose::Box, heif);
    loader_.Request(TPicturePurpose::FullView, heif);
    // Withdraws the box's request while the full view waits on the same picture; the full view
    // must still get it.
    loader_.Cancel(TPicturePurpose::Box);
    WaitForAnswers();
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].Purpose, TPicturePurpose::FullView);
    EXPECT_EQ(answers_[0].Picture, QSize(720, 480));
}

// A loader that goes away waits for the decodes it started; none of them answers any more.
TEST_F(PictureLoaderTest, ALoaderGoneWhileDecodingAnswersNothing) {
    SKIP_WITHOUT_SAMPLES();
    int answers = 0;
    {
        TPictureLoader loader;
        QObject::connect(&loader, &TPictureLoader::PictureReady, [&answers] { ++answers; });
        loader.Request(TPicturePurpose::FullView, Job(SamplePath("formats/cheers_1440x960.heic"), QSize()));
        loader.Request(TPicturePurpose::Box, Job(SamplePath("exif-org/canon-ixus.jpg"), QSize()));
    }
    // The loader is already destroyed at the end of the block above. Running the events now would
    // deliver any answer left in the queue, so the count of 0 means something.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace ivel

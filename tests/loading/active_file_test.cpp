#include "viewer/loading/active_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "viewer/loading/file_facts.h"

namespace ivel {
namespace {

QString SamplePath(const char* relative) {
    return QDir::cleanPath(QDir(QStringLiteral(IVEL_SAMPLES_DIR)).absoluteFilePath(QString::fromLatin1(relative)));
}

TEST(ActiveFile, ReadsTheFactsThumbnailAndPictureOfAJpeg) {
    const QString path = SamplePath("exif-org/canon-ixus.jpg");
    const TActiveFileFacts facts = ReadActiveFile(path, true, QSize());
    EXPECT_EQ(facts.Name, QStringLiteral("canon-ixus.jpg"));
    EXPECT_EQ(facts.SizeText, FileSizeText(QFileInfo(path).size()));
    EXPECT_EQ(facts.DateText, FileTimeText(QFileInfo(path).lastModified()));
    EXPECT_EQ(facts.Picture.Width, 640);
    EXPECT_EQ(facts.Picture.Height, 480);
    EXPECT_EQ(facts.Picture.Image.size(), QSize(640, 480));
    ASSERT_FALSE(facts.Thumbnail.isNull());
    EXPECT_LT(facts.Thumbnail.width(), 640);
    ASSERT_TRUE(facts.ImgData);
    EXPECT_TRUE(facts.ImgData->HasExifSection());
}

TEST(ActiveFile, ThumbnailBoxShowsThePictureItselfWhenAsked) {
    const TActiveFileFacts facts = ReadActiveFile(SamplePath("exif-org/canon-ixus.jpg"), false, QSize(120, 90));
    EXPECT_EQ(facts.Picture.Width, 640);
    EXPECT_LE(facts.Thumbnail.width(), 640 / 2);
    EXPECT_GE(facts.Thumbnail.width(), 120);
}

TEST(ActiveFile, MissingFileIsNamedInTheMessage) {
    try {
        ReadActiveFile(QStringLiteral("/nonexistent/gone.jpg"), true, QSize());
        FAIL() << "no error";
    } catch (const TCannotShow& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("\"gone.jpg\" cannot be shown.\n")))
            << error.what();
    }
}

}  // namespace
}  // namespace ivel

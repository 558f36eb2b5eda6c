/*
 * Checks the texts shown for a file's facts: whether its name is an image's, its size, its
 * megapixels and its time. The last two follow QLocale's default, which is shared by the whole
 * process, so those tests set it first and put the C locale back at the end.
 */
#include "viewer/loading/file_facts.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <utility>

namespace ivel {
namespace {

TEST(FileFactsText, ImageFilesByExtensionInAnyCase) {
    for (const char* name : {"a.jpg", "b.JPG", "c.Jpe", "d.jpeg", "e.JPEG", "f.bmp", "/x/y.z/g.BMP", "h.HEIC", "i.tif",
                             "j.Nef", "k.rw2", "l.jxl", "m.webp", "n.cr3", "o.HIF", "p.hif"})
        EXPECT_TRUE(IsImageFile(QString::fromLatin1(name))) << name;
    // Only the last extension of the last path part counts: "b.jpg.txt" ends in txt, and the dot
    // in "/x/y.jpg/e" belongs to a folder.
    for (const char* name : {"a.txt", "b.jpg.txt", "jpg", "/x/y.jpg/e", "f.jpgx", "g.mp4", "h.jfif", ""})
        EXPECT_FALSE(IsImageFile(QString::fromLatin1(name))) << name;
}

TEST(FileFactsText, SizeInKilobytesRoundsHalvesToEven) {
    // 1536 bytes are 1.5 KB and 2560 are 2.5, and both give 2, the even neighbour. Large sizes
    // stay in KB, without digit grouping.
    const std::pair<qint64, const char*> cases[] = {{0, "0 KB"},    {511, "0 KB"},        {512, "0 KB"},
                                                    {513, "1 KB"},  {1536, "2 KB"},       {2560, "2 KB"},
                                                    {2561, "3 KB"}, {1572864, "1536 KB"}, {1073741824, "1048576 KB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FileSizeText(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(FileFactsText, MegapixelsInTheUsersNumberFormat) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(MegapixelText(3000, 2000), QStringLiteral("6.00"));
    EXPECT_EQ(MegapixelText(1, 1), QStringLiteral("0.00"));
    EXPECT_EQ(MegapixelText(640, 480), QStringLiteral("0.31"));
    // The product, 10,000,000,000 pixels, does not fit in 32 bits.
    EXPECT_EQ(MegapixelText(100000, 100000), QStringLiteral("10,000.00"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(MegapixelText(100000, 100000), QStringLiteral("10.000,00"));
    QLocale::setDefault(QLocale::c());
}

TEST(FileFactsText, TimeAtTwoSecondsAndLeftOutAtMidnight) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate date(2024, 3, 5);
    const QString dateText = QLocale().toString(date, QLocale::ShortFormat);
    EXPECT_EQ(FileTimeText(QDateTime(date, QTime(0, 0, 0))), dateText);
    // Seconds round down to even ones, so 0:00:01 becomes midnight and loses its time too.
    EXPECT_EQ(FileTimeText(QDateTime(date, QTime(0, 0, 1))), dateText);
    const QString afternoon = FileTimeText(QDateTime(date, QTime(13, 45, 7, 900)));
    EXPECT_TRUE(afternoon.startsWith(dateText + QLatin1Char(' '))) << afternoon.toStdString();
    EXPECT_TRUE(afternoon.contains(QStringLiteral("1:45:06"))) << afternoon.toStdString();
    QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace ivel

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include "viewer/loading/picture_orientation.h"

namespace ivel {
namespace {

// A picture written as rows of letters, each letter its own colour, so that any turn or
// mirror of it is told apart from every other.
QImage Picture(const QStringList& rows) {
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(rows[y][x].unicode(), 0, 0));
    return image;
}

QStringList Rows(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) row.append(QChar(qRed(image.pixel(x, y))));
        rows.append(row);
    }
    return rows;
}

// The upright picture is "abc" over "def"; each row is how a camera stores it under that
// Orientation value (where its first row and first column lie in the upright picture).
struct StoredCase {
    int orientation;
    QStringList stored;
};

const StoredCase kStoredCases[] = {
    {1, {"abc", "def"}},     {2, {"cba", "fed"}},  // first row the top, read from the right
    {3, {"fed", "cba"}},                           // first row the bottom, read from the right
    {4, {"def", "abc"}},                           // first row the bottom, read from the left
    {5, {"ad", "be", "cf"}},                       // first row the left side, first column the top
    {6, {"cf", "be", "ad"}},                       // first row the right side, first column the top
    {7, {"fc", "eb", "da"}},                       // first row the right side, first column the bottom
    {8, {"da", "eb", "fc"}},                       // first row the left side, first column the bottom
};

TEST(PictureOrientation, EveryOrientationValueTurnsTheStoredPictureUpright) {
    const QStringList upright = {"abc", "def"};
    for (const StoredCase& c : kStoredCases)
        EXPECT_EQ(Rows(UprightPicture(Picture(c.stored), c.orientation)), upright) << "Orientation " << c.orientation;
}

TEST(PictureOrientation, ValuesOutsideOneToEightAndEmptyPicturesStayAsStored) {
    const QStringList stored = {"cf", "be", "ad"};
    for (int orientation : {0, 9, -1, 65535}) EXPECT_EQ(Rows(UprightPicture(Picture(stored), orientation)), stored);
    EXPECT_TRUE(UprightPicture(QImage(), 6).isNull());
}

}  // namespace
}  // namespace ivel

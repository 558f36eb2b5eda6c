/*
 * Loads a picture file in one call, choosing the path by file name: JPEG names go through the JPEG
 * decoder with the whole file in memory, other names through QImageReader on the open file. Both
 * paths report an unreadable file or a failed decode through FailToShow. ThumbnailPicture works
 * instead from metadata already read and opens no file.
 */
#include "viewer/loading/picture_loading.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <string>

#include "reader/jpeg_image.h"
#include "viewer/loading/file_facts.h"

namespace ivel {

namespace {

QByteArray ReadWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) FailToShow(fileName, file.errorString());
    return file.readAll();
}

QImage ImageOf(const JpegImage& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_RGB888);
    const size_t rowBytes = static_cast<size_t>(picture.Width) * 3;
    // Rows are copied one at a time because QImage pads each to a multiple of four bytes and Rgb
    // does not: at width 5 that is 16 bytes against 15, and a single copy would slant the picture.
    for (int row = 0; row < picture.Height; ++row)
        std::memcpy(image.scanLine(row), picture.Rgb.data() + static_cast<size_t>(row) * rowBytes, rowBytes);
    return image;
}

TLoadedPicture LoadJpegPicture(const QString& fileName, const QSize& maxSize) {
    const QByteArray bytes = ReadWholeFile(fileName);
    const std::string data(bytes.constData(), static_cast<size_t>(bytes.size()));
    try {
        TLoadedPicture picture;
        // The size comes from the header, not from the decoded image, which may be smaller when
        // maxSize is given.
        JpegDimensions(data, picture.Width, picture.Height);
        picture.Image = ImageOf(*DecodeJpeg(data, std::max(0, maxSize.width()), std::max(0, maxSize.height())));
        return picture;
    } catch (const JpegDecodeError& error) {
        FailToShow(fileName, QString::fromUtf8(error.what()));
    }
}

TLoadedPicture LoadOtherPicture(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) FailToShow(fileName, file.errorString());
    // With an empty format QImageReader works out the format itself; a name that passes
    // IsImageFile is held to the BMP reader.
    QImageReader reader(&file, IsImageFile(fileName) ? QByteArray("bmp") : QByteArray());
    TLoadedPicture picture;
    picture.Image = reader.read();
    if (picture.Image.isNull()) FailToShow(fileName, QStringLiteral("Not a readable picture: ") + reader.errorString());
    picture.Width = picture.Image.width();
    picture.Height = picture.Image.height();
    return picture;
}

}  // namespace

void FailToShow(const QString& fileName, const QString& reason) {
    // Both arguments go into one arg call, which fills the places in a single pass, so a file name
    // containing %2 is not itself filled in.
    throw TCannotShow(
        QStringLiteral("\"%1\" cannot be shown.\n%2").arg(QFileInfo(fileName).fileName(), reason).toStdString());
}

TLoadedPicture LoadPictureFile(const QString& fileName, const QSize& maxSize) {
    if (IsJpegFileName(fileName)) return LoadJpegPicture(fileName, maxSize);
    return LoadOtherPicture(fileName);
}

QImage ThumbnailPicture(const TimgData& imgData) {
    if (!imgData.HasExifSection() || !imgData.HasThumbnailData()) return QImage();
    const std::unique_ptr<JpegImage> thumbnail = imgData.ThumbnailJpegImage();
    return thumbnail ? ImageOf(*thumbnail) : QImage();
}

}  // namespace ivel

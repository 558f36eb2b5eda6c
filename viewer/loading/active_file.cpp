#include "viewer/loading/active_file.h"

#include <QFile>
#include <QFileInfo>

#include "reader/jpeg_image.h"
#include "viewer/loading/file_facts.h"
#include "viewer/loading/picture_orientation.h"

namespace ivel {

namespace {


std::string NativeName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

qint64 FileSizeOf(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) FailToShow(fileName, file.errorString());
    return file.size();
}

}  // namespace

TActiveFileFacts ReadActiveFile(const QString& fileName, bool useEXIFThumbnail, const QSize& screenSize) {
    TActiveFileFacts facts;
    facts.SizeText = FileSizeText(FileSizeOf(fileName));
    facts.Name = QFileInfo(fileName).fileName();
    facts.ImgData = std::make_unique<TimgData>(TBuildMode::RenderAndStore);
    facts.ImgData->BuildMode = TBuildMode::RenderAndStore;
    facts.ImgData->LoadImageFile(NativeName(fileName));
    if (facts.ImgData->HasMetadata()) {
        if (facts.ImgData->HasThumbnailData() && facts.ImgData->ExifInfo) facts.ImgData->ExifInfo->ReadThumbnailDirectory();
        try {
            facts.Thumbnail = ThumbnailPicture(*facts.ImgData);
        } catch (const JpegDecodeError& error) {
            FailToShow(fileName, QStringLiteral("Its EXIF thumbnail is damaged: ") + QString::fromUtf8(error.what()));
        }
    }
    facts.DateText = FileTimeText(QFileInfo(fileName).lastModified());
    facts.Picture = LoadPictureFile(fileName, screenSize);
    // The facts keep the stored pixel size; what is drawn stands upright.
    const int orientation = ExifOrientation(*facts.ImgData);
    facts.Thumbnail = UprightPicture(facts.Thumbnail, orientation);
    facts.Picture.Image = UprightPicture(facts.Picture.Image, orientation);
    if (!useEXIFThumbnail) facts.Thumbnail = facts.Picture.Image;
    return facts;
}

}  // namespace ivel

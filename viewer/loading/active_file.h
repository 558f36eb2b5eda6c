#pragma once
// Everything the file list frame shows of its active file, read before anything on screen
// changes, so that a file that cannot be read leaves the previous one shown.
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "reader/img_data.h"
#include "viewer/loading/picture_loading.h"

namespace ivel {

struct TActiveFileFacts {
    QString Name;
    QString DateText;
    QString SizeText;
    // The reader that read the file's metadata for its thumbnail.
    std::unique_ptr<TimgData> ImgData;
    // What the thumbnail box shows: the EXIF thumbnail, or the picture itself.
    QImage Thumbnail;
    // The picture, decoded no larger than screenSize.
    TLoadedPicture Picture;
};

// Throws TCannotShow with the message for the user.
TActiveFileFacts ReadActiveFile(const QString& fileName, bool useEXIFThumbnail, const QSize& screenSize);

}  // namespace ivel

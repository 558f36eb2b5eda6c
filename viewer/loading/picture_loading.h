#pragma once
// Pictures read for showing: a picture file decoded no larger than needed, and the embedded
// EXIF thumbnail of a file the reader has read.
#include <QImage>
#include <QSize>
#include <QString>
#include <stdexcept>

#include "reader/img_data.h"

namespace ivel {

// A file that cannot be shown; what() is the message for the user, naming the file.
class TCannotShow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws TCannotShow: "\"NAME\" cannot be shown." and the reason on a line of its own.
[[noreturn]] void FailToShow(const QString& fileName, const QString& reason);

// A picture file read for showing: its pixel size and its pixels, decoded no larger than
// needed to cover maxSize (a null size: full size). Throws TCannotShow when the file cannot
// be read or decoded.
struct TLoadedPicture {
    int Width = 0;
    int Height = 0;
    QImage Image;
};
TLoadedPicture LoadPictureFile(const QString& fileName, const QSize& maxSize = QSize());

// The decoded embedded thumbnail of imgData; a null image when it has none or it is not a
// JPEG. Throws JpegDecodeError when its bytes cannot be decoded.
QImage ThumbnailPicture(const TimgData& imgData);

}  // namespace ivel

#pragma once
// Pictures Qt's image readers decode (BMP, PNG, and WebP and TIFF through the image-format
// plugins), read from a file source through a device that reads by position. The header alone
// gives the size; pictures too large to hold are refused before they are decoded. Orientation
// tags are left alone: the caller turns the picture as the file's EXIF says.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include "viewer/loading/cancel_flag.h"

namespace ivel {

class TFileSource;

// format names Qt's reader ("bmp", "png", "webp", "tiff"). Throw TCannotShow, also when cancelled.
QSize ReadOtherPictureHeader(const TFileSource& source, const QByteArray& format);
// box: the size shown, which the picture is made no smaller than where the reader scales as it
// reads (a null box: full size); the caller scales what other readers make.
QImage DecodeOtherPicture(const TFileSource& source, const QByteArray& format, const QSize& box = QSize(),
                          const TCancelFlag& cancelled = NeverCancelled());

}  // namespace ivel

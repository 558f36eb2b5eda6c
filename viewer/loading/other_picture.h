#pragma once
// Pictures other than JPEG (BMP) read from a file source through Qt's image readers, which
// read the header alone for the size and refuse pictures too large to hold.
#include <QImage>
#include <QSize>

namespace ivel {

class TFileSource;

// Throws TCannotShow.
QSize ReadOtherPictureHeader(const TFileSource& source);
QImage DecodeOtherPicture(const TFileSource& source);

}  // namespace ivel

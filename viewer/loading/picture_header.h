#pragma once
// The stored size of a picture from the few bytes of its header that say it, read by this
// program itself while the file is chosen: no codec reads the file on the window's thread.
// A JPEG's frame header (the file's or a part of it, or bytes held in memory), a BMP's
// information header, a JPEG XL codestream's size header. Each throws TCannotShow with the
// problem the codec's own header read would have: not a picture, or a file that ends first.
#include <QSize>
#include <string_view>

#include "viewer/loading/jpeg_picture.h"
#include "viewer/loading/picture_source.h"

namespace ivel {

class TFileSource;

QSize JpegFrameSize(const TFileSource& file, const TFilePart& part = {});
// fileName names the file the bytes came from, for the message.
QSize JpegFrameSize(std::string_view bytes, const QString& fileName);
QSize BmpSize(const TFileSource& file);
// Orientation left aside: the size as stored.
QSize JxlSize(const TFileSource& file);

// The stored size of source as its container told the reader, else as its header says; empty
// where only a codec could tell (a HEIF picture without its size property, a TIFF or a PNG
// whose header the reader did not find).
QSize StoredSizeOf(const TFileSource& file, const TPictureSource& source);

}  // namespace ivel

#pragma once
// JPEG pictures read from a file source in pieces through libjpeg-turbo: the header alone
// (pixel size, and whether the codec can read the picture), or the picture decoded at the
// smallest DCT scale that still covers a box. The JPEG is the whole file or a part of it (a
// raw file's preview). Only the bytes the codec asks for are read, and the codec's own working
// memory is bounded.
#include <QImage>
#include <QSize>

#include "viewer/loading/cancel_flag.h"

namespace ivel {

class TFileSource;

// Where a JPEG lies in its file: Length bytes from Offset; a negative Length runs to the end.
struct TFilePart {
    qint64 Offset = 0;
    qint64 Length = -1;
};

// Throws TCannotShow.
QSize ReadJpegHeader(const TFileSource& source, const TFilePart& part = {});

// A null box decodes at full size. Throws TCannotShow, also when cancelled.
QImage DecodeJpegPicture(const TFileSource& source, const QSize& box, const TFilePart& part = {},
                         const TCancelFlag& cancelled = NeverCancelled());

// The scale in eighths (1 to 8) that the decoder uses for a picture of pictureSize to cover
// box; 8 when no smaller one does or no box is given. Never enlarges.
int ScaleEighthsToCover(const QSize& pictureSize, const QSize& box);

}  // namespace ivel

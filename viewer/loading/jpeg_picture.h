#pragma once
// JPEG pictures read from a file source in pieces through libjpeg-turbo: the header alone
// (pixel size, and whether the codec can read the picture), or the picture decoded at the
// smallest DCT scale that still covers a box. Only the bytes the codec asks for are read, and
// the codec's own working memory is bounded.
#include <QImage>
#include <QSize>

namespace ivel {

class TFileSource;

// Throws TCannotShow.
QSize ReadJpegHeader(const TFileSource& source);

// A null box decodes at full size. Throws TCannotShow.
QImage DecodeJpegPicture(const TFileSource& source, const QSize& box);

// The scale in eighths (1 to 8) that the decoder uses for a picture of pictureSize to cover
// box; 8 when no smaller one does or no box is given. Never enlarges.
int ScaleEighthsToCover(const QSize& pictureSize, const QSize& box);

}  // namespace ivel

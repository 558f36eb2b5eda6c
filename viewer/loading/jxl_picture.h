#pragma once
// JPEG XL pictures (the container or the bare codestream) through libjxl, fed from the file
// source in pieces. libjxl turns the picture as its codestream's orientation says: what it
// gives stands upright.
#include <QImage>
#include <QSize>

#include "viewer/loading/cancel_flag.h"

namespace ivel {

class TFileSource;

// The stored size (before the codestream's orientation), from the first bytes of the
// codestream. Throws TCannotShow.
QSize ReadJxlSize(const TFileSource& source);

// The first frame, scaled down as libjxl gives its rows to cover box (a null box: full size).
// Throws TCannotShow, also when cancelled.
QImage DecodeJxlPicture(const TFileSource& source, const QSize& box = QSize(),
                        const TCancelFlag& cancelled = NeverCancelled());

}  // namespace ivel

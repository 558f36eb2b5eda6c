#pragma once
// HEIF and AVIF pictures through libheif, which reads the file source through its reader
// interface: the boxes, then the data of the one item decoded, nothing else. libheif applies
// the item's rotation and mirroring (irot, imir): what it gives stands upright.
#include <QImage>
#include <QSize>
#include <cstdint>

#include "viewer/loading/cancel_flag.h"

namespace ivel {

class TFileSource;

// The primary picture's stored size (its ispe, before any rotation). Throws TCannotShow.
QSize ReadHeifSize(const TFileSource& source);

// The primary picture (itemId 0, or the primary's own id) or one of the primary's thumbnails,
// scaled down to cover box (a null box: full size) as its colours are made from the codec's
// planes. Throws TCannotShow, also when cancelled.
QImage DecodeHeifPicture(const TFileSource& source, uint32_t itemId, const QSize& box = QSize(),
                         const TCancelFlag& cancelled = NeverCancelled());

}  // namespace ivel

#pragma once
// Decoding one picture source of a file: by the decoder its coding needs, no larger than a box
// needs, turned upright. This is what runs off the window's thread.
#include <QImage>
#include <QSize>
#include <memory>

#include "viewer/loading/cancel_flag.h"
#include "viewer/loading/picture_source.h"

namespace ivel {

class TFileSource;

// The stored pixel size of a source, from its header alone (or what its container said).
// Throws TCannotShow.
QSize ReadPictureSourceSize(const TFileSource& file, const TPictureSource& source);

// The picture no smaller than needed to cover box (a null box: full size) and never enlarged,
// upright. Throws TCannotShow, also when cancelled.
QImage DecodePictureSource(const TFileSource& file, const TPictureSource& source, const QSize& box,
                           const TCancelFlag& cancelled = NeverCancelled());

// The picture scaled down, its aspect kept, to the smallest size that still covers box; a
// picture that does not exceed box on both sides, or a null box, leaves it as it is.
QImage ScaledToCover(const QImage& picture, const QSize& box);

// One decode to run elsewhere: everything it needs is its own, the file source shared.
struct TPictureJob {
    std::shared_ptr<const TFileSource> File;
    TPictureSource Source;
    TPictureRole Role = TPictureRole::Picture;
    QSize Box;

    QImage Run(const TCancelFlag& cancelled = NeverCancelled()) const {
        return DecodePictureSource(*File, Source, Box, cancelled);
    }
};

}  // namespace ivel

#pragma once
// The pictures of a chosen file: where the thumbnail box and the full view take theirs from,
// the pixel size shown as a fact, and the decodes, handed out as jobs to run off the window's
// thread: no codec reads the file while it is chosen. Pictures decoded for the file are kept
// while it is shown: its own thumbnail, and two others (one at the box's size and one at the
// screen's, or one at the screen's that the box shows too).
#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

#include "viewer/loading/picture_decoding.h"
#include "viewer/loading/picture_source.h"

namespace ivel {

class TFileSource;
class TimgData;

class TFilePictures {
public:
    // imgData holds what the reader found in file. Takes the picture's size from what the
    // reader found, else from the few bytes of the picture's header that tell it, read here
    // without a codec. largestBox is the largest box a picture of the file is shown in (the
    // full view's, the screen); empty when not known. Throws TCannotShow.
    TFilePictures(std::shared_ptr<const TFileSource> file, const TimgData& imgData, const QSize& largestBox = QSize());

    const TPictureChoice& Choice() const { return choice_; }
    // The stored pixel size of the picture itself; for a raw file, the size its EXIF gives, else
    // that of its largest preview. Empty when nothing tells it.
    QSize Size() const { return size_; }
    // The file's own thumbnail, upright, once a job has decoded it; null before and when it has none.
    const QImage& Thumbnail() const { return thumbnail_; }

    // The picture of role for box, when it is at hand (the thumbnail, or one kept that was
    // made for box or a larger one); null otherwise.
    const QImage* Ready(TPictureRole role, const QSize& box) const;
    // The decode that makes it. A codec that decodes the whole picture whatever the box (HEIF,
    // JPEG XL, Qt's readers) makes it once, for the largest box: its job's Box is that one, and
    // the picture it makes, once kept, serves the thumbnail box and the full view alike.
    TPictureJob Job(TPictureRole role, const QSize& box) const;
    // Keeps what a job made for box (the job's Box), in place of the oldest kept picture.
    void Keep(TPictureRole role, const QSize& box, const QImage& picture);
    // Ready, else decoded here and now, and kept. Throws TCannotShow.
    QImage Picture(TPictureRole role, const QSize& box);

private:
    std::shared_ptr<const TFileSource> file_;
    TPictureChoice choice_;
    QSize largestBox_;
    QSize size_;
    QImage thumbnail_;
    struct TKept {
        TPictureRole Role;
        QSize Box;
        QImage Picture;
    };
    std::vector<TKept> kept_;
};

}  // namespace ivel

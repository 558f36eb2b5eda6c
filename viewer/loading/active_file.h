#pragma once
// The file the window shows. Choosing it opens it once and reads only what the window shows at
// once: the file's facts, its metadata (the viewer's load sequence, whose reader also gives
// the EXIF thumbnail) and the picture's header (its pixel size, and that it is a picture the
// codec can read). The picture itself is decoded when it is first asked for, at the size
// asked, and kept until another file is chosen. The file stays open, so what is decoded later
// is the file that was chosen, whatever happens to its name meanwhile.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

#include "reader/img_data.h"
#include "viewer/core/viewer_document.h"
#include "viewer/loading/file_source.h"

namespace ivel {

class TActiveFile {
public:
    // Loads metadata from the file opened here; the document holds whatever the load read even
    // when choosing fails. Throws TCannotShow with the message for the user.
    TActiveFile(const QString& path, ViewerDocument& metadata);
    ~TActiveFile();

    const QString& Path() const { return source_.Path(); }
    // The file name without its folder, as the window shows it.
    QString Name() const;
    QString DateText() const;
    QString SizeText() const;
    // The picture's pixel size, from its header.
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    // The embedded EXIF thumbnail, decoded from the metadata segments and turned upright; null
    // when there is none or it is not a JPEG.
    const QImage& ExifThumbnail() const { return exifThumbnail_; }

    // The picture, decoded the first time a size is asked for: no smaller than needed to cover
    // box (a null box: full size), turned upright as the EXIF Orientation tag says. Throws
    // TCannotShow.
    const QImage& Picture(const QSize& box);

private:
    QImage DecodePicture(const QSize& box) const;

    TFileSource source_;
    bool isJpeg_ = false;
    QSize size_;
    int orientation_ = 1;  // the EXIF Orientation value; what is drawn stands upright
    QImage exifThumbnail_;
    // Decoded pictures by the box they were decoded for: the thumbnail box and the screen.
    struct Decoded {
        QSize box;
        QImage picture;
    };
    std::vector<Decoded> decoded_;
};

// The decoded embedded thumbnail of imgData; a null image when it has none or it is not a
// JPEG. Throws JpegDecodeError when its bytes cannot be decoded.
QImage ThumbnailPicture(const TimgData& imgData);

}  // namespace ivel

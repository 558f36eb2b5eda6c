#pragma once
// The file the frame shows. Choosing it reads only what the frame shows at once: the file's
// facts, its metadata segments (for the EXIF thumbnail) and the picture's header (its pixel
// size, and that it is a picture the codec can read). The picture itself is decoded when it
// is first asked for, at the size asked, and kept until another file is chosen. The file
// stays open, so what is decoded later is the file that was chosen, whatever happens to its
// name meanwhile.
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "reader/img_data.h"
#include "viewer/loading/file_source.h"

namespace ivel {

class TActiveFile {
public:
    // Throws TCannotShow with the message for the user.
    explicit TActiveFile(const QString& path);
    ~TActiveFile();

    const QString& Path() const { return source_.Path(); }
    QString Name() const;
    QString DateText() const;
    QString SizeText() const;
    // The picture's pixel size, from its header.
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    // The embedded EXIF thumbnail, decoded from the metadata segments and turned upright; null
    // when there is none or it is not a JPEG.
    const QImage& ExifThumbnail() const { return exifThumbnail_; }

    // The reader that read the metadata, for the frame to keep; null once taken.
    std::unique_ptr<TimgData> TakeImgData() { return std::move(imgData_); }

    // The picture, decoded the first time a size is asked for: no smaller than needed to cover
    // box (a null box: full size), turned upright as the EXIF Orientation tag says. Throws
    // TCannotShow.
    const QImage& Picture(const QSize& box);

private:
    QImage DecodePicture(const QSize& box) const;

    TFileSource source_;
    bool isJpeg_ = false;
    QSize size_;
    std::unique_ptr<TimgData> imgData_;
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

#include "viewer/loading/active_file.h"

#include <cstring>
#include <new>

#include "reader/jpeg_image.h"
#include "viewer/loading/file_facts.h"
#include "viewer/loading/jpeg_picture.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/other_picture.h"
#include "viewer/loading/picture_orientation.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

// Two boxes are asked for: the thumbnail box and the screen.
constexpr size_t kKeptPictures = 2;

QImage ImageOf(const JpegImage& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_RGB888);
    if (image.isNull()) throw std::bad_alloc();
    const size_t rowBytes = static_cast<size_t>(picture.Width) * 3;
    for (int row = 0; row < picture.Height; ++row)
        std::memcpy(image.scanLine(row), picture.Rgb.data() + static_cast<size_t>(row) * rowBytes, rowBytes);
    return image;
}

// Orientations 5 to 8 turn the picture a quarter round: a box for the upright picture is
// the stored picture's box turned the same way.
QSize StoredBox(const QSize& box, int orientation) {
    return orientation >= 5 && orientation <= 8 ? box.transposed() : box;
}

}  // namespace

QImage ThumbnailPicture(const TimgData& imgData) {
    if (!imgData.HasExifSection() || !imgData.HasThumbnailData()) return QImage();
    const std::unique_ptr<JpegImage> thumbnail = imgData.ThumbnailJpegImage();
    return thumbnail ? ImageOf(*thumbnail) : QImage();
}

TActiveFile::TActiveFile(const QString& path, ViewerDocument& metadata) : source_(path), isJpeg_(IsJpegFileName(path)) {
    try {
        // The load sequence reads the file opened here, the segments before the picture data
        // only, and leaves its reader with the thumbnail directory read.
        metadata.LoadOpenedFile(PathBytes(path).toStdString(), source_.Stream());
        const TimgData& imgData = metadata.ViewerImgData;
        if (imgData.HasMetadata()) {
            orientation_ = ExifOrientation(imgData);
            exifThumbnail_ = UprightPicture(ThumbnailPicture(imgData), orientation_);
        }
        size_ = isJpeg_ ? ReadJpegHeader(source_) : ReadOtherPictureHeader(source_);
    } catch (...) {
        RethrowAsCannotShow(path);
    }
}

TActiveFile::~TActiveFile() = default;

QString TActiveFile::Name() const { return DisplayFileName(Path()); }

QString TActiveFile::DateText() const { return FileTimeText(source_.LastWrite()); }

QString TActiveFile::SizeText() const { return FileSizeText(source_.Size()); }

const QImage& TActiveFile::Picture(const QSize& box) {
    for (const Decoded& kept : decoded_)
        if (kept.box == box) return kept.picture;
    // The facts keep the stored pixel size; what is drawn stands upright.
    QImage picture = UprightPicture(DecodePicture(StoredBox(box, orientation_)), orientation_);
    if (decoded_.size() >= kKeptPictures) decoded_.erase(decoded_.begin());
    decoded_.push_back({box, std::move(picture)});
    return decoded_.back().picture;
}

QImage TActiveFile::DecodePicture(const QSize& box) const {
    try {
        return isJpeg_ ? DecodeJpegPicture(source_, box) : DecodeOtherPicture(source_);
    } catch (...) {
        RethrowAsCannotShow(Path());
    }
}

}  // namespace ivel

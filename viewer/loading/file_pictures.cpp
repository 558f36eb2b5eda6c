#include "viewer/loading/file_pictures.h"

#include <utility>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_header.h"

namespace ivel {

namespace {

// The thumbnail box's picture and the full view's.
constexpr size_t kKeptPictures = 2;

// Whether a picture made for made serves box: made for a box as large or larger, or whole.
bool Serves(const QSize& made, const QSize& box) {
    if (made.width() <= 0 || made.height() <= 0) return true;
    return box.width() > 0 && box.height() > 0 && made.width() >= box.width() && made.height() >= box.height();
}

// The codecs that decode the whole picture whatever box it is shown in.
bool DecodesWhole(TPictureCoding coding) {
    return coding == TPictureCoding::HeifItem || coding == TPictureCoding::JxlFile ||
           coding == TPictureCoding::QtReader;
}

QSize ExifPictureSize(const TimgData& imgData) {
    if (!imgData.ExifInfo || imgData.ExifInfo->ImageWidth <= 0 || imgData.ExifInfo->ImageHeight <= 0) return QSize();
    return QSize(imgData.ExifInfo->ImageWidth, imgData.ExifInfo->ImageHeight);
}

}  // namespace

TFilePictures::TFilePictures(std::shared_ptr<const TFileSource> file, const TimgData& imgData, const QSize& largestBox)
    : file_(std::move(file)), choice_(ChoosePictureSources(imgData, imgData.FileKind)), largestBox_(largestBox) {
    if (imgData.FileKind == TFileKind::Unknown) FailToShow(file_->Path(), TLoadProblem::NotAPicture);
    if (const auto& picture = choice_.Source(TPictureRole::Picture)) {
        // A structure that lies is not measured either: the box says why when it asks for the picture.
        size_ = picture->StructureFault.isEmpty() ? StoredSizeOf(*file_, *picture) : picture->Size;
        if (size_.isEmpty()) size_ = ExifPictureSize(imgData);  // a TIFF's first directory
    } else {
        size_ = ExifPictureSize(imgData);
        const std::optional<TPictureRole> largest = choice_.Largest();
        if (size_.isEmpty() && largest) size_ = StoredSizeOf(*file_, *choice_.Source(*largest));
    }
}

const QImage* TFilePictures::Ready(TPictureRole role, const QSize& box) const {
    if (role == TPictureRole::Thumbnail) return thumbnail_.isNull() ? nullptr : &thumbnail_;
    for (const TKept& kept : kept_)
        if (kept.Role == role && kept.Box == box) return &kept.Picture;
    for (const TKept& kept : kept_)
        if (kept.Role == role && Serves(kept.Box, box)) return &kept.Picture;
    return nullptr;
}

// The file's own thumbnail is small: it is decoded whole, once, whatever box asks for it.
TPictureJob TFilePictures::Job(TPictureRole role, const QSize& box) const {
    TPictureSource source = choice_.Source(role).value_or(TPictureSource());
    QSize madeFor = box;
    if (role == TPictureRole::Thumbnail)
        madeFor = QSize();
    else if (DecodesWhole(source.Coding) && !largestBox_.isEmpty() && Serves(largestBox_, box))
        madeFor = largestBox_;
    return {file_, std::move(source), role, madeFor};
}

void TFilePictures::Keep(TPictureRole role, const QSize& box, const QImage& picture) {
    if (Ready(role, box)) return;
    if (role == TPictureRole::Thumbnail) {
        thumbnail_ = picture;
        return;
    }
    if (kept_.size() >= kKeptPictures) kept_.erase(kept_.begin());
    kept_.push_back({role, box, picture});
}

QImage TFilePictures::Picture(TPictureRole role, const QSize& box) {
    if (const QImage* ready = Ready(role, box)) return *ready;
    const TPictureJob job = Job(role, box);
    QImage picture = job.Run();
    Keep(role, job.Box, picture);
    return picture;
}

}  // namespace ivel

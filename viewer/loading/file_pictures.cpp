#include "viewer/loading/file_pictures.h"

#include <utility>

#include "reader/exif/image_info.h"
#include "reader/img_data.h"
#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"

namespace ivel {

namespace {

// The thumbnail box's picture and the full view's.
constexpr size_t kKeptPictures = 2;

QSize ExifPictureSize(const TimgData& imgData) {
    if (!imgData.ExifInfo || imgData.ExifInfo->ImageWidth <= 0 || imgData.ExifInfo->ImageHeight <= 0) return QSize();
    return QSize(imgData.ExifInfo->ImageWidth, imgData.ExifInfo->ImageHeight);
}

}  // namespace

TFilePictures::TFilePictures(std::shared_ptr<const TFileSource> file, const TimgData& imgData)
    : file_(std::move(file)), choice_(ChoosePictureSources(imgData, imgData.FileKind)) {
    if (imgData.FileKind == TFileKind::Unknown) FailToShow(file_->Path(), TLoadProblem::NotAPicture);
    if (const auto& own = choice_.Source(TPictureRole::Thumbnail))
        thumbnail_ = DecodePictureSource(*file_, *own, QSize());
    if (const auto& picture = choice_.Source(TPictureRole::Picture)) {
        size_ = ReadPictureSourceSize(*file_, *picture);
    } else {
        size_ = ExifPictureSize(imgData);
        const std::optional<TPictureRole> largest = choice_.Largest();
        if (size_.isEmpty() && largest) size_ = ReadPictureSourceSize(*file_, *choice_.Source(*largest));
    }
}

const QImage* TFilePictures::Ready(TPictureRole role, const QSize& box) const {
    if (role == TPictureRole::Thumbnail) return &thumbnail_;
    for (const TKept& kept : kept_)
        if (kept.Role == role && kept.Box == box) return &kept.Picture;
    return nullptr;
}

TPictureJob TFilePictures::Job(TPictureRole role, const QSize& box) const {
    return {file_, choice_.Source(role).value_or(TPictureSource()), role, box};
}

void TFilePictures::Keep(TPictureRole role, const QSize& box, const QImage& picture) {
    if (Ready(role, box)) return;
    if (kept_.size() >= kKeptPictures) kept_.erase(kept_.begin());
    kept_.push_back({role, box, picture});
}

QImage TFilePictures::Picture(TPictureRole role, const QSize& box) {
    if (const QImage* ready = Ready(role, box)) return *ready;
    QImage picture = Job(role, box).Run();
    Keep(role, box, picture);
    return picture;
}

}  // namespace ivel

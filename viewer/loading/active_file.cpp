#include "viewer/loading/active_file.h"

#include "viewer/loading/file_facts.h"
#include "viewer/loading/load_problem.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

TActiveFile::TActiveFile(const QString& path, ViewerDocument& metadata, const QSize& largestBox)
    : source_(std::make_shared<TFileSource>(path)) {
    try {
        // The load sequence reads the file opened here, the parts before the picture data only,
        // and leaves its reader with the thumbnail directory read.
        metadata.LoadOpenedFile(PathBytes(path).toStdString(), source_->Stream());
        pictures_ = std::make_unique<TFilePictures>(source_, metadata.ViewerImgData, largestBox);
    } catch (...) {
        RethrowAsCannotShow(path);
    }
}

TActiveFile::~TActiveFile() = default;

QString TActiveFile::Name() const { return DisplayFileName(Path()); }

QString TActiveFile::DateText() const { return FileTimeText(source_->LastWrite()); }

QString TActiveFile::SizeText() const { return FileSizeText(source_->Size()); }

}  // namespace ivel

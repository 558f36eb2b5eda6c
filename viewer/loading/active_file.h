#pragma once
// The file the window shows. Choosing it opens it once and reads only what the window shows at
// once: the file's facts, its metadata (the viewer's load sequence, whose reader also tells
// what pictures the file carries), its own thumbnail and the picture's header (its pixel size,
// and that it is a picture this program can read). Larger pictures are decoded when they are
// asked for, at the size asked, off the window's thread (TFilePictures hands out the jobs).
// The file stays open, so what is decoded later is the file that was chosen, whatever happens
// to its name meanwhile.
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "viewer/core/viewer_document.h"
#include "viewer/loading/file_pictures.h"
#include "viewer/loading/file_source.h"

namespace ivel {

class TActiveFile {
public:
    // Loads metadata from the file opened here; the document holds whatever the load read even
    // when choosing fails. largestBox: the largest box its pictures are shown in (the full
    // view's), so that a picture decoded whole is decoded once for it. Throws TCannotShow with
    // the message for the user.
    TActiveFile(const QString& path, ViewerDocument& metadata, const QSize& largestBox = QSize());
    ~TActiveFile();

    const QString& Path() const { return source_->Path(); }
    QString Name() const;
    QString DateText() const;
    QString SizeText() const;
    // The picture's stored pixel size; 0 when nothing tells it.
    int Width() const { return pictures_->Size().width(); }
    int Height() const { return pictures_->Size().height(); }

    TFilePictures& Pictures() { return *pictures_; }
    const TFilePictures& Pictures() const { return *pictures_; }

private:
    std::shared_ptr<TFileSource> source_;
    std::unique_ptr<TFilePictures> pictures_;
};

}  // namespace ivel

// Arbitrary bytes as a file the window chooses, through the loading library as the file list
// frame drives it, without a window: the file opened and read once (its facts, its metadata
// through the viewer's load sequence, the picture's size), then every picture it offers
// decoded by its own codec, for the thumbnail box and at full size for the full view. Whatever
// cannot be shown must end as a reason in words, within the memory budget of a decode.
#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "viewer/core/viewer_document.h"
#include "viewer/loading/active_file.h"
#include "viewer/loading/load_problem.h"

namespace {

const QSize kThumbBox(120, 90);
const QSize kScreen(640, 480);

// A file in memory, named as every file the window opens is named: by a path.
class TMemoryFile {
public:
    TMemoryFile() : fd_(memfd_create("picture", MFD_CLOEXEC)) {}
    ~TMemoryFile() {
        if (fd_ >= 0) close(fd_);
    }
    bool Hold(const uint8_t* bytes, size_t size) {
        if (fd_ < 0 || ftruncate(fd_, 0) != 0) return false;
        for (size_t done = 0; done < size;) {
            const ssize_t wrote = pwrite(fd_, bytes + done, size - done, static_cast<off_t>(done));
            if (wrote <= 0) return false;
            done += static_cast<size_t>(wrote);
        }
        return true;
    }
    QString Path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

private:
    int fd_;
};

void Show(ivel::TFilePictures& pictures, const std::optional<ivel::TPictureRole>& role, const QSize& box) {
    if (!role) return;
    try {
        const QImage picture = pictures.Picture(*role, box);
        (void)picture.constBits();
    } catch (const ivel::TCannotShow&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt's image-format plugins (WebP, TIFF) are found through the application object.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static TMemoryFile file;
    if (!file.Hold(bytes, size)) return 0;
    ivel::ViewerDocument document;
    try {
        ivel::TActiveFile chosen(file.Path(), document);
        ivel::TFilePictures& pictures = chosen.Pictures();
        Show(pictures, pictures.Choice().ForBox(true), kThumbBox);
        Show(pictures, pictures.Choice().ForBox(false), kThumbBox);
        Show(pictures, pictures.Choice().Largest(), kScreen);
        Show(pictures, pictures.Choice().Largest(), QSize());
    } catch (const ivel::TCannotShow&) {
    }
    return 0;
}

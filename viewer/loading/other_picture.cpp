#include "viewer/loading/other_picture.h"

#include <QIODevice>
#include <QImageReader>

#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"
#include "viewer/loading/picture_budget.h"
#include "viewer/loading/decoded_image.h"

namespace ivel {

namespace {

// The file source as a device Qt's readers can seek in; once the decode is no longer wanted,
// reading fails and the reader gives up.
class TSourceDevice : public QIODevice {
public:
    // Keeps references only: source and cancelled must outlive the device.
    TSourceDevice(const TFileSource& source, const TCancelFlag& cancelled) : source_(source), cancelled_(cancelled) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return source_.Size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (Cancelled(cancelled_)) return -1;
        try {
            return source_.ReadAt(pos(), data, maxSize);
        } catch (...) {
            // The exception stops here rather than unwinding through Qt's reader code.
            return -1;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const TFileSource& source_;
    const TCancelFlag& cancelled_;
};

}  // namespace

QSize ReadOtherPictureHeader(const TFileSource& source, const QByteArray& format) {
    TSourceDevice device(source, NeverCancelled());
    QImageReader reader(&device, format);
    const QSize size = reader.size();
    // An invalid size means the reader could not tell one; isEmpty also refuses a zero side.
    if (!size.isValid() || size.isEmpty()) FailToShow(source.Path(), TLoadProblem::NotAPicture);
    return size;
}

QImage DecodeOtherPicture(const TFileSource& source, const QByteArray& format, const QSize& box,
                          const TCancelFlag& cancelled) {
    TSourceDevice device(source, cancelled);
    QImageReader reader(&device, format);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // Readers that scale as they read (PNG's, a row at a time) make the picture at the size
    // shown, and hold no more than it.
    QSize made = size;
    if (size.isValid() && CoveringSize(size, box) != size && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        made = CoveringSize(size, box);
        reader.setScaledSize(made);
    }
    if (made.isValid()) {
        const qint64 bytes = QtDecodeBytes(static_cast<qint64>(made.width()) * made.height());
        CheckDecodeBudget(source.Path(), bytes);
        if (bytes > static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024)
            FailToShow(source.Path(), TLoadProblem::OutOfMemory);
    }
    QImage image = reader.read();
    if (!image.isNull()) return image;
    if (reader.error() == QImageReader::InvalidDataError && device.pos() >= device.size())
        FailToShow(source.Path(), TLoadProblem::FileEnded);
    FailToShow(source.Path(), reader.error() == QImageReader::UnsupportedFormatError ? TLoadProblem::NotAPicture
                                                                                     : TLoadProblem::DamagedPicture);
}

}  // namespace ivel

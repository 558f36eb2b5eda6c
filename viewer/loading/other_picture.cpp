#include "viewer/loading/other_picture.h"

#include <QIODevice>
#include <QImageReader>

#include "viewer/loading/file_source.h"
#include "viewer/loading/load_problem.h"

namespace ivel {

namespace {

// The file source as a device Qt's readers can seek in.
class TSourceDevice : public QIODevice {
public:
    explicit TSourceDevice(const TFileSource& source) : source_(source) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return source_.Size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        try {
            return source_.ReadAt(pos(), data, maxSize);
        } catch (...) {
            return -1;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const TFileSource& source_;
};

}  // namespace

QSize ReadOtherPictureHeader(const TFileSource& source) {
    TSourceDevice device(source);
    QImageReader reader(&device, QByteArray("bmp"));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) FailToShow(source.Path(), TLoadProblem::NotAPicture);
    return size;
}

QImage DecodeOtherPicture(const TFileSource& source) {
    TSourceDevice device(source);
    QImageReader reader(&device, QByteArray("bmp"));
    const QSize size = reader.size();
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() * 4 >
                              static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024)
        FailToShow(source.Path(), TLoadProblem::OutOfMemory);
    QImage image = reader.read();
    if (!image.isNull()) return image;
    if (reader.error() == QImageReader::InvalidDataError && device.pos() >= device.size())
        FailToShow(source.Path(), TLoadProblem::FileEnded);
    FailToShow(source.Path(), reader.error() == QImageReader::UnsupportedFormatError ? TLoadProblem::NotAPicture
                                                                                     : TLoadProblem::DamagedPicture);
}

}  // namespace ivel

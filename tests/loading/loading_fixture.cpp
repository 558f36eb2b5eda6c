/*
 * Makes and inspects what the loading tests read: JPEG bytes with a patched Orientation, and
 * FIFOs, sockets, links and sparse files on disk. ReadContainerInto picks a container reader by a
 * file's first bytes and copies its result into the caller's record. The makers of special files
 * hand back the path they were given, so a call can stand where a path is wanted. They report
 * trouble through gtest expectations that do not stop the test.
 */
#include "loading_fixture.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "reader/bytes/byte_source.h"
#include "reader/containers/iso/cr3_reader.h"
#include "reader/containers/iso/heif_reader.h"
#include "reader/containers/jxl_reader.h"
#include "reader/containers/png_reader.h"
#include "reader/containers/raf_reader.h"
#include "reader/containers/tiff/raw_tiff.h"
#include "reader/containers/webp_reader.h"

namespace ivel {

QByteArray CameraJpegTurned(int orientation) {
    QByteArray jpeg = CameraJpeg();
    // The sample is in Intel byte order: tag 0x0112, type 3, one value.
    const QByteArray entry("\x12\x01\x03\x00\x01\x00\x00\x00", 8);
    const qsizetype at = jpeg.indexOf(entry);
    EXPECT_GT(at, 0);
    // The eight matched bytes are the tag, type and count, so the value follows them directly. It
    // is a 16-bit little-endian number: 6 becomes 06 00, so orientation has to fit in one byte.
    jpeg[at + 8] = static_cast<char>(orientation);
    jpeg[at + 9] = 0;
    return jpeg;
}

void ReadContainerInto(const QString& path, TimgData& imgData) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    TByteSource source(in);
    std::string head;
    source.ReadAt(0, kFileKindHeadBytes, head);
    const TFileKind kind = FileKindOf(head);
    TContainerMetadata container;
    switch (kind) {
        case TFileKind::Heif:
        case TFileKind::Avif: container = ReadHeif(source); break;
        case TFileKind::Cr3: container = ReadCr3(source); break;
        case TFileKind::JxlContainer:
        case TFileKind::JxlCodestream: container = ReadJxl(source); break;
        case TFileKind::Png: container = ReadPng(source); break;
        case TFileKind::WebP: container = ReadWebP(source); break;
        case TFileKind::Raf: container = ReadRaf(source); break;
        case TFileKind::Tiff:
        case TFileKind::Cr2:
        case TFileKind::Orf:
        case TFileKind::Rw2: container = ReadRawTiff(source); break;
        // A kind not listed leaves the container default-constructed, and the copies below still
        // replace what imgData held in those fields.
        default: break;
    }
    imgData.FileKind = kind;
    imgData.EmbeddedPictures = container.Pictures;
    imgData.PictureWidth = container.Width;
    imgData.PictureHeight = container.Height;
    imgData.PictureRotation = container.Rotation;
    imgData.PictureMirror = container.Mirror;
}

int ScanDataStart(const QByteArray& jpeg) {
    int pos = 2;
    while (pos + 4 <= jpeg.size() && static_cast<uint8_t>(jpeg[pos]) == 0xFF) {
        const int marker = static_cast<uint8_t>(jpeg[pos + 1]);
        const int length = static_cast<uint8_t>(jpeg[pos + 2]) << 8 | static_cast<uint8_t>(jpeg[pos + 3]);
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 puts the next one at 20.
        pos += 2 + length;
        if (marker == 0xDA) return pos;
    }
    return -1;
}

// Alpha is left out, and b must be at least as large as a, whose size drives the loops. One pixel
// differing by 3, 0 and 6 gives 3.0.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

QString MakeFifo(const QString& path) {
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    return path;
}

// The socket is left bound; only its name in the folder matters.
QString MakeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address starts zeroed and its last byte is left alone, so the name stays
    // null-terminated.
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);
    ::close(fd);
    return path;
}

QString MakeLink(const QString& path, const QString& target) {
    // QFile::link takes the target first, the reverse of this function's order.
    EXPECT_TRUE(QFile::link(target, path));
    return path;
}

QString MakeSparseFile(const QString& path, const QByteArray& start, qint64 size) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(start);
    // Growing the file without writing leaves a hole that reads as zeros. A size below the length
    // of start would cut it instead.
    EXPECT_TRUE(file.resize(size));
    return path;
}

}  // namespace ivel

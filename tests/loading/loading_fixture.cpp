#include "loading_fixture.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace ivel {

int ScanDataStart(const QByteArray& jpeg) {
    int pos = 2;
    while (pos + 4 <= jpeg.size() && static_cast<uint8_t>(jpeg[pos]) == 0xFF) {
        const int marker = static_cast<uint8_t>(jpeg[pos + 1]);
        const int length = static_cast<uint8_t>(jpeg[pos + 2]) << 8 | static_cast<uint8_t>(jpeg[pos + 3]);
        pos += 2 + length;
        if (marker == 0xDA) return pos;
    }
    return -1;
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
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);
    ::close(fd);
    return path;
}

QString MakeLink(const QString& path, const QString& target) {
    EXPECT_TRUE(QFile::link(target, path));
    return path;
}

QString MakeSparseFile(const QString& path, const QByteArray& start, qint64 size) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(start);
    EXPECT_TRUE(file.resize(size));
    return path;
}

}  // namespace ivel

/*
 * Opens a regular file once and serves its facts, positioned reads and a stream from that one
 * descriptor. The constructor checks the path, opens it, then takes size and time from the
 * descriptor, so they belong to the file actually opened. Failures leave as exceptions, which
 * FileKindOfFile turns into Unknown.
 */
#include "viewer/loading/file_source.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "viewer/loading/load_problem.h"
#include "viewer/text/path_bytes.h"

namespace ivel {

namespace {

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

[[noreturn]] void FailWithErrno(const QString& path, int error, bool opening) {
    const TLoadProblem problem = ProblemOfErrno(error, opening);
    FailToShow(path, problem, ErrnoText(error));
}

}  // namespace

TFileSource::TFileSource(const QString& path) : path_(path) {
    const QByteArray name = PathBytes(path);
    struct stat before {};
    if (::stat(name.constData(), &before) != 0) FailWithErrno(path, errno, true);
    if (!S_ISREG(before.st_mode)) FailToShow(path, TLoadProblem::NotRegularFile);
    // Non-blocking, so that whatever was put in the file's place since cannot make it wait.
    do fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) FailWithErrno(path, errno, true);
    if (::fstat(fd_, &facts_) != 0) {
        // Saved before close, which may overwrite errno. A constructor that throws never runs the
        // destructor, so the descriptor is closed here.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        FailWithErrno(path, error, true);
    }
    if (!S_ISREG(facts_.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        FailToShow(path, TLoadProblem::NotRegularFile);
    }
    buffer_ = std::make_unique<DescriptorBuffer>(fd_);
    stream_ = std::make_unique<std::istream>(buffer_.get());
}

TFileSource::~TFileSource() {
    if (fd_ >= 0) ::close(fd_);
}

QDateTime TFileSource::LastWrite() const {
    // Seconds and nanoseconds join as milliseconds: 2 s and 345678901 ns give 2345, the rest cut
    // off.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(facts_.st_mtim.tv_sec) * 1000 +
                                          facts_.st_mtim.tv_nsec / 1000000);
}

qint64 TFileSource::ReadAt(qint64 offset, char* buffer, qint64 count) const {
    qint64 done = 0;
    while (done < count) {
        // pread leaves the descriptor's offset alone and may return less than asked, hence the
        // loop: of 100 bytes, a first read of 60 leaves 40 to fetch at offset + 60.
        const ssize_t got =
            ::pread(fd_, buffer + done, static_cast<size_t>(count - done), static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(path_, errno, false);
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

TFileKind FileKindOfFile(const QString& path) {
    try {
        const TFileSource source(path);
        char head[kFileKindHeadBytes];
        const qint64 got = source.ReadAt(0, head, static_cast<qint64>(sizeof head));
        // Only the bytes read are passed on, since a short file leaves the rest of head
        // uninitialised.
        return FileKindOf(std::string_view(head, static_cast<size_t>(got)));
    } catch (const TCannotShow&) {
        return TFileKind::Unknown;
    }
}

}  // namespace ivel

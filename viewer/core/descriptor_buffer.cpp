/*
 * Serves a stream's reads from a descriptor through one buffer, refilled only when it has run out.
 * Large reads bypass the buffer once its unread bytes are handed over, which keeps the bytes in
 * order. Seeks move the descriptor itself, so the reader's position is the descriptor's less what
 * is still unread in the buffer.
 */
#include "viewer/core/descriptor_buffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace ivel {

std::streamsize DescriptorBuffer::ReadFile(char* into, std::streamsize count) {
    ssize_t got = 0;
    // A signal can interrupt the read before any byte arrives; without the retry that would look
    // like the end of the file.
    do {
        got = ::read(descriptor_, into, static_cast<size_t>(count));
    } while (got < 0 && errno == EINTR);
    return got > 0 ? got : 0;  // a read error ends the data like its end
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::streamsize got = ReadFile(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (got == 0) return traits_type::eof();
    // The byte is returned but not consumed: gptr stays on it, so xsgetn can copy it with the
    // rest.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}

std::streamsize DescriptorBuffer::xsgetn(char_type* bytes, std::streamsize count) {
    std::streamsize done = 0;
    const auto takeBuffered = [&] {
        const std::streamsize take = std::min<std::streamsize>(egptr() - gptr(), count - done);
        if (take <= 0) return;
        std::memcpy(bytes + done, gptr(), static_cast<size_t>(take));
        gbump(static_cast<int>(take));
        done += take;
    };
    takeBuffered();
    // A large rest (a segment holding a thumbnail) is read without passing through the buffer.
    while (count - done >= static_cast<std::streamsize>(buffer_.size())) {
        // A read may return fewer bytes than asked for, so the loop goes on until the rest fits
        // the buffer or the data ends.
        const std::streamsize got = ReadFile(bytes + done, count - done);
        if (got == 0) return done;
        done += got;
    }
    while (done < count && underflow() != traits_type::eof()) takeBuffered();
    return done;
}

DescriptorBuffer::pos_type DescriptorBuffer::seekoff(off_type offset, std::ios_base::seekdir from,
                                                     std::ios_base::openmode which) {
    const pos_type failed(off_type(-1));
    if ((which & std::ios_base::in) == 0) return failed;
    off_type base = 0;
    if (from == std::ios_base::cur) {
        const off_t filePosition = ::lseek(descriptor_, 0, SEEK_CUR);
        if (filePosition < 0) return failed;
        // With 16384 bytes read and 100 of them consumed, this gives 16384 - 16284 = 100.
        base = static_cast<off_type>(filePosition) - (egptr() - gptr());
        if (offset == 0) return pos_type(base);  // tellg: the buffer stays
    } else if (from == std::ios_base::end) {
        const off_t end = ::lseek(descriptor_, 0, SEEK_END);
        if (end < 0) return failed;
        base = static_cast<off_type>(end);
    }
    return seekpos(pos_type(base + offset), which);
}

DescriptorBuffer::pos_type DescriptorBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
    const pos_type failed(off_type(-1));
    if ((which & std::ios_base::in) == 0 || off_type(position) < 0) return failed;
    // The buffered bytes belong to the old position; emptying the buffer makes the next read fetch
    // from the new one.
    setg(nullptr, nullptr, nullptr);
    if (::lseek(descriptor_, static_cast<off_t>(off_type(position)), SEEK_SET) < 0) return failed;
    return position;
}

}  // namespace ivel

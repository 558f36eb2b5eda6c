/*
 * Serves a stream from two buffered pieces, one for the start of the file and one for the last
 * place read elsewhere. Seeking only picks a held piece or notes the new offset; the file is read
 * when bytes are asked for. The get area and bufferStart_ together define the position, so each
 * method that changes one keeps the other in step. The jumped_ flag, set by a seek and cleared by
 * the next read, decides whether that read bypasses the pieces.
 */
#include "viewer/core/descriptor_buffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace ivel {

std::streamsize DescriptorBuffer::ReadFile(char* into, std::streamsize count) {
    ssize_t got = 0;
    do {
        // Reads at bufferStart_, not at Position(), so callers first set it to the wanted offset.
        got = ::pread(descriptor_, into, static_cast<size_t>(count), static_cast<off_t>(bufferStart_));
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return 0;  // a read error ends the data like its end
    bytesRead_ += got;
    return got;
}

std::streamsize DescriptorBuffer::ReadPlace(char* into, std::streamsize count) {
    // Position() depends on the get pointers and must be taken before they are cleared.
    bufferStart_ = Position();
    setg(nullptr, nullptr, nullptr);
    std::streamsize done = 0;
    while (done < count) {
        const std::streamsize got = ReadFile(into + done, count - done);
        if (got == 0) break;
        done += got;
        // pread may return less than asked, so the loop goes on from here; afterwards the empty
        // get area leaves Position() just past the bytes delivered.
        bufferStart_ += got;
    }
    return done;
}

void DescriptorBuffer::Show(Piece& piece, int64_t position) {
    bufferStart_ = piece.Start;
    setg(piece.Bytes.data(), piece.Bytes.data() + (position - piece.Start), piece.Bytes.data() + piece.Count);
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    jumped_ = false;  // a byte at a time is reading on
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const int64_t position = Position();
    // Holds also accepts the offset just past a piece, where there is no byte to return, hence the
    // stricter test.
    if (head_.Holds(position) && position < head_.Start + head_.Count) {
        Show(head_, position);
        return traits_type::to_int_type(*gptr());
    }
    // Only offset 0 fills head_, so reads elsewhere never overwrite it.
    Piece& piece = position == 0 ? head_ : piece_;
    bufferStart_ = position;
    setg(nullptr, nullptr, nullptr);
    const std::streamsize got = ReadFile(piece.Bytes.data(), static_cast<std::streamsize>(piece.Bytes.size()));
    piece.Start = position;
    // A count of 0 at the end of the file makes Holds refuse the piece from now on.
    piece.Count = got;
    if (got == 0) return traits_type::eof();
    Show(piece, position);
    return traits_type::to_int_type(*gptr());
}

std::streamsize DescriptorBuffer::xsgetn(char_type* bytes, std::streamsize count) {
    const bool jumped = std::exchange(jumped_, false);
    std::streamsize done = 0;
    const auto takeBuffered = [&] {
        const std::streamsize take = std::min<std::streamsize>(egptr() - gptr(), count - done);
        if (take <= 0) return;
        std::memcpy(bytes + done, gptr(), static_cast<size_t>(take));
        // gbump takes an int; a piece's 16 KB fit.
        gbump(static_cast<int>(take));
        done += take;
    };
    takeBuffered();
    // A large rest (a segment holding a thumbnail), and what is asked right after a jump, are read
    // without passing through the buffer.
    if (jumped || count - done >= static_cast<std::streamsize>(kPieceBytes))
        return done + ReadPlace(bytes + done, count - done);
    while (done < count && underflow() != traits_type::eof()) takeBuffered();
    // With 40 bytes buffered and 100 asked for, 40 are copied above, then underflow reads a new
    // piece and 60 come from it.
    return done;
}

DescriptorBuffer::pos_type DescriptorBuffer::MoveTo(int64_t position) {
    if (position < 0) return pos_type(off_type(-1));
    // The file's first bytes are read as a piece all the same, as the reader comes back to them.
    jumped_ = !head_.Holds(position) && !piece_.Holds(position) && position != 0;
    // The end of a piece counts as held: moving to 16384 after a full first piece leaves the get
    // area exhausted, and the next small read fetches a whole piece, not just the bytes asked for.
    if (head_.Holds(position)) {
        Show(head_, position);
    } else if (piece_.Holds(position)) {
        Show(piece_, position);
    } else {
        // Nothing is read or checked yet; an offset past the end shows only when the next read
        // gets nothing.
        bufferStart_ = position;
        setg(nullptr, nullptr, nullptr);
    }
    return pos_type(off_type(position));
}

DescriptorBuffer::pos_type DescriptorBuffer::seekoff(off_type offset, std::ios_base::seekdir from,
                                                     std::ios_base::openmode which) {
    if ((which & std::ios_base::in) == 0) return pos_type(off_type(-1));
    // Answered without MoveTo, so asking for the position leaves jumped_ and the get area as they
    // were.
    if (from == std::ios_base::cur && offset == 0) return pos_type(off_type(Position()));  // tellg
    int64_t origin = 0;
    if (from == std::ios_base::cur) {
        origin = Position();
    } else if (from == std::ios_base::end) {
        struct stat facts {};
        if (::fstat(descriptor_, &facts) != 0) return pos_type(off_type(-1));
        origin = static_cast<int64_t>(facts.st_size);
    }
    return MoveTo(origin + static_cast<int64_t>(offset));
}

DescriptorBuffer::pos_type DescriptorBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}

}  // namespace ivel

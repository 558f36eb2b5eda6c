#pragma once
// A stream buffer over an open file descriptor, reading it in pieces as the reader asks, so
// that a file is read only as far as its metadata goes: most files' metadata ends within the
// first few kilobytes, while a picture takes many times that. It seeks, as the reader looks at a
// file's first bytes before choosing how to read it and a container's reader jumps from box to
// box; it reads at its own position (pread), so others may read the same descriptor meanwhile.
//
// It reads ahead only for a reader that reads on where it stopped (the JPEG section scan). A
// read right after a jump to bytes it does not hold reads those bytes and no more: a reader that
// jumps knows where its bytes lie and how many it wants, and what lies after them is most often
// picture data it is about to jump over (a PNG's chunk headers lie between pixel chunks of 8 to
// 32 KB, so reading a piece at each would read the whole file).
#include <array>
#include <cstdint>
#include <streambuf>

namespace ivel {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) {}

    // Reads another descriptor from its start, forgetting what was read before.
    void Reset(int descriptor) {
        descriptor_ = descriptor;
        bufferStart_ = 0;
        head_.Count = 0;
        piece_.Count = 0;
        bytesRead_ = 0;
        jumped_ = false;
        setg(nullptr, nullptr, nullptr);
    }

    // The bytes read from the file since the buffer was made or reset.
    int64_t BytesRead() const { return bytesRead_; }

protected:
    int_type underflow() override;
    // A read larger than the buffer goes straight into the caller's memory.
    std::streamsize xsgetn(char_type* bytes, std::streamsize count) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    static constexpr size_t kPieceBytes = 16 * 1024;

    // Bytes read from the file in one piece, and where they start.
    struct Piece {
        int64_t Start = 0;
        int64_t Count = 0;
        std::array<char, kPieceBytes> Bytes;  // left uninitialised: filled by each read

        bool Holds(int64_t position) const { return Count > 0 && position >= Start && position <= Start + Count; }
    };

    // The bytes read from the file at the buffer's end, 0 at its end or on an error (which ends
    // the data too).
    std::streamsize ReadFile(char* into, std::streamsize count);
    // Reads count bytes at the buffer's position straight into the caller's memory, without
    // buffering them; what it got.
    std::streamsize ReadPlace(char* into, std::streamsize count);
    // The file offset of the next byte the stream gives.
    int64_t Position() const { return bufferStart_ + (gptr() - eback()); }
    // Moves to a file offset. The file's first piece stays for the whole read, and the last
    // other piece while the stream is elsewhere: the reader looks at the first bytes, seeks to
    // the end to learn the size, comes back to the first bytes and later reads the metadata at
    // the start of the file whole, and a move back inside a piece reads nothing again.
    pos_type MoveTo(int64_t position);
    // Serves the stream from the piece, at position.
    void Show(Piece& piece, int64_t position);

    int descriptor_;
    int64_t bufferStart_ = 0;  // file offset of eback(); of the next read when empty
    Piece head_;               // the piece from offset 0, once read
    Piece piece_;              // the last piece read elsewhere
    bool jumped_ = false;      // moved to bytes not held, and not read since
    int64_t bytesRead_ = 0;
};

}  // namespace ivel

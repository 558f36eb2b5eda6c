#pragma once
// A stream buffer over an open file descriptor, reading it in pieces as the reader asks, so
// that a file is read only as far as its metadata goes: most files' metadata ends within the
// first few kilobytes, while a picture takes many times that. It seeks, as the reader looks at a
// file's first bytes before choosing how to read it and a container's reader jumps from box to
// box; it reads at its own position (pread), so others may read the same descriptor meanwhile.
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
        filledStart_ = 0;
        filledCount_ = 0;
        setg(nullptr, nullptr, nullptr);
    }

protected:
    int_type underflow() override;
    // A read larger than the buffer goes straight into the caller's memory.
    std::streamsize xsgetn(char_type* bytes, std::streamsize count) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    // The bytes read from the file at the buffer's end, 0 at its end or on an error (which ends
    // the data too).
    std::streamsize ReadFile(char* into, std::streamsize count);
    // The file offset of the next byte the stream gives.
    int64_t Position() const { return bufferStart_ + (gptr() - eback()); }
    // Moves to a file offset. The bytes of the last fill stay while the stream is elsewhere (the
    // reader seeks to the end to learn the size, then back to the first bytes it has just read):
    // a move back inside them reads nothing again.
    pos_type MoveTo(int64_t position);

    int descriptor_;
    int64_t bufferStart_ = 0;             // file offset of eback(); of the next read when empty
    int64_t filledStart_ = 0;             // file offset of buffer_[0] as the last fill left it
    int64_t filledCount_ = 0;             // bytes of buffer_ that fill read
    std::array<char, 16 * 1024> buffer_;  // left uninitialised: filled by each read
};

}  // namespace ivel

#pragma once
// A stream buffer over an open file descriptor, reading it in pieces as the reader asks, so
// that a file is read only as far as its metadata goes: most files' metadata ends within the
// first few kilobytes, while a picture takes many times that.
#include <array>
#include <streambuf>

namespace ivel {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) {}

    // Reads another descriptor from its start, forgetting what was read before.
    void Reset(int descriptor) {
        descriptor_ = descriptor;
        setg(nullptr, nullptr, nullptr);
    }

protected:
    int_type underflow() override;
    // A read larger than the buffer goes straight into the caller's memory.
    std::streamsize xsgetn(char_type* bytes, std::streamsize count) override;
    // Readers that jump to an offset (a TIFF value far past the directories, a container's
    // boxes) move the descriptor; what was buffered is dropped unless only asked where it is.
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    // The bytes read from the file, false at its end or on an error (which ends the data too).
    std::streamsize ReadFile(char* into, std::streamsize count);

    int descriptor_;
    std::array<char, 16 * 1024> buffer_;  // left uninitialised: filled by each read
};

}  // namespace ivel

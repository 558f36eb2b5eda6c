#pragma once
// A stream buffer over an open file descriptor, reading it in large pieces as the reader asks,
// so that a file is read only as far as its metadata goes.
#include <array>
#include <streambuf>

namespace ivel {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) {}

protected:
    int_type underflow() override;

private:
    int descriptor_;
    std::array<char, 64 * 1024> buffer_;  // left uninitialised: filled by each read
};

}  // namespace ivel

#pragma once
// Reads at any offset of an opened file (or of bytes in memory), each read bounded by what the
// caller asks for and by the file's end: the container readers jump from box to box or chunk to
// chunk and read only the parts that hold metadata. Each read asks its stream for those bytes
// alone: over a stream that reads ahead only for a reader that reads on (the descriptor buffer
// of the window and the dump tool), a chunk header between pixel chunks costs one small read.
#include <cstdint>
#include <istream>
#include <string>

namespace ivel {

class TByteSource {
public:
    // The stream must support seeking (a file or a string stream); its size is taken once.
    explicit TByteSource(std::istream& in);

    uint64_t Size() const { return size_; }

    // Reads up to count bytes from offset into out (replacing what it held); false when fewer
    // than count bytes were there (out then holds those that were). An offset at or past the
    // end reads nothing.
    bool ReadAt(uint64_t offset, uint64_t count, std::string& out);

private:
    std::istream& in_;
    uint64_t size_ = 0;
};

}  // namespace ivel

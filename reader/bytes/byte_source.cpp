/*
 * Measures a seekable stream once, then cuts each read to that size and seeks afresh for it, so no
 * read depends on where the last one left the stream.
 */
#include "reader/bytes/byte_source.h"

#include <algorithm>

#include "reader/bytes/stream_reads.h"

namespace ivel {

TByteSource::TByteSource(std::istream& in) : in_(in) {
    in_.clear();
    const std::istream::pos_type here = in_.tellg();
    in_.seekg(0, std::ios::end);
    const std::istream::pos_type end = in_.tellg();
    // When either position cannot be told, size_ stays 0 and ReadAt finds nothing to read.
    if (here != std::istream::pos_type(-1) && end != std::istream::pos_type(-1) && end >= 0)
        size_ = static_cast<uint64_t>(static_cast<std::streamoff>(end));
    in_.clear();
    in_.seekg(0, std::ios::beg);
}

bool TByteSource::ReadAt(uint64_t offset, uint64_t count, std::string& out) {
    if (offset >= size_) {
        out.clear();
        return count == 0;
    }
    const uint64_t available = std::min<uint64_t>(count, size_ - offset);
    // A read that came up short leaves the fail bit set, and seekg would then do nothing.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    if (!in_) {
        out.clear();
        return false;
    }
    // Read over what out held: a string reused read after read is not zero-filled again.
    ReadOver(in_, out, 0, static_cast<size_t>(available));
    return out.size() == count;
}

}  // namespace ivel

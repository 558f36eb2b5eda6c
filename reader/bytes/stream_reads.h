#pragma once
// Counted runs of bytes read from a stream straight into place.
#include <cstddef>
#include <istream>
#include <string>

namespace ivel {

// Reads count bytes into place; false when the data ends first.
inline bool ReadBytes(std::istream& in, char* into, size_t count) {
    in.read(into, static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count;
}

// Reads count bytes into bytes from position `from` on, over whatever it held there: a string
// zero-fills what it grows by, so a slot read file after file is not cleared first. Bytes then
// ends where the data did; false when that is short of count bytes.
inline bool ReadOver(std::istream& in, std::string& bytes, size_t from, size_t count) {
    bytes.resize(from + count);
    const bool whole = ReadBytes(in, bytes.data() + from, count);
    bytes.resize(from + static_cast<size_t>(in.gcount()));
    return whole;
}

}  // namespace ivel

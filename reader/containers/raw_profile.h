#pragma once
// A "raw profile" as picture tools store one in a PNG text chunk: a newline, the profile's name,
// a newline, its length in decimal (spaces before it), a newline, then its bytes as hex digits
// broken into lines.
#include <cstddef>
#include <string>
#include <string_view>

namespace ivel {

struct TRawProfile {
    std::string Name;
    std::string Bytes;    // the bytes decoded before any fault
    std::string Problem;  // why decoding stopped short, empty when the profile is whole
};

// Decodes at most maxBytes of the profile; a longer declared length is a fault.
TRawProfile DecodeRawProfile(std::string_view text, size_t maxBytes);

}  // namespace ivel

#pragma once
// zlib-wrapped deflate data (PNG's compressed text chunks) inflated with a bound on what it may
// produce: a few bytes of a hostile file can stand for gigabytes.
#include <cstddef>
#include <string>
#include <string_view>

#include "reader/containers/container_metadata.h"

namespace ivel {

inline constexpr size_t kMaxInflatedBytes = kMaxMetadataBytes;

struct TInflated {
    std::string Bytes;    // all of the data when Problem is empty, else nothing
    std::string Problem;  // why the data was given up, empty when it inflated whole
};

// Inflates compressed into at most maxBytes.
TInflated InflateBounded(std::string_view compressed, size_t maxBytes = kMaxInflatedBytes);

}  // namespace ivel

#pragma once
// Inflates Brotli-compressed bytes (a JPEG XL `brob` box) with the streaming decoder, so a
// stream that inflates without end is stopped once it passes a bound rather than after it
// has filled memory.
#include <cstddef>
#include <string>
#include <string_view>

namespace ivel {

// The inflated bytes into out; false with a reason when the stream is damaged, ends early or
// inflates to more than maxOutput bytes (out then holds what was inflated before it stopped,
// for the caller to count).
bool InflateBrotli(std::string_view compressed, size_t maxOutput, std::string& out, std::string& reason);

}  // namespace ivel

// Brotli's streaming decoder, fed all the input at once and drained a chunk at a time.
#include "reader/bytes/brotli_inflate.h"

#include <brotli/decode.h>

#include <cstdint>
#include <memory>

namespace ivel {

namespace {

// The bound is tested once per chunk, so at most this much output is drained before a stream that
// passes it is stopped.
constexpr size_t kChunkSize = size_t{64} << 10;

struct TDecoderRelease {
    void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

bool InflateBrotli(std::string_view compressed, size_t maxOutput, std::string& out, std::string& reason) {
    out.clear();
    // Null callbacks select Brotli's default allocation. The deleter releases the decoder on each
    // of the returns below.
    const std::unique_ptr<BrotliDecoderState, TDecoderRelease> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) {
        reason = "no memory for the decoder";
        return false;
    }
    const auto* nextIn = reinterpret_cast<const uint8_t*>(compressed.data());
    size_t availableIn = compressed.size();
    std::string chunk(kChunkSize, '\0');
    for (;;) {
        auto* nextOut = reinterpret_cast<uint8_t*>(chunk.data());
        size_t availableOut = chunk.size();
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
        const size_t produced = chunk.size() - availableOut;
        // out never grows past maxOutput, so the subtraction cannot wrap. With maxOutput 100000, a
        // first full chunk leaves room for 34464 bytes; a second full chunk is cut there and out
        // ends at exactly 100000.
        if (produced > maxOutput - out.size()) {
            out.append(chunk.data(), maxOutput - out.size());
            reason = "it inflates to more than " + std::to_string(maxOutput) + " bytes";
            return false;
        }
        out.append(chunk.data(), produced);
        switch (result) {
            case BROTLI_DECODER_RESULT_SUCCESS: return true;
            // Leaves the switch, not the loop: the next round writes from the start of chunk
            // again, its bytes being already in out.
            case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT: break;
            // The decoder was given the whole input at the start, so asking for more means the
            // stream is cut short.
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                reason = "its compressed data ends before the stream does";
                return false;
            case BROTLI_DECODER_RESULT_ERROR:
                reason = std::string("its compressed data is damaged (") +
                         BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())) + ")";
                return false;
        }
    }
}

}  // namespace ivel

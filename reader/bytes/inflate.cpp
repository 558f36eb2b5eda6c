// Bounded zlib inflation, a piece of output at a time.
#include "reader/bytes/inflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace ivel {

namespace {

constexpr size_t kOutputPiece = size_t{64} << 10;
// zlib counts its input in a uInt, which can be narrower than size_t: longer input is fed in
// several pieces.
constexpr size_t kLargestPiece = std::numeric_limits<uInt>::max();

// Bytes stays empty, so output inflated before the failure is not passed on.
TInflated GivenUp(std::string problem) { return {std::string(), std::move(problem)}; }

std::string DamageOf(const z_stream& stream) {
    return std::string("the compressed data is damaged") +
           (stream.msg != nullptr ? std::string(" (") + stream.msg + ")" : "");
}

// Ends the stream whatever way the inflation ends.
class TInflater {
public:
    TInflater() { ready_ = inflateInit(&stream_) == Z_OK; }
    ~TInflater() {
        if (ready_) inflateEnd(&stream_);
    }
    // A copy would end the same zlib state a second time.
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;

    bool Ready() const { return ready_; }
    z_stream& Stream() { return stream_; }

private:
    // Zeroed before inflateInit reads it: null allocators select zlib's own, and avail_in of 0
    // makes the first round of the loop feed input.
    z_stream stream_{};
    bool ready_ = false;
};

}  // namespace

TInflated InflateBounded(std::string_view compressed, size_t maxBytes) {
    TInflater inflater;
    if (!inflater.Ready()) return GivenUp("the compressed data could not be read (out of memory)");
    z_stream& stream = inflater.Stream();
    std::string out;
    size_t fed = 0;
    for (;;) {
        // Input is refilled only when the last piece is used up, as zlib advances next_in itself.
        if (stream.avail_in == 0 && fed < compressed.size()) {
            const size_t piece = std::min(compressed.size() - fed, kLargestPiece);
            // zlib takes its input through a pointer to non-const; it does not write through it.
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data() + fed));
            stream.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        if (out.size() > maxBytes) return GivenUp("inflates past " + std::to_string(maxBytes) + " bytes");
        // One byte more than allowed is offered, to tell output that just fits from output that
        // goes on. With maxBytes 100 the room is 101: a stream ending at 100 bytes passes, one
        // that fills 101 is given up.
        const size_t room = std::min(kOutputPiece, maxBytes + 1 - out.size());
        const size_t before = out.size();
        out.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Drops the room zlib left unfilled, so that out.size() counts only inflated bytes.
        out.resize(before + room - stream.avail_out);
        if (status == Z_STREAM_END) {
            if (out.size() > maxBytes) return GivenUp("inflates past " + std::to_string(maxBytes) + " bytes");
            return {std::move(out), std::string()};
        }
        // No progress was possible though there was room for output, and no input is left: the
        // stream is cut short. Empty input ends here in the first round.
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && fed == compressed.size())
            return GivenUp("the compressed data ends before its end");
        // A stream that asks for a preset dictionary is given up here too.
        if (status != Z_OK && status != Z_BUF_ERROR) return GivenUp(DamageOf(stream));
    }
}

}  // namespace ivel

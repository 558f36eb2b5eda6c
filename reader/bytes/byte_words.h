#pragma once
// Eight bytes of a text tested at once. The texts the reader and the viewer scan (values,
// decode lists, the lines shown and sorted) are nearly all plain bytes, and going through them
// a word at a time rather than a byte at a time is most of what makes those scans cheap.
#include <cstdint>
#include <cstring>

namespace ivel::byte_words {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

// Eight bytes from `at`, in whatever order the host keeps them: the tests below treat every
// byte alike.
inline uint64_t Load(const char* at) {
    uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The top bit set of each byte of the word that is zero. A borrow may also mark a byte above
// a zero byte, never one below the first: on a little-endian host the lowest mark is the first
// zero byte of the text.
inline uint64_t ZeroByteMarks(uint64_t word) { return (word - kOnes) & ~word & kHighs; }

// Some byte of the word is zero (may also flag a byte after a zero one: callers then look at
// the bytes one by one).
inline bool MayHaveZero(uint64_t word) { return ZeroByteMarks(word) != 0; }

// Some byte of the word is below limit, which is at most 0x80. Exact.
inline bool HasByteBelow(uint64_t word, uint8_t limit) { return ((word - limit * kOnes) & ~word & kHighs) != 0; }

}  // namespace ivel::byte_words

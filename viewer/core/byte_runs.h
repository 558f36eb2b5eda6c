#pragma once
// Runs of bytes measured eight at a time: the lines the viewer shows and sorts are nearly all
// plain ASCII, and these scans are most of the work of printing and ordering them.
#include <cstdint>
#include <string_view>

#include "reader/bytes/byte_words.h"

namespace ivel {

namespace byte_runs_detail {

using byte_words::kHighs;
using byte_words::kOnes;
using byte_words::Load;
using byte_words::MayHaveZero;

// No byte of the word is below 0x20, 0x7F, a backslash or beyond ASCII. A false answer may
// be wrong; the caller then looks at the bytes one by one.
inline bool AllPrintableAscii(uint64_t word) {
    if ((word & kHighs) != 0) return false;                             // beyond ASCII
    if (((word - 0x20 * kOnes) & kHighs) != 0) return false;            // below 0x20
    if (((word + kOnes) & kHighs) != 0) return false;                   // 0x7F
    return !MayHaveZero(word ^ (static_cast<uint64_t>('\\') * kOnes));  // backslash
}

// No byte of the word is below 0x20, a quote or a backslash: nothing JSON escapes. Exact.
inline bool NoJsonEscapes(uint64_t word) {
    if (byte_words::HasByteBelow(word, 0x20)) return false;
    if (MayHaveZero(word ^ (static_cast<uint64_t>('"') * kOnes))) return false;
    return !MayHaveZero(word ^ (static_cast<uint64_t>('\\') * kOnes));
}

}  // namespace byte_runs_detail

// True for the bytes no conversion or escape of a shown line ever touches: printable ASCII
// but the backslash.
inline bool IsPrintableAscii(unsigned char byte) { return byte >= 0x20 && byte < 0x7F && byte != '\\'; }

// The end of the run of such bytes that begins at `from`.
inline size_t PrintableAsciiRunEnd(std::string_view bytes, size_t from) {
    size_t at = from;
    while (at + 8 <= bytes.size() && byte_runs_detail::AllPrintableAscii(byte_runs_detail::Load(bytes.data() + at)))
        at += 8;
    // Fewer than eight bytes left: they are looked at as the word that ends the text, which
    // overlaps the run measured so far.
    if (at < bytes.size() && bytes.size() - at < 8 && bytes.size() - from >= 8 &&
        byte_runs_detail::AllPrintableAscii(byte_runs_detail::Load(bytes.data() + bytes.size() - 8)))
        return bytes.size();
    while (at < bytes.size() && IsPrintableAscii(static_cast<unsigned char>(bytes[at]))) ++at;
    return at;
}

// True for the bytes a JSON string holds as they are: all but those below 0x20, the quote
// and the backslash.
inline bool IsJsonPlain(unsigned char byte) { return byte >= 0x20 && byte != '"' && byte != '\\'; }

// The end of the run of such bytes that begins at `from`.
inline size_t JsonPlainRunEnd(std::string_view bytes, size_t from) {
    size_t at = from;
    while (at + 8 <= bytes.size() && byte_runs_detail::NoJsonEscapes(byte_runs_detail::Load(bytes.data() + at)))
        at += 8;
    while (at < bytes.size() && IsJsonPlain(static_cast<unsigned char>(bytes[at]))) ++at;
    return at;
}

// Whether the text's first eight bytes are such bytes (false for a shorter text, and at
// times for one whose first eight bytes are: the caller then looks at them one by one).
inline bool StartsWithPrintableAsciiWord(std::string_view bytes) {
    return bytes.size() >= 8 && byte_runs_detail::AllPrintableAscii(byte_runs_detail::Load(bytes.data()));
}

// How many bytes at the start of a and b are the same ASCII bytes in both.
inline size_t SameAsciiPrefix(std::string_view a, std::string_view b) {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    size_t at = 0;
    while (at + 8 <= common) {
        const uint64_t word = byte_runs_detail::Load(a.data() + at);
        if (word != byte_runs_detail::Load(b.data() + at) || (word & byte_runs_detail::kHighs) != 0) break;
        at += 8;
    }
    while (at < common && a[at] == b[at] && static_cast<unsigned char>(a[at]) < 0x80) ++at;
    return at;
}

}  // namespace ivel

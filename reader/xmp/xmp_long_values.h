#pragma once
// Long attribute values of plain text (a picture or depth map in base64, a megabyte or more)
// are taken out of a packet before it is parsed, their quotes left empty, and put back as the
// parser reports their elements: the parser then neither scans them nor copies them into its
// own store, and the value it is is moved, not copied, into the packet's leaf. Only a value the
// parser would have given back byte for byte is taken: printable ASCII without "&" or "<"
// (no reference to expand, no blank to normalise, nothing to refuse).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ivel {

// Values shorter than this are left to the parser: no packet of one APP1 segment has one.
inline constexpr size_t kMinTakenOutValue = size_t{64} << 10;

struct TLongValue {
    size_t TagAt = 0;      // where the start tag begins, in the bytes as they are after
    size_t Attribute = 0;  // its place among the tag's attributes, namespace declarations aside
    size_t At = 0;         // where the value stood (between its quotes), in those bytes
    size_t Size = 0;       // its bytes, which Value keeps once it has been moved away
    std::string Value;
};

// Whether every byte of value is one the parser gives back as it is: printable ASCII, not "&"
// or "<".
bool IsPlainValue(std::string_view value);

// Takes the long values out of bytes, which become what is left, closed up behind them. The
// values come in the order of the bytes; the largest keeps the room bytes had.
std::vector<TLongValue> TakeOutLongValues(std::string& bytes);

// The offset in the bytes as they were of offset in the bytes as they are.
size_t OffsetBefore(const std::vector<TLongValue>& values, size_t offset);

}  // namespace ivel

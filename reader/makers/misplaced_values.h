#pragma once
// Notes whose value offsets are all off by one amount: some cameras pack the values right
// after the directory but write every offset the same number of bytes further on, so that the
// last values seem to lie past the note's end.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ivel {

// The bytes to take off every value offset of the directory at note byte `start`, whose
// offset O names note byte O - `origin`: the amount that moves the first value to the byte
// right after the directory (its entries and link) and the end of the last to the note's end.
// None when every value already lies inside the note, when fewer than two values lie outside
// their entries, or when no amount smaller than the note fits both.
std::optional<int64_t> MisplacedValuesShift(std::string_view note, int64_t start, bool bigEndian, int64_t origin);

}  // namespace ivel

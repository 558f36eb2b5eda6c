#pragma once
// The numbers of a settings array and the setting lines the Canon decoders build from them.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "reader/exif/tag_entry.h"

namespace ivel {

// The numbers of an integer array, as far as the setting tables read (kMost; numbers further
// on, and those of a value that is no integer array, read as empty). At(N) is number N
// (counted from 1) as the array's text shows it: "10" for the first, " 20" (after the blank
// that follows each comma) for the others.
class ArrayPieces {
public:
    static constexpr std::size_t kMost = 33;

    explicit ArrayPieces(const TTagValue& value);
    std::string_view At(int n) const;

private:
    std::array<std::string, kMost> pieces_{};
};

// The settings below are written onto the end of an array's lines: each is CR LF, the label,
// " = " and the value, and is also added to `added` as an entry of its own. The labels are
// texts of static storage (a decoder table's): the named entries view them.

// The value as it stands; nothing (and no entry) when it is blank.
void AppendSetting(std::string& lines, const char* label, std::string_view value, TAddedEntries& added);
// Piece K as it stands; nothing (and no entry) when the piece is blank.
void AppendNumberSetting(std::string& lines, const ArrayPieces& pieces, const char* label, int k, TAddedEntries& added);
// Piece K + 1 translated through the list; nothing (and no entry) when the list has no text for it.
void AppendListSetting(std::string& lines, const ArrayPieces& pieces, const char* label, int k, std::string_view list,
                       TAddedEntries& added);
// A custom function's setting number translated through the list.
void AppendCustomFunction(std::string& lines, const char* label, int number, std::string_view list,
                          TAddedEntries& added);

}  // namespace ivel
